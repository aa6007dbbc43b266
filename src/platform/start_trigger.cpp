/*
 * Checks, writes and reads back the text of a start. The parser works on one string_view that each
 * matched piece shortens from the front, and the first required piece that does not match ends the
 * whole parse. Built and parsed starts both pass through Make, so one word rule holds for them.
 */
#include "platform/start_trigger.h"

#include <algorithm>

#include <fmt/printf.h>

namespace platform {

namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Shortens text only on a match, so a failed try, such as the one for the comma, leaves it
// untouched.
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

bool IsStartWord(std::string_view word) {
  // all_of is true for an empty range, so emptiness needs its own test.
  return !word.empty() && std::all_of(word.begin(), word.end(), IsWordChar);
}

std::optional<StartTrigger> StartTrigger::Make(std::string point,
                                               std::optional<std::string> param) {
  if (!IsStartWord(point)) return std::nullopt;
  if (param && !IsStartWord(*param)) return std::nullopt;
  return StartTrigger(std::move(point), std::move(param));
}

std::string StartTrigger::Text() const {
  if (param_) return fmt::sprintf("common.Start('%s','%s');", point_, *param_);
  return fmt::sprintf("common.Start('%s');", point_);
}

std::optional<StartTrigger> ParseStartTrigger(std::string_view text) {
  if (!Consume(text, "common.Start(")) return std::nullopt;
  auto point = ConsumeQuotedWord(text);
  if (!point) return std::nullopt;
  std::optional<std::string> param;
  if (Consume(text, ",")) {
    param = ConsumeQuotedWord(text);
    if (!param) return std::nullopt;
  }
  // Compares the entire rest, so "common.Start('a');x" fails here with ");x" left.
  if (text != ");") return std::nullopt;
  return StartTrigger::Make(std::move(*point), std::move(param));
}

}  // namespace platform
