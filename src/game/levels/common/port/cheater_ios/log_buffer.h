#pragma once
// The phone panel's log: the trace lines since it was first opened, each
// after a separator, tabs as four blanks, at most 5000 characters; the
// oldest lines go first, and a single line too long keeps its end.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class LogBuffer {
 public:
  static constexpr std::size_t kMaxChars = 5000;
  static constexpr std::string_view kSeparator = " \n";

  void Add(std::string_view line);
  const std::string& Text() const { return text_; }

 private:
  void Trim();

  std::string text_;
};

}  // namespace game
