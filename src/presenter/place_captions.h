#pragma once
// The words of what a player acts on, by its kind: a room its map title, an
// item (in the bar, its pictures there, or lying in a room) its name, a gate the place it leads
// to, a use place the item it takes and where, a talk place the person;
// the places and pick-ups only while they take clicks.
// Each kind finds its words from its name's parts, so a chapter brings only
// the words of its own items and places.
#include <optional>
#include <string>

#include "platform/scene_object.h"
#include "platform/string_tables.h"

namespace presenter {

std::optional<std::string> KindCaption(const platform::StringTables& strings,
                                       const platform::Object& o);

}  // namespace presenter
