#pragma once
// Where a frame's placeholder labels may go: not over a text that is drawn
// (a button's own caption), not over another label. What an opaque shape
// drawn later covers no longer counts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace presenter {

class LabelPlaces {
 public:
  // A new frame, with the boxes of the texts it draws, each with its place
  // in the drawing order.
  void Begin();
  void AddText(const platform::Rect& box, std::size_t order);
  // Whether a text has its middle inside `shape`: a caption of its own.
  bool HoldsText(const platform::Rect& shape) const;
  // Whether a label may be drawn in `box`.
  bool Free(const platform::Rect& box) const;
  void TakeLabel(const platform::Rect& box);
  // An opaque shape drawn at `order` over `box`: the labels it hides in part
  // and the texts drawn before it that it hides whole are gone.
  void Cover(const platform::Rect& box, std::size_t order);
  // Everything drawn so far lies under a veil: its labels stand back.
  void Veil(std::size_t order);

 private:
  // A coarse grid over the screen, each cell listing the boxes that touch
  // it, so that a shape asks after the texts and labels near it only: a
  // busy room has hundreds of each, and every opaque shape asks. The edge
  // cells also hold whatever lies beyond them.
  class Cells {
   public:
    void Clear();
    void Add(std::uint32_t item, const platform::Rect& box);
    // Calls `visit` with each item whose box may touch `box`, some more than once.
    template <class Visit>
    void Near(const platform::Rect& box, Visit visit) const;

   private:
    static constexpr int kCols = 48;
    static constexpr int kRows = 32;
    struct Span {
      int col0, col1, row0, row1;
    };
    static Span SpanOf(const platform::Rect& box);
    std::array<std::vector<std::uint32_t>, kCols * kRows> cells_;
    std::vector<int> used_;  // the cells with entries, to clear
  };
  struct Taken {
    platform::Rect box;
    std::size_t order = 0;
    bool gone = false;
  };
  struct Label {
    platform::Rect box;
    bool gone = false;
  };
  std::vector<Taken> texts_;
  std::vector<Label> labels_;
  Cells text_cells_;
  Cells label_cells_;
};

}  // namespace presenter
