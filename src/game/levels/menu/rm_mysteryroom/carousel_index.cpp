/*
 * Keeps 1-based list positions in range, both when stepping and when reading a saved value.
 */
#include "game/levels/menu/rm_mysteryroom/carousel_index.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace game::mysteryroom {

// With length 5, right of 5 gives 6 and wraps to 1; left of 1 gives 0 and wraps to 5.
int StepIndex(int index, Step step, int length) {
  if (length <= 0) return 1;
  const int next = step == Step::Left ? index - 1 : index + 1;
  if (next < 1) return length;
  if (next > length) return 1;
  return next;
}

int SavedIndex(const platform::Value& saved, const SavedIndexCheck& check) {
  if (saved.is_number() && !saved.is_number_float()) {
    // Read wide, so a huge number is compared before it is narrowed.
    const auto n = saved.get<long long>();
    if (n >= 1 && n <= check.length) return static_cast<int>(n);
  } else if (saved.is_number_float()) {
    const double d = saved.get<double>();
    // 3.0 is accepted as 3; 3.5 is refused.
    if (std::isfinite(d) && d == std::floor(d) && d >= 1.0 && d <= check.length)
      return static_cast<int>(d);
  }
  check.log.Write(fmt::format("rm_mysteryroom: saved {} index {} out of 1..{}, 1 taken",
                              platform::ForTrace(check.what), platform::ForTrace(saved),
                              check.length));
  return 1;
}

}  // namespace game::mysteryroom
