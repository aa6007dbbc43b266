// The tree trunk's symbol pairs and the end of chapter 2 on the game's
// assets: picks judged half a second after the second, pairs in any order,
// re-entry with finds, the sixth pair's faded sprites that take no click,
// the win counted once with the panel hidden, the outro watched or skipped
// into chapter 3, and damaged saved finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/level2/rm_treehouse/treehouse_setup.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/subroom/subroom_module.h"
#include "support/chapter/chapter_play.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::TreeHouseSetup;

constexpr const char* kWin = "win_treetrunk2";
constexpr const char* kClick = "aud_clk_symbol";
constexpr double kJudged = 0.6;
constexpr double kWalk = 2.0;

std::string Sym(int pair, int suffix) {
  return "spr_treetrunk2_mho_" + std::to_string(pair) + "_" + std::to_string(suffix);
}

Value Finds(int pairs) {
  Value rows = Value::array();
  for (int n = 1; n <= pairs; ++n)
    for (int s : {1, 2}) rows.push_back(Value{{"task", n}, {"object", Sym(n, s)}});
  return rows;
}

class SymbolPairsTest : public ::testing::Test {
 protected:
  // The wood spirit placed in an earlier run, with `found` saved, then the
  // trunk opened.
  void Resume(const Value& found, std::vector<std::string> done = {}) {
    rig.Enter();
    done.push_back("use_woodspirit");
    rig.Run([&] {
      for (const std::string& e : done) rig.hubs().cmn.SetEventDone(e);
      if (!found.is_null()) {
        rig.Entry(kWin).start = 1;
        rig.Entry(kWin).found = found;
      }
      rig.hubs().common.SaveAll();
    });
    rig.Quit();
    rig.OpenZone("treetrunk2");
  }
  void Pick(int pair, int suffix, double settle = 0.05) {
    ASSERT_TRUE(rig.Click(Sym(pair, suffix), settle)) << Sym(pair, suffix);
  }
  bool Lit(int pair, int suffix) { return rig.Num(Sym(pair, suffix), Num::blend) == 2.0; }
  std::size_t FoundCount() {
    const auto& found = rig.Entry(kWin).found;
    return found && found->is_array() ? found->size() : 0;
  }
  bool OutroShown() {
    const platform::Object* o = rig.scene().Find("obj_int_dialog_video_skip");
    return o && rig.scene().EffectivelyVisible(*o);
  }
  bool PanelShown() { return rig.hubs().interface.TaskMiniPanelShown(); }
  // The finds still open on the panel's line of the pair; -1 without one.
  int LineLeft(int pair) {
    const auto* panel =
        rig.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
    const auto line = panel ? panel->Line(pair) : std::nullopt;
    return line && line->name == "tsk_treetrunk2_" + std::to_string(pair) ? line->count : -1;
  }
  int WinsCounted() {
    const auto& a = rig.world().record().achievements;
    if (!a || !a->is_object() || !a->contains("count")) return 0;
    return (*a)["count"].value("win_ho", 0);
  }
  // Every other event of the trunk done: the win completes the zone.
  static std::vector<std::string> TrunkDone() {
    return {"get_birdsleg", "get_iptar", "get_stainedglasspart46", "use_owlfigurine",
            "use_squirrelfigurine"};
  }
  RoomChapterRig rig{TreeHouseSetup()};
};

TEST_F(SymbolPairsTest, TheWoodSpiritStartsThePairsWithThePanelAndTheLizard) {
  rig.Enter();
  rig.Give({"inv_woodspirit"});
  rig.OpenZone("treetrunk2");
  ASSERT_TRUE(rig.Drop("inv_woodspirit", "obj_treetrunk2_use_woodspirit", 3.0));
  EXPECT_TRUE(rig.IsDone("use_woodspirit"));
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(rig.IsStarted(kWin));
  EXPECT_TRUE(rig.Takes("spr_treetrunk2_mho"));
  EXPECT_EQ(rig.Alpha("spr_treetrunk2_crop_black"), 0.65);
  EXPECT_EQ(rig.Num("obj_treetrunk2_anims", Num::color_g), 0.5);
  EXPECT_EQ(rig.Alpha("anm_treetrunk2_miniho1"), 1.0);
  rig.CloseZone();
  EXPECT_FALSE(PanelShown());
}

// One table of click sequences: what stays lit, what is locked, what is found.
struct Clicks {
  std::string name;
  std::vector<std::pair<int, int>> picks{};
  double between = 0.05;
  std::vector<std::pair<int, int>> lit_after{};
  std::size_t found_after = 0;
  int click_sounds = 0;
};

class SymbolClicksTest : public SymbolPairsTest, public ::testing::WithParamInterface<Clicks> {};

TEST_P(SymbolClicksTest, AreJudgedAtTheFirstTimersEnd) {
  const Clicks& c = GetParam();
  Resume(Value());
  const int sounds = rig.Plays(kClick);
  for (const auto& [pair, suffix] : c.picks) Pick(pair, suffix, c.between);
  rig.Wait(kJudged);
  EXPECT_EQ(rig.Plays(kClick) - sounds, c.click_sounds);
  for (int n = 1; n <= 6; ++n)
    for (int s : {1, 2}) {
      const bool lit = std::find(c.lit_after.begin(), c.lit_after.end(),
                                 std::pair<int, int>{n, s}) != c.lit_after.end();
      if (rig.Exists(Sym(n, s))) {
        EXPECT_EQ(Lit(n, s), lit) << Sym(n, s);
      }
    }
  EXPECT_EQ(FoundCount(), c.found_after);
  EXPECT_TRUE(rig.InputFree());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SymbolClicksTest,
    ::testing::Values(
        Clicks{.name = "TwoPairsGoDark", .picks = {{1, 1}, {2, 1}}, .click_sounds = 2},
        Clicks{.name = "OneSpriteTwiceStaysLit",
               .picks = {{1, 1}, {1, 1}},
               .lit_after = {{1, 1}},
               .click_sounds = 2},
        // The repeated click's timer judges the pair picked after it.
        Clicks{.name = "RepeatThenAnotherPair",
               .picks = {{1, 1}, {1, 1}, {2, 1}},
               .between = 0.2,
               .click_sounds = 3},
        // Found sprites keep their light while the panel's find plays on them.
        Clicks{.name = "APairIsFound",
               .picks = {{4, 2}, {4, 1}},
               .lit_after = {{4, 1}, {4, 2}},
               .found_after = 2,
               .click_sounds = 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(SymbolPairsTest, ASecondPickLocksInputUntilTheJudgement) {
  Resume(Value());
  Pick(1, 1);
  Pick(2, 2);
  EXPECT_TRUE(Lit(1, 1));
  EXPECT_TRUE(Lit(2, 2));
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(kJudged);
  EXPECT_FALSE(Lit(1, 1));
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(SymbolPairsTest, PairsInAnyOrderAreRecordedAsNumbersAndMoveTheLizard) {
  Resume(Value());
  for (int pair : {3, 1, 5}) {
    Pick(pair, 2);
    Pick(pair, 1, kJudged + 0.2);
  }
  ASSERT_EQ(FoundCount(), 6u);
  const Value& found = *rig.Entry(kWin).found;
  EXPECT_EQ(found[0], (Value{{"task", 3}, {"object", Sym(3, 2)}}));
  EXPECT_EQ(found[5], (Value{{"task", 5}, {"object", Sym(5, 1)}}));
  EXPECT_FALSE(rig.Exists("anm_treetrunk2_miniho3"));
  EXPECT_EQ(rig.Alpha("anm_treetrunk2_miniho4"), 1.0);
  rig.Wait(kWalk);
  EXPECT_EQ(rig.Num("anm_treetrunk2_miniho4", Num::frame), 300.0) << "where a reload places it";
  EXPECT_FALSE(rig.IsDone(kWin));
}

TEST_F(SymbolPairsTest, ReEntryWithTwoPairsFoundRestoresSpritesLizardAndPanel) {
  Resume(Finds(2));
  for (int n : {1, 2})
    for (int s : {1, 2}) EXPECT_FALSE(rig.Exists(Sym(n, s)));
  EXPECT_TRUE(rig.Exists(Sym(3, 1)));
  EXPECT_FALSE(rig.Exists("anm_treetrunk2_miniho1"));
  EXPECT_FALSE(rig.Exists("anm_treetrunk2_miniho2"));
  EXPECT_EQ(rig.Alpha("anm_treetrunk2_miniho3"), 1.0);
  EXPECT_EQ(rig.Num("anm_treetrunk2_miniho3", Num::frame), 300.0);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(LineLeft(1), 0);
  EXPECT_EQ(LineLeft(2), 0);
  EXPECT_EQ(LineLeft(3), 2);
  EXPECT_EQ(FoundCount(), 4u);
}

TEST_F(SymbolPairsTest, ThePickInProgressSurvivesClosingTheZone) {
  Resume(Value());
  Pick(6, 1);
  rig.CloseZone();
  rig.OpenZone("treetrunk2");
  EXPECT_TRUE(Lit(6, 1));
  Pick(6, 2, kJudged);
  EXPECT_EQ(FoundCount(), 2u);
}

// The sixth pair: faded, not clickable, and the win after the lizard's walk,
// counted once, with the panel hidden, the zone completed and the outro.
TEST_F(SymbolPairsTest, TheSixthPairFadesTakesNoClickAndTheWalkWinsOnce) {
  Resume(Finds(5), TrunkDone());
  const int sounds = rig.Plays(kClick);
  Pick(6, 1);
  Pick(6, 2, kJudged);
  EXPECT_FALSE(rig.Input(Sym(6, 1)));
  EXPECT_FALSE(rig.Input(Sym(6, 2)));
  rig.Click(Sym(6, 1), 0.05);
  rig.Click(Sym(6, 2), 0.05);
  EXPECT_EQ(rig.Plays(kClick) - sounds, 2) << "faded sprites take no click";
  EXPECT_EQ(FoundCount(), 10u) << "the sixth pair is never reported";
  EXPECT_EQ(LineLeft(6), 2);
  EXPECT_EQ(rig.Plays("aud_lizard_moves_"), 1);
  rig.Wait(kWalk);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(WinsCounted(), 1);
  EXPECT_FALSE(rig.Exists("tmr_achiev_treetrunk2"));
  EXPECT_FALSE(rig.Exists("gzz_treehouse_treetrunk2"));
  EXPECT_EQ(rig.OpenZoneName(), std::nullopt);
  EXPECT_TRUE(OutroShown());
  EXPECT_EQ(rig.Plays("audio/level2/aud_outro"), 2) << "its sound and its voice";
  // The developer's hot key reaches the same once-guarded win.
  rig.Run([&] { rig.subroom().RunMiniHoComplete("zz_treetrunk2"); });
  EXPECT_EQ(WinsCounted(), 1);
  EXPECT_EQ(rig.Plays("audio/level2/aud_outro"), 2);
}

TEST_F(SymbolPairsTest, TheHotKeyWinsOnceWhateverIsLeft) {
  Resume(Finds(1));
  rig.Run([&] { rig.subroom().RunMiniHoComplete("zz_treetrunk2"); });
  rig.Run([&] { rig.subroom().RunMiniHoComplete("zz_treetrunk2"); });
  rig.Wait(0.5);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_EQ(WinsCounted(), 1);
  EXPECT_EQ(rig.Plays("audio/level2/aud_outro_voc"), 1);
}

// A lizard step missing from the scene data: a trace, and the win follows
// at once.
TEST_F(SymbolPairsTest, AMissingLastLizardStillLetsTheSixthPairWin) {
  Resume(Finds(5), TrunkDone());
  rig.Run([&] { rig.scene().Delete("anm_treetrunk2_miniho7"); });
  Pick(6, 1);
  Pick(6, 2, kJudged);
  EXPECT_GE(rig.LogCount("anm_treetrunk2_miniho7"), 1);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(OutroShown());
}

class OutroTest : public SymbolPairsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OutroTest, WatchedOrSkippedItWritesChapterThreeAndSwitchesOnce) {
  const bool skip = GetParam();
  Resume(Finds(5), TrunkDone());
  Pick(6, 2);
  Pick(6, 1, kJudged);
  rig.Wait(kWalk);
  ASSERT_TRUE(OutroShown());
  if (skip)
    rig.Click("obj_int_dialog_video_skip", 2.0);
  else
    rig.Wait(8.0);
  EXPECT_EQ(rig.Stops("aud_outro"), skip ? 2 : 0) << "only a skip fades the outro's sounds";
  EXPECT_EQ(rig.Releases(), 1);
  rig.Wait(8.0);
  EXPECT_EQ(testing_support::NextChapterEntryFaults(rig, game::level3::Level3Spec()),
            std::vector<std::string>{})
      << "one switch to chapter 3, into the castle wall";
  // The record the new chapter runs on keeps chapter 2's end.
  const game::ProgressSet& story = rig.world().record().progress.at("std");
  EXPECT_EQ(story.events.at("see_outro2").done, 1);
  EXPECT_EQ(story.events.at(kWin).done, 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, OutroTest, ::testing::Bool());

TEST_F(SymbolPairsTest, AnEntryWithThePairsWonButTheOutroUnfinishedPlaysItAgain) {
  rig.Enter();
  rig.Reached({"use_woodspirit", kWin});
  EXPECT_TRUE(OutroShown());
  EXPECT_EQ(rig.Plays("audio/level2/aud_outro_voc"), 1);
  EXPECT_EQ(rig.Switches(), 0);
}

// Damaged saved finds: the bad rows are left out with one trace line before
// they delete anything or place the lizard.
struct BadFinds {
  std::string name;
  Value found;
  std::size_t kept;
  int traces;
  std::string untouched{};
  // What the trace line says; the record's loader tells of a value that is no list.
  std::string trace = "saved symbol find";
};

class BadFindsTest : public SymbolPairsTest, public ::testing::WithParamInterface<BadFinds> {};

TEST_P(BadFindsTest, AreLeftOutWithATrace) {
  const BadFinds& b = GetParam();
  Resume(b.found);
  EXPECT_EQ(FoundCount(), b.kept);
  EXPECT_EQ(rig.LogCount(b.trace), b.traces);
  if (!b.untouched.empty()) {
    EXPECT_TRUE(rig.Exists(b.untouched));
  }
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(rig.Alpha("anm_treetrunk2_miniho" + std::to_string(b.kept / 2 + 1)), 1.0);
}

Value Row(const Value& task, const std::string& object) {
  return Value{{"task", task}, {"object", object}};
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BadFindsTest,
    ::testing::Values(
        BadFinds{"TasksAsTextAreThePairs", Value::array({Row("1", Sym(1, 1)), Row(1, Sym(1, 2))}),
                 2, 0},
        BadFinds{"AnotherObjectIsLeftOut",
                 Value::array({Row(1, "spr_treetrunk2_crop_black"), Row(2, Sym(2, 1))}), 1, 1,
                 "spr_treetrunk2_crop_black"},
        BadFinds{"ASpriteOfAnotherPair", Value::array({Row(3, Sym(4, 1))}), 0, 1, Sym(4, 1)},
        BadFinds{"APairBeyondSix", Value::array({Row(7, "spr_treetrunk2_mho_7_1")}), 0, 1},
        BadFinds{"ARepeatedSprite", Value::array({Row(2, Sym(2, 1)), Row("2", Sym(2, 1))}), 1, 1},
        // More rows than the game ever holds: refused as a whole, nothing deleted.
        BadFinds{"MoreThanTen", Finds(6), 0, 1, Sym(6, 2)},
        BadFinds{"NoListAtAll", Value("junk"), 0, 1, {}, "is not a list"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
