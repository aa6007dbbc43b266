/*
 * Drives close-up windows through real clicks and checks the order of their hooks, their input
 * switching and the item lock. Opening goes from a click on the zone area through the pre-open
 * hook and a fade to the open hook; closing mirrors it. Hooks and the mini-game show and hide
 * calls land in one journal, w.calls, which TakeCalls reads and empties, so each comparison covers
 * just the steps since the last one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "support/framework/toolkit_scene_pieces.h"

namespace {

using platform::Num;
using platform::ObjectKind;
using platform::Value;
using testing_support::ToolkitWorld;

// The object names below join the zone's name without "zz_", the event name and a suffix: "box" +
// "win_mg_box" + "_zoom" or "_zone". Changing the event or the zone means changing them too.
constexpr const char* kEvent = "win_mg_box";
constexpr const char* kWindow = "obj_box_win_mg_box_zoom";
constexpr const char* kArea = "gfx_box_win_mg_box_zone";

// The real rules layer keeps the hint records that name the window's zone;
// the room module journals its hooks.
class LdImplCloseUps : public ::testing::Test {
 protected:
  LdImplCloseUps() : w(false) {
    // The module is registered under its path first, because LoadModule asks for it by that path.
    w.platform->modules().Register("tests/toolkit/rm_hall", [this] {
      return std::make_unique<testing_support::JournalingModule>(
          "rm_hall",
          std::vector<std::string>{"win_mg_box_preopen", "win_mg_box_open", "win_mg_box_preclose",
                                   "win_mg_box_close"},
          w.calls);
    });
    w.world->LoadModule("tests/toolkit/rm_hall");
    w.world->LoadModule(game::paths::kCommonImpl);
    game::HintRecord record;
    record.type = "win";
    record.room = "rm_hall";
    record.zz = "zz_box";
    w.world->hubs().common_impl.AddHintRecord(kEvent, record);
    w.world->hubs().cmn.MiniGameShow = [this](const std::optional<std::string>& name,
                                              const game::MiniGameShowOptions&) {
      w.calls.push_back("show " + name.value_or(""));
      return true;
    };
    w.world->hubs().cmn.MiniGameHide = [this](const std::optional<std::string>& name) {
      w.calls.push_back("hide " + name.value_or(""));
      return true;
    };
    w.Make(ObjectKind::Obj, "zz_box");
    // The window sits at (0, 0) and the area at (300, 300), apart from each other, so a click can
    // be aimed at either.
    testing_support::MakeClickable(w, ObjectKind::Obj, kWindow, "zz_box", 0, 0);
    testing_support::MakeClickable(w, ObjectKind::Obj, kArea, "zz_box", 300, 300);
  }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }

  ToolkitWorld w;
};

TEST_F(LdImplCloseUps, OpensInsideTheZoneAndClosesOnAClickBeside) {
  w.ld().mmgZoomInit(kEvent, {});
  EXPECT_EQ(Get(kWindow, Num::input), 0.0);
  EXPECT_EQ(Get(kWindow, Num::visible), 0.0);
  // Drops whatever the set-up wrote, so the next comparison starts from an empty journal.
  w.TakeCalls();

  ASSERT_TRUE(w.platform->Click(kArea));
  // Input passes from the area to the window at the click, not at the end of the fade, so a second
  // click cannot open the window again.
  EXPECT_EQ(Get(kWindow, Num::input), 1.0);
  EXPECT_EQ(Get(kArea, Num::input), 0.0);
  EXPECT_TRUE(w.ld_impl->UseItemLock());
  EXPECT_EQ(w.TakeCalls(),
            (std::vector<std::string>{"show mg_box", "rm_hall.win_mg_box_preopen"}));
  w.platform->Advance(0.55);
  EXPECT_DOUBLE_EQ(Get(kWindow, Num::alp), 1.0);
  EXPECT_EQ(w.TakeCalls(), std::vector<std::string>{"rm_hall.win_mg_box_open"});

  // The window's input area reaches far around it.
  w.platform->Click(700, 20);
  EXPECT_EQ(Get(kWindow, Num::input), 0.0);
  EXPECT_EQ(Get(kArea, Num::input), 1.0);
  EXPECT_FALSE(w.ld_impl->UseItemLock());
  EXPECT_EQ(w.TakeCalls(),
            (std::vector<std::string>{"hide mg_box", "rm_hall.win_mg_box_preclose"}));
  w.platform->Advance(0.55);
  EXPECT_DOUBLE_EQ(Get(kWindow, Num::alp), 0.0);
  // Once faded out the window is also made invisible, as it was after the set-up.
  EXPECT_EQ(Get(kWindow, Num::visible), 0.0);
  EXPECT_EQ(w.TakeCalls(), std::vector<std::string>{"rm_hall.win_mg_box_close"});
}

TEST_F(LdImplCloseUps, AClosingZoneResetsAnOpenWindowQuietly) {
  w.ld().mhoZoomInit(kEvent, {});
  w.TakeCalls();
  ASSERT_TRUE(w.platform->Click(kArea));
  w.platform->Advance(0.55);
  // This kind of window runs the same room hooks but makes no mini-game show call.
  EXPECT_EQ(w.TakeCalls(), (std::vector<std::string>{"rm_hall.win_mg_box_preopen",
                                                      "rm_hall.win_mg_box_open"}));
  // The reset needs no Advance: alpha, input and the item lock are back at once, and neither the
  // close hooks nor a hide call run.
  w.ld_impl->ZRMeventRun("CloseAfter", "zz_box");
  EXPECT_DOUBLE_EQ(Get(kWindow, Num::alp), 0.0);
  EXPECT_EQ(Get(kWindow, Num::input), 0.0);
  EXPECT_EQ(Get(kArea, Num::input), 1.0);
  EXPECT_FALSE(w.ld_impl->UseItemLock());
  EXPECT_TRUE(w.TakeCalls().empty());
}

TEST_F(LdImplCloseUps, NothingIsSetUpAfterTheStopEvent) {
  // An event already marked done leaves the area without a mouse handler, so the window can no
  // longer be opened.
  w.Event(kEvent).done = 1;
  w.ld().mmgZoomInit(kEvent, {});
  EXPECT_FALSE(w.scene().GetHandler(kArea, platform::InputEvent::MouseDown));
}

}  // namespace
