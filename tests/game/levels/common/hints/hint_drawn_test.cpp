// The hint as a player sees it: in chapter 1's study, a press on the HUD's
// hint button marks the step's object with an effect that is drawn there,
// and the effect plays its animation for the whole time it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hint_table.h"
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"
#include "presenter/screenshot.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/saved_game.h"
#include "support/window/surface_pixels.h"

namespace {

using testing_support::ChapterRig;

constexpr const char* kButton = "obj_int_button_hint_button";

// The study with the chapter played up to the treat's pick-up.
void StartInTheStudy(ChapterRig& rig) {
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  const auto at = std::find_if(rows.begin(), rows.end(),
                               [](const game::ProgressRow& r) { return r.event == "get_treat"; });
  ASSERT_NE(at, rows.end());
  testing_support::StartSavedGame(
      rig, "rm_mediumsstudy",
      testing_support::DoneAt(rows, {.room = "rm_mediumsstudy",
                                     .before = static_cast<std::size_t>(at - rows.begin())}));
  ASSERT_TRUE(testing_support::WaitInputFree(rig));
}

void WaitCharged(ChapterRig& rig) {
  for (double t = 0.0; t < 600.0; t += 1.0) {
    auto* button = rig.world().FindAs<game::ButtonHintWidget>(game::ButtonHintWidget::kName);
    if (button && !button->Charging()) return;
    rig.Wait(1.0);
  }
}

std::vector<std::string> LiveHints(ChapterRig& rig) {
  auto* rules = rig.world().FindAs<game::CommonImplModule>("common_impl");
  const game::HintTable* table = rules ? rules->hints().records().Table() : nullptr;
  return table ? table->target : std::vector<std::string>{};
}

TEST(HintDrawn, TheButtonsHintIsDrawnOnItsTargetAndPlaysWhileItShows) {
  ChapterRig rig(testing_support::GameChapter("level1"));
  StartInTheStudy(rig);
  WaitCharged(rig);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const std::vector<testing_support::Rgb> before = testing_support::Pixels(view.Render());

  ASSERT_TRUE(rig.platform().Click(kButton));
  ASSERT_EQ(rig.LogCount("[ H ] Hint show for < "), 1);
  const std::vector<std::string> live = LiveHints(rig);
  ASSERT_FALSE(live.empty());
  const std::string hint = live.front();
  const std::string anim = "anm_hint_" + hint.substr(std::string("obj_hint_").size());
  rig.Wait(1.0);
  ASSERT_TRUE(rig.scene().Exists(anim));
  EXPECT_TRUE(rig.platform().anims().IsPlaying(anim));
  const platform::Rect box = rig.scene().DrawnBounds(*rig.scene().Find(anim));
  ASSERT_GT(box.w, 0.0);
  const int changed = testing_support::ChangedIn(
      before, view.Render(), {int(box.x), int(box.y), int(box.w), int(box.h)});
  EXPECT_GT(changed, static_cast<int>(box.w * box.h) / 4) << changed << " pixels at " << hint;
  EXPECT_EQ(rig.LogCount("has no animation function"), 0);
  EXPECT_EQ(rig.LogCount("has no animation data"), 0);

  // Still playing just before the effect fades out, gone with it.
  rig.Wait(1.3);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(anim));
  rig.Wait(1.0);
  EXPECT_FALSE(rig.scene().Exists(hint));
}

}  // namespace
