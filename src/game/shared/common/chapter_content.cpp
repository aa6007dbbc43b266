#include "game/shared/common/chapter_content.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <fmt/printf.h>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/scene_wiring.h"
#include "game/shared/world.h"
#include "platform/scene_tree.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoRoom = "rm_";

class WorldCheck {
 public:
  WorldCheck(World& world, const std::string& level)
      : world_(world), platform_(world.platform()), level_(level) {}

  std::vector<ContentFault> Run() {
    ListedModules();
    for (const std::string& path : platform_.modules().Paths())
      if (ChapterOfModule(path) == level_) Module(path);
    HintTargets();
    Wiring();
    return std::move(faults_);
  }

 private:
  // A listed module that is not in the world could not be made.
  void ListedModules() {
    for (const std::string& name : world_.game().room_names) {
      if (world_.Has(name)) continue;
      const std::optional<std::string> short_name = GetObjectName(name);
      faults_.push_back({.kind = ContentFaultKind::kModule,
                         .source = short_name ? fmt::sprintf(paths::kChapterModuleFormat, level_,
                                                             name, *short_name)
                                              : name});
    }
  }

  // A registered module of the chapter that this world runs: its declared
  // objects in the scene, and its scene file as loaded.
  void Module(const std::string& path) {
    const std::unique_ptr<platform::Module> made = platform_.modules().Create(path);
    const auto* fresh = dynamic_cast<const GameModule*>(made.get());
    const GameModule* live = fresh ? world_.Find(fresh->Name()) : nullptr;
    if (!live) return;
    SceneFile(platform_.loader().ScenePath(platform_.AssetsRoot(), path));
    const ContentDeclaration declared = live->DeclaredContent();
    CheckDeclared(platform_, {.source = path, .declared = declared, .texts = false}, faults_);
  }

  // What each step's hint record points at or opens, once the modules'
  // Init has registered the records: a hint that names a missing gate or
  // place would lead the player nowhere. An object that a module's own
  // declaration already reported is told once.
  void HintTargets() {
    CommonImpl& rules = world_.hubs().common_impl;
    if (!rules.FindHintRecord) return;
    std::set<std::string> told;
    for (const ContentFault& fault : faults_)
      if (fault.kind == ContentFaultKind::kObject) told.insert(fault.name);
    for (const std::string& event : world_.game().progress_names) {
      const std::optional<HintRecord> record = rules.FindHintRecord(event);
      // The start room's opening names the exit of no room, as saved
      // records expect: it is entered through none.
      if (!record || record->room == kNoRoom) continue;
      for (const auto& [field, member] : kHintTargetFields) {
        const std::optional<std::string>& target = (*record).*member;
        if (!target || target->empty() || platform_.scene().Exists(*target) ||
            !told.insert(*target).second)
          continue;
        faults_.push_back(
            {.kind = ContentFaultKind::kHint, .source = event, .name = *target, .action = field});
      }
    }
  }

  // A load is all or nothing: a file whose root object is missing was refused.
  void SceneFile(const fs::path& file) {
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec) || !files_seen_.insert(file).second) return;
    // The loader's own tree of the file, read once a process.
    std::shared_ptr<const platform::SceneTree> tree = platform_.loader().ReadTree(file);
    if (!tree || !Loaded(*tree)) {
      faults_.push_back({.kind = ContentFaultKind::kSceneData, .source = Relative(file)});
      return;
    }
    trees_.push_back({Relative(file), std::move(tree)});
  }

  bool Loaded(const platform::SceneTree& tree) const {
    // A checked tree names its root without the file's value being made.
    if (tree.Ok()) return !tree.Nodes().empty() && platform_.scene().Exists(tree.Nodes()[0].name);
    const platform::Value& data = tree.Source();
    return data.is_object() && data.contains("name") && data["name"].is_string() &&
           platform_.scene().Exists(data["name"].get<std::string>());
  }

  // After every module is seen: a handler names places of other files and
  // uses of other modules. A place or module that this world does not run
  // (a world of a few rooms of the chapter) still counts when the chapter's
  // data has its folder.
  void Wiring() {
    const platform::ActionRegistry& actions = platform_.actions();
    const WiringLookup lookup{
        .has_action = [&actions](std::string_view a) { return actions.Has(a); },
        .has_object =
            [this](std::string_view o) { return platform_.scene().Exists(o) || InChapter(o); },
        // Only the module: whether it takes the use is asked at the drop.
        .has_use = [this](std::string_view module,
                          std::string_view) { return world_.Has(module) || InChapter(module); },
    };
    for (const auto& [file, tree] : trees_) CheckSceneWiring(*tree, file, lookup, faults_);
  }

  // A folder of the chapter's data, or a module of the chapter's own folder.
  // The name comes from data: only a plain name may reach a path.
  bool InChapter(std::string_view name) const {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) return false;
    std::error_code ec;
    const std::string text(name);
    return fs::is_directory(platform_.AssetsRoot() / "levels" / level_ / text, ec) ||
           platform_.modules().Exists(fmt::sprintf("assets/levels/%s/mod_%s", level_, text));
  }

  std::string Relative(const fs::path& file) const {
    return file.lexically_relative(platform_.AssetsRoot()).generic_string();
  }

  struct LoadedTree {
    std::string file;
    std::shared_ptr<const platform::SceneTree> tree;
  };

  World& world_;
  platform::Platform& platform_;
  const std::string& level_;
  std::vector<ContentFault> faults_;
  std::set<fs::path> files_seen_;
  std::vector<LoadedTree> trees_;
};

}  // namespace

std::vector<ContentFault> CheckChapterWorld(World& world, const std::string& level) {
  return WorldCheck(world, level).Run();
}

}  // namespace game
