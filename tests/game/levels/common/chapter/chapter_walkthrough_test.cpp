// Each chapter's walkthrough file against the rules the framework, the
// rules layer and the collectibles rely on, and against what the chapter's
// modules declare they set, start or test. Run over every chapter of the
// catalogue; what one chapter's story holds stands in its rules row.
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
#include <nlohmann/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapter_collectibles.h"
#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/content_check.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/module_registry.h"
#include "support/bad_walkthroughs.h"
#include "support/catalogue_chapters.h"
#include "support/temp_dir.h"
#include "support/walkthrough_reader.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using testing_support::CatalogueChapter;

// A row's event and place.
struct EventPlace {
  const char* event;
  const char* place;
};

// A row's prerequisites, by its place in the file (0 for the first row).
struct RowPrerequisites {
  std::size_t row;
  std::vector<std::string> prerequisites;
};

// What one chapter's story holds.
struct WalkthroughRules {
  std::string chapter;
  // The rows the file opens with, in story order.
  std::vector<EventPlace> story = {};
  std::vector<RowPrerequisites> prerequisites = {};
  // The rows of the puzzle pieces and collectible items.
  std::vector<std::string> collectibles = {};
  // Rows that stand at a place whatever their order: composite steps and
  // results in their item's window, collectibles in the room that holds them.
  std::vector<EventPlace> places = {};
  // The story rows and the places are every row of the file.
  bool exact = false;
  // Bus events that are not progress events: no row is named so.
  std::vector<std::string> not_rows = {};
  std::vector<std::string> not_row_prefixes = {};
  std::vector<std::string> not_row_suffixes = {};
  // Items the inventory module gives at the start: no get row, no use
  // waits for one.
  std::vector<std::string> start_items = {};
  // Items a room's hook hands over on a step that no record names as its
  // reward: item -> that step.
  std::map<std::string, std::string> handed_over = {};
};

// The rows after chapter 2's first eighteen, by the place that owns them.
struct PlaceRows {
  const char* place;
  std::vector<const char*> events;
};

WalkthroughRules Level1Rules() {
  return {
      .chapter = "level1",
      .story = {{"beg_level1", "rm_mediumsstudy"},
                {"opn_mediumsstudy", "rm_mediumsstudy"},
                {"clk_tutorialcheck", "rm_mediumsstudy"},
                {"get_keycard", "rm_mediumsstudy"},
                {"use_keycard", "rm_mediumsstudy"},
                {"get_allseeingball", "rm_mediumsstudy"},
                {"get_scrollofknowledge", "rm_mediumsstudy"},
                {"get_corks", "rm_mediumsstudy"},
                {"get_chamomile", "rm_mediumsstudy"},
                {"get_ipsedativesachet", "rm_mediumsstudy"},
                {"get_lavender", "rm_mediumsstudy"},
                {"get_melissa", "rm_mediumsstudy"},
                {"use_chamomile", "inv_ipsedativesachet"},
                {"use_lavender", "inv_ipsedativesachet"},
                {"use_melissa", "inv_ipsedativesachet"},
                {"get_sedative", "inv_ipsedativesachet"},
                {"see_ethan", "rm_mediumsstudy"},
                {"dlg_ethan1", "rm_mediumsstudy"},
                {"use_sedative", "rm_mediumsstudy"},
                {"dlg_ethan2", "rm_mediumsstudy"},
                {"get_ipenvelope", "rm_mediumsstudy"},
                {"win_ipenvelope", "inv_ipenvelope"},
                {"win_ipenvelope1", "inv_ipenvelope"},
                {"win_ipenvelope2", "inv_ipenvelope"},
                {"win_ipenvelope3", "inv_ipenvelope"},
                {"win_ipenvelope4", "inv_ipenvelope"},
                {"get_letter", "inv_ipenvelope"},
                {"get_treat", "rm_mediumsstudy"},
                {"use_letter", "rm_mediumsstudy"},
                {"use_scrollofknowledge", "rm_mediumsstudy"}},
      .prerequisites = {{0, {""}},
                        {12, {"get_ipsedativesachet", "get_chamomile"}},
                        {15, {"use_chamomile", "use_lavender", "use_melissa"}},
                        {18, {"get_sedative", "dlg_ethan1"}}},
      .collectibles = {"get_collect2_obj_1", "get_collect2_obj_2", "get_collect2_obj_3",
                       "get_collect2_obj_4", "get_collect2_obj_5", "get_collect2_obj_6",
                       "get_collect_item_1_1", "get_collect_item_1_2", "get_collect_item_1_3"},
      .places = {{"use_chamomile", "inv_ipsedativesachet"},
                 {"use_lavender", "inv_ipsedativesachet"},
                 {"use_melissa", "inv_ipsedativesachet"},
                 {"get_sedative", "inv_ipsedativesachet"},
                 {"win_ipenvelope", "inv_ipenvelope"},
                 {"win_ipenvelope1", "inv_ipenvelope"},
                 {"win_ipenvelope2", "inv_ipenvelope"},
                 {"win_ipenvelope3", "inv_ipenvelope"},
                 {"win_ipenvelope4", "inv_ipenvelope"},
                 {"get_letter", "inv_ipenvelope"},
                 {"use_corks", "inv_ipemptyvessels"},
                 {"use_allseeingbasis", "inv_ipemptyvessels"},
                 {"get_allseeingsolution", "inv_ipemptyvessels"},
                 {"use_casketkernel", "inv_ipritualbox"},
                 {"use_boxhandle", "inv_ipritualbox"},
                 {"get_magicturn", "inv_ipritualbox"},
                 {"use_alcohol", "inv_ipspellofpresence"},
                 {"use_silverneedle", "inv_ipspellofpresence"},
                 {"use_landmap", "inv_ipspellofpresence"},
                 {"get_eternalpresence", "inv_ipspellofpresence"},
                 {"use_thorns44", "inv_iplead"},
                 {"use_ceiling_hook", "inv_iplead"},
                 {"get_hanging_ball", "inv_iplead"},
                 {"get_collect2_obj_1", "rm_mediumsstudy"},
                 {"get_collect2_obj_2", "rm_abandonedhall"},
                 {"get_collect2_obj_3", "rm_castlekitchen"},
                 {"get_collect2_obj_4", "rm_spiritsroom"},
                 {"get_collect2_obj_5", "rm_basementcorridor"},
                 {"get_collect2_obj_6", "rm_torturechamber"},
                 {"get_collect_item_1_1", "rm_castlekitchen"},
                 {"get_collect_item_1_2", "rm_spiritsroom"},
                 {"get_collect_item_1_3", "rm_torturechamber"}},
      // The basement corridor's search gives the map from the fake wall.
      .handed_over = {{"inv_landmap", "win_fakewall"}},
  };
}

WalkthroughRules Level2Rules() {
  WalkthroughRules rules{
      .chapter = "level2",
      .story = {{"beg_level2", "rm_villagesquare"},
                {"opn_villagesquare", "rm_villagesquare"},
                {"see_zoomguard", "rm_villagesquare"},
                {"get_net2", "rm_villagesquare"},
                {"get_hammer2", "rm_villagesquare"},
                {"use_net2", "rm_villagesquare"},
                {"get_lockingbar", "rm_villagesquare"},
                {"get_leftglove", "rm_villagesquare"},
                {"use_lockingbar", "rm_villagesquare"},
                {"get_ballpen2", "rm_villagesquare"},
                {"get_chisel", "rm_villagesquare"},
                {"use_leftglove", "inv_iprightglove"},
                {"use_ballpen2", "inv_iprightglove"},
                {"get_submissivemark", "inv_iprightglove"},
                {"use_submissivemark", "rm_villagesquare"},
                {"see_greetings", "rm_villagesquare"},
                {"use_hammer2", "rm_villagesquare"},
                {"use_chisel", "rm_villagesquare"}},
      .prerequisites = {{0, {""}},
                        {1, {"beg_level2"}},
                        {2, {""}},
                        {3, {"opn_villagesquare"}},
                        {4, {"opn_villagesquare"}},
                        {5, {"get_net2"}},
                        {6, {"use_net2"}},
                        {7, {"use_net2"}},
                        {8, {"get_lockingbar"}},
                        {9, {"use_lockingbar"}},
                        {10, {"use_lockingbar"}},
                        {11, {"get_leftglove"}},
                        {12, {"get_ballpen2", "use_leftglove"}},
                        {13, {"use_leftglove", "use_ballpen2"}},
                        {14, {"get_submissivemark"}},
                        {15, {"use_submissivemark"}},
                        {16, {"get_hammer2", "see_greetings"}},
                        {17, {"get_chisel", "see_greetings"}}},
      .collectibles = {"get_collect2_obj_7", "get_collect2_obj_8", "get_collect2_obj_9",
                       "get_collect2_obj_10", "get_collect2_obj_11", "get_collect2_obj_12",
                       "get_collect_item_2_1", "get_collect_item_2_2", "get_collect_item_2_3"},
      .exact = true,
      .not_rows = {"open_box"},
      .not_row_prefixes = {"update_performance_mode_"},
      .not_row_suffixes = {"_inv", "_zz", "_loc", "_beg", "_end"},
      .start_items = {"inv_potionofallseeing", "inv_iprightglove"}};
  const std::vector<PlaceRows> later = {
      {"rm_villagesquare",
       {"use_handbagslowerplaque", "use_handbagsupperplaque", "get_adjustablewrench", "get_ink2",
        "use_adjustablewrench", "get_pendulum", "win_hoancientinscription",
        "see_afterhoancientinscription", "use_pharmacykey", "opn_pharmacy", "get_collect2_obj_7"}},
      {"rm_pharmacy",
       {"dlg_pharmacist1", "get_bluecontroller", "get_redcontroller", "use_pendulum",
        "get_paintroller", "get_controllerhandle", "use_pharmacistsseal", "get_submissionballs",
        "get_fridgehandle", "use_bluecontroller", "use_redcontroller", "win_fridge2",
        "get_cardboard", "get_screwdriver2", "get_handbagsupperplaque", "use_fridgehandle",
        "get_moonflower", "get_cream2", "use_ink2", "use_paintroller", "use_cardboard",
        "use_screwdriver2", "clk_ink2", "clk_paintroller", "get_inheritancetitle", "get_glasses2",
        "use_moonflower", "use_pestle", "get_bluepowder", "use_glasses2", "dlg_pharmacist2",
        "get_handbagslowerplaque", "use_inheritancetitle", "win_mgpharmacistapprentice",
        "see_animdoorpharmacy", "opn_theresasroom", "get_collect2_obj_8"}},
      {"rm_theresasroom",
       {"see_animkeeperhouse", "get_cordofblinds", "use_controllerhandle", "use_cordofblinds",
        "get_pestle", "get_choppingknife", "get_quillofknowledge", "use_potionofallseeing",
        "use_spiritstreat", "win_hosubmission", "opn_hosubmission", "see_afterhosubmission",
        "use_choppingknife", "use_drawncode2", "clk_code", "get_pharmacistsseal",
        "get_ipdiaryofcare", "get_returningspell", "get_ipsecateurshandle",
        "use_quillofknowledge", "use_returningspell", "clk_book_1", "clk_returningspell_1",
        "clk_book_2", "clk_returningspell_2", "clk_book_3", "get_mapcoordinates", "get_bolts",
        "use_mapcoordinates", "win_map2", "see_totheforest", "opn_forest2",
        "get_collect_item_2_1", "get_collect2_obj_9"}},
      {"rm_forest2",
       {"get_spade2", "use_spade2", "get_stainedglasspart16", "get_secateursblade",
        "get_keepersmask", "use_secateurs", "get_staff2", "get_soulsummoning", "use_signplate",
        "get_planks", "get_owlfigurine", "use_soulsummoning", "use_memoryrune",
        "use_theresasportrait", "opn_mgrestriction", "win_mgrestriction", "dlg_theresa1",
        "get_signplate", "see_afterdlgtheresa1", "use_staff2", "opn_crypt2", "use_ropeladder",
        "opn_treehouse", "get_collect2_obj_10"}},
      {"rm_crypt2",
       {"get_ultrasoundwhistle", "use_stainedglasspart66", "get_stoneleg", "get_weakeningspell",
        "use_ultrasoundwhistle", "get_memoryrune", "get_carabiners", "get_keepersdiadem",
        "use_stoneleg", "use_stonehand", "use_stonewing", "win_mgmovement", "get_magiccollar",
        "get_woodenpattern", "see_aftermgmovement", "use_keepersmask", "use_keepersdiadem",
        "get_theresasportrait", "get_ipoldstairs", "use_hintbracelet", "clk_signs",
        "get_stonehand", "get_dresspiece", "get_guardsmouth", "use_guardsnose", "use_guardsmouth",
        "get_turpentine", "get_stainedglasspart56", "get_collect_item_2_3",
        "get_collect2_obj_11"}},
      {"rm_treehouse",
       {"get_dentiststongs", "use_dentiststongs", "get_stonewing", "get_sharpclaw",
        "use_sharpclaw", "get_squirrelfigurine", "get_guardsnose", "get_stainedglasspart36",
        "use_woodenpattern", "get_ovenhandle", "use_ovenhandle", "get_rightlever",
        "use_magiccollar", "get_woodspirit", "use_owlfigurine", "use_squirrelfigurine",
        "get_iptar", "get_birdsleg", "get_stainedglasspart46", "use_birdsleg",
        "get_stainedglasspart26", "win_honest", "see_afterhonest", "use_woodspirit",
        "win_treetrunk2", "see_outro2", "get_collect_item_2_2", "get_collect2_obj_12"}},
      {"inv_ipdiaryofcare",
       {"use_submissionballs", "use_bluepowder", "use_cream2", "get_spiritstreat"}},
      {"inv_ipsecateurshandle",
       {"use_bolts", "use_secateursblade", "get_secateurs"}},
      {"inv_ipoldstairs",
       {"use_planks", "use_carabiners", "get_ropeladder"}},
      {"inv_iptar",
       {"use_turpentine", "use_dresspiece", "get_stainedglasspart66"}},
  };
  for (const PlaceRows& group : later)
    for (const char* event : group.events) rules.places.push_back({event, group.place});
  return rules;
}

// The fixture's second chapter: the square's lantern, then the pharmacy.
WalkthroughRules SecondChapterRules() {
  return {.chapter = "second_chapter",
          .story = {{"opn_villagesquare", "rm_villagesquare"},
                    {"get_lantern", "rm_villagesquare"},
                    {"use_lantern", "rm_villagesquare"},
                    {"opn_pharmacy", "rm_pharmacy"},
                    {"get_recipe", "rm_pharmacy"},
                    {"use_recipe", "rm_pharmacy"}},
          .prerequisites = {{0, {""}}, {3, {"use_lantern"}}}};
}

// A chapter without its row holds only the rules every chapter keeps.
WalkthroughRules RulesOf(const CatalogueChapter& chapter) {
  const std::string name = testing_support::CatalogueChapterName(chapter);
  for (WalkthroughRules rules : {Level1Rules(), Level2Rules(), SecondChapterRules()})
    if (rules.chapter == name) return rules;
  return {.chapter = name};
}

void AddStoryFaults(const WalkthroughTable& table, const WalkthroughRules& rules,
                    std::vector<std::string>& faults) {
  for (std::size_t i = 0; i < rules.story.size(); ++i) {
    const EventPlace& want = rules.story[i];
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

void AddPlaceFaults(const WalkthroughTable& table, const WalkthroughRules& rules,
                    std::vector<std::string>& faults) {
  std::map<std::string, std::string> place_of;
  for (const ProgressRow& row : table.rows) place_of[row.event] = row.place;
  std::set<std::string> named;
  for (const EventPlace& row : rules.story) named.insert(row.event);
  for (const EventPlace& row : rules.places) {
    named.insert(row.event);
    auto it = place_of.find(row.event);
    const std::string found = it == place_of.end() ? "no row" : it->second;
    if (found != row.place) faults.push_back(std::string(row.event) + " at " + found);
  }
  if (!rules.exact) return;
  for (const ProgressRow& row : table.rows)
    if (!named.contains(row.event)) faults.push_back(row.event + ": a row of no group");
}

void AddBusEventFaults(const WalkthroughTable& table, const WalkthroughRules& rules,
                       std::vector<std::string>& faults) {
  auto bus = [&rules](const std::string& event) {
    auto is = [&event](const std::string& name) { return event == name; };
    auto opens = [&event](const std::string& p) { return event.starts_with(p); };
    auto ends = [&event](const std::string& p) { return event.ends_with(p); };
    return std::any_of(rules.not_rows.begin(), rules.not_rows.end(), is) ||
           std::any_of(rules.not_row_prefixes.begin(), rules.not_row_prefixes.end(), opens) ||
           std::any_of(rules.not_row_suffixes.begin(), rules.not_row_suffixes.end(), ends);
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

// The item of a hidden-object scene's win, read from the scenes' records:
// item -> win event.
using RewardWins = std::map<std::string, std::string>;

RewardWins RewardWinsOf(const CatalogueChapter& chapter) {
  platform::Log log;
  platform::ModuleRegistry registry(log);
  chapter.Register(registry);
  RewardWins wins;
  for (const std::string& path : registry.Paths()) {
    const std::unique_ptr<platform::Module> made = registry.Create(path);
    const auto* scene = dynamic_cast<const HoScene*>(made.get());
    if (scene && !scene->record().reward.empty()) wins[scene->record().reward] = scene->WinEvent();
  }
  return wins;
}

// A name without its trailing digits ("stainedglasspart66" -> "stainedglasspart").
std::string Stem(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  return name.substr(0, end);
}

// What a use row's item comes from, as the file and the chapter's data
// tell it: no value when nothing names a source, an empty list for a start
// item. The use may name its item with a digit of its own
// ("use_allseeingsolution2" takes "inv_allseeingsolution").
struct SourceQuery {
  const std::set<std::string>& events;
  const WalkthroughRules& rules;
  const RewardWins& wins;
};

std::optional<std::vector<std::string>> SourceOfUse(const std::string& use, const SourceQuery& q) {
  const std::string name = use.substr(4);
  const std::string stem = Stem(name);
  std::vector<std::string> names = {name};
  if (stem != name && !stem.empty()) names.push_back(stem);
  for (const std::string& n : names)
    if (std::find(q.rules.start_items.begin(), q.rules.start_items.end(), "inv_" + n) !=
        q.rules.start_items.end())
      return std::vector<std::string>{};
  // A stack: several gets of one stem with a number each, all of them
  // needed before the whole is put to use.
  std::vector<std::string> stack;
  if (stem != name)
    for (const std::string& e : q.events)
      if (e.starts_with("get_" + stem) && e.size() > 4 + stem.size() && Stem(e.substr(4)) == stem)
        stack.push_back(e);
  if (stack.size() >= 2) return stack;
  for (const std::string& n : names)
    if (q.events.contains("get_" + n)) return std::vector<std::string>{"get_" + n};
  for (const std::string& n : names) {
    if (auto it = q.wins.find("inv_" + n); it != q.wins.end())
      return std::vector<std::string>{it->second};
    if (auto it = q.rules.handed_over.find("inv_" + n); it != q.rules.handed_over.end())
      return std::vector<std::string>{it->second};
  }
  return std::nullopt;
}

// Every use row names its item's source among its prerequisites: a hint
// sent to a use before its item is in hand points at nothing the player holds.
void AddSourceFaults(const WalkthroughTable& table, const WalkthroughRules& rules,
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
}

// Every fault of the file against the chapter's rules.
std::vector<std::string> RuleFaults(const WalkthroughTable& table, const WalkthroughRules& rules,
                                    const RewardWins& wins) {
  std::vector<std::string> faults;
  if (table.rows.empty()) faults.push_back("no rows");
  AddStoryFaults(table, rules, faults);
  AddOrderFaults(table, faults);
  AddPlaceFaults(table, rules, faults);
  AddBusEventFaults(table, rules, faults);
  AddSourceFaults(table, rules, wins, faults);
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
  const WalkthroughRules rules = RulesOf(GetParam());
  if (!rules.story.empty()) {
    EXPECT_EQ(first.event, rules.story.front().event);
  }
}

TEST_P(ChapterWalkthroughTest, EveryPrerequisiteStandsInAnEarlierRow) {
  std::vector<std::string> late;
  AddOrderFaults(table_, late);
  EXPECT_THAT(late, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, KeepsEveryRuleOfItsChapter) {
  EXPECT_THAT(RuleFaults(table_, RulesOf(GetParam()), RewardWinsOf(GetParam())), IsEmpty());
}

TEST_P(ChapterWalkthroughTest, EveryUseRowWaitsForItsItemsSource) {
  std::vector<std::string> faults;
  AddSourceFaults(table_, RulesOf(GetParam()), RewardWinsOf(GetParam()), faults);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_P(ChapterWalkthroughTest, TheStoryRowsStandInStoryOrder) {
  const WalkthroughRules rules = RulesOf(GetParam());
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
  for (const std::string& e : RulesOf(GetParam()).collectibles)
    if (!events.contains(e)) missing.push_back(e);
  // What the chapter's table says its rooms hold has its rows too.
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
  AddPlaceFaults(table_, RulesOf(GetParam()), wrong);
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
    std::vector<std::string> faults = RuleFaults(table, Level1Rules(), wins);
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

// The rules catch a broken file: each copy of chapter 2's file with one
// fault breaks them.
TEST(ChapterWalkthroughRulesTest, ChapterTwosRulesRefuseABrokenCopy) {
  using Json = nlohmann::json;
  const std::filesystem::path shipped =
      std::filesystem::path(HOG_SOURCE_ASSETS) / WalkthroughFileOf("level2");
  Json file = Json::parse(std::ifstream(shipped));
  auto row_of = [&file](const std::string& event) -> Json& {
    for (Json& row : file["rows"])
      if (row["event"] == event) return row;
    return file["rows"][0];
  };
  struct Break {
    const char* label;
    std::function<void()> apply;
  };
  const std::vector<Break> breaks = {
      {"shipped", [] {}},
      {"a row removed",
       [&file] {
         Json& rows = file["rows"];
         rows.erase(std::find_if(rows.begin(), rows.end(),
                                 [](const Json& r) { return r["event"] == "get_collect2_obj_7"; }));
       }},
      {"a place changed", [&row_of] { row_of("use_bolts")["place"] = "rm_theresasroom"; }},
      {"a prerequisite on a later row",
       [&row_of] { row_of("get_net2")["prerequisites"] = Json::array({"see_outro2"}); }},
  };
  const Json original = file;
  const RewardWins wins = RewardWinsOf({.spec = &level2::Level2Spec()});
  for (const Break& b : breaks) {
    file = original;
    b.apply();
    testing_support::TempDir dir;
    const std::filesystem::path copy = dir.path() / WalkthroughFileOf("level2");
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << file.dump();
    const WalkthroughTable table =
        testing_support::WalkthroughReader().Read(dir.path(), WalkthroughFileOf("level2"));
    const std::vector<std::string> faults = RuleFaults(table, Level2Rules(), wins);
    EXPECT_EQ(faults.empty(), std::string(b.label) == "shipped") << b.label;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChapterWalkthroughTest,
                         ::testing::ValuesIn(testing_support::CatalogueChapters()),
                         [](const ::testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game
