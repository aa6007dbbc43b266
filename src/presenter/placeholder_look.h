#pragma once
// What a scene object looks like while it has no art: its look follows its
// kind and its name (rooms "rm_", zoom zones "zz_", gates "gzz_", "grm_",
// "gho_", "gmg_"), each with its own colours. Only what the player can act
// on carries its name, so the names stay few enough to read.
#include <string_view>

#include "platform/scene_object.h"
#include "presenter/canvas.h"

namespace presenter {

enum class Look {
  None,
  Room,
  Zone,
  Sprite,
  InputArea,
  Gate,
  Text,
  TextField,
  Animation,
  Video,
  Particles,
  Grid,
  Group
};

Look LookOf(const platform::Object& o);
bool IsGateName(std::string_view name);
// Inventory items, in the bar, flying to it or lying about, are "inv_".
bool IsItemName(std::string_view name);
// The item an object shows: the item itself, or a picture of it drawn over
// it in the bar (a part of a stack, a part of a combined item); none for
// anything else.
const platform::Object* ShownItem(const platform::Object& o);
// A close-up shown over its room.
bool IsZoneName(std::string_view name);
// Whether the object carries its name whether or not the pointer is on it:
// it takes input, or it is a gate or an item.
bool AlwaysNamed(const platform::Object& o);

struct Palette {
  Rgba fill;
  Rgba edge;
  Rgba label;
};

const Palette& PaletteOf(Look look);

// Behind everything: the window's empty space.
inline constexpr Rgba kBackground{0.071, 0.078, 0.098, 1.0};

}  // namespace presenter
