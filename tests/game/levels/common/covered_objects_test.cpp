// What a player can take, use or go through is in sight and in reach: while
// the bot plays each chapter of the catalogue, in the wide and the narrow
// layout, every room, close-up and composite window on screen is looked at
// as a person sees it, HUD and all; no pick-up, gate or use place there has
// its click point under another object, and no pick-up is see-through.
// Copies of the data with a pick-up moved under a glow, a niche's opening
// drawn over what it opens on, or a see-through pick-up are caught.
#ifdef HOG_CHEATS

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/value.h"
#include "support/bot/bot_rig.h"
#include "support/bot/chapter_bot_setup.h"
#include "support/chapter/chapter_facts.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/chapter_test_row.h"
#include "support/chapter/saved_game.h"
#include "support/platform/temp_dir.h"
#include "support/play/covered_targets.h"

namespace {

using testing_support::BotRun;
using testing_support::CoveredTarget;
using testing_support::CoveredTargets;

// Game seconds between looks: shorter than the bot's wait between the end
// of a lock and its next click, so what a use reveals is looked at before
// the bot takes it.
constexpr double kLook = 0.2;

std::vector<std::string> Lines(const std::set<CoveredTarget>& found) {
  std::vector<std::string> out;
  for (const CoveredTarget& c : found) out.push_back(testing_support::Describe(c));
  return out;
}

// Plays the chapter to its end, looking at the screen whenever the player
// could act on it.
std::set<CoveredTarget> CoveredWhilePlaying(testing_support::BotRunSetup setup,
                                            std::set<std::string>& screens) {
  BotRun run(std::move(setup));
  std::set<CoveredTarget> found;
  std::optional<std::string> report = run.Play(0.0);
  for (double t = 0.0; !report && t < 3.0 * 3600.0; t += kLook) {
    report = run.Continue(kLook);
    // An item held over a place is the player's own move, not a cover.
    if (!run.rig().InputFree() || !run.rig().platform().input().Dragged().empty()) continue;
    const CoveredTargets look(run.rig().world());
    const std::optional<std::vector<CoveredTarget>> covered = look.Find();
    if (!covered) continue;
    screens.insert(look.Screen());
    found.insert(covered->begin(), covered->end());
  }
  EXPECT_TRUE(report && report->find("bot: completed") != std::string::npos)
      << report.value_or("no report");
  return found;
}

platform::Value* Named(platform::Value& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  const auto children = node.find("children");
  if (children == node.end()) return nullptr;
  for (platform::Value& child : *children)
    if (platform::Value* found = Named(child, name)) return found;
  return nullptr;
}

// A close-up of a chapter, played up to a pick-up, with one object of its
// scene data changed: moved, drawn behind a sibling, or made see-through.
struct DamagedCopy {
  const char* name;
  const char* chapter;
  const char* scene;  // under the assets' levels/<chapter>/
  const char* room;
  const char* zone;
  const char* before;  // the event the play stops before
  const char* object;  // what the damage changes
  std::map<std::string, double> params = {};
  const char* drawn_after = nullptr;  // the sibling it is moved behind
  CoveredTarget found = {};
};

void PrintTo(const DamagedCopy& copy, std::ostream* out) { *out << copy.name; }

bool MoveBehind(platform::Value& scene, const std::string& object, const std::string& sibling) {
  std::function<bool(platform::Value&)> visit = [&](platform::Value& node) {
    const auto children = node.find("children");
    if (children == node.end()) return false;
    platform::Value& kids = *children;
    const auto at = [&kids](const std::string& name) -> std::optional<std::size_t> {
      for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].value("name", "") == name) return i;
      return std::nullopt;
    };
    if (const auto from = at(object); from && at(sibling)) {
      platform::Value moved = kids[*from];
      kids.erase(*from);
      kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(*at(sibling) + 1), moved);
      return true;
    }
    for (platform::Value& child : kids)
      if (visit(child)) return true;
    return false;
  };
  return visit(scene);
}

// The close-up's covered objects, the data as given or with the damage.
std::vector<CoveredTarget> CoversIn(const DamagedCopy& copy, bool damaged) {
  namespace fs = std::filesystem;
  testing_support::TempDir over;
  testing_support::ChapterRigSetup setup =
      testing_support::GameAssetsSetup(testing_support::GameChapter(copy.chapter));
  if (damaged) {
    const fs::path scene = fs::path("levels") / copy.chapter / copy.scene;
    std::ifstream in(fs::path(HOG_SOURCE_ASSETS) / scene);
    platform::Value data = platform::Value::parse(in);
    platform::Value* object = Named(data, copy.object);
    if (!object) return {};
    for (const auto& [key, value] : copy.params) (*object)["params"][key] = value;
    if (copy.drawn_after && !MoveBehind(data, copy.object, copy.drawn_after)) return {};
    fs::create_directories((over.path() / scene).parent_path());
    std::ofstream(over.path() / scene) << data.dump(1);
    setup.laid_over = {over.path()};
  }
  testing_support::ChapterRig rig(setup);
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  std::size_t before = 0;
  while (before < rows.size() && rows[before].event != copy.before) ++before;
  testing_support::StartSavedGame(
      rig, copy.room, testing_support::DoneAt(rows, {.room = copy.room, .before = before}));
  testing_support::WaitInputFree(rig);
  rig.GotoSubRoom(copy.zone);
  rig.Wait(2.0);
  testing_support::WaitInputFree(rig);
  EXPECT_EQ(CoveredTargets(rig.world()).Screen(), copy.zone);
  const std::optional<std::vector<CoveredTarget>> found = CoveredTargets(rig.world()).Find();
  EXPECT_TRUE(found) << copy.zone << " was not looked at";
  return found.value_or(std::vector<CoveredTarget>{});
}

class CoveredObjectsDamaged : public ::testing::TestWithParam<DamagedCopy> {};

TEST_P(CoveredObjectsDamaged, TheDamageIsFoundAndTheDataAsGivenIsClean) {
  const DamagedCopy& copy = GetParam();
  const std::vector<CoveredTarget> as_given = CoversIn(copy, false);
  EXPECT_EQ(std::count_if(as_given.begin(), as_given.end(),
                          [&](const CoveredTarget& c) { return c.target == copy.found.target; }),
            0);
  const std::vector<CoveredTarget> broken = CoversIn(copy, true);
  const std::set<CoveredTarget> all(broken.begin(), broken.end());
  EXPECT_TRUE(all.count(copy.found)) << ::testing::PrintToString(Lines(all));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CoveredObjectsDamaged,
    ::testing::Values(DamagedCopy{.name = "PickUpMovedUnderAGlow",
                                  .chapter = "level1",
                                  .scene = "rm_mediumsstudy/scene.json",
                                  .room = "rm_mediumsstudy",
                                  .zone = "zz_filecabinet",
                                  .before = "get_treat",
                                  .object = "spr_filecabinet_treat",
                                  .params = {{"pos_x", 75.0}, {"pos_y", -130.0}},
                                  .found = {"zz_filecabinet", "spr_filecabinet_treat",
                                            "anm_filecabinet_scrollofknowledge_hh"}},
                      DamagedCopy{.name = "PickUpSeeThrough",
                                  .chapter = "level1",
                                  .scene = "rm_mediumsstudy/scene.json",
                                  .room = "rm_mediumsstudy",
                                  .zone = "zz_filecabinet",
                                  .before = "get_treat",
                                  .object = "spr_filecabinet_treat",
                                  .params = {{"alp", 0.0}},
                                  .found = {"zz_filecabinet", "spr_filecabinet_treat",
                                            CoveredTargets::kSeeThrough}},
                      // The niche's opening drawn over what it opens on, as it once was.
                      DamagedCopy{
                          .name = "PickUpUnderAUsesAnimation",
                          .chapter = "level3",
                          .scene = "rm_castlewall/scene.json",
                          .room = "rm_castlewall",
                          .zone = "zz_wall3",
                          .before = "get_screwdriver3",
                          .object = "anm_wall3_knob_open",
                          .drawn_after = "spr_wall3_rheasmedallion",
                          .found = {"zz_wall3", "spr_wall3_screwdriver3", "anm_wall3_knob_open"}}),
    [](const ::testing::TestParamInfo<DamagedCopy>& info) { return std::string(info.param.name); });

// A chapter of the catalogue played in one layout: the wide one a desktop
// starts in, or the narrow one, where the HUD's buttons stand over the
// field's edges.
struct CoveredCase {
  testing_support::CatalogueChapter chapter;
  bool widescreen = true;

  std::string Name() const {
    return testing_support::CatalogueChapterName(chapter) + (widescreen ? "_wide" : "_narrow");
  }
};

void PrintTo(const CoveredCase& c, std::ostream* out) { *out << c.Name(); }

// Every whole chapter of the catalogue, in both layouts.
std::vector<CoveredCase> CatalogueCases() {
  std::vector<CoveredCase> out;
  for (const testing_support::CatalogueChapter& chapter : testing_support::CatalogueChapters()) {
    if (!testing_support::WholeChapter(*chapter.spec)) continue;
#ifdef HOG_TESTS_SANITIZED
    // The sanitizers' build plays the wide layout alone: the narrow one
    // takes the same paths with the HUD elsewhere.
    out.push_back({chapter, true});
#else
    for (bool wide : {true, false}) out.push_back({chapter, wide});
#endif
  }
  return out;
}

// The screens the chapter's own test row says its play shows; a chapter
// that stands in under another's name has none.
std::vector<std::string> ScreensInPlay(const testing_support::CatalogueChapter& chapter) {
  const testing_support::ChapterTestRow* row =
      testing_support::FindChapterTestRow(testing_support::CatalogueChapterName(chapter));
  return row ? row->screens_in_play : std::vector<std::string>{};
}

class CoveredObjectsInPlay : public ::testing::TestWithParam<CoveredCase> {};

TEST_P(CoveredObjectsInPlay, NothingToTakeUseOrGoThroughIsCovered) {
  const CoveredCase& c = GetParam();
  const std::string& unfinished = testing_support::FactsOf(*c.chapter.spec).bot.unfinished;
  if (!unfinished.empty()) GTEST_SKIP() << unfinished;
  testing_support::BotRunSetup setup = testing_support::ChapterBotSetup(c.chapter);
  const bool wide = c.widescreen;
  setup.prepare = [wide](game::World& world) { world.platform().SetWidescreen(wide); };
  std::set<std::string> screens;
  for (const std::string& line : Lines(CoveredWhilePlaying(std::move(setup), screens)))
    ADD_FAILURE() << line;
  for (const std::string& screen : ScreensInPlay(c.chapter))
    EXPECT_TRUE(screens.count(screen)) << screen << " was not looked at";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CoveredObjectsInPlay, ::testing::ValuesIn(CatalogueCases()),
                         [](const ::testing::TestParamInfo<CoveredCase>& info) {
                           return info.param.Name();
                         });

}  // namespace

#endif  // HOG_CHEATS
