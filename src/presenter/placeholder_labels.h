#pragma once
// The names on placeholders: what each look writes on its shape, in its
// short name, made smaller or broken to fit the shape and cut to it; and the
// whole, full name of the shape under the pointer.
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

enum class LabelName {
  Short,  // without kind prefix and without the words of the room it is in
  Full,   // as the scene data names it
};

// The label of the look: its caption where the text table has one, else its
// name; none for looks that carry no name (texts, particles, 9-part
// frames), a shape too small for one, or a see-through one that takes no
// input.
std::optional<LabelSpec> LabelOf(DrawContext& ctx, const Placed& p, Look look, LabelName naming);
// Narrows the label's area to what of it lies inside `world_area` (a close-up
// whose frame covers whatever reaches past its edge); as it is where nothing does.
void KeepLabelInside(const Placed& p, const platform::Rect& world_area, LabelSpec& label);
// The label at the top left of its area, as large as fits it whole (down to
// the smallest size that reads, then broken between words, then short of
// the lines its area cannot hold), cut only by the clip region in force.
void DrawLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label);
// Where DrawLabel would draw it, on the frame.
platform::Rect LabelBox(DrawContext& ctx, const Placed& p, const LabelSpec& label);
// The same in full, on a backing, over whatever lies there: the name of the
// shape under the pointer, which must read even where its shape is small.
void DrawWholeLabel(DrawContext& ctx, const Placed& p, const LabelSpec& label);

}  // namespace presenter
