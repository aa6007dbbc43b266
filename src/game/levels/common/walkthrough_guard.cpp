/*
 * Bounds a walkthrough's size and nesting around the JSON parser: the size on disk can be asked
 * before reading, and the text is measured again before it is parsed, with each failure turned
 * into a fault text.
 */
#include "game/levels/common/walkthrough_guard.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/bounded_json.h"

namespace game {

namespace {

std::string SizeFault(std::uintmax_t size) {
  // Exactly 4194304 bytes still pass.
  if (size <= kMaxWalkthroughBytes) return {};
  return fmt::format("the file has {} bytes, more than {}", size, kMaxWalkthroughBytes);
}

}  // namespace

std::string WalkthroughSizeFault(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A file whose size cannot be had gives no fault here; the caller goes on to read it.
  return ec ? std::string() : SizeFault(size);
}

GuardedWalkthrough ParseWalkthroughText(std::string_view text) {
  // The file may have grown since its size was asked.
  if (std::string fault = SizeFault(text.size()); !fault.empty())
    return {std::nullopt, std::move(fault)};
  platform::BoundedJson parsed = platform::ParseBoundedJson(text, kMaxWalkthroughDepth);
  switch (parsed.fault) {
    case platform::JsonFault::None:
      return {std::move(parsed.value), {}};
    case platform::JsonFault::TooDeep:
      return {std::nullopt,
              fmt::format("the file nests deeper than {} levels", kMaxWalkthroughDepth)};
    case platform::JsonFault::NotJson:
      break;
  }
  return {std::nullopt, "the file does not load"};
}

}  // namespace game
