#pragma once
// The short name a placeholder's label writes: the colour already tells the
// kind and the place shows the room, so the label keeps only what tells the
// object from its neighbours.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace presenter {

// Rooms, close-ups, hidden-object scenes and mini-games: the names whose
// words an object inside them need not repeat.
bool IsOwnerName(std::string_view name);

// `name` without its kind prefix ("spr_", "obj_", "gzz_"...) and without the
// leading words it shares with `owners` (the names of the rooms and zones it
// stands in). Never empty: where nothing would be left, the longer form.
std::string ShortName(std::string_view name, std::span<const std::string_view> owners);

// The names of the rooms and zones the object stands in, nearest first.
std::vector<std::string_view> OwnerNames(const platform::Object& o);

// The object's short name among its owners.
std::string ShortName(const platform::Object& o);

}  // namespace presenter
