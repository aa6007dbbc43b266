// Each chapter's own modules against the scene data and string tables it
// plays on, run over every chapter of the catalogue.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/shared/content_check.h"
#include "game/shared/game_module.h"
#include "platform/platform.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/damaged_assets.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using ::testing::IsEmpty;
using testing_support::CatalogueChapter;

// The scene files of the HUD and the shared level data, which every world loads.
std::vector<fs::path> HudSceneFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().filename() != "scene.json") continue;
    const fs::path relative = entry.path().lexically_relative(root);
    auto part = relative.begin();
    const bool shared =
        *part != "levels" || (std::next(part) != relative.end() && *std::next(part) == "common");
    if (shared) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

platform::PlatformOptions EngineOptions(const fs::path& data_dir, const fs::path& assets) {
  platform::PlatformOptions options;
  options.data_dir = data_dir;
  options.assets_root = assets;
  return options;
}

// The room whose exit leads into `room`, when `object` is that exit
// ("grm_mediumsstudy_abandonedhall" into "rm_abandonedhall"): a first
// visit's hint points at the exit the player takes in the other room.
std::optional<std::string> EntryExitRoom(const std::string& object, const std::string& room) {
  const std::string prefix = "grm_";
  const std::string suffix = "_" + room.substr(room.find('_') + 1);
  if (!room.starts_with("rm_") || !object.starts_with(prefix) || !object.ends_with(suffix) ||
      object.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  return "rm_" + object.substr(prefix.size(), object.size() - prefix.size() - suffix.size());
}

// What a check of one chapter runs on.
struct ChapterData {
  const CatalogueChapter& chapter;
  fs::path assets;
  fs::path data_dir;

  // "assets/levels/<chapter>/".
  std::string Prefix() const { return "assets/levels/" + chapter.Name() + "/"; }
};

// One module on an engine that holds only the HUD, the chapter's item
// objects and the module's own scene data: a name that lives in another
// room's data is missing where the module runs alone (a replay).
class OwnDataCheck {
 public:
  OwnDataCheck(const ChapterData& data, const std::string& path)
      : data_(data), engine_(EngineOptions(data.data_dir, data.assets)), path_(path) {
    data_.chapter.Register(engine_.modules());
  }

  // "<module>: ..." for each scene file that does not load and each declared
  // object not found.
  std::vector<std::string> Faults() {
    std::vector<fs::path> files = HudSceneFiles(data_.assets);
    files.push_back(ScenePath(InventoryModulePath(*data_.chapter.spec)));
    files.push_back(ScenePath(path_));
    for (const fs::path& file : files) Load(file);
    // Entry exits are looked up in their own room's data, loaded last.
    const std::string room = fs::path(path_).parent_path().filename().string();
    std::vector<std::pair<std::string, std::string>> exits;
    for (const std::string& object : Declared().objects) {
      if (engine_.scene().Exists(object)) continue;
      if (std::optional<std::string> from = EntryExitRoom(object, room))
        exits.emplace_back(object, *from);
      else
        faults_.push_back(path_ + ": object '" + object +
                          "' is in neither its scene data, the chapter's items nor the HUD");
    }
    for (const auto& [object, from] : exits) {
      Load(ScenePath(data_.Prefix() + from + "/mod_" + from.substr(3)));
      if (!engine_.scene().Exists(object))
        faults_.push_back(path_ + ": entry exit '" + object + "' is not in " + from + "'s data");
    }
    return faults_;
  }

  // The module's own scene file, relative to the assets root.
  fs::path OwnFile() { return ScenePath(path_).lexically_relative(data_.assets); }

  ContentDeclaration Declared() {
    const std::unique_ptr<platform::Module> made = engine_.modules().Create(path_);
    const auto* module = dynamic_cast<const GameModule*>(made.get());
    return module ? module->DeclaredContent() : ContentDeclaration{};
  }

 private:
  fs::path ScenePath(std::string_view module_path) {
    return engine_.loader().ScenePath(data_.assets, module_path);
  }

  void Load(const fs::path& file) {
    if (!loaded_.insert(file).second) return;
    if (!engine_.loader().LoadFile(file, platform::roots::kStorage))
      faults_.push_back(path_ + ": scene data " + file.generic_string() + " does not load");
  }

  const ChapterData& data_;
  platform::Platform engine_;
  std::string path_;
  std::set<fs::path> loaded_;
  std::vector<std::string> faults_;
};

class ChapterContentTest : public ::testing::TestWithParam<CatalogueChapter> {
 protected:
  testing_support::TempDir dir_;
  ChapterData data_{GetParam(), testing_support::AssetsOf(dir_, GetParam()), dir_.path() / "data"};
};

// A gate into a module of the chapter not built yet names what its world
// holds only once the module is built.
bool NamesUnbuilt(const ChapterSpec& spec, const ContentFault& fault) {
  if (fault.kind != ContentFaultKind::kTarget) return false;
  for (const SceneModuleRow& row : spec.scenes)
    if (!row.factory && fault.name == SceneModuleName(row)) return true;
  return false;
}

TEST_P(ChapterContentTest, EveryObjectAndTextItsModulesNameExists) {
  const ContentCheckSetup setup{
      data_.assets, data_.data_dir,
      [this](platform::ModuleRegistry& registry) { data_.chapter.Register(registry); }};
  std::vector<std::string> lines;
  for (const ContentFault& f : CheckContent(setup))
    if (!NamesUnbuilt(*GetParam().spec, f)) lines.push_back(Describe(f));
  EXPECT_THAT(lines, IsEmpty());
}

TEST_P(ChapterContentTest, EveryObjectAModuleNamesIsInItsOwnDataTheItemsOrTheHud) {
  std::vector<std::string> paths;
  {
    platform::Platform engine(EngineOptions(data_.data_dir, data_.assets));
    data_.chapter.Register(engine.modules());
    paths = engine.modules().Paths();
  }
  std::vector<std::string> faults;
  // The check is not empty: each room, scene and mini-game of the chapter is
  // registered and declares what it names; a row without a factory is a
  // module not built yet.
  for (const SceneModuleRow& scene : data_.chapter.spec->scenes) {
    if (!scene.factory) continue;
    const std::string path = SceneModulePath(*data_.chapter.spec, scene);
    if (std::find(paths.begin(), paths.end(), path) == paths.end())
      faults.push_back(path + ": not registered");
    else if (OwnDataCheck(data_, path).Declared().objects.empty())
      faults.push_back(path + ": declares no object");
  }
  for (const std::string& path : paths) {
    ASSERT_TRUE(path.starts_with(data_.Prefix())) << path;
    for (std::string& fault : OwnDataCheck(data_, path).Faults())
      faults.push_back(std::move(fault));
  }
  EXPECT_THAT(faults, IsEmpty());
}

// Whether an object of that name, holding no other, lies under the node:
// taking it out takes out nothing else.
bool HoldsLeaf(const platform::Value& node, const std::string& name) {
  auto c = node.find("children");
  if (!node.is_object() || c == node.end() || !c->is_array()) return false;
  return std::any_of(c->begin(), c->end(), [&](const platform::Value& n) {
    const bool leaf = !n.contains("children") || n["children"].empty();
    return (leaf && n.is_object() && n.value("name", "") == name) || HoldsLeaf(n, name);
  });
}

// A copy of the chapter's data without one object its first built module
// names in its own scene data fails both checks, naming the object.
TEST_P(ChapterContentTest, ACopyWithoutAnObjectAModuleNamesIsRefused) {
  if (!data_.chapter.own_assets.empty()) GTEST_SKIP() << "a fixture chapter";
  const std::vector<SceneModuleRow>& scenes = data_.chapter.spec->scenes;
  const auto built = std::find_if(scenes.begin(), scenes.end(),
                                  [](const SceneModuleRow& row) { return bool(row.factory); });
  if (built == scenes.end()) GTEST_SKIP() << "no module of the chapter is built";
  const std::string path = SceneModulePath(*data_.chapter.spec, *built);
  OwnDataCheck shipped(data_, path);
  const std::string file = shipped.OwnFile().generic_string();
  const platform::Value own = testing_support::ReadGameFile(file);
  std::string object;
  for (const std::string& name : shipped.Declared().objects)
    if (HoldsLeaf(own, name)) {
      object = name;
      break;
    }
  ASSERT_FALSE(object.empty()) << path << " names nothing of its own data";

  // A whole copy: the check walks the folders, and a linked one is not walked.
  testing_support::TempDir broken_dir;
  fs::copy(HOG_SOURCE_ASSETS, broken_dir.path() / "assets", fs::copy_options::recursive);
  std::ofstream(broken_dir.path() / "assets" / file)
      << testing_support::WithoutObject(file, object);
  const ChapterData broken{GetParam(), broken_dir.path() / "assets", broken_dir.path() / "data"};
  EXPECT_THAT(
      OwnDataCheck(broken, path).Faults(),
      ::testing::ElementsAre(path + ": object '" + object +
                             "' is in neither its scene data, the chapter's items nor the HUD"));
  const ContentCheckSetup setup{
      broken.assets, broken.data_dir,
      [&broken](platform::ModuleRegistry& registry) { broken.chapter.Register(registry); }};
  std::vector<std::string> lines;
  for (const ContentFault& f : CheckContent(setup)) lines.push_back(Describe(f));
  EXPECT_THAT(lines, ::testing::ElementsAre("object '" + object + "' of " + path +
                                            " is in no scene data its world loads"));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterContentTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game
