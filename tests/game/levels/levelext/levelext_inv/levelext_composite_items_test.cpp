// The bonus chapter's composite items played through the inventory bar and
// the composite-item window on the real chapter: every part order with the
// pictures, state sprites, frames and depths after each part, the making
// played by the second part only, the lock over each chain, refused drops,
// the waist bag's waiting items, the wrong-use reactions
// and the rebuild after a reload in every state.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/levelext/levelext_inv/levelext_inv_chapter.h"
#include "support/hud/composite_plays.h"

namespace testing_support::levelext_inv {
namespace {

using namespace composite_looks;
using platform::Num;

constexpr double kStep = 6.0;  // longer than any part with its chain
constexpr int kEnd = 999;

// Shown at its end.
Look AtEnd(std::string o) { return {Look::What::Frame, std::move(o), kEnd}; }
// The composite item's picture, by its file name.
Look Picture(const std::string& composite, const std::string& picture) {
  return Image("inv_" + composite, picture);
}
// At the end of the function, shown.
Look FunctionEnd(std::string anim, std::string f) {
  return FunctionAt(std::move(anim), std::move(f), kEnd);
}

// The state sprites of a composite item shown, the others of 1..n hidden.
std::vector<Look> Sprites(const std::string& composite, int n, const std::vector<int>& shown) {
  std::vector<Look> out;
  for (int i = 1; i <= n; ++i) {
    const bool on = std::find(shown.begin(), shown.end(), i) != shown.end();
    out.push_back(Alpha("spr_" + composite + "_" + std::to_string(i), on ? 1.0 : 0.0));
  }
  return out;
}

std::vector<Look> Plus(std::vector<Look> a, const std::vector<Look>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- the slingshot, the waist bag and the spirits bowl ----------------------

const char* const kSlingResult = "spr_ipslingshot_loadedslingshot";
const char* const kBowlResult = "spr_ipspiritsbowl_magicfood";

std::vector<PlayCase> FirstThree() {
  const std::vector<Look> sling_made = {Picture("ipslingshot", "inv_loadedslingshot"),
                                        AtEnd("anm_ipslingshot_use_coin"),
                                        Alpha("anm_ipslingshot_coin", 0),
                                        Alpha("anm_ipslingshot_use_rubber", 0),
                                        Input(kSlingResult, 1),
                                        Active(kSlingResult, 1)};
  const std::vector<Look> bowl_made = {
      Picture("ipspiritsbowl", "inv_magicfood"), Gone("spr_ipspiritsbowl_3"),
      Gone("anm_ipspiritsbowl_potion"), Gone("vid_ipspiritsbowl_bowl_smoke"),
      Gone("anm_ipspiritsbowl_deploy_offering"), Gone("vid_ipspiritsbowl_use_offering"),
      Playing("vid_ipspiritsbowl_blue_smoke"),
      // Left shown by the making, in play only.
      Alpha("vid_ipspiritsbowl_bowl_smoke_change", 1), Input(kBowlResult, 1)};
  return {
      {"ipslingshot",
       {"rubber", "grandmacoin1"},
       {{Picture("ipslingshot", "inv_ipslingshot_3"), Alpha("anm_ipslingshot_use_rubber", 0),
         Alpha("anm_ipslingshot_coin_hh", 1), Input(kSlingResult, 0)},
        // The coin's glow stays shown.
        Plus(sling_made, {Alpha("anm_ipslingshot_coin_hh", 1)})}},
      {"ipslingshot",
       {"grandmacoin1", "rubber"},
       {{Picture("ipslingshot", "inv_ipslingshot_2"), AtEnd("anm_ipslingshot_coin"),
         Alpha("anm_ipslingshot_coin_hh", 0), Input(kSlingResult, 0)},
        Plus(sling_made, {Alpha("anm_ipslingshot_coin_hh", 0)})}},
      {"ipwaistbag",
       {"masterkey"},
       {{Picture("ipwaistbag", "inv_ipwaistbag"), AtEnd("anm_ipwaistbag_use_master_key"),
         Input("spr_ipwaistbag_veilspell", 1), Input("spr_ipwaistbag_livingherbs", 1),
         Input("spr_ipwaistbag_note", 1), Active("spr_ipwaistbag_note", 1)}}},
      {"ipspiritsbowl",
       {"imprintpotion", "offeringforspirit"},
       {{Alpha("spr_ipspiritsbowl_3", 1), FunctionEnd("anm_ipspiritsbowl_potion", "func_potion"),
         Input(kBowlResult, 0)},
        bowl_made}},
      {"ipspiritsbowl",
       {"offeringforspirit", "imprintpotion"},
       {{Picture("ipspiritsbowl", "inv_magicfood_2"), Alpha("spr_ipspiritsbowl_3", 0),
         Gone("anm_ipspiritsbowl_deploy_offering"), Gone("vid_ipspiritsbowl_use_offering"),
         Playing("vid_ipspiritsbowl_bowl_smoke"), Input(kBowlResult, 0)},
        // The potion's sprite, never shown, stays.
        Plus(std::vector<Look>(bowl_made.begin() + 2, bowl_made.end()),
             {Picture("ipspiritsbowl", "inv_magicfood"), Alpha("spr_ipspiritsbowl_3", 0)})}},
  };
}

// --- the summoning: the six orders of its parts --------------------------------

int SummoningSprite(const std::string& part) {
  return part == "corners" ? 5 : part == "disassembledcube" ? 4 : 3;
}

std::vector<PlayCase> SummoningOrders() {
  std::vector<std::string> order = {"corners", "disassembledcube", "magiccrystal"};
  std::sort(order.begin(), order.end());
  std::vector<PlayCase> out;
  do {
    PlayCase c{"iprheassummoning", order, {}};
    for (std::size_t i = 0; i < order.size(); ++i) {
      std::vector<int> shown = {2};
      std::vector<Look> looks;
      for (std::size_t k = 0; k <= i; ++k) {
        shown.push_back(SummoningSprite(order[k]));
        looks.push_back(AtEnd("anm_iprheassummoning_use_" + order[k]));
        looks.push_back(Depth("anm_iprheassummoning_use_" + order[k], 10));
      }
      const double next = i + 1 == order.size() ? 1.0 : 0.0;
      looks.push_back(Input("obj_iprheassummoning_clk_rheassummoning1", next));
      looks.push_back(Input("obj_iprheassummoning_add_1", next));
      looks.push_back(Alpha("anm_iprheassummoning_add_1", next));
      looks.push_back(Input("obj_iprheassummoning_soulsummoningspell", 0));
      c.after.push_back(Plus(looks, Sprites("iprheassummoning", 6, shown)));
    }
    out.push_back(c);
  } while (std::next_permutation(order.begin(), order.end()));
  return out;
}

// --- the ritual weapon, the compass base and the cage --------------------------

std::vector<PlayCase> LastThree() {
  const auto made = [](const std::string& composite, const std::string& result) {
    const std::string obj = "obj_" + composite + "_" + result;
    return Plus(Sprites(composite, 4, {4}),
                {Input(obj, 1), Active("gfx_" + composite + "_" + result, 1)});
  };
  const std::string whip = "anm_ipritualweapon_use_whip4";
  const std::string winding = "anm_ipritualweapon_use_weaponwinding";
  const std::string arrows = "anm_ipcompassbase_use_magnetizedarrows";
  const std::string flask = "anm_ipcompassbase_use_flaskofwater";
  const std::string cloak = "anm_ipmaterializationcage_use_materializationcloak";
  const std::string chain = "anm_ipmaterializationcage_use_otherworldchain";
  const std::string cloak_picture = "spr_ipmaterializationcage_add_materializationcloak";
  const std::string chain_picture = "spr_ipmaterializationcage_add_otherworldchain";
  const std::string cage = "obj_ipmaterializationcage_otherworldcage";
  const std::vector<Look> weapon =
      Plus(made("ipritualweapon", "ritualweapon"),
           {FunctionEnd(winding, "func_use_tape"), AtEnd(whip), Depth(whip, 5)});
  const std::vector<Look> compass =
      Plus(made("ipcompassbase", "compass"), {FunctionEnd(arrows, "func_use_arrow"), AtEnd(flask)});
  const std::vector<Look> caged =
      Plus(Sprites("ipmaterializationcage", 4, {4}),
           {FunctionEnd(cloak, "func_use_cape"), FunctionEnd(chain, "func_use_chain"),
            Alpha(cloak_picture, 0), Alpha(chain_picture, 0), Input(cage, 1),
            Active("gfx_ipmaterializationcage_otherworldcage", 1)});
  return {
      {"ipritualweapon",
       {"whip4", "weaponwinding"},
       {Plus(Sprites("ipritualweapon", 4, {1, 2}), {AtEnd(whip), Depth(whip, 5)}), weapon}},
      {"ipritualweapon",
       {"weaponwinding", "whip4"},
       {Plus(Sprites("ipritualweapon", 4, {1, 3}), {AtEnd(winding), Depth(whip, 10)}), weapon}},
      {"ipcompassbase",
       {"magnetizedarrows", "flaskofwater"},
       {Plus(Sprites("ipcompassbase", 4, {3}), {AtEnd(arrows)}), compass}},
      {"ipcompassbase",
       {"flaskofwater", "magnetizedarrows"},
       {Plus(Sprites("ipcompassbase", 4, {2}), {AtEnd(flask)}), compass}},
      {"ipmaterializationcage",
       {"materializationcloak", "otherworldchain"},
       {Plus(Sprites("ipmaterializationcage", 4, {3}),
             {AtEnd(cloak), Alpha(cloak_picture, 0), Alpha(chain_picture, 1), Input(cage, 0)}),
        caged}},
      {"ipmaterializationcage",
       {"otherworldchain", "materializationcloak"},
       {Plus(Sprites("ipmaterializationcage", 4, {2}),
             {AtEnd(chain), Alpha(chain_picture, 0), Alpha(cloak_picture, 1), Input(cage, 0)}),
        caged}},
  };
}

std::vector<PlayCase> AllPlays() {
  std::vector<PlayCase> out = FirstThree();
  for (auto more : {SummoningOrders(), LastThree()})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

// The summoning's click steps, in their order.
void ClickThrough(ChapterInvRig& rig, int steps) {
  for (int n = 1; n <= steps; ++n) {
    ASSERT_TRUE(rig.platform().Click("obj_iprheassummoning_clk_rheassummoning" + std::to_string(n)))
        << n;
    rig.Wait(2.0);
  }
}

// Every step in and each result taken by its click.
void TakeResults(ChapterInvRig& rig, const ChapterComposite& c) {
  for (const std::string& result : c.results) {
    const std::string prefix = c.composite == "ipslingshot" || c.composite == "ipwaistbag" ||
                                       c.composite == "ipspiritsbowl"
                                   ? "spr_"
                                   : "obj_";
    ASSERT_TRUE(rig.platform().Click(prefix + c.composite + "_" + result)) << result;
    rig.Wait(2.0);
  }
}

TEST(LevelextCompositeItemsTest, EveryPartOrderShowsItsPicturesAndTheClicksTakeTheResults) {
  PlayEveryCase(InvSetup(), AllPlays(), kStep,
                [](ChapterInvRig& rig, const ChapterComposite& item, const PlayCase& c) {
                  if (c.composite == "iprheassummoning") ClickThrough(rig, 3);
                  for (std::size_t i = 0; i < item.results.size(); ++i) {
                    EXPECT_EQ(rig.Window(), item.Window());
                    TakeResults(rig, {.composite = item.composite, .results = {item.results[i]}});
                    EXPECT_TRUE(rig.IsDone("get_" + item.results[i]));
                    EXPECT_TRUE(rig.Has("inv_" + item.results[i]));
                  }
                  EXPECT_FALSE(rig.Has(item.Item()));
                  EXPECT_EQ(rig.Window(), "");
                  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), static_cast<int>(item.results.size()));
                });
}

TEST(LevelextCompositeItemsTest, InputStaysLockedOverEachStepAndItsChain) {
  ExpectLockedOverEveryPlay(InvSetup(), AllPlays());
}

// Only the part applied second plays the making, after its own animation.
TEST(LevelextCompositeItemsTest, OnlyTheSecondPartPlaysTheMaking) {
  const struct {
    std::string composite;
    std::string making;
  } cases[] = {
      {"ipslingshot", "aud_making_slingshot"},
      {"ipspiritsbowl", "aud_making_magicfood"},
      {"ipritualweapon", "aud_making_ritualweapon"},
      {"ipcompassbase", "aud_use_magnetizedarrows_ipcompassbase"},
      {"ipmaterializationcage", "aud_making_otherworldcage"},
  };
  for (const auto& c : cases) {
    const ChapterComposite& item = CompositeOf(c.composite);
    for (bool reversed : {false, true}) {
      std::vector<std::string> order = item.PartNames();
      if (reversed) std::reverse(order.begin(), order.end());
      SCOPED_TRACE(c.composite + ": " + Joined(order));
      ChapterInvRig rig(InvSetup());
      OpenWith(rig, item);
      PutIn(rig, item, {order[0]}, kStep);
      EXPECT_EQ(rig.Sounds(c.making), 0);
      PutIn(rig, item, {order[1]}, kStep);
      EXPECT_EQ(rig.Sounds(c.making), 1);
    }
  }
}

// The compass base's parts sound as the chapter has them: the arrows the
// flask's sound, the flask the making's; the arrows' own plays in the making.
TEST(LevelextCompositeItemsTest, TheCompassBasesPartsKeepTheirSwappedSounds) {
  const ChapterComposite& item = CompositeOf("ipcompassbase");
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, item);
  ASSERT_TRUE(rig.Drop("inv_magnetizedarrows", item.Place("magnetizedarrows")));
  EXPECT_EQ(rig.Sounds("aud_use_flaskofwater_ipcompassbase"), 1);
  rig.Wait(kStep);
  EXPECT_EQ(rig.Sounds("aud_making_compass"), 0);
  ASSERT_TRUE(rig.Drop("inv_flaskofwater", item.Place("flaskofwater")));
  EXPECT_EQ(rig.Sounds("aud_making_compass"), 1);
  EXPECT_EQ(rig.Sounds("aud_use_magnetizedarrows_ipcompassbase"), 0);
  rig.Wait(1.1);
  EXPECT_EQ(rig.Sounds("aud_use_magnetizedarrows_ipcompassbase"), 1);
  EXPECT_EQ(rig.Function("anm_ipcompassbase_use_magnetizedarrows"), "func_use_arrow");
}

// The whip plays in front and rests at 5, applied first or second; second,
// it rests there before the winding's tape plays. A reload keeps the scene
// data's depth. The summoning's parts play in front and go back to 10.
TEST(LevelextCompositeItemsTest, DepthsChangeInPlayOnly) {
  const std::string whip = "anm_ipritualweapon_use_whip4";
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "whip second" : "whip first");
    const ChapterComposite& item = CompositeOf("ipritualweapon");
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    if (second) PutIn(rig, item, {"weaponwinding"}, kStep);
    const double scene_depth = rig.Num(whip, Num::pos_z);
    EXPECT_EQ(scene_depth, 10.0);
    ASSERT_TRUE(rig.Drop("inv_whip4", item.Place("whip4"), 0.3));
    EXPECT_EQ(rig.Num(whip, Num::pos_z), 15.0);
    rig.Wait(1.0);
    EXPECT_EQ(rig.Num(whip, Num::pos_z), 5.0);
    if (second) {
      EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_ipritualweapon_use_weaponwinding"));
      EXPECT_EQ(rig.Function("anm_ipritualweapon_use_weaponwinding"), "func_use_tape");
    }
    rig.Wait(kStep);
    EXPECT_EQ(rig.Num(whip, Num::pos_z), 5.0);
    rig.Close();
    rig.Reload();
    EXPECT_EQ(rig.Num(whip, Num::pos_z), scene_depth);
  }
  const ChapterComposite& item = CompositeOf("iprheassummoning");
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, item);
  ASSERT_TRUE(rig.Drop("inv_corners", item.Place("corners"), 0.3));
  EXPECT_EQ(rig.Num("anm_iprheassummoning_use_corners", Num::pos_z), 15.0);
  rig.Wait(kStep);
  EXPECT_EQ(rig.Num("anm_iprheassummoning_use_corners", Num::pos_z), 10.0);
}

TEST(LevelextCompositeItemsTest,
     DropsOnTheOtherPlaceInAForeignWindowWithNoneOpenOrTooEarlyAreRefused) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  const ChapterComposite& sling = CompositeOf("ipslingshot");
  const ChapterComposite& bowl = CompositeOf("ipspiritsbowl");
  rig.GetAll(sling);
  rig.GetAll(bowl);
  const auto unchanged = [&](const ChapterComposite& c, const std::string& part) {
    EXPECT_FALSE(rig.IsDone("use_" + part)) << part;
    EXPECT_TRUE(rig.Has("inv_" + part)) << part;
    EXPECT_TRUE(rig.Exists(c.Place(part))) << part;
    EXPECT_FALSE(rig.Locked()) << part;
  };
  // None open.
  rig.Drop("inv_rubber", sling.Place("rubber"), kStep);
  unchanged(sling, "rubber");
  // The bowl's window open: the rubber over the bowl's place.
  rig.Open("ipspiritsbowl");
  rig.Drop("inv_rubber", bowl.Place("imprintpotion"), kStep);
  unchanged(sling, "rubber");
  unchanged(bowl, "imprintpotion");
  // A part on the other part's place.
  rig.Drop("inv_imprintpotion", bowl.Place("offeringforspirit"), kStep);
  unchanged(bowl, "imprintpotion");
  unchanged(bowl, "offeringforspirit");
  rig.Close();
  // The compass base's arrows in the bar before the base is picked up.
  rig.Run([&] { rig.hubs().interface.InventoryItemAdd("inv_ipcompassbase", {}); });
  rig.Fire("get_magnetizedarrows");
  rig.Wait(1.0);
  rig.Open("ipcompassbase");
  rig.Drop("inv_magnetizedarrows", CompositeOf("ipcompassbase").Place("magnetizedarrows"), kStep);
  unchanged(CompositeOf("ipcompassbase"), "magnetizedarrows");
}

// The bag's items wait in its window: after one is taken and the window
// closed, the other is there to take at the next opening.
TEST(LevelextCompositeItemsTest, TheWaistBagsRemainingItemWaitsAfterCloseAndReopen) {
  for (const std::string first : {"veilspell", "livingherbs"}) {
    SCOPED_TRACE(first);
    const ChapterComposite& item = CompositeOf("ipwaistbag");
    const std::string other = first == "veilspell" ? "livingherbs" : "veilspell";
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    PutIn(rig, item, {"masterkey"}, kStep);
    rig.Close();
    ASSERT_TRUE(rig.Open("ipwaistbag"));
    ASSERT_TRUE(rig.platform().Click("spr_ipwaistbag_" + first));
    rig.Wait(2.0);
    EXPECT_EQ(rig.Window(), "deploy_inv_ipwaistbag");
    rig.Close();
    EXPECT_FALSE(rig.IsDone("get_" + other));
    EXPECT_TRUE(rig.Has("inv_ipwaistbag"));
    ASSERT_TRUE(rig.Open("ipwaistbag"));
    EXPECT_TRUE(rig.Reachable("spr_ipwaistbag_" + other));
    EXPECT_FALSE(rig.Reachable("spr_ipwaistbag_" + first));
    ASSERT_TRUE(rig.platform().Click("spr_ipwaistbag_" + other));
    rig.Wait(2.0);
    EXPECT_TRUE(rig.Has("inv_" + other));
    EXPECT_EQ(rig.Window(), "");
    EXPECT_FALSE(rig.Has("inv_ipwaistbag"));
  }
}

// A click on each use place plays its reaction with its sound and then
// shows its text; the coin's place reacts only once the rubber is in.
TEST(LevelextCompositeItemsTest, AClickOnEachPlacePlaysItsReactionAndShowsItsText) {
  const std::vector<PlaceAnswer> cases = {
      {"ipslingshot", "rubber", "aud_glow"},
      {"ipslingshot", "grandmacoin1", "aud_glow", {"rubber"}},
      {"ipwaistbag", "masterkey", "aud_glow"},
      {"ipspiritsbowl", "imprintpotion", "aud_glow"},
      {"ipspiritsbowl", "offeringforspirit", "aud_glow"},
      {"iprheassummoning", "corners", "aud_corners_hh"},
      {"iprheassummoning", "disassembledcube", "aud_disassembledcube_hh"},
      {"iprheassummoning", "magiccrystal", "aud_magiccrystal_hh"},
      {"ipritualweapon", "whip4", "aud_xx_handle"},
      {"ipritualweapon", "weaponwinding", "aud_glow"},
      {"ipcompassbase", "magnetizedarrows", "aud_glow"},
      {"ipcompassbase", "flaskofwater", "aud_glow"},
      {"ipmaterializationcage", "materializationcloak", "aud_glow"},
      {"ipmaterializationcage", "otherworldchain", "aud_glow"},
  };
  ExpectEveryPlaceAnswers(InvSetup(), cases, kStep);
}

TEST(LevelextCompositeItemsTest, TheCoinsPlaceDoesNothingBeforeTheRubber) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  std::vector<std::string> texts;
  GatherTexts(rig, texts);
  rig.GetAll(CompositeOf("ipslingshot"));
  rig.Open("ipslingshot");
  ASSERT_TRUE(rig.platform().Click("obj_ipslingshot_use_grandmacoin1"));
  EXPECT_FALSE(rig.Locked());
  rig.Wait(1.5);
  EXPECT_EQ(rig.Sounds("aud_glow"), 0);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(rig.Alpha("anm_ipslingshot_coin_hh"), 0.0);
}

// The notes zoom to their big picture and show their text.
TEST(LevelextCompositeItemsTest, TheNotesZoomAndShowTheirText) {
  const struct {
    std::string composite;
    std::vector<std::string> before;
  } cases[] = {{"ipwaistbag", {"masterkey"}}, {"ipmaterializationcage", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.composite);
    const ChapterComposite& item = CompositeOf(c.composite);
    ChapterInvRig rig(InvSetup());
    rig.Begin();
    std::vector<std::string> texts;
    GatherTexts(rig, texts);
    rig.GetAll(item);
    rig.Open(c.composite);
    const std::string note = "spr_" + c.composite + "_note";
    EXPECT_EQ(rig.Reachable(note), c.before.empty());
    PutIn(rig, item, c.before, kStep);
    ASSERT_TRUE(rig.platform().Click(note));
    rig.Wait(1.0);
    EXPECT_EQ(rig.Alpha(note + "_big"), 1.0);
    EXPECT_THAT(texts, ::testing::Contains("bbt_" + c.composite + "_note"));
  }
}

// The cage takes clicks anywhere in its rectangle, corners included, once
// both parts are in; before, not even in its middle.
TEST(LevelextCompositeItemsTest, TheCagesRectangleTakesClicksOnlyOnceBothPartsAreIn) {
  const ChapterComposite& item = CompositeOf("ipmaterializationcage");
  const std::string cage = "obj_ipmaterializationcage_otherworldcage";
  const std::pair<double, double> corners[] = {{-199, -299}, {199, -299}, {-199, 204}, {199, 204}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(std::to_string(corner.first) + " " + std::to_string(corner.second));
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    const auto at = rig.scene().PlacementIn(cage);
    ASSERT_TRUE(at.has_value());
    const auto hit = [&](double dx, double dy) {
      return platform::HitTest(rig.scene(), {at->x + dx, at->y + dy});
    };
    EXPECT_NE(hit(0, 0), cage);
    EXPECT_NE(hit(corner.first, corner.second), cage);
    PutIn(rig, item, {"materializationcloak"}, kStep);
    EXPECT_NE(hit(0, 0), cage);
    PutIn(rig, item, {"otherworldchain"}, kStep);
    EXPECT_EQ(hit(corner.first, corner.second), cage);
    EXPECT_NE(hit(corner.first * 1.02, corner.second * 1.02), cage);
    rig.platform().Click(at->x + corner.first, at->y + corner.second);
    rig.Wait(2.0);
    EXPECT_TRUE(rig.IsDone("get_otherworldcage"));
    EXPECT_TRUE(rig.Has("inv_otherworldcage"));
  }
}

// The summoning's click objects take clicks only in their order; a gleam's
// area replays the gleam with its sound and sets nothing; each click step
// puts its animation in the place of its part's, and the third frees the spell.
TEST(LevelextCompositeItemsTest, TheSummoningsClicksGoInOrderAndAGleamSetsNothing) {
  const ChapterComposite& item = CompositeOf("iprheassummoning");
  const auto clk = [](int n) {
    return "obj_iprheassummoning_clk_rheassummoning" + std::to_string(n);
  };
  const auto done = [](int n) { return "clk_rheassummoning" + std::to_string(n); };
  ChapterInvRig rig(InvSetup());
  OpenWith(rig, item);
  PutIn(rig, item, {"corners", "disassembledcube"}, kStep);
  EXPECT_FALSE(rig.Reachable(clk(1)));
  PutIn(rig, item, {"magiccrystal"}, kStep);
  EXPECT_FALSE(rig.Reachable(clk(2)));
  rig.platform().Click(clk(2));
  rig.Wait(2.0);
  EXPECT_FALSE(rig.IsDone(done(2)));
  ASSERT_TRUE(rig.platform().Click("obj_iprheassummoning_add_1"));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(1.5);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Sounds("aud_xx_gleam"), 1);
  EXPECT_FALSE(rig.IsDone(done(1)));
  const char* const sounds[] = {"aud_clk_magiccrystal", "aud_clk_disassembledcube",
                                "aud_clk_corners"};
  const char* const parts[] = {"magiccrystal", "disassembledcube", "corners"};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(rig.Reachable(clk(n)));
    ASSERT_TRUE(rig.platform().Click(clk(n)));
    EXPECT_TRUE(rig.Locked());
    rig.Wait(2.0);
    EXPECT_TRUE(rig.IsDone(done(n)));
    EXPECT_FALSE(rig.Locked());
    EXPECT_EQ(rig.Sounds(sounds[n - 1]), 1);
    EXPECT_FALSE(rig.Exists(clk(n)));
    EXPECT_FALSE(rig.Exists(std::string("anm_iprheassummoning_use_") + parts[n - 1]));
    Expect(rig, AtEnd("anm_iprheassummoning_" + done(n)));
    if (n < 3) Expect(rig, Alpha("anm_iprheassummoning_add_" + std::to_string(n + 1), 1));
  }
  for (const Look& l : Sprites("iprheassummoning", 6, {6})) Expect(rig, l);
  EXPECT_TRUE(rig.Reachable("obj_iprheassummoning_soulsummoningspell"));
}

// --- reloads -----------------------------------------------------------------

struct ReloadCase {
  std::string composite;
  std::vector<std::string> in;
  int clicks = 0;
  std::vector<std::string> taken{};
};

std::vector<ReloadCase> ReloadCases() {
  std::vector<ReloadCase> out;
  for (const ChapterComposite& c : Composites()) {
    std::vector<std::string> order = c.PartNames();
    std::sort(order.begin(), order.end());
    do {
      for (std::size_t n = 1; n <= order.size(); ++n)
        out.push_back({c.composite, {order.begin(), order.begin() + static_cast<long>(n)}});
    } while (std::next_permutation(order.begin(), order.end()));
  }
  const std::vector<std::string> summoning = CompositeOf("iprheassummoning").PartNames();
  for (int clicks = 1; clicks <= 3; ++clicks)
    out.push_back({"iprheassummoning", summoning, clicks});
  out.push_back({"ipwaistbag", {"masterkey"}, 0, {"veilspell"}});
  out.push_back({"ipwaistbag", {"masterkey"}, 0, {"livingherbs"}});
  return out;
}

// A reload in every state rebuilds the window, the picture and the plus
// marker a player left, object by object; with the steps all in and the
// result not taken (the back key closed the window) the result is ready.
TEST(LevelextCompositeItemsTest, AReloadInEveryStateRebuildsWhatPlayLeft) {
  for (const ReloadCase& c : ReloadCases()) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.in) + " clicks " + std::to_string(c.clicks) +
                 " taken " + Joined(c.taken));
    const ChapterComposite& item = CompositeOf(c.composite);
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    PutIn(rig, item, c.in, kStep);
    if (c.clicks) ClickThrough(rig, c.clicks);
    for (const std::string& taken : c.taken) {
      ASSERT_TRUE(rig.platform().Click("spr_ipwaistbag_" + taken));
      rig.Wait(2.0);
    }
    rig.PressBack();
    ASSERT_EQ(rig.Window(), "");
    PlayedItem played = PlayedOf(rig, item);
    rig.Reload();
    PlayedItem rebuilt = PlayedOf(rig, item);
    // Left by the making in play only.
    if (c.in.size() == item.parts.size())
      for (auto* look : {&played.look, &rebuilt.look}) {
        look->erase("anm_ipslingshot_coin_hh");
        look->erase("vid_ipspiritsbowl_bowl_smoke_change");
        // Hidden either way; deleted by a replay, which takes the potion first.
        look->erase("spr_ipspiritsbowl_3");
      }
    EXPECT_EQ(rebuilt.look, played.look);
    EXPECT_EQ(rebuilt.bar, played.bar);
  }
}

// The quirks a reload does not repeat: the coin's glow and the change video
// keep their scene data's state, the whip its depth.
TEST(LevelextCompositeItemsTest, AReloadKeepsTheSceneDataOfWhatOnlyPlayTouched) {
  const struct {
    std::string composite;
    std::vector<std::string> in;
    std::string object;
    Num n;
    double played;
  } cases[] = {
      {"ipslingshot", {"rubber", "grandmacoin1"}, "anm_ipslingshot_coin_hh", Num::alp, 1.0},
      {"ipspiritsbowl",
       {"imprintpotion", "offeringforspirit"},
       "vid_ipspiritsbowl_bowl_smoke_change",
       Num::alp,
       1.0},
      {"ipritualweapon", {"whip4"}, "anm_ipritualweapon_use_whip4", Num::pos_z, 5.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    const ChapterComposite& item = CompositeOf(c.composite);
    ChapterInvRig rig(InvSetup());
    rig.Begin();
    const double scene_data = rig.Num(c.object, c.n);
    rig.GetAll(item);
    rig.Open(c.composite);
    PutIn(rig, item, c.in, kStep);
    EXPECT_EQ(rig.Num(c.object, c.n), c.played);
    rig.PressBack();
    rig.Reload();
    EXPECT_EQ(rig.Num(c.object, c.n), scene_data);
  }
}

}  // namespace
}  // namespace testing_support::levelext_inv
