#pragma once
// A frame as the list of what the pixel backend was asked to draw, in
// order: each shape with its corners, clip, colour or image, the pixels it
// may touch and a key naming all of that. Drawn again whole or a box at a
// time, it gives the very pixels drawing it straight would.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "presenter/pixel_image.h"
#include "presenter/pixel_raster.h"

namespace presenter {

struct RasterCommand {
  enum class Kind : std::uint8_t { Fill, Image };
  Kind kind = Kind::Fill;
  Blend blend = Blend::Over;
  PixelBox clip;
  // Every pixel it may write, within the target.
  PixelBox bounds;
  // The pixels of an upright rectangle's corners (nothing for any other
  // shape): worked out once, as both frames of a move ask for it.
  std::optional<PixelBox> upright;
  std::uint32_t first_corner = 0;
  std::uint32_t corners = 0;
  std::uint32_t colour = 0;  // a fill's, premultiplied
  const PixelImage* image = nullptr;
  std::uint64_t image_serial = 0;  // tells the picture apart after it is gone
  TexelMap map;
  Tint tint;
  // Equal keys draw equal pixels.
  std::uint64_t key = 0;
  // The key without the place: equal for a shape moved whole, which may
  // then draw the same pixels moved.
  std::uint64_t shape_key = 0;
};

struct FillShape {
  const PixelBox& clip;
  std::span<const platform::Vec2> polygon;
  std::uint32_t colour = 0;
  Blend blend = Blend::Over;
};

struct ImageShape {
  const PixelBox& clip;
  std::span<const platform::Vec2> polygon;
  const PixelImage& image;
  const TexelMap& map;
  Tint tint;
  Blend blend = Blend::Over;
};

class FrameRecord {
 public:
  // Empty, for a frame of the target's size and this background (opaque
  // ARGB).
  void Begin(const PixelTarget& target, std::uint32_t background);
  void Fill(const FillShape& shape);
  void Image(const ImageShape& shape);

  std::span<const RasterCommand> Commands() const { return commands_; }
  std::span<const platform::Vec2> Corners() const { return corners_; }
  std::uint32_t Background() const { return background_; }
  const PixelTarget& Target() const { return target_; }

  // The background and every command, within `only`; the images the
  // commands name must still be alive.
  void Draw(const PixelTarget& target, const PixelBox& only) const;
  // The first command when it is an opaque upright fill: what it covers
  // needs no background beneath it.
  PixelBox OpaqueGround() const;

 private:
  void Add(RasterCommand c, std::span<const platform::Vec2> polygon);
  void Run(const PixelTarget& target, const RasterCommand& c, const PixelBox& only) const;

  PixelTarget target_;
  std::uint32_t background_ = 0xFF000000u;
  std::vector<RasterCommand> commands_;
  std::vector<platform::Vec2> corners_;
};

}  // namespace presenter
