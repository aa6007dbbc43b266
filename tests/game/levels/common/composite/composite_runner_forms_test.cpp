// The composite runner's table forms on a fixture item laid into chapter
// 1's small composite chapter: the part's player (its function as it
// stands, or the services layer's opaque play), follow-ups that wait on
// `IfDone` and start others `With` them, an image chosen by several
// conditions, and a reaction played as a named function.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hud/composite_rig.h"

namespace game {
namespace {

using namespace steps;
using platform::Num;
using platform::Value;
using testing_support::CompositeWindowRig;

constexpr const char* kA = "anm_ipfixture_use_parta";
constexpr const char* kB = "anm_ipfixture_use_partb";

CompositeItem FixtureItem() {
  CompositeItem item{.composite = "ipfixture",
                     .result_sprite = "spr_ipfixture_result",
                     .result_event = "get_fixtureresult",
                     .result_item = "inv_fixtureresult"};
  item.parts = {
      {.step = "use_parta",
       .item = "inv_parta",
       .use_place = "obj_ipfixture_use_parta",
       .anim = kA,
       .sound = "aud_use_parta",
       .function = "func_place",
       .player = CompositePlayer::PlayFunction,
       // Once b is in: b mounts, and a's mount plays along without being waited for.
       .follow = {IfDone("use_partb", {PlayFunction(kB, "func_mount", "aud_mount_b")
                                           .With({PlayFunction(kA, "func_mount", "aud_mount_a")})})
                      .Else({Sfx("audio/aud_alone")})},
       .image = {.image = "one",
                 .cases = {{.done = {"use_partb"}, .not_done = {"use_partc"}, .image = "two"},
                           {.done = {"use_partb", "use_partc"}, .image = "three"}}},
       .reaction = {.anim = kA, .sound = "aud_react", .text = "", .function = "func_react"}},
      {.step = "use_partb",
       .item = "inv_partb",
       .use_place = "obj_ipfixture_use_partb",
       .anim = kB,
       .sound = "aud_use_partb"},
      {.step = "use_partc",
       .item = "inv_partc",
       .use_place = "obj_ipfixture_use_partc",
       .anim = "anm_ipfixture_use_partc"},
  };
  return item;
}

class FixtureInvModule : public level1::Level1InvModule {
 protected:
  InventoryTable Table() const override {
    InventoryTable table = Level1InvModule::Table();
    table.items.push_back(FixtureItem());
    return table;
  }
};

Value Place(const std::string& name, double x) {
  return {{"name", name},
          {"kind", "obj"},
          {"params",
           {{"pos_x", x}, {"pos_y", 0}, {"width", 90}, {"height", 90}, {"drawoff_x", -45.0},
            {"drawoff_y", -45.0}, {"input", true}}}};
}
Value Anim(const std::string& name, double x, double alpha, Value functions) {
  return {{"name", name},
          {"kind", "anim"},
          {"params",
           {{"pos_x", x}, {"pos_y", 0}, {"width", 120}, {"height", 120}, {"drawoff_x", -60.0},
            {"drawoff_y", -60.0}, {"alp", alpha}}},
          {"anim", {{"frames", 1020}, {"functions", std::move(functions)}}}};
}
Value Range(int from, int to) { return {{"from", from}, {"to", to}}; }
Value HubItem(const std::string& name, Value handlers) {
  return {{"name", name},
          {"kind", "spr"},
          {"params",
           {{"pos_x", 0}, {"pos_y", 0}, {"width", 80}, {"height", 80}, {"drawoff_x", -40.0},
            {"drawoff_y", -40.0}, {"input", true}}},
          {"handlers", std::move(handlers)}};
}
Value Drop(const std::string& step) {
  return {{"drop", {{"action", "UseItem"}, {"args", Value::array({Value::array({"level1_inv", step})})}}}};
}

// The fixture's window and items in the chapter's scene data.
void LayFixture(const std::filesystem::path& assets) {
  const std::filesystem::path file = assets / "levels" / "level1" / "scene.json";
  Value scene = Value::parse(std::ifstream(file));
  const Value window = {
      {"name", "deploy_inv_ipfixture"},
      {"kind", "obj"},
      {"params", {{"active", false}, {"input", false}}},
      {"children",
       Value::array({Place("obj_ipfixture_use_parta", -250),
                     Anim(kA, -250, 0.0,
                          {{"func_place", Range(0, 59)}, {"func_mount", Range(360, 419)},
                           {"func_react", Range(600, 659)}}),
                     Place("obj_ipfixture_use_partb", 0),
                     Anim(kB, 0, 0.0, {{"DoAnim", Range(0, 59)}, {"func_mount", Range(360, 479)}}),
                     Place("obj_ipfixture_use_partc", 250),
                     Anim("anm_ipfixture_use_partc", 250, 0.0, {{"DoAnim", Range(0, 59)}}),
                     HubItem("spr_ipfixture_result", Value::object())})}};
  for (Value& group : scene["children"]) {
    if (group["name"] == "level1_inv_deploy") group["children"].push_back(window);
    if (group["name"] != "level1_inv_hub") continue;
    group["children"].push_back(HubItem(
        "inv_ipfixture",
        {{"mouse_down", {{"action", "ShowDeployInv"}, {"args", Value::array({"inv_ipfixture"})}}}}));
    for (const std::string part : {"parta", "partb", "partc"})
      group["children"].push_back(HubItem("inv_" + part, Drop("use_" + part)));
    group["children"].push_back(HubItem("inv_fixtureresult", Value::object()));
  }
  std::ofstream(file) << scene.dump(1);
}

std::vector<ProgressRow> FixtureWalkthrough() {
  std::vector<ProgressRow> rows = testing_support::CompositeWalkthrough();
  for (const std::string get : {"get_ipfixture", "get_parta", "get_partb", "get_partc"})
    rows.push_back({get, "rm_hall", {""}});
  for (const std::string part : {"parta", "partb", "partc"})
    rows.push_back({"use_" + part, "inv_ipfixture", {"get_" + part}});
  rows.push_back({"get_fixtureresult", "inv_ipfixture", {"use_parta", "use_partb", "use_partc"}});
  return rows;
}

class FormsRig : public CompositeWindowRig {
 public:
  FormsRig() : CompositeWindowRig(Setup()) {
    LayFixture(AssetsRoot());
    testing_support::WriteWalkthrough(AssetsRoot(), Table().name, FixtureWalkthrough());
    Begin();
    for (const std::string item : {"inv_ipfixture", "inv_parta", "inv_partb", "inv_partc"}) {
      Fire("get_" + item.substr(4));
      Run([&] { hubs().interface.InventoryItemAdd(item, {}); });
    }
    Wait(1.0);
  }
  static testing_support::ChapterRigSetup Setup() {
    const std::shared_ptr<ChapterSpec> spec = testing_support::CompositeTable();
    return {.game_folders = {"interface", "shared/interface", "levels/level1", "strings.json"},
            .content =
                [spec](platform::ModuleRegistry& registry, testing_support::ChapterJournal& j) {
                  registry.Register(InventoryModulePath(*spec),
                                    [] { return std::make_unique<FixtureInvModule>(); });
                  testing_support::RegisterCompositeChapter(registry, j);
                },
            .chapter = spec};
  }
  void In(const std::string& part, double settle = 4.0) {
    ASSERT_TRUE(Drop("inv_" + part, "obj_ipfixture_use_" + part, settle)) << part;
  }
  double Alpha(const std::string& o) { return Num(o, platform::Num::alp); }
  int Frame(const std::string& o) { return static_cast<int>(Num(o, platform::Num::frame)); }
  std::string Image() {
    const Value v = scene().GetParam("inv_ipfixture", "res");
    const std::string res = v.is_string() ? v.get<std::string>() : std::string();
    return res.substr(res.rfind('/') + 1);
  }
  bool Locked() { return !InputFree(); }
};

// The function player leaves a transparent animation as it is; the
// services layer's makes it opaque.
TEST(CompositeRunnerFormsTest, ThePartsPlayerKeepsOrSetsTheAlpha) {
  FormsRig rig;
  ASSERT_TRUE(rig.Open("ipfixture"));
  rig.In("parta", 0.3);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kA));
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  EXPECT_EQ(rig.Sounds("aud_use_parta"), 1);
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("use_parta"));
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  rig.In("partb", 0.3);
  EXPECT_EQ(rig.Alpha(kB), 1.0);
}

// A follow-up waits for its `IfDone` branch; the `With` steps start with
// it and are not waited for. Without the other part the `Else` runs.
TEST(CompositeRunnerFormsTest, FollowUpsBranchOnDoneStepsAndPlayOthersAlong) {
  {
    FormsRig rig;
    rig.Open("ipfixture");
    rig.In("parta");
    EXPECT_EQ(rig.Sounds("aud_alone"), 1);
    EXPECT_EQ(rig.Sounds("aud_mount_b"), 0);
  }
  FormsRig rig;
  rig.Open("ipfixture");
  rig.In("partb");
  ASSERT_TRUE(rig.Drop("inv_parta", "obj_ipfixture_use_parta", 1.1));
  // a's placing is over: b's two-second mount and a's one-second mount play.
  EXPECT_EQ(rig.Sounds("aud_mount_b"), 1);
  EXPECT_EQ(rig.Sounds("aud_mount_a"), 1);
  EXPECT_EQ(rig.Sounds("aud_alone"), 0);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kA));
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kB));
  rig.Wait(1.2);
  EXPECT_FALSE(rig.platform().anims().IsPlaying(kA));
  EXPECT_TRUE(rig.Locked());
  EXPECT_FALSE(rig.IsDone("use_parta"));
  rig.Wait(1.2);
  EXPECT_TRUE(rig.IsDone("use_parta"));
  EXPECT_FALSE(rig.Locked());
}

// The first case that holds gives the picture; none, the plain image.
TEST(CompositeRunnerFormsTest, TheImageIsTheFirstCaseThatHolds) {
  const struct {
    std::vector<std::string> before;
    std::string image;
  } cases[] = {{{}, "one"}, {{"partb"}, "two"}, {{"partc"}, "one"}, {{"partb", "partc"}, "three"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    FormsRig rig;
    rig.Open("ipfixture");
    for (const std::string& part : c.before) rig.In(part);
    rig.In("parta");
    EXPECT_EQ(rig.Image(), c.image);
  }
}

// A reaction with a function plays that function, as the animation stands.
TEST(CompositeRunnerFormsTest, AReactionPlaysItsNamedFunction) {
  FormsRig rig;
  rig.Open("ipfixture");
  ASSERT_TRUE(rig.platform().Click("obj_ipfixture_use_parta"));
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Locked());
  EXPECT_GE(rig.Frame(kA), 600);
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  EXPECT_EQ(rig.Sounds("aud_react"), 1);
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Locked());
}

}  // namespace
}  // namespace game
