// Chapter 3's composite items played through the inventory bar and the
// composite-item window on the real chapter: every part order, the
// pictures, functions and frames after each part, the follow-ups and
// their lock, refused drops, the grant on closing and not on the back key,
// the mace's call to the castle wall, click reactions, the spell's note
// and the rebuild after a reload.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level3/level3_inv/level3_inv_chapter.h"
#include "support/hud/composite_plays.h"

namespace testing_support::level3_inv {
namespace {

using namespace composite_looks;
using platform::Num;

constexpr double kStep = 4.0;  // longer than any part with its follow-ups

// The animation rests at frame 300 of the function, opaque.
Look Rests(std::string anim, std::string f) {
  return FunctionAt(std::move(anim), std::move(f), 300);
}

// --- the crustacean house and the weakening spell --------------------------

const std::vector<Look> kHouseOpen = {
    Frame("anm_ipcrustaceanhouse_use_file3", 300), Gone("anm_ipcrustaceanhouse_file3_hh"),
    Input("spr_ipcrustaceanhouse_agateheart", 1), Active("spr_ipcrustaceanhouse_agateheart", 1),
    Active("gfx_ipcrustaceanhouse_agateheart", 1)};
const std::vector<Look> kMaceBuilt = {
    Gone("anm_ipweakeningspell_deploy_macefire"),   Gone("anm_ipweakeningspell_use"),
    Input("spr_ipweakeningspell_weakeningmace", 1), Alpha("spr_ipweakeningspell_weakeningmace", 1),
    Alpha("spr_inv_ipweakeningspell_2", 1),         Alpha("spr_inv_ipweakeningspell_3", 1)};

std::vector<PlayCase> HouseAndSpell() {
  return {
      {"ipcrustaceanhouse", {"file3"}, {kHouseOpen}},
      {"ipweakeningspell",
       {"macefire", "macefastening"},
       {{Frame("anm_ipweakeningspell_deploy_macefire", 300),
         Gone("anm_ipweakeningspell_macefire_hh"), Alpha("spr_inv_ipweakeningspell_3", 1),
         Alpha("spr_inv_ipweakeningspell_2", 0), Input("spr_ipweakeningspell_weakeningmace", 0)},
        kMaceBuilt}},
      {"ipweakeningspell",
       {"macefastening", "macefire"},
       {{Rests("anm_ipweakeningspell_use", "func_use_wand_mount"),
         Gone("anm_ipweakeningspell_macefastening_hh"), Alpha("spr_inv_ipweakeningspell_2", 1),
         Alpha("spr_inv_ipweakeningspell_3", 0), Alpha("spr_ipweakeningspell_weakeningmace", 0)},
        kMaceBuilt}},
  };
}

// --- the decoration stand: the six orders -----------------------------------

const char* const kStandParts[] = {"hooksofstand", "handsofstand", "standbase"};
int StandLayer(const std::string& part) {
  return part == "standbase" ? 1 : part == "hooksofstand" ? 2 : 3;
}

std::vector<PlayCase> StandOrders() {
  std::vector<std::string> order(std::begin(kStandParts), std::end(kStandParts));
  std::sort(order.begin(), order.end());
  std::vector<PlayCase> out;
  do {
    PlayCase c{"ipdecorationstand", order, {}};
    for (std::size_t i = 0; i < order.size(); ++i) {
      std::vector<Look> looks;
      for (std::size_t k = 0; k <= i; ++k)
        looks.push_back(
            Alpha("spr_inv_ipdecorationstand_" + std::to_string(StandLayer(order[k])), 1));
      if (i + 1 < order.size()) {
        for (std::size_t k = 0; k <= i; ++k)
          looks.push_back(Frame("anm_ipdecorationstand_use_" + order[k], 300));
        looks.push_back(Alpha("spr_ipdecorationstand_pearlstand", 0));
      } else {
        for (const char* part : kStandParts) {
          looks.push_back(Gone(std::string("anm_ipdecorationstand_use_") + part));
          looks.push_back(Gone(std::string("anm_ipdecorationstand_") + part + "_hh"));
        }
        looks.push_back(Input("spr_ipdecorationstand_pearlstand", 1));
        looks.push_back(Alpha("spr_ipdecorationstand_pearlstand", 1));
      }
      c.after.push_back(looks);
    }
    out.push_back(c);
  } while (std::next_permutation(order.begin(), order.end()));
  return out;
}

// --- the scale base ------------------------------------------------------------

const std::vector<Look> kScalesBuilt = {
    Gone("anm_ipscalebase_use_newbowl3"), Gone("anm_ipscalebase_use_oldbowl"),
    Input("spr_ipscalebase_scales", 1),   Alpha("spr_ipscalebase_scales", 1),
    Active("spr_ipscalebase_scales", 1),  Alpha("spr_inv_ipscalebase_2", 1),
    Alpha("spr_inv_ipscalebase_3", 1)};

std::vector<Look> ScalesBuiltAfter(const std::string& first_pan, const std::string& other_pan) {
  std::vector<Look> looks = kScalesBuilt;
  looks.push_back(Alpha(first_pan, 1));
  looks.push_back(Active(first_pan, 1));
  looks.push_back(Input(first_pan + "_sh", 1));
  looks.push_back(Active(first_pan + "_sh", 1));
  // Live play shows only the first bowl's pan.
  looks.push_back(Alpha(other_pan, 0));
  looks.push_back(Active(other_pan, 0));
  return looks;
}

std::vector<PlayCase> ScaleOrders() {
  return {
      {"ipscalebase",
       {"oldbowl", "newbowl3"},
       {{Frame("anm_ipscalebase_use_oldbowl", 300), Alpha("anm_ipscalebase_use_newbowl3", 0),
         Input("obj_ipscalebase_use_newbowl3", 1), Alpha("spr_inv_ipscalebase_3", 1),
         Alpha("spr_inv_ipscalebase_2", 0), Alpha("spr_ipscalebase_scalepan_old", 0)},
        ScalesBuiltAfter("spr_ipscalebase_scalepan_old", "spr_ipscalebase_scalepan_new")}},
      {"ipscalebase",
       {"newbowl3", "oldbowl"},
       {{Frame("anm_ipscalebase_use_newbowl3", 300), Alpha("anm_ipscalebase_use_oldbowl", 0),
         Input("obj_ipscalebase_use_oldbowl", 1), Alpha("spr_inv_ipscalebase_2", 1),
         Alpha("spr_inv_ipscalebase_3", 0), Alpha("spr_ipscalebase_scalepan_new", 0)},
        ScalesBuiltAfter("spr_ipscalebase_scalepan_new", "spr_ipscalebase_scalepan_old")}},
  };
}

// --- the weapon -------------------------------------------------------------------

constexpr const char* kCord = "anm_ipweapon3_use_leathercord";
constexpr const char* kTape = "anm_ipweapon3_use_whipfastening";
constexpr const char* kThorns = "anm_ipweapon3_use_weaponthorns";
constexpr const char* kStrength = "anm_ipweapon3_use_agathasstrength3";

const std::vector<Look> kWhipBuilt = {Gone(kCord),
                                      Gone(kTape),
                                      Gone(kThorns),
                                      Frame(kStrength, 300),
                                      Input("spr_ipweapon3_magicalwhip", 1),
                                      Alpha("spr_ipweapon3_magicalwhip", 1)};

// The weapon's parts as letters: c cord, f fastening, t thorns, s strength,
// with the item's picture after each ("" its own picture).
struct WeaponOrder {
  std::string letters;
  std::vector<std::string> pictures;
};

std::string WeaponPart(char letter) {
  switch (letter) {
    case 'c':
      return "leathercord";
    case 'f':
      return "whipfastening";
    case 't':
      return "weaponthorns";
    default:
      return "agathasstrength3";
  }
}

// What stands after the first `n` letters: each fitted part at rest.
std::vector<Look> WeaponLooks(const WeaponOrder& o, std::size_t n) {
  const std::string in = o.letters.substr(0, n);
  const auto has = [&in](char c) { return in.find(c) != std::string::npos; };
  const std::string picture = o.pictures[n - 1].empty() ? "inv_ipweapon3" : o.pictures[n - 1];
  std::vector<Look> looks = {Image("inv_ipweapon3", picture)};
  if (n == 4) {
    looks.insert(looks.end(), kWhipBuilt.begin(), kWhipBuilt.end());
    return looks;
  }
  looks.push_back(Input("spr_ipweapon3_magicalwhip", 0));
  if (has('c')) looks.push_back(Rests(kCord, "func_use_whip"));
  if (has('f')) looks.push_back(Rests(kTape, has('c') ? "func_use_tape" : "func_tape"));
  if (has('t')) looks.push_back(Rests(kThorns, has('c') ? "func_use_thorns" : "func_thorns"));
  if (has('s')) looks.push_back(Frame(kStrength, 300));
  for (char c : std::string("cfts"))
    if (!has(c)) looks.push_back(Input(Place("ipweapon3", WeaponPart(c)), 1));
  return looks;
}

const std::vector<WeaponOrder> kWeaponOrders = {
    {"cfts", {"inv_ipweapon3_2", "inv_ipweapon3_3", "inv_ipweapon3_4", "inv_ipweapon3_4"}},
    {"ctfs", {"inv_ipweapon3_2", "inv_ipweapon3_4", "inv_ipweapon3_4", "inv_ipweapon3_4"}},
    {"fcts", {"", "inv_ipweapon3_3", "inv_ipweapon3_4", "inv_ipweapon3_4"}},
    {"ftcs", {"", "", "inv_ipweapon3_3", "inv_ipweapon3_3"}},
    {"tcfs", {"", "inv_ipweapon3_4", "inv_ipweapon3_4", "inv_ipweapon3_4"}},
    {"tfcs", {"", "", "inv_ipweapon3_3", "inv_ipweapon3_3"}},
    {"scft", {"", "inv_ipweapon3_2", "inv_ipweapon3_3", "inv_ipweapon3_4"}},
};

std::vector<PlayCase> WeaponOrders() {
  std::vector<PlayCase> out;
  for (const WeaponOrder& o : kWeaponOrders) {
    PlayCase c{"ipweapon3", {}, {}};
    for (std::size_t n = 1; n <= o.letters.size(); ++n) {
      c.order.push_back(WeaponPart(o.letters[n - 1]));
      c.after.push_back(WeaponLooks(o, n));
    }
    out.push_back(c);
  }
  return out;
}

std::vector<PlayCase> AllPlays() {
  std::vector<PlayCase> out = HouseAndSpell();
  for (auto more : {StandOrders(), ScaleOrders(), WeaponOrders()})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

TEST(Level3CompositeItemsTest, EveryPartOrderShowsItsPicturesAndTheClickGrantsTheResult) {
  PlayEveryCase(InvSetup(), AllPlays(), kStep,
                [](ChapterInvRig& rig, const ChapterComposite& item, const PlayCase&) {
                  ExpectTheClickTakesTheResult(rig, item, item.ResultSprite());
                });
}

TEST(Level3CompositeItemsTest, InputStaysLockedOverEachStepAndItsFollowUps) {
  ExpectLockedOverEveryPlay(InvSetup(), AllPlays());
}

// The second part's own animation, then the joining with its sound.
TEST(Level3CompositeItemsTest, TheSpellsSecondPartIsFollowedByTheJoining) {
  for (const std::vector<std::string>& order :
       {std::vector<std::string>{"macefire", "macefastening"},
        std::vector<std::string>{"macefastening", "macefire"}}) {
    SCOPED_TRACE(order.front());
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, CompositeOf("ipweakeningspell"));
    PutIn(rig, CompositeOf("ipweakeningspell"), {order[0]}, kStep);
    EXPECT_EQ(rig.Sounds("aud_use_macefire"), 0);
    ASSERT_TRUE(rig.Drop("inv_" + order[1], Place("ipweakeningspell", order[1])));
    rig.Wait(1.1);
    // The part's own animation is over; the joining plays on the mount's object.
    EXPECT_TRUE(rig.Locked());
    EXPECT_FALSE(rig.Exists("anm_ipweakeningspell_deploy_macefire"));
    EXPECT_EQ(rig.Function("anm_ipweakeningspell_use"), "func_use_stone");
    EXPECT_EQ(rig.Sounds("aud_use_macefire"), 1);
    EXPECT_FALSE(rig.IsDone("use_" + order[1]));
    rig.Wait(kStep);
    EXPECT_TRUE(rig.IsDone("use_" + order[1]));
    EXPECT_FALSE(rig.Exists("anm_ipweakeningspell_use"));
  }
}

// Fitted before the cord, the fastening and the thorns lie in place; the
// cord mounts them together, with both sounds, and its step ends with the
// fastening's mounting when it plays, else with the thorns'.
TEST(Level3CompositeItemsTest, TheCordMountsWhatLiesInPlace) {
  const struct {
    std::vector<std::string> before;
    int tape_sounds;
    int thorns_sounds;
  } cases[] = {
      {{"whipfastening", "weaponthorns"}, 1, 1},
      {{"weaponthorns"}, 0, 1},
      {{"whipfastening"}, 1, 0},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.before));
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, CompositeOf("ipweapon3"));
    PutIn(rig, CompositeOf("ipweapon3"), c.before, kStep);
    EXPECT_EQ(rig.Sounds("aud_making_whip"), 0);
    ASSERT_TRUE(rig.Drop("inv_leathercord", Place("ipweapon3", "leathercord")));
    rig.Wait(1.1);
    EXPECT_EQ(rig.Sounds("aud_use_leathercord"), 1);
    EXPECT_EQ(rig.Sounds("aud_making_whip_fastening"), c.tape_sounds);
    EXPECT_EQ(rig.Sounds("aud_making_whip_thorns"), c.thorns_sounds);
    EXPECT_EQ(rig.IsDone("use_leathercord"), c.before.empty());
    EXPECT_EQ(rig.Locked(), !c.before.empty());
    if (c.tape_sounds) {
      EXPECT_EQ(rig.Function(kTape), "func_use_tape");
    }
    if (c.thorns_sounds) {
      EXPECT_EQ(rig.Function(kThorns), "func_use_thorns");
    }
    rig.Wait(1.0);
    EXPECT_TRUE(rig.IsDone("use_leathercord"));
    EXPECT_FALSE(rig.Locked());
    EXPECT_EQ(rig.Function(kCord), "func_use_whip");
  }
}

// The weapon's cord, fastening and thorns play their functions as they
// stand; the strength's animation turns opaque as it plays.
TEST(Level3CompositeItemsTest, TheStepsPlayersKeepOrSetTheAlpha) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("ipweapon3"));
  rig.Run([&] {
    rig.scene().SetNum(kTape, Num::alp, 0.0);
    rig.scene().SetNum(kStrength, Num::alp, 0.0);
  });
  ASSERT_TRUE(rig.Drop("inv_whipfastening", Place("ipweapon3", "whipfastening")));
  rig.Wait(0.3);
  EXPECT_EQ(rig.Alpha(kTape), 0.0);
  EXPECT_EQ(rig.Function(kTape), "func_tape");
  rig.Wait(kStep);
  ASSERT_TRUE(rig.Drop("inv_agathasstrength3", Place("ipweapon3", "agathasstrength3")));
  rig.Wait(0.3);
  EXPECT_EQ(rig.Alpha(kStrength), 1.0);
  EXPECT_EQ(rig.Sounds("aud_use_agathasstrength3"), 1);
}

TEST(Level3CompositeItemsTest, DropsInAForeignWindowWithNoneOpenOrTooEarlyAreRefused) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  rig.GetAll(CompositeOf("ipcrustaceanhouse"));
  rig.GetAll(CompositeOf("ipdecorationstand"));
  const auto unchanged = [&](const std::string& composite, const std::string& part) {
    EXPECT_FALSE(rig.IsDone("use_" + part)) << part;
    EXPECT_TRUE(rig.Has("inv_" + part)) << part;
    EXPECT_TRUE(rig.Exists(Place(composite, part))) << part;
    EXPECT_FALSE(rig.Locked()) << part;
  };
  // None open.
  rig.Drop("inv_file3", Place("ipcrustaceanhouse", "file3"), kStep);
  unchanged("ipcrustaceanhouse", "file3");
  // The stand's window open: the file goes over the stand's place.
  rig.Open("ipdecorationstand");
  rig.Drop("inv_file3", Place("ipdecorationstand", "standbase"), kStep);
  unchanged("ipcrustaceanhouse", "file3");
  unchanged("ipdecorationstand", "standbase");
  // A part on another part's place.
  rig.Drop("inv_standbase", Place("ipdecorationstand", "hooksofstand"), kStep);
  unchanged("ipdecorationstand", "standbase");
  rig.Close();
  // The scales' bowl in the bar before its pick-up is done.
  rig.Fire("get_ipscalebase");
  rig.Run([&] { rig.hubs().interface.InventoryItemAdd("inv_newbowl3", {}); });
  rig.Wait(1.0);
  rig.Open("ipscalebase");
  rig.Drop("inv_newbowl3", Place("ipscalebase", "newbowl3"), kStep);
  unchanged("ipscalebase", "newbowl3");
}

// The weapon's grant on closing brings the danger music; no other's does.
TEST(Level3CompositeItemsTest, ClosingAfterTheLastStepPlaysTheDangerMusicForTheWeaponAlone) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig(InvSetup());
    OpenWithEveryPartIn(rig, item, kStep);
    rig.Close();
    EXPECT_TRUE(rig.IsDone("get_" + item.Result()));
    EXPECT_EQ(rig.Sounds("aud_danger_moment2_mus"), item.composite == "ipweapon3" ? 1 : 0);
  }
}

// The back key closes the window without the grant: the result waits there.
TEST(Level3CompositeItemsTest, TheBackKeyClosesWithoutTheGrant) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig(InvSetup());
    OpenWithEveryPartIn(rig, item, kStep);
    rig.PressBack();
    EXPECT_EQ(rig.Window(), "");
    EXPECT_FALSE(rig.IsDone("get_" + item.Result()));
    EXPECT_TRUE(rig.Has("inv_" + item.composite));
    EXPECT_EQ(rig.Calls(kCaretaker), 0);
    ASSERT_TRUE(rig.Open(item.composite));
    EXPECT_EQ(rig.Num(item.ResultSprite(), Num::input), 1.0);
  }
}

// The mace calls the caretaker while the castle wall is on screen, by a
// click or by the grant on closing; over another room it leaves the scene
// to the wall's next opening.
TEST(Level3CompositeItemsTest, TheMaceCallsTheCaretakerOnlyOverTheCastleWall) {
  const struct {
    bool click;
    std::string room;
    int calls;
  } cases[] = {
      {true, "rm_castlewall", 1},
      {false, "rm_castlewall", 1},
      {true, "rm_plunderershall", 0},
      {false, "rm_plunderershall", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room + (c.click ? " click" : " close"));
    ChapterInvRig rig(InvSetup());
    rig.Begin();
    if (c.room != "rm_castlewall") {
      rig.GotoRoom(c.room);
      rig.Wait(2.0);
    }
    ASSERT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), c.room);
    const ChapterComposite& item = CompositeOf("ipweakeningspell");
    rig.GetAll(item);
    rig.Open(item.composite);
    PutIn(rig, item, item.PartNames(), kStep);
    if (c.click) {
      ASSERT_TRUE(rig.platform().Click(item.ResultSprite()));
      rig.Wait(2.0);
    } else {
      rig.Close();
    }
    EXPECT_TRUE(rig.IsDone("get_weakeningmace"));
    EXPECT_TRUE(rig.Has("inv_weakeningmace"));
    EXPECT_EQ(rig.Calls(kCaretaker), c.calls);
  }
}

TEST(Level3CompositeItemsTest, AClickOnEachPlacePlaysItsReactionAndShowsItsText) {
  std::vector<PlaceAnswer> cases = {{"ipcrustaceanhouse", "file3", "aud_xx_debris"},
                                    {"ipweapon3", "leathercord", "aud_xx_handle"}};
  for (const char* part : {"macefire", "macefastening"})
    cases.push_back({"ipweakeningspell", part, "aud_glow"});
  for (const char* part : kStandParts) cases.push_back({"ipdecorationstand", part, "aud_glow"});
  for (const char* part : {"newbowl3", "oldbowl"})
    cases.push_back({"ipscalebase", part, "aud_glow"});
  for (const char* part : {"whipfastening", "weaponthorns", "agathasstrength3"})
    cases.push_back({"ipweapon3", part, "aud_glow"});
  ExpectEveryPlaceAnswers(InvSetup(), cases, kStep);
}

// The cord's place plays the cord's own use animation with its wrong-use
// function, as it stands.
TEST(Level3CompositeItemsTest, TheCordsPlacePlaysTheCordsWrongUseFunction) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("ipweapon3"));
  rig.Run([&] { rig.scene().SetNum(kCord, Num::alp, 0.0); });
  ASSERT_TRUE(rig.platform().Click(Place("ipweapon3", "leathercord")));
  rig.Wait(0.5);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kCord));
  EXPECT_GE(rig.Frame(kCord), 360);
  EXPECT_EQ(rig.Alpha(kCord), 0.0);
}

// The hooks' reaction stays in the window as it last played until the
// stand is built.
TEST(Level3CompositeItemsTest, TheHooksReactionStaysUntilTheStandIsBuilt) {
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, CompositeOf("ipdecorationstand"));
  ASSERT_TRUE(rig.platform().Click(Place("ipdecorationstand", "hooksofstand")));
  rig.Wait(1.5);
  const int frame = rig.Frame("anm_ipdecorationstand_hooksofstand_hh");
  PutIn(rig, CompositeOf("ipdecorationstand"), {"hooksofstand", "handsofstand"}, kStep);
  ASSERT_TRUE(rig.Exists("anm_ipdecorationstand_hooksofstand_hh"));
  EXPECT_EQ(rig.Frame("anm_ipdecorationstand_hooksofstand_hh"), frame);
  EXPECT_FALSE(rig.Exists("anm_ipdecorationstand_handsofstand_hh"));
  PutIn(rig, CompositeOf("ipdecorationstand"), {"standbase"}, kStep);
  EXPECT_FALSE(rig.Exists("anm_ipdecorationstand_hooksofstand_hh"));
}

TEST(Level3CompositeItemsTest, TheSpellsNoteZoomsAndShowsItsText) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  std::vector<std::string> texts;
  GatherTexts(rig, texts);
  rig.Open("ipweakeningspell");
  ASSERT_TRUE(rig.platform().Click("spr_ipweakeningspell_note"));
  rig.Wait(1.0);
  EXPECT_EQ(rig.Alpha("spr_ipweakeningspell_note_big"), 1.0);
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_ipweakeningspell_note"));
}

// A reload rebuilds the window a player left, from the done steps alone.
TEST(Level3CompositeItemsTest, AReloadRebuildsTheWindowAsItWasPlayed) {
  const std::vector<PartsIn> cases = {
      {"ipcrustaceanhouse", {"file3"}},
      {"ipweakeningspell", {"macefire"}},
      {"ipweakeningspell", {"macefastening"}},
      {"ipdecorationstand", {"standbase"}},
      {"ipdecorationstand", {"hooksofstand", "handsofstand"}},
      {"ipdecorationstand", {"handsofstand", "standbase", "hooksofstand"}},
      {"ipscalebase", {"oldbowl"}},
      {"ipscalebase", {"newbowl3"}},
      {"ipweapon3", {"leathercord", "weaponthorns"}},
      {"ipweapon3", {"whipfastening"}},
      {"ipweapon3", {"agathasstrength3", "weaponthorns"}},
  };
  ExpectEveryReloadRebuilds(InvSetup(), cases, kStep);
}

// With every step in and the result not taken (the back key closed the
// window), a reload shows the finished window; the scale base then shows
// both pans, the weapon the picture of the replay order.
TEST(Level3CompositeItemsTest, AReloadWithEveryStepInShowsTheResultReady) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig(InvSetup());
    OpenWithEveryPartIn(rig, item, kStep);
    rig.PressBack();
    auto played = rig.Look(CompositeOf(item.composite));
    rig.Reload();
    auto rebuilt = rig.Look(CompositeOf(item.composite));
    if (item.composite == "ipscalebase") {
      EXPECT_EQ(rig.Alpha("spr_ipscalebase_scalepan_new"), 1.0);
      EXPECT_EQ(rig.Alpha("spr_ipscalebase_scalepan_old"), 1.0);
      for (auto* look : {&played, &rebuilt})
        for (const std::string pan :
             {"spr_ipscalebase_scalepan_new", "spr_ipscalebase_scalepan_old"}) {
          look->erase(pan);
          look->erase(pan + "_sh");
        }
    }
    if (item.composite == "ipweapon3")
      for (auto* look : {&played, &rebuilt}) look->erase("image");
    EXPECT_EQ(rebuilt, played);
    EXPECT_FALSE(rig.IsDone("get_" + item.Result()));
    EXPECT_EQ(rig.Num(item.ResultSprite(), Num::input), 1.0);
  }
}

}  // namespace
}  // namespace testing_support::level3_inv
