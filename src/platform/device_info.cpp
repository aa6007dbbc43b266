/*
 * Builds a device profile from command line options and answers queries from it together with
 * settings and flags set later. ParseDeviceArgs works on its own copy of the base profile,
 * applying options in order, so a repeated option takes its last value and a refusal yields no
 * partly changed profile. The platform and device are compared only after the last option.
 */
#include "platform/device_info.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> kPlatforms = {"pc", "ios", "android"};
constexpr std::array<std::string_view, 3> kDevices = {"desktop", "tablet", "phone"};
constexpr int kMaxScreenSide = 16384;

template <std::size_t N>
bool OneOf(std::string_view value, const std::array<std::string_view, N>& allowed) {
  for (std::string_view a : allowed)
    if (value == a) return true;
  return false;
}

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "800px" stops early and is refused, as are an empty text
  // and a value too large for int.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxScreenSide) return std::nullopt;
  return value;
}

std::optional<PixelSize> ParseScreen(std::string_view text) {
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as the
  // height, which ParseSide refuses.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseSide(text.substr(0, x));
  const auto h = ParseSide(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return PixelSize{*w, *h};
}

bool IsDesktopPlatform(std::string_view platform) { return platform == "pc"; }

// Applies one option with its value; false when the value is refused.
bool ApplyOption(std::string_view option, const std::string& value, DeviceProfile& profile) {
  if (option == "--platform") {
    if (!OneOf(value, kPlatforms)) return false;
    profile.platform = value;
  } else if (option == "--device") {
    if (!OneOf(value, kDevices)) return false;
    profile.device = value;
  } else if (option == "--model") {
    profile.model = value;
  } else if (option == "--os-version") {
    profile.os_version = value;
  } else if (option == "--screen") {
    const auto size = ParseScreen(value);
    if (!size) return false;
    profile.screen_w = size->w;
    profile.screen_h = size->h;
  }
  return true;
}

// ApplyOption accepts names it does not know without doing anything, so a new option has to be
// added both here and there.
bool IsDeviceOption(std::string_view arg) {
  return arg == "--platform" || arg == "--device" || arg == "--model" || arg == "--os-version" ||
         arg == "--screen";
}

}  // namespace

std::optional<DeviceProfile> ParseDeviceArgs(std::span<const std::string> args, DeviceProfile base,
                                             Log& log) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (!IsDeviceOption(option)) continue;
    if (i + 1 >= args.size()) {
      log.Write(fmt::format("DeviceArgs: {} needs a value", option));
      return std::nullopt;
    }
    // Steps past the value so that the loop does not read it as an option.
    const std::string& value = args[++i];
    // "--model --screen 800x600" lost the model's value; do not swallow the option.
    if (value.starts_with("--") || !ApplyOption(option, value, base)) {
      log.Write(fmt::format("DeviceArgs: refused {} '{}'", option, value));
      return std::nullopt;
    }
  }
  // A desktop has no tablet or phone form, and a phone system no desktop.
  if (IsDesktopPlatform(base.platform) != (base.device == "desktop")) {
    // Checked after the loop so that the options may come in either order. With a desktop base,
    // "--platform ios" alone ends here, because the device is still "desktop"; it needs "--device
    // tablet" or "--device phone" too.
    log.Write(fmt::format("DeviceArgs: platform '{}' does not fit device '{}'", base.platform,
                          base.device));
    return std::nullopt;
  }
  return base;
}

bool DeviceInfo::IsPC() const {
  // Looser than IsDesktopPlatform: a profile built without ParseDeviceArgs may carry another
  // platform name, and that counts as a PC here.
  return profile_.platform != "ios" && profile_.platform != "android";
}

PixelSize DeviceInfo::AppSize() const {
  // Depends on the wide-screen setting alone; the profile's screen size plays no part.
  return {widescreen_ ? kWideWidth : kFieldWidth, kLayoutHeight};
}

double DeviceInfo::ProcessorSeconds() const {
  // Converted before dividing, so fractions of a second are kept.
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::tm DeviceInfo::LocalTime() const {
  // A fixed time still goes through the local time zone below, so the same value can give
  // different hours on machines in different zones.
  const std::time_t t = fixed_time_ ? *fixed_time_ : std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

}  // namespace platform
