#include "platform/start_trigger.h"

#include <fmt/printf.h>

namespace platform {

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool Consume(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected) return false;
  text.remove_prefix(expected.size());
  return true;
}

// A quoted word: 'abc'.
std::optional<std::string> ConsumeQuotedWord(std::string_view& text) {
  if (!Consume(text, "'")) return std::nullopt;
  std::size_t n = 0;
  while (n < text.size() && IsWordChar(text[n])) ++n;
  if (n == 0) return std::nullopt;
  std::string word(text.substr(0, n));
  text.remove_prefix(n);
  if (!Consume(text, "'")) return std::nullopt;
  return word;
}

}  // namespace

std::optional<StartTrigger> ParseStartTrigger(std::string_view text) {
  if (!Consume(text, "common.Start(")) return std::nullopt;
  StartTrigger out;
  auto point = ConsumeQuotedWord(text);
  if (!point) return std::nullopt;
  out.point = std::move(*point);
  if (Consume(text, ",")) {
    out.param = ConsumeQuotedWord(text);
    if (!out.param) return std::nullopt;
  }
  if (text != ");") return std::nullopt;
  return out;
}

std::string FormatStartTrigger(std::string_view point, const std::optional<std::string>& param) {
  if (param) return fmt::sprintf("common.Start('%s','%s');", point, *param);
  return fmt::sprintf("common.Start('%s');", point);
}

}  // namespace platform
