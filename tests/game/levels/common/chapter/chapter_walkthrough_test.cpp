// Each chapter's walkthrough file against the rules the framework, the
// rules layer and the collectibles rely on, and against what the chapter's
// modules declare they set, start or test. Run over every chapter of the
// catalogue; what one chapter's story holds its table's facts tell.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/common/chapter/chapter_collectibles.h"
#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/common/walkthrough_guard.h"
#include "game/levels/common/walkthrough_lists.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/shared/content_check.h"
#include "platform/action_registry.h"
#include "platform/atomic_file.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/module_registry.h"
#include "support/chapter/bad_walkthroughs.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/item_sources.h"
#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using testing_support::CatalogueChapter;
using testing_support::PlacedEvent;
using testing_support::RewardWins;
using testing_support::RowPrerequisites;
using testing_support::SourceOfUse;
using testing_support::SourceQuery;
using testing_support::Stem;
using testing_support::WalkthroughFacts;

// What a chapter's story holds, as its table tells it.
const WalkthroughFacts& FactsOf(const CatalogueChapter& chapter) {
  return testing_support::FactsOf(*chapter.spec).walkthrough;
}

// The rows that stand at a place whatever their order: the chapter's own,
// and its collectibles in the rooms that hold them.
std::vector<PlacedEvent> PlacesOf(const ChapterSpec& spec) {
  std::vector<PlacedEvent> places = testing_support::FactsOf(spec).walkthrough.places;
  for (const CollectibleRow& row : ChapterCollectibles(spec)) {
    for (const std::string& piece : row.piece_events) places.push_back({piece, row.room});
    if (!row.item_event.empty()) places.push_back({row.item_event, row.room});
  }
  return places;
}

void AddStoryFaults(const WalkthroughTable& table, const ChapterSpec& spec,
                    std::vector<std::string>& faults) {
  const WalkthroughFacts& rules = testing_support::FactsOf(spec).walkthrough;
  for (std::size_t i = 0; i < rules.story.size(); ++i) {
    const PlacedEvent& want = rules.story[i];
    if (i >= table.rows.size() || table.rows[i].event != want.event ||
        table.rows[i].place != want.place)
      faults.push_back(fmt::format("row {} is not {} at {}", i + 1, want.event, want.place));
  }
  for (const RowPrerequisites& row : rules.prerequisites)
    if (row.row >= table.rows.size() || table.rows[row.row].prerequisites != row.prerequisites)
      faults.push_back(fmt::format("row {}: other prerequisites", row.row + 1));
}

void AddOrderFaults(const WalkthroughTable& table, std::vector<std::string>& faults) {
  std::set<std::string> before;
  for (const ProgressRow& row : table.rows) {
    for (const std::string& need : row.prerequisites)
      if (!need.empty() && !before.contains(need)) faults.push_back(row.event + " <- " + need);
    before.insert(row.event);
  }
}

// Only a chapter's last row may be written without a prerequisite list:
// the map's task lights leave such a row out.
void AddListFaults(const WalkthroughTable& table, std::vector<std::string>& faults) {
  for (std::size_t i = 0; i + 1 < table.rows.size(); ++i)
    if (table.rows[i].prerequisites.empty())
      faults.push_back(
          fmt::format("row {} '{}' has no prerequisite list", i + 1, table.rows[i].event));
}

void AddPlaceFaults(const WalkthroughTable& table, const ChapterSpec& spec,
                    std::vector<std::string>& faults) {
  const WalkthroughFacts& rules = testing_support::FactsOf(spec).walkthrough;
  std::map<std::string, std::string> place_of;
  for (const ProgressRow& row : table.rows) place_of[row.event] = row.place;
  std::set<std::string> named;
  for (const PlacedEvent& row : rules.story) named.insert(row.event);
  for (const PlacedEvent& row : PlacesOf(spec)) {
    named.insert(row.event);
    auto it = place_of.find(row.event);
    const std::string found = it == place_of.end() ? "no row" : it->second;
    if (found != row.place) faults.push_back(row.event + " at " + found);
  }
  if (!rules.exact) return;
  for (const ProgressRow& row : table.rows)
    if (!named.contains(row.event)) faults.push_back(row.event + ": a row of no group");
}

void AddBusEventFaults(const WalkthroughTable& table, const WalkthroughFacts& rules,
                       std::vector<std::string>& faults) {
  auto bus = [&rules](const std::string& event) {
    auto is = [&event](const std::string& name) { return event == name; };
    auto opens = [&event](const std::string& p) { return event.starts_with(p); };
    auto ends = [&event](const std::string& p) { return event.ends_with(p); };
    return std::any_of(rules.bus_events.begin(), rules.bus_events.end(), is) ||
           std::any_of(rules.bus_event_prefixes.begin(), rules.bus_event_prefixes.end(), opens) ||
           std::any_of(rules.bus_event_suffixes.begin(), rules.bus_event_suffixes.end(), ends);
  };
  std::set<std::string> start_gets;
  for (const std::string& item : rules.start_items) start_gets.insert("get_" + item.substr(4));
  for (const ProgressRow& row : table.rows) {
    if (bus(row.event)) faults.push_back(row.event + ": a bus event");
    if (start_gets.contains(row.event)) faults.push_back(row.event + ": a start item's get");
    for (const std::string& need : row.prerequisites)
      if (start_gets.contains(need)) faults.push_back(row.event + " waits for " + need);
  }
}

RewardWins RewardWinsOf(const CatalogueChapter& chapter) {
  return testing_support::RewardWinsOf(*chapter.spec);
}

// The events a row waits for, directly or through others.
std::set<std::string> WaitsFor(const WalkthroughTable& table, const ProgressRow& row) {
  std::map<std::string, const ProgressRow*> rows;
  for (const ProgressRow& r : table.rows) rows[r.event] = &r;
  std::set<std::string> seen;
  std::vector<std::string> open(row.prerequisites.begin(), row.prerequisites.end());
  while (!open.empty()) {
    const std::string event = open.back();
    open.pop_back();
    if (!seen.insert(event).second) continue;
    if (const auto it = rows.find(event); it != rows.end())
      open.insert(open.end(), it->second->prerequisites.begin(), it->second->prerequisites.end());
  }
  return seen;
}

// A step in a composite item's window waits, directly or through others,
// for what puts the item in the bar: the window opens only from the bar, so
// a step let come first is one that no player can do (and one the bot
// skips, leaving the item behind a room that may close).
void AddWindowSourceFaults(const WalkthroughTable& table, const SourceQuery& query,
                           std::vector<std::string>& faults) {
  for (const ProgressRow& row : table.rows) {
    if (!row.place.starts_with("inv_")) continue;
    const std::optional<std::vector<std::string>> source =
        SourceOfUse("use_" + row.place.substr(4), query);
    if (!source) continue;
    const std::set<std::string> waits = WaitsFor(table, row);
    for (const std::string& need : *source)
      if (need != row.event && !waits.contains(need))
        faults.push_back(row.event + " in " + row.place + " does not wait for " + need);
  }
}

// Every use row names its item's source among its prerequisites: a hint
// sent to a use before its item is in hand points at nothing the player holds.
void AddSourceFaults(const WalkthroughTable& table, const WalkthroughFacts& rules,
                     const RewardWins& wins, std::vector<std::string>& faults) {
  std::set<std::string> events;
  for (const ProgressRow& row : table.rows) events.insert(row.event);
  const SourceQuery query{events, rules, wins};
  for (const ProgressRow& row : table.rows) {
    if (!row.event.starts_with("use_")) continue;
    const std::optional<std::vector<std::string>> source = SourceOfUse(row.event, query);
    if (!source) {
      faults.push_back(row.event + ": its item has no source");
      continue;
    }
    for (const std::string& need : *source)
      if (std::find(row.prerequisites.begin(), row.prerequisites.end(), need) ==
          row.prerequisites.end())
        faults.push_back(row.event + " does not wait for " + need);
  }
  AddWindowSourceFaults(table, query, faults);
}

// Every fault of the file against the chapter's rules.
std::vector<std::string> RuleFaults(const WalkthroughTable& table, const ChapterSpec& spec,
                                    const RewardWins& wins) {
  std::vector<std::string> faults;
  if (table.rows.empty()) faults.push_back("no rows");
  AddStoryFaults(table, spec, faults);
  AddOrderFaults(table, faults);
  AddListFaults(table, faults);
  AddPlaceFaults(table, spec, faults);
  AddBusEventFaults(table, testing_support::FactsOf(spec).walkthrough, faults);
  AddSourceFaults(table, testing_support::FactsOf(spec).walkthrough, wins, faults);
  return faults;
}

class ChapterWalkthroughTest : public ::testing::TestWithParam<CatalogueChapter> {
 protected:
  void SetUp() override {
    assets_ = testing_support::AssetsOf(dir_, GetParam());
    table_ = LoadWalkthroughFile(loader_, log_, {assets_, WalkthroughFileOf(GetParam().Name())});
  }

  std::set<std::string> Events() const {
    std::set<std::string> out;
    for (const ProgressRow& row : table_.rows) out.insert(row.event);
    return out;
  }
  std::vector<std::string> Declared() {
    const CatalogueChapter chapter = GetParam();
    const ContentCheckSetup setup{
        assets_, dir_.path() / "data",
        [chapter](platform::ModuleRegistry& registry) { chapter.Register(registry); }};
    return DeclaredEvents(setup, chapter.Name());
  }

  testing_support::TempDir dir_;
  std::filesystem::path assets_;
  platform::Log log_;
  platform::Lifetime lifetime_;
  platform::Invoker invoker_{lifetime_, log_};
  platform::SceneGraph scene_{log_};
  platform::ActionRegistry actions_{invoker_, log_};
  platform::SceneLoader loader_{scene_, actions_, invoker_, log_};
  WalkthroughTable table_;
};

TEST_P(ChapterWalkthroughTest, LoadsWithoutAFaultAndOpensAtTheStartRoom) {
  EXPECT_TRUE(table_.Ok());
  EXPECT_THAT(log_.Lines(), IsEmpty());
  ASSERT_FALSE(table_.rows.empty());
  const ProgressRow& first = table_.rows.front();
  EXPECT_EQ(first.place, GetParam().spec->start_room);
  const WalkthroughFacts& rules = FactsOf(GetParam());
  if (!rules.story.empty()) {
    EXPECT_EQ(first.event, rules.story.front().event);
  }
}

// The file's bounds stand far from any chapter's walkthrough, and its copy
// grown past them, or nested deeper than rows go, is refused before its rows
// are read, by the loader and by the menu's lists alike.
TEST_P(ChapterWalkthroughTest, StandsFarInsideTheFilesBoundsAndACopyPastThemIsRefused) {
  const std::string file = WalkthroughFileOf(GetParam().Name());
  const std::optional<std::string> text = platform::ReadFile(assets_ / file);
  ASSERT_TRUE(text);
  EXPECT_LT(text->size(), kMaxWalkthroughBytes / 8);
  EXPECT_FALSE(WalkthroughSteps(assets_, GetParam().Name()).empty());
  nlohmann::json deeper = nlohmann::json::parse(*text);
  deeper["rows"][0]["prerequisites"] = nlohmann::json::array({nlohmann::json::array()});
  const std::filesystem::path damaged = dir_.path() / "damaged";
  std::filesystem::create_directories((damaged / file).parent_path());
  struct Copy {
    std::string text;
    std::string trace;
  };
  const Copy copies[] = {
      {*text + std::string(kMaxWalkthroughBytes, ' '),
       fmt::format("the file has {} bytes, more than {}", text->size() + kMaxWalkthroughBytes,
                   kMaxWalkthroughBytes)},
      {deeper.dump(), "the file nests deeper than 4 levels"},
      {std::string(kMaxWalkthroughBytes, '['), "the file nests deeper than 4 levels"},
  };
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.trace);
    std::ofstream(damaged / file, std::ios::trunc) << copy.text;
    platform::Log log;
    testing_support::WalkthroughReader reader;
    EXPECT_FALSE(reader.Read(damaged, file).Ok());
    EXPECT_THAT(reader.log.Lines(),
                ::testing::ElementsAre("walkthrough " + file + " row 0 '': " + copy.trace));
    EXPECT_THAT(WalkthroughSteps(damaged, GetParam().Name()), IsEmpty());
  }
}

TEST_P(ChapterWalkthroughTest, EveryPrerequisiteStandsInAnEarlierRow) {
  std::vector<std::string> late;
  AddOrderFaults(table_, late);
  EXPECT_THAT(late, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, KeepsEveryRuleOfItsChapter) {
  EXPECT_THAT(RuleFaults(table_, *GetParam().spec, RewardWinsOf(GetParam())), IsEmpty());
}

TEST_P(ChapterWalkthroughTest, EveryUseRowWaitsForItsItemsSource) {
  std::vector<std::string> faults;
  AddSourceFaults(table_, FactsOf(GetParam()), RewardWinsOf(GetParam()), faults);
  EXPECT_THAT(faults, IsEmpty());
}

// A story keeps one progress set over its chapters: a row named as one of
// an earlier chapter's would stand done before its own chapter is played.
TEST_P(ChapterWalkthroughTest, NamesNoEventOfAnEarlierChapterOfItsStory) {
  const CatalogueChapter& chapter = GetParam();
  const std::shared_ptr<const ChapterCatalogue> story = testing_support::StoryOf(chapter);
  const ChapterEntry* self = story->Find(chapter.Name());
  ASSERT_NE(self, nullptr);
  const std::set<std::string> own = Events();
  std::vector<std::string> shared;
  for (const ChapterEntry* earlier : story->OfType(self->progress_type)) {
    if (earlier->name == chapter.Name()) break;
    const WalkthroughTable before =
        LoadWalkthroughFile(loader_, log_, {assets_, WalkthroughFileOf(earlier->name)});
    for (const ProgressRow& row : before.rows)
      if (own.contains(row.event)) shared.push_back(earlier->name + ": " + row.event);
  }
  EXPECT_THAT(shared, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, TheStoryRowsStandInStoryOrder) {
  const WalkthroughFacts& rules = FactsOf(GetParam());
  ASSERT_GE(table_.rows.size(), rules.story.size());
  for (std::size_t i = 0; i < rules.story.size(); ++i) {
    EXPECT_EQ(table_.rows[i].event, rules.story[i].event) << "row " << i + 1;
    EXPECT_EQ(table_.rows[i].place, rules.story[i].place) << "row " << i + 1;
  }
  for (const RowPrerequisites& row : rules.prerequisites) {
    ASSERT_LT(row.row, table_.rows.size());
    EXPECT_EQ(table_.rows[row.row].prerequisites, row.prerequisites) << "row " << row.row + 1;
  }
}

TEST_P(ChapterWalkthroughTest, HoldsTheRowsOfThePuzzlePiecesAndCollectibleItems) {
  const std::set<std::string> events = Events();
  std::vector<std::string> missing;
  // What the chapter's table says its rooms hold has its rows.
  for (const CollectibleRow& row : ChapterCollectibles(*GetParam().spec)) {
    if (!row.item_event.empty() && !events.contains(row.item_event))
      missing.push_back(row.item_event);
    for (const std::string& piece : row.piece_events)
      if (!events.contains(piece)) missing.push_back(piece);
  }
  EXPECT_THAT(missing, IsEmpty());
}

// Order-free: only the place of each row is checked (the map counts the
// collectibles per place).
TEST_P(ChapterWalkthroughTest, CompositeAndCollectibleRowsStandAtTheirPlaces) {
  std::vector<std::string> wrong;
  AddPlaceFaults(table_, *GetParam().spec, wrong);
  EXPECT_THAT(wrong, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, EveryEventTheChapterModulesDeclareHasARow) {
  const std::set<std::string> events = Events();
  std::vector<std::string> missing;
  for (const std::string& e : Declared())
    if (!events.contains(e)) missing.push_back(e);
  EXPECT_THAT(missing, IsEmpty());
}

// No dead rows: each row's event is one that some chapter module declares,
// where the module that owns it is built: a room with a factory, or a
// composite item of which some row is declared.
std::vector<std::string> DeadRows(const WalkthroughTable& table, const ChapterSpec& spec,
                                  const std::vector<std::string>& declared) {
  const std::set<std::string> known(declared.begin(), declared.end());
  std::set<std::string> unbuilt;
  for (const SceneModuleRow& row : spec.scenes)
    if (!row.factory) unbuilt.insert(SceneModuleName(row));
  std::set<std::string> declared_places;
  for (const ProgressRow& row : table.rows)
    if (known.contains(row.event)) declared_places.insert(row.place);
  for (const ProgressRow& row : table.rows)
    if (row.place.starts_with("inv_") && !declared_places.contains(row.place))
      unbuilt.insert(row.place);
  std::vector<std::string> dead;
  for (const ProgressRow& row : table.rows)
    if (!known.contains(row.event) && !unbuilt.contains(row.place)) dead.push_back(row.event);
  return dead;
}

TEST_P(ChapterWalkthroughTest, EveryRowIsAnEventAModuleDeclares) {
  EXPECT_THAT(DeadRows(table_, *GetParam().spec, Declared()), IsEmpty());
}

// Chapter 1's file keeps every rule; each copy with one row broken is
// refused, by the dead-row check or the chapter's rules.
TEST(ChapterWalkthroughRulesTest, ChapterOnesRulesRefuseEachRuleBreakingCopy) {
  using Json = nlohmann::json;
  const CatalogueChapter chapter{.spec = &level1::Level1Spec()};
  const std::filesystem::path shipped =
      std::filesystem::path(HOG_SOURCE_ASSETS) / WalkthroughFileOf("level1");
  const Json original = Json::parse(std::ifstream(shipped));
  testing_support::TempDir data;
  const std::vector<std::string> declared = DeclaredEvents(
      {HOG_SOURCE_ASSETS, data.path() / "data",
       [&chapter](platform::ModuleRegistry& registry) { chapter.Register(registry); }},
      "level1");
  const RewardWins wins = RewardWinsOf(chapter);
  auto faults_of = [&](const Json& file) {
    testing_support::TempDir dir;
    const std::filesystem::path copy = dir.path() / WalkthroughFileOf("level1");
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << file.dump();
    const WalkthroughTable table =
        testing_support::WalkthroughReader().Read(dir.path(), WalkthroughFileOf("level1"));
    std::vector<std::string> faults = RuleFaults(table, *chapter.spec, wins);
    for (std::string& dead : DeadRows(table, *chapter.spec, declared))
      faults.push_back(dead + ": a dead row");
    return faults;
  };
  EXPECT_THAT(faults_of(original), IsEmpty());
  for (const testing_support::RuleBreakingCopy& copy : testing_support::RuleBreakingCopies()) {
    Json file = original;
    Json& rows = file["rows"];
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&copy](const Json& r) { return r["event"] == copy.row["event"]; });
    if (it == rows.end())
      rows.push_back(copy.row);
    else
      *it = copy.row;
    const std::vector<std::string> faults = faults_of(file);
    EXPECT_EQ(faults.size(), 1u) << copy.label << ": " << ::testing::PrintToString(faults);
  }
}

// One fault made in a copy of a chapter's shipped file.
struct FileBreak {
  const char* label;
  std::function<void(nlohmann::json& file)> apply;
};

nlohmann::json& RowOf(nlohmann::json& file, const std::string& event) {
  for (nlohmann::json& row : file["rows"])
    if (row["event"] == event) return row;
  return file["rows"][0];
}

FileBreak RowRemoved(const char* event) {
  return {"a row removed", [event](nlohmann::json& file) {
            nlohmann::json& rows = file["rows"];
            rows.erase(std::find_if(rows.begin(), rows.end(), [event](const nlohmann::json& r) {
              return r["event"] == event;
            }));
          }};
}

FileBreak PlaceChanged(const char* event, const char* place) {
  return {"a place changed",
          [event, place](nlohmann::json& file) { RowOf(file, event)["place"] = place; }};
}

FileBreak Prerequisites(const char* label, const char* event, std::vector<std::string> needs) {
  return {label,
          [event, needs](nlohmann::json& file) { RowOf(file, event)["prerequisites"] = needs; }};
}

// The row of `event` moved to stand right before the row of `before`.
FileBreak RowMovedBefore(const char* event, const char* before) {
  return {"a row moved before its prerequisite", [event, before](nlohmann::json& file) {
            nlohmann::json& rows = file["rows"];
            const auto named = [](const char* e) {
              return [e](const nlohmann::json& r) { return r["event"] == e; };
            };
            const nlohmann::json moved = *std::find_if(rows.begin(), rows.end(), named(event));
            rows.erase(std::find_if(rows.begin(), rows.end(), named(event)));
            rows.insert(std::find_if(rows.begin(), rows.end(), named(before)), moved);
          }};
}

FileBreak ListRemoved(const char* event) {
  return {"a second row without a list",
          [event](nlohmann::json& file) { RowOf(file, event).erase("prerequisites"); }};
}

// The shipped file keeps the chapter's rules; each copy with one break does not.
void ExpectEachBreakRefused(const ChapterSpec& spec, const std::vector<FileBreak>& breaks) {
  using Json = nlohmann::json;
  const std::filesystem::path shipped =
      std::filesystem::path(HOG_SOURCE_ASSETS) / WalkthroughFileOf(spec.name);
  const Json original = Json::parse(std::ifstream(shipped));
  const RewardWins wins = RewardWinsOf(CatalogueChapter{.spec = &spec});
  std::vector<FileBreak> cases = {{"shipped", [](Json&) {}}};
  cases.insert(cases.end(), breaks.begin(), breaks.end());
  for (const FileBreak& b : cases) {
    Json file = original;
    b.apply(file);
    testing_support::TempDir dir;
    const std::filesystem::path copy = dir.path() / WalkthroughFileOf(spec.name);
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << file.dump();
    const WalkthroughTable table =
        testing_support::WalkthroughReader().Read(dir.path(), WalkthroughFileOf(spec.name));
    const std::vector<std::string> faults = RuleFaults(table, spec, wins);
    EXPECT_EQ(faults.empty(), std::string(b.label) == "shipped")
        << spec.name << ": " << b.label << ": " << ::testing::PrintToString(faults);
  }
}

// The rules catch a broken file: each copy of chapter 2's file with one
// fault breaks them.
TEST(ChapterWalkthroughRulesTest, ChapterTwosRulesRefuseABrokenCopy) {
  ExpectEachBreakRefused(
      level2::Level2Spec(),
      {RowRemoved("get_collect2_obj_7"), PlaceChanged("use_bolts", "rm_theresasroom"),
       Prerequisites("a prerequisite on a later row", "get_net2", {"see_outro2"})});
}

// Chapter 3's copies likewise, and one with a use that no longer waits for
// its item's source.
TEST(ChapterWalkthroughRulesTest, ChapterThreesRulesRefuseABrokenCopy) {
  ExpectEachBreakRefused(
      level3::Level3Spec(),
      {RowRemoved("get_collect2_obj_13"), PlaceChanged("use_macefire", "rm_castlewall"),
       Prerequisites("a prerequisite on a later row", "get_chain", {"see_outro3"}),
       Prerequisites("a use row without its item's source", "use_pedal", {"opn_plunderershall"})});
}

// The bonus chapter's copies likewise, one more row written without a list
// beside its last, and uses moved before their items' gets (one across
// rooms: the stash's valve used in the armory).
TEST(ChapterWalkthroughRulesTest, TheBonusChaptersRulesRefuseABrokenCopy) {
  ExpectEachBreakRefused(
      levelext::LevelextSpec(),
      {RowRemoved("get_collect2_obj_19"), PlaceChanged("use_rubber", "rm_castlevillage"),
       Prerequisites("a prerequisite on a later row", "get_bucket", {"see_outro4"}),
       Prerequisites("a use row without its item's source", "use_water", {"opn_castlevillage"}),
       ListRemoved("get_bucket"), RowMovedBefore("use_water", "get_water"),
       RowMovedBefore("use_valve4", "get_valve4")});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterWalkthroughTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game
