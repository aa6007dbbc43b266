// The `hog` executable: reads the command line, puts the game on the engine
// and runs it in a window (or headless, for pictures and scripted runs).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/native_show_options.h"
#include "app/usage.h"
#include "game/developer_start.h"
#include "game/game_install.h"
#include "game/levels/common/port/port_modules.h"
#include "game/start_points.h"
#include "platform/data_folder.h"
#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "presenter/mixer_backend.h"
#include "presenter/run_options.h"
#include "presenter/screenshot.h"

namespace {

constexpr const char* kFramework = "assets/shared/mod_common";
constexpr double kHeadlessSeconds = 1.0;

#ifdef HOG_CHEATS
constexpr bool kCheatBuild = true;
#else
constexpr bool kCheatBuild = false;
#endif

// A run that asked to quit (the test bot's automatic run) ends early.
void AdvanceUntilQuit(platform::Platform& engine, double seconds) {
  constexpr double kSlice = 1.0;
  for (double t = 0.0; t < seconds && !engine.device().QuitRequested(); t += kSlice)
    engine.Advance(std::min(kSlice, seconds - t));
}

int RunHeadless(platform::Platform& engine, const presenter::RunOptions& run) {
  AdvanceUntilQuit(engine, run.seconds.value_or(kHeadlessSeconds));
  bool ok = true;
  if (run.screenshot && !presenter::SaveScreenshot(engine, *run.screenshot)) {
    std::fprintf(stderr, "hog: cannot write the screenshot %s\n",
                 platform::ForTrace(*run.screenshot).c_str());
    ok = false;
  }
  engine.Close();
  std::printf("hog: engine ran %.2f s headless\n", engine.Now());
  if (ok && engine.device().ExitCode()) return *engine.device().ExitCode();
  return ok ? 0 : 1;
}

int RunWindowed(platform::Platform& engine, const presenter::RunOptions& run) {
  presenter::GameWindow window(engine);
  if (!window.Open()) {
    std::fprintf(stderr, "hog: cannot open a window (no display?); --headless runs without one\n");
    return 1;
  }
  presenter::MixerBackend mixer(engine.log());
  if (mixer.Open()) {
    engine.sound().SetBackend(&mixer);
  } else {
    engine.sound().SetHasDevice(false);
  }
  window.Run(run.seconds);
  if (!window.Closed()) engine.Close();
  engine.sound().SetBackend(nullptr);
  return engine.device().ExitCode().value_or(0);
}

// Refused before anything is touched, as a malformed start is: otherwise the
// run would go on in the menu as if it had been asked for.
bool KnownStart(const presenter::RunOptions& run, platform::Log& early) {
  if (!run.start) return true;
  const std::vector<std::string> points = game::GameStartPoints();
  if (std::find(points.begin(), points.end(), run.start->point()) != points.end()) return true;
  std::string list;
  for (const std::string& p : points) list += (list.empty() ? "" : ", ") + p;
  early.Write("hog: --start: '" + run.start->point() +
              "' is not a start point (start points: " + list + ")");
  return false;
}

// A developer start is a developer tool as the console is: only with --cheat,
// and only in a build made with them. Refused as an unknown start is.
bool StartAllowed(const presenter::RunOptions& run, platform::Log& early) {
  if (!run.start) return true;
  if (!run.cheat) {
    early.Write("hog: --start is a developer tool and needs --cheat");
    return false;
  }
  if (!kCheatBuild) {
    early.Write("hog: --start needs a build made with the developer tools");
    return false;
  }
  return true;
}

// False when another run holds the data folder: this one must leave it as it is.
bool OwnsDataFolder(const platform::InstanceLock& lock, const std::filesystem::path& data_dir) {
  if (lock.state() != platform::InstanceLock::State::Busy) return true;
  std::fprintf(stderr,
               "hog: another hog is running on the data folder %s; only one may use it at a time\n",
               platform::ForTrace(data_dir).c_str());
  return false;
}

// The game plays on; the menu's launch checks tell the player too.
void TellIfUnsaved(const std::filesystem::path& data_dir) {
  const platform::DataFolderCheck folder = platform::CheckDataFolder(data_dir);
  if (folder.writable) return;
  std::fprintf(stderr, "hog: progress cannot be saved: the data folder %s cannot be written (%s)\n",
               platform::ForTrace(data_dir).c_str(), platform::ForTrace(folder.reason).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (app::AsksForHelp(args)) {
    const std::string usage = app::UsageText(game::GameStartPoints());
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return 0;
  }
  platform::PlatformOptions base;
  base.data_dir = platform::DefaultDataDir();
  base.assets_root = HOG_SOURCE_ASSETS;
  // A player run: the developer tools are the build's capacity, asked for by --cheat.
  base.device.cheat_build = false;
  platform::Log early;
  early.SetEcho(true);
  std::vector<std::string> rest;
  auto options = platform::ParsePlatformArgs(args, base, early, &rest);
  if (!options) return 2;
  const auto shows = app::TakeNativeShows(rest, early);
  if (!shows) return 2;
  const auto run = presenter::ParseRunOptions(shows->rest, early);
  if (!run || !KnownStart(*run, early) || !StartAllowed(*run, early)) return 2;
  if (run->cheat) options->device.cheat_build = kCheatBuild;
  if (run->editor) options->device.editor_build = true;

  // Held to the end of main, after the engine has saved and gone.
  const platform::InstanceLock lock(options->data_dir);
  if (!OwnsDataFolder(lock, options->data_dir)) return 1;

  TellIfUnsaved(options->data_dir);

  platform::Platform engine(*options);
  game::InstallGame(engine);
  if (!shows->names.empty()) game::InstallPortWindowHost(engine, shows->names);
  engine.Launch(kFramework);
  if (run->start) game::RequestDeveloperStart(engine, kFramework, *run->start);
  if (run->scene && !engine.loader().LoadFile(*run->scene, platform::roots::kLevel)) {
    std::fprintf(stderr, "hog: cannot load the scene %s (see the log)\n",
                 platform::ForTrace(*run->scene).c_str());
    return 1;
  }
  return run->headless ? RunHeadless(engine, *run) : RunWindowed(engine, *run);
}
