// Chapter 1's composite items played through the inventory bar and the
// composite-item window: every part order, the poses, images and builds,
// the refused drops, the input lock, the sachet's follow-up and the rebuild after a reload.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/hud/composite_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::CompositeRig;
using testing_support::CompositeSpec;
using testing_support::CompositeSpecs;

constexpr int kLast = 319;  // the placeholder animations' last frame
constexpr int kHeld = 300;
constexpr double kStep = 4.0;  // longer than any part animation with its build

const CompositeSpec& Spec(const std::string& composite) {
  return *std::find_if(CompositeSpecs().begin(), CompositeSpecs().end(),
                       [&](const CompositeSpec& s) { return s.composite == composite; });
}

std::string UsePlace(const std::string& composite, const std::string& part) {
  return "obj_" + composite + "_use_" + part;
}

// The pose of a finished item, as its "_end" handlers leave it.
void ExpectFinished(CompositeRig& rig, const std::string& composite) {
  SCOPED_TRACE("finished " + composite);
  const std::string result = "spr_" + composite + "_" + Spec(composite).result;
  EXPECT_EQ(rig.Num(result, Num::input), 1.0);
  if (composite == "ipemptyvessels") {
    EXPECT_EQ(rig.Frame("anm_ipemptyvessels_build"), kLast);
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
    EXPECT_EQ(rig.Num("gfx_ipspellofpresence_eternalpresence", Num::active), 1.0);
    EXPECT_EQ(rig.Num("spr_ipspellofpresence_builded_item", Num::visible), 1.0);
    EXPECT_EQ(rig.Num("spr_ipspellofpresence_item1", Num::visible), 0.0);
    EXPECT_FALSE(rig.Exists("vid_ipspellofpresence_build"));
    for (const char* p : {"alcohol", "silverneedle", "landmap"})
      EXPECT_FALSE(rig.Exists(std::string("anm_ipspellofpresence_use_") + p)) << p;
  } else if (composite == "iplead") {
    EXPECT_EQ(rig.Frame("anm_iplead_combine"), kLast);
    EXPECT_EQ(rig.Alpha("anm_iplead_use_thorns44"), 0.0);
    EXPECT_EQ(rig.Frame("anm_iplead_use_ceiling_hook"), kHeld);
    EXPECT_EQ(rig.Image("inv_iplead"), "inv_hanging_ball");
  } else if (composite == "ipsedativesachet") {
    EXPECT_EQ(rig.Frame("anm_ipsedativesachet_sedative"), kLast);
    EXPECT_EQ(rig.Alpha("anm_ipsedativesachet_sedative"), 1.0);
    EXPECT_FALSE(rig.Exists("anm_ipsedativesachet_flowers_hh"));
    for (const char* h : {"chamomile", "lavender", "melissa"}) {
      EXPECT_FALSE(rig.Exists(std::string("anm_ipsedativesachet_use_") + h)) << h;
      EXPECT_EQ(rig.Alpha(std::string("spr_sedative_") + h), 1.0) << h;
    }
  }
}

// The pose with only some parts in.
void ExpectPartial(CompositeRig& rig, const std::string& composite,
                   const std::vector<std::string>& in) {
  SCOPED_TRACE("partial " + composite + " after " + in.back());
  const std::string result = "spr_" + composite + "_" + Spec(composite).result;
  EXPECT_EQ(rig.Num(result, Num::input), 0.0);
  const auto has = [&in](const char* p) { return std::find(in.begin(), in.end(), p) != in.end(); };
  if (composite == "ipemptyvessels") {
    if (has("corks")) {
      EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_use_corks"));
      EXPECT_EQ(rig.Alpha("anm_ipemptyvessels_allseeingbasis_hh"), 1.0);
      EXPECT_EQ(rig.Num("obj_ipemptyvessels_use_allseeingbasis", Num::input), 1.0);
    } else {
      EXPECT_EQ(rig.Frame("anm_ipemptyvessels_use_allseeingbasis"), kHeld);
      EXPECT_FALSE(rig.Exists("anm_ipemptyvessels_allseeingbasis_hh"));
    }
  } else if (composite == "ipritualbox") {
    const bool kernel = has("casketkernel");
    EXPECT_EQ(rig.Alpha("spr_ipritualbox_1"), 0.0);
    EXPECT_EQ(rig.Alpha(kernel ? "spr_ipritualbox_2" : "spr_ipritualbox_3"), 1.0);
    EXPECT_EQ(
        rig.Frame(kernel ? "anm_ipritualbox_use_casketkernel" : "anm_ipritualbox_use_boxhandle"),
        kHeld);
  } else if (composite == "ipspellofpresence" || composite == "ipsedativesachet") {
    const std::string prefix = composite == "ipspellofpresence" ? "anm_ipspellofpresence_use_"
                                                                : "anm_ipsedativesachet_use_";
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
  if (composite == "ipemptyvessels")
    return has("allseeingbasis") ? "inv_allseeingsolution_2" : "inv_allseeingsolution_1";
  if (composite == "iplead") {
    if (in.size() == 2) return "inv_hanging_ball";
    return has("thorns44") ? "inv_hanging_ball_2" : "inv_hanging_ball_1";
  }
  if (composite == "ipsedativesachet") return "inv_scache2";
  return "inv_" + composite;  // one image throughout
}

const std::map<std::string, std::string> kBuildSound = {
    {"ipemptyvessels", "aud_inv_ipemptyvessels_3"}, {"ipritualbox", "aud_open_casket"},
    {"ipspellofpresence", "aud_make_spell"},        {"iplead", "aud_craft_iplead"},
    {"ipsedativesachet", "aud_put_into_bag"},
};

struct OrderCase {
  std::string composite;
  std::vector<std::string> order;
};

std::vector<OrderCase> EveryOrder() {
  std::vector<OrderCase> cases;
  for (const CompositeSpec& spec : CompositeSpecs()) {
    std::vector<std::string> order = spec.parts;
    std::sort(order.begin(), order.end());
    do cases.push_back({spec.composite, order});
    while (std::next_permutation(order.begin(), order.end()));
  }
  return cases;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
  return out;
}

TEST(CompositeItemsTest, EveryItemInEveryPartOrderBuildsAndGivesItsResult) {
  for (const OrderCase& c : EveryOrder()) {
    SCOPED_TRACE(c.composite + ": " + Joined(c.order));
    CompositeRig rig;
    rig.Begin();
    const CompositeSpec& spec = Spec(c.composite);
    rig.GetAll(spec);
    ASSERT_TRUE(rig.Has("inv_" + c.composite));
    ASSERT_TRUE(rig.Open(c.composite));
    ASSERT_EQ(rig.Window(), "deploy_inv_" + c.composite);
    std::vector<std::string> in;
    for (const std::string& part : c.order) {
      const bool last = in.size() + 1 == c.order.size();
      const int builds = rig.Sounds(kBuildSound.at(c.composite));
      ASSERT_TRUE(rig.Drop("inv_" + part, UsePlace(c.composite, part), kStep));
      in.push_back(part);
      EXPECT_TRUE(rig.IsDone("use_" + part)) << part;
      EXPECT_FALSE(rig.Has("inv_" + part)) << part;
      EXPECT_FALSE(rig.Exists(UsePlace(c.composite, part))) << part;
      EXPECT_EQ(rig.Image("inv_" + c.composite), ImageAfter(c.composite, in)) << part;
      EXPECT_EQ(rig.Sounds(kBuildSound.at(c.composite)), builds + (last ? 1 : 0)) << part;
      if (last)
        ExpectFinished(rig, c.composite);
      else
        ExpectPartial(rig, c.composite, in);
      EXPECT_FALSE(rig.Locked());
    }
    EXPECT_FALSE(rig.IsDone("get_" + spec.result));
    ASSERT_TRUE(rig.platform().Click("spr_" + c.composite + "_" + spec.result));
    rig.Wait(2.0);
    EXPECT_TRUE(rig.IsDone("get_" + spec.result));
    EXPECT_TRUE(rig.Has("inv_" + spec.result));
    EXPECT_FALSE(rig.Has("inv_" + c.composite));
    EXPECT_EQ(rig.Window(), "");
    EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 1);
  }
}

TEST(CompositeItemsTest, InputStaysLockedOverTheLastPartAndItsBuild) {
  for (const CompositeSpec& spec : CompositeSpecs()) {
    SCOPED_TRACE(spec.composite);
    CompositeRig rig;
    rig.Begin();
    rig.GetAll(spec);
    rig.Open(spec.composite);
    for (std::size_t i = 0; i + 1 < spec.parts.size(); ++i)
      rig.Drop("inv_" + spec.parts[i], UsePlace(spec.composite, spec.parts[i]), kStep);
    const std::string last = spec.parts.back();
    rig.Drop("inv_" + last, UsePlace(spec.composite, last));
    int locked_samples = 0;
    while (!rig.IsDone("use_" + last) && locked_samples < 1000) {
      ASSERT_TRUE(rig.Locked()) << "after " << locked_samples * 0.05 << " s";
      ++locked_samples;
      rig.Wait(0.05);
    }
    EXPECT_TRUE(rig.IsDone("use_" + last));
    EXPECT_FALSE(rig.Locked());
    // The part animation alone lasts 1 s; the build comes after it.
    EXPECT_GT(locked_samples * 0.05, 1.5);
  }
}

TEST(CompositeItemsTest, DropsInAnotherWindowOrBeforeThePrerequisitesAreRefused) {
  CompositeRig rig;
  rig.Begin();
  rig.GetAll(Spec("ipemptyvessels"));
  rig.GetAll(Spec("ipritualbox"));
  // The corks over the ritual box's kernel place, in the box's window.
  rig.Open("ipritualbox");
  rig.Drop("inv_corks", UsePlace("ipritualbox", "casketkernel"), kStep);
  EXPECT_FALSE(rig.IsDone("use_corks"));
  EXPECT_FALSE(rig.IsDone("use_casketkernel"));
  EXPECT_TRUE(rig.Has("inv_corks"));
  EXPECT_TRUE(rig.Exists(UsePlace("ipemptyvessels", "corks")));
  rig.Close();

  // The basis is in the bar but the room never gave it: its step waits.
  CompositeRig early;
  early.Begin();
  early.Fire("get_ipemptyvessels");
  early.Run([&] { early.hubs().interface.InventoryItemAdd("inv_allseeingbasis", {}); });
  early.Wait(1.0);
  early.Open("ipemptyvessels");
  const int sounds = early.Sounds("aud_inv_ipemptyvessels_2");
  early.Drop("inv_allseeingbasis", UsePlace("ipemptyvessels", "allseeingbasis"), kStep);
  EXPECT_FALSE(early.IsDone("use_allseeingbasis"));
  EXPECT_TRUE(early.Has("inv_allseeingbasis"));
  EXPECT_EQ(early.Alpha("anm_ipemptyvessels_use_allseeingbasis"), 0.0);
  EXPECT_EQ(early.Sounds("aud_inv_ipemptyvessels_2"), sounds);
  EXPECT_TRUE(early.Exists(UsePlace("ipemptyvessels", "allseeingbasis")));
}

TEST(CompositeItemsTest, AUsePlaceClickPlaysItsReactionAndText) {
  CompositeRig rig;
  rig.Begin();
  std::vector<std::string> texts;
  rig.hubs().interface.BBTShow = [&texts](const std::string& id,
                                          const std::optional<platform::Value>&) {
    texts.push_back(id);
  };
  rig.GetAll(Spec("ipritualbox"));
  rig.Open("ipritualbox");
  ASSERT_TRUE(rig.platform().Click(UsePlace("ipritualbox", "boxhandle")));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(1.5);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Sounds("aud_glow"), 1);
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_ipritualbox_use_boxhandle"));
}

// Taking the sedative brings Ethan in: at once in the study, by the travel
// there elsewhere (the study's own opening check starts the entrance).
TEST(CompositeItemsTest, TheSedativeStartsEthansEntranceOnce) {
  struct Case {
    bool in_study;
    bool by_closing;
  };
  for (const Case c :
       {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.in_study ? "study" : "hall") + (c.by_closing ? " close" : " click"));
    CompositeRig rig;
    rig.Begin();
    if (c.in_study) {
      rig.GotoRoom("rm_mediumsstudy");
      rig.Wait(3.0);
    }
    const CompositeSpec& spec = Spec("ipsedativesachet");
    rig.GetAll(spec);
    rig.Open(spec.composite);
    for (const std::string& part : spec.parts)
      rig.Drop("inv_" + part, UsePlace(spec.composite, part), kStep);
    rig.journal().Clear();
    const double at = rig.platform().Now();
    if (c.by_closing) {
      rig.Run([&] { rig.hubs().common_impl.HideDeployInv(); });
    } else {
      ASSERT_TRUE(rig.platform().Click("spr_ipsedativesachet_sedative"));
    }
    const double called = rig.journal().TimeOf("rm_mediumsstudy.see_ethan_start");
    rig.Wait(3.0);
    EXPECT_TRUE(rig.IsDone("get_sedative"));
    EXPECT_TRUE(rig.Has("inv_sedative"));
    const auto starts = rig.journal().With({"rm_mediumsstudy.see_ethan_start"});
    if (c.in_study) {
      EXPECT_EQ(starts.size(), 1u);
      EXPECT_DOUBLE_EQ(called, at);
    } else {
      EXPECT_TRUE(starts.empty());
      EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), "rm_mediumsstudy");
      EXPECT_EQ(rig.journal().With({"rm_mediumsstudy.Open"}).size(), 1u);
    }
  }
}

TEST(CompositeItemsTest, AReloadRebuildsSomeStepsAndAFinishedItem) {
  for (const CompositeSpec& spec : CompositeSpecs()) {
    SCOPED_TRACE(spec.composite);
    CompositeRig rig;
    rig.Begin();
    rig.GetAll(spec);
    rig.Open(spec.composite);
    const std::string first = spec.parts.front();
    rig.Drop("inv_" + first, UsePlace(spec.composite, first), kStep);
    rig.Close();
    rig.Reload();
    EXPECT_TRUE(rig.IsDone("use_" + first));
    EXPECT_FALSE(rig.Has("inv_" + first));
    EXPECT_TRUE(rig.Has("inv_" + spec.composite));
    EXPECT_FALSE(rig.Exists(UsePlace(spec.composite, first)));
    EXPECT_EQ(rig.Image("inv_" + spec.composite), ImageAfter(spec.composite, {first}));
    ExpectPartial(rig, spec.composite, {first});

    rig.Open(spec.composite);
    for (std::size_t i = 1; i < spec.parts.size(); ++i)
      rig.Drop("inv_" + spec.parts[i], UsePlace(spec.composite, spec.parts[i]), kStep);
    // Left without the result: the save after the close would grant it.
    rig.Reload();
    for (const std::string& part : spec.parts) {
      EXPECT_FALSE(rig.Has("inv_" + part)) << part;
      EXPECT_FALSE(rig.Exists(UsePlace(spec.composite, part))) << part;
    }
    ExpectFinished(rig, spec.composite);
    EXPECT_FALSE(rig.IsDone("get_" + spec.result));
    rig.Open(spec.composite);
    ASSERT_TRUE(rig.platform().Click("spr_" + spec.composite + "_" + spec.result));
    rig.Wait(2.0);
    EXPECT_TRUE(rig.Has("inv_" + spec.result));
    EXPECT_FALSE(rig.Has("inv_" + spec.composite));

    // The result comes back after the next reload.
    rig.Reload();
    EXPECT_TRUE(rig.Has("inv_" + spec.result));
    EXPECT_FALSE(rig.Has("inv_" + spec.composite));
  }
}

}  // namespace
}  // namespace game
