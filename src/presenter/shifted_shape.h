#pragma once
// Whether a shape of this frame draws exactly the pixels a shape of the last
// frame drew, moved by whole pixels, so that the last frame's pixels, moved,
// already hold it. Fills of any polygon qualify when their rows are worked
// out alike; pictures only upright and neither turned nor slanted, their
// sampling compared as the drawing rounds it. Anything else is drawn again.
#include <optional>
#include <span>

#include "platform/geometry.h"
#include "presenter/frame_record.h"
#include "presenter/pixel_raster.h"

namespace presenter {

struct RecordedShape {
  const RasterCommand& command;
  std::span<const platform::Vec2> polygon;
};

struct PixelShift {
  int dx = 0;
  int dy = 0;
  bool operator==(const PixelShift&) const = default;
};

PixelBox Moved(const PixelBox& box, PixelShift by);

// A frame moved by whole pixels: the target's pixels, and those of them
// that the moved last frame still holds.
struct MovedFrame {
  PixelShift by;
  PixelBox all;
  PixelBox kept;
};
MovedFrame MoveOf(const PixelTarget& target, PixelShift by);
// How far `now` lies from `last`, by their pixels when both are upright,
// else by their anchors.
std::optional<PixelShift> ShiftBetween(const RecordedShape& last, const RecordedShape& now);
// Every pixel `now` draws inside the target, whose place moved back by the
// shift is inside it too, equals the pixel `last` drew there.
bool DrawsShifted(const RecordedShape& last, const RecordedShape& now, const MovedFrame& frame);

}  // namespace presenter
