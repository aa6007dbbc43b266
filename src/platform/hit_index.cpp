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

void HitIndex::Add(const Object& o, const Affine& world) {
  Entry e;
  e.object = &o;
  e.inverse = world.Inverse();
  e.measured = MeasuredText(o);
  Box box{-kInf, -kInf, kInf, kInf};
  if (!e.measured) {
    const std::optional<Rect> area = InputArea(scene_, o);
    if (!area) return;  // it can never be hit
    e.area = *area;
    const Rect r = world.Bounds(*area);
    const double det = world.a * world.d - world.b * world.c;
    const bool sound = std::abs(det) >= 1e-12 &&
                       Spread(world) * Spread(e.inverse) <= kMaxCondition &&
                       Finite({r.x, r.y, r.w, r.h, world.tx, world.ty, e.inverse.tx, e.inverse.ty});
    if (sound) {
      const double size = std::max({1.0, std::abs(r.x), std::abs(r.y), std::abs(r.x + r.w),
                                    std::abs(r.y + r.h), std::abs(world.tx), std::abs(world.ty),
                                    std::abs(e.inverse.tx), std::abs(e.inverse.ty)});
      const double m = kMargin * size;
      box = {r.x - m, r.y - m, r.x + r.w + m, r.y + r.h + m};
    }
  }
  boxes_.push_back(box);
  entries_.push_back(e);
}

void HitIndex::Refresh() {
  if (built_ && revision_ == scene_.Revision()) return;
  boxes_.clear();
  entries_.clear();
  VisitInputObjects(scene_, nullptr,
                    [this](const Object& o, const Affine& world) { Add(o, world); });
  revision_ = scene_.Revision();
  built_ = true;
}

bool HitIndex::Contains(const Entry& e, Vec2 p) const {
  // The same arithmetic as the walk, so both agree to the last bit.
  if (!e.measured) return e.area.Contains(e.inverse.Apply(p));
  const std::optional<Rect> area = InputArea(scene_, *e.object);
  return area && area->Contains(e.inverse.Apply(p));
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
