// Each built chapter's item drops against the use steps of its walkthrough
// and the hint targets of its steps, in the live chapter on the game's own
// assets; and the check refusing a copy of the drops with a wrong pair. A
// chapter still being built is checked where its modules are: the rows of
// the places built and the drops into them.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/hint_record_faults.h"
#include "support/chapter/use_pair_faults.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using testing_support::UsePair;

std::vector<const ChapterSpec*> BuiltChapters() {
  std::vector<const ChapterSpec*> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries())
    if (entry.spec) out.push_back(entry.spec);
  return out;
}

// Stand-ins in the places of the modules not built yet, so the chapter starts.
testing_support::ChapterRigSetup LiveSetup(const ChapterSpec& spec) {
  return {.assets_root = HOG_SOURCE_ASSETS,
          .content = [&spec](platform::ModuleRegistry& r,
                             testing_support::ChapterJournal&) { RegisterChapterModules(r, spec); },
          .stand_ins = testing_support::StandInsOf(spec),
          .chapter = spec};
}

// The places of a chapter still being built whose module is not there yet:
// its rows without a factory, and the composite items of its walkthrough
// that its inventory does not hold yet.
std::set<std::string> UnbuiltPlaces(const ChapterSpec& spec, World& world,
                                    const WalkthroughTable& table) {
  std::set<std::string> places;
  if (testing_support::WholeChapter(spec)) return places;
  for (const SceneModuleRow& row : spec.scenes)
    if (!row.factory) places.insert(SceneModuleName(row));
  const auto* inventory = world.FindAs<LevelInventoryModule>(spec.inventory.name);
  for (const ProgressRow& row : table.rows)
    if (row.place.starts_with("inv_") &&
        (!inventory || !inventory->deploy_inventory.contains(row.place.substr(4))))
      places.insert(row.place);
  return places;
}

// An opening record points at the exit of the room before, which comes
// with that room's module.
bool ExitOfUnbuiltRoom(const std::optional<std::string>& place,
                       const std::set<std::string>& unbuilt) {
  if (!place || !place->starts_with("grm_")) return false;
  const std::string rest = place->substr(4);
  return unbuilt.contains("rm_" + rest.substr(0, rest.find('_')));
}

// The chapter started on a fresh profile, with its item data, its
// walkthrough and the hint records its modules registered.
class ChapterUsePairsTest : public ::testing::TestWithParam<const ChapterSpec*> {
 protected:
  void SetUp() override {
    const ChapterSpec& spec = *GetParam();
    rig_.NewProfile();
    rig_.Start();
    platform::Platform& p = rig_.platform();
    const std::string items = "assets/levels/" + spec.name + "/mod_" + spec.inventory.name;
    const std::optional<platform::Value> data =
        p.loader().ReadSceneFile(p.loader().ScenePath(p.AssetsRoot(), items));
    ASSERT_TRUE(data.has_value()) << items;
    const WalkthroughTable table =
        LoadWalkthroughFile(p.loader(), p.log(), {p.AssetsRoot(), WalkthroughFileOf(spec.name)});
    ASSERT_TRUE(table.Ok());
    const std::set<std::string> unbuilt = UnbuiltPlaces(spec, rig_.world(), table);
    unbuilt_ = unbuilt;
    // A pair into a built module whose use is a step of an unbuilt place (a
    // composite item the inventory does not hold yet) waits for that place.
    std::map<std::string, std::string> place_of;
    for (const ProgressRow& row : table.rows) place_of[row.event] = row.place;
    std::vector<UsePair> pairs;
    testing_support::CollectUsePairs(*data, pairs);
    for (const UsePair& pair : pairs)
      if (!unbuilt.contains(pair.module) && !unbuilt.contains(place_of[pair.use]))
        pairs_.push_back(pair);
    if (pairs_.empty() && !unbuilt.empty())
      GTEST_SKIP() << "no item of " << spec.name << " drops into a module built yet";
    ASSERT_FALSE(pairs_.empty());
    for (const ProgressRow& row : table.rows)
      if (!unbuilt.contains(row.place)) {
        world_.rows.insert(row.event);
        row_events_.push_back(row.event);
      }
    world_.item_of_use = [this](const std::string& event) -> std::optional<std::string> {
      const std::optional<HintRecord> record = rig_.hubs().common_impl.FindHintRecord(event);
      if (!record || record->type != "use") return std::nullopt;
      return record->inv_obj;
    };
    world_.module = [this](const std::string& name) { return rig_.world().Find(name); };
  }

  testing_support::ChapterRig rig_{LiveSetup(*GetParam())};
  std::vector<UsePair> pairs_;
  testing_support::UsePairWorld world_;
  std::set<std::string> unbuilt_;
  // The built places' rows, in the file's order.
  std::vector<std::string> row_events_;
};

TEST_P(ChapterUsePairsTest, EveryUseStepIsAPairOfItsItemAndEveryPairAUseOfIt) {
  EXPECT_THAT(testing_support::UseRowFaults(pairs_, world_), IsEmpty());
  EXPECT_THAT(testing_support::UsePairFaults(pairs_, world_), IsEmpty());
}

// A pair turned to another item's use: the drop no longer offers its own
// use, and the pair names a use that takes another item.
TEST_P(ChapterUsePairsTest, ACopyWithAPairNamingAWrongUseIsRefused) {
  std::vector<UsePair> copy = pairs_;
  auto other = std::find_if(copy.begin(), copy.end(),
                            [&](const UsePair& p) { return p.item != copy.front().item; });
  ASSERT_NE(other, copy.end());
  const std::string lost = copy.front().use;
  copy.front().use = other->use;
  const std::vector<std::string> pair_faults = testing_support::UsePairFaults(copy, world_);
  EXPECT_THAT(pair_faults,
              ::testing::Contains(::testing::HasSubstr(testing_support::Describe(copy.front()) +
                                                       ": the use takes " + other->item)));
  const std::vector<std::string> row_faults = testing_support::UseRowFaults(copy, world_);
  EXPECT_EQ(row_faults.size() == 1 && row_faults.front().starts_with(lost + ": not among"), true)
      << ::testing::PrintToString(row_faults);
}

bool Unbuilt(const ChapterSpec& spec, const std::string& module) {
  for (const game::SceneModuleRow& row : spec.scenes)
    if (game::SceneModuleName(row) == module) return !row.factory;
  return false;
}

// A pair taken out of a copy: its use step is no longer offered by the
// item, and every other pair still holds.
TEST_P(ChapterUsePairsTest, ACopyWithoutAUsePairLeavesItsUseStepUnoffered) {
  const auto once = [this](const UsePair& p) {
    return p.use.starts_with("use_") &&
           std::count_if(pairs_.begin(), pairs_.end(),
                         [&](const UsePair& q) { return q.item == p.item && q.use == p.use; }) == 1;
  };
  const auto removed = std::find_if(pairs_.begin(), pairs_.end(), once);
  ASSERT_NE(removed, pairs_.end());
  std::vector<UsePair> copy = pairs_;
  copy.erase(copy.begin() + (removed - pairs_.begin()));
  EXPECT_THAT(
      testing_support::UseRowFaults(copy, world_),
      ::testing::ElementsAre(removed->use + ": not among the UseItem pairs of " + removed->item));
  EXPECT_THAT(testing_support::UsePairFaults(copy, world_), IsEmpty());
}

// What a step's hint marks or opens is in the chapter world: a hint whose
// target is missing shows nothing and still spends its charge.
TEST_P(ChapterUsePairsTest, EveryHintTargetOfAStepExists) {
  std::vector<std::string> faults;
  for (const std::string& event : world_.rows) {
    const std::optional<HintRecord> record = rig_.hubs().common_impl.FindHintRecord(event);
    // The start room's opening names a gate of no room: it is entered
    // through none, and sets its event itself.
    if (!record || record->room == "rm_") continue;
    // A room not built yet has only its root: its targets come with it.
    if (Unbuilt(*GetParam(), record->room)) continue;
    for (const game::HintTargetField& field : game::kHintTargetFields) {
      const std::optional<std::string>& target = (*record).*field.member;
      if (ExitOfUnbuiltRoom(target, unbuilt_)) continue;
      if (target && !target->empty() && !rig_.scene().Exists(*target))
        faults.push_back(event + ": " + field.name + " '" + *target + "' does not exist");
    }
  }
  EXPECT_THAT(faults, IsEmpty());
}

// Every step the hint can show has its record, and every record marks what
// lies where it leads the player; the rows without one are the chapter's
// facts' list. Damaged copies: a record lost, a record led to another room.
TEST_P(ChapterUsePairsTest, EveryStepHasAHintRecordMarkingWhereItLeads) {
  const platform::SceneGraph& scene = rig_.scene();
  testing_support::HintRecordWorld hints{
      .rows = row_events_,
      .unhinted = testing_support::FactsOf(*GetParam()).walkthrough.unhinted,
      .record =
          [this](const std::string& event) {
            return rig_.hubs().common_impl.FindHintRecord(event);
          },
      .lies_in =
          [&scene](const std::string& object, const std::string& place) {
            for (std::string at = object; !at.empty(); at = scene.ParentName(at))
              if (at == place) return true;
            return false;
          }};
  EXPECT_THAT(testing_support::MissingHintFaults(hints), IsEmpty());
  EXPECT_THAT(testing_support::HintPlaceFaults(hints), IsEmpty());

  const auto recorded = std::find_if(row_events_.begin(), row_events_.end(), [&](const auto& e) {
    return hints.record(e) && !testing_support::Listed(hints.unhinted, e);
  });
  ASSERT_NE(recorded, row_events_.end());
  const std::string lost = *recorded;
  testing_support::HintRecordWorld without = hints;
  without.record = [&hints, lost](const std::string& event) {
    return event == lost ? std::nullopt : hints.record(event);
  };
  EXPECT_THAT(testing_support::MissingHintFaults(without),
              ::testing::ElementsAre(lost + ": no hint record, and none is said to lack one"));

  const auto in_room = std::find_if(row_events_.begin(), row_events_.end(), [&](const auto& e) {
    const std::optional<HintRecord> r = hints.record(e);
    return r && r->type == "get" && !r->zz;
  });
  ASSERT_NE(in_room, row_events_.end());
  const std::string moved = *in_room;
  testing_support::HintRecordWorld elsewhere = hints;
  elsewhere.record = [&hints, moved](const std::string& event) {
    std::optional<HintRecord> r = hints.record(event);
    if (r && event == moved) r->room = "rm_nosuchroom";
    return r;
  };
  EXPECT_THAT(testing_support::HintPlaceFaults(elsewhere),
              ::testing::ElementsAre(::testing::StartsWith(moved + ": get_obj '")));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterUsePairsTest, ::testing::ValuesIn(BuiltChapters()),
                         [](const ::testing::TestParamInfo<const ChapterSpec*>& info) {
                           return info.param->name;
                         });

}  // namespace
}  // namespace game
