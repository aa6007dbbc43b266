// What a player can take, use or go through is in sight and in reach: while
// the bot plays each story chapter, every room and close-up on screen is
// looked at as a person sees it, HUD and all, and no pick-up, gate or use
// place there has its click point under another object. A copy of the data
// with a pick-up moved under a sprite is caught.
#ifdef HOG_CHEATS

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/value.h"
#include "support/bot/bot_rig.h"
#include "support/chapter/chapter_rig.h"
#include "support/play/covered_targets.h"
#include "support/bot/chapter_bot_setup.h"
#include "support/chapter/saved_game.h"
#include "support/platform/temp_dir.h"

namespace {

using testing_support::BotRun;
using testing_support::CoveredTarget;
using testing_support::CoveredTargets;

constexpr double kLook = 1.0;  // game seconds between looks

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
    if (!run.rig().InputFree()) continue;
    const CoveredTargets look(run.rig().world());
    const std::string screen = look.Screen();
    if (screen.empty()) continue;
    screens.insert(screen);
    for (const CoveredTarget& c : look.Find()) found.insert(c);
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

// The study's file cabinet, played up to the treat's pick-up, with the data
// as given or with the treat moved to (x, y) of the close-up.
std::vector<CoveredTarget> FileCabinetCovers(std::optional<std::pair<double, double>> treat_at) {
  namespace fs = std::filesystem;
  testing_support::TempDir over;
  testing_support::ChapterRigSetup setup =
      testing_support::GameAssetsSetup(testing_support::GameChapter("level1"));
  if (treat_at) {
    const fs::path scene = "levels/level1/rm_mediumsstudy/scene.json";
    std::ifstream in(fs::path(HOG_SOURCE_ASSETS) / scene);
    platform::Value data = platform::Value::parse(in);
    platform::Value* treat = Named(data, "spr_filecabinet_treat");
    if (!treat) return {};
    (*treat)["params"]["pos_x"] = treat_at->first;
    (*treat)["params"]["pos_y"] = treat_at->second;
    fs::create_directories((over.path() / scene).parent_path());
    std::ofstream(over.path() / scene) << data.dump(1);
    setup.laid_over = {over.path()};
  }
  testing_support::ChapterRig rig(setup);
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  std::size_t before = 0;
  while (before < rows.size() && rows[before].event != "get_treat") ++before;
  testing_support::StartSavedGame(
      rig, "rm_mediumsstudy",
      testing_support::DoneAt(rows, {.room = "rm_mediumsstudy", .before = before}));
  testing_support::WaitInputFree(rig);
  rig.GotoSubRoom("zz_filecabinet");
  rig.Wait(2.0);
  testing_support::WaitInputFree(rig);
  EXPECT_EQ(CoveredTargets(rig.world()).Screen(), "zz_filecabinet");
  return CoveredTargets(rig.world()).Find();
}

TEST(CoveredObjects, APickUpMovedUnderAnAnimationsBoxIsFound) {
  const CoveredTarget moved{"zz_filecabinet", "spr_filecabinet_treat",
                            "anm_filecabinet_scrollofknowledge_hh"};
  const std::vector<CoveredTarget> as_given = FileCabinetCovers(std::nullopt);
  EXPECT_EQ(std::count_if(as_given.begin(), as_given.end(),
                          [](const CoveredTarget& c) { return c.target == "spr_filecabinet_treat"; }),
            0);
  const std::vector<CoveredTarget> broken = FileCabinetCovers(std::make_pair(75.0, -130.0));
  std::set<CoveredTarget> all(broken.begin(), broken.end());
  EXPECT_NE(std::find(broken.begin(), broken.end(), moved), broken.end()) << ::testing::PrintToString(Lines(all));
}

// A chapter played in one layout: the wide one a desktop starts in, or the
// narrow one, where the HUD's buttons stand over the field's edges.
struct CoveredCase {
  const char* chapter;
  bool widescreen;
  std::vector<std::string> screens;  // looked at on the way, at least
};

class CoveredObjectsInPlay : public ::testing::TestWithParam<CoveredCase> {};

TEST_P(CoveredObjectsInPlay, NothingToTakeUseOrGoThroughIsCovered) {
  const CoveredCase& c = GetParam();
  testing_support::BotRunSetup setup =
      testing_support::ChapterBotSetup({.spec = testing_support::BuiltChapter(c.chapter)});
  const bool wide = c.widescreen;
  setup.prepare = [wide](game::World& world) { world.platform().SetWidescreen(wide); };
  std::set<std::string> screens;
  for (const std::string& line : Lines(CoveredWhilePlaying(std::move(setup), screens)))
    ADD_FAILURE() << line;
  for (const std::string& screen : c.screens)
    EXPECT_TRUE(screens.count(screen)) << screen << " was not looked at";
}

const std::vector<std::string> kChapterOneScreens = {
    "rm_mediumsstudy", "zz_filecabinet",    "rm_abandonedhall", "zz_thickets",
    "rm_castlekitchen", "rm_torturechamber", "zz_rack"};
const std::vector<std::string> kChapterTwoScreens = {
    "rm_villagesquare", "zz_well2",     "rm_pharmacy", "zz_desk2",
    "rm_treehouse",     "zz_coctory",   "rm_forest2",  "zz_summonplatform"};

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, CoveredObjectsInPlay,
    ::testing::Values(CoveredCase{"level1", true, kChapterOneScreens},
                      CoveredCase{"level1", false, kChapterOneScreens},
                      CoveredCase{"level2", true, kChapterTwoScreens},
                      CoveredCase{"level2", false, kChapterTwoScreens}),
    [](const ::testing::TestParamInfo<CoveredCase>& info) {
      return std::string(info.param.chapter) + (info.param.widescreen ? "_wide" : "_narrow");
    });

}  // namespace

#endif  // HOG_CHEATS
