#pragma once
// The extras room's controls as a table: each button, what a press does and
// the hover it shows.
#include <functional>
#include <string>
#include <vector>

namespace game::extra {

enum class HoverKind { Focus, DialogButton, Loupe, None };

struct ExtraControl {
  std::string object;
  std::function<void()> press;
  HoverKind hover = HoverKind::Focus;
  // The focus sprite is "spr_extra_" + name + "_focus"; a dialog button's id.
  std::string hover_name = {};
};

}  // namespace game::extra
