/*
 * Finds the object under a point by one walk down the scene, and compares the drawn bounds of
 * named objects. VisitShownObjects carries world transforms from parent to child,
 * VisitInputObjects narrows that walk to objects with input on, and HitTestObject keeps the last
 * one whose area holds the point. An area is the input rectangle less a grid's hole, both tested
 * in the object's own frame. DropTest and Overlaps use neither the walk nor the areas, so the
 * shown, active and input flags are not checked there. Nothing is kept between calls.
 */
#include "platform/hit_test.h"

#include <vector>

namespace platform {

namespace {

bool AreaContains(const SceneGraph& scene, const Object& o, const Affine& world, Vec2 p) {
  const std::optional<Rect> area = InputArea(scene, o);
  if (!area) return false;
  // The point is brought into the object's frame, so a turned or scaled area and its hole can both
  // be tested as plain rectangles.
  const Vec2 local = world.Inverse().Apply(p);
  const std::optional<Rect> hole = InputHole(o);
  return area->Contains(local) && !(hole && hole->Contains(local));
}

std::optional<Vec2> PointOf(const Value& v) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return Vec2{v[0].get<double>(), v[1].get<double>()};
}

const Object* Need(const SceneGraph& scene, std::string_view op, std::string_view name) {
  const Object* o = scene.Find(name);
  if (!o) scene.Trace(op, name);
  return o;
}

// Drawn bounds seen through `frame` (the inverse world transform of a parent).
Rect BoundsIn(const SceneGraph& scene, const Object& o, const Affine& frame) {
  // The transforms are joined before the box is taken: boxing in scene axes first and again in the
  // frame would widen the result under a turned frame.
  return (frame * scene.WorldTransform(o)).Bounds(scene.LocalBounds(o));
}

}  // namespace

// The six values run row by row, so with scale_x 2 and pos_x 10 a local x of 3 lands at 16.
Affine InputLocalTransform(const Object& o) {
  // Most objects are not turned; spare them the trigonometry.
  if (o.Get(Num::ang) == 0.0)
    return {o.Get(Num::scale_x), 0.0, o.Get(Num::pos_x), 0.0, o.Get(Num::scale_y),
            o.Get(Num::pos_y)};
  return Affine::Local(o.Get(Num::pos_x), o.Get(Num::pos_y), o.Get(Num::ang), o.Get(Num::scale_x),
                       o.Get(Num::scale_y));
}

bool TakesInput(const SceneGraph& scene, const Object& o) {
  return o.Flag(Num::input) && !scene.InStorage(o) && scene.EffectivelyVisible(o) &&
         scene.EffectivelyActive(o);
}

bool InInputArea(const SceneGraph& scene, const Object& o, Vec2 scene_point) {
  return AreaContains(scene, o, scene.WorldTransform(o), scene_point);
}

// Reads the raw rectangle, so an empty area still yields a point, and a grid's centre may lie in
// its hole, where the grid itself is not hit.
Vec2 InputAreaCentre(const SceneGraph& scene, const Object& o) {
  return scene.WorldTransform(o).Apply(scene.InputRect(o).Center());
}

// The opening its owner gave the frame: [x, y, w, h] in its own space.
std::optional<Rect> GivenOpening(const Value& opening) {
  if (!opening.is_array() || opening.size() != 4) return std::nullopt;
  for (const Value& v : opening)
    if (!v.is_number()) return std::nullopt;
  const Rect r{opening[0].get<double>(), opening[1].get<double>(), opening[2].get<double>(),
               opening[3].get<double>()};
  // Written as a negated test so that a NaN size is refused along with zero and negative ones.
  if (!(r.w > 0.0 && r.h > 0.0)) return std::nullopt;
  return r;
}

std::optional<Rect> InputHole(const Object& o) {
  if (o.Kind() != ObjectKind::Grd || !o.extra.is_object()) return std::nullopt;
  // An opening that is malformed or empty does not end the search; the vertices are tried next.
  if (const auto given = o.extra.find("opening"); given != o.extra.end())
    if (const std::optional<Rect> r = GivenOpening(*given)) return r;
  const auto it = o.extra.find("vertices");
  if (it == o.extra.end() || !it->is_array() || it->size() != 16) return std::nullopt;
  // In rows of four, index 5 is row 1, column 1 and index 10 is row 2, column 2. Corners (10, 10)
  // and (90, 50) give a hole at (10, 10), 80 wide and 40 high.
  const std::optional<Vec2> a = PointOf((*it)[5]);
  const std::optional<Vec2> b = PointOf((*it)[10]);
  if (!a || !b || !(b->x > a->x && b->y > a->y)) return std::nullopt;
  return Rect{a->x, a->y, b->x - a->x, b->y - a->y};
}

std::optional<Rect> InputArea(const SceneGraph& scene, const Object& o) {
  const Rect area = scene.InputRect(o);
  if (!(area.w > 0.0 && area.h > 0.0)) return std::nullopt;
  return area;
}

void VisitShownObjects(const SceneGraph& scene, const Object* skip, const InputObjectVisit& visit) {
  // Hidden or inactive subtrees are pruned whole, which is the same as asking
  // each object for its effective state; world transforms are built on the
  // way down instead of once per object.
  struct Step {
    const Object* object;
    Affine world;
  };
  // The chain of ancestors of the object being visited. After A and its child B, a second child C
  // pops B, finds A on top and builds on A's world; a root empties the stack. This needs every
  // parent visited before its children.
  std::vector<Step> path;
  scene.VisitDrawOrder([&](const Object& o) {
    if (&o == skip || !o.Flag(Num::visible) || !o.Flag(Num::active)) return false;
    while (!path.empty() && path.back().object != o.Parent()) path.pop_back();
    const Affine world =
        path.empty() ? InputLocalTransform(o) : path.back().world * InputLocalTransform(o);
    path.push_back({&o, world});
    visit(o, world);
    return true;
  });
}

void VisitInputObjects(const SceneGraph& scene, const Object* skip, const InputObjectVisit& visit) {
  VisitShownObjects(scene, skip, [&](const Object& o, const Affine& world) {
    if (o.Flag(Num::input)) visit(o, world);
  });
}

const Object* HitTestObject(const SceneGraph& scene, Vec2 scene_point, const Object* skip) {
  // The visit goes bottom first, so the last object that contains the point is
  // the topmost.
  const Object* hit = nullptr;
  VisitInputObjects(scene, skip, [&](const Object& o, const Affine& world) {
    if (AreaContains(scene, o, world, scene_point)) hit = &o;
  });
  return hit;
}

std::string HitTest(const SceneGraph& scene, Vec2 scene_point) {
  const Object* o = HitTestObject(scene, scene_point);
  return o ? o->Name() : std::string();
}

bool DropTest(const SceneGraph& scene, std::string_view dragged, std::string_view target,
              std::string_view relative_parent) {
  // Both names are looked up before either is judged, so two missing objects leave two trace
  // lines.
  const Object* d = Need(scene, "drop test", dragged);
  const Object* t = Need(scene, "drop test on", target);
  if (!d || !t) return false;
  Affine frame;
  if (!relative_parent.empty()) {
    const Object* r = Need(scene, "drop test relative to", relative_parent);
    if (!r) return false;
    frame = scene.WorldTransform(*r).Inverse();
  }
  // Only the dragged centre counts: bounds from x 90 to 130 have their centre at 110 and miss a
  // target spanning 0 to 100, though the two overlap.
  return BoundsIn(scene, *t, frame).Contains(BoundsIn(scene, *d, frame).Center());
}

bool Overlaps(const SceneGraph& scene, std::string_view a, std::string_view b) {
  const Object* oa = Need(scene, "overlap test", a);
  const Object* ob = Need(scene, "overlap test with", b);
  if (!oa || !ob) return false;
  return scene.DrawnBounds(*oa).Intersects(scene.DrawnBounds(*ob));
}

}  // namespace platform
