#pragma once
// The menu world as a play-through meets it between chapters: its main
// menu after the logos, its message box, and the credits of the story and
// of the bonus run that lead back into it.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/menu/rm_credits/credits.h"
#include "game/shared/profile/profile_record.h"
#include "support/play/play_rig.h"

namespace testing_support {

// The common message box on screen with the text of this box.
inline bool MessageShown(PlayRig& rig, const std::string& box) {
  platform::SceneGraph& scene = rig.scene();
  if (scene.ParentName("wnd_dialog_common") != "int_window_hub") return false;
  const platform::Value text = scene.GetParam("txt_dialog_common", "text");
  return text.is_string() && text.get<std::string>().ends_with(box);
}

// The menu world's logos first, then its main menu.
inline bool WaitForMainMenu(PlayRig& rig) {
  for (double t = 0.0; t < 60.0 && rig.room().GetCurrent() != "rm_menu"; t += 0.5) rig.Wait(0.5);
  rig.Wait(1.0);
  return rig.room().GetCurrent() == "rm_menu";
}

// After the story's outro: the credits with the won story saved, their
// quit button into the menu world, whose main menu announces the bonus.
// The announcement is left open.
inline void ExpectTheStoryCreditsIntoTheMenu(PlayRig& rig) {
  using game::menu::CreditsRoom;
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_TRUE(rig.world().record().progress["std"].common.gamewin) << "the story is won";
  rig.Wait(6.0);
  ASSERT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Wait(4.0);
  EXPECT_EQ(rig.LogCount("-> common.Start('menu','game')"), 1);
  ASSERT_TRUE(WaitForMainMenu(rig));
  EXPECT_TRUE(MessageShown(rig, "bonusunlock")) << "the bonus is announced";
  const game::ProfileRecord won = rig.Stored();
  EXPECT_TRUE(won.progress.at("std").common.gamewin);
  EXPECT_EQ(won.progress.at("std").common.gamestart, std::optional<bool>(false));
  EXPECT_TRUE(won.bonusunlock.value_or(false));
}

// After the bonus chapter's outro: the credits with the won bonus run
// saved, their quit button into the menu world, whose main menu announces
// the secret rooms. The announcement is left open.
inline void ExpectTheBonusCreditsIntoTheMenu(PlayRig& rig) {
  using game::menu::CreditsRoom;
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_TRUE(rig.world().record().progress["ext"].common.gamewin) << "the bonus run is won";
  rig.Wait(6.0);
  ASSERT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Wait(4.0);
  EXPECT_EQ(rig.LogCount("-> common.Start('menu','game')"), 1);
  ASSERT_TRUE(WaitForMainMenu(rig));
  EXPECT_TRUE(MessageShown(rig, "secretunlock")) << "the secret rooms are announced";
  const game::ProfileRecord won = rig.Stored();
  EXPECT_TRUE(won.progress.at("ext").common.gamewin);
  EXPECT_EQ(won.progress.at("ext").common.gamestart, std::optional<bool>(false));
  EXPECT_TRUE(won.progress.at("std").common.gamewin) << "the story stays won";
  EXPECT_TRUE(won.secretunlock.value_or(false));
}

}  // namespace testing_support
