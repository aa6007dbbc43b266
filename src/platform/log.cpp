#include "platform/log.h"

#include <fmt/format.h>

namespace platform {

Log::Log(const std::filesystem::path& file, bool echo) : echo_(echo) { OpenFile(file); }

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::OpenFile(const std::filesystem::path& file) {
  if (file_) std::fclose(file_);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  file_ = std::fopen(file.c_str(), "a");
  return file_ != nullptr;
}

void Log::Write(std::string_view text) {
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 4);
  lines_.emplace_back(text);
  if (file_) {
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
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

namespace {

// Bytes that start a control character or a line separator in UTF-8: C1
// controls (U+0080..U+009F) and U+2028, U+2029. Answers how many bytes.
std::size_t UnicodeControlLength(std::string_view text, std::size_t at) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (at + 1 < text.size() && b(at) == 0xc2 && b(at + 1) >= 0x80 && b(at + 1) <= 0x9f) return 2;
  if (at + 2 < text.size() && b(at) == 0xe2 && b(at + 1) == 0x80 &&
      (b(at + 2) == 0xa8 || b(at + 2) == 0xa9))
    return 3;
  return 0;
}

}  // namespace

std::string ForTrace(std::string_view outside) {
  std::string out;
  out.reserve(outside.size());
  for (std::size_t i = 0; i < outside.size(); ++i) {
    const char c = outside[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else if (const std::size_t n = UnicodeControlLength(outside, i)) {
      for (std::size_t k = 0; k < n; ++k)
        out += fmt::format("\\x{:02x}", static_cast<unsigned char>(outside[i + k]));
      i += n - 1;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform
