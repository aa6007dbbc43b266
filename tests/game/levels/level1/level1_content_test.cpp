// Chapter 1's own modules against the game's scene data and string tables,
// and its item drops against the use steps of its walkthrough.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "support/level1_registration.h"
#include "game/shared/content_check.h"
#include "game/shared/game_module.h"
#include "platform/platform.h"
#include "support/level1_rig.h"
#include "support/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using ::testing::IsEmpty;

constexpr std::string_view kChapterPrefix = "assets/levels/level1/";

TEST(Level1ContentTest, EveryObjectAndTextItsModulesNameExists) {
  testing_support::TempDir dir;
  const ContentCheckSetup setup{HOG_SOURCE_ASSETS, dir.path(),
                                testing_support::RegisterLevel1Modules};
  std::vector<std::string> lines;
  for (const ContentFault& f : CheckContent(setup)) lines.push_back(Describe(f));
  EXPECT_THAT(lines, IsEmpty());
}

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

platform::PlatformOptions EngineOptions(const fs::path& data_dir) {
  platform::PlatformOptions options;
  options.data_dir = data_dir;
  options.assets_root = HOG_SOURCE_ASSETS;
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

// One module on an engine that holds only the HUD, the chapter's item
// objects and the module's own scene data: a name that lives in another
// room's data is missing where the module runs alone (a replay).
class OwnDataCheck {
 public:
  OwnDataCheck(const fs::path& data_dir, const std::string& path)
      : engine_(EngineOptions(data_dir)), path_(path) {
    testing_support::RegisterLevel1Modules(engine_.modules());
  }

  // "<module>: ..." for each scene file that does not load and each declared
  // object not found.
  std::vector<std::string> Faults() {
    std::vector<fs::path> files = HudSceneFiles(HOG_SOURCE_ASSETS);
    files.push_back(ScenePath(level1::Level1InvModule::kPath));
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
      Load(ScenePath(std::string(kChapterPrefix) + from + "/mod_" + from.substr(3)));
      if (!engine_.scene().Exists(object))
        faults_.push_back(path_ + ": entry exit '" + object + "' is not in " + from + "'s data");
    }
    return faults_;
  }

  ContentDeclaration Declared() {
    const std::unique_ptr<platform::Module> made = engine_.modules().Create(path_);
    const auto* module = dynamic_cast<const GameModule*>(made.get());
    return module ? module->DeclaredContent() : ContentDeclaration{};
  }

 private:
  fs::path ScenePath(std::string_view module_path) {
    return engine_.loader().ScenePath(HOG_SOURCE_ASSETS, module_path);
  }

  void Load(const fs::path& file) {
    if (!loaded_.insert(file).second) return;
    if (!engine_.loader().LoadFile(file, platform::roots::kStorage))
      faults_.push_back(path_ + ": scene data " + file.generic_string() + " does not load");
  }

  platform::Platform engine_;
  std::string path_;
  std::set<fs::path> loaded_;
  std::vector<std::string> faults_;
};

TEST(Level1ContentTest, EveryObjectAModuleNamesIsInItsOwnDataTheItemsOrTheHud) {
  testing_support::TempDir dir;
  std::vector<std::string> paths;
  {
    platform::Platform engine(EngineOptions(dir.path()));
    testing_support::RegisterLevel1Modules(engine.modules());
    paths = engine.modules().Paths();
  }
  std::vector<std::string> faults;
  // The check is not empty: each room, scene and mini-game of the chapter is
  // registered and declares what it names.
  for (const testing_support::StandInRow& scene : testing_support::Level1StandIns()) {
    if (std::find(paths.begin(), paths.end(), scene.path) == paths.end())
      faults.push_back(scene.path + ": not registered");
    else if (OwnDataCheck(dir.path(), scene.path).Declared().objects.empty())
      faults.push_back(scene.path + ": declares no object");
  }
  for (const std::string& path : paths) {
    ASSERT_TRUE(path.starts_with(kChapterPrefix)) << path;
    for (std::string& fault : OwnDataCheck(dir.path(), path).Faults())
      faults.push_back(std::move(fault));
  }
  EXPECT_THAT(faults, IsEmpty());
}

// One [module, use] pair of an item's "UseItem" drop.
struct UsePair {
  std::string item;
  std::string module;
  std::string use;
};

void CollectUsePairs(const platform::Value& node, std::vector<UsePair>& out) {
  if (!node.is_object()) return;
  const platform::Value* drop = nullptr;
  if (auto h = node.find("handlers"); h != node.end() && h->is_object())
    if (auto d = h->find("drop"); d != h->end()) drop = &*d;
  if (drop && drop->value("action", "") == "UseItem") {
    const platform::Value pairs = drop->value("args", platform::Value::array());
    for (const platform::Value& pair : pairs) {
      const bool named =
          pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
      // A pair of another shape is kept as its text: no module answers it.
      out.push_back({node.value("name", ""), named ? pair[0].get<std::string>() : "",
                     named ? pair[1].get<std::string>() : pair.dump()});
    }
  }
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (const platform::Value& child : *c) CollectUsePairs(child, out);
}

// Chapter 1 started on a fresh profile, with its item data, its walkthrough
// and the hint records its modules registered.
class Level1LiveContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.NewProfile();
    rig_.Start();
    platform::Platform& p = rig_.platform();
    const std::optional<platform::Value> items = p.loader().ReadSceneFile(
        p.loader().ScenePath(p.AssetsRoot(), level1::Level1InvModule::kPath));
    ASSERT_TRUE(items.has_value());
    CollectUsePairs(*items, pairs_);
    ASSERT_FALSE(pairs_.empty());
    const WalkthroughTable table =
        LoadWalkthroughFile(p.loader(), p.log(), {p.AssetsRoot(), WalkthroughFileOf("level1")});
    ASSERT_TRUE(table.Ok());
    for (const ProgressRow& row : table.rows) rows_.insert(row.event);
  }

  // The item a use step takes, from its live hint record.
  std::optional<std::string> ItemOfUse(const std::string& event) {
    const std::optional<HintRecord> record = rig_.hubs().common_impl.FindHintRecord(event);
    if (!record || record->type != "use") return std::nullopt;
    return record->inv_obj;
  }

  static std::string Describe(const UsePair& pair) {
    return pair.item + " [" + pair.module + ", " + pair.use + "]";
  }

  testing_support::ChapterRig rig_{testing_support::Level1RigSetup()};
  std::vector<UsePair> pairs_;
  std::set<std::string> rows_;
};

// A use row whose item's drop does not offer it is a use the player can never make.
TEST_F(Level1LiveContentTest, EveryUseStepIsAPairOfItsItem) {
  std::vector<std::string> faults;
  for (const std::string& event : rows_) {
    if (!event.starts_with("use_")) continue;
    const std::optional<std::string> item = ItemOfUse(event);
    if (!item) {
      faults.push_back(event + ": no use record names its item");
      continue;
    }
    const bool offered = std::any_of(pairs_.begin(), pairs_.end(), [&](const UsePair& pair) {
      return pair.item == *item && pair.use == event;
    });
    if (!offered) faults.push_back(event + ": not among the UseItem pairs of " + *item);
  }
  EXPECT_THAT(faults, IsEmpty());
}

// A pair that no module answers, or that names a use of another item, is dead.
TEST_F(Level1LiveContentTest, EveryPairNamesAUseStepThatTakesItsItem) {
  std::vector<std::string> faults;
  for (const UsePair& pair : pairs_) {
    const GameModule* module = rig_.world().Find(pair.module);
    if (!module || !module->HasPredicate(pair.use))
      faults.push_back(Describe(pair) + ": the module has no such use");
    if (!rows_.contains(pair.use)) faults.push_back(Describe(pair) + ": no walkthrough row");
    const std::optional<std::string> item = ItemOfUse(pair.use);
    if (item != pair.item)
      faults.push_back(Describe(pair) + ": the use takes " + item.value_or("no item"));
  }
  EXPECT_THAT(faults, IsEmpty());
}

// What a step's hint marks or opens is in the chapter world: a hint whose
// target is missing shows nothing and still spends its charge.
TEST_F(Level1LiveContentTest, EveryHintTargetOfAStepExists) {
  struct Field {
    const char* name;
    std::optional<std::string> HintRecord::*member;
  };
  const std::vector<Field> fields = {
      {"zz", &HintRecord::zz},
      {"zz_gate", &HintRecord::zz_gate},
      {"get_obj", &HintRecord::get_obj},
      {"inv_obj", &HintRecord::inv_obj},
      {"use_place", &HintRecord::use_place},
      {"clk_place", &HintRecord::clk_place},
      {"clk_obj", &HintRecord::clk_obj},
  };
  std::vector<std::string> faults;
  for (const std::string& event : rows_) {
    const std::optional<HintRecord> record = rig_.hubs().common_impl.FindHintRecord(event);
    if (!record) continue;
    for (const Field& field : fields) {
      const std::optional<std::string>& target = (*record).*field.member;
      if (target && !target->empty() && !rig_.scene().Exists(*target))
        faults.push_back(event + ": " + field.name + " '" + *target + "' does not exist");
    }
  }
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace game
