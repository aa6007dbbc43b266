#pragma once
// The guide page's layout by its number of images: the text's max width
// and the slot positions inside the page panel. Two columns at x 61 and
// 225, a centre column at x 140, three rows at y -157, -2 and 152: one to
// three images stack in the centre; four to six fill the columns row by
// row, and a fifth stands alone in the centre of the third row.
#include <array>
#include <cstddef>
#include <span>

#include "platform/geometry.h"

namespace game {

struct PageContentRow {
  double text_max_width = 0;
  std::span<const platform::Vec2> slots;
};

// Rows 0 to 6; a larger count answers row 6.
PageContentRow PageContentData(std::size_t images);

}  // namespace game
