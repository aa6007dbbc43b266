// The `hog` executable. Until the window exists it starts the engine
// headless, runs it for the seconds asked (--seconds N, default 1) and ends.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

#ifdef HOG_CHEATS
constexpr bool kCheatBuild = true;
#else
constexpr bool kCheatBuild = false;
#endif

double SecondsArg(const std::vector<std::string>& rest) {
  for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
    if (rest[i] != "--seconds") continue;
    double s = 0;
    const std::string& v = rest[i + 1];
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
    if (ec == std::errc() && p == v.data() + v.size() && s >= 0) return s;
  }
  return 1.0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::PlatformOptions base;
  base.data_dir = platform::DefaultDataDir();
  base.assets_root = HOG_SOURCE_ASSETS;
  base.device.cheat_build = kCheatBuild;
  platform::Log early;
  early.SetEcho(true);
  std::vector<std::string> rest;
  auto options = platform::ParsePlatformArgs(args, base, early, &rest);
  if (!options) return 2;
  platform::Platform engine(*options);
  engine.Advance(SecondsArg(rest));
  engine.Close();
  std::printf("hog: engine ran %.2f s headless\n", engine.Now());
  return 0;
}
