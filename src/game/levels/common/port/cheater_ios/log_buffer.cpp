#include "game/levels/common/port/cheater_ios/log_buffer.h"

namespace game {

void LogBuffer::Add(std::string_view line) {
  text_ += kSeparator;
  for (char c : line) {
    if (c == '\t')
      text_ += "    ";
    else
      text_ += c;
  }
  Trim();
}

void LogBuffer::Trim() {
  while (text_.size() > kMaxChars) {
    const std::size_t next = text_.find(kSeparator, kSeparator.size());
    if (next == std::string::npos) {
      // One line alone over the limit: its last characters stay.
      text_.erase(0, text_.size() - kMaxChars);
      return;
    }
    text_.erase(0, next);
  }
}

}  // namespace game
