#include "platform/hit_index.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/hit_test.h"

namespace platform {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Beyond this spread between a transform and its inverse, rounding could put
// a point the exact test accepts outside the box.
constexpr double kMaxCondition = 1e6;
constexpr double kMargin = 1e-7;

bool MeasuredText(const Object& o) {
  return (o.Kind() == ObjectKind::Txt || o.Kind() == ObjectKind::Ted) &&
         !o.Flag(Num::inputrect_init);
}

double Spread(const Affine& m) {
  return std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d);
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool InSubtree(const Object& o, const Object* root) {
  for (const Object* a = &o; a; a = a->Parent())
    if (a == root) return true;
  return false;
}

}  // namespace

void HitIndex::Place(std::size_t i, const Affine& world) {
  Entry& e = entries_[i];
  e.inverse = world.Inverse();
  Box box{-kInf, -kInf, kInf, kInf};
  if (MeasuredText(*e.object)) {
    e.kind = AreaKind::Measured;
    boxes_[i] = box;
    return;
  }
  const std::optional<Rect> area = InputArea(scene_, *e.object);
  if (!area) {  // it cannot be hit until its area grows
    e.kind = AreaKind::None;
    boxes_[i] = {kInf, kInf, -kInf, -kInf};
    return;
  }
  e.kind = AreaKind::Fixed;
  e.area = *area;
  e.hole = InputHole(*e.object);
  const Rect r = world.Bounds(*area);
  const double det = world.a * world.d - world.b * world.c;
  const bool sound = std::abs(det) >= 1e-12 && Spread(world) * Spread(e.inverse) <= kMaxCondition &&
                     Finite({r.x, r.y, r.w, r.h, world.tx, world.ty, e.inverse.tx, e.inverse.ty});
  if (sound) {
    const double size = std::max({1.0, std::abs(r.x), std::abs(r.y), std::abs(r.x + r.w),
                                  std::abs(r.y + r.h), std::abs(world.tx), std::abs(world.ty),
                                  std::abs(e.inverse.tx), std::abs(e.inverse.ty)});
    const double m = kMargin * size;
    box = {r.x - m, r.y - m, r.x + r.w + m, r.y + r.h + m};
  }
  boxes_[i] = box;
}

void HitIndex::Rebuild() {
  nodes_.clear();
  worlds_.clear();
  boxes_.clear();
  entries_.clear();
  // The walk goes depth first, so the nodes from the root to the last one
  // visited are on this path, and a node's parent is found on it.
  std::vector<int> path;
  VisitShownObjects(scene_, nullptr, [&](const Object& o, const Affine& world) {
    while (!path.empty() && nodes_[path.back()].object != o.Parent()) path.pop_back();
    Node node{&o, path.empty() ? -1 : path.back(), -1};
    if (o.Flag(Num::input)) {
      node.entry = static_cast<int>(entries_.size());
      entries_.push_back({&o, {}, {}, AreaKind::None, std::nullopt});
      boxes_.push_back({});
      Place(entries_.size() - 1, world);
    }
    path.push_back(static_cast<int>(nodes_.size()));
    nodes_.push_back(node);
    worlds_.push_back(world);
  });
  moved_.assign(nodes_.size(), 0);
}

void HitIndex::RefreshGeometry() {
  // A node moved when it changed since the last pass or its parent moved;
  // parents come first, so one pass in walk order settles every node.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    const bool parent_moved = n.parent >= 0 && moved_[n.parent];
    moved_[i] = parent_moved || n.object->GeometryStamp() > geometry_;
    if (!moved_[i]) continue;
    // The same arithmetic as the walk, so both agree to the last bit.
    worlds_[i] = n.parent < 0 ? InputLocalTransform(*n.object)
                              : worlds_[n.parent] * InputLocalTransform(*n.object);
    if (n.entry >= 0) Place(static_cast<std::size_t>(n.entry), worlds_[i]);
  }
}

void HitIndex::Refresh() {
  // The structure count comes first: after a delete no node may be read.
  if (!built_ || structure_ != scene_.StructureRevision()) {
    Rebuild();
  } else if (geometry_ != scene_.GeometryRevision()) {
    RefreshGeometry();
  }
  structure_ = scene_.StructureRevision();
  geometry_ = scene_.GeometryRevision();
  built_ = true;
}

bool HitIndex::Contains(const Entry& e, Vec2 p) const {
  // The same arithmetic as the walk, so both agree to the last bit.
  switch (e.kind) {
    case AreaKind::Fixed: {
      const Vec2 q = e.inverse.Apply(p);
      return e.area.Contains(q) && !(e.hole && e.hole->Contains(q));
    }
    case AreaKind::Measured: {
      const std::optional<Rect> area = InputArea(scene_, *e.object);
      return area && area->Contains(e.inverse.Apply(p));
    }
    case AreaKind::None:
      break;
  }
  return false;
}

const Object* HitIndex::Top(Vec2 p, const Object* skip) {
  Refresh();
  // A point off the plane is left to the exact test alone.
  const bool boxes = std::isfinite(p.x) && std::isfinite(p.y);
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (boxes && !boxes_[i].Contains(p)) continue;
    const Entry& e = entries_[i];
    if (Contains(e, p) && !(skip && InSubtree(*e.object, skip))) return e.object;
  }
  return nullptr;
}

}  // namespace platform
