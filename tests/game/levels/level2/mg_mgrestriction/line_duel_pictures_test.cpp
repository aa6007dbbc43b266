// The line duel drawn headless, as a player without art sees it: the start
// board, a selection in progress (dimmed chips, lit cells) and the counters
// part-filled on both sides. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::level2 {
namespace {

using platform::Value;
using testing_support::LineDuelRig;
using testing_support::SavedDuel;
using testing_support::StartBoard;

std::vector<testing_support::Rgb> Pixels(presenter::OffscreenView& view) {
  std::vector<testing_support::Rgb> out;
  SDL_Surface* s = view.Render();
  if (!s) return out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(testing_support::PixelAt(s, x, y));
  return out;
}

int Changed(const std::vector<testing_support::Rgb>& a,
            const std::vector<testing_support::Rgb>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
  return n;
}

TEST(LineDuelPictures, TheBoardASelectionAndPartFilledCounters) {
  LineDuelRig rig;
  rig.BeginSeeded(1);
  rig.Open();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto start = Pixels(view);
  testing_support::KeepPicture(view, "mg_mgrestriction_start.png");

  rig.Press(3, 1);
  rig.MoveTo(3, 2);
  rig.MoveTo(2, 2);
  const auto selecting = Pixels(view);
  EXPECT_GT(Changed(start, selecting), 0);
  testing_support::KeepPicture(view, "mg_mgrestriction_selection.png");
  rig.Release();
  rig.Wait(2.0);

  LineDuelRig filled;
  filled.BeginSeeded(1);
  filled.SaveDuel(SavedDuel{.field = StartBoard(),
                            .points_player = Value::array({4, 8, 12}),
                            .points_enemy = Value::array({5, 10, 15})});
  filled.Open();
  EXPECT_EQ(filled.Alpha(RestrictionModel::root), 1.0);
  EXPECT_DOUBLE_EQ(
      filled.Num(RestrictionModel::model_get_point_bar_enemy(2), platform::Num::croprect_w),
      10.0 / 15.0 * RestrictionModel::bar_length[1]);
  presenter::OffscreenView counters(filled.platform());
  ASSERT_TRUE(counters.Ok());
  EXPECT_GT(Changed(start, Pixels(counters)), 0);
  testing_support::KeepPicture(counters, "mg_mgrestriction_counters.png");
}

// Made while playing, each chip reads the kind the counters and the info
// name ("1" to "4"); the cells under them read nothing of their own; each
// counter icon reads its side and kind, and the end of each bar its target.
TEST(LineDuelPictures, EachChipReadsItsKindAndEachCounterItsSideAndTarget) {
  LineDuelRig rig;
  rig.BeginSeeded(1);
  rig.Open();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  view.Render();
  const std::string chip = RestrictionView::kItemTemplate;
  int chips = 0;
  std::map<std::string, int> others;
  for (const presenter::ShownWord& w : view.Scene()->Words()) {
    if (w.kind != presenter::ShownWord::Kind::Label) continue;
    if (w.object.starts_with(chip)) {
      ++chips;
      EXPECT_EQ(w.text, w.object.substr(chip.size(), 1)) << w.object;
    } else {
      ++others[w.text];
    }
    EXPECT_FALSE(w.object.starts_with(RestrictionView::kZoneTemplate)) << w.text;
  }
  EXPECT_EQ(chips, RestrictionModel::N * RestrictionModel::M);
  for (const char* words : {"You 1", "You 2", "You 3", "Her 1", "Her 2", "Her 3"})
    EXPECT_EQ(others[words], 1) << words;
  EXPECT_EQ(others["12"], 3);
  EXPECT_EQ(others["15"], 3);
}

}  // namespace
}  // namespace game::level2
