/*
 * Runs the content check over small asset trees and compares the faults it reports with exact
 * sentences. Each test builds a setup from an assets folder, a work folder and a callback that
 * registers modules, and CheckContent resolves what those modules declare and what the scene files
 * name against the data their worlds load. Tests that need damaged or changed scenes first copy
 * the fixture tree into their own temporary folder, so the shared fixtures stay as they are. The
 * last two tests run the same check over a whole fixture chapter and over the game's real modules
 * and assets.
 */
#include "game/shared/content_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/module_list.h"
#include "game/shared/game_module.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

using platform::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::TempDir;

// Shared by all tests here and only read; a test that changes a scene must work on a copy.
const std::filesystem::path kContentAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "content" / "assets";

// A module that declares what it is given.
class DeclaringModule : public GameModule {
 public:
  explicit DeclaringModule(ContentDeclaration declared)
      : GameModule("declaring"), declared_(std::move(declared)) {}
  // Hands out a copy, so the same module can be asked more than once.
  ContentDeclaration DeclaredContent() const override { return declared_; }

 private:
  ContentDeclaration declared_;
};

// Keeps the order of the faults, so the ElementsAre checks below also fix the order in which the
// check reports them.
std::vector<std::string> Lines(const std::vector<ContentFault>& faults) {
  std::vector<std::string> out;
  for (const ContentFault& f : faults) out.push_back(Describe(f));
  return out;
}

class ContentCheckTest : public ::testing::Test {
 protected:
  // Registers one module under the given path. The callback and the factory inside it run after
  // this function has returned, so both hold the path and declaration by value.
  ContentCheckSetup Setup(std::filesystem::path assets, std::string path,
                          ContentDeclaration declared) {
    return {std::move(assets), dir.path(), [path, declared](platform::ModuleRegistry& registry) {
              registry.Register(path,
                                [declared] { return std::make_unique<DeclaringModule>(declared); });
            }};
  }

  // GoogleTest builds a new fixture object for each test, so every test starts with an empty
  // folder of its own.
  TempDir dir;
};

// The module's path decides which data counts. The attic's world sees its whole chapter, the
// common scenes and the HUD layouts, but no other chapter; the badge's world sees no chapter at
// all. Text ids are looked up without regard to chapter, so the badge may use str_attic_note.
TEST_F(ContentCheckTest, NamesResolveInTheDataTheModulesWorldLoads) {
  constexpr const char* kAttic = "assets/levels/level1/rm_attic/mod_attic";
  constexpr const char* kBadge = "assets/interface/int_badge";
  struct Case {
    const char* path;
    ContentDeclaration declared;
    // True means no fault at all; false means exactly one, carrying the row's name and path.
    bool found;
  };
  const std::vector<Case> cases = {
      {kAttic, {.objects = {"spr_attic_box"}}, true},     // its own file
      {kAttic, {.objects = {"spr_chest_key"}}, true},     // another file of its chapter
      {kAttic, {.objects = {"obj_common_layer"}}, true},  // the common scene data
      {kAttic, {.objects = {"spr_int_badge"}}, true},     // a HUD layout
      {kAttic, {.objects = {"spr_cellar_lamp"}}, false},  // another chapter's
      {kAttic, {.objects = {"spr_nowhere"}}, false},
      {kBadge, {.objects = {"spr_int_badge"}}, true},
      {kBadge, {.objects = {"spr_attic_box"}}, false},  // no chapter in a HUD world
      {kAttic, {.texts = {"str_attic_note"}}, true},
      {kAttic, {.texts = {"str_ce_bonus"}}, true},
      {kBadge, {.texts = {"str_attic_note"}}, true},
      {kAttic, {.texts = {"str_nowhere"}}, false},
      // Events are the walkthrough test's to compare, not data's.
      {kAttic, {.events = {"get_nowhere"}}, true},
  };
  for (const Case& c : cases) {
    const std::vector<ContentFault> faults =
        CheckContent(Setup(kContentAssets, c.path, c.declared));
    // Takes the object if the row declares one, else the text, else nothing, as in the events row.
    // A row must therefore declare a single name, or the fault count and name below no longer fit.
    const std::string name = c.declared.objects.empty()
                                 ? (c.declared.texts.empty() ? "" : c.declared.texts[0])
                                 : c.declared.objects[0];
    SCOPED_TRACE(std::string(c.path) + " " + name);
    if (c.found) {
      EXPECT_THAT(Lines(faults), IsEmpty());
      continue;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].kind,
              c.declared.objects.empty() ? ContentFaultKind::kText : ContentFaultKind::kObject);
    EXPECT_EQ(faults[0].source, c.path);
    EXPECT_EQ(faults[0].name, name);
  }
}

TEST_F(ContentCheckTest, ScenesThatDoNotLoadAreToldOnceAndTheRestIsStillChecked) {
  const std::filesystem::path assets = dir.path() / "assets";
  // Must come before the files are written below, as those replace or join the copied ones.
  std::filesystem::copy(kContentAssets, assets, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(assets / "levels/level1/rm_broken");
  // Cut off after the comma, so it is not valid JSON.
  std::ofstream(assets / "levels/level1/rm_broken/scene.json") << R"({"name": "rm_broken", )";
  // Valid JSON, but without the kind that the other scenes give, and it is expected to be reported
  // as not loading all the same.
  std::ofstream(assets / "shared/scene.json") << R"({"name": "obj_common_layer"})";
  ContentCheckSetup setup = Setup(assets, "assets/levels/level1/rm_attic/mod_attic",
                                  {.objects = {"spr_chest_key", "spr_nowhere"}});
  // Two chapters load the damaged shared file; it is told once.
  setup.register_modules = [inner = setup.register_modules](platform::ModuleRegistry& registry) {
    // The earlier callback was copied into inner before the assignment replaced it, so this call
    // registers the attic module and does not call itself.
    inner(registry);
    // Puts a second chapter in play. Its lamp is still found although the shared file is damaged,
    // so no line about it is expected.
    registry.Register("assets/levels/level2/rm_cellar/mod_cellar", [] {
      return std::make_unique<DeclaringModule>(ContentDeclaration{.objects = {"spr_cellar_lamp"}});
    });
  };
  // Load faults come first, then the names that do not resolve. spr_chest_key is missing from the
  // list because its own file still loads beside the broken one.
  EXPECT_THAT(Lines(CheckContent(setup)),
              ElementsAre("scene data 'shared/scene.json' does not load",
                          "scene data 'levels/level1/rm_broken/scene.json' does not load",
                          "object 'spr_nowhere' of assets/levels/level1/rm_attic/mod_attic is in "
                          "no scene data its world loads"));
}

TEST_F(ContentCheckTest, AChaptersHandlersNameAnActionOnItsEventAndAPlaceItsWorldHolds) {
  const std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::copy(kContentAssets, assets, std::filesystem::copy_options::recursive);
  // Builds an object with one handler. gate("g", "mouse_up", "GotoRm", "attic") gives a handler on
  // mouse_up whose action is GotoRm and whose argument list holds just attic.
  auto gate = [](const char* name, const char* event, const char* action, const char* place) {
    return Value{{"name", name},
                 {"kind", "obj"},
                 {"handlers", {{event, {{"action", action}, {"args", {place}}}}}}};
  };
  // The first gate is right and must stay silent; each of the others breaks one rule: an unknown
  // action, a known action on the wrong event, and a place that does not exist. The argument lacks
  // its prefix, so 'atic' under GotoRm is looked up, and reported, as 'rm_atic'.
  const Value attic{{"name", "rm_attic"},
                    {"kind", "obj"},
                    {"children",
                     {{{"name", "spr_attic_box"}, {"kind", "spr"}},
                      gate("gzz_attic_chest", "mouse_down", "GotoZz", "attic_chest"),
                      gate("grm_attic_renamed", "mouse_down", "GotoRoom", "attic"),
                      gate("grm_attic_moved", "mouse_up", "GotoRm", "attic"),
                      gate("grm_attic_misspelt", "mouse_down", "GotoRm", "atic")}}};
  std::ofstream(assets / "levels/level1/rm_attic/scene.json") << attic.dump();
  // Outside the chapters' data other actions stand, and are not these rows'.
  std::ofstream(assets / "shared/scene.json")
      << gate("obj_common_layer", "mouse_down", "DialogButtonMouseDown", "x").dump();
  // The module declares nothing, so all three faults come from the scene data alone, one for each
  // bad gate and in the order of the file.
  EXPECT_THAT(
      Lines(CheckContent(Setup(assets, "assets/levels/level1/rm_attic/mod_attic", {}))),
      ElementsAre("'grm_attic_renamed' in levels/level1/rm_attic/scene.json names action "
                  "'GotoRoom', which is no action of the game",
                  "'grm_attic_moved' in levels/level1/rm_attic/scene.json runs 'GotoRm' on "
                  "handler event 'mouse_up', which it does not run on",
                  "'grm_attic_misspelt' in levels/level1/rm_attic/scene.json names 'rm_atic' for "
                  "'GotoRm', which its world does not hold"));
}

// A text id that a scene file's object shows is that file's to resolve, as a
// module's declared text is the module's; raw and empty texts are the code's.
TEST_F(ContentCheckTest, TextsThatSceneDataShowsResolve) {
  const std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::copy(kContentAssets, assets, std::filesystem::copy_options::recursive);
  // The missing caption id sits in a child of a child, so the search has to go all the way down.
  // The note's id is in a table. '12' and '0' are marked raw, once with true and once with 1, and
  // both forms exempt a text, as does an empty text.
  std::ofstream(assets / "interface/int_badge/scene.json") << R"({"name": "int_badge", "kind": "obj",
    "children": [
      {"name": "spr_int_badge", "kind": "spr",
       "children": [{"name": "txt_int_badge_caption", "kind": "txt",
                     "params": {"text": "str_int_badge_caption"}}]},
      {"name": "txt_int_badge_note", "kind": "txt", "params": {"text": "str_attic_note"}},
      {"name": "txt_int_badge_count", "kind": "txt", "params": {"text": "12", "raw_text": true}},
      {"name": "txt_int_badge_score", "kind": "txt", "params": {"text": "0", "raw_text": 1}},
      {"name": "txt_int_badge_name", "kind": "txt", "params": {"text": ""}}]})";
  // raw_text false leaves the id under the check, and str_ce_bonus passes because a table has it.
  // The ted object shows that the check is not limited to the txt kind.
  std::ofstream(assets / "levels/level1/rm_attic/scene.json") << R"({"name": "rm_attic", "kind": "obj",
    "children": [
      {"name": "spr_attic_box", "kind": "spr"},
      {"name": "txt_attic_bonus", "kind": "txt", "params": {"text": "str_ce_bonus", "raw_text": false}},
      {"name": "ted_attic_sign", "kind": "ted", "params": {"text": "str_attic_sign"}}]})";
  // A chapter that no registered module runs is no world's data.
  std::ofstream(assets / "levels/level2/rm_cellar/scene.json") << R"({"name": "rm_cellar", "kind": "obj",
    "children": [{"name": "txt_cellar_sign", "kind": "txt", "params": {"text": "str_cellar_sign"}}]})";
  // Only the attic's chapter is registered, so str_cellar_sign is not reported although no table
  // has to hold it.
  EXPECT_THAT(
      Lines(CheckContent(Setup(assets, "assets/levels/level1/rm_attic/mod_attic", {}))),
      ElementsAre(
          "text id 'str_int_badge_caption' of interface/int_badge/scene.json is in no string table",
          "text id 'str_attic_sign' of levels/level1/rm_attic/scene.json is in no string table"));
}

TEST_F(ContentCheckTest, FixtureChapterPassesAndDeclaresItsWalkthroughEvents) {
  // The registration callback and the modules it makes use the journal by reference, so it is
  // declared ahead of the setup.
  testing_support::ChapterJournal journal;
  const ContentCheckSetup setup{std::filesystem::path(HOG_TEST_FIXTURES) / "chapter" / "assets",
                                dir.path(), [&journal](platform::ModuleRegistry& registry) {
                                  testing_support::RegisterFixtureChapter(registry, journal);
                                }};
  EXPECT_THAT(Lines(CheckContent(setup)), IsEmpty());

  std::vector<std::string> rows;
  for (const auto& row : testing_support::kFixtureWalkthrough) rows.push_back(row.event);
  // The comparison below is by position, so the walkthrough's rows are sorted to match the order
  // DeclaredEvents returns. An event missing, added or listed twice on either side fails.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(DeclaredEvents(setup, "level1"), rows);
}

// Checks the game's real assets with its full module list. On a failure the matcher prints the
// fault sentences, which name the id and the module or scene file to mend.
TEST_F(ContentCheckTest, EveryRegisteredModuleOfTheGamePasses) {
  const ContentCheckSetup setup{HOG_SOURCE_ASSETS, dir.path(), RegisterModules};
  EXPECT_THAT(Lines(CheckContent(setup)), IsEmpty());
}

}  // namespace
}  // namespace game
