#pragma once
// Walks folders of JSON assets and loads each file through the loader the
// game reads it with, collecting every file that does not load cleanly.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/port/cheater_ios/chapter_jump_buttons.h"
#include "game/levels/common/port/exit_glow_table.h"
#include "game/levels/common/port/video_resize_names.h"
#include "game/levels/common/tutorial/tutorial_pages.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/anim_resources.h"
#include "platform/action_registry.h"
#include "platform/config.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/scene_graph.h"
#include "platform/scene_loader.h"
#include "platform/string_tables.h"

namespace testing_support {

enum class AssetKind {
  SceneData,
  StringTable,
  Configuration,
  Walkthrough,
  AnimResource,
  ExitGlows,
  VideoResizeNames,
  ChapterJumps,
  TutorialPages
};

// The loader for a file, by the name the game gives files of each kind
// (scene data and widget layouts alike are "scene.json"); none when no
// loader of the game reads a file of that name.
inline std::optional<AssetKind> AssetKindOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (name == "scene.json") return AssetKind::SceneData;
  if (name == "config.json") return AssetKind::Configuration;
  if (name == "walkthrough.json") return AssetKind::Walkthrough;
  if (name == game::kExitGlowsFile.name) return AssetKind::ExitGlows;
  if (name == game::kVideoResizeNamesFile.name) return AssetKind::VideoResizeNames;
  if (name == game::kChapterJumpsFile.name) return AssetKind::ChapterJumps;
  if (name == std::filesystem::path(game::kTutorialPagesFile).filename())
    return AssetKind::TutorialPages;
  if (name.ends_with(game::anim_resources::kFileSuffix)) return AssetKind::AnimResource;
  if (name.starts_with("strings") && name.ends_with(".json")) return AssetKind::StringTable;
  return std::nullopt;
}

// Whether the file loads, and the trace lines the load wrote: a clean load
// writes none.
struct AssetLoad {
  bool loaded = false;
  std::vector<std::string> trace;
};

// A phone-layer table, read as the game reads it from an assets root two
// folders up ("<root>/port/<file>").
inline bool LoadPortTable(const std::filesystem::path& file, AssetKind kind, platform::Log& log) {
  platform::Lifetime lifetime;
  platform::Invoker invoker{lifetime, log};
  platform::SceneGraph scene{log};
  platform::ActionRegistry actions{invoker, log};
  platform::SceneLoader loader{scene, actions, invoker, log};
  const std::filesystem::path root = file.parent_path().parent_path();
  const std::size_t before = log.Lines().size();
  switch (kind) {
    case AssetKind::ExitGlows:
      game::LoadExitGlows(loader, log, root);
      break;
    case AssetKind::VideoResizeNames:
      game::LoadVideoResizeNames(loader, log, root);
      break;
    default:
      game::LoadChapterJumps(loader, log, root);
      break;
  }
  return log.Lines().size() == before;
}

inline AssetLoad LoadAsset(const std::filesystem::path& file, AssetKind kind) {
  platform::Log log;
  bool loaded = false;
  switch (kind) {
    case AssetKind::SceneData: {
      platform::Lifetime lifetime;
      platform::Invoker invoker{lifetime, log};
      platform::SceneGraph scene{log};
      platform::ActionRegistry actions{invoker, log};
      platform::SceneLoader loader{scene, actions, invoker, log};
      loaded = loader.LoadFile(file, platform::roots::kLevel);
      break;
    }
    case AssetKind::StringTable:
      loaded = platform::StringTables(log).Load(file);
      break;
    case AssetKind::Configuration:
      loaded = platform::Config(log).Load(file);
      break;
    case AssetKind::Walkthrough: {
      platform::Lifetime lifetime;
      platform::Invoker invoker{lifetime, log};
      platform::SceneGraph scene{log};
      platform::ActionRegistry actions{invoker, log};
      platform::SceneLoader loader{scene, actions, invoker, log};
      loaded = game::LoadWalkthroughFile(loader, log, {file.parent_path(), file.filename().string()})
                   .Ok();
      break;
    }
    case AssetKind::AnimResource:
      loaded = game::LoadAnimResourceFile(file).has_value();
      break;
    case AssetKind::ExitGlows:
    case AssetKind::VideoResizeNames:
    case AssetKind::ChapterJumps:
      loaded = LoadPortTable(file, kind, log);
      break;
    case AssetKind::TutorialPages: {
      platform::Lifetime lifetime;
      platform::Invoker invoker{lifetime, log};
      platform::SceneGraph scene{log};
      platform::ActionRegistry actions{invoker, log};
      platform::SceneLoader loader{scene, actions, invoker, log};
      // The table is read from its place below an assets root.
      const std::filesystem::path root = file.parent_path().parent_path().parent_path();
      loaded = game::LoadTutorialPages(loader, log, root).has_value();
      break;
    }
  }
  return {loaded, log.Lines()};
}

struct AssetWalk {
  std::vector<std::filesystem::path> roots;
  // Files and folders left out of the walk (checked on their own).
  std::vector<std::filesystem::path> left_out;
};

struct AssetFault {
  std::filesystem::path file;
  std::string problem;
};

struct AssetReport {
  std::size_t files = 0;
  std::vector<AssetFault> faults;
};

inline bool IsLeftOut(const std::filesystem::path& file, const AssetWalk& walk) {
  return std::any_of(
      walk.left_out.begin(), walk.left_out.end(), [&](const std::filesystem::path& out) {
        const auto [end, _] = std::mismatch(out.begin(), out.end(), file.begin(), file.end());
        return end == out.end();
      });
}

inline std::optional<AssetFault> CheckAsset(const std::filesystem::path& file) {
  const std::optional<AssetKind> kind = AssetKindOf(file);
  if (!kind) return AssetFault{file, "no loader of the game reads a file of this name"};
  const AssetLoad load = LoadAsset(file, *kind);
  if (!load.loaded) return AssetFault{file, load.trace.empty() ? "not loaded" : load.trace.back()};
  if (!load.trace.empty()) return AssetFault{file, load.trace.front()};
  return std::nullopt;
}

// Every .json file below the roots, in name order, except those left out.
inline AssetReport CheckAssets(const AssetWalk& walk) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const fs::path& root : walk.roots) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json" &&
          !IsLeftOut(entry.path(), walk))
        files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  AssetReport report;
  report.files = files.size();
  for (const fs::path& file : files)
    if (auto fault = CheckAsset(file)) report.faults.push_back(std::move(*fault));
  return report;
}

}  // namespace testing_support
