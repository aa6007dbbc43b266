// The map over every chapter of the tests' catalogue whose row declares its
// screen of the map: with all the rooms of that screen opened, every one
// reads its title in words, is drawn clear of its clouds and names itself in
// the popup when the pointer is on it, and the player's room carries the
// player marker with its words. The check is
// proven on a copy of the text table without one room's title.
#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/interface/int_map_impl/map_rooms.h"
#include "platform/hit_test.h"
#include "presenter/placeholder_captions.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_test_row.h"
#include "support/hud/map_rig.h"

namespace game {
namespace {

using testing_support::MapRig;
using testing_support::PlacedChapter;

constexpr std::string_view kPlayerMarker = "spr_map_marker_player_here";
// Past the clouds' wait and their play.
constexpr double kCloudsOver = 3.0;

// Words a player reads: present, and not an id (no '_').
bool InWords(const std::optional<std::string>& text) {
  return text && !text->empty() && text->find('_') == std::string::npos &&
         std::any_of(text->begin(), text->end(), [](unsigned char c) { return std::isalpha(c); });
}

std::vector<std::string> ScreenRooms(int screen) {
  std::vector<std::string> out;
  for (const MapRoomRow& row : kMapRooms)
    if (row.screen == screen) out.emplace_back(row.room);
  return out;
}

// The part of its screen a room is drawn on, from 1.
int PartOf(MapRig& rig, int screen, const std::string& room) {
  for (std::string at = MapRoomObjects(screen, room).group; !at.empty();
       at = rig.scene().ParentName(at))
    for (int part = 1; part <= 3; ++part)
      if (at == MapPartObject(screen, part)) return part;
  return 1;
}

// What a player misses on one room of the open map; empty when nothing.
std::vector<std::string> RoomFaults(MapRig& rig, int screen, const std::string& room) {
  std::vector<std::string> faults;
  const MapRoomObjects o(screen, room);
  const platform::Object* popup = rig.scene().Find(o.popup);
  if (!popup) return {room + ": no input area"};
  if (!InWords(presenter::CaptionOf(rig.platform().strings(), *popup)))
    faults.push_back(room + ": no title in words");
  if (!rig.Seen(o.popup) || !platform::TakesInput(rig.scene(), *popup))
    faults.push_back(room + ": not drawn or takes no clicks");
  if (rig.Seen(o.clouds)) faults.push_back(room + ": under clouds");
  const platform::Vec2 centre = platform::InputAreaCentre(rig.scene(), *popup);
  rig.platform().injector().MouseMove(centre.x, centre.y);
  rig.Wait(0.2);
  const platform::Value title = rig.scene().GetParam(MapLook::kPopupText, "text");
  if (!title.is_string() || title.get<std::string>() != "pop_" + room)
    faults.push_back(room + ": the popup names another room");
  return faults;
}

// Every room of the chapter's screen opened, the player in the last one; the
// map opened and each of its parts looked at in turn.
std::vector<std::string> MapFaults(MapRig& rig, int screen) {
  const std::vector<std::string> rooms = ScreenRooms(screen);
  for (const std::string& room : rooms) {
    rig.Fire("opn_" + room);
    rig.Run([&] { rig.hubs().common_impl.SetMapRoomVisited(room); });
  }
  rig.Run([&] { rig.hubs().common_impl.VisitMapRoom(rooms.back()); });
  rig.OpenMap();
  rig.Wait(kCloudsOver);
  std::map<int, std::vector<std::string>> by_part;
  for (const std::string& room : rooms) by_part[PartOf(rig, screen, room)].push_back(room);
  std::vector<std::string> faults;
  for (const auto& [part, on_part] : by_part) {
    if (part > 1 && rig.Click(kMapPartArrows[0])) rig.Wait(kCloudsOver);
    for (const std::string& room : on_part) {
      const std::vector<std::string> found = RoomFaults(rig, screen, room);
      faults.insert(faults.end(), found.begin(), found.end());
    }
  }
  const platform::Object* marker = rig.scene().Find(kPlayerMarker);
  const std::string group = MapRoomObjects(screen, rooms.back()).marker_group;
  if (!marker || !rig.Seen(kPlayerMarker) ||
      rig.scene().ParentName(rig.scene().ParentName(kPlayerMarker)) != group)
    faults.push_back(rooms.back() + ": the player's room is not marked");
  else if (!InWords(presenter::CaptionOf(rig.platform().strings(), *marker)))
    faults.push_back("the player marker says nothing in words");
  return faults;
}

// A chapter of the tests' catalogue on its screen of the map, as its test
// row declares it.
struct MapChapter {
  testing_support::CatalogueChapter chapter;
  int screen = 0;
};

// For gtest's messages: the case's name and the screen.
void PrintTo(const MapChapter& on, std::ostream* out) {
  *out << testing_support::CatalogueChapterName(on.chapter) << " on screen " << on.screen;
}

std::vector<MapChapter> ChaptersWithAMapScreen() {
  std::vector<MapChapter> out;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters()) {
    const testing_support::ChapterTestRow* row =
        testing_support::FindChapterTestRow(testing_support::CatalogueChapterName(chapter));
    if (row && row->map.screen > 0) out.push_back({chapter, row->map.screen});
  }
  return out;
}

testing_support::MapRigSetup SetupOf(const MapChapter& on, std::vector<std::string> removed = {}) {
  const ChapterSpec& spec = *on.chapter.spec;
  return {.chapter = spec.name,
          .fixture = testing_support::MapScreenChapter(spec.name, on.screen, spec.progress_type),
          .game_texts = true,
          .removed_texts = std::move(removed)};
}

class ChapterMapRoomsTest : public ::testing::TestWithParam<MapChapter> {};

TEST_P(ChapterMapRoomsTest, EveryRoomIsTitledClearOfCloudsAndThePlayersRoomIsMarked) {
  const MapChapter& on = GetParam();
  MapRig rig(SetupOf(on));
  rig.NewProfile();
  rig.Start();
  EXPECT_EQ(MapFaults(rig, on.screen), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterMapRoomsTest,
                         ::testing::ValuesIn(ChaptersWithAMapScreen()),
                         [](const ::testing::TestParamInfo<MapChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param.chapter);
                         });

// Every built chapter's row declares its screen of the map, the one of its
// place in the catalogue, so none leaves the check above.
TEST(ChapterMapRoomsCheck, EveryBuiltChapterDeclaresItsScreen) {
  for (const PlacedChapter& placed : testing_support::BuiltChaptersByPlace()) {
    const testing_support::ChapterTestRow* row =
        testing_support::FindChapterTestRow(placed.chapter.Name());
    ASSERT_NE(row, nullptr) << placed.chapter.Name() << "'s tests declare no test row";
    EXPECT_EQ(row->map.screen, placed.order) << placed.chapter.Name();
  }
}

// The check refuses a copy of the game's text table without one room's title.
TEST(ChapterMapRoomsCheck, RefusesARoomWithoutItsTitle) {
  const MapChapter on = ChaptersWithAMapScreen().back();
  const std::string room = ScreenRooms(on.screen).front();
  MapRig rig(SetupOf(on, {"pop_" + room}));
  rig.NewProfile();
  rig.Start();
  const std::vector<std::string> faults = MapFaults(rig, on.screen);
  EXPECT_NE(std::find(faults.begin(), faults.end(), room + ": no title in words"), faults.end());
}

}  // namespace
}  // namespace game
