#pragma once
// Which object takes the pointer, and whether objects lie over one another.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/scene_graph.h"

namespace platform {

// Whether the object can take the pointer at all: shown, active, not parked
// in storage, with input on. Alpha does not matter: invisible click areas
// with alpha 0 are common.
bool TakesInput(const SceneGraph& scene, const Object& o);

// Whether a scene point falls in the object's input area: its input rectangle
// when one is set, its drawn bounds otherwise, both in the object's own frame
// (so rotated and scaled objects are hit where they are drawn). An area
// without width or height takes nothing.
bool InInputArea(const SceneGraph& scene, const Object& o, Vec2 scene_point);

// A nine-slice grid is a frame: its middle cell, between the inner corners of
// its "vertices" (four rows of four points), lets the pointer through to what
// the frame surrounds; an "opening" [x, y, w, h] set on the grid stands for
// that cell where the frame's own art reaches over what it surrounds.
// Nothing for other objects.
std::optional<Rect> InputHole(const Object& o);

// The middle of the object's input area, in scene coordinates.
Vec2 InputAreaCentre(const SceneGraph& scene, const Object& o);

// The object's transform in its parent's frame, as the hit test builds it.
Affine InputLocalTransform(const Object& o);

// Visits, bottom first, every object whose subtree is shown, active and
// outside storage, with its world transform (its parent's world times its
// InputLocalTransform, each parent visited before its children). `skip` and
// its subtree are left out. This walk alone decides what can be hit and in
// which order; HitTestObject and HitIndex both stand on it.
using InputObjectVisit = std::function<void(const Object& o, const Affine& world)>;
void VisitShownObjects(const SceneGraph& scene, const Object* skip, const InputObjectVisit& visit);
// The same walk, visiting only the objects that take input.
void VisitInputObjects(const SceneGraph& scene, const Object* skip, const InputObjectVisit& visit);

// The input rectangle in the object's frame, or nothing when it has no width
// or height.
std::optional<Rect> InputArea(const SceneGraph& scene, const Object& o);

// The topmost object that takes input at the point, or null. An object that
// takes input blocks everything below it, whether it has handlers or not.
// `skip` and its subtree are looked through (the object being dragged).
// This walks the whole tree; the pointer goes through a HitIndex instead.
const Object* HitTestObject(const SceneGraph& scene, Vec2 scene_point,
                            const Object* skip = nullptr);
// The name of that object, or "".
std::string HitTest(const SceneGraph& scene, Vec2 scene_point);

// Whether the middle of the dragged object's drawn bounds lies inside the
// target's drawn bounds; with `relative_parent`, both bounds are taken in that
// object's frame. A missing object writes a trace line and answers false.
bool DropTest(const SceneGraph& scene, std::string_view dragged, std::string_view target,
              std::string_view relative_parent = {});

// Whether the drawn bounds of the two objects intersect. A missing object
// writes a trace line and answers false.
bool Overlaps(const SceneGraph& scene, std::string_view a, std::string_view b);

}  // namespace platform
