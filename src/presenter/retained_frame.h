#pragma once
// The frame kept from one draw to the next: the new frame's shapes are
// compared in order with the last one's, and only the boxes where a shape
// came, went, changed or moved in the order are drawn again. Every other
// pixel would come out as it is, so the picture equals a full redraw.
#include <cstdint>
#include <vector>

#include "presenter/frame_record.h"
#include "presenter/ordered_match.h"
#include "presenter/pixel_raster.h"

namespace presenter {

class RetainedFrame {
 public:
  // The most boxes one frame is drawn again in; more are merged.
  static constexpr std::size_t kMaxBoxes = 8;

  // Brings the target's pixels from the last frame to `now`; the whole
  // frame the first time, after Forget, or when the target changed.
  void Draw(const FrameRecord& now, const PixelTarget& target);
  // The target's pixels no longer hold the last frame (they were changed
  // after it was drawn).
  void Forget() { valid_ = false; }
  // The boxes the last Draw drew (the whole target for a full draw).
  const std::vector<PixelBox>& DrawnBoxes() const { return boxes_; }

 private:
  struct Shape {
    std::uint64_t key = 0;
    PixelBox bounds;
  };

  bool SameTarget(const FrameRecord& now, const PixelTarget& target) const;
  // The boxes of the shapes that are not in both frames in the same order.
  void FindChanges(const FrameRecord& now);
  void AddBox(const PixelBox& box);
  void Keep(const FrameRecord& now, const PixelTarget& target);

  bool valid_ = false;
  PixelTarget target_;
  std::uint32_t background_ = 0;
  std::vector<Shape> last_;
  std::vector<PixelBox> boxes_;
  std::vector<std::uint64_t> old_keys_;
  std::vector<std::uint64_t> new_keys_;
  OrderedMatch match_;
};

}  // namespace presenter
