/*
 * Picks the slot positions for a page by its image count, as a span over constant arrays that last
 * as long as the program. The text width is the same for every count.
 */
#include "game/shared/interface/widgets/int_strategy_guide/page_content_data.h"

#include <algorithm>

namespace game {

namespace {

using platform::Vec2;

constexpr double kTextMaxWidth = 360;
constexpr double kLeft = 61, kRight = 225, kCentre = 140;
constexpr double kTop = -157, kMiddle = -2, kBottom = 152;

constexpr std::array<Vec2, 3> kCentreColumn = {
    {{kCentre, kTop}, {kCentre, kMiddle}, {kCentre, kBottom}}};
// Five needs its own table: the first five of kTwoColumns would put the last image at the left, x
// 61, not in the centre.
constexpr std::array<Vec2, 5> kFive = {
    {{kLeft, kTop}, {kRight, kTop}, {kLeft, kMiddle}, {kRight, kMiddle}, {kCentre, kBottom}}};
constexpr std::array<Vec2, 6> kTwoColumns = {{{kLeft, kTop},
                                              {kRight, kTop},
                                              {kLeft, kMiddle},
                                              {kRight, kMiddle},
                                              {kLeft, kBottom},
                                              {kRight, kBottom}}};

}  // namespace

PageContentRow PageContentData(std::size_t images) {
  const std::size_t n = std::min<std::size_t>(images, 6);
  if (n <= 3) return {kTextMaxWidth, std::span<const Vec2>(kCentreColumn).first(n)};
  if (n == 5) return {kTextMaxWidth, kFive};
  // Reached with 4 or 6: four images take the upper two rows.
  return {kTextMaxWidth, std::span<const Vec2>(kTwoColumns).first(n)};
}

}  // namespace game
