#include "presenter/label_places.h"

#include <algorithm>

namespace presenter {
namespace {

using platform::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void LabelPlaces::Begin() {
  texts_.clear();
  labels_.clear();
}

void LabelPlaces::AddText(const Rect& box, std::size_t order) {
  if (box.w > 0 && box.h > 0) texts_.push_back({box, order});
}

bool LabelPlaces::Free(const Rect& box) const {
  const auto hit = [&box](const Rect& r) { return Overlap(box, r); };
  return std::none_of(labels_.begin(), labels_.end(), hit) &&
         std::none_of(texts_.begin(), texts_.end(), [&](const Taken& t) { return hit(t.box); });
}

bool LabelPlaces::HoldsText(const Rect& shape) const {
  return std::any_of(texts_.begin(), texts_.end(),
                     [&](const Taken& t) { return shape.Contains(t.box.Center()); });
}

void LabelPlaces::TakeLabel(const Rect& box) { labels_.push_back(box); }

void LabelPlaces::Cover(const Rect& box, std::size_t order) {
  // A label partly hidden no longer reads: another may take its place.
  std::erase_if(labels_, [&](const Rect& r) { return Overlap(r, box); });
  std::erase_if(texts_, [&](const Taken& t) { return t.order < order && Inside(t.box, box); });
}

void LabelPlaces::Veil(std::size_t order) {
  labels_.clear();
  std::erase_if(texts_, [&](const Taken& t) { return t.order < order; });
}

}  // namespace presenter
