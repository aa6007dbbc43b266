/*
 * Splits names at a divider and reads the number at the end of a value's text. Prefix and Postfix
 * take the first and last piece of what Divide returns, so they share its rules for empty text and
 * for the default divider.
 */
#include "game/toolkit/string_helpers.h"

#include <cctype>

#include "game/toolkit/value_text.h"

namespace game::toolkit {

namespace {

constexpr std::size_t kMaxDigits = 10;

}  // namespace

std::vector<std::string> Divide(const std::string& text, std::optional<std::string> divider) {
  const std::string d = divider.value_or("_");
  if (text.empty()) return {};
  // An empty divider also lands here and gives the whole text as one piece.
  if (d.size() != 1) return {text};
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(d[0]); at != std::string::npos; at = text.find(d[0], from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  // The tail is added even when empty: "a_" gives "a" and "".
  pieces.push_back(text.substr(from));
  return pieces;
}

std::optional<std::string> Prefix(const std::string& text, std::optional<std::string> divider) {
  auto pieces = Divide(text, std::move(divider));
  if (pieces.empty()) return std::nullopt;
  return pieces.front();
}

// Without a divider in the text, Prefix and Postfix both return the whole text.
std::optional<std::string> Postfix(const std::string& text, std::optional<std::string> divider) {
  auto pieces = Divide(text, std::move(divider));
  if (pieces.empty()) return std::nullopt;
  return pieces.back();
}

std::string UpperFirst(const std::string& text) {
  std::string out = text;
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string Rest(const std::string& name) {
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? std::string() : name.substr(cut + 1);
}

std::optional<long long> Getnumber(const platform::Value& value) {
  const std::string text = ValueText(value);
  std::size_t begin = text.size();
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
  if (begin == text.size()) return std::nullopt;
  // Ten digits fit a long long, so the sum below cannot overflow; "x12345678901" gives 2345678901.
  if (text.size() - begin > kMaxDigits) begin = text.size() - kMaxDigits;
  long long n = 0;
  for (std::size_t i = begin; i < text.size(); ++i) n = n * 10 + (text[i] - '0');
  return n;
}

}  // namespace game::toolkit
