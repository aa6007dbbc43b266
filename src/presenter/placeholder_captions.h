#pragma once
// The words that stand for an object on its placeholder where the text table
// has them: what the hidden-object list calls a findable object, the title
// of a map room, the place a picture shows, a caption given to a button or
// an item ("lbl_" and the object's name), what a player acts on by its
// kind (place_captions.h), and a copy laid on a board as its template. Without
// them the label is the object's short name.
#include <optional>
#include <string>

#include "platform/scene_graph.h"
#include "platform/scene_object.h"
#include "platform/string_tables.h"

namespace presenter {

std::optional<std::string> CaptionOf(const platform::StringTables& strings,
                                     const platform::Object& o);
// Whether a shape drawn over `o` (a child, or a later sibling lying on it)
// carries the same caption: a button's click area and its picture both
// named would show the name twice, the one beneath cut by the picture. Equal
// words elsewhere (the same sign on two dials) are each shown.
bool CaptionShownAbove(const platform::SceneGraph& scene, const platform::StringTables& strings,
                       const platform::Object& o, const std::string& caption);

}  // namespace presenter
