#pragma once
// The names on placeholders: what each look writes on its shape, cut to the
// shape and broken to fit it, and the whole name of the shape under the
// pointer.
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "presenter/placeholder_look.h"
#include "presenter/placeholders.h"
#include "presenter/text_renderer.h"

namespace presenter {

// What a look writes on its shape: the name (and, for some, a state), in the
// local rectangle it is cut to.
struct LabelSpec {
  std::string text;
  platform::Rect area;
  double alpha = 1.0;
  int px = TextRenderer::kLabelSize;
  bool bold = false;
};

// The label of the look, or none for looks that carry no name (texts,
// particles, 9-part frames) or a shape too small for one.
std::optional<LabelSpec> LabelOf(DrawContext& ctx, const Placed& p, Look look);
// The label at the top left of its area, broken into lines that fit it and
// cut to it (and to the clip region in force).
void DrawLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label);
// The same in full, on a backing, over whatever lies there: the name of the
// shape under the pointer, which must read even where its shape is small.
void DrawWholeLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label);

}  // namespace presenter
