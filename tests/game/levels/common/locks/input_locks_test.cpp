// No input lock outlives what took it: the phone back key opens no dialog
// under a lock layer, and a lock nothing moving holds is released, traced,
// after a bounded still time, in every chapter of the catalogue.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/interface/int_lock/lock_watch.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/play/play_rig.h"

namespace {

using platform::Num;
using testing_support::CatalogueChapter;
using testing_support::PlayRig;

constexpr int kEscape = 27;
constexpr const char* kCloseButton = "obj_int_frame_subroom_button_";

std::vector<std::string> LayersOn(PlayRig& rig) {
  std::vector<std::string> on;
  for (const std::string& child : rig.scene().ChildNames(game::LockWidget::kName))
    if (rig.scene().GetNum(child, Num::input) != 0.0) on.push_back(child);
  return on;
}

std::string Windows(PlayRig& rig) {
  const auto* window = rig.world().FindAs<game::WindowWidget>(game::WindowWidget::kName);
  return window ? fmt::format("{}", fmt::join(window->Stack(), ", ")) : "";
}

bool VideoShown(PlayRig& rig) {
  const auto* video = rig.world().FindAs<game::DialogVideoWidget>(game::DialogVideoWidget::kName);
  return video && video->GetDialogVideoActive().has_value();
}

// The chapter's start as a player meets it, every lock and cut-scene over.
bool Settled(PlayRig& rig) {
  for (double t = 0.0; t < 60.0 && (!LayersOn(rig).empty() || VideoShown(rig)); t += 0.1)
    rig.Wait(0.1);
  rig.Wait(0.5);
  return LayersOn(rig).empty() && !VideoShown(rig);
}

// The back key pressed within a frame or two of a close-up's own close,
// while its fly-back holds the zone's lock.
struct CloseUpCase {
  const char* name;
  const game::ChapterSpec& (*chapter)();
  const char* gate;
  double wait_in_zone;
  int frames_before_back;
};

const std::vector<CloseUpCase>& CloseUpCases() {
  static const std::vector<CloseUpCase> cases = {
      {"castle wall gazebo, back on the next frame", &game::level3::Level3Spec,
       "gzz_castlewall_gazebo", 2.0, 1},
      {"castle wall gazebo, back two frames on", &game::level3::Level3Spec, "gzz_castlewall_gazebo",
       2.0, 2},
  };
  return cases;
}

TEST(InputLocks, TheBackKeyWhileACloseUpClosesOpensNoDialogUnderItsLock) {
  for (const CloseUpCase& c : CloseUpCases()) {
    SCOPED_TRACE(c.name);
    PlayRig rig({.device = testing_support::PhoneDevice(),
                 .chapter = testing_support::ChapterPlaySetup(c.chapter())});
    rig.BeginAtChapterStart();
    ASSERT_TRUE(Settled(rig));
    ASSERT_TRUE(rig.Click(c.gate));
    rig.Wait(c.wait_in_zone);
    const std::string zone = rig.hubs().common.GetCurrentSubRoom().value_or("");
    ASSERT_FALSE(zone.empty());
    ASSERT_TRUE(rig.Click(kCloseButton + zone));
    rig.Wait(c.frames_before_back * PlayRig::kTick);
    rig.platform().Key(kEscape);
    rig.Wait(2.0);
    EXPECT_EQ(Windows(rig), "") << "no options under the zone's lock";
    EXPECT_EQ(fmt::format("{}", fmt::join(LayersOn(rig), ", ")), "");
    EXPECT_FALSE(rig.hubs().common.IsInSubRoom());
    EXPECT_GE(rig.LogCount("does not open under the lock"), 1);
    // Once the zone has closed, the key is the room's again.
    rig.platform().Key(kEscape);
    rig.Wait(1.0);
    EXPECT_EQ(Windows(rig), "wnd_dialog_options");
  }
}

// A chapter at its start on a phone, its modules registered as the install
// does.
testing_support::PlaySetup PhoneStartOf(const CatalogueChapter& chapter) {
  if (chapter.own_assets.empty())
    return {.device = testing_support::PhoneDevice(),
            .chapter = testing_support::ChapterPlaySetup(*chapter.spec)};
  std::vector<std::filesystem::path> own;
  if (!chapter.own_assets.empty()) own.push_back(chapter.own_assets);
  return {
      .device = testing_support::PhoneDevice(),
      .chapter = {
          .assets_root = HOG_SOURCE_ASSETS,
          .laid_over = own,
          .content = [chapter](platform::ModuleRegistry& registry,
                               testing_support::ChapterJournal&) { chapter.Register(registry); },
          .stand_ins = testing_support::StandInsOf(*chapter.spec),
          .chapters = testing_support::StoryOf(chapter),
          .chapter = *chapter.spec}};
}

// Time enough for the watch's still bound, with a room's passing plays.
constexpr double kReleaseBound = 3 * game::LockWatch::kStillBound;

class InputLocksInEveryChapter : public testing::TestWithParam<CatalogueChapter> {};

TEST_P(InputLocksInEveryChapter, AForgottenLockBlocksTheBackKeysDialogsAndIsReleasedInBoundedTime) {
  PlayRig rig(PhoneStartOf(GetParam()));
  rig.BeginAtChapterStart();
  ASSERT_TRUE(Settled(rig)) << fmt::format("{}", fmt::join(LayersOn(rig), ", "));
  ASSERT_FALSE(rig.hubs().common.IsInSubRoom());
  // Taken and never given back, with nothing under way that would.
  rig.Run([&] {
    rig.hubs().cmn.Lock(true);
    rig.hubs().cmn.CustomLock(true, "forgotten");
  });
  rig.platform().Key(kEscape);
  rig.Wait(1.0);
  EXPECT_EQ(Windows(rig), "") << "the back key opened a dialog under the lock";
  EXPECT_EQ(fmt::format("{}", fmt::join(LayersOn(rig), ", ")), "obj_int_lock_forgotten")
      << "the key frees only the plain lock";
  double waited = 0.0;
  for (; waited < kReleaseBound && !LayersOn(rig).empty(); waited += 0.5) rig.Wait(0.5);
  EXPECT_EQ(fmt::format("{}", fmt::join(LayersOn(rig), ", ")), "")
      << "still locked after " << waited << " s";
  EXPECT_EQ(rig.LogCount("obj_int_lock_forgotten held"), 1);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, InputLocksInEveryChapter,
                         testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
