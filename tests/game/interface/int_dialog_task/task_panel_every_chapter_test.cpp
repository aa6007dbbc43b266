// The new-task panel passes as a notice does, in every chapter of the
// catalogue: announced over the start room, it leaves by itself, and every
// gate it lay over takes the player's click again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interface/int_dialog_task/dialog_task_widget.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "platform/hit_test.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/play/play_rig.h"

namespace {

using platform::Num;
using testing_support::CatalogueChapter;
using testing_support::PlayRig;

constexpr const char* kVideoSkip = "obj_int_dialog_video_skip";
constexpr const char* kDialogueSkip = "obj_int_dialog_character_skip";

// The player is held off as soon as one child of the lock widget takes input, whichever lock that
// is.
bool Locked(PlayRig& rig) {
  for (const std::string& child : rig.scene().ChildNames(game::LockWidget::kName))
    if (rig.scene().GetNum(child, Num::input) != 0.0) return true;
  return false;
}

// A chapter without the video widget counts as showing no video.
bool VideoShown(PlayRig& rig) {
  const auto* video = rig.world().FindAs<game::DialogVideoWidget>(game::DialogVideoWidget::kName);
  return video && video->GetDialogVideoActive().has_value();
}

// The chapter's start as a player meets it: its cut-scenes and dialogues
// skipped as a player may, its locks over.
bool Settled(PlayRig& rig) {
  // Looks every half second for up to 120 s. A skip that takes a click is used first, the video's
  // before the dialogue's, and the loop ends early only when there is nothing to skip, no lock, no
  // video and input is free.
  for (double t = 0.0; t < 120.0; t += 0.5) {
    if (rig.TakesClick(kVideoSkip))
      rig.Click(kVideoSkip);
    else if (rig.TakesClick(kDialogueSkip))
      rig.Click(kDialogueSkip);
    else if (!Locked(rig) && !VideoShown(rig) && rig.InputFree())
      break;
    rig.Wait(0.5);
  }
  // Waits once more and checks again, since a further scene may begin just after the loop found
  // everything quiet. Running out of time also ends here and gives false if the start is still
  // busy.
  rig.Wait(0.5);
  return !Locked(rig) && !VideoShown(rig) && rig.InputFree();
}

testing_support::PlaySetup StartOf(const CatalogueChapter& chapter) {
  // A chapter without assets of its own uses the standard setup for its spec. Otherwise its assets
  // are laid over the source assets and its modules are registered by a callback, which holds a
  // copy of the chapter because it runs after this function has returned.
  if (chapter.own_assets.empty())
    return {.chapter = testing_support::ChapterPlaySetup(*chapter.spec)};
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

// Walks from the object up through its parents, so a hit on any part of the panel counts. A null
// object, meaning that nothing was hit, gives false.
bool InPanel(const platform::Object* o) {
  for (; o; o = o->Parent())
    if (o->Name() == game::DialogTaskWidget::kName) return true;
  return false;
}

// The room's gates whose click the panel takes now.
std::vector<std::string> GatesUnderThePanel(PlayRig& rig, const std::string& room) {
  std::vector<std::string> out;
  const platform::Object* root = rig.scene().Find(room);
  if (!root) return out;
  // Searches the room's whole tree with a list of objects still to visit. Children are added
  // before the name is tested, so gates below other objects are found too.
  std::vector<const platform::Object*> todo{root};
  while (!todo.empty()) {
    const platform::Object* o = todo.back();
    todo.pop_back();
    for (const platform::Object* child : o->Children()) todo.push_back(child);
    const std::string_view name = o->Name();
    if (!name.starts_with("gzz_") && !name.starts_with("grm_")) continue;
    // Gates that take no input anyway are left out, as the panel takes nothing from them. The
    // others are tested at the centre of their input area only.
    if (!platform::TakesInput(rig.scene(), *o)) continue;
    const platform::Vec2 at = platform::InputAreaCentre(rig.scene(), *o);
    if (InPanel(rig.platform().input().HitAt(at))) out.push_back(o->Name());
  }
  return out;
}

class TaskPanelInEveryChapter : public testing::TestWithParam<CatalogueChapter> {};

TEST_P(TaskPanelInEveryChapter, ANewTaskLeavesByItselfAndFreesWhatItLayOver) {
  PlayRig rig(StartOf(GetParam()));
  rig.BeginAtChapterStart();
  ASSERT_TRUE(Settled(rig));
  const std::string room = rig.hubs().common.GetCurrentRoom().value_or("");
  ASSERT_TRUE(room.starts_with("rm_")) << room;
  const auto* panel = rig.world().FindAs<game::DialogTaskWidget>(game::DialogTaskWidget::kName);
  ASSERT_NE(panel, nullptr);
  // A task the start announced itself goes first: a new one over it would
  // only close it.
  for (double t = 0.0; t < 30.0 && panel->IsShown(); t += 0.5) rig.Wait(0.5);
  // IsShown is also false while a panel slides in. One more slide time brings such a panel to
  // rest, so that the assertion below sees it.
  rig.Wait(game::DialogTaskWidget::kSlideTime);
  ASSERT_FALSE(panel->IsShown()) << "a task the start announced stays";
  rig.Run([&] { rig.hubs().interface.KeyTaskAdd("task1_1", true, nullptr, std::nullopt); });
  rig.Wait(game::DialogTaskWidget::kSlideTime + 1.0);
  ASSERT_TRUE(panel->IsShown());
  // Collected while the panel stands. The list may be empty where it covers no gate, and then only
  // the panel's own leaving is checked.
  const std::vector<std::string> under = GatesUnderThePanel(rig, room);
  // One second of the hold has already passed, so this wait ends a second after the slide out
  // should be over.
  rig.Wait(game::DialogTaskWidget::kHoldTime + game::DialogTaskWidget::kSlideTime);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(rig.scene().GetNum(game::DialogTaskWidget::kBody, Num::visible), 0.0);
  for (const std::string& gate : under) EXPECT_TRUE(rig.TakesClick(gate)) << gate;
}

// Makes one test of each chapter in the catalogue, named after it, so a failure points to its
// chapter.
INSTANTIATE_TEST_SUITE_P(Catalogue, TaskPanelInEveryChapter,
                         testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
