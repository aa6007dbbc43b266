#pragma once
// What content names of a scene object without holding one: its kinds, its
// number and text parameters and the input events it takes, with their names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class ObjectKind { Obj, Spr, Txt, Ted, Grd, PartSys, Vid, Anim, Timer, Scc };

std::optional<ObjectKind> KindFromName(std::string_view name);
std::string_view KindName(ObjectKind kind);

// Numeric parameters, kept as doubles (switches are 0 or 1).
enum class Num : std::uint8_t {
  pos_x, pos_y, pos_z, ang, scale_x, scale_y, alp, color_r, color_g, color_b,
  visible, active, input, drag, realdrag,
  inputrect_init, inputrect_x, inputrect_y, inputrect_w, inputrect_h,
  croprect_init, croprect_x, croprect_y, croprect_w, croprect_h,
  drawoff_x, drawoff_y, width, height,
  frame, playing, bake, clear_bake, blend, looped,
  raw_text, font_size, font_color_r, font_color_g, font_color_b, outline, align,
  mask,  // a text field that shows a "*" for each key and keeps no typed character
  Count
};
constexpr std::size_t kNumCount = static_cast<std::size_t>(Num::Count);

// Text parameters.
enum class Str : std::uint8_t { res, text, text_p1, text_p2, text_p3, text_p4, text_p5, font, anim_tag, Count };
constexpr std::size_t kStrCount = static_cast<std::size_t>(Str::Count);

std::optional<Num> NumFromName(std::string_view name);
std::optional<Str> StrFromName(std::string_view name);
std::string_view NumName(Num n);
std::string_view StrName(Str s);
double NumDefault(Num n);
// Whether the parameter can change where or whether an object takes the
// pointer (colour, alpha, frames and the like cannot).
bool ShapesInput(Num n);

// Parameters read as whole numbers (a frame, an alignment, a blend mode):
// the range their readers take. Others answer none.
struct WholeRange {
  double low = 0.0;
  double high = 0.0;
};
inline constexpr int kMaxAnimFrames = 1000000;
std::optional<WholeRange> WholeRangeOf(Num n);
// The value within the parameter's whole range (a value that is not a number
// becomes the low end), so that no reader converts a value out of the range
// of int; parameters without a whole range keep any value.
double ClampWhole(Num n, double v);

// DragEnter and DragLeave replace MouseEnter and MouseLeave, while a drag is
// under way, for an object that handles them (never the dragged object).
enum class InputEvent : std::uint8_t {
  MouseDown, MouseUp, MouseEnter, MouseLeave, DragStart, Drag, Drop, EnterKey, DragEnter, DragLeave, Count
};
constexpr std::size_t kInputEventCount = static_cast<std::size_t>(InputEvent::Count);
std::string_view InputEventName(InputEvent e);
std::optional<InputEvent> InputEventFromName(std::string_view name);

}  // namespace platform
