/*
 * Passes each entry, once TraceLine has shaped it, to memory, the open file, stderr and the tap,
 * in that order.
 */
#include "platform/log.h"

namespace platform {

Log::Log(const std::filesystem::path& file, bool echo) : echo_(echo) { OpenFile(file); }

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::OpenFile(const std::filesystem::path& file) {
  if (file_) std::fclose(file_);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // On failure file_ becomes null, and Write then skips the file.
  file_ = std::fopen(file.c_str(), "a");
  return file_ != nullptr;
}

void Log::Write(std::string_view message) {
  // At 20000 lines the oldest 5000 go at once, so the costly shift of the rest comes once per 5000
  // entries.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 4);
  // A copy of its own: a tap that writes again may move the kept lines.
  const std::string text = TraceLine(message);
  lines_.push_back(text);
  if (file_) {
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    // Flushed per entry so that a crash does not lose the last lines.
    std::fflush(file_);
  }
  if (echo_) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (tap_) tap_(text);
}

bool Log::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
