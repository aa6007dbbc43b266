/*
 * Builds the rows and columns of the console's lists out of scene objects that are found again by
 * name. A row is a bar that takes the mouse, a text, a block that marks flags and a frame of four
 * edges. CreateRecord makes these once for each list type and row number, then refills and
 * reattaches them on later calls. It attaches to a column by name without making it, so
 * CreateColumn has to run first. DetachColumn takes columns off without destroying them, and a
 * later CreateColumn puts them back.
 */
#include "game/shared/cheater/list_records.h"

#ifdef HOG_CHEATS

#include <fmt/format.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::InputEvent;
using platform::Num;
using platform::ObjectKind;

constexpr double kTextX = -80.0;
constexpr double kFontSize = 12.0;
constexpr double kBarScaleX = 80.0;
constexpr double kBarScaleY = 10.0;
constexpr double kFlagWidth = 0.05;
constexpr double kFlagScale = 21.0;

// Centre and half size of one frame edge, in the units of a bar that spans -1 to 1 both ways. The
// lower edge at 0.85 with 0.15 covers 0.70 to 1.00, and the right one covers 0.96 to 1.00.
struct Edge {
  const char* suffix;
  double x, y, sx, sy;
};
constexpr Edge kEdges[] = {{"_complex_d", 0, 0.85, 1, 0.15},
                           {"_complex_u", 0, -0.85, 1, 0.15},
                           {"_complex_r", 0.98, 0, 0.02, 0.9},
                           {"_complex_l", -0.98, 0, 0.02, 0.9}};

void SetAll(platform::SceneGraph& scene, const std::string& object,
            std::initializer_list<std::pair<Num, double>> values) {
  for (const auto& [n, v] : values) scene.SetNum(object, n, v);
}

// A 2 x 2 sprite, so that its scale is half its drawn size.
void MakeSprite(platform::SceneGraph& scene, const std::string& name, const std::string& parent) {
  if (!scene.Create(ObjectKind::Spr, name, parent)) return;
  scene.SetParam(name, "res", std::string(ListRecords::kBack));
  SetAll(scene, name,
         {{Num::width, 2}, {Num::height, 2}, {Num::drawoff_x, -1}, {Num::drawoff_y, -1}});
}

// Captures the function by copy, so the handler outlives the record it came from. The test lets a
// record leave out an event, since calling an empty std::function would throw.
platform::Handler Wrap(World& world, const std::function<void()>& fn) {
  return platform::Handler{world.platform().lifetime().Current(), [fn](const platform::Value&) {
                             if (fn) fn();
                           }};
}

}  // namespace

// The root of all names of a row: type "room" and number 3 give "cheater_room_3", with the bar
// "spr_cheater_room_3" and the text "txt_cheater_room_3".
std::string ListRecords::Base(std::string_view type, int n) {
  return fmt::format("cheater_{}_{}", type, n);
}
std::string ListRecords::ColumnName(std::string_view type, int n) {
  return fmt::format("cheater_{}_column_{}", type, n);
}
std::string ListRecords::HubName(std::string_view type) {
  return fmt::format("cheater_{}_names", type);
}
std::string ListRecords::ArrowName(std::string_view type, std::string_view side) {
  return fmt::format("obj_cheater_{}_arrow_{}", type, side);
}

// Bar and text start in storage as separate objects, so CreateRecord has to place and attach both.
// The flag block and the frame hang under the bar and go where it goes. Only the bar has input on,
// as it carries the mouse handlers.
void ListRecords::MakeRecordObjects(const std::string& base) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::string bar = "spr_" + base;
  const std::string text = "txt_" + base;
  MakeSprite(scene, bar, std::string(platform::roots::kStorage));
  SetAll(scene, bar,
         {{Num::scale_x, kBarScaleX}, {Num::scale_y, kBarScaleY}, {Num::alp, 1}, {Num::input, 1}});
  if (scene.Create(ObjectKind::Txt, text, platform::roots::kStorage)) {
    scene.SetParam(text, "font", std::string(kFont));
    SetAll(scene, text,
           {{Num::font_size, kFontSize},
            {Num::align, 0},
            {Num::raw_text, 1},
            {Num::pos_x, kTextX},
            {Num::input, 0}});
  }
  const std::string flags = bar + "_dm";
  MakeSprite(scene, flags, bar);
  SetAll(scene, flags,
         {{Num::color_r, 0.65},
          {Num::color_g, 0.65},
          {Num::color_b, 1},
          {Num::input, 0},
          {Num::alp, 0}});
  // The four edges share this parent, and CreateRecord shows or hides the frame through the
  // parent's alpha alone.
  const std::string frame = "obj_" + base + "_complex";
  scene.Create(ObjectKind::Obj, frame, bar);
  for (const Edge& e : kEdges) {
    const std::string edge = "spr_" + base + e.suffix;
    MakeSprite(scene, edge, frame);
    SetAll(scene, edge,
           {{Num::pos_x, e.x},
            {Num::pos_y, e.y},
            {Num::scale_x, e.sx},
            {Num::scale_y, e.sy},
            {Num::color_r, 0.25},
            {Num::color_g, 0.25},
            {Num::color_b, 0.25},
            {Num::input, 0}});
  }
}

// Counts the marks of an event and puts a letter for each in front of the prefix. An event with
// both ends up with "DM" and a count of 2, because D is added after M. No hook or no hint record
// means no marks.
int ListRecords::Flags(const std::string& event, std::string& prefix) const {
  Hubs& hubs = console_.world().hubs();
  if (!hubs.common_impl.FindHintRecord) return 0;
  const std::optional<HintRecord> record = hubs.common_impl.FindHintRecord(event);
  if (!record) return 0;
  int flags = 0;
  if (record->inv_obj) {
    // The count takes in the event itself when it is among the progress names, so two is the least
    // that shows a shared inventory object. This loop looks up every progress name for each such
    // row.
    int same = 0;
    for (const std::string& other : console_.world().game().progress_names) {
      const std::optional<HintRecord> r = hubs.common_impl.FindHintRecord(other);
      if (r && r->inv_obj == record->inv_obj) ++same;
    }
    if (same >= 2) {
      prefix = "M" + prefix;
      ++flags;
    }
  }
  if (record->room == "int_deploy_inv") {
    prefix = "D" + prefix;
    ++flags;
  }
  return flags;
}

// Accepts only "get_" with a single word after it: "get_key" is framed if "deploy_inv_key" exists
// in the scene, while "get_old_key" is turned down for its second underscore.
bool ListRecords::Framed(const std::string& event) const {
  const std::size_t cut = event.find('_');
  if (cut == std::string::npos || event.substr(0, cut) != "get") return false;
  const std::string rest = event.substr(cut + 1);
  if (rest.empty() || rest.find('_') != std::string::npos) return false;
  return console_.world().platform().scene().Exists("deploy_inv_" + rest);
}

void ListRecords::CreateRecord(const CheatListRecord& r) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const std::string base = Base(r.type, r.obj_num);
  const std::string bar = "spr_" + base;
  const std::string text = "txt_" + base;
  std::string prefix;
  const int flags = Flags(r.text, prefix);
  const bool framed = Framed(r.text);
  if (!scene.Exists(bar)) MakeRecordObjects(base);
  // Row numbers run on through the columns, so the full columns before this one are taken off.
  // Number kLineMaxCount + 1 in column 2 gives 0, the same height as number 1 in column 1.
  const double y = ((r.obj_num - 1) - (r.column - 1) * ConsoleState::kLineMaxCount) * kRowPitch;
  scene.SetParam(text, "text", prefix + r.text);
  SetAll(scene, text,
         {{Num::pos_y, y},
          {Num::font_color_r, r.text_r},
          {Num::font_color_g, r.text_g},
          {Num::font_color_b, r.text_b},
          {Num::visible, 1}});
  scene.SetNum(bar, Num::pos_y, y);
  scene.SetNum(bar, Num::visible, 1);
  // The handlers are set on every call because a reused bar may now stand for another event.
  scene.SetHandler(bar, InputEvent::MouseDown, Wrap(world, r.event_mdown));
  scene.SetHandler(bar, InputEvent::MouseEnter, Wrap(world, r.event_menter));
  scene.SetHandler(bar, InputEvent::MouseLeave, Wrap(world, r.event_mleave));
  // A colour left out of the record keeps whatever the bar had before.
  if (r.color_r) scene.SetNum(bar, Num::color_r, *r.color_r);
  if (r.color_g) scene.SetNum(bar, Num::color_g, *r.color_g);
  if (r.color_b) scene.SetNum(bar, Num::color_b, *r.color_b);
  const std::string flag_block = bar + "_dm";
  scene.SetNum(flag_block, Num::alp, flags > 0 ? 1.0 : 0.0);
  if (flags > 0) {
    // Moves the centre as the block widens, so that it grows to the right from a nearly fixed left
    // end. One flag gives centre -0.93 and half width 0.048, two give -0.88 and 0.095; both start
    // at about -0.98.
    scene.SetNum(flag_block, Num::pos_x, -0.98 + kFlagWidth * flags);
    scene.SetNum(flag_block, Num::scale_x, flags / kFlagScale);
  }
  scene.SetNum("obj_" + base + "_complex", Num::alp, framed ? 1.0 : 0.0);
  const std::string column = ColumnName(r.type, r.column);
  scene.Attach(bar, column);
  scene.Attach(text, column);
}

void ListRecords::CreateColumn(const CheatListColumn& c) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::string name = ColumnName(c.type, c.counter);
  if (!scene.Exists(name) && !scene.Create(ObjectKind::Obj, name, HubName(c.type))) return;
  scene.SetNum(name, Num::pos_x, ConsoleState::kRecordWidth * (c.counter - 1));
  // Needed for a column that already existed, which DetachColumn may have taken off its hub.
  scene.Attach(name, HubName(c.type));
}

// With a side, takes off one column chosen from the list's current shift: at a shift of 2, "right"
// means column 2 and any other side column kColumnMaxCount + 3. Every type except "room" uses the
// progress shift.
void ListRecords::DetachColumn(std::string_view type, std::optional<std::string_view> side) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (side) {
    const ConsoleState& state = console_.state();
    const int shift = type == "room" ? state.column.room : state.column.progress;
    const int n = *side == "right" ? shift : shift + ConsoleState::kColumnMaxCount + 1;
    if (scene.Exists(ColumnName(type, n))) scene.Detach(ColumnName(type, n));
    return;
  }
  // Stops at the first number without an object, so column numbers must run without gaps for the
  // later ones to be reached.
  for (int n = ConsoleState::kColumnMaxCount; scene.Exists(ColumnName(type, n)); ++n)
    scene.Detach(ColumnName(type, n));
}

void ListRecords::SetArrow(std::string_view side, std::string_view type, bool shown) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::string arrow = ArrowName(type, side);
  if (!scene.Exists(arrow)) return;
  // Visibility and input change together, so a hidden arrow doesn't keep taking clicks.
  scene.SetNum(arrow, Num::visible, shown ? 1.0 : 0.0);
  scene.SetNum(arrow, Num::input, shown ? 1.0 : 0.0);
}

}  // namespace game

#endif  // HOG_CHEATS
