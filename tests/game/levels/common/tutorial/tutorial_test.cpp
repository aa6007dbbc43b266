/*
 * Runs the tutorial service inside a booted fixture chapter and records what it asks the interface
 * to show or hide. The fixture puts its own functions in place of the interface's two tutorial
 * calls, and they append to one list of lines. The tests open pages and answer them through the
 * service, then compare that list with the expected lines. Calls into the service go through the
 * rig's Run. After a restart the chapter has to be booted again, which also puts the recording
 * functions back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace {

using testing_support::ChapterRig;

class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() { Boot(); }

  // With fresh false the profile is kept, so what was saved before a restart is loaded again. Wire
  // comes last because it needs the hubs of the started chapter.
  void Boot(bool fresh = true) {
    if (fresh) rig_.NewProfile();
    rig_.Start();
    Wire();
  }
  void Wire() {
    rig_.Run([&] {
      game::Interface& hud = rig_.hubs().interface;
      // A line is the text id, followed by " block" when the page blocks input and " arrows" when
      // it has any.
      hud.TutorialShow = [&](const std::string& text, const game::TutorialShowOptions& o) {
        shown_.push_back(text + (o.input_block.value_or(false) ? " block" : "") +
                         (o.arrows.empty() ? "" : " arrows"));
      };
      hud.TutorialHide = [&](std::optional<bool>) { shown_.push_back("hide"); };
      rig_.hubs().common_impl.TutorialSetParams();
    });
  }
  void Show(const std::string& page) {
    rig_.Run([&] { rig_.hubs().common_impl.TutorialShow(page); });
  }
  void Click(const std::string& id) {
    rig_.Run([&] { rig_.hubs().common_impl.Tutorial_Click(id); });
  }
  game::ProfileRecord& record() { return rig_.world().record(); }

  ChapterRig rig_{testing_support::FixtureChapterSetup()};
  std::vector<std::string> shown_;
};

TEST_F(TutorialTest, RefusedByModeAndProgressType) {
  struct Case {
    int mode;
    bool custom_tutorial;
    const char* progress;
    bool shows;
  };
  // Mode 0 ignores the custom flag, modes 1 and 2 refuse even with it set, and mode 3 follows it.
  // The progress types scr and exp refuse in mode 0 too. The start page is never answered here, so
  // it can show again in each case.
  for (const Case& c : {Case{0, false, "std", true}, Case{0, false, "ext", true},
                        Case{1, true, "std", false}, Case{2, true, "std", false},
                        Case{3, false, "std", false}, Case{3, true, "std", true},
                        Case{0, true, "scr", false}, Case{0, true, "exp", false}}) {
    shown_.clear();
    record().gamemode = c.mode;
    record().gamemode_custom.tutorial = c.custom_tutorial;
    record().currentprogress = c.progress;
    Show("tutorial_start");
    EXPECT_EQ(shown_.size(), c.shows ? 1u : 0u) << c.mode << " " << c.progress;
  }
}

TEST_F(TutorialTest, OnlyTheFirstPageBeforeAnAnswer) {
  Show("tutorial_minigame");
  Show("tutorial_unknown");
  EXPECT_TRUE(shown_.empty());
  Show("tutorial_start");
  EXPECT_EQ(shown_, std::vector<std::string>{"str_tutorial_start block"});
}

TEST_F(TutorialTest, YesChainsToTheFirstPage) {
  // The fixture chapter lacks this object, so the test creates it in order to read whether the
  // service shows or hides the buttons.
  rig_.Run([&] { rig_.scene().Create(platform::ObjectKind::Obj, "obj_int_tutorial_buttons_mid",
                                     platform::roots::kLevel); });
  Show("tutorial_start");
  Click("yes");
  EXPECT_EQ(shown_, (std::vector<std::string>{"str_tutorial_start block", "hide",
                                              "str_tutorial_page_1 arrows"}));
  rig_.Run([&] {
    game::CommonImpl& hub = rig_.hubs().common_impl;
    EXPECT_TRUE(hub.IsTutorialStart());
    EXPECT_TRUE(hub.IsTutorialShown("tutorial_start"));
    // The page is on screen, but it counts as shown only after an answer.
    EXPECT_FALSE(hub.IsTutorialShown("tutorial_page_1"));
  });
  EXPECT_EQ(rig_.scene().GetNum("obj_int_tutorial_buttons_mid", platform::Num::visible), 1.0);
  // A click beside the box counts as yes, also for the hidden-object chain.
  Show("tutorial_ho1");
  shown_.clear();
  Click("empty");
  EXPECT_EQ(shown_, (std::vector<std::string>{"hide", "str_tutorial_hint arrows"}));
}

TEST_F(TutorialTest, NoKeepsOnlyTheNoskipPages) {
  rig_.Run([&] { rig_.scene().Create(platform::ObjectKind::Obj, "obj_int_tutorial_buttons_mid",
                                     platform::roots::kLevel); });
  Show("tutorial_start");
  Click("no");
  shown_.clear();
  // The map page is dropped after a no, while the minigame page still comes because it is marked
  // noskip.
  Show("tutorial_map_1");
  Show("tutorial_minigame");
  EXPECT_EQ(shown_, std::vector<std::string>{"str_tutorial_minigame arrows"});
  EXPECT_EQ(rig_.scene().GetNum("obj_int_tutorial_buttons_mid", platform::Num::visible), 0.0);
}

TEST_F(TutorialTest, SkipAllEndsTheTutorial) {
  Show("tutorial_start");
  Click("skipall");
  shown_.clear();
  // The same page survives a plain no in the test above, so its absence here is the effect of
  // skipall.
  Show("tutorial_minigame");
  Show("tutorial_achievements");
  EXPECT_TRUE(shown_.empty());
  rig_.Run([&] { EXPECT_TRUE(rig_.hubs().common_impl.IsTutorialDone()); });
}

TEST_F(TutorialTest, UnansweredPageShowsAgainAndAnsweredOneNeverAcrossAReload) {
  Show("tutorial_start");
  Click("yes");
  // The next page takes its place, so the yes below answers the achievements page and this one
  // stays unanswered.
  Show("tutorial_minigame");  // replaced before an answer
  Show("tutorial_achievements");
  Click("yes");
  // The answers must be saved before the restart, since Boot(false) reads them back from the
  // profile.
  rig_.Run([&] { rig_.hubs().common.SaveAll(); });
  rig_.Restart();
  shown_.clear();
  Boot(false);
  Show("tutorial_achievements");
  Show("tutorial_minigame");
  EXPECT_EQ(shown_, std::vector<std::string>{"str_tutorial_minigame arrows"});
}

TEST_F(TutorialTest, MapRecordsItsArrowPageAsShown) {
  Show("tutorial_start");
  Click("yes");
  // Marks the page as shown without displaying it, so a later request for it is refused.
  rig_.Run([&] { rig_.hubs().common_impl.TutorialSetShown("tutorial_map_1"); });
  shown_.clear();
  Show("tutorial_map_1");
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
