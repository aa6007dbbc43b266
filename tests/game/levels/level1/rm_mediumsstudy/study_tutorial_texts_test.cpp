// The study's tutorial question as the player reads it: the question and
// its three answers are texts of the string tables, not their ids.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_setup.h"

namespace {

using game::level1::MediumsStudy;
using testing_support::RoomChapterRig;

TEST(MediumsStudyTutorialTextsTest, TheQuestionAndItsThreeAnswersReadAsTexts) {
  RoomChapterRig rig{testing_support::MediumsStudySetup()};
  rig.Begin();
  rig.PastIntro();
  ASSERT_TRUE(rig.Click("obj_mediumsstudy_clk_tutorialcheck", 1.0));
  struct Shown {
    const char* object;
    const char* text;
  };
  const std::vector<Shown> table = {
      {"txt_int_tutorial", "Welcome to Hollow Manor. Would\nyou like a few tips as you play?"},
      {"txt_int_tutorial_buttons_left", "Yes"},
      {"txt_int_tutorial_buttons_mid", "No"},
      {"txt_int_tutorial_buttons_right", "Skip all"},
  };
  platform::Platform& p = rig.world().platform();
  for (const Shown& row : table) {
    SCOPED_TRACE(row.object);
    const platform::Value id = p.scene().GetParam(row.object, "text");
    ASSERT_TRUE(id.is_string());
    EXPECT_TRUE(p.strings().Has(id.get<std::string>())) << id.get<std::string>();
    EXPECT_EQ(p.strings().Text(id.get<std::string>()), row.text);
  }
}

}  // namespace
