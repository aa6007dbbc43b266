/*
 * Loads scene data through LoadValue and LoadFile and checks what lands in the scene, or that
 * nothing does. Refusals are judged mainly by three signs together: a false result, an unchanged
 * object count and a trace line in the log, which the looping tests clear before a case so that an
 * older line cannot count. The table from BrokenTrees goes through both ways in, as values and as
 * written files, so the two must refuse alike. Names must be free before a load, so a test that
 * loads the same tree twice deletes its root in between.
 */
#include "platform/scene_loader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kScenes = fs::path(HOG_TEST_FIXTURES) / "scenes";

class SceneLoaderTest : public ::testing::Test {
 protected:
  Lifetime lifetime;
  Log log;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  ActionRegistry actions{invoker, log};
  SceneLoader loader{scene, actions, invoker, log};

  // Fires an object's handler the way input dispatch does.
  bool Fire(std::string_view name, InputEvent e, const Value& sender) {
    auto h = scene.GetHandler(name, e);
    // False for a missing handler as well as for a call that the invoker turns down. The stored
    // owner goes along, so that a handler can be tied to the world that loaded it.
    return h && invoker.Call(h->owner, "test", h->fn, sender);
  }
};

TEST_F(SceneLoaderTest, FixtureRoomLoadsWholeWithItsData) {
  // The module path loses its assets/ head and its last part becomes scene.json: this gives
  // levels/level1/rm_hall/scene.json under kScenes.
  const fs::path file = loader.ScenePath(kScenes, "assets/levels/level1/rm_hall/mod_hall");
  ASSERT_TRUE(loader.LoadFile(file, roots::kLevel)) << log.Lines().back();
  EXPECT_EQ(scene.ParentName("rm_hall"), roots::kLevel);
  EXPECT_EQ(scene.ChildNames("rm_hall"),
            (std::vector<std::string>{"spr_hall_back", "gzz_hall_door", "anim_hall_clock",
                                      "vid_hall_intro", "partsys_hall_dust", "txt_hall_title"}));
  EXPECT_EQ(scene.ParentName("spr_hall_title_frame"), "txt_hall_title");
  EXPECT_EQ(scene.Find("anim_hall_clock")->Kind(), ObjectKind::Anim);

  EXPECT_DOUBLE_EQ(scene.GetNum("gzz_hall_door", Num::pos_x), 700.0);
  EXPECT_DOUBLE_EQ(scene.GetNum("gzz_hall_door", Num::input), 1.0);
  EXPECT_DOUBLE_EQ(scene.GetNum("vid_hall_intro", Num::visible), 0.0);
  EXPECT_EQ(scene.GetParam("spr_hall_back", "res"), "levels/level1/rm_hall/back.png");
  EXPECT_EQ(scene.GetParam("txt_hall_title", "text"), "str_rm_hall_title");
  EXPECT_EQ(scene.GetParam("gzz_hall_door", "hint_zone"), "rm_study");

  const Object& clock = *scene.Find("anim_hall_clock");
  EXPECT_EQ(clock.anim_frames, 60);
  EXPECT_EQ(clock.anim_functions["Tick"], Value({{"from", 10}, {"to", 20}}));
  EXPECT_DOUBLE_EQ(scene.Find("vid_hall_intro")->video_duration, 4.5);
  EXPECT_EQ(scene.Find("partsys_hall_dust")->mask, "spr_hall_back");
  EXPECT_EQ(scene.Find("partsys_hall_dust")->user_data, Value({{"rate", 12}}));
}

TEST_F(SceneLoaderTest, HandlersRunTheNamedActionLookedUpWhenTheyFire) {
  ASSERT_TRUE(loader.LoadFile(kScenes / "levels/level1/rm_hall/scene.json", roots::kLevel));
  auto door = scene.GetHandler("gzz_hall_door", InputEvent::MouseDown);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->owner, lifetime.Current());
  EXPECT_FALSE(scene.GetHandler("gzz_hall_door", InputEvent::Drop));

  // Registered after the load: still found.
  std::vector<std::string> calls;
  // Holds a reference to the local calls, so the action must not fire after this test body ends.
  actions.Register("GotoRm", [&](const Value& args, const Value& sender) {
    calls.push_back(args.dump() + " from " + sender["name"].get<std::string>());
  });
  EXPECT_TRUE(Fire("gzz_hall_door", InputEvent::MouseDown, {{"name", "gzz_hall_door"}}));
  EXPECT_EQ(calls, (std::vector<std::string>{"[\"rm_study\"] from gzz_hall_door"}));

  // Not registered: a trace line and nothing else.
  EXPECT_TRUE(Fire("gzz_hall_door", InputEvent::MouseEnter, {{"name", "gzz_hall_door"}}));
  // Fire still answered true: the handler itself ran, and only the lookup of the action inside it
  // found nothing.
  EXPECT_TRUE(log.Contains("no action 'GateHover'"));

  // The handlers belong to the world that loaded them.
  lifetime.BeginNextWorld();
  // The test removes neither the object nor the action; the change of world alone makes the call
  // fail. The size of calls then shows that the action did not run.
  EXPECT_FALSE(Fire("gzz_hall_door", InputEvent::MouseDown, {{"name", "gzz_hall_door"}}));
  EXPECT_EQ(calls.size(), 1u);
}

// Builds a chain of depth objects, counting the top one: Nested(3) is obj_n3 over obj_n2 over
// obj_n1, and obj_n1 has no children field. The names differ by level, so depth is the only limit
// such a tree can break.
Value Nested(int depth) {
  Value node = {{"name", "obj_n" + std::to_string(depth)}, {"kind", "obj"}};
  if (depth > 1) node["children"] = Value::array({Nested(depth - 1)});
  return node;
}

// Makes count objects in all, the root included, which is why the loop starts at 1: Wide(3) is
// obj_wide with spr_w1 and spr_w2.
Value Wide(std::size_t count) {
  Value root = {{"name", "obj_wide"}, {"kind", "obj"}, {"children", Value::array()}};
  for (std::size_t i = 1; i < count; ++i)
    root["children"].push_back({{"name", "spr_w" + std::to_string(i)}, {"kind", "spr"}});
  return root;
}

struct BrokenTree {
  Value tree;
  std::string trace;
};

// Trees the check refuses, each with a part of its trace line.
std::vector<BrokenTree> BrokenTrees() {
  // Puts the damaged child after a good one, at index 1, which is where the path rm_x.children[1]
  // comes from when the child has no usable name. A loader that created objects while checking
  // would leave rm_x or spr_ok behind.
  auto room = [](Value child) {
    return Value{{"name", "rm_x"},
                 {"kind", "obj"},
                 {"children", Value::array({{{"name", "spr_ok"}, {"kind", "spr"}}, child})}};
  };
  // The row with spr_taken is broken only if the caller has created an object of that name first.
  // 3e9, -1e300 and 1e19 lie outside a 32-bit integer, and 1e19 outside a signed 64-bit one too,
  // so the range has to be checked before a conversion. The last two rows go one past their
  // limits.
  return {
      {Value::array(), "object '(root)': not a record"},
      {{{"kind", "obj"}}, "the name must be a non-empty text"},
      {room({{"name", ""}, {"kind", "spr"}}), "the name must be a non-empty text"},
      {room({{"name", 7}, {"kind", "spr"}}), "rm_x.children[1]"},
      {room({{"name", "spr_b"}, {"kind", "sprite"}}), "object 'spr_b': unknown kind 'sprite'"},
      {room({{"name", "spr_b"}}), "object 'spr_b': the kind must be a text"},
      {room({{"name", "spr_ok"}, {"kind", "spr"}}), "object 'spr_ok': the name is used twice"},
      {room({{"name", "spr_taken"}, {"kind", "spr"}}), "exists already"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"chidren", Value::array()}}),
       "unknown field 'chidren'"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"params", {{"pos_x", "ten"}}}}),
       "parameter 'pos_x' must be a number"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"params", {{"visible", nullptr}}}}),
       "parameter 'visible' must be a number"},
      {room({{"name", "spr_b"},
             {"kind", "spr"},
             {"params", {{"alp", std::numeric_limits<double>::infinity()}}}}),
       "parameter 'alp' must be a number"},
      {room({{"name", "txt_b"}, {"kind", "txt"}, {"params", {{"align", 3e9}}}}),
       "object 'txt_b': parameter 'align' must be from 0 to 2"},
      {room({{"name", "anim_b"}, {"kind", "anim"}, {"params", {{"frame", -1e300}}}}),
       "object 'anim_b': parameter 'frame' must be from 0 to 1000000"},
      {room({{"name", "partsys_b"}, {"kind", "partsys"}, {"params", {{"blend", 1e19}}}}),
       "object 'partsys_b': parameter 'blend' must be from 0 to 2"},
      {room({{"name", "txt_b"}, {"kind", "txt"}, {"params", {{"align", -1}}}}),
       "object 'txt_b': parameter 'align' must be from 0 to 2"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"params", {{"res", 5}}}}),
       "parameter 'res' must be a text"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"params", {{"kind", "txt"}}}}),
       "parameter 'kind' cannot be set"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"params", Value::array()}}),
       "params must be a record"},
      {room({{"name", "anim_b"}, {"kind", "anim"}, {"anim", {{"frames", -1}}}}), "anim frames"},
      {room({{"name", "anim_b"}, {"kind", "anim"}, {"anim", {{"frames", 2.5}}}}), "anim frames"},
      {room({{"name", "anim_b"},
             {"kind", "anim"},
             {"anim", {{"frames", 10}, {"functions", {{"DoAnim", {{"from", 0}, {"to", 10}}}}}}}}),
       "anim function 'DoAnim'"},
      {room({{"name", "vid_b"}, {"kind", "vid"}, {"video", {{"duration", -1}}}}), "video must be"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"mask", 3}}), "the mask must be"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"handlers", {{"click", {{"action", "A"}}}}}}),
       "unknown input event 'click'"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"handlers", {{"mouse_down", {{"args", 1}}}}}}),
       "handler 'mouse_down' must name an action"},
      {room({{"name", "spr_b"},
             {"kind", "spr"},
             {"handlers", {{"mouse_down", {{"action", "A"}, {"code", "os.exit()"}}}}}}),
       "unknown field 'code'"},
      {room({{"name", "spr_b"}, {"kind", "spr"}, {"children", {{"name", "x"}}}}),
       "children must be a list"},
      {Nested(SceneLoader::kMaxDepth + 1), "nested too deeply"},
      {Wide(SceneLoader::kMaxObjects + 1), "too many objects"},
  };
}

TEST_F(SceneLoaderTest, BrokenTreesCreateNothingAndNameTheObject) {
  scene.Create(ObjectKind::Spr, "spr_taken", roots::kLevel);
  const std::size_t before = scene.Count();
  for (const BrokenTree& c : BrokenTrees()) {
    // Several rows share a trace text, such as the one about a non-empty name, so a line left from
    // an earlier row could hide a missing one.
    log.Clear();
    EXPECT_FALSE(loader.LoadValue(c.tree, roots::kLevel)) << c.trace;
    EXPECT_EQ(scene.Count(), before) << c.trace;
    EXPECT_TRUE(log.Contains(c.trace))
        << c.trace << " / " << (log.Lines().empty() ? "" : log.Lines().back());
  }
  EXPECT_TRUE(loader.LoadValue(Nested(SceneLoader::kMaxDepth), roots::kLevel));
  EXPECT_FALSE(loader.LoadValue(Nested(2), "obj_missing"));
  EXPECT_TRUE(log.Contains("no parent object 'obj_missing'"));
}

TEST_F(SceneLoaderTest, BrokenFileIsNamedInTheTrace) {
  const std::size_t before = scene.Count();
  EXPECT_FALSE(loader.LoadFile(kScenes / "broken/duplicate_deep.json", roots::kLevel));
  EXPECT_EQ(scene.Count(), before);
  EXPECT_FALSE(scene.Exists("rm_broken"));
  EXPECT_TRUE(log.Contains("duplicate_deep.json: object 'spr_broken_a': the name is used twice"));
}

TEST_F(SceneLoaderTest, ReadSceneFileRefusesMissingAndNonJsonFiles) {
  const fs::path dir =
      fs::temp_directory_path() / ("hog_scene_loader_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  std::ofstream(dir / "bad.json") << "{\"name\": \"rm_x\", ";
  EXPECT_FALSE(loader.ReadSceneFile(dir / "missing.json"));
  EXPECT_FALSE(loader.ReadSceneFile(dir / "bad.json"));
  // A folder is a path that exists but holds no text; on Linux a stream may open it and fail only
  // at the first read.
  EXPECT_FALSE(loader.ReadSceneFile(dir));
  EXPECT_TRUE(log.Contains("not valid JSON"));
  EXPECT_TRUE(log.Contains("cannot read the file"));
  // Removed by hand, as SceneLoaderTest has no TearDown; the checks above are EXPECT, which carry
  // on after a failure, so this line is reached.
  fs::remove_all(dir);
}

TEST_F(SceneLoaderTest, WholeParametersTakeTheirWholeRange) {
  // Takes the upper ends that the broken table only passes: align 2 and frame 1000000 are allowed.
  // A true is accepted as the number 1, and a frame of 2.5 keeps its fraction.
  const Value ends = {
      {"name", "obj_ends"},
      {"kind", "obj"},
      {"children",
       {{{"name", "txt_r"}, {"kind", "txt"}, {"params", {{"align", 2}}}},
        {{"name", "anim_e"}, {"kind", "anim"}, {"params", {{"frame", 1000000}}}},
        {{"name", "partsys_c"}, {"kind", "partsys"}, {"params", {{"blend", true}}}},
        {{"name", "anim_f"}, {"kind", "anim"}, {"params", {{"frame", 2.5}}}}}}};
  ASSERT_TRUE(loader.LoadValue(ends, roots::kLevel)) << log.Lines().back();
  EXPECT_DOUBLE_EQ(scene.GetNum("txt_r", Num::align), 2);
  EXPECT_DOUBLE_EQ(scene.GetNum("anim_e", Num::frame), 1000000);
  EXPECT_DOUBLE_EQ(scene.GetNum("partsys_c", Num::blend), 1);
  EXPECT_DOUBLE_EQ(scene.GetNum("anim_f", Num::frame), 2.5);
}

class SceneFileTest : public SceneLoaderTest {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // Replaces a file of the same name. Binary mode keeps the bytes as given, on which the size
  // limit test depends, and the unnamed stream is closed before the path is returned.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("hog_scene_file_" + std::to_string(std::random_device{}()));
};

TEST_F(SceneLoaderTest, NamesSeenBeforeAndNewOnesAreMadeAlikeAndARefusedLoadLeavesNoName) {
  const Value room = {
      {"name", "obj_room"},
      {"kind", "obj"},
      {"children",
       {{{"name", "spr_seen"}, {"kind", "spr"}}, {{"name", "spr_new"}, {"kind", "spr"}}}}};
  scene.Create(ObjectKind::Spr, "spr_seen", roots::kLevel);
  ASSERT_TRUE(scene.Delete("spr_seen"));
  // Round 0 meets one name the scene has held before and one new name, round 1 two known ones, and
  // round 2 runs after DeleteAllContent has emptied the scene.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(loader.LoadValue(room, roots::kLevel)) << round;
    for (const char* name : {"spr_seen", "spr_new"}) {
      ASSERT_TRUE(scene.Exists(name)) << name;
      EXPECT_EQ(scene.Find(name)->Parent(), scene.Find("obj_room")) << name;
    }
    ASSERT_TRUE(scene.Delete("obj_room"));
    if (round == 1) scene.DeleteAllContent();
  }

  scene.Create(ObjectKind::Spr, "spr_new", roots::kLevel);
  const std::size_t before = scene.Count();
  EXPECT_FALSE(loader.LoadValue({{"name", "obj_fresh"},
                                 {"kind", "obj"},
                                 {"children", {{{"name", "spr_new"}, {"kind", "spr"}}}}},
                                roots::kLevel));
  EXPECT_EQ(scene.Count(), before);
  log.Clear();
  EXPECT_FALSE(scene.Delete("obj_fresh"));
  EXPECT_TRUE(log.Contains("no object 'obj_fresh'"));
}

TEST_F(SceneFileTest, BrokenFilesCreateNothingAndNameTheObjectAsTreesDo) {
  // Refused the same way, whether the fault lies before or after the
  // children in the file's own order.
  scene.Create(ObjectKind::Spr, "spr_taken", roots::kLevel);
  const std::size_t before = scene.Count();
  int n = 0;
  for (const BrokenTree& c : BrokenTrees()) {
    for (const int indent : {-1, 1}) {
      // Each text gets a file of its own, because the loader keeps what it read from a path. JSON
      // has no infinity and dump writes it as null, which still gives the expected trace for alp,
      // since null is not a number either.
      const fs::path file = Write(fmt::format("broken{}.json", ++n), c.tree.dump(indent));
      log.Clear();
      EXPECT_FALSE(loader.LoadFile(file, roots::kLevel)) << c.trace;
      EXPECT_EQ(scene.Count(), before) << c.trace;
      EXPECT_TRUE(log.Contains("scene data " + file.string() + ": "))
          << (log.Lines().empty() ? "" : log.Lines().back());
      EXPECT_TRUE(log.Contains(c.trace))
          << c.trace << " / " << (log.Lines().empty() ? "" : log.Lines().back());
    }
  }
}

TEST_F(SceneFileTest, DamagedTextIsRefusedAsNotJson) {
  // Each text breaks the grammar itself. Less plain are the good record followed by a second one,
  // the raw tab inside a name, and the byte 0xff, which no UTF-8 text contains.
  const std::vector<std::string> texts = {
      "",
      R"({"name": "rm_x", "kind": "obj",})",
      R"({"name": "rm_x", "kind": "obj"} {})",
      R"({"name": "rm_x", "kind": "obj", "params": {"pos_x": 01}})",
      R"({"name": "rm_x", "kind": "obj", "params": {"pos_x": 1.}})",
      R"({"name": "rm_x", "kind": "obj", "params": {"pos_x": -}})",
      R"({"name": "rm_x", "kind": "obj", "params": {"visible": tru}})",
      R"({"name": "rm_x", "kind": "obj", "params": {"res": "a\qb"}})",
      "{\"name\": \"rm_\tx\", \"kind\": \"obj\"}",
      "{\"name\": \"rm_x\xff\", \"kind\": \"obj\"}",
      R"({"name": "rm_x", "kind": "obj", "user_data": {"a": [1, 2}})",
  };
  int n = 0;
  for (const std::string& text : texts) {
    const fs::path file = Write(fmt::format("damaged{}.json", ++n), text);
    log.Clear();
    EXPECT_FALSE(loader.LoadFile(file, roots::kLevel)) << text;
    EXPECT_FALSE(scene.Exists("rm_x")) << text;
    // Compares the whole log, so a damaged file must leave exactly one line and no second
    // complaint about the scene in it.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"scene data " + file.string() +
                                                    ": not valid JSON"})
        << text;
  }
}

// The deepest tree the check takes, with a kept value as deep as allowed on
// its deepest object.
Value DeepestAccepted() {
  // Counts brackets as well as objects. With a depth limit of 3 the text would have 3 records, 2
  // child lists between them and 3 arrays around the 1, so 8 levels: three times the limit less
  // one. The reader's text depth limit must be at least that.
  Value deep = 1;
  for (int i = 0; i < SceneLoader::kMaxDepth; ++i) deep = Value::array({deep});
  Value tree = Nested(SceneLoader::kMaxDepth);
  Value* node = &tree;
  while (node->contains("children")) node = &(*node)["children"][0];
  (*node)["user_data"] = deep;
  return tree;
}

TEST_F(SceneFileTest, DeepFilesAreRefusedWhileReadingWithinTheSizeLimit) {
  // Brackets up to the size limit: refused at the first bracket past the
  // depth limit, not after building the whole file.
  const std::size_t fill = static_cast<std::size_t>(SceneLoader::kMaxFileBytes);
  const fs::path brackets = Write("brackets.json", std::string(fill, '['));
  // Each piece has 5 characters and the loop stops just short of the limit: with a limit of 20 it
  // would end at 15, as 15 + 6 is not below 20.
  const fs::path records = Write("records.json", [&] {
    std::string text;
    while (text.size() + 6 < fill) text += "{\"a\":";
    return text;
  }());
  for (const fs::path& file : {brackets, records}) {
    log.Clear();
    EXPECT_FALSE(loader.LoadFile(file, roots::kLevel)) << file;
    EXPECT_TRUE(log.Contains(fmt::format("scene data {}: nested deeper than {} levels",
                                         file.string(), SceneLoader::kMaxTextDepth)))
        << (log.Lines().empty() ? "" : log.Lines().back());
  }
  const fs::path huge = Write("huge.json", std::string(fill + 1, ' '));
  EXPECT_FALSE(loader.LoadFile(huge, roots::kLevel));
  EXPECT_TRUE(log.Contains(fmt::format("scene data {}: the file is too large", huge.string())));

  // What the tree check takes, the reader takes too.
  ASSERT_TRUE(loader.LoadValue(DeepestAccepted(), roots::kLevel)) << log.Lines().back();
  // Deletes the chain from its top, which frees the names for the same tree read from a file.
  scene.Delete("obj_n" + std::to_string(SceneLoader::kMaxDepth));
  EXPECT_TRUE(loader.LoadFile(Write("deepest.json", DeepestAccepted().dump()), roots::kLevel))
      << log.Lines().back();
}

TEST_F(SceneLoaderTest, ScenePathTakesOnlyPlainModulePaths) {
  EXPECT_EQ(loader.ScenePath("root", "assets/levels/level1/rm_hall/mod_hall"),
            fs::path("root/levels/level1/rm_hall/scene.json"));
  EXPECT_EQ(loader.ScenePath("root", "assets/shared/mod_common"),
            fs::path("root/shared/scene.json"));
  for (const char* bad :
       {"", "assets/", "assets/mod_x", "levels/level1/rm_hall/mod_hall", "/assets/a/mod_b",
        "assets/../etc/mod_x", "assets/a/../../mod_x", "assets//a/mod_x", "assets/a/mod_x/",
        "assets/A/mod_x", "assets/a b/mod_x", "assets/a\\b/mod_x", "assets/a/mod_x\n",
        "xassets/a/mod_x", "assets/a.b/mod_x"}) {
    // An empty path is the sign of refusal, so a caller has to test for it before using the
    // result.
    EXPECT_TRUE(loader.ScenePath("root", bad).empty()) << bad;
  }
  EXPECT_TRUE(log.Contains("refused module path"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(SceneFileTest, AFileChangedSinceItWasReadIsReadAgain) {
  const fs::path file = Write("room.json", R"({"name": "spr_a", "kind": "spr"})");
  ASSERT_TRUE(loader.LoadFile(file, roots::kLevel));
  ASSERT_TRUE(scene.Delete("spr_a"));
  // Unchanged: the same tree again.
  ASSERT_TRUE(loader.LoadFile(file, roots::kLevel));
  EXPECT_TRUE(scene.Exists("spr_a"));
  ASSERT_TRUE(scene.Delete("spr_a"));
  // Another size, then the same size with a later time.
  Write("room.json", R"({"name": "spr_bb", "kind": "spr"})");
  // spr_bb makes the text one byte longer, so the size alone gives the change away even if both
  // writes carry the same file time.
  ASSERT_TRUE(loader.LoadFile(file, roots::kLevel));
  EXPECT_TRUE(scene.Exists("spr_bb"));
  Write("room.json", R"({"name": "spr_cc", "kind": "spr"})");
  // spr_cc is as long as spr_bb, so only the time can tell the two apart; it is moved ahead
  // because file times can be too coarse to separate two quick writes.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
  ASSERT_TRUE(loader.LoadFile(file, roots::kLevel));
  EXPECT_TRUE(scene.Exists("spr_cc"));
  // A file that turned bad is refused, not served from before.
  Write("room.json", R"({"name": "spr_dd", "kind": )");
  EXPECT_FALSE(loader.LoadFile(file, roots::kLevel));
  EXPECT_FALSE(scene.Exists("spr_dd"));
}

}  // namespace
}  // namespace platform
