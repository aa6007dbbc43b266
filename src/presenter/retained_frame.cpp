#include "presenter/retained_frame.h"

#include <algorithm>
#include <limits>

namespace presenter {
namespace {

// Beyond this between two frames, the changed stretch is drawn again whole
// rather than matched: a full draw costs less than a longer search.
constexpr MatchLimits kMatchLimits{.max_edits = 128, .max_steps = 1 << 18};
// Boxes covering more than this share of the frame: it is drawn whole.
constexpr double kWholeShare = 0.5;

std::int64_t Area(const PixelBox& b) {
  return b.Empty() ? 0 : std::int64_t(b.x1 - b.x0) * std::int64_t(b.y1 - b.y0);
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Overlapping or sharing an edge.
bool Touch(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

bool RetainedFrame::SameTarget(const FrameRecord& now, const PixelTarget& target) const {
  return target.pixels == target_.pixels && target.w == target_.w && target.h == target_.h &&
         target.stride == target_.stride && now.Background() == background_;
}

void RetainedFrame::Draw(const FrameRecord& now, const PixelTarget& target) {
  boxes_.clear();
  if (valid_ && SameTarget(now, target))
    FindChanges(now);
  else
    boxes_.push_back(BoxOf(target));
  std::int64_t area = 0;
  for (const PixelBox& b : boxes_) area += Area(b);
  if (area > kWholeShare * double(Area(BoxOf(target)))) boxes_.assign(1, BoxOf(target));
  for (const PixelBox& b : boxes_) now.Draw(target, b);
  Keep(now, target);
}

void RetainedFrame::FindChanges(const FrameRecord& now) {
  const std::span<const RasterCommand> shapes = now.Commands();
  const std::size_t n = last_.size(), m = shapes.size();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && last_[head].key == shapes[head].key) ++head;
  while (tail < n - head && tail < m - head && last_[n - 1 - tail].key == shapes[m - 1 - tail].key)
    ++tail;
  old_keys_.clear();
  new_keys_.clear();
  for (std::size_t i = head; i < n - tail; ++i) old_keys_.push_back(last_[i].key);
  for (std::size_t i = head; i < m - tail; ++i) new_keys_.push_back(shapes[i].key);
  const bool matched = MatchInOrder(old_keys_, new_keys_, kMatchLimits, match_);
  // Once the boxes cover most of the frame, the rest cannot matter.
  const double enough = kWholeShare * double(Area(BoxOf(now.Target())));
  const auto add = [&](const PixelBox& box) {
    AddBox(box);
    std::int64_t area = 0;
    for (const PixelBox& b : boxes_) area += Area(b);
    return area <= enough;
  };
  for (std::size_t i = 0; i < old_keys_.size(); ++i)
    if ((!matched || !match_.kept_a[i]) && !add(last_[head + i].bounds)) return;
  for (std::size_t i = 0; i < new_keys_.size(); ++i)
    if ((!matched || !match_.kept_b[i]) && !add(shapes[head + i].bounds)) return;
}

void RetainedFrame::AddBox(const PixelBox& box) {
  if (box.Empty()) return;
  PixelBox grown = box;
  for (std::size_t i = 0; i < boxes_.size();) {
    if (!Touch(boxes_[i], grown)) {
      ++i;
      continue;
    }
    grown = Union(grown, boxes_[i]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  boxes_.push_back(grown);
  if (boxes_.size() <= kMaxBoxes) return;
  // Too many: the two that waste the least area together become one.
  std::size_t best_i = 0, best_j = 1;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
      const std::int64_t waste =
          Area(Union(boxes_[i], boxes_[j])) - Area(boxes_[i]) - Area(boxes_[j]);
      if (waste < best) {
        best = waste;
        best_i = i;
        best_j = j;
      }
    }
  }
  const PixelBox merged = Union(boxes_[best_i], boxes_[best_j]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best_j));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best_i));
  AddBox(merged);
}

void RetainedFrame::Keep(const FrameRecord& now, const PixelTarget& target) {
  valid_ = true;
  target_ = target;
  background_ = now.Background();
  last_.clear();
  for (const RasterCommand& c : now.Commands()) last_.push_back({c.key, c.bounds});
}

}  // namespace presenter
