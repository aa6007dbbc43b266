#pragma once
// Objects drawn from their own image file: sprites stretched to their size
// (the image's size when they have none), grids as nine parts.
#include "presenter/pixel_image.h"
#include "presenter/placeholders.h"

namespace presenter {

void DrawImage(DrawContext& ctx, const Placed& p, const PixelImage& image);
// Corners keep the image's thirds unstretched (never more than half the
// grid), edges stretch along, the centre both ways.
void DrawNineSlice(DrawContext& ctx, const Placed& p, const PixelImage& image);

}  // namespace presenter
