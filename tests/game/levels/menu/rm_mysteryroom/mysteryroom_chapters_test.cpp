// The mystery room over the catalogue's chapters and each test chapter in
// its own story, on the profile a won story and a won bonus chapter leave:
// with the chapters of its story up to each one in the build, the lists hold their rows in
// catalogue order; and each chapter's games and scenes, played by the skip and by clicks, each lead
// back, count once and give no reward, while every run's record is left
// byte for byte as it was saved, also after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/menu/whole_game_record.h"
#include "game/shared/profile/profile_record.h"
#include "support/menu/replay_plays.h"

namespace game::mysteryroom {
namespace {

using platform::Value;
using testing::ElementsAreArray;
using testing_support::ReplayRig;

// The won game, with the story's own marks on the entries of the chapter's
// replays' names: a replay must leave them as they are.
ProfileRecord WonGameMarkedFor(const ChapterSpec& spec) {
  ProfileRecord record = testing_support::WholeGameWon();
  ProgressSet& run = record.progress[spec.progress_type];
  for (const testing_support::ChapterReplay& replay : testing_support::ChapterReplaysOf(spec)) {
    ProgressEntry& entry = run.events["win_" + replay.module.substr(3)];
    if (replay.kind == "ho") entry.found = Value::array({Value{{"task", "obj1"}}});
    if (replay.kind == "mg") entry.extra = Value{{"state", Value::array({1, 2, 1, 2})}};
  }
  return record;
}

// Every run's set but the replays' own.
std::vector<std::string> RunSets(const ProfileRecord& record) {
  std::vector<std::string> out;
  for (const auto& [type, set] : record.progress)
    if (type != "scr") out.push_back(type + " " + ProgressSetToValue(set).dump());
  return out;
}

void PlayThrough(ReplayRig& rig, const testing_support::ChapterReplay& replay) {
  ASSERT_TRUE(rig.Play(replay.kind, replay.module));
  // A scene may open on a caption of its own.
  rig.Wait(2.0);
  testing_support::ClickAwayTheCaption(rig);
  ASSERT_TRUE(replay.play) << "the chapter's test row declares no play that wins it";
  replay.play(rig);
  rig.Wait(4.0);
  testing_support::ClickAwayTheCaption(rig);
}

using testing_support::CatalogueChapter;

class MysteryRoomChaptersTest : public testing::TestWithParam<CatalogueChapter> {};

TEST_P(MysteryRoomChaptersTest, TheListsHoldTheChaptersUpToItInCatalogueOrder) {
  const testing_support::ChapterTables chapters = testing_support::ChaptersUpTo(GetParam());
  ReplayRig rig{chapters};
  rig.Save(testing_support::WholeGameWon());
  rig.Open();
  const MysteryRoom* room = rig.Room();
  ASSERT_NE(room, nullptr);
  const std::vector<std::string> games =
      testing_support::ReplayListOf(chapters, SceneKind::MiniGame);
  const std::vector<std::string> scenes =
      testing_support::ReplayListOf(chapters, SceneKind::HiddenObject);
  EXPECT_THAT(testing_support::ReplayModules(room->Lists().Of("mg")), ElementsAreArray(games));
  EXPECT_THAT(testing_support::ReplayModules(room->Lists().Of("ho")), ElementsAreArray(scenes));
  platform::SceneGraph& scene = rig.menu().rig().scene();
  EXPECT_EQ(scene.GetParam(FrameCounter("mg"), "text_p2"), Value(std::to_string(games.size())));
  EXPECT_EQ(scene.GetParam(FrameCounter("ho"), "text_p2"), Value(std::to_string(scenes.size())));
  EXPECT_EQ(rig.menu().rig().LogCount("left out"), 0);
}

TEST_P(MysteryRoomChaptersTest, EachReplayLeadsBackCountsOnceGivesNoRewardAndLeavesTheWonRuns) {
  const ChapterSpec& spec = *GetParam().spec;
  const std::vector<testing_support::ChapterReplay> replays =
      testing_support::ChapterReplaysOf(spec);
  ASSERT_FALSE(replays.empty());
  ReplayRig rig{testing_support::StoryChaptersOf(GetParam())};
  const ProfileRecord saved = WonGameMarkedFor(spec);
  rig.Save(saved);
  rig.Open();
  int won = 0;
  for (const testing_support::ChapterReplay& replay : replays) {
    SCOPED_TRACE(replay.module);
    PlayThrough(rig, replay);
    ++won;
    ASSERT_EQ(rig.OnScreen(), "rm_mysteryroom");
    const std::string win = "win_" + replay.module.substr(3);
    EXPECT_EQ(rig.Entry(win).done, 0);
    EXPECT_EQ(rig.Entry(win).start, 0);
    for (const std::string& reward : replay.rewards) EXPECT_FALSE(rig.IsDone(reward)) << reward;
    EXPECT_EQ(rig.Secret(), Value(won));
  }
  for (const std::string& item : testing_support::MenuRowOf(spec).reward_items)
    EXPECT_EQ(rig.menu().rig().LogCount(item), 0) << item;
  // A game won again counts no more.
  const auto game = std::find_if(replays.begin(), replays.end(),
                                 [](const auto& replay) { return replay.kind == "mg"; });
  PlayThrough(rig, game == replays.end() ? replays.front() : *game);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  EXPECT_EQ(rig.Secret(), Value(won));

  EXPECT_EQ(RunSets(rig.menu().world().record()), RunSets(saved));
  rig.Reload();
  EXPECT_EQ(RunSets(rig.menu().world().record()), RunSets(saved)) << "as the profile holds it";
  EXPECT_EQ(rig.Secret(), Value(won));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MysteryRoomChaptersTest,
                         testing::ValuesIn(testing_support::MenuTestChapters()),
                         [](const testing::TestParamInfo<CatalogueChapter>& info) {
                           return testing_support::CatalogueChapterName(info.param);
                         });

}  // namespace
}  // namespace game::mysteryroom
