// The hint never closes a composite window the player has open, in every
// chapter of the catalogue: at the chapter's start, with each composite
// item's window open over the start room, a press on the hint button
// leaves that window open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/protocols.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/play/play_rig.h"

namespace {

using platform::Num;
using testing_support::CatalogueChapter;
using testing_support::PlayRig;

constexpr const char* kHintButton = "obj_int_button_hint_button";
constexpr const char* kVideoSkip = "obj_int_dialog_video_skip";
constexpr const char* kDialogueSkip = "obj_int_dialog_character_skip";

// One child that accepts input is enough to count as locked. With no children the answer is false.
bool Locked(PlayRig& rig) {
  for (const std::string& child : rig.scene().ChildNames(game::LockWidget::kName))
    if (rig.scene().GetNum(child, Num::input) != 0.0) return true;
  return false;
}

// A video widget that is not loaded counts as no video shown.
bool VideoShown(PlayRig& rig) {
  const auto* video = rig.world().FindAs<game::DialogVideoWidget>(game::DialogVideoWidget::kName);
  return video && video->GetDialogVideoActive().has_value();
}

// The chapter's start as a player meets it: its cut-scenes and dialogues
// skipped as a player may, its locks over.
bool Settled(PlayRig& rig) {
  // Makes at most 240 passes of half a second, with at most one skip in each, and a video is
  // skipped before a dialogue. Running out of time is not an error here; the final check decides.
  for (double t = 0.0; t < 120.0; t += 0.5) {
    if (rig.TakesClick(kVideoSkip))
      rig.Click(kVideoSkip);
    else if (rig.TakesClick(kDialogueSkip))
      rig.Click(kDialogueSkip);
    else if (!Locked(rig) && !VideoShown(rig) && rig.InputFree())
      break;
    rig.Wait(0.5);
  }
  // The state is read again after another half second, so a lock, video or dialogue that begins
  // just after the loop ends still makes the result false.
  rig.Wait(0.5);
  return !Locked(rig) && !VideoShown(rig) && rig.InputFree();
}

testing_support::PlaySetup StartOf(const CatalogueChapter& chapter) {
  if (chapter.own_assets.empty())
    return {.chapter = testing_support::ChapterPlaySetup(*chapter.spec)};
  // A chapter with its own assets has them laid over the shared ones. The content callback keeps
  // its own copy of the chapter, because it may run after this function has returned.
  return {
      .chapter = {
          .assets_root = HOG_SOURCE_ASSETS,
          .laid_over = {chapter.own_assets},
          .content = [chapter](platform::ModuleRegistry& registry,
                               testing_support::ChapterJournal&) { chapter.Register(registry); },
          .stand_ins = testing_support::StandInsOf(*chapter.spec),
          .chapters = testing_support::StoryOf(chapter),
          .chapter = *chapter.spec}};
}

class HintCompositeWindowInEveryChapter : public testing::TestWithParam<CatalogueChapter> {};

// One rig goes through all the items in turn, so each pass has to leave no window open for the
// next. A failed ASSERT ends the test for the whole chapter.
TEST_P(HintCompositeWindowInEveryChapter, TheHintLeavesAnOpenCompositeWindowOpen) {
  PlayRig rig(StartOf(GetParam()));
  rig.BeginAtChapterStart();
  ASSERT_TRUE(Settled(rig));
  const auto* inventory =
      rig.world().FindAs<game::LevelInventoryModule>(GetParam().spec->inventory.name);
  if (!inventory || inventory->deploy_inventory.empty())
    GTEST_SKIP() << "the chapter has no composite item";
  // The names are copied first, so the loop does not walk the module's own container while the
  // presses run game code.
  std::vector<std::string> items;
  for (const auto& [composite, entry] : inventory->deploy_inventory) items.push_back(composite);
  for (const std::string& composite : items) {
    // A composite "ipvase" is the item inv_ipvase, and its window is deploy_inv_ipvase.
    const std::string item = "inv_" + composite;
    SCOPED_TRACE(item);
    if (!rig.Has(item))
      rig.Run([&] { rig.hubs().interface.InventoryItemAdd(item, {.object = ""}); });
    rig.Wait(1.0);
    ASSERT_TRUE(rig.BringIntoView(item));
    ASSERT_TRUE(rig.Click(item));
    rig.Wait(1.0);
    const std::string window = rig.hubs().interface.GetCurrentInv();
    ASSERT_EQ(window, "deploy_" + item);
    // The previous item's press may have discharged the button, so the charge is set again before
    // this one.
    rig.Run([&] { rig.hubs().interface.ButtonHintReload(0); });
    rig.Wait(0.5);
    ASSERT_TRUE(rig.Click(kHintButton));
    rig.Wait(1.5);
    EXPECT_EQ(rig.hubs().interface.GetCurrentInv(), window);
    EXPECT_FALSE(rig.hubs().common.IsInSubRoom()) << "a zone opened under the window";
    // Closes the window through the hub and gives it time to go before the next item is looked
    // for.
    rig.Run([&] { rig.hubs().common_impl.HideDeployInv(); });
    rig.Wait(1.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HintCompositeWindowInEveryChapter,
                         testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const testing::TestParamInfo<CatalogueChapter>& info) {
                           // The name has to be unique for each chapter, as GoogleTest rejects
                           // duplicate parameter names.
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
