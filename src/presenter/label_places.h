#pragma once
// Where a frame's placeholder labels may go: not over a text that is drawn
// (a button's own caption), not over another label. What an opaque shape
// drawn later covers no longer counts.
#include <cstddef>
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
  struct Taken {
    platform::Rect box;
    std::size_t order = 0;
  };
  std::vector<Taken> texts_;
  std::vector<platform::Rect> labels_;
};

}  // namespace presenter
