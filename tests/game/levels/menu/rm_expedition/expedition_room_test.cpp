// The expedition in the fixture menu world over the fixture's two rooms:
// cards and their icons, a visit that rebuilds the room with its missed
// collectibles left, the strip back, a second visit, the room-event table
// read from the walkthrough file and damaged saved pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/menu/menu_world_rig.h"
#include "support/scenes/fixture_expedition_rooms.h"
#include "support/platform/test_platform_options.h"

namespace game::expedition {
namespace {

using platform::Num;
using platform::Value;
using testing::ElementsAre;
using testing_support::MenuWorldRig;

// Two cards, which fit on one page: slot 1 is rm_hall and slot 2 is rm_study. The empty string in
// rm_hall's row means that it has no item, so its card must hide the item group.
void AddRooms(ReplayCatalogue& replays) {
  replays.AddChapter({.order = 1,
                      .folder = "level1",
                      .rooms = {{"rm_hall", 1, "", {"get_collect2_obj_1"}},
                                {"rm_study", 1, "get_collect_item_1_1", {"get_collect2_obj_2"}}}});
}

// The fixture walkthrough with the rooms' collectibles, as the chapter's file.
std::string Walkthrough() {
  // No row has prerequisites, so the loader has no cause to refuse the file. The collectibles come
  // after the fixture's own events, which puts them last in their room's list. The last row's
  // place is an inventory item and not a room, and the table has to leave it out.
  Value rows = Value::array();
  auto row = [&](const std::string& event, const std::string& place) {
    rows.push_back(Value{{"event", event}, {"place", place}, {"prerequisites", Value::array()}});
  };
  for (const testing_support::FixtureEvent& e : testing_support::kFixtureWalkthrough)
    row(e.event, e.place);
  row("get_collect2_obj_1", "rm_hall");
  row("get_collect2_obj_2", "rm_study");
  row("get_collect_item_1_1", "rm_study");
  row("use_magic", "inv_wand");
  return Value{{"rows", rows}}.dump();
}

class ExpeditionRoomTest : public testing::Test {
 protected:
  explicit ExpeditionRoomTest(std::string walkthrough = Walkthrough(),
                              platform::DeviceProfile device = {})
      : menu({.rooms = {"rm_expedition", "rm_mysteryroom"},
              .device = std::move(device),
              .content = testing_support::RegisterFixtureExpeditionRooms,
              .replays = AddRooms}) {
    // The rig must exist first, as it supplies the assets folder. The file must be there before
    // Open, since the expedition room builds its event table from it.
    std::ofstream(menu.rig().AssetsRoot() / "levels/level1/walkthrough.json") << walkthrough;
  }

  // Kept apart from the constructor so that a test can save a profile before the world boots.
  void Open() {
    menu.Boot();
    menu.Enter("rm_expedition");
  }
  // Takes a slot and not a card number; the two agree here because there is only one page.
  void Visit(int slot) { menu.Click(Location(slot), 2.0); }
  std::string Room() { return menu.rig().room().GetCurrent(); }
  // Reads the "exp" progress, which is the one a visit makes current, so the checks see what the
  // replay wrote.
  ProgressEntry& Entry(const std::string& event) {
    return menu.world().record().progress["exp"].events[event];
  }
  // One channel is enough to tell the icon's state: 1.0 is full colour for a collectible not found
  // yet, 0.4 is the grey of a found one.
  double Colour(const std::string& icon) { return menu.rig().scene().GetNum(icon, Num::color_r); }
  double Visible(const std::string& object) {
    return menu.rig().scene().GetNum(object, Num::visible);
  }
  // Counts journal lines that begin with the text, whatever follows it. The count covers the whole
  // journal, so it adds up over several visits unless the journal is cleared.
  int Runs(const std::string& line) {
    int n = 0;
    for (const std::string& text : menu.rig().journal().Texts())
      if (text.rfind(line, 0) == 0) ++n;
    return n;
  }

  MenuWorldRig menu;
};

TEST_F(ExpeditionRoomTest, TheTableComesFromTheWalkthroughWithoutTheItemsRows) {
  Open();
  const auto* room = menu.world().FindAs<ExpeditionRoom>("rm_expedition");
  ASSERT_NE(room, nullptr);
  // The match is ordered: the walkthrough's rows for the room come first and the collectible
  // appended by Walkthrough() comes last.
  EXPECT_THAT(room->Events().at("rm_hall"),
              ElementsAre("get_key", "use_gear", "get_vase", "end_level1", "get_collect2_obj_1"));
  EXPECT_FALSE(room->Events().contains("inv_wand"));
}

TEST_F(ExpeditionRoomTest, CardsShowTheRoomsAndGreyTheCollectiblesFound) {
  Open();
  ASSERT_TRUE(menu.world().record().expedition.has_value());
  EXPECT_EQ(menu.world().record().expedition->current_page, 1);
  EXPECT_EQ(Visible(Location(1)), 1.0);
  // Only two rooms are registered, so the third slot has no card to show.
  EXPECT_EQ(Visible(Location(3)), 0.0);
  EXPECT_EQ(menu.rig().scene().GetParam(LocationPicture(2), "res"),
            Value(std::string(kCardFolder) + "rm_study"));
  EXPECT_EQ(Visible(ItemGroup(1)), 0.0);
  EXPECT_EQ(Visible(ItemGroup(2)), 1.0);
  EXPECT_EQ(Colour(PieceIcon(1)), 1.0);
  EXPECT_EQ(Colour(ItemIcon(2)), 1.0);
  // The find is written behind the room's back, so the test leaves and enters again to have the
  // cards drawn from the new record. Only the first piece is marked, and the second must keep its
  // full colour.
  menu.rig().Run([&] {
    menu.world().record().collectibles2 = Value{{"get_collect2_obj_1", Value{{"done", true}}}};
  });
  menu.Enter("rm_mysteryroom");
  menu.Enter("rm_expedition");
  EXPECT_DOUBLE_EQ(Colour(PieceIcon(1)), 0.4);
  EXPECT_EQ(Colour(PieceIcon(2)), 1.0);
}

TEST_F(ExpeditionRoomTest, AVisitRebuildsTheRoomAndLeavesTheMissedPiece) {
  Open();
  int added = 0;
  // The counter has to be in place before the visit, so that it is the entry the visit sets aside
  // and later restores. Zero after the replay and one after a direct call prove both halves.
  menu.rig().Run([&] {
    menu.hubs().interface.InventoryItemAdd =
        [&added](const std::string&, const game::InventoryAddOptions&) { ++added; };
  });
  Visit(1);
  EXPECT_EQ(Room(), "rm_hall");
  EXPECT_EQ(menu.world().record().currentprogress, "exp");
  platform::SceneGraph& scene = menu.rig().scene();
  EXPECT_FALSE(scene.Exists("grm_hall_study"));
  EXPECT_TRUE(scene.Exists("gzz_hall_cabinet"));
  EXPECT_EQ(scene.ParentName(Strip("rm_hall")), "obj_hall_gates");
  EXPECT_EQ(scene.GetParam(StripFocus("rm_hall"), "res"), Value(std::string(kStripFocusPicture)));
  // The replay marks the story's events done but leaves the piece at 0, because collectibles2 does
  // not hold it yet.
  EXPECT_EQ(Entry("get_key").done, 1);
  EXPECT_EQ(Entry("get_collect2_obj_1").done, 0);
  // The handler ran exactly once, and the hidden key on the next line is its effect on the scene.
  EXPECT_EQ(Runs("run get_key rm_hall"), 1);
  EXPECT_EQ(Visible("spr_hall_key"), 0.0);
  EXPECT_EQ(Visible("spr_hall_piece"), 1.0) << "the piece not found yet stays";
  EXPECT_EQ(added, 0) << "the instant handlers' adds went to the visit's own";
  menu.rig().Run([&] { menu.hubs().interface.InventoryItemAdd("inv_key", {}); });
  EXPECT_EQ(added, 1) << "the kept entry is back";
  // Picking the piece up records it, and its handler takes it away.
  ASSERT_TRUE(menu.Click("spr_hall_piece", 1.0));
  ASSERT_TRUE(menu.world().record().collectibles2.has_value());
  EXPECT_EQ((*menu.world().record().collectibles2)["get_collect2_obj_1"]["done"], Value(true));
  EXPECT_EQ(Visible("spr_hall_piece"), 0.0);
  // The strip leads back; the room's graphics go once the screen is black.
  platform::NativeBridge& bridge = menu.platform().bridge();
  // The wait of 0.1 seconds ends before the screen is black, so nothing may be unloaded yet. The
  // further 2 seconds let the change of room finish.
  ASSERT_TRUE(menu.Click(Strip("rm_hall"), 0.1));
  EXPECT_EQ(bridge.Count("unloadGraphics"), 0u);
  menu.rig().Wait(2.0);
  EXPECT_EQ(bridge.Last("unloadGraphics"), (Value{{"object", "rm_hall"}}));
  EXPECT_EQ(Room(), "rm_expedition");
  EXPECT_DOUBLE_EQ(Colour(PieceIcon(1)), 0.4);
  // A second visit: not loaded again, one strip, the piece now taken.
  Visit(1);
  // The journal was not cleared between the visits, so a count of one means that the second visit
  // did not initialise the room again.
  EXPECT_EQ(Runs("rm_hall.Init"), 1);
  EXPECT_EQ(Entry("get_collect2_obj_1").done, 1);
  // Lists all the children in order, so a second strip left over from the first visit would fail
  // here.
  EXPECT_THAT(scene.ChildNames("obj_hall_gates"),
              ElementsAre("gzz_hall_cabinet", Strip("rm_hall")));
}

TEST_F(ExpeditionRoomTest, BackInTheExpeditionRoomChangesAreNotRecorded) {
  Open();
  Visit(2);
  EXPECT_EQ(Room(), "rm_study");
  EXPECT_EQ(menu.world().record().progress["exp"].common.currentroom,
            std::optional<std::string>("rm_study"));
  ASSERT_TRUE(menu.Click(Strip("rm_study"), 2.0));
  EXPECT_EQ(Room(), "rm_expedition");
  EXPECT_EQ(menu.hubs().cmn.is_inmenunow, std::optional<bool>(true));
  ASSERT_TRUE(menu.Click(Button("menu"), 2.0));
  EXPECT_EQ(Room(), "rm_extra");
  // Checked after the move to rm_extra as well, so a write by either change of room since the
  // visit would show up.
  EXPECT_FALSE(menu.world().record().progress["exp"].common.currentroom.has_value());
}

TEST_F(ExpeditionRoomTest, PagesWrapAndADamagedSavedPageCountsAsOne) {
  ProfileRecord saved;
  // The two cards fill one page, so the valid range is 1..1 and a saved 5 lies outside it. It is
  // saved before Open because the room reads the page when entered.
  saved.expedition = ExpeditionRecord{.current_page = 5};
  menu.rig().Save(saved);
  Open();
  EXPECT_EQ(menu.rig().LogCount("rm_expedition: saved page 5 out of 1..1"), 1);
  EXPECT_EQ(menu.world().record().expedition->current_page, 1);
  // With a single page the arrow wraps from 1 back to 1, and it must not leave the input locked.
  ASSERT_TRUE(menu.Click(Button("arrow_left"), 0.1));
  EXPECT_EQ(menu.world().record().expedition->current_page, 1);
  EXPECT_FALSE(menu.Locked());
}

class ExpeditionRefusedWalkthroughTest : public ExpeditionRoomTest {
 protected:
  // Event "a" needs "b", which no row declares, so the loader refuses the whole file and the table
  // stays empty.
  ExpeditionRefusedWalkthroughTest()
      : ExpeditionRoomTest(
            R"({"rows": [{"event": "a", "place": "rm_hall", "prerequisites": ["b"]}]})") {}
};

TEST_F(ExpeditionRefusedWalkthroughTest, ARefusedFileAddsNoEventsWithTheLoadersTrace) {
  Open();
  const auto* room = menu.world().FindAs<ExpeditionRoom>("rm_expedition");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->Events().empty());
  EXPECT_EQ(menu.rig().LogCount("unknown prerequisite 'b'"), 1);
  // The visit still opens the room without events; it only logs that there is nothing to replay.
  Visit(1);
  EXPECT_EQ(Room(), "rm_hall");
  EXPECT_GE(menu.rig().LogCount("no events of 'rm_hall' to replay"), 1);
}

class ExpeditionOnAndroidTest : public ExpeditionRoomTest {
 protected:
  // The device profile goes in through the constructor because the rig takes it when it is built,
  // before any boot.
  ExpeditionOnAndroidTest()
      : ExpeditionRoomTest(Walkthrough(), testing_support::DeviceOn("android")) {}
};

// The menu world routes the key, whatever a story room on screen did to
// is_inmenunow.
TEST_F(ExpeditionOnAndroidTest, ABackPressDuringAVisitReachesTheMenusHandlerOnce) {
  Open();
  Visit(1);
  ASSERT_EQ(Room(), "rm_hall");
  // Guards the test's premise: if the flag were still true here, the key's arrival would not show
  // that the routing works without it.
  ASSERT_NE(menu.hubs().cmn.is_inmenunow, std::optional<bool>(true));
  // Cleared so that the count below covers this one press only.
  menu.rig().journal().Clear();
  menu.platform().bus().Send(platform::notices::kAndroidBack);
  menu.rig().Wait(1.0);
  EXPECT_EQ(Runs("menu.AndroidBack"), 1);
}

}  // namespace
}  // namespace game::expedition
