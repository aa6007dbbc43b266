/*
 * Translates the names used in scene data to enum values and back, and keeps the rules of each
 * number parameter: its default, its whole range and whether it can move what the pointer hits.
 * The name tables are indexed by enum value, so finding a value scans a table while finding a name
 * just indexes it. Object's constructor fills its numbers from NumDefault, and its SetRaw for
 * numbers stores what ClampWhole returns and uses ShapesInput to decide whether a change is noted
 * for readers of input.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// In the order of ObjectKind. The length is taken from the list, so a kind added without its name
// still compiles, and KindName would then read past the end.
constexpr std::string_view kKindNames[] = {"obj", "spr", "txt", "ted", "grd", "partsys", "vid", "anim", "timer", "scc"};

constexpr std::string_view kNumNames[kNumCount] = {
    "pos_x", "pos_y", "pos_z", "ang", "scale_x", "scale_y", "alp", "color_r", "color_g", "color_b",
    "visible", "active", "input", "drag", "realdrag",
    "inputrect_init", "inputrect_x", "inputrect_y", "inputrect_w", "inputrect_h",
    "croprect_init", "croprect_x", "croprect_y", "croprect_w", "croprect_h",
    "drawoff_x", "drawoff_y", "width", "height",
    "frame", "playing", "bake", "clear_bake", "blend", "looped",
    "raw_text", "font_size", "font_color_r", "font_color_g", "font_color_b", "outline", "align",
    "mask"};

constexpr std::string_view kStrNames[kStrCount] = {"res", "text", "text_p1", "text_p2", "text_p3",
                                                    "text_p4", "text_p5", "font", "anim_tag"};

constexpr std::string_view kEventNames[kInputEventCount] = {
    "mouse_down", "mouse_up", "mouse_enter", "mouse_leave", "drag_start", "drag", "drop", "enter_key",
    "drag_enter", "drag_leave"};

template <typename E, std::size_t N>
std::optional<E> Lookup(const std::string_view (&names)[N], std::string_view name) {
  // The position found is the enum value: "txt" stands at 2 and gives ObjectKind::Txt. Matching is
  // exact, including case.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::optional<ObjectKind> KindFromName(std::string_view name) { return Lookup<ObjectKind>(kKindNames, name); }
std::string_view KindName(ObjectKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }
std::optional<Num> NumFromName(std::string_view name) { return Lookup<Num>(kNumNames, name); }
std::optional<Str> StrFromName(std::string_view name) { return Lookup<Str>(kStrNames, name); }
std::string_view NumName(Num n) { return kNumNames[static_cast<std::size_t>(n)]; }
std::string_view StrName(Str s) { return kStrNames[static_cast<std::size_t>(s)]; }
std::string_view InputEventName(InputEvent e) { return kEventNames[static_cast<std::size_t>(e)]; }
std::optional<InputEvent> InputEventFromName(std::string_view name) { return Lookup<InputEvent>(kEventNames, name); }

double NumDefault(Num n) {
  switch (n) {
    case Num::scale_x:
    case Num::scale_y:
    case Num::alp:
    case Num::color_r:
    case Num::color_g:
    case Num::color_b:
    case Num::visible:
    case Num::active:
    case Num::font_color_r:
    case Num::font_color_g:
    case Num::font_color_b:
      return 1.0;
    case Num::font_size:
      return 20.0;
    default:
      return 0.0;
  }
}

std::optional<WholeRange> WholeRangeOf(Num n) {
  struct Row {
    Num num;
    WholeRange range;
  };
  static constexpr Row kRows[] = {
      {Num::frame, {0.0, kMaxAnimFrames}},
      {Num::align, {0.0, 2.0}},  // left, centre, right
      {Num::blend, {0.0, 2.0}},  // normal, copy, additive
  };
  for (const Row& row : kRows)
    if (row.num == n) return row.range;
  return std::nullopt;
}

double ClampWhole(Num n, double v) {
  const std::optional<WholeRange> range = WholeRangeOf(n);
  if (!range) return v;
  // NaN is handled first, since it compares false with both bounds and clamp would hand it back.
  // Otherwise an align of 5 becomes 2 and a blend of -1 becomes 0, while 1.5 stays 1.5: nothing is
  // rounded.
  if (std::isnan(v)) return range->low;
  return std::clamp(v, range->low, range->high);
}

// Lists the exceptions, so a new parameter counts as shaping input until it is named here. That
// costs some needless notes of change, whereas a wrong entry here would leave readers with stale
// hit data.
bool ShapesInput(Num n) {
  switch (n) {
    case Num::alp:
    case Num::color_r:
    case Num::color_g:
    case Num::color_b:
    case Num::drag:
    case Num::realdrag:
    case Num::croprect_init:
    case Num::croprect_x:
    case Num::croprect_y:
    case Num::croprect_w:
    case Num::croprect_h:
    case Num::frame:
    case Num::playing:
    case Num::bake:
    case Num::clear_bake:
    case Num::blend:
    case Num::looped:
    case Num::font_color_r:
    case Num::font_color_g:
    case Num::font_color_b:
      return false;
    default:
      return true;
  }
}

Object::Object(NameEntry& entry, ObjectKind kind) : entry_(&entry), kind_(kind) {
  // Written directly rather than through SetRaw: the defaults of frame, align and blend are 0,
  // already within their ranges, and revisions_ is still null.
  for (std::size_t i = 0; i < kNumCount; ++i) num_[i] = NumDefault(static_cast<Num>(i));
}

}  // namespace platform
