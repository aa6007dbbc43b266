/*
 * Accepts a link by allow-list: the scheme must match exactly, then host and path are checked
 * character by character.
 */
#include "game/levels/common/port/port_dialog/promo_link.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kScheme = "https://";

bool HostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// Anything but blanks and control characters.
bool PathChar(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would fail the comparison without
  // the cast.
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u != 0x7f;
}

}  // namespace

bool IsSafePromoLink(std::string_view link) {
  if (!link.starts_with(kScheme)) return false;
  const std::string_view rest = link.substr(kScheme.size());
  const std::size_t slash = rest.find('/');
  // Without a slash find gives npos, so the host is the whole rest.
  const std::string_view host = rest.substr(0, slash);
  if (host.empty() || !std::ranges::all_of(host, HostChar)) return false;
  if (slash == std::string_view::npos) return true;
  return std::ranges::all_of(rest.substr(slash), PathChar);
}

}  // namespace game
