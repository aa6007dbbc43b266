/*
 * Fills the three birthday lists with text rows and scrolls them by whole rows. Build clones the
 * rows and hangs the drag handlers; from then on each change, whether from a drag or from the
 * dialog, passes through SetPosition, which clamps it and has Lay place the rows. The scroll
 * position is the one stored result, and the chosen date is computed from it.
 */
#include "game/levels/common/port/port_dialog/birthday_picker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

// The blank rows at both ends let the first and last day reach the middle of the view. 33 rows
// give positions 0 to 30, hence days 1 to 31.
std::vector<PickerRow> DayRows() {
  std::vector<PickerRow> rows{{"_day_0", " "}};
  for (int d = 1; d <= 31; ++d) rows.push_back({fmt::format("_day_{}", d), std::to_string(d)});
  rows.push_back({"_day_x", " "});
  return rows;
}

std::vector<PickerRow> MonthRows() {
  std::vector<PickerRow> rows{{"_month_0", " "}};
  for (int m = 1; m <= 12; ++m)
    rows.push_back({fmt::format("_month_{}", m), fmt::format("{:02}", m)});
  rows.push_back({"_month_x", " "});
  return rows;
}

// The start year takes the place of a leading blank. The 132 years and one blank make 133 rows, so
// positions run from 0 to 130 and choose 1891 to 2021.
std::vector<PickerRow> YearRows() {
  std::vector<PickerRow> rows;
  for (int y = kStartYear; y <= kCurrentYear; ++y)
    rows.push_back({fmt::format("_year_{}", y), std::to_string(y)});
  rows.push_back({"_year_0", " "});
  return rows;
}

void BirthdayPicker::Build() {
  BuildList(Day, "scc_dialog_birthdaychange_day", DayRows());
  BuildList(Month, "scc_dialog_birthdaychange_month", MonthRows());
  BuildList(Year, "scc_dialog_birthdaychange_year", YearRows());
}

void BirthdayPicker::BuildList(List list, const std::string& object,
                               const std::vector<PickerRow>& rows) {
  platform::SceneGraph& scene = world_.platform().scene();
  ListState& state = lists_[list];
  state.object = object;
  // A list that cannot be built keeps no rows and gets no drag handlers. SetPosition then settles
  // on 0 and Lay has nothing to place.
  if (!scene.Exists(object) || !scene.Exists(kTemplate)) {
    world_.log().Write(fmt::format("birthdaychange: no list '{}' or row template", object));
    return;
  }
  for (const PickerRow& row : rows) {
    const std::string name = std::string(kTemplate) + row.suffix;
    // A row that already exists in the scene is reused, and its text is set again below.
    if (!scene.Exists(name)) scene.Clone(kTemplate, row.suffix, object);
    scene.SetNum(name, Num::raw_text, 1);
    scene.SetParam(name, "text", Value(row.text));
    state.rows.push_back(name);
  }
  HangDrag(list);
  Lay(list);
}

// The handlers hold the picker weakly, so they do not prolong its life, and an event that arrives
// after it is gone does nothing.
void BirthdayPicker::HangDrag(List list) {
  platform::Platform& platform = world_.platform();
  const platform::OwnerId owner = platform.lifetime().Current();
  const std::weak_ptr<BirthdayPicker> weak = weak_from_this();
  const std::string& object = lists_[list].object;
  platform.scene().SetHandler(object, InputEvent::DragStart,
                              platform::Handler{owner, [weak, list](const Value&) {
                                                  if (auto self = weak.lock())
                                                    self->BeginDrag(list);
                                                }});
  for (InputEvent e : {InputEvent::Drag, InputEvent::Drop})
    platform.scene().SetHandler(object, e, platform::Handler{owner, [weak, list](const Value&) {
                                                               if (auto self = weak.lock())
                                                                 self->Drag(list);
                                                             }});
}

void BirthdayPicker::SetPosition(List list, int position) {
  ListState& state = lists_[list];
  // The last position still fills the view: 33 rows give 30. The max keeps the upper bound from
  // going below 0 on an empty list, where std::clamp would be undefined.
  const int last = std::max(0, static_cast<int>(state.rows.size()) - kRowsInView);
  state.position = std::clamp(position, 0, last);
  Lay(list);
}

void BirthdayPicker::Lay(List list) {
  platform::SceneGraph& scene = world_.platform().scene();
  const ListState& state = lists_[list];
  for (std::size_t i = 0; i < state.rows.size(); ++i) {
    // At position 4, rows 4, 5 and 6 get offsets 0, 1 and 2 and heights -40, 0 and 40. Row 5, the
    // chosen one, sits at 0.
    const int offset = static_cast<int>(i) - state.position;
    const bool shown = offset >= 0 && offset < kRowsInView;
    scene.SetNum(state.rows[i], Num::pos_y, (offset - 1) * kRowHeight);
    scene.SetNum(state.rows[i], Num::visible, shown ? 1 : 0);
  }
}

void BirthdayPicker::BeginDrag(List list) {
  ListState& state = lists_[list];
  platform::SceneGraph& scene = world_.platform().scene();
  // Drag measures from these start values, not from the previous event, so rounding to whole rows
  // does not add up during a long drag.
  state.drag_y = dialogs::Pointer(world_).y;
  state.drag_position = state.position;
  state.home = {scene.GetNum(state.object, Num::pos_x), scene.GetNum(state.object, Num::pos_y)};
}

void BirthdayPicker::Drag(List list) {
  ListState& state = lists_[list];
  platform::SceneGraph& scene = world_.platform().scene();
  // The list itself stays put: only its rows move.
  scene.SetNum(state.object, Num::pos_x, state.home.x);
  scene.SetNum(state.object, Num::pos_y, state.home.y);
  // With a start position of 10, a pointer 90 lower gives 90 / 40 = 2.25, rounded to 2, and so
  // position 8.
  const double dy = dialogs::Pointer(world_).y - state.drag_y;
  // A drag down shows earlier entries.
  SetPosition(list, state.drag_position - static_cast<int>(std::lround(dy / kRowHeight)));
}

}  // namespace game
