/*
 * Records where a frame's texts and labels lie and tells whether a box is still free. Begin
 * empties the records and AddText enters the texts; then, as shapes are drawn, Cover and Veil mark
 * what they hide, while Free tests a place and TakeLabel claims it. Entries are marked gone, not
 * erased, because the grids hold indexes into texts_ and labels_. The grids only narrow the
 * search; the real rectangles decide.
 */
#include "presenter/label_places.h"

#include <algorithm>
#include <cmath>

namespace presenter {
namespace {

using platform::Rect;

constexpr double kCell = 64.0;
constexpr double kOrigin = -128.0;  // a little room for shapes partly off the screen

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The cell of a coordinate, within the grid (not a number: the first).
int CellOf(double v, int count) {
  // A coordinate of 100 gives floor(228 / 64) = 3. The limits are tested on the double, since
  // converting a value outside the range of int is undefined.
  const double c = std::floor((v - kOrigin) / kCell);
  if (!(c >= 0.0)) return 0;
  if (c >= count - 1) return count - 1;
  return static_cast<int>(c);
}

}  // namespace

LabelPlaces::Cells::Span LabelPlaces::Cells::SpanOf(const Rect& box) {
  // A negative width or height is turned round, or the loops over the span would visit no cell.
  const double x0 = std::min(box.x, box.x + box.w), x1 = std::max(box.x, box.x + box.w);
  const double y0 = std::min(box.y, box.y + box.h), y1 = std::max(box.y, box.y + box.h);
  return {CellOf(x0, kCols), CellOf(x1, kCols), CellOf(y0, kRows), CellOf(y1, kRows)};
}

void LabelPlaces::Cells::Clear() {
  // Only filled cells are visited, and their vectors keep their capacity for the next frame.
  for (int c : used_) cells_[c].clear();
  used_.clear();
}

void LabelPlaces::Cells::Add(std::uint32_t item, const Rect& box) {
  const Span s = SpanOf(box);
  for (int row = s.row0; row <= s.row1; ++row)
    for (int col = s.col0; col <= s.col1; ++col) {
      std::vector<std::uint32_t>& cell = cells_[row * kCols + col];
      if (cell.empty()) used_.push_back(row * kCols + col);
      cell.push_back(item);
    }
}

template <class Visit>
void LabelPlaces::Cells::Near(const Rect& box, Visit visit) const {
  const Span s = SpanOf(box);
  for (int row = s.row0; row <= s.row1; ++row)
    for (int col = s.col0; col <= s.col1; ++col)
      for (std::uint32_t item : cells_[row * kCols + col])
        if (visit(item)) return;
}

void LabelPlaces::Begin() {
  texts_.clear();
  labels_.clear();
  text_cells_.Clear();
  label_cells_.Clear();
}

void LabelPlaces::AddText(const Rect& box, std::size_t order) {
  if (!(box.w > 0 && box.h > 0)) return;
  // The index is the size before push_back, so these two lines must keep their order.
  text_cells_.Add(static_cast<std::uint32_t>(texts_.size()), box);
  texts_.push_back({box, order});
}

bool LabelPlaces::Free(const Rect& box) const {
  bool free = true;
  label_cells_.Near(box, [&](std::uint32_t i) {
    if (!labels_[i].gone && Overlap(box, labels_[i].box)) free = false;
    return !free;
  });
  if (!free) return false;
  text_cells_.Near(box, [&](std::uint32_t i) {
    if (!texts_[i].gone && Overlap(box, texts_[i].box)) free = false;
    return !free;
  });
  return free;
}

bool LabelPlaces::HoldsText(const Rect& shape) const {
  bool holds = false;
  // Returning true ends the search, so a later miss cannot overwrite a hit.
  text_cells_.Near(shape, [&](std::uint32_t i) {
    holds = !texts_[i].gone && shape.Contains(texts_[i].box.Center());
    return holds;
  });
  return holds;
}

void LabelPlaces::TakeLabel(const Rect& box) {
  label_cells_.Add(static_cast<std::uint32_t>(labels_.size()), box);
  labels_.push_back({box});
}

void LabelPlaces::Cover(const Rect& box, std::size_t order) {
  // A label partly hidden no longer reads: another may take its place.
  label_cells_.Near(box, [&](std::uint32_t i) {
    if (Overlap(labels_[i].box, box)) labels_[i].gone = true;
    return false;
  });
  text_cells_.Near(box, [&](std::uint32_t i) {
    Taken& t = texts_[i];
    // Texts are entered ahead of the drawing, so the order tells those already drawn from those to
    // come. A text hidden only in part still keeps labels away.
    if (t.order < order && Inside(t.box, box)) t.gone = true;
    return false;
  });
}

void LabelPlaces::Veil(std::size_t order) {
  // Labels need no order: each one recorded was taken before this call.
  for (Label& l : labels_) l.gone = true;
  for (Taken& t : texts_)
    if (t.order < order) t.gone = true;
}

}  // namespace presenter
