#pragma once
// Text metrics from real font files, shared by headless runs and the
// presenter so both lay texts out alike. The game's font names
// ("assets/fonts/lora_regular") map onto the DejaVu family: a name holding
// "bold" takes the bold face, "serif" the serif family, anything else Sans.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/log.h"

namespace platform {

class TextService {
 public:
  // font_dirs replaces the usual system font folders when not empty.
  explicit TextService(Log& log, std::vector<std::filesystem::path> font_dirs = {});
  ~TextService();
  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;

  // Drawn size of text at a pixel size: lines split at '\n', the width of
  // the widest, the height lines x line skip. Without any usable font file
  // the size is estimated (0.6 x size per character, 1.2 x size per line).
  Vec2 Measure(std::string_view font, double size, std::string_view text);
  // The font file that stands for a font name, so drawing uses the same.
  std::optional<std::filesystem::path> FontFile(std::string_view font) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The lines of a text, split at '\n' (a text without one is one line).
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace platform
