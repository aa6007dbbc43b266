/*
 * Builds the progress list page by page from the walkthrough names and reacts to pointer events on
 * its rows. Show turns names into records and columns; the scroll offset and the number of hidden
 * done events stay in the console state between calls. A click hands the console the range from
 * the first open event to the clicked one. Show without a shift first goes back to the first page
 * through Reset.
 */
#include "game/shared/cheater/progress_list.h"

#ifdef HOG_CHEATS

#include <vector>

#include "game/shared/cheater/cheat_panel.h"
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/cheater/list_records.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Num;

constexpr RowColour kRowColours[] = {
    {"use_", {1, 0.80, 0.80}}, {"get_", {0.80, 1, 0.80}},  {"see_", {0.85, 0.55, 0.35}},
    {"opn_", {0, 0, 0}},       {"win_", {0.9, 0.30, 0.9}}, {"mmg_", {1, 0.65, 0.65}},
    {"dlg_", {0, 0.8, 0.8}},
};
constexpr double kDoneShade = 0.4;
constexpr double kHoverShade = 0.2;

}  // namespace

std::array<double, 3> ProgressList::Colour(std::string_view event, bool done) {
  std::array<double, 3> rgb = {1, 1, 1};
  for (const RowColour& row : kRowColours)
    if (event.substr(0, 4) == row.prefix) rgb = row.rgb;
  // Channels at or below the shade are left alone, so none goes negative: a done see_ row goes
  // from 0.85, 0.55, 0.35 to 0.45, 0.15, 0.35.
  if (done)
    for (double& c : rgb)
      if (c > kDoneShade) c -= kDoneShade;
  return rgb;
}

void ProgressList::Reset() {
  ConsoleState& state = console_.mutable_state();
  platform::SceneGraph& scene = console_.world().platform().scene();
  state.column.progress = 0;
  records_.SetArrow("left", kType, false);
  const std::string hub = ListRecords::HubName(kType);
  if (scene.Exists(hub)) scene.SetNum(hub, Num::pos_x, 0);
  records_.DetachColumn(kType);
}

void ProgressList::Show(std::optional<int> shift) {
  if (!shift) Reset();
  ConsoleState& state = console_.mutable_state();
  ProgressExecutor& executor = console_.executor();
  const std::vector<std::string>& names = executor.Names();
  const int s = shift.value_or(0);
  const int line = ConsoleState::kLineMaxCount;
  int c = s;
  int h = 0;
  int first = line * s + 1;
  if (!state.is_show_done && s > 0) {
    // Hidden events take up no rows, so a scrolled page starts that many names later. With 35
    // lines, one column scrolled and 10 done, it starts at name 46, which becomes row 36. This
    // counts on the done events standing before the page.
    h = state.column.done_amount;
    first += h;
  }
  int k = 0;
  bool full = false;
  for (int j = first; j <= static_cast<int>(names.size()); ++j) {
    const std::string& event = names[static_cast<std::size_t>(j - 1)];
    const int r = j - k - h;
    if (r > line * c) {
      // With five columns of 35 and no scroll, row 176 ends the pass; full then turns on the right
      // arrow.
      if (c >= s + ConsoleState::kColumnMaxCount) {
        full = true;
        break;
      }
      ++c;
      records_.CreateColumn({.counter = c, .amount = s, .type = std::string(kType)});
    }
    const bool done = executor.IsDone(event);
    if (done && !state.is_show_done) {
      ++k;
      continue;
    }
    const std::array<double, 3> rgb = Colour(event, done);
    // The opn_ bars are black, so their text is white.
    const double text = event.starts_with("opn_") ? 1.0 : 0.0;
    CheatListRecord record{.obj_num = r,
                           .type = std::string(kType),
                           .column = c,
                           .text = event,
                           .text_r = text,
                           .text_g = text,
                           .text_b = text};
    record.event_mdown = [this, j] {
      // Looked up at the click, since progress may have moved on after the row was made.
      const std::optional<int> from = console_.executor().FindFirstOpen();
      if (from) console_.ProgressExecute(*from, j);
      console_.panel().ButtonDown(kType);
    };
    record.event_menter = [this, r] { MouseOver(r, 0); };
    record.event_mleave = [this, r] { MouseOver(r, 1); };
    record.color_r = rgb[0];
    record.color_g = rgb[1];
    record.color_b = rgb[2];
    records_.CreateRecord(record);
  }
  // Kept for a later scrolled call, which starts past the hidden events and may count none itself.
  if (k > 0) state.column.done_amount = k;
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (!state.is_show_done && state.column.done_amount != 0 && !full) {
    const int n = static_cast<int>(names.size());
    // These rows can be left over from when done events were shown: with 100 names and 10 done,
    // rows 91 to 100 are detached.
    for (int row = n - state.column.done_amount + 1; row <= n; ++row)
      for (const char* kind : {"spr_", "txt_"}) {
        const std::string object = kind + ListRecords::Base(kType, row);
        if (scene.Exists(object)) scene.Detach(object);
      }
  }
  records_.SetArrow("right", kType, full);
}

void ProgressList::CheckDown() {
  ConsoleState& state = console_.mutable_state();
  state.is_show_done = !state.is_show_done;
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (scene.Exists(kCheckLabel)) {
    scene.SetNum(kCheckLabel, Num::raw_text, 1);
    // The label names what the next press will do, not the present state.
    scene.SetParam(kCheckLabel, "text",
                   std::string(state.is_show_done ? "hide done" : "show done"));
  }
  Show();
}

// Each row keeps its own colour under the shade: leaving adds back exactly
// what entering took.
void ProgressList::MouseOver(int row, int value) {
  World& world = console_.world();
  value == 0 ? HandCursor(world) : DefaultCursor(world);
  platform::SceneGraph& scene = world.platform().scene();
  const int from = ConsoleState::kLineMaxCount * console_.state().column.progress + 1;
  // The rows from the top of the first column in view down to the pointed one change together;
  // with two columns of 35 scrolled off, that starts at row 71.
  for (int n = from; n <= row; ++n) {
    const std::string bar = "spr_" + ListRecords::Base(kType, n);
    if (!scene.Exists(bar)) continue;
    for (Num c : {Num::color_r, Num::color_g, Num::color_b}) {
      const double v = scene.GetNum(bar, c);
      const std::string key = "cheater_base_" + std::string(platform::NumName(c));
      if (value == 0) {
        // The colour is stored before shading because the floor at 0 loses it: 0.15 shades to 0,
        // and adding 0.2 back would give 0.2.
        scene.SetParam(bar, key, v);
        scene.SetNum(bar, c, v > kHoverShade ? v - kHoverShade : 0.0);
      } else {
        const platform::Value kept = scene.GetParam(bar, key);
        scene.SetNum(bar, c, kept.is_number() ? kept.get<double>() : v);
      }
    }
  }
  if (scene.Exists(kLeftArrowSprite)) scene.SetNum(kLeftArrowSprite, Num::color_r, value);
}

}  // namespace game

#endif  // HOG_CHEATS
