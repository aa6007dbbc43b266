#pragma once
// A test that plays the game at a real window: skipped where there is no
// display, its run ended (and its log checked) after each test, and the
// credits' way back into the main menu that every finished run takes.
#include <SDL.h>

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/levels/menu/rm_credits/credits.h"
#include "platform/platform.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_game_run.h"
#include "support/window/window_game_view.h"

namespace testing_support {

class WindowGameTest : public WindowTestBase {
 protected:
  explicit WindowGameTest(WindowScriptRunner::PlayAct acts) : run{dir, std::move(acts)} {}

  void TearDown() override { run.End(); }

  // The common message box on screen with the text of this box.
  bool Announces(const std::string& box) {
    if (!DialogWindowOpen(run.platform(), "common")) return false;
    const platform::Value text = run.platform().scene().GetParam("txt_dialog_common", "text");
    return text.is_string() && text.get<std::string>().ends_with(box);
  }

  // From a run's credits, after their roll, by their quit button into the
  // main menu, switched to once, which announces what the win opens: this
  // box. Call with ASSERT_NO_FATAL_FAILURE.
  void CreditsIntoTheMenu(const std::string& box) {
    ASSERT_EQ(run.Room(), "rm_credits");
    run.player().Wait(6.0);
    ASSERT_EQ(run.runner().Click(std::string(game::menu::CreditsRoom::kQuit)), "");
    ASSERT_TRUE(run.player().WaitUntil([&] { return run.Room() == "rm_menu"; }, 60.0, 0.5))
        << run.Room();
    EXPECT_EQ(test_support::CountLogLines(run.platform().log(), "-> common.Start('menu','game')"),
              1);
    run.player().Wait(1.0);
    EXPECT_TRUE(Announces(box)) << box;
  }

  TempDir dir;
  WindowGameRun run;
};

}  // namespace testing_support
