/*
 * Turns a page's raw item text into bullet lines and then breaks them to a width. GuideBulletText
 * runs first, because WrapGuideText takes each newline as the end of a line and keeps a leading
 * dash with the word after it.
 */
#include "game/shared/interface/widgets/int_strategy_guide/guide_page_text.h"

#include "platform/guide_reader.h"

namespace game {

namespace {

constexpr std::string_view kIndent = "  ";

// With one unit per character and max_width 6, "- aaa bbb" tries "- aaa" (5), then "- aaa bbb"
// (9), so it becomes "- aaa" and "  bbb".
void WrapLine(std::string_view line, double max_width,
              const std::function<double(std::string_view)>& width, std::string& out) {
  std::string current;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t gap = line.find(' ', start);
    if (gap == std::string_view::npos) gap = line.size();
    const std::string_view word = line.substr(start, gap - start);
    std::string tried = current.empty() ? std::string(word) : current + " " + std::string(word);
    // A bullet's dash stays with its first word.
    if (!current.empty() && current != "-" && width(tried) > max_width) {
      out += current + "\n";
      // The indent counts towards the width when the next word is tried.
      tried = std::string(kIndent) + std::string(word);
    }
    current = std::move(tried);
    start = gap + 1;
  }
  out += current;
}

}  // namespace

std::string GuideBulletText(std::string_view text) {
  std::string out = "- ";
  const std::string_view sep = platform::kGuideItemSeparator;
  std::size_t start = 0;
  for (std::size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, start)) {
    out.append(text.substr(start, at - start));
    out += "\n- ";
    start = at + sep.size();
  }
  // The rest after the last separator; empty text still yields a lone "- ".
  out.append(text.substr(start));
  return out;
}

std::string WrapGuideText(std::string_view text, double max_width,
                          const std::function<double(std::string_view)>& width) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    WrapLine(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
        max_width, width, out);
    if (end == std::string_view::npos) break;
    out += "\n";
    start = end + 1;
  }
  return out;
}

}  // namespace game
