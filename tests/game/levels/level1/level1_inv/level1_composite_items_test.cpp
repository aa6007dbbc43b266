// Chapter 1's composite items played through the inventory bar and the
// composite-item window on the real chapter: every part order, the poses, images and builds,
// the refused drops, the input lock, the sachet's follow-up and the rebuild after a reload.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_inv/level1_inv_chapter.h"
#include "game/shared/hubs.h"
#include "support/hud/composite_plays.h"

namespace testing_support::level1_inv {
namespace {

using platform::Num;

constexpr int kLast = 319;  // the placeholder animations' last frame
// Frame on which a part animation that stays in view is expected to rest, short of its end at 319:
// the basis in the vessels, the box's two first parts and the lead's hook or thorns.
constexpr int kHeld = 300;
constexpr double kStep = 4.0;  // longer than any part animation with its build

// The pose of a finished item, as its "_end" handlers leave it.
void ExpectFinished(ChapterInvRig& rig, const std::string& composite) {
  SCOPED_TRACE("finished " + composite);
  // The result's sprite takes input only in the finished pose. ExpectPartial asserts 0.0 for the
  // same sprite, so the two together show that the result cannot be clicked early. A composite
  // without a branch below gets this check alone, so a new one needs its own branch here.
  EXPECT_EQ(rig.Num(CompositeOf(composite).ResultSprite(), Num::input), 1.0);
  if (composite == "ipemptyvessels") {
    EXPECT_EQ(rig.Frame("anm_ipemptyvessels_build"), kLast);
    // Exists is asked rather than Alpha, because these animations must be gone from the scene, not
    // merely transparent.
    EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_use_corks"));
    EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_allseeingbasis_hh"));
  } else if (composite == "ipritualbox") {
    EXPECT_EQ(rig.Frame("anm_ipritualbox_open"), kLast);
    EXPECT_EQ(rig.Alpha("anm_ipritualbox_open"), 1.0);
    EXPECT_EQ(rig.Alpha("spr_ipritualbox_4"), 1.0);
    for (const char* s : {"spr_ipritualbox_1", "spr_ipritualbox_2", "spr_ipritualbox_3"})
      EXPECT_EQ(rig.Alpha(s), 0.0) << s;
    for (const char* a : {"anm_ipritualbox_use_casketkernel", "anm_ipritualbox_use_boxhandle",
                          "anm_ipritualbox_use_casketkernel2"})
      EXPECT_FALSE(rig.Exists(a)) << a;
  } else if (composite == "ipspellofpresence") {
    // The finished picture is a swap: the effect becomes active, the built item's sprite is shown
    // and item1's hidden, while the build video and the three part animations are gone.
    EXPECT_EQ(rig.Num("gfx_ipspellofpresence_eternalpresence", Num::active), 1.0);
    EXPECT_EQ(rig.Num("spr_ipspellofpresence_builded_item", Num::visible), 1.0);
    EXPECT_EQ(rig.Num("spr_ipspellofpresence_item1", Num::visible), 0.0);
    EXPECT_FALSE(rig.Exists("vid_ipspellofpresence_build"));
    for (const char* p : {"alcohol", "silverneedle", "landmap"})
      EXPECT_FALSE(rig.Exists(std::string("anm_ipspellofpresence_use_") + p)) << p;
  } else if (composite == "iplead") {
    EXPECT_EQ(rig.Frame("anm_iplead_combine"), kLast);
    // The lead differs from the other items: the hook's animation stays at frame 300 beside the
    // finished combine, and the thorns are hidden by alpha.
    EXPECT_EQ(rig.Alpha("anm_iplead_use_thorns44"), 0.0);
    EXPECT_EQ(rig.Frame("anm_iplead_use_ceiling_hook"), kHeld);
    EXPECT_EQ(rig.Image("inv_iplead"), "inv_hanging_ball");
  } else if (composite == "ipsedativesachet") {
    EXPECT_EQ(rig.Frame("anm_ipsedativesachet_sedative"), kLast);
    EXPECT_EQ(rig.Alpha("anm_ipsedativesachet_sedative"), 1.0);
    EXPECT_FALSE(rig.Exists("anm_ipsedativesachet_flowers_hh"));
    // Each flower's animation gives way to a still sprite at full alpha, for example
    // anm_ipsedativesachet_use_melissa to spr_sedative_melissa.
    for (const char* h : {"chamomile", "lavender", "melissa"}) {
      EXPECT_FALSE(rig.Exists(std::string("anm_ipsedativesachet_use_") + h)) << h;
      EXPECT_EQ(rig.Alpha(std::string("spr_sedative_") + h), 1.0) << h;
    }
  }
}

// The pose with only some parts in.
void ExpectPartial(ChapterInvRig& rig, const std::string& composite,
                   const std::vector<std::string>& in) {
  // Calling back() needs at least one part in the list; an empty one would be undefined behaviour.
  // Callers therefore check this pose only after a first part has gone in.
  SCOPED_TRACE("partial " + composite + " after " + in.back());
  EXPECT_EQ(rig.Num(CompositeOf(composite).ResultSprite(), Num::input), 0.0);
  // Parts are looked up by name and their order is ignored, so the same set of parts must give the
  // same pose whichever went in first.
  const auto has = [&in](const char* p) { return std::find(in.begin(), in.end(), p) != in.end(); };
  if (composite == "ipemptyvessels") {
    // This item has two parts, so a partial pose means exactly one is in. With the corks in, the
    // basis's place must take input, or the second part could not follow.
    if (has("corks")) {
      EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_use_corks"));
      EXPECT_EQ(rig.Alpha("anm_ipemptyvessels_allseeingbasis_hh"), 1.0);
      EXPECT_EQ(rig.Num("obj_ipemptyvessels_use_allseeingbasis", Num::input), 1.0);
    } else {
      EXPECT_EQ(rig.Frame("anm_ipemptyvessels_use_allseeingbasis"), kHeld);
      EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_allseeingbasis_hh"));
    }
  } else if (composite == "ipritualbox") {
    // The first part decides which sprite replaces spr_ipritualbox_1: the kernel brings
    // spr_ipritualbox_2, the handle spr_ipritualbox_3. The animation of that same part rests at
    // frame 300.
    const bool kernel = has("casketkernel");
    EXPECT_EQ(rig.Alpha("spr_ipritualbox_1"), 0.0);
    EXPECT_EQ(rig.Alpha(kernel ? "spr_ipritualbox_2" : "spr_ipritualbox_3"), 1.0);
    EXPECT_EQ(
        rig.Frame(kernel ? "anm_ipritualbox_use_casketkernel" : "anm_ipritualbox_use_boxhandle"),
        kHeld);
  } else if (composite == "ipspellofpresence" || composite == "ipsedativesachet") {
    const std::string prefix = composite == "ipspellofpresence" ? "anm_ipspellofpresence_use_"
                                                                : "anm_ipsedativesachet_use_";
    // These two items have three parts, so one or two may be in. Every part already in must keep
    // its last frame at full alpha, which also shows that a second drop leaves the first part's
    // picture alone.
    for (const std::string& p : in) {
      EXPECT_EQ(rig.Frame(prefix + p), kLast) << p;
      EXPECT_EQ(rig.Alpha(prefix + p), 1.0) << p;
    }
  } else if (composite == "iplead") {
    const char* held = has("thorns44") ? "anm_iplead_use_thorns44" : "anm_iplead_use_ceiling_hook";
    EXPECT_EQ(rig.Frame(held), kHeld);
  }
}

// The composite item's inventory image after each step of an order.
std::string ImageAfter(const std::string& composite, const std::vector<std::string>& in) {
  const auto has = [&in](const char* p) { return std::find(in.begin(), in.end(), p) != in.end(); };
  // Only the basis changes this image: the corks alone give inv_allseeingsolution_1, the basis
  // alone or with the corks gives inv_allseeingsolution_2.
  if (composite == "ipemptyvessels")
    return has("allseeingbasis") ? "inv_allseeingsolution_2" : "inv_allseeingsolution_1";
  if (composite == "iplead") {
    // The size is tested before the names, since thorns44 is also found when both parts are in.
    // The hook alone gives inv_hanging_ball_1, the thorns alone inv_hanging_ball_2, both together
    // inv_hanging_ball.
    if (in.size() == 2) return "inv_hanging_ball";
    return has("thorns44") ? "inv_hanging_ball_2" : "inv_hanging_ball_1";
  }
  // The image changes with the first flower, whichever it is, and stays the same to the end.
  if (composite == "ipsedativesachet") return "inv_scache2";
  return "inv_" + composite;  // one image throughout
}

// The sound that marks each item's build. It is read with at(), which throws for an unknown key,
// so a composite added to the chapter without a row here fails its test instead of passing
// unheard.
const std::map<std::string, std::string> kBuildSound = {
    {"ipemptyvessels", "aud_inv_ipemptyvessels_3"}, {"ipritualbox", "aud_open_casket"},
    {"ipspellofpresence", "aud_make_spell"},        {"iplead", "aud_craft_iplead"},
    {"ipsedativesachet", "aud_put_into_bag"},
};

// One play of a composite: its name and one permutation of its part names.
struct OrderCase {
  std::string composite;
  std::vector<std::string> order;
};

// Builds the permutations from the chapter's own table, so a composite added there is played too.
// Two parts give 2 orders, three give 6.
std::vector<OrderCase> EveryOrder() {
  std::vector<OrderCase> cases;
  for (const ChapterComposite& item : Composites()) {
    std::vector<std::string> order = item.PartNames();
    // next_permutation walks upwards and returns false after the greatest order, so starting from
    // an unsorted list would skip the orders below it.
    std::sort(order.begin(), order.end());
    // The body runs before the first advance, so the sorted order itself becomes a case as well.
    do cases.push_back({item.composite, order});
    while (std::next_permutation(order.begin(), order.end()));
  }
  return cases;
}

TEST(Level1CompositeItemsTest, EveryItemInEveryPartOrderBuildsAndGivesItsResult) {
  for (const OrderCase& c : EveryOrder()) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.order));
    const ChapterComposite& item = CompositeOf(c.composite);
    // A new rig for each order keeps done steps, bar items and sound counts of one play out of the
    // next.
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    std::vector<std::string> in;
    for (const std::string& part : c.order) {
      // The current part is not in the list yet, hence the one added: with three parts this is
      // true once two are in.
      const bool last = in.size() + 1 == c.order.size();
      // Counted before the drop, so the later check compares a difference: no new build sound
      // after an earlier part, exactly one after the last. A build that starts too soon fails as
      // surely as one that never comes.
      const int builds = rig.Sounds(kBuildSound.at(c.composite));
      ASSERT_TRUE(rig.Drop("inv_" + part, item.Place(part), kStep));
      in.push_back(part);
      EXPECT_TRUE(rig.IsDone("use_" + part)) << part;
      EXPECT_FALSE(rig.Has("inv_" + part)) << part;
      EXPECT_FALSE(rig.Exists(item.Place(part))) << part;
      EXPECT_EQ(rig.Image(item.Item()), ImageAfter(c.composite, in)) << part;
      EXPECT_EQ(rig.Sounds(kBuildSound.at(c.composite)), builds + (last ? 1 : 0)) << part;
      if (last)
        ExpectFinished(rig, c.composite);
      else
        ExpectPartial(rig, c.composite, in);
      EXPECT_FALSE(rig.Locked());
    }
    ExpectTheClickTakesTheResult(rig, item, item.ResultSprite());
  }
}

TEST(Level1CompositeItemsTest, InputStaysLockedOverTheLastPartAndItsBuild) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    const std::vector<std::string> parts = item.PartNames();
    // The braces make a vector from an iterator range, here all parts but the last.
    PutIn(rig, item, {parts.begin(), parts.end() - 1}, kStep);
    const std::string last = parts.back();
    // Dropped without the kStep wait of the other tests, so that sampling begins while the
    // animation is still running.
    rig.Drop("inv_" + last, item.Place(last));
    int locked_samples = 0;
    // The cap of 1000 samples at 0.05 s stops the loop after 50 s of rig time. A step that never
    // gets done then fails the check after the loop instead of hanging the test.
    while (!rig.IsDone("use_" + last) && locked_samples < 1000) {
      ASSERT_TRUE(rig.Locked()) << "after " << locked_samples * 0.05 << " s";
      // Each sample taken under the lock stands for 0.05 s, so 40 of them make 2.0 s. The final
      // check needs more than 1.5 s, which the part animation alone would not reach.
      ++locked_samples;
      rig.Wait(0.05);
    }
    EXPECT_TRUE(rig.IsDone("use_" + last));
    EXPECT_FALSE(rig.Locked());
    // The part animation alone lasts 1 s; the build comes after it.
    EXPECT_GT(locked_samples * 0.05, 1.5);
  }
}

TEST(Level1CompositeItemsTest, DropsInAnotherWindowOrBeforeThePrerequisitesAreRefused) {
  const ChapterComposite& vessels = CompositeOf("ipemptyvessels");
  const ChapterComposite& box = CompositeOf("ipritualbox");
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  rig.GetAll(vessels);
  rig.GetAll(box);
  // The corks over the ritual box's kernel place, in the box's window.
  rig.Open(box.composite);
  rig.Drop("inv_corks", box.Place("casketkernel"), kStep);
  // A refused drop must leave both items as they were: neither the dropped part's step nor that of
  // the place it landed on is done, the corks are back in the bar, and their own place still
  // waits.
  EXPECT_FALSE(rig.IsDone("use_corks"));
  EXPECT_FALSE(rig.IsDone("use_casketkernel"));
  EXPECT_TRUE(rig.Has("inv_corks"));
  EXPECT_TRUE(rig.Exists(vessels.Place("corks")));
  rig.Close();

  // The basis is in the bar but the room never gave it: its step waits.
  ChapterInvRig early(InvSetup());
  early.Begin();
  early.Fire("get_ipemptyvessels");
  // Adding the item straight to the bar bypasses the room's pick-up step, which sets having the
  // item apart from having earned it.
  early.Run([&] { early.hubs().interface.InventoryItemAdd("inv_allseeingbasis", {}); });
  early.Wait(1.0);
  early.Open(vessels.composite);
  // Taken before the drop, so that an unchanged count proves the refused part did not even start
  // its sound.
  const int sounds = early.Sounds("aud_inv_ipemptyvessels_2");
  early.Drop("inv_allseeingbasis", vessels.Place("allseeingbasis"), kStep);
  EXPECT_FALSE(early.IsDone("use_allseeingbasis"));
  EXPECT_TRUE(early.Has("inv_allseeingbasis"));
  EXPECT_EQ(early.Alpha("anm_ipemptyvessels_use_allseeingbasis"), 0.0);
  EXPECT_EQ(early.Sounds("aud_inv_ipemptyvessels_2"), sounds);
  EXPECT_TRUE(early.Exists(vessels.Place("allseeingbasis")));
}

TEST(Level1CompositeItemsTest, AUsePlaceClickPlaysItsReactionAndText) {
  ChapterInvRig rig(InvSetup());
  ExpectThePlaceAnswers(rig, CompositeOf("ipritualbox"), {"ipritualbox", "boxhandle", "aud_glow"},
                        kStep);
}

// Taking the sedative brings Ethan in: at once in the study, by the travel
// there elsewhere (the study's own opening check starts the entrance).
TEST(Level1CompositeItemsTest, TheSedativeStartsEthansEntranceOnce) {
  // The two choices that vary: where the player stands, and whether the result is taken by closing
  // the window or by clicking it.
  struct Case {
    bool in_study;
    bool by_closing;
  };
  const std::string study = Chapter().start_room;
  const std::string called_line = study + "." + kSeeEthan;
  for (const Case c :
       {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.in_study ? "study" : "away") + (c.by_closing ? " close" : " click"));
    ChapterInvRig rig(InvSetup());
    rig.Begin();
    if (!c.in_study) {
      rig.GotoRoom(kAwayRoom);
      rig.Wait(3.0);
      // Confirms the move before going on; if the rig were still in the study, the away cases
      // would test the wrong path.
      ASSERT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), kAwayRoom);
    }
    const ChapterComposite& item = CompositeOf("ipsedativesachet");
    rig.GetAll(item);
    rig.Open(item.composite);
    PutIn(rig, item, item.PartNames(), kStep);
    // Cleared after the parts are in, so the calls counted below come from taking the sedative
    // alone.
    rig.journal().Clear();
    // No rig time passes between this reading and the take, so a call made at once must carry this
    // very time.
    const double at = rig.platform().Now();
    if (c.by_closing) {
      rig.Run([&] { rig.hubs().common_impl.HideDeployInv(); });
    } else {
      ASSERT_TRUE(rig.platform().Click(item.ResultSprite()));
    }
    // Read before the wait, so the call has to be journalled by the time the take returns. The
    // value is compared only in the study cases.
    const double called = rig.journal().TimeOf(called_line);
    rig.Wait(3.0);
    EXPECT_TRUE(rig.IsDone("get_sedative"));
    EXPECT_TRUE(rig.Has("inv_sedative"));
    if (c.in_study) {
      EXPECT_EQ(rig.Calls(kSeeEthan), 1);
      EXPECT_DOUBLE_EQ(called, at);
    } else {
      // Away from the study the starter must not be called directly; the travel is the whole
      // effect. A direct call as well would begin the entrance twice.
      EXPECT_EQ(rig.Calls(kSeeEthan), 0);
      EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), study);
      EXPECT_EQ(rig.Calls("Open"), 1);
    }
  }
}

TEST(Level1CompositeItemsTest, AReloadRebuildsSomeStepsAndAFinishedItem) {
  for (const ChapterComposite& item : Composites()) {
    SCOPED_TRACE(item.composite);
    ChapterInvRig rig(InvSetup());
    OpenWith(rig, item);
    const std::vector<std::string> parts = item.PartNames();
    const std::string first = parts.front();
    PutIn(rig, item, {first}, kStep);
    // Closing is harmless here, because the item is unfinished and has no result to grant.
    rig.Close();
    rig.Reload();
    EXPECT_TRUE(rig.IsDone("use_" + first));
    EXPECT_FALSE(rig.Has("inv_" + first));
    EXPECT_TRUE(rig.Has(item.Item()));
    EXPECT_FALSE(rig.Exists(item.Place(first)));
    EXPECT_EQ(rig.Image(item.Item()), ImageAfter(item.composite, {first}));
    // The same check that the live play uses, so the rebuilt pose is held to the one seen right
    // after the drop.
    ExpectPartial(rig, item.composite, {first});

    rig.Open(item.composite);
    PutIn(rig, item, {parts.begin() + 1, parts.end()}, kStep);
    // Left without the result: the save after the close would grant it.
    rig.Reload();
    for (const std::string& part : parts) {
      EXPECT_FALSE(rig.Has("inv_" + part)) << part;
      EXPECT_FALSE(rig.Exists(item.Place(part))) << part;
    }
    ExpectFinished(rig, item.composite);
    // Shows that the reload rebuilt the finished item without handing over its result; the click
    // below still has to do that.
    EXPECT_FALSE(rig.IsDone("get_" + item.Result()));
    rig.Open(item.composite);
    ASSERT_TRUE(rig.platform().Click(item.ResultSprite()));
    rig.Wait(2.0);
    EXPECT_TRUE(rig.Has("inv_" + item.Result()));
    // The composite leaves the bar when its result enters it, and the second reload must keep that
    // exchange.
    EXPECT_FALSE(rig.Has(item.Item()));

    // The result comes back after the next reload.
    rig.Reload();
    EXPECT_TRUE(rig.Has("inv_" + item.Result()));
    EXPECT_FALSE(rig.Has(item.Item()));
  }
}

}  // namespace
}  // namespace testing_support::level1_inv
