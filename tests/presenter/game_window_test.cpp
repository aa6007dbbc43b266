// The game in a real window between letterbox bars, on a fresh data folder:
// by SDL mouse events only, a new player makes a profile, picks a
// difficulty, starts chapter 1, skips its intro and opens the study's
// laboratory through its gate; closing the window saves, and the saved
// profile holds the chapter's first two steps. Players who finished chapter
// 1 or 2 start the next chapter by the developer start and play its first
// steps the same way; one at the story's last step ends it and reaches the
// menu by the credits.
#include "presenter/game_window.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/developer_start.h"
#include "game/game_install.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"
#include "platform/profile_store.h"
#include "platform/start_trigger.h"
#include "support/platform/saved_profiles.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/window/game_window_fixture.h"
#include "support/window/window_game_view.h"
#include "support/window/window_log_check.h"
#include "support/window/window_player.h"

namespace presenter {
namespace {

constexpr const char* kGate = "gzz_mediumsstudy_laboratory";

class GameWindowTest : public testing_support::GameWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameWindowFixture::SetUp());
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(OpenWindow({.letterboxed = false}));
    p->bus().Subscribe(
        std::string(platform::notices::kAppClosing), [this](const platform::Value&) { closing++; },
        platform::kPlatformOwner);
  }

  // Frames until `done`, for at most two seconds of real time.
  template <typename F>
  bool FramesUntil(F done) {
    for (int i = 0; i < 200; ++i) {
      window->Frame();
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }

  bool Shows(const std::string& object) {
    const platform::Object* o = p->scene().Find(object);
    return o && p->scene().EffectivelyVisible(*o) && o->Flag(platform::Num::input);
  }
  // The name on the add-profile dialog's own keys (the first press clears
  // the default name), then its OK.
  bool MakeProfile(const std::string& name) {
    for (char c : name)
      if (!player->ClickOn("wnd_dialog_addprofile_" + std::string(1, c))) return false;
    return player->ClickOn("dialog_addprofile_button_center");
  }
  // The saved record of the current profile, as the next run reads it.
  game::ProfileRecord SavedRecord() {
    platform::Log log;
    platform::ProfileStore store(log, p->Options().data_dir / "profiles");
    if (!store.LoadCurrent()) return {};
    return game::ProfileRecordFromValue(store.Record(), log);
  }

  bool SavedDone(const std::string& event) {
    const game::ProfileRecord saved = SavedRecord();
    const auto set = saved.progress.find("std");
    if (set == saved.progress.end()) return false;
    const auto entry = set->second.events.find(event);
    return entry != set->second.events.end() && entry->second.done == 1;
  }

  int closing = 0;
};

// A set frame step is each frame's game time however long the frame really
// took; without one, the real time since the last frame is.
TEST_F(GameWindowTest, AFrameStepIsEachFramesTimeWhateverTheRealOne) {
  window->SetFrameStep(0.05);
  window->Frame();
  double start = p->Now();
  for (int i = 0; i < 3; ++i) {
    SDL_Delay(120);
    window->Frame();
  }
  EXPECT_NEAR(p->Now() - start, 0.15, 0.02);
  window->SetFrameStep(std::nullopt);
  start = p->Now();
  SDL_Delay(120);
  window->Frame();
  EXPECT_GE(p->Now() - start, 0.1);
}

TEST_F(GameWindowTest, ANewPlayerOpensTheLaboratoryByRealClicksAndTheCloseSavesIt) {
  // Another shape than the layout's, so the picture sits between bars.
  SDL_SetWindowSize(window->Window(), 1200, 900);
  ASSERT_TRUE(FramesUntil([&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    return w == 1200 && h == 900;
  }));
  EXPECT_GT(window->Fit().offset_y, 50.0);
  p->Launch(game::paths::kCommon);

  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("gdpr"); }, 5.0));
  player->Wait(0.5);
  ASSERT_TRUE(player->ClickOn("but_dialog_gdpr_button_accept"));
  player->Wait(1.0);
  ASSERT_FALSE(WindowOpen("gdpr"));
  // Logos and the menu's intro video run out on the clock.
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 40.0, 1.0)) << Room();
  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("addprofile"); }, 3.0));
  // The dialog takes its first key once it has shown.
  player->Wait(0.6);
  ASSERT_TRUE(MakeProfile("ANN"));
  player->Wait(0.6);
  EXPECT_EQ(p->profiles().GetCurrent().name, "ANN");
  EXPECT_FALSE(WindowOpen("addprofile"));

  ASSERT_TRUE(PlayANewStory()) << Room();

  ASSERT_TRUE(player->WaitUntil([&] { return Shows("obj_int_dialog_video_skip"); }, 3.0, 0.25));
  ASSERT_TRUE(player->ClickOn("obj_int_dialog_video_skip"));
  player->Wait(1.0);
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("obj_int_dialog_task"); }, 3.0));
  ASSERT_TRUE(player->ClickOn("obj_int_dialog_task"));
  player->Wait(2.0);

  const auto gate = p->scene().DrawnBounds(kGate);
  ASSERT_TRUE(gate);
  ASSERT_TRUE(player->PointAt(kGate));
  ASSERT_TRUE(FramesUntil([&] { return p->input().Hovered() == kGate; }));
  EXPECT_NEAR(p->input().Pointer().x, gate->Center().x, 2.0);
  EXPECT_NEAR(p->input().Pointer().y, gate->Center().y, 2.0);
  EXPECT_EQ(Zone(), "");
  ASSERT_TRUE(player->ClickOn(kGate));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone() == "zz_laboratory"; }, 3.0));
  EXPECT_GT(p->TickCount(), 0u);

  ASSERT_TRUE(player->CloseWindow());
  EXPECT_EQ(closing, 1);
  EXPECT_FALSE(window->Frame());
  const game::ProfileRecord saved = SavedRecord();
  const auto set = saved.progress.find(game::level1::Level1Spec().progress_type);
  ASSERT_NE(set, saved.progress.end());
  for (const char* event : {"beg_level1", "opn_mediumsstudy"}) {
    SCOPED_TRACE(event);
    const auto entry = set->second.events.find(event);
    ASSERT_NE(entry, set->second.events.end());
    EXPECT_EQ(entry->second.done, 1);
  }
}

TEST_F(GameWindowTest, AFinishedChapterOnePlayerTakesTheNetInChapterTwoAndTheCloseSavesIt) {
  // A player who finished chapter 1 and gave consent in an earlier run.
  testing_support::AddPlayerWithRecord(p->profiles(),
                                       testing_support::StoryRecordAtStartOf("level2"));
  p->bridge().Call("setConsent", platform::Value{{"value", 1}});
  p->Launch(game::paths::kCommon);
  const auto start = platform::StartTrigger::Make("level2");
  ASSERT_TRUE(start);
  ASSERT_TRUE(game::RequestDeveloperStart(*p, std::string(game::paths::kCommon), *start));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_villagesquare"; }, 20.0)) << Room();

  // The guard's video, skipped; then the task it gives.
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("obj_int_dialog_video_skip"); }, 5.0, 0.25));
  ASSERT_TRUE(player->ClickOn("obj_int_dialog_video_skip"));
  player->Wait(1.0);
  if (player->WaitUntil([&] { return Shows("obj_int_dialog_task"); }, 3.0)) {
    ASSERT_TRUE(player->ClickOn("obj_int_dialog_task"));
  }
  player->Wait(2.0);

  ASSERT_TRUE(player->ClickOn("gzz_villagesquare_pharmacydoor"));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone() == "zz_pharmacydoor"; }, 3.0)) << Zone();
  player->Wait(1.0);
  ASSERT_TRUE(player->ClickOn("spr_pharmacydoor_net2"));
  player->Wait(2.0);

  ASSERT_TRUE(player->CloseWindow());
  EXPECT_EQ(closing, 1);
  for (const char* event : {"see_zoomguard", "get_net2"}) EXPECT_TRUE(SavedDone(event)) << event;
}

TEST_F(GameWindowTest, AFinishedChapterTwoPlayerTakesTheNetInChapterThreeAndTheCloseSavesIt) {
  testing_support::AddPlayerWithRecord(p->profiles(),
                                       testing_support::StoryRecordAtStartOf("level3"));
  p->bridge().Call("setConsent", platform::Value{{"value", 1}});
  p->Launch(game::paths::kCommon);
  const auto start = platform::StartTrigger::Make("level3");
  ASSERT_TRUE(start);
  ASSERT_TRUE(game::RequestDeveloperStart(*p, std::string(game::paths::kCommon), *start));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_castlewall"; }, 20.0)) << Room();

  // The first entry's zoom on the caretaker runs out with input locked.
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("gzz_castlewall_statue"); }, 10.0, 0.25));
  if (player->WaitUntil([&] { return Shows("obj_int_dialog_task"); }, 3.0)) {
    ASSERT_TRUE(player->ClickOn("obj_int_dialog_task"));
  }
  player->Wait(1.0);
  ASSERT_TRUE(player->ClickOn("gzz_castlewall_statue"));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone() == "zz_statue"; }, 3.0)) << Zone();
  player->Wait(1.0);
  ASSERT_TRUE(player->ClickOn("spr_statue_net3"));
  player->Wait(2.0);

  ASSERT_TRUE(player->CloseWindow());
  EXPECT_EQ(closing, 1);
  for (const char* event : {"opn_castlewall", "get_net3"}) EXPECT_TRUE(SavedDone(event)) << event;
}

TEST_F(GameWindowTest, TheHostesssAmuletEndsTheStoryAndTheCreditsLeadToTheMenusBonus) {
  testing_support::AddPlayerWithRecord(
      p->profiles(), testing_support::StoryRecord({.finished = {"level1", "level2"},
                                                   .chapter = "level3",
                                                   .room = "rm_skysquare",
                                                   .until = "use_hostesssamulet"}));
  p->bridge().Call("setConsent", platform::Value{{"value", 1}});
  p->Launch(game::paths::kCommon);
  const auto start = platform::StartTrigger::Make("level3");
  ASSERT_TRUE(start);
  ASSERT_TRUE(game::RequestDeveloperStart(*p, std::string(game::paths::kCommon), *start));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_skysquare"; }, 20.0)) << Room();
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("gzz_skysquare_theresa"); }, 10.0, 0.25));
  player->Wait(1.0);
  ASSERT_TRUE(player->ClickOn("gzz_skysquare_theresa"));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone() == "zz_theresa"; }, 3.0)) << Zone();
  player->Wait(1.0);

  ASSERT_TRUE(player->Drag("inv_hostesssamulet", "obj_theresa_use_hostesssamulet"));
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("obj_int_dialog_video_skip"); }, 15.0, 0.25));
  ASSERT_TRUE(player->ClickOn("obj_int_dialog_video_skip"));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_credits"; }, 10.0)) << Room();
  // The quit button fades in after a few seconds.
  ASSERT_TRUE(player->WaitUntil([&] { return Shows("obj_credits_btn_quit"); }, 10.0, 0.25));
  ASSERT_TRUE(player->ClickOn("obj_credits_btn_quit"));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 10.0)) << Room();
  EXPECT_TRUE(player->WaitUntil([&] { return WindowOpen("common"); }, 3.0));
  EXPECT_TRUE(SavedRecord().progress["std"].common.gamewin);
}

}  // namespace
}  // namespace presenter
