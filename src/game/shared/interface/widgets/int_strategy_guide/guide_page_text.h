#pragma once
// The text of a guide page: every item a bullet line beginning "- ", and
// lines broken at word gaps to stay within the page's max width (the text
// objects do not wrap by themselves).
#include <functional>
#include <string>
#include <string_view>

namespace game {

// "a&nl&b" -> "- a\n- b".
std::string GuideBulletText(std::string_view text);

// Breaks each line greedily at spaces where it grows wider than max_width
// (measured by `width`); the continuation lines are indented by two spaces.
// A single word wider than the limit stays whole.
std::string WrapGuideText(std::string_view text, double max_width,
                          const std::function<double(std::string_view)>& width);

}  // namespace game
