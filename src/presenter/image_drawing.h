#pragma once
// Objects drawn from their own image file: sprites stretched to their size
// (the image's size when they have none), grids as nine parts.
#include "presenter/placeholders.h"
#include "presenter/texture_cache.h"

namespace presenter {

void DrawImage(DrawContext& ctx, const Placed& p, const Image& image);
// Corners keep the image's thirds unstretched (never more than half the
// grid), edges stretch along, the centre both ways.
void DrawNineSlice(DrawContext& ctx, const Placed& p, const Image& image);

}  // namespace presenter
