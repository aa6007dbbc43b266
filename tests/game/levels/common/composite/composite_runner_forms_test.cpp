// The composite runner's table forms on fixture items laid into chapter
// 1's small composite chapter: the part's player (its function as it
// stands, or the services layer's opaque play), follow-ups that wait on
// `IfDone` and start others `With` them, an image chosen by several
// conditions, and a reaction played as a named function; click steps with
// their gleams, state sprites, a depth held in play only, a reaction that
// waits for another part; an item without its window's entry and with two
// results, one clickable by an input rectangle, and a build chained off a
// video whose end ends the step.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "support/hud/composite_chapter.h"
#include "support/hud/composite_window_rig.h"

namespace game {
namespace {

using namespace steps;
using platform::Num;
using platform::Value;
using testing_support::CompositeWindowRig;

// The table, the scene data and the checks all refer to objects by name, so the names are shared
// here to keep the three in step.
constexpr const char* kA = "anm_ipfixture_use_parta";
constexpr const char* kB = "anm_ipfixture_use_partb";

// Three parts that may go in in any order. Part a carries the special forms, b keeps the default
// player for contrast, and c has only what a part needs to be placed.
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

// --- the click item: two parts, then two click steps ------------------------

constexpr const char* kD = "anm_ipfixclick_use_partd";
constexpr const char* kE = "anm_ipfixclick_use_parte";
// The frame a finished animation rests at. The poses set it on a rebuild and the tests expect it
// after play.
constexpr int kEnd = CompositeStage::kLastFrame;

// These builders serve the table, the scene data and the tests alike. n is 1 or 2 for the click
// steps and 1 to 4 for the state sprites.
std::string ClickObject(int n) { return "obj_ipfixclick_clk" + std::to_string(n); }
std::string ClickAnim(int n) { return "anm_ipfixclick_clk" + std::to_string(n); }
std::string GleamOf(int n) { return "anm_ipfixclick_add_" + std::to_string(n); }
std::string GleamArea(int n) { return "obj_ipfixclick_add_" + std::to_string(n); }
std::string Sprite(int n) { return "spr_ipfixclick_" + std::to_string(n); }

CompositeItem ClickItem() {
  CompositeItem item{.composite = "ipfixclick",
                     .result_sprite = "spr_ipfixclick_result",
                     .result_event = "get_fixclickresult",
                     .result_item = "inv_fixclickresult"};
  // Shared by both parts, since whichever goes in second finds the other done. With d first,
  // sprites 1 and 2 show, then 4 alone; with e first, 3 alone shows, then 4 alone.
  const CompositeSprites both{.show = {Sprite(4)}, .hide = {Sprite(1), Sprite(2), Sprite(3)}};
  item.parts = {
      {.step = "use_partd",
       .item = "inv_partd",
       .use_place = "obj_ipfixclick_use_partd",
       .anim = kD,
       .depth = CompositeDepth{.playing = 15, .after = 5},
       .image = {.cases = {{.done = {"use_parte"}, .sprites = both}},
                 .sprites = {.show = {Sprite(2)}}}},
      {.step = "use_parte",
       .item = "inv_parte",
       .use_place = "obj_ipfixclick_use_parte",
       .anim = kE,
       .image = {.cases = {{.done = {"use_partd"}, .sprites = both}},
                 .sprites = {.show = {Sprite(3)}, .hide = {Sprite(1)}}},
       .reaction = {.anim = kE, .sound = "aud_react_e", .text = "", .after = "use_partd"}},
  };
  // The first click's animation takes the place of part d's and the second that of part e's, so
  // each `replaces` must name a different part animation.
  for (int n = 1; n <= 2; ++n)
    item.clicks.push_back({.step = "clk_fixclick" + std::to_string(n),
                           .object = ClickObject(n),
                           .anim = ClickAnim(n),
                           .sound = "aud_clk_" + std::to_string(n),
                           .replaces = n == 1 ? kD : kE,
                           .gleam = GleamOf(n),
                           .gleam_area = GleamArea(n)});
  // Only the last click enables the result, which the scene data lays switched off. On an earlier
  // step this would let the player take the result before the item is finished.
  item.clicks.back().sets = {Enable(item.result_sprite)};
  item.gleam_sound = "aud_gleam";
  // The third pose needs both parts and switches on the first click object, its gleam and its
  // area, which are off or transparent in the scene data. Clicking can therefore not begin with
  // one part in.
  item.poses = {
      {.when = {"use_partd"}, .show = {AtFrame(kD, kEnd)}},
      {.when = {"use_parte"}, .show = {AtFrame(kE, kEnd)}},
      {.when = {"use_partd", "use_parte"},
       .show = {AtFrame(kD, kEnd), AtFrame(kE, kEnd), Enable(ClickObject(1)),
                Visible(ClickObject(1), true), Show(GleamOf(1)), Enable(GleamArea(1)),
                Visible(GleamArea(1), true)}},
  };
  // Runs once the last part is placed and holds the step for another 0.1 s, which the timing
  // checks of the click test rely on.
  item.build = {Fade(GleamOf(1), 0.0, 1.0, 0.1)};
  return item;
}

// --- the bag: unlisted, two results, a chained build -----------------------

constexpr const char* kOne = "spr_ipfixbag_one";
constexpr const char* kTwo = "spr_ipfixbag_two";
constexpr const char* kLong = "anm_ipfixbag_long";
constexpr const char* kChange = "vid_ipfixbag_change";
constexpr const char* kSmoke = "vid_ipfixbag_smoke";
// Measured from the sprite's position, it covers x from -200 to 200 and y from -300 to 205. That
// is far wider than the 80 by 80 sprite itself.
constexpr InputArea kOneArea{.x = -200, .y = -300, .width = 400, .height = 505};

// `listed = false` leaves the item without its window's entry, so closing the window grants
// nothing and both results have to be clicked.
CompositeItem BagItem() {
  CompositeItem item{.composite = "ipfixbag",
                     .result_sprite = kOne,
                     .result_event = "get_fixone",
                     .result_item = "inv_fixone",
                     .listed = false};
  item.more_results = {{.sprite = kTwo, .event = "get_fixtwo", .item = "inv_fixtwo"}};
  item.parts = {{.step = "use_partf",
                 .item = "inv_partf",
                 .use_place = "obj_ipfixbag_use_partf",
                 .anim = "anm_ipfixbag_use_partf",
                 .follow = {Video("vid_ipfixbag_use")}}};
  // The long animation plays along; the change video's end ends the step.
  item.build = {Set({Show(kChange)}),
                Video(kChange).With({Play(kLong, "aud_long"), Sfx("audio/aud_after_long")})};
  // The first result gets its input rectangle, the second is enabled and the smoke starts looping
  // only in this pose, so nothing can be taken before the part is in.
  item.poses = {
      {.when = {"use_partf"}, .show = {InputRect(kOne, kOneArea), Enable(kTwo), Loop(kSmoke)}}};
  return item;
}

// Adds the fixture items to level1's own inventory table instead of replacing it, so the chapter's
// regular items keep working beside them.
class FixtureInvModule : public level1::Level1InvModule {
 protected:
  InventoryTable Table() const override {
    // The qualified call reaches the base class's table. An unqualified Table() would call this
    // override again without end.
    InventoryTable table = Level1InvModule::Table();
    table.items.push_back(FixtureItem());
    table.items.push_back(ClickItem());
    table.items.push_back(BagItem());
    return table;
  }
};

// A 90 by 90 input target. The offsets of -45 centre it on its position, so `x` is its middle.
Value Place(const std::string& name, double x) {
  return {{"name", name},
          {"kind", "obj"},
          {"params",
           {{"pos_x", x},
            {"pos_y", 0},
            {"width", 90},
            {"height", 90},
            {"drawoff_x", -45.0},
            {"drawoff_y", -45.0},
            {"input", true}}}};
}
// The functions are named frame ranges within the 1020 frames. Most callers pass alpha 0, so that
// a check can tell whether a player made the animation opaque.
Value Anim(const std::string& name, double x, double alpha, Value functions) {
  return {{"name", name},
          {"kind", "anim"},
          {"params",
           {{"pos_x", x},
            {"pos_y", 0},
            {"width", 120},
            {"height", 120},
            {"drawoff_x", -60.0},
            {"drawoff_y", -60.0},
            {"alp", alpha}}},
          {"anim", {{"frames", 1020}, {"functions", std::move(functions)}}}};
}
// Both ends count: 0 to 59 is 60 frames, which play in one second, and 360 to 479 is 120 frames or
// two seconds.
Value Range(int from, int to) { return {{"from", from}, {"to", to}}; }
// Used for the bar's items and, with empty handlers, for result and state sprites. It takes input
// unless the caller switches that off.
Value HubItem(const std::string& name, Value handlers) {
  return {{"name", name},
          {"kind", "spr"},
          {"params",
           {{"pos_x", 0},
            {"pos_y", 0},
            {"width", 80},
            {"height", 80},
            {"drawoff_x", -40.0},
            {"drawoff_y", -40.0},
            {"input", true}}},
          {"handlers", std::move(handlers)}};
}
Value VideoObject(const std::string& name, double alpha, double seconds) {
  return {{"name", name},
          {"kind", "vid"},
          {"params",
           {{"pos_x", 0},
            {"pos_y", 0},
            {"width", 200},
            {"height", 150},
            {"drawoff_x", -100.0},
            {"drawoff_y", -75.0},
            {"alp", alpha}}},
          {"video", {{"duration", seconds}}}};
}
// Takes its object by value and returns the changed copy, so it can wrap a builder call in place.
// Input and active both go off, and the table's steps have to bring them back.
Value Off(Value object) {
  object["params"]["input"] = false;
  object["params"]["active"] = false;
  return object;
}
// The scene data's depth is 10 for the click item's part animations, unlike the 15 in play and the
// 5 at rest, so a depth read back shows where it came from.
Value At(Value object, double z) {
  object["params"]["pos_z"] = z;
  return object;
}
// The action takes one argument that is itself a pair, hence the nested arrays. They are spelled
// out because bare double braces around two strings would build a JSON object with "level1_inv" as
// its key.
Value Drop(const std::string& step) {
  return {{"drop",
           {{"action", "UseItem"}, {"args", Value::array({Value::array({"level1_inv", step})})}}}};
}

// The fixture's window and items in the chapter's scene data.
void LayFixture(const std::filesystem::path& assets) {
  const std::filesystem::path file = assets / "levels" / "level1" / "scene.json";
  // The stream is a temporary that closes at the end of this statement, so the file is free to be
  // rewritten at the end of the function.
  Value scene = Value::parse(std::ifstream(file));
  // The window starts inactive and without input, as it is opened from its item. The functions of
  // a's animation lie in separate frame ranges, so the current frame tells which one plays: 600 or
  // more is the reaction.
  const Value window = {
      {"name", "deploy_inv_ipfixture"},
      {"kind", "obj"},
      {"params", {{"active", false}, {"input", false}}},
      {"children",
       Value::array({Place("obj_ipfixture_use_parta", -250),
                     Anim(kA, -250, 0.0,
                          {{"func_place", Range(0, 59)},
                           {"func_mount", Range(360, 419)},
                           {"func_react", Range(600, 659)}}),
                     Place("obj_ipfixture_use_partb", 0),
                     Anim(kB, 0, 0.0, {{"DoAnim", Range(0, 59)}, {"func_mount", Range(360, 479)}}),
                     Place("obj_ipfixture_use_partc", 250),
                     Anim("anm_ipfixture_use_partc", 250, 0.0, {{"DoAnim", Range(0, 59)}}),
                     HubItem("spr_ipfixture_result", Value::object())})}};
  const Value one = Anim("anm_ipfixclick_clk1", 0, 0.0, {{"DoAnim", Range(0, 59)}});
  Value click = {
      {"name", "deploy_inv_ipfixclick"},
      {"kind", "obj"},
      {"params", {{"active", false}, {"input", false}}},
      {"children", Value::array({Place("obj_ipfixclick_use_partd", -250),
                                 At(Anim(kD, -250, 0.0, {{"DoAnim", Range(0, 59)}}), 10),
                                 Place("obj_ipfixclick_use_parte", 250),
                                 At(Anim(kE, 250, 0.0, {{"DoAnim", Range(0, 59)}}), 10),
                                 Off(HubItem("spr_ipfixclick_result", Value::object()))})}};
  for (int n = 1; n <= 2; ++n) {
    const double x = n == 1 ? -250 : 250;
    click["children"].push_back(Off(Place(ClickObject(n), x)));
    click["children"].push_back(Anim(ClickAnim(n), x, 0.0, {{"DoAnim", Range(0, 59)}}));
    click["children"].push_back(Anim(GleamOf(n), x, 0.0, {{"DoAnim", Range(0, 29)}}));
    // The area sits 100 to the right of the click object. At 90 wide each, the first pair spans
    // -295 to -205 and -195 to -105, so a click lands on one of them only.
    click["children"].push_back(Off(Place(GleamArea(n), x + 100)));
  }
  // Active without input: its rectangle alone makes it clickable.
  Value bag_one = HubItem(kOne, Value::object());
  bag_one["params"]["input"] = false;
  // Moved to 200 so that its rectangle, from 0 to 400, stays clear of the part's place around
  // -250.
  bag_one["params"]["pos_x"] = 200;
  // The change and smoke videos start transparent, so an alpha of 1 on the change video later
  // proves that the build showed it. The use video is opaque from the start.
  const Value bag = {
      {"name", "deploy_inv_ipfixbag"},
      {"kind", "obj"},
      {"params", {{"active", false}, {"input", false}}},
      {"children",
       Value::array({Place("obj_ipfixbag_use_partf", -250),
                     Anim("anm_ipfixbag_use_partf", -250, 0.0, {{"DoAnim", Range(0, 59)}}),
                     VideoObject("vid_ipfixbag_use", 1.0, 1.0), VideoObject(kChange, 0.0, 1.0),
                     VideoObject(kSmoke, 0.0, 1.0),
                     Anim(kLong, -100, 0.0, {{"DoAnim", Range(0, 179)}}), bag_one,
                     Off(HubItem(kTwo, Value::object()))})}};
  const auto opens = [](const std::string& item) {
    return Value{{"mouse_down", {{"action", "ShowDeployInv"}, {"args", Value::array({item})}}}};
  };
  // The windows go into the deploy group and the bar's items into the hub group, each found by
  // name. A part's name also gives its step: inv_parta drops as use_parta.
  for (Value& group : scene["children"]) {
    if (group["name"] == "level1_inv_deploy")
      for (const Value& w : {window, click, bag}) group["children"].push_back(w);
    if (group["name"] != "level1_inv_hub") continue;
    for (const std::string composite : {"ipfixture", "ipfixclick", "ipfixbag"})
      group["children"].push_back(HubItem("inv_" + composite, opens("inv_" + composite)));
    for (const std::string part : {"parta", "partb", "partc", "partd", "parte", "partf"})
      group["children"].push_back(HubItem("inv_" + part, Drop("use_" + part)));
    for (const std::string result : {"fixtureresult", "fixclickresult", "fixone", "fixtwo"})
      group["children"].push_back(HubItem("inv_" + result, Value::object()));
  }
  // A second pass, because the item was only added to its group by the loop above. Its four state
  // sprites take no input, so they do not catch a click meant for the item, and only the first one
  // starts visible.
  for (Value& group : scene["children"])
    for (Value& item : group["children"])
      if (item["name"] == "inv_ipfixclick") {
        item["children"] = Value::array();
        for (int n = 1; n <= 4; ++n) {
          Value sprite = HubItem(Sprite(n), Value::object());
          sprite["params"]["input"] = false;
          sprite["params"]["alp"] = n == 1 ? 1.0 : 0.0;
          item["children"].push_back(sprite);
        }
      }
  // The temporary stream is flushed and closed when this statement ends, so a chapter started
  // afterwards reads the whole file.
  std::ofstream(file) << scene.dump(1);
}

// Adds the fixture's rows to the composite chapter's own. Each row gives an event, where it
// happens and the events it needs.
std::vector<ProgressRow> FixtureWalkthrough() {
  std::vector<ProgressRow> rows = testing_support::CompositeWalkthrough();
  for (const std::string get : {"get_ipfixture", "get_parta", "get_partb", "get_partc"})
    rows.push_back({get, "rm_hall", {""}});
  for (const std::string part : {"parta", "partb", "partc"})
    rows.push_back({"use_" + part, "inv_ipfixture", {"get_" + part}});
  rows.push_back({"get_fixtureresult", "inv_ipfixture", {"use_parta", "use_partb", "use_partc"}});
  for (const std::string get :
       {"get_ipfixclick", "get_ipfixbag", "get_partd", "get_parte", "get_partf"})
    rows.push_back({get, "rm_hall", {""}});
  rows.push_back({"use_partd", "inv_ipfixclick", {"get_partd"}});
  rows.push_back({"use_parte", "inv_ipfixclick", {"get_parte"}});
  // The first click needs both parts and the second needs the first click, so the rows hold the
  // same order as the table.
  rows.push_back({"clk_fixclick1", "inv_ipfixclick", {"use_partd", "use_parte"}});
  rows.push_back({"clk_fixclick2", "inv_ipfixclick", {"clk_fixclick1"}});
  rows.push_back({"get_fixclickresult", "inv_ipfixclick", {"clk_fixclick2"}});
  rows.push_back({"use_partf", "inv_ipfixbag", {"get_partf"}});
  // Both results need only the part and not each other, so they can be taken in either order.
  rows.push_back({"get_fixone", "inv_ipfixbag", {"use_partf"}});
  rows.push_back({"get_fixtwo", "inv_ipfixbag", {"use_partf"}});
  return rows;
}

const std::vector<std::string> kFixtureItems = {"inv_ipfixture", "inv_parta", "inv_partb",
                                                "inv_partc"};

class FormsRig : public CompositeWindowRig {
 public:
  // The scene data and the walkthrough must be written before Begin, which starts the chapter on
  // them. The base class has laid the assets folder by then.
  explicit FormsRig(const std::vector<std::string>& items = kFixtureItems)
      : CompositeWindowRig(Setup()) {
    LayFixture(AssetsRoot());
    testing_support::WriteWalkthrough(AssetsRoot(), Table().name, FixtureWalkthrough());
    Begin();
    for (const std::string& item : items) {
      // Cuts the leading "inv_", so "inv_parta" fires "get_parta"; every name passed in must start
      // that way. The event comes before the item, because the use rows need it done.
      Fire("get_" + item.substr(4));
      Run([&] { hubs().interface.InventoryItemAdd(item, {}); });
    }
    Wait(1.0);
  }
  // Static because it runs as the argument of the base constructor, before there is an object to
  // call it on.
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
  void In(const std::string& part, double settle = 4.0) { Into("ipfixture", part, settle); }
  // The default settle outlasts the longest chain of the fixture item, one second of placing and
  // two of mounting. A shorter settle stops the test in the middle of a step. A failed drop leaves
  // this helper only, not the test.
  void Into(const std::string& composite, const std::string& part, double settle = 4.0) {
    ASSERT_TRUE(Drop("inv_" + part, "obj_" + composite + "_use_" + part, settle)) << part;
  }
  // The enum is written with its namespace because within the class a plain Num means the rig's
  // own reading function.
  double Alpha(const std::string& o) { return Num(o, platform::Num::alp); }
  int Frame(const std::string& o) { return static_cast<int>(Num(o, platform::Num::frame)); }
  // Returns the last piece of the resource path, so "a/b/two" gives "two". Without a slash, rfind
  // gives npos, adding 1 wraps it to 0 and the whole name is kept. A value that is no string gives
  // an empty result.
  std::string Image() {
    const Value v = scene().GetParam("inv_ipfixture", "res");
    const std::string res = v.is_string() ? v.get<std::string>() : std::string();
    return res.substr(res.rfind('/') + 1);
  }
  bool Locked() { return !InputFree(); }
  // What a player sees of every object of the window and the item's picture
  // (the depth aside: play alone changes it).
  std::map<std::string, std::string> Look(const std::string& composite) {
    std::map<std::string, std::string> out;
    for (const std::string& root : {"deploy_inv_" + composite, "inv_" + composite})
      if (const platform::Object* o = scene().Find(root)) Collect(*o, out);
    return out;
  }
  // The plus marker is the rules layer's, and the fixture chapter's start
  // does not refresh it.
  void Collect(const platform::Object& o, std::map<std::string, std::string>& out) {
    using N = platform::Num;
    // Returns before the children are visited, so whatever hangs below the marker is left out too.
    if (o.Name().find("_plus") != std::string::npos) return;
    std::string line;
    for (N n : {N::alp, N::input, N::active, N::visible, N::frame})
      line += std::to_string(Num(o.Name(), n)) + " ";
    out[o.Name()] = line;
    for (const platform::Object* child : o.Children())
      if (child) Collect(*child, out);
  }
};

// The composite item and the parts it needs, put in the bar by the rig's constructor. The other
// items stay out, so a test holds just what it uses.
const std::vector<std::string> kClickItems = {"inv_ipfixclick", "inv_partd", "inv_parte"};
const std::vector<std::string> kBagItems = {"inv_ipfixbag", "inv_partf"};

// The function player leaves a transparent animation as it is; the
// services layer's makes it opaque.
TEST(CompositeRunnerFormsTest, ThePartsPlayerKeepsOrSetsTheAlpha) {
  FormsRig rig;
  ASSERT_TRUE(rig.Open("ipfixture"));
  // Checked 0.3 s into a one-second animation, while it still plays. The second look after the
  // wait shows that the end of the step does not touch the alpha either.
  rig.In("parta", 0.3);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kA));
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  EXPECT_EQ(rig.Sounds("aud_use_parta"), 1);
  rig.Wait(4.0);
  EXPECT_TRUE(rig.IsDone("use_parta"));
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  // Part b names no player of its own, so this is the default one at work.
  rig.In("partb", 0.3);
  EXPECT_EQ(rig.Alpha(kB), 1.0);
}

// A follow-up waits for its `IfDone` branch; the `With` steps start with
// it and are not waited for. Without the other part the `Else` runs.
TEST(CompositeRunnerFormsTest, FollowUpsBranchOnDoneStepsAndPlayOthersAlong) {
  {
    // A rig of its own, because a part cannot be taken out again: here a goes in first and finds b
    // missing.
    FormsRig rig;
    rig.Open("ipfixture");
    rig.In("parta");
    EXPECT_EQ(rig.Sounds("aud_alone"), 1);
    EXPECT_EQ(rig.Sounds("aud_mount_b"), 0);
  }
  FormsRig rig;
  rig.Open("ipfixture");
  rig.In("partb");
  // Counted from the drop, placing takes until about 1 s. Then a's mount runs to 2 s and b's to 3
  // s, so the looks at 1.1, 2.3 and 3.5 s fall into the three different states.
  ASSERT_TRUE(rig.Drop("inv_parta", "obj_ipfixture_use_parta", 1.1));
  // a's placing is over: b's two-second mount and a's one-second mount play.
  EXPECT_EQ(rig.Sounds("aud_mount_b"), 1);
  EXPECT_EQ(rig.Sounds("aud_mount_a"), 1);
  EXPECT_EQ(rig.Sounds("aud_alone"), 0);
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kA));
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kB));
  rig.Wait(1.2);
  EXPECT_FALSE(rig.platform().anims().IsPlaying(kA));
  // Part a's own mount is over, yet the step is still open and input locked, because the step
  // waits for b's mount.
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
    // With b alone the first case holds and gives "two". With b and c its not_done fails and the
    // second case gives "three". With c alone neither holds, which leaves "one".
    std::string image;
  } cases[] = {{{}, "one"}, {{"partb"}, "two"}, {{"partc"}, "one"}, {{"partb", "partc"}, "three"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    // Each case gets a fresh rig, as the parts of the case before would still be in.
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
  // The part is in the bar but not placed. Clicking the empty place is what starts the reaction.
  ASSERT_TRUE(rig.platform().Click("obj_ipfixture_use_parta"));
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Locked());
  // Frames from 600 on belong to func_react, so this rules out func_place and func_mount.
  EXPECT_GE(rig.Frame(kA), 600);
  EXPECT_EQ(rig.Alpha(kA), 0.0);
  EXPECT_EQ(rig.Sounds("aud_react"), 1);
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Locked());
}

// The click steps go in their order: each click object takes input only
// once the step before it is done; its animation takes the part's place
// while its gleam fades out and the next one fades in; a gleam's area
// replays the gleam and sets nothing.
TEST(CompositeRunnerFormsTest, ClickStepsGoInOrderAndTheirGleamsLinkThem) {
  FormsRig rig(kClickItems);
  ASSERT_TRUE(rig.Open("ipfixclick"));
  rig.Into("ipfixclick", "partd");
  EXPECT_FALSE(rig.Reachable(ClickObject(1)));
  // One second of placing and half of the 0.1 s fade: the step is still locked and the gleam only
  // partly in. The next 0.2 s finish both.
  rig.Into("ipfixclick", "parte", 1.05);
  EXPECT_TRUE(rig.Locked());
  EXPECT_LT(rig.Alpha(GleamOf(1)), 1.0);
  rig.Wait(0.2);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Alpha(GleamOf(1)), 1.0);
  EXPECT_TRUE(rig.Reachable(ClickObject(1)));
  EXPECT_FALSE(rig.Reachable(ClickObject(2)));
  // The result is not looked at, since the object is still switched off and the click is meant to
  // have no effect.
  rig.platform().Click(ClickObject(2));
  rig.Wait(1.0);
  EXPECT_FALSE(rig.IsDone("clk_fixclick2"));

  // The area takes a click and locks input while the gleam plays, but leaves the click step
  // undone.
  ASSERT_TRUE(rig.platform().Click(GleamArea(1)));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Sounds("aud_gleam"), 1);
  EXPECT_FALSE(rig.IsDone("clk_fixclick1"));

  ASSERT_TRUE(rig.platform().Click(ClickObject(1)));
  EXPECT_TRUE(rig.Locked());
  // Hidden at the click itself, as the step's own animation stands in for it from the first frame.
  EXPECT_EQ(rig.Num(kD, Num::visible), 0.0);
  // Half of the 0.1 s fade, so the gleam must be on its way out but the step's animation has
  // barely begun.
  rig.Wait(0.05);
  EXPECT_LT(rig.Alpha(GleamOf(1)), 1.0);
  EXPECT_EQ(rig.Sounds("aud_clk_1"), 1);
  rig.Wait(1.0);
  EXPECT_TRUE(rig.Locked());  // the next gleam fades in
  EXPECT_FALSE(rig.IsDone("clk_fixclick1"));
  rig.Wait(0.2);
  EXPECT_TRUE(rig.IsDone("clk_fixclick1"));
  EXPECT_FALSE(rig.Locked());
  // Once the step is done these are removed from the scene, not just hidden, so nothing is left to
  // click a second time.
  for (const std::string& gone : {ClickObject(1), std::string(kD), GleamOf(1), GleamArea(1)})
    EXPECT_FALSE(rig.Exists(gone)) << gone;
  EXPECT_EQ(rig.Frame(ClickAnim(1)), kEnd);
  EXPECT_EQ(rig.Alpha(ClickAnim(1)), 1.0);
  EXPECT_EQ(rig.Alpha(GleamOf(2)), 1.0);
  EXPECT_TRUE(rig.Reachable(GleamArea(2)));
  // The first click must not release the result. Only the second step enables it.
  EXPECT_FALSE(rig.Reachable("spr_ipfixclick_result"));

  ASSERT_TRUE(rig.platform().Click(ClickObject(2)));
  rig.Wait(1.2);
  EXPECT_TRUE(rig.IsDone("clk_fixclick2"));
  EXPECT_FALSE(rig.Exists(kE));
  ASSERT_TRUE(rig.Reachable("spr_ipfixclick_result"));
  rig.platform().Click("spr_ipfixclick_result");
  rig.Wait(2.0);
  // The result moves to the bar and the finished composite leaves it.
  EXPECT_TRUE(rig.Has("inv_fixclickresult"));
  EXPECT_FALSE(rig.Has("inv_ipfixclick"));
}

// The picture by state sprites follows the parts in, in either order; a
// reload after every step rebuilds the window and picture that play left.
TEST(CompositeRunnerFormsTest, StateSpritesAndClickStepsRebuildOnReload) {
  // Covers each part alone, both in either order, and one and two clicks after them. The clicks
  // leave the picture at sprite 4.
  const struct {
    std::vector<std::string> parts;
    int clicks;
    std::vector<int> shown;  // state sprites at alpha 1
  } cases[] = {
      {{"partd"}, 0, {1, 2}},       {{"parte"}, 0, {3}},          {{"partd", "parte"}, 0, {4}},
      {{"parte", "partd"}, 0, {4}}, {{"partd", "parte"}, 1, {4}}, {{"parte", "partd"}, 2, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parts.front() + " clicks " + std::to_string(c.clicks));
    FormsRig rig(kClickItems);
    rig.Open("ipfixclick");
    for (const std::string& part : c.parts) rig.Into("ipfixclick", part);
    for (int n = 1; n <= c.clicks; ++n) {
      ASSERT_TRUE(rig.platform().Click(ClickObject(n)));
      rig.Wait(1.5);
    }
    for (int n = 1; n <= 4; ++n) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
      EXPECT_EQ(rig.Alpha(Sprite(n)), shown ? 1.0 : 0.0) << n;
    }
    // Closed before the first look, so that both looks see the window in the same state and only
    // the rebuilt contents can differ.
    rig.Close();
    const auto played = rig.Look("ipfixclick");
    rig.Reload();
    // Compares alpha, input, active, visible and frame for every object, so a pose missing from
    // the table shows up here by the object's name.
    EXPECT_EQ(rig.Look("ipfixclick"), played);
  }
}

// The depth a part plays at and rests at holds in play only: a reload
// keeps the scene data's.
TEST(CompositeRunnerFormsTest, ADepthChangesInPlayOnly) {
  FormsRig rig(kClickItems);
  rig.Open("ipfixclick");
  rig.Into("ipfixclick", "partd", 0.3);
  // Read mid-play for the depth of 15 and again after the step for the 5. The reload then brings
  // back the scene data's 10, although the pose still puts the animation on its last frame.
  EXPECT_EQ(rig.Num(kD, Num::pos_z), 15.0);
  rig.Wait(1.0);
  EXPECT_TRUE(rig.IsDone("use_partd"));
  EXPECT_EQ(rig.Num(kD, Num::pos_z), 5.0);
  rig.Reload();
  EXPECT_EQ(rig.Num(kD, Num::pos_z), 10.0);
  EXPECT_EQ(rig.Frame(kD), kEnd);
}

// A reaction that waits for another part does nothing before it, not even lock.
TEST(CompositeRunnerFormsTest, AReactionWaitsForItsPart) {
  FormsRig rig(kClickItems);
  rig.Open("ipfixclick");
  // The click does land, as the place takes input from the start. It is the reaction's `after`
  // that holds it back, so input stays free.
  ASSERT_TRUE(rig.platform().Click("obj_ipfixclick_use_parte"));
  EXPECT_FALSE(rig.Locked());
  // Longer than the one-second animation, so a reaction that merely started late would still be
  // caught.
  rig.Wait(1.2);
  EXPECT_EQ(rig.Sounds("aud_react_e"), 0);
  rig.Into("ipfixclick", "partd");
  ASSERT_TRUE(rig.platform().Click("obj_ipfixclick_use_parte"));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(1.2);
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Sounds("aud_react_e"), 1);
}

// The bag's build is chained off the end of its part's video; the end of
// the change video ends the step while the long animation plays on.
TEST(CompositeRunnerFormsTest, ABuildChainedOffAVideoEndsWithItsVideo) {
  FormsRig rig(kBagItems);
  rig.Open("ipfixbag");
  // From the drop, the part's animation runs to 1 s, its video to 2 s and the change video to 3 s.
  // At 1.6 s the part's video must be playing and the build not yet begun.
  rig.Into("ipfixbag", "partf", 1.6);
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_ipfixbag_use"));
  EXPECT_FALSE(rig.platform().videos().IsPlaying(kChange));
  rig.Wait(0.5);
  EXPECT_TRUE(rig.platform().videos().IsPlaying(kChange));
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kLong));
  EXPECT_EQ(rig.Alpha(kChange), 1.0);
  EXPECT_TRUE(rig.Locked());
  // About 3.1 s: the change video is over and ends the step. The long animation started with it at
  // 2 s and has 180 frames, so it runs to 5 s with input already free.
  rig.Wait(1.0);
  EXPECT_TRUE(rig.IsDone("use_partf"));
  EXPECT_FALSE(rig.Locked());
  EXPECT_TRUE(rig.platform().anims().IsPlaying(kLong));
  EXPECT_EQ(rig.Sounds("aud_after_long"), 0);
  EXPECT_TRUE(rig.platform().videos().IsPlaying(kSmoke));
  // About 5.1 s. The sound follows the long animation in its `With` list, so it comes only now,
  // well after the step ended.
  rig.Wait(2.0);
  EXPECT_EQ(rig.Sounds("aud_after_long"), 1);
  EXPECT_TRUE(rig.platform().videos().IsPlaying(kSmoke));  // looped
}

// Without its entry, closing the window grants neither result; each is
// taken by its own click, the first in its input rectangle only once the
// part is in, and the window closes with the second.
TEST(CompositeRunnerFormsTest, AnUnlistedItemWithTwoResultsGrantsOnlyByClicks) {
  FormsRig rig(kBagItems);
  rig.Open("ipfixbag");
  const platform::Vec2 at = platform::InputAreaCentre(rig.scene(), *rig.scene().Find(kOne));
  // Offsets from the sprite's input centre as it is before the part goes in, when the sprite is
  // active but takes no input.
  const auto hit = [&](double dx, double dy) {
    return platform::HitTest(rig.scene(), {at.x + dx, at.y + dy});
  };
  EXPECT_NE(hit(0, 0), kOne);
  rig.Into("ipfixbag", "partf");
  rig.Close();
  EXPECT_FALSE(rig.IsDone("get_fixone"));
  EXPECT_FALSE(rig.IsDone("get_fixtwo"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 0);
  rig.Open("ipfixbag");
  // Takes the second result first. The window stays open because the first one is still to be
  // taken.
  ASSERT_TRUE(rig.platform().Click(kTwo));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.Has("inv_fixtwo"));
  EXPECT_EQ(rig.Window(), "deploy_inv_ipfixbag");
  const platform::Object* one = rig.scene().Find(kOne);
  ASSERT_NE(one, nullptr);
  // The position is read again in the reopened window, since the rectangle's corners are measured
  // from it.
  const auto place = rig.scene().PlacementIn(kOne);
  ASSERT_TRUE(place.has_value());
  // The four corners, each one unit inside the rectangle: -200 and 200 across, -300 and 205 down.
  // The check after the loop lies one unit beyond the left edge and must miss.
  for (const auto& [dx, dy] :
       std::vector<std::pair<double, double>>{{-199, -299}, {199, -299}, {-199, 204}, {199, 204}})
    EXPECT_EQ(platform::HitTest(rig.scene(), {place->x + dx, place->y + dy}), kOne) << dx << dy;
  EXPECT_NE(platform::HitTest(rig.scene(), {place->x - 201, place->y}), kOne);
  // Clicks near the far corner, well outside the sprite's own 80 by 80 area, so it is the
  // rectangle that grants the result. With nothing left to take, the window closes and the bag
  // leaves the bar.
  rig.platform().Click(place->x + 199, place->y + 204);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.Has("inv_fixone"));
  EXPECT_EQ(rig.Window(), "");
  EXPECT_FALSE(rig.Has("inv_ipfixbag"));
}

}  // namespace
}  // namespace game
