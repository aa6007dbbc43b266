// Chapter 2's composite items played through the inventory bar and the
// composite-item window on the real chapter: every part order its rows
// allow, the pictures after each part, the pen's follow-up, the diary's
// unclicked result, the lock, click reactions, the book, the counter and
// the rebuild after a reload. What every chapter shares is checked over
// the catalogue (composite_shared_rules_test.cpp).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level2/level2_inv/level2_inv_chapter.h"
#include "support/hud/composite_plays.h"

namespace testing_support::level2_inv {
namespace {

using namespace composite_looks;
using platform::Num;

constexpr double kStep = 4.0;  // longer than any part with its follow-up

// The name of the object a click takes the result from. For most items it is the window's result
// sprite, so "iptar" gives "spr_iptar_stainedglasspart66". The stairs have no such sprite here:
// their ladder is taken by a click on the planks animation itself.
std::string ResultObject(const std::string& composite) {
  if (composite == "ipoldstairs") return "anm_ipoldstairs_use_planks";
  return "spr_" + composite + "_" + CompositeOf(composite).Result();
}

// Stage sprites where the index equals the number of parts in: after the left glove [1] is
// expected shown and [0] hidden, after the pen only [2].
const char* const kGlove[] = {"spr_iprightglove_1", "spr_iprightglove_2", "spr_iprightglove_3"};
// Unlike the glove's, these stages do not count parts. The bolts alone leave [0] showing, the
// blade alone switches to [1], and only both together show [2].
const char* const kShears[] = {"spr_inv_ipsecateurshandle_1", "spr_inv_ipsecateurshandle_2",
                               "spr_inv_ipsecateurshandle_3"};
// The tar takes its parts in one order, so the index is again the count of parts in: [1] after the
// turpentine, [2] after the dress piece.
const char* const kTar[] = {"spr_inv_iptar_1", "spr_inv_iptar_2", "spr_inv_iptar_3"};

// Both orders of the shears share this end state, so a trace left by the order of play, such as
// [1] still visible because the blade went in first, fails one of the two cases.
const std::vector<Look> kShearsDone = {Input("spr_ipsecateurshandle_secateurs", 1),
                                       Alpha("spr_ipsecateurshandle_secateurs", 1),
                                       Alpha(kShears[0], 0),
                                       Alpha(kShears[1], 0),
                                       Alpha(kShears[2], 1),
                                       Alpha("anm_ipsecateurshandle_secateursblade_hh", 0),
                                       Frame("anm_ipsecateurshandle_use_bolts", 999),
                                       Frame("anm_ipsecateurshandle_use_secateursblade", 999)};
// The end state of the stairs for either order. Both stage sprites are hidden again, the planks
// animation now takes the click for the result, and the bar's item keeps its object name
// inv_ipoldstairs while its picture becomes inv_ropeladder.
const std::vector<Look> kLadderDone = {Input("anm_ipoldstairs_use_planks", 1),
                                       Function("anm_ipoldstairs_use_planks", "use_carabine_stics"),
                                       Frame("anm_ipoldstairs_use_planks", 300),
                                       Frame("anm_ipoldstairs_use_carabiners", 300),
                                       Alpha("spr_inv_ipoldstairs_2", 0),
                                       Alpha("spr_inv_ipoldstairs_3", 0),
                                       Image("inv_ipoldstairs", "inv_ropeladder")};

// Each row holds a composite, the parts in the order they go in, and one list of looks for each
// part, so the two lists must stay in step. The shears and the stairs have a row for each order.
// The diary's row stops after two of its three parts, because the third closes the window and
// leaves nothing to look at.
const std::vector<PlayCase> kPlays = {
    {"iprightglove",
     {"leftglove", "ballpen2"},
     {{Alpha("anm_iprightglove_ballpen2_hh", 1), Input("obj_iprightglove_use_ballpen2", 1),
       Alpha(kGlove[0], 0), Alpha(kGlove[1], 1), Gone("anm_iprightglove_use_leftglove"),
       Input("spr_iprightglove_submissivemark", 0)},
      {Input("spr_iprightglove_submissivemark", 1), Frame("anm_iprightglove_act_pen", 900),
       Alpha(kGlove[0], 0), Alpha(kGlove[1], 0), Alpha(kGlove[2], 1),
       Gone("anm_iprightglove_use_ballpen2"), Gone("anm_iprightglove_ballpen2_hh")}}},
    {"ipdiaryofcare",
     {"submissionballs", "bluepowder"},
     {{Frame("anm_ipdiaryofcare_use_submissionballs", 300),
       Input("obj_ipdiaryofcare_use_bluepowder", 1), Input("obj_ipdiaryofcare_use_cream2", 0),
       Image("inv_ipdiaryofcare", "inv_ipdiaryofcare_1")},
      {Frame("anm_ipdiaryofcare_use_bluepowder", 300), Input("obj_ipdiaryofcare_use_cream2", 1),
       Image("inv_ipdiaryofcare", "inv_ipdiaryofcare_2")}}},
    {"ipsecateurshandle",
     {"bolts", "secateursblade"},
     {{Frame("anm_ipsecateurshandle_use_bolts", 999), Alpha(kShears[0], 1), Alpha(kShears[1], 0),
       Input("spr_ipsecateurshandle_secateurs", 0)},
      kShearsDone}},
    {"ipsecateurshandle",
     {"secateursblade", "bolts"},
     {{Frame("anm_ipsecateurshandle_use_secateursblade", 999), Alpha(kShears[0], 0),
       Alpha(kShears[1], 1), Alpha("anm_ipsecateurshandle_secateursblade_hh", 0),
       Alpha("spr_ipsecateurshandle_secateurs", 0), Input("spr_ipsecateurshandle_secateurs", 0)},
      kShearsDone}},
    {"ipoldstairs",
     {"planks", "carabiners"},
     {{Function("anm_ipoldstairs_use_planks", "use_carabine_stics"),
       Frame("anm_ipoldstairs_use_planks", 300), Alpha("spr_inv_ipoldstairs_2", 1),
       Input("anm_ipoldstairs_use_planks", 0)},
      kLadderDone}},
    {"ipoldstairs",
     {"carabiners", "planks"},
     {{Frame("anm_ipoldstairs_use_carabiners", 300), Alpha("spr_inv_ipoldstairs_3", 1),
       Alpha("spr_inv_ipoldstairs_2", 0), Input("anm_ipoldstairs_use_planks", 0)},
      kLadderDone}},
    {"iptar",
     {"turpentine", "dresspiece"},
     {{Gone("anm_iptar_use_turpentine"), Gone("anm_iptar_turpentine_hh"),
       Alpha("anm_iptar_dresspiece_hh", 1), Input("obj_iptar_use_dresspiece", 1), Alpha(kTar[0], 0),
       Alpha(kTar[1], 1), Input("spr_iptar_stainedglasspart66", 0)},
      {Frame("anm_iptar_use_dresspiece", 300), Input("spr_iptar_stainedglasspart66", 1),
       Gone("anm_iptar_dresspiece_hh"), Alpha(kTar[0], 0), Alpha(kTar[1], 0), Alpha(kTar[2], 1)}}},
};

TEST(Level2CompositeItemsTest, EveryPartOrderShowsItsPicturesAndTheClickGrantsTheResult) {
  PlayEveryCase(InvSetup(), kPlays, kStep,
                [](ChapterInvRig& rig, const ChapterComposite& item, const PlayCase& c) {
                  // Comparing sizes picks out a row that leaves its item unfinished: the diary has
                  // 2 parts in its order against 3 in the table, so there is no result to click
                  // yet. The other rows have 2 against 2 and go on to the click.
                  if (c.order.size() < item.parts.size()) return;  // the diary: its own case
                  ExpectTheClickTakesTheResult(rig, item, ResultObject(c.composite));
                });
}

TEST(Level2CompositeItemsTest, ThePenAfterTheGloveShowsOnlyItsFollowUpWithItsSound) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("iprightglove"));
  PutIn(rig, CompositeOf("iprightglove"), {"leftglove"}, kStep);
  // Checked before the drop, so that the single sound counted afterwards can only come from the
  // pen itself.
  EXPECT_EQ(rig.Sounds("aud_use_ballpen2_iprightglove"), 0);
  ASSERT_TRUE(rig.Drop("inv_ballpen2", Place("iprightglove", "ballpen2")));
  // The pen has no drop animation left to play at this point; the follow-up
  // anm_iprightglove_act_pen is shown at once in its place, with the sound of the step.
  EXPECT_FALSE(rig.Exists("anm_iprightglove_use_ballpen2"));
  EXPECT_EQ(rig.Sounds("aud_use_ballpen2_iprightglove"), 1);
  EXPECT_EQ(rig.Alpha("anm_iprightglove_act_pen"), 1.0);
  EXPECT_TRUE(rig.Locked());
  // The step is recorded when the follow-up ends, not at the drop, so the lock has to hold for all
  // that time.
  EXPECT_FALSE(rig.IsDone("use_ballpen2"));
  rig.Wait(kStep);
  EXPECT_TRUE(rig.IsDone("use_ballpen2"));
  EXPECT_FALSE(rig.Locked());
  // No log line may name the animation that is gone: the step has to get by without reaching for
  // it.
  EXPECT_EQ(rig.LogCount("anm_iprightglove_use_ballpen2"), 0);
}

// The diary differs from the other items in that nobody clicks its result: the last part's
// follow-up grants it. The test therefore looks at the state during the mix, partway through the
// smoke and after it.
TEST(Level2CompositeItemsTest, TheDiaryGivesItsTreatAtTheEndOfTheSmokeAndCloses) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("ipdiaryofcare"));
  PutIn(rig, CompositeOf("ipdiaryofcare"), {"submissionballs", "bluepowder"}, kStep);
  ASSERT_TRUE(rig.Drop("inv_cream2", Place("ipdiaryofcare", "cream2"), 1.2));
  // The cream is in; the mix and the smoke run, and nothing is granted yet.
  EXPECT_TRUE(rig.Locked());
  // Neither the step nor the treat may be recorded while the pictures run, or a game left now
  // would count as finished.
  EXPECT_FALSE(rig.IsDone("use_cream2"));
  EXPECT_FALSE(rig.Exists("anm_ipdiaryofcare_bowl_hh"));
  EXPECT_EQ(rig.Alpha("anm_ipdiaryofcare_mix"), 1.0);
  EXPECT_EQ(rig.Alpha("vid_ipdiaryofcare_smoke"), 1.0);
  // A second look while the smoke is still going: the treat must not come early. The two seconds
  // after it are enough for the rest to end.
  rig.Wait(1.0);
  EXPECT_FALSE(rig.IsDone("get_spiritstreat"));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("use_cream2"));
  EXPECT_TRUE(rig.IsDone("get_spiritstreat"));
  EXPECT_TRUE(rig.Has("inv_spiritstreat"));
  // The treat replaces the diary in the bar, so both sides are checked: a result granted without
  // removing the composite would leave the player with both items.
  EXPECT_FALSE(rig.Has("inv_ipdiaryofcare"));
  EXPECT_EQ(rig.Window(), "");
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 1);
  EXPECT_FALSE(rig.Locked());
}

TEST(Level2CompositeItemsTest, InputStaysLockedOverEachStepAndItsFollowUp) {
  // The same table as the picture test, so a row added to kPlays is checked for its lock as well.
  ExpectLockedOverEveryPlay(InvSetup(), kPlays);
}

TEST(Level2CompositeItemsTest, AClickOnEachPlacePlaysItsReactionAndShowsItsText) {
  // Each row is a composite, the part whose place is clicked and the sound expected. These are the
  // places open before any part is in. Those of the pen, the blue powder, the cream and the dress
  // piece are absent, since they open only after an earlier part.
  const std::vector<PlaceAnswer> cases = {
      {"iprightglove", "leftglove", ""},
      {"ipdiaryofcare", "submissionballs", "aud_submissionballs_hh"},
      {"ipsecateurshandle", "bolts", "aud_glow"},
      {"ipsecateurshandle", "secateursblade", "aud_xx_spring"},
      {"ipoldstairs", "planks", "aud_xx_rope"},
      {"ipoldstairs", "carabiners", "aud_carabiners_hh"},
      {"iptar", "turpentine", "aud_xx_iptar2"},
  };
  ExpectEveryPlaceAnswers(InvSetup(), cases, kStep);
}

// Once the other part is in, the stairs' shared animation holds its pose:
// the place answers with its text alone.
TEST(Level2CompositeItemsTest, TheStairsPlaceAnswersWithoutTheAnimationOnceThePoseHoldsIt) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  std::vector<std::string> texts;
  // The start, the pick-ups and the opening are spelled out here so that the texts are being
  // gathered before the window is touched.
  GatherTexts(rig, texts);
  rig.GetAll(CompositeOf("ipoldstairs"));
  rig.Open("ipoldstairs");
  PutIn(rig, CompositeOf("ipoldstairs"), {"planks"}, kStep);
  ASSERT_TRUE(rig.platform().Click(Place("ipoldstairs", "carabiners")));
  // A reaction animation would lock the input, so free input right after the click shows that none
  // was started.
  EXPECT_FALSE(rig.Locked());
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_ipoldstairs_use_carabiners"));
  rig.Wait(1.0);
  // The second look comes after a wait, because a replayed reaction would have moved the animation
  // away from frame 300, where the planks left it.
  EXPECT_EQ(rig.Frame("anm_ipoldstairs_use_planks"), 300);
}

TEST(Level2CompositeItemsTest, TheBookOpensOncePerStart) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  std::vector<std::string> texts;
  GatherTexts(rig, texts);
  rig.GetAll(CompositeOf("ipdiaryofcare"));
  rig.Open("ipdiaryofcare");
  ASSERT_TRUE(rig.platform().Click("spr_ipdiaryofcare_book"));
  EXPECT_TRUE(rig.Locked());
  // The closed book goes away with the click, which is what keeps it from being opened twice in
  // one session.
  EXPECT_FALSE(rig.Exists("spr_ipdiaryofcare_book"));
  EXPECT_EQ(rig.Sounds("aud_clk_book_open"), 1);
  rig.Wait(1.5);
  EXPECT_FALSE(rig.Locked());
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_ipdiaryofcare_openbook"));
  rig.Close();
  rig.Reload();
  // Opening the book is not kept in the save: after the reload the closed book can be clicked
  // again and the open one is hidden.
  EXPECT_TRUE(rig.Exists("spr_ipdiaryofcare_book"));
  EXPECT_EQ(rig.Alpha("anm_ipdiaryofcare_open_book"), 0.0);
}

TEST(Level2CompositeItemsTest, TheTarsResultCountsOnceMoreAndAReloadCountsItAgain) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  // A lambda, so that each check reads the counter anew; a value taken once would miss both the
  // grant and the reload.
  const auto count = [&] { return rig.hubs().common_impl.InvCount("stainedglasspart66"); };
  EXPECT_EQ(count(), 0);
  rig.GetAll(CompositeOf("iptar"));
  rig.Open("iptar");
  PutIn(rig, CompositeOf("iptar"), {"turpentine", "dresspiece"}, kStep);
  // With both parts in, the result still waits in the window; this click takes it, and the wait
  // lets it arrive before the count is read.
  ASSERT_TRUE(rig.platform().Click("spr_iptar_stainedglasspart66"));
  rig.Wait(2.0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(rig.Alpha("spr_stainedglasspart16"), 1.0);
  rig.Reload();
  // The count must be 1 here, neither 0 nor 2: the reload has to bring the piece back into the
  // counter, and exactly once.
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(rig.Has("inv_stainedglasspart66"));
  EXPECT_FALSE(rig.Has("inv_iptar"));
}

// A reload rebuilds the window a player left, from the done steps alone;
// the last row of the glove is the mend of its first stage sprite.
TEST(Level2CompositeItemsTest, AReloadRebuildsTheWindowAsItWasPlayed) {
  // Each row is a window left with these parts in and its result not taken. The diary with all
  // three parts is not among them, since its last part takes the result and closes the window.
  const std::vector<PartsIn> cases = {
      {"iprightglove", {"leftglove"}},
      {"ipdiaryofcare", {"submissionballs"}},
      {"ipdiaryofcare", {"submissionballs", "bluepowder"}},
      {"ipsecateurshandle", {"bolts"}},
      {"ipsecateurshandle", {"secateursblade"}},
      {"ipsecateurshandle", {"bolts", "secateursblade"}},
      {"ipoldstairs", {"planks"}},
      {"ipoldstairs", {"carabiners"}},
      {"ipoldstairs", {"carabiners", "planks"}},
      {"iptar", {"turpentine"}},
      {"iptar", {"turpentine", "dresspiece"}},
      {"iprightglove", {"leftglove", "ballpen2"}},
  };
  ExpectEveryReloadRebuilds(InvSetup(), cases, kStep);
}

// The done flag comes only at the step's end: a game left during the
// animation gives the part and its place back at the next start.
TEST(Level2CompositeItemsTest, AStepLeftDuringItsAnimationIsUndoneAtTheNextStart) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("ipsecateurshandle"));
  ASSERT_TRUE(rig.Drop("inv_bolts", Place("ipsecateurshandle", "bolts")));
  // The part leaves the bar at the drop, well before its step is done. These two conditions make
  // sure the reload really falls inside the animation; without them the checks below could pass
  // for the wrong reason.
  ASSERT_FALSE(rig.Has("inv_bolts"));
  ASSERT_TRUE(rig.Locked());
  rig.Reload();
  EXPECT_FALSE(rig.IsDone("use_bolts"));
  EXPECT_TRUE(rig.Has("inv_bolts"));
  EXPECT_TRUE(rig.Exists(Place("ipsecateurshandle", "bolts")));
  // The half-played animation must be hidden again too, or the bolts would be seen both in the
  // window and in the bar.
  EXPECT_EQ(rig.Alpha("anm_ipsecateurshandle_use_bolts"), 0.0);
}

}  // namespace
}  // namespace testing_support::level2_inv
