#pragma once
// The frame kept from one draw to the next: the new frame's shapes are
// compared in order with the last one's, and only the boxes where a shape
// came, went, changed or moved in the order are drawn again. When most
// shapes moved by the same whole pixels (a room scrolled), the kept pixels
// are moved with them and only what stayed or changed is drawn again. Every
// other pixel would come out as it is, so the picture equals a full redraw.
#include <cstdint>
#include <utility>
#include <vector>

#include "presenter/frame_record.h"
#include "presenter/ordered_match.h"
#include "presenter/pixel_raster.h"
#include "presenter/shifted_shape.h"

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
  // How far the last Draw moved the kept pixels first; none when it did not.
  PixelShift Shift() const { return shift_; }

 private:
  bool SameTarget(const FrameRecord& now, const PixelTarget& target) const;
  // The boxes of the shapes that are not in both frames in the same order.
  void FindChanges(const FrameRecord& now);
  // The boxes to draw after moving the kept pixels; false when moving them
  // would not spare most of the frame.
  bool FindShiftChanges(const FrameRecord& now, PixelShift by);
  bool PairShapes(const FrameRecord& now);
  bool LooksMoved(const FrameRecord& now) const;
  // Moves the kept pixels and finds what to draw again; false, with the
  // pixels untouched, when the frame did not move or moving it spares little.
  bool TryShift(const FrameRecord& now, const PixelTarget& target);
  std::optional<PixelShift> CommonShift(const FrameRecord& now) const;
  RecordedShape Last(std::size_t i) const;
  RecordedShape Now(const FrameRecord& now, std::size_t i) const;
  bool AddWithin(const PixelBox& box, double enough);
  void AddBox(const PixelBox& box);
  void Keep(const FrameRecord& now, const PixelTarget& target);

  bool valid_ = false;
  PixelTarget target_;
  std::uint32_t background_ = 0;
  PixelShift shift_;
  std::vector<RasterCommand> last_;
  std::vector<platform::Vec2> last_corners_;
  std::vector<PixelBox> boxes_;
  std::vector<std::uint64_t> old_keys_;
  std::vector<std::uint64_t> new_keys_;
  // Shapes of the last frame and this one paired by their outlines.
  std::vector<std::pair<std::size_t, std::size_t>> pairs_;
  std::vector<char> paired_old_;
  std::vector<char> paired_new_;
  OrderedMatch match_;
};

}  // namespace presenter
