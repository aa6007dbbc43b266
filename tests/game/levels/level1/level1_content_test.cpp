// Chapter 1's item drops against the use steps of its walkthrough and the
// hint targets of its steps, in the live chapter; its modules against the
// scene data are checked over the catalogue.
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
#include "game/shared/content_check.h"
#include "game/shared/game_module.h"
#include "game/shared/hubs.h"
#include "platform/platform.h"
#include "support/level1_registration.h"
#include "support/level1_rig.h"
#include "support/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using ::testing::IsEmpty;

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
