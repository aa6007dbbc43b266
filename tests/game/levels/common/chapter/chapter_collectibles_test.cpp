// A room's puzzle piece and collectible item are written once, in its
// collectibles row: the room's own declaration, the chapter's collectibles
// list, the chapter module's declaration and the expedition's replay row all
// read that one row, so none of them can name another piece or item. (The
// zone's completion waiting for the piece of that row: the room pattern's
// workshop test.)
#include "game/levels/common/chapter/chapter_collectibles.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/common/room_pattern/room_base.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A shed whose only rows are its shelf zone and its collectibles row.
class ShedRoom : public RoomBase {
 public:
  explicit ShedRoom(CollectiblesRow row) : RoomBase("rm_shed"), row_(std::move(row)) {}

 protected:
  RoomSpec Describe() override {
    return {.room = "rm_shed", .zones = {{.zone = "zz_shelf"}}, .collectibles = row_};
  }

 private:
  CollectiblesRow row_;
};

// The shed between a scene and a room of its own, built from the row.
ChapterSpec ShedChapter(const CollectiblesRow& row) {
  return {.name = "level9",
          .scenes = {{SceneKind::HiddenObject, "hoshed"},
                     {SceneKind::Room, "shed", [row] { return std::make_unique<ShedRoom>(row); }},
                     {SceneKind::Room, "yard"}}};
}

struct Case {
  const char* name;
  CollectiblesRow row;
  // What every reader finds: the piece's event and the item's, "" for none.
  std::string piece;
  std::string item;
};

TEST(ChapterCollectiblesTest, TheRoomsOneRowIsWhatItsPieceTheChapterAndTheReplayRead) {
  const std::vector<Case> cases = {
      {"piece and item",
       {.piece = PieceSpec{.number = 17, .zone = "zz_shelf"},
        .item = CollectibleSpec{.event = "get_collect_item_9_1"}},
       "get_collect2_obj_17",
       "get_collect_item_9_1"},
      {"piece only",
       {.piece = PieceSpec{.number = 4, .zone = "zz_shelf"}},
       "get_collect2_obj_4",
       ""},
      {"item only",
       {.item = CollectibleSpec{.event = "get_collect_item_9_2"}},
       "",
       "get_collect_item_9_2"},
      {"neither", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChapterSpec spec = ShedChapter(c.row);
    const std::vector<std::string> pieces =
        c.piece.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.piece};

    const std::vector<CollectibleRow> list = ChapterCollectibles(spec);
    if (c.piece.empty() && c.item.empty()) {
      EXPECT_THAT(list, IsEmpty());
    } else {
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].room, "rm_shed");
      EXPECT_EQ(list[0].item_event, c.item);
      EXPECT_EQ(list[0].piece_events, pieces);
    }

    // The expedition's replay of the shed, and no row for the yard, which
    // has no factory.
    const ReplayChapter replay = ReplayRowsOf(spec, 9);
    ASSERT_EQ(replay.rooms.size(), 2u);
    EXPECT_EQ(replay.rooms[0].item_event, c.item);
    EXPECT_EQ(replay.rooms[0].piece_events, pieces);
    EXPECT_THAT(replay.rooms[1].piece_events, IsEmpty());

    // The chapter module declares what the start marks done; the room
    // declares the piece's event and its picture in the zone.
    std::vector<std::string> chapter_events = pieces;
    if (!c.item.empty()) chapter_events.push_back(c.item);
    EXPECT_EQ(StoryChapter(spec).DeclaredContent().events, chapter_events);
    const ContentDeclaration room = ShedRoom(c.row).DeclaredContent();
    if (c.piece.empty()) {
      EXPECT_THAT(room.objects, Not(Contains("spr_shelf_collect2")));
    } else {
      EXPECT_THAT(room.events, Contains(c.piece));
      EXPECT_THAT(room.objects, Contains("spr_shelf_collect2"));
    }
    if (!c.item.empty()) {
      EXPECT_THAT(room.events, Contains(c.item));
    }
  }
}

}  // namespace
}  // namespace game
