// Go-to shortcuts, the zone-opening hook, gate hover and zoomable notes.
#include <gtest/gtest.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "support/hud/interaction_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::InteractionRig;

// Googletest builds a fresh fixture for each test, so scene edits, cursor changes and recorded
// calls in one test cannot reach the next. Every test body starts with the hall open and idle.
class InteractionNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    rig_.Wait(2.0);  // the start room has opened and takes input
  }
  double Alpha(const char* name) { return rig_.scene().GetNum(name, Num::alp); }

  InteractionRig rig_;
};

TEST_F(InteractionNavigationTest, GateBindingsGoToRoomsAndZones) {
  // The scene data's "GotoRm" binding of the study gate.
  ASSERT_TRUE(rig_.platform().Click("grm_hall_study"));
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.room().GetCurrent(), "rm_study");
  // The hub call takes the bare room name: "hall" leads to "rm_hall". The way out went through the
  // gate's click binding and the way back goes through the hub, so both routes are covered.
  rig_.Run([&] { rig_.hubs().common_impl.GotoRm("hall", std::nullopt); });
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.room().GetCurrent(), "rm_hall");
}

TEST_F(InteractionNavigationTest, OpeningAZoneClearsAHintAtItsCloseButton) {
  auto* rules = rig_.world().FindAs<game::CommonImplModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  // Two hints are seeded, one keyed by the close button of the zone about to open and one by an
  // unrelated hall sprite. The second must survive, which shows that opening a zone does not
  // simply empty the map.
  rules->state().show_hint["obj_int_frame_subroom_button_zz_cabinet"] = true;
  rules->state().show_hint["spr_hall_key"] = true;
  // A hint's object is named "obj_hint_" plus its key in show_hint. Both the object and the map
  // entry have to go, so the test checks each separately.
  rig_.Make("obj_hint_obj_int_frame_subroom_button_zz_cabinet", std::string(platform::roots::kLevel));
  rig_.Run([&] { rig_.hubs().common_impl.GotoZz("cabinet", std::nullopt); });
  rig_.Wait(1.0);
  EXPECT_TRUE(rig_.hubs().common.IsInSubRoom());
  EXPECT_EQ(rig_.hubs().common.GetCurrentSubRoom().value_or(""), "zz_cabinet");
  EXPECT_FALSE(rig_.scene().Exists("obj_hint_obj_int_frame_subroom_button_zz_cabinet"));
  EXPECT_FALSE(rules->state().show_hint.contains("obj_int_frame_subroom_button_zz_cabinet"));
  EXPECT_TRUE(rules->state().show_hint.contains("spr_hall_key"));
}

TEST_F(InteractionNavigationTest, GateGlowFadesByTheDistanceLeftAndShowsThePopup) {
  // An input-only gate glows through its focus sprite.
  rig_.Make("gzz_hall_cabinet_focus", "rm_hall", Value{{"alp", 0.5}});
  rig_.world().record().gamemode = 2;  // hover cursors ignore the mode
  rig_.Run([&] {
    rig_.hubs().common_impl.GateMouseEnter(
        "gzz_hall_cabinet", {.cursor = rig_.Cursor("CURSOR_DOWN"), .popup = "thickets"});
  });
  EXPECT_EQ(rig_.platform().cursors().Current(), rig_.Cursor("CURSOR_DOWN"));
  // The glow starts at 0.5, so only half of the distance to 1.0 is left and 0.15 s is enough. A
  // full fade from 0 to 1 takes about twice that.
  rig_.Wait(0.15);
  EXPECT_NEAR(Alpha("gzz_hall_cabinet_focus"), 1.0, 1e-6);
  rig_.Run([&] { rig_.hubs().common_impl.GateMouseLeave("gzz_hall_cabinet"); });
  EXPECT_EQ(rig_.platform().cursors().Current(), rig_.Cursor("CURSOR_DEFAULT"));
  rig_.Wait(0.15);
  // Leaving starts from 1.0, so after 0.15 s the fade is only about halfway, near 0.5. The wide
  // tolerance allows for the tick on which the wait ends; the next 0.15 s brings it to 0.
  EXPECT_NEAR(Alpha("gzz_hall_cabinet_focus"), 0.5, 0.05);
  rig_.Wait(0.15);
  EXPECT_NEAR(Alpha("gzz_hall_cabinet_focus"), 0.0, 1e-6);
  // A gate with an image glows itself; no popup name, no popup.
  rig_.Make("grm_hall_arch", "rm_hall", Value{{"res", "assets/arch"}, {"alp", 0.0}});
  rig_.Run([&] { rig_.hubs().common_impl.GateMouseEnter("grm_hall_arch", {}); });
  rig_.Wait(0.3);
  EXPECT_NEAR(Alpha("grm_hall_arch"), 1.0, 1e-6);
  // The list covers all three hover calls: the first enter adds "pop_thickets", the leave adds
  // "-", and entering the arch without a popup name adds nothing.
  EXPECT_EQ(rig_.calls.popups, (std::vector<std::string>{"pop_thickets", "-"}));
}

TEST_F(InteractionNavigationTest, GateHoverBindingsReadCursorPopupAndGateByPlace) {
  rig_.Make("grm_hall_arch", "rm_hall", Value{{"res", "assets/arch"}, {"alp", 0.0}});
  const int down = rig_.Cursor("CURSOR_DOWN");
  // One hover call and what it should cause. The arguments are read by place: cursor as a name or
  // a number, popup name or null, then the gate. The sender is passed on only when action is true.
  struct Case {
    const char* name;
    bool action;  // the scene-data binding, else the module's named operation
    Value args;
    Value sender;
    int cursor;
    std::vector<std::string> popups;
    bool glows;
  };
  // Stands in for the third argument when a scene-data binding names no gate. The named operation
  // takes no sender, so in the last case this value goes unused and nothing is hovered.
  const Value from_arch{{"name", "grm_hall_arch"}};
  const std::vector<Case> cases = {
      {"names",
       true,
       Value::array({"CURSOR_DOWN", "thickets", "grm_hall_arch"}),
       Value(),
       down,
       {"pop_thickets"},
       true},
      {"cursor id, no popup",
       true,
       Value::array({down, nullptr, "grm_hall_arch"}),
       Value(),
       down,
       {},
       true},
      {"gate from the sender",
       true,
       Value::array({"CURSOR_DOWN", "thickets"}),
       from_arch,
       down,
       {"pop_thickets"},
       true},
      {"operation",
       false,
       Value::array({"CURSOR_DOWN", "thickets", "grm_hall_arch"}),
       Value(),
       down,
       {"pop_thickets"},
       true},
      {"operation without a gate",
       false,
       Value::array({"CURSOR_DOWN", "thickets"}),
       from_arch,
       rig_.Cursor("CURSOR_DEFAULT"),
       {},
       false},
  };
  auto* rules = rig_.world().FindAs<game::CommonImplModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  for (const Case& c : cases) {
    // All cases share one gate and one cursor, so both are reset first. Otherwise the glow and
    // cursor left by an earlier case would let a later one pass, and would fail the last case,
    // which expects the default cursor and alpha 0.
    rig_.platform().cursors().Set(rig_.Cursor("CURSOR_DEFAULT"));
    rig_.scene().SetNum("grm_hall_arch", Num::alp, 0.0);
    rig_.calls.popups.clear();
    rig_.Run([&] {
      if (c.action)
        rig_.platform().actions().Run("GateMouseEnter", c.args, c.sender);
      else
        rules->CallOperation("GateMouseEnter", c.args);
    });
    // Longer than the 0.3 s or so of a full fade from 0 to 1, so a gate that glows has reached
    // exactly 1.0 when it is checked.
    rig_.Wait(0.35);
    EXPECT_EQ(rig_.platform().cursors().Current(), c.cursor) << c.name;
    EXPECT_EQ(rig_.calls.popups, c.popups) << c.name;
    EXPECT_NEAR(Alpha("grm_hall_arch"), c.glows ? 1.0 : 0.0, 1e-6) << c.name;
  }
}

// The parts of a note are tied together by name: the small sprite, its "_big" picture and, where
// there is one, a "_shadow". The hall note has all three, while the cabinet note has no shadow and
// must still open and close.
class InteractionNotesTest : public InteractionNavigationTest {
 protected:
  // A note in the hall and one inside the cabinet zone.
  void SetUp() override {
    // The base set-up has to run first: it begins the rig and waits for the hall to open, and the
    // notes are then added to that running scene.
    InteractionNavigationTest::SetUp();
    const Value small{{"pos_x", 300}, {"pos_y", 300}, {"width", 40}, {"height", 40}, {"input", 1}};
    rig_.Make("spr_hall_note", "rm_hall", small);
    rig_.Make("spr_hall_note_shadow", "rm_hall", Value{{"pos_x", 302}, {"pos_y", 302}});
    rig_.Make("spr_hall_note_big", "rm_hall",
              Value{{"pos_x", 512}, {"pos_y", 384}, {"width", 300}, {"height", 300}});
    rig_.Make("spr_cabinet_head", "zz_cabinet", Value{{"pos_x", -50}, {"pos_y", 40}});
    rig_.Make("spr_cabinet_head_big", "zz_cabinet", Value{{"pos_x", 0}, {"pos_y", 0}});
  }
  std::vector<std::string>& texts() { return rig_.calls.texts; }
};

TEST_F(InteractionNotesTest, ANoteOpensOnAClickAndClosesOnTheNextAnywhere) {
  rig_.Run([&] { rig_.hubs().cmn.NoteSet("spr_hall_note", std::nullopt); });
  // Setting a note already hides its big picture, before any click.
  EXPECT_EQ(Alpha("spr_hall_note_big"), 0.0);
  ASSERT_TRUE(rig_.platform().Click("spr_hall_note"));
  // The lock is held only while the picture zooms. It is taken within the click itself and is free
  // again after 0.35 s, although the note stays open.
  EXPECT_TRUE(rig_.calls.locked);
  EXPECT_TRUE(rig_.Played("aud_paperzoom"));
  rig_.Wait(0.35);
  EXPECT_FALSE(rig_.calls.locked);
  EXPECT_FALSE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_EQ(rig_.hubs().common_impl.GetOpenedNoteName(), "spr_hall_note");
  EXPECT_NEAR(Alpha("spr_hall_note_big"), 1.0, 1e-6);
  EXPECT_NEAR(Alpha("spr_hall_note_shadow"), 0.0, 1e-6);
  // The text's name comes from the note's name with the prefix swapped: "spr_hall_note" gives
  // "bbt_hall_note".
  EXPECT_EQ(texts(), std::vector<std::string>{"bbt_hall_note"});

  // This point lies well to the left of both the small note and its big picture, so the click that
  // closes the note hits neither.
  rig_.platform().Click(40.0, 700.0);
  EXPECT_TRUE(rig_.Played("aud_paperzoom_out"));
  rig_.Wait(0.35);
  EXPECT_TRUE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_FALSE(rig_.calls.locked);
  EXPECT_EQ(Alpha("spr_hall_note_big"), 0.0);
  EXPECT_EQ(rig_.scene().GetNum("spr_hall_note_big", Num::input), 0.0);
  // The zoom moves the big picture, so after closing it must be back at its own 512, hidden and
  // without input, ready for the next opening.
  EXPECT_EQ(rig_.scene().GetNum("spr_hall_note_big", Num::pos_x), 512.0);
  EXPECT_NEAR(Alpha("spr_hall_note"), 1.0, 1e-6);
}

TEST_F(InteractionNotesTest, ANoteSetWithoutItsTextOpensSilently) {
  // False turns off only the text; the click still opens the note.
  rig_.Run([&] { rig_.hubs().cmn.NoteSet("spr_hall_note", false); });
  ASSERT_TRUE(rig_.platform().Click("spr_hall_note"));
  rig_.Wait(0.35);
  EXPECT_FALSE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_TRUE(texts().empty());
}

TEST_F(InteractionNotesTest, ANoteInAZoneZoomsFromItsPlaceInTheZoneAndBack) {
  rig_.GotoSubRoom("zz_cabinet");
  rig_.Wait(1.0);
  const auto zone = rig_.scene().PlacementIn("zz_cabinet");
  const auto small = rig_.scene().PlacementIn("spr_cabinet_head");
  ASSERT_TRUE(zone && small);
  // The big picture is a child of the zone and its position counts from the zone, so the zone's
  // placement is subtracted from the small sprite's to get the point where the zoom should begin
  // and end.
  const double x = small->x - zone->x;
  const double y = small->y - zone->y;
  game::NoteRequest open{.event = "open", .source_name = "spr_cabinet_head"};
  rig_.Run([&] { rig_.hubs().cmn.NoteScale(open); });
  EXPECT_TRUE(rig_.Played("aud_zoom_in_zz"));
  // After a single tick the big picture has barely left the small one, and the tolerance of 3
  // covers that first step.
  rig_.platform().Advance(InteractionRig::kTick);
  EXPECT_NEAR(rig_.scene().GetNum("spr_cabinet_head_big", Num::pos_x), x, 3.0);
  EXPECT_NEAR(rig_.scene().GetNum("spr_cabinet_head_big", Num::pos_y), y, 3.0);
  rig_.Wait(0.35);
  bool after = false;
  game::NoteRequest close{
      .event = "close", .source_name = "spr_cabinet_head", .func_after = [&] { after = true; }};
  rig_.Run([&] { rig_.hubs().cmn.NoteScale(close); });
  EXPECT_TRUE(rig_.Played("aud_zoom_out_zz"));
  // Stops two ticks short of the 0.3 s zoom, while the big picture is almost back on the small
  // one. The wait of 0.1 s below then carries it past the end, where func_after has run and the
  // note counts as closed.
  rig_.Wait(0.3 - 2 * InteractionRig::kTick);
  EXPECT_NEAR(rig_.scene().GetNum("spr_cabinet_head_big", Num::pos_x), x, 3.0);
  EXPECT_NEAR(rig_.scene().GetNum("spr_cabinet_head_big", Num::pos_y), y, 3.0);
  rig_.Wait(0.1);
  EXPECT_TRUE(after);
  EXPECT_TRUE(rig_.hubs().cmn.NoteIsClose());
}

TEST_F(InteractionNotesTest, NoItemDropsWhileANoteIsOpen) {
  // The item and the lock share one box, so they overlap fully and position can never be the
  // reason for a refusal. The first drop proves this before any note is open.
  const Value box{{"pos_x", 800}, {"pos_y", 150}, {"width", 50}, {"height", 50}};
  rig_.Make("inv_key", std::string(platform::roots::kLevel), box);
  rig_.Make("obj_hall_lock", "rm_hall", box);
  const auto drop = [&](std::optional<bool> in_zone) {
    return rig_.hubs().common.ApplyObj("inv_key", "obj_hall_lock", {.in_zone = in_zone});
  };
  ASSERT_TRUE(drop(false));
  rig_.Run([&] { rig_.hubs().cmn.NoteSet("spr_hall_note", std::nullopt); });
  ASSERT_TRUE(rig_.platform().Click("spr_hall_note"));
  rig_.Wait(0.35);
  ASSERT_FALSE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_FALSE(drop(false));
  EXPECT_FALSE(drop(std::nullopt));
  rig_.Run([&] { rig_.hubs().cmn.NoteScaleClose("spr_hall_note"); });
  // No wait is needed after NoteScaleClose: the note is closed when the call returns, and drops
  // are accepted again.
  EXPECT_TRUE(drop(false));
}

// Leaving the room, or closing the last zone, closes a note left open.
TEST_F(InteractionNotesTest, LeavingTheRoomOrTheLastZoneClosesAnOpenNote) {
  rig_.Run([&] { rig_.hubs().cmn.NoteSet("spr_hall_note", std::nullopt); });
  ASSERT_TRUE(rig_.platform().Click("spr_hall_note"));
  rig_.Wait(0.35);
  ASSERT_FALSE(rig_.hubs().cmn.NoteIsClose());
  // Nothing here asks the note to close; the room change alone has to do it.
  rig_.GotoRoom("rm_study");
  rig_.Wait(2.0);
  EXPECT_TRUE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_EQ(Alpha("spr_hall_note_big"), 0.0);

  rig_.GotoRoom("rm_hall");
  rig_.Wait(2.0);
  rig_.GotoSubRoom("zz_cabinet");
  rig_.Wait(1.0);
  game::NoteRequest open{.event = "open", .source_name = "spr_cabinet_head"};
  rig_.Run([&] { rig_.hubs().cmn.NoteScale(open); });
  rig_.Wait(0.35);
  ASSERT_FALSE(rig_.hubs().cmn.NoteIsClose());
  rig_.Run([&] { rig_.hubs().common.CloseSubRoom(); });
  rig_.Wait(1.0);
  EXPECT_TRUE(rig_.hubs().cmn.NoteIsClose());
}

TEST_F(InteractionNotesTest, ClosingAtOnceTouchesOnlyNotesThatWereAnimated) {
  // An alpha of 0.25 marks the sprite as untouched. Closing a note that was opened sets it to 1.0,
  // as the end of this test shows, so a close that acted here would overwrite the mark.
  rig_.scene().SetNum("spr_hall_note", Num::alp, 0.25);
  rig_.Run([&] { rig_.hubs().cmn.NoteScaleClose("spr_hall_note"); });
  EXPECT_EQ(Alpha("spr_hall_note"), 0.25);
  rig_.Run([&] { rig_.hubs().cmn.NoteSet("spr_hall_note", std::nullopt); });
  ASSERT_TRUE(rig_.platform().Click("spr_hall_note"));
  rig_.Wait(0.35);
  rig_.Run([&] { rig_.hubs().cmn.NoteScaleClose("spr_hall_note"); });
  EXPECT_TRUE(rig_.hubs().cmn.NoteIsClose());
  EXPECT_EQ(Alpha("spr_hall_note"), 1.0);
  EXPECT_EQ(Alpha("spr_hall_note_big"), 0.0);
  EXPECT_EQ(Alpha("spr_hall_note_shadow"), 1.0);
  EXPECT_EQ(rig_.calls.locks.size(), 2u);  // the open only: no lock for the close
}

}  // namespace
