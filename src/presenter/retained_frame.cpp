#include "presenter/retained_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

std::int64_t TotalArea(const std::vector<PixelBox>& boxes) {
  std::int64_t area = 0;
  for (const PixelBox& b : boxes) area += Area(b);
  return area;
}

// The kept pixels moved by the shift; what comes in at the edges is left
// as it was, to be drawn again.
void MovePixels(const PixelTarget& t, PixelShift by) {
  const int w = t.w - std::abs(by.dx);
  if (w <= 0 || std::abs(by.dy) >= t.h) return;
  const int src_x = std::max(0, -by.dx), dst_x = std::max(0, by.dx);
  const auto move_row = [&](int y) {
    std::uint32_t* to = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
    const std::uint32_t* from = t.pixels + static_cast<std::ptrdiff_t>(y - by.dy) * t.stride;
    std::memmove(to + dst_x, from + src_x, std::size_t(w) * sizeof(std::uint32_t));
  };
  if (by.dy > 0)
    for (int y = t.h - 1; y >= by.dy; --y) move_row(y);
  else
    for (int y = 0; y < t.h + by.dy; ++y) move_row(y);
}

}  // namespace

bool RetainedFrame::SameTarget(const FrameRecord& now, const PixelTarget& target) const {
  return target.pixels == target_.pixels && target.w == target_.w && target.h == target_.h &&
         target.stride == target_.stride && now.Background() == background_;
}

void RetainedFrame::Draw(const FrameRecord& now, const PixelTarget& target) {
  boxes_.clear();
  shift_ = {};
  const double whole = double(Area(BoxOf(target)));
  if (!valid_ || !SameTarget(now, target)) {
    boxes_.push_back(BoxOf(target));
  } else if (!LooksMoved(now) || !TryShift(now, target)) {
    boxes_.clear();
    FindChanges(now);
  }
  if (double(TotalArea(boxes_)) > kWholeShare * whole) boxes_.assign(1, BoxOf(target));
  for (const PixelBox& b : boxes_) now.Draw(target, b);
  Keep(now, target);
}

RecordedShape RetainedFrame::Last(std::size_t i) const {
  const RasterCommand& c = last_[i];
  return {c, std::span<const platform::Vec2>(last_corners_.data() + c.first_corner, c.corners)};
}

RecordedShape RetainedFrame::Now(const FrameRecord& now, std::size_t i) const {
  const RasterCommand& c = now.Commands()[i];
  return {c, now.Corners().subspan(c.first_corner, c.corners)};
}

// The shapes of both frames paired by their outlines, in order: a shape
// that went off the frame or came onto it has no partner.
bool RetainedFrame::PairShapes(const FrameRecord& now) {
  const std::span<const RasterCommand> shapes = now.Commands();
  const std::size_t n = last_.size(), m = shapes.size();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && last_[head].shape_key == shapes[head].shape_key) ++head;
  while (tail < n - head && tail < m - head &&
         last_[n - 1 - tail].shape_key == shapes[m - 1 - tail].shape_key)
    ++tail;
  old_keys_.clear();
  new_keys_.clear();
  for (std::size_t i = head; i < n - tail; ++i) old_keys_.push_back(last_[i].shape_key);
  for (std::size_t j = head; j < m - tail; ++j) new_keys_.push_back(shapes[j].shape_key);
  pairs_.clear();
  if (!MatchInOrder(old_keys_, new_keys_, kMatchLimits, match_)) return false;
  paired_old_.assign(n, 1);
  paired_new_.assign(m, 1);
  for (std::size_t i = 0; i < old_keys_.size(); ++i) paired_old_[head + i] = match_.kept_a[i];
  for (std::size_t j = 0; j < new_keys_.size(); ++j) paired_new_[head + j] = match_.kept_b[j];
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (!paired_old_[i]) {
      ++i;
    } else if (!paired_new_[j]) {
      ++j;
    } else {
      pairs_.emplace_back(i++, j++);
    }
  }
  return true;
}

// Whether the first shape that changed kept its outline and moved: then the
// frame is tried as moved before its changes are searched.
bool RetainedFrame::LooksMoved(const FrameRecord& now) const {
  const std::span<const RasterCommand> shapes = now.Commands();
  for (std::size_t i = 0; i < shapes.size() && i < last_.size(); ++i) {
    if (shapes[i].key == last_[i].key) continue;
    if (shapes[i].shape_key != last_[i].shape_key) return false;
    const std::optional<PixelShift> by = ShiftBetween(Last(i), Now(now, i));
    return by && !(*by == PixelShift{});
  }
  return false;
}

bool RetainedFrame::TryShift(const FrameRecord& now, const PixelTarget& target) {
  if (!PairShapes(now)) return false;
  const std::optional<PixelShift> by = CommonShift(now);
  if (!by || !FindShiftChanges(now, *by)) return false;
  shift_ = *by;
  MovePixels(target, *by);
  return true;
}

// The shift most of the first moved pairs share: a shape cut at an edge
// or changed in place does not count.
std::optional<PixelShift> RetainedFrame::CommonShift(const FrameRecord& now) const {
  constexpr int kVoters = 32;
  std::vector<std::pair<PixelShift, int>> votes;
  int voters = 0;
  for (const auto& [i, j] : pairs_) {
    if (voters >= kVoters) break;
    if (last_[i].key == now.Commands()[j].key) continue;
    const std::optional<PixelShift> by = ShiftBetween(Last(i), Now(now, j));
    if (!by || *by == PixelShift{}) continue;
    ++voters;
    const auto it = std::find_if(votes.begin(), votes.end(),
                                 [&](const auto& v) { return v.first == *by; });
    if (it == votes.end())
      votes.emplace_back(*by, 1);
    else
      ++it->second;
  }
  const auto best = std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b) {
    return a.second < b.second;
  });
  if (best == votes.end()) return std::nullopt;
  return best->first;
}

bool RetainedFrame::FindShiftChanges(const FrameRecord& now, PixelShift by) {
  boxes_.clear();
  const PixelBox all = BoxOf(now.Target());
  // What comes in at the edges, apart from the merged boxes: an edge's strip
  // would merge with any box it touches into most of the frame.
  std::vector<PixelBox> edges;
  if (by.dx > 0) edges.push_back({0, 0, by.dx, all.y1});
  if (by.dx < 0) edges.push_back({all.x1 + by.dx, 0, all.x1, all.y1});
  if (by.dy > 0) edges.push_back({0, 0, all.x1, by.dy});
  if (by.dy < 0) edges.push_back({0, all.y1 + by.dy, all.x1, all.y1});
  const double enough = kWholeShare * double(Area(all)) - double(TotalArea(edges));
  const std::span<const RasterCommand> shapes = now.Commands();
  const MovedFrame frame = MoveOf(now.Target(), by);
  // Where a shape is now, and where the pixels it left went.
  const auto now_at = [&](std::size_t j) { return AddWithin(Intersect(shapes[j].bounds, all), enough); };
  const auto went = [&](std::size_t i) {
    return AddWithin(Intersect(Moved(last_[i].bounds, by), all), enough);
  };
  for (std::size_t i = 0; i < last_.size(); ++i)
    if (!paired_old_[i] && !went(i)) return false;
  for (std::size_t j = 0; j < shapes.size(); ++j)
    if (!paired_new_[j] && !now_at(j)) return false;
  for (const auto& [i, j] : pairs_) {
    const bool moved = shapes[j].key != last_[i].key &&
                       DrawsShifted(Last(i), Now(now, j), frame);
    if (!moved && (!now_at(j) || !went(i))) return false;
  }
  boxes_.insert(boxes_.end(), edges.begin(), edges.end());
  return true;
}

bool RetainedFrame::AddWithin(const PixelBox& box, double enough) {
  AddBox(box);
  return double(TotalArea(boxes_)) <= enough;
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
  for (std::size_t i = 0; i < old_keys_.size(); ++i)
    if ((!matched || !match_.kept_a[i]) && !AddWithin(last_[head + i].bounds, enough)) return;
  for (std::size_t i = 0; i < new_keys_.size(); ++i)
    if ((!matched || !match_.kept_b[i]) && !AddWithin(shapes[head + i].bounds, enough)) return;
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
  last_.assign(now.Commands().begin(), now.Commands().end());
  last_corners_.assign(now.Corners().begin(), now.Corners().end());
}

}  // namespace presenter
