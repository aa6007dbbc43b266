#pragma once
// What a clue chain is shown from, and the names of its objects, built from
// the place, the clue's object and the bubble number.
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class World;

struct CluePopupParams {
  // The place; none: the open zoom zone, else the room last entered.
  std::optional<std::string> loc_name;
  std::string obj_name;
  // The chain's start; none: the light's position.
  std::optional<platform::Vec2> position;
  int count = 3;
  // Runs once after the chain has been dismissed.
  std::function<void()> func_end;
};

// The facade's record {loc_name, obj_name, position {pos_x, pos_y}, count,
// func_end {module, operation}}: the end operation is a named operation of
// a module of the world, looked up when it runs. None (with a trace line)
// for a value that is not a record.
std::optional<CluePopupParams> CluePopupParamsFrom(World& world, const platform::Value& record);

struct ClueNames {
  std::string loc;
  std::string obj;

  std::string Suffix(int i) const;
  std::string Light() const { return "spr_" + loc + "_" + obj + "_popup_light"; }
  std::string Bubble(int i) const { return "obj_int_cluepopup" + Suffix(i); }
  std::string Text(int i) const { return "txt_int_cluepopup" + Suffix(i); }
  // The two 9-slice frames, as FrameGridSet names them.
  std::string Frame(int i) const { return "int_cluepopup" + Suffix(i); }
  std::string FrameAdd(int i) const { return "int_cluepopup_add" + Suffix(i); }
  std::string Arrow(int i) const { return "obj_int_cluepopup_arrow" + Suffix(i); }
  std::string Line(int i) const { return "spr_int_cluepopup_line" + Suffix(i); }
  std::string TextId(int i) const { return "pop_clue" + Suffix(i); }
};

}  // namespace game
