/*
 * Checks registered modules and scene files against freshly built engines, one per chapter group,
 * and collects what does not resolve. CheckContent sorts scene files and module paths by chapter,
 * with the empty key for shared content, then runs a GroupCheck for each module group. Within a
 * group the order matters: string tables, scene files, module declarations, then handler wiring,
 * since each step asks the engine state left by the earlier ones. All groups append to one fault
 * list, which drops repeats.
 */
#include "game/shared/content_check.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "game/shared/common/common_module.h"
#include "game/shared/game_module.h"
#include "game/shared/scene_text_ids.h"
#include "game/shared/scene_wiring.h"
#include "platform/platform.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLevelsFolder = "levels";
constexpr std::string_view kSharedLevelFolder = "common";
constexpr std::string_view kLevelsPrefix = "assets/levels/";
constexpr std::string_view kSceneFile = "scene.json";

// The same for a scene file, by its path relative to the assets root.
std::string ChapterOfFile(const fs::path& relative) {
  // Path iteration goes by component, so levels/ch1/room/scene.json gives "ch1", while
  // hud/scene.json and levels/common/x/scene.json give the empty shared key.
  auto part = relative.begin();
  if (part == relative.end() || *part != kLevelsFolder) return {};
  ++part;
  // A file right under levels/ belongs to no chapter folder.
  if (part == relative.end() || std::next(part) == relative.end()) return {};
  return *part == kSharedLevelFolder ? std::string() : part->string();
}

// The scene files of the assets, by chapter, each list sorted.
std::map<std::string, std::vector<fs::path>> SceneFilesByChapter(const fs::path& root) {
  std::map<std::string, std::vector<fs::path>> files;
  std::error_code ec;
  // The error_code forms keep file system errors from throwing: a root that cannot be opened
  // leaves the map empty, and a failed step ends the walk with the files found so far.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() != kSceneFile || !it->is_regular_file(ec)) continue;
    const fs::path relative = it->path().lexically_relative(root);
    files[ChapterOfFile(relative)].push_back(relative);
  }
  // Directory order is unspecified; sorting keeps the load order, and with it the order of the
  // faults, the same on every run.
  for (auto& [chapter, list] : files) std::sort(list.begin(), list.end());
  return files;
}

std::map<std::string, std::vector<std::string>> ModulesByChapter(
    const std::vector<std::string>& paths) {
  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& path : paths) groups[ChapterOfModule(path)].push_back(path);
  return groups;
}

// A fresh engine with the setup's modules registered.
std::unique_ptr<platform::Platform> MakePlatform(const ContentCheckSetup& setup) {
  platform::PlatformOptions options;
  options.assets_root = setup.assets_root;
  options.data_dir = setup.data_dir;
  auto engine = std::make_unique<platform::Platform>(options);
  if (setup.register_modules) setup.register_modules(engine->modules());
  return engine;
}

// One chapter's modules on one engine loaded with what their world loads.
class GroupCheck {
 public:
  // Keeps references to both arguments, so the setup and the fault list must outlive the group.
  // The engine is the group's own, which keeps one chapter's scene objects from satisfying another
  // chapter's names.
  GroupCheck(const ContentCheckSetup& setup, std::vector<ContentFault>& faults)
      : setup_(setup), faults_(faults), engine_(MakePlatform(setup)) {}

  // The tables go first because loading a scene also looks up the text ids it shows.
  void LoadData(const std::vector<fs::path>& files) {
    for (std::string_view table : CommonModule::kStringTables)
      engine_->strings().LoadTable(setup_.assets_root, table);
    for (const fs::path& file : files) LoadScene(file);
  }

  void CheckModule(const std::string& path) {
    const ContentDeclaration declared = Declared(path);
    std::vector<ContentFault> found;
    // The check holds declared by reference, so it is a named local that lives through the call.
    // Faults land in a local list first so that each passes through the duplicate test in Add.
    CheckDeclared(*engine_, {.source = path, .declared = declared}, found);
    for (ContentFault& fault : found) Add(std::move(fault));
  }

  // After every file is loaded: a handler may name a place of another file.
  void CheckWiring() {
    const platform::SceneGraph& scene = engine_->scene();
    const WiringLookup lookup{
        .has_object = [&scene](std::string_view o) { return scene.Exists(o); }};
    for (const fs::path& relative : wired_) {
      // Only paths were kept at load time, so the file is read again as a tree; the lookup answers
      // from the scene graph, which by now holds all the group's files.
      const std::optional<platform::Value> tree =
          engine_->loader().ReadSceneFile(setup_.assets_root / relative);
      std::vector<ContentFault> found;
      if (tree) CheckSceneWiring(*tree, relative.generic_string(), lookup, found);
      for (ContentFault& fault : found) Add(std::move(fault));
    }
  }

  // Asks a module that belongs to no world: declarations come from tables.
  ContentDeclaration Declared(const std::string& path) const {
    // The module is made but never bound, so its Loaded hook does not run. A path that yields no
    // module, or one that is not a GameModule, answers an empty declaration. The result is
    // returned by value and outlives the module.
    const std::unique_ptr<platform::Module> made = engine_->modules().Create(path);
    const auto* module = dynamic_cast<const GameModule*>(made.get());
    return module ? module->DeclaredContent() : ContentDeclaration{};
  }

 private:
  void LoadScene(const fs::path& relative) {
    const fs::path file = setup_.assets_root / relative;
    // A file that fails to load adds this one fault and is left out of both the wiring and the
    // text checks.
    if (!engine_->loader().LoadFile(file, platform::roots::kStorage)) {
      Add({.kind = ContentFaultKind::kSceneData, .source = relative.generic_string()});
      return;
    }
    // The actions are those of chapters' data.
    if (!ChapterOfFile(relative).empty()) wired_.push_back(relative);
    CheckSceneTexts(relative, engine_->loader().ReadSceneFile(file));
  }

  // The texts a scene file's objects show are the file's own to resolve.
  void CheckSceneTexts(const fs::path& relative, const std::optional<platform::Value>& tree) {
    if (!tree) return;
    for (const std::string& text : SceneTextIds(*tree))
      if (!engine_->strings().Has(text))
        Add({.kind = ContentFaultKind::kText, .source = relative.generic_string(), .name = text});
  }

  void Add(ContentFault fault) {
    // Kind, source, name and object together identify a fault; the first one found stays.
    const bool known = std::any_of(faults_.begin(), faults_.end(), [&](const ContentFault& f) {
      return f.kind == fault.kind && f.source == fault.source && f.name == fault.name &&
             f.object == fault.object;
    });
    // Every group loads the shared files: their faults are told once.
    if (!known) faults_.push_back(std::move(fault));
  }

  const ContentCheckSetup& setup_;
  std::vector<ContentFault>& faults_;
  std::unique_ptr<platform::Platform> engine_;
  // The chapter scene files that loaded, in load order; filled by LoadScene and read by
  // CheckWiring.
  std::vector<fs::path> wired_;
};

std::map<std::string, std::vector<std::string>> RegisteredByChapter(
    const ContentCheckSetup& setup) {
  // This engine serves only to list the registered paths and is destroyed at the end of the
  // statement, after the grouping has copied them.
  return ModulesByChapter(MakePlatform(setup)->modules().Paths());
}

// What a world running a module of `chapter` loads.
std::vector<fs::path> WorldFiles(const std::map<std::string, std::vector<fs::path>>& files,
                                 const std::string& chapter) {
  std::vector<fs::path> out;
  // Shared files come before the chapter's own. For "ch1" the passes are "" and then "ch1"; for
  // the shared group the loop stops after the first pass, since both keys are "" and the files
  // would be listed twice.
  for (const std::string& group : {std::string(), chapter}) {
    auto it = files.find(group);
    if (it != files.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    if (chapter.empty()) break;
  }
  return out;
}

}  // namespace

std::string ChapterOfModule(std::string_view path) {
  if (!path.starts_with(kLevelsPrefix)) return {};
  path.remove_prefix(kLevelsPrefix.size());
  const std::string_view chapter = path.substr(0, path.find('/'));
  // With no slash after the folder name, find gives npos and chapter equals the whole rest:
  // "assets/levels/ch1/room" gives "ch1", but "assets/levels/ch1" gives "".
  if (chapter == kSharedLevelFolder || chapter == path) return {};
  return std::string(chapter);
}

void CheckDeclared(platform::Platform& engine, const DeclaredCheck& check,
                   std::vector<ContentFault>& faults) {
  // A module may name one object from several rows: one fault for it.
  std::set<std::string_view> seen;
  // The set holds views into the declared strings, which outlive it. Names enter it only when
  // missing, so it serves just to report each once.
  for (const std::string& object : check.declared.objects)
    if (!engine.scene().Exists(object) && seen.insert(object).second)
      faults.push_back({.kind = ContentFaultKind::kObject, .source = check.source, .name = object});
  if (!check.texts) return;
  // Cleared so that a text id spelled like a missing object still gets its own fault.
  seen.clear();
  for (const std::string& text : check.declared.texts)
    if (!engine.strings().Has(text) && seen.insert(text).second)
      faults.push_back({.kind = ContentFaultKind::kText, .source = check.source, .name = text});
}

std::vector<ContentFault> CheckContent(const ContentCheckSetup& setup) {
  std::vector<ContentFault> faults;
  const auto files = SceneFilesByChapter(setup.assets_root);
  // The groups come from the registered modules, so a chapter folder with scene files but no
  // module is not visited. The map's order puts the shared group first, and its faults lead the
  // list.
  for (const auto& [chapter, paths] : RegisteredByChapter(setup)) {
    GroupCheck group(setup, faults);
    group.LoadData(WorldFiles(files, chapter));
    for (const std::string& path : paths) group.CheckModule(path);
    group.CheckWiring();
  }
  return faults;
}

std::vector<std::string> DeclaredEvents(const ContentCheckSetup& setup, std::string_view chapter) {
  const auto groups = RegisteredByChapter(setup);
  auto it = groups.find(std::string(chapter));
  if (it == groups.end()) return {};
  std::vector<ContentFault> unused;
  // No data is loaded here: declarations need only the module registry, and the fault list just
  // satisfies the constructor.
  GroupCheck group(setup, unused);
  std::set<std::string> events;
  for (const std::string& path : it->second) {
    const ContentDeclaration declared = group.Declared(path);
    events.insert(declared.events.begin(), declared.events.end());
  }
  return {events.begin(), events.end()};
}

std::string Describe(const ContentFault& fault) {
  switch (fault.kind) {
    case ContentFaultKind::kSceneData:
      return fmt::format("scene data '{}' does not load", platform::ForTrace(fault.source));
    case ContentFaultKind::kObject:
      return fmt::format("object '{}' of {} is in no scene data its world loads",
                         platform::ForTrace(fault.name), platform::ForTrace(fault.source));
    case ContentFaultKind::kText:
      return fmt::format("text id '{}' of {} is in no string table", platform::ForTrace(fault.name),
                         platform::ForTrace(fault.source));
    case ContentFaultKind::kModule:
      return fmt::format("module '{}' cannot be loaded", platform::ForTrace(fault.source));
    case ContentFaultKind::kAction:
      return fmt::format("'{}' in {} names action '{}', which is no action of the game",
                         platform::ForTrace(fault.object), platform::ForTrace(fault.source),
                         platform::ForTrace(fault.name));
    case ContentFaultKind::kEvent:
      return fmt::format("'{}' in {} runs '{}' on handler event '{}', which it does not run on",
                         platform::ForTrace(fault.object), platform::ForTrace(fault.source),
                         platform::ForTrace(fault.action), platform::ForTrace(fault.name));
    case ContentFaultKind::kTarget:
      return fmt::format("'{}' in {} names '{}' for '{}', which its world does not hold",
                         platform::ForTrace(fault.object), platform::ForTrace(fault.source),
                         platform::ForTrace(fault.name), platform::ForTrace(fault.action));
    case ContentFaultKind::kHint:
      return fmt::format(
          "the hint of '{}' points at '{}' ({}), which is in no scene data its "
          "world loads",
          platform::ForTrace(fault.source), platform::ForTrace(fault.name),
          platform::ForTrace(fault.action));
    case ContentFaultKind::kAnimResource:
      // An empty action means the resource has no data at all; otherwise it names the function
      // that is lacking.
      if (fault.action.empty())
        return fmt::format("animation resource '{}' has no placeholder data",
                           platform::ForTrace(fault.name));
      return fmt::format("animation resource '{}' has no animation function '{}'",
                         platform::ForTrace(fault.name), platform::ForTrace(fault.action));
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return {};
}

}  // namespace game
