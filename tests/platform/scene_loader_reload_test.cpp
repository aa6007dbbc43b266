// Scene files are read once a process and kept as one tree that every later
// load builds from: the objects of a second load, in this scene or in the
// next world's, are those of the first, whatever the first world did to its
// own.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene_loader.h"
#include "support/platform/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// One module world's scene and its loader.
struct WorldRig {
  Lifetime lifetime;
  Log log;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  ActionRegistry actions{invoker, log};
  SceneLoader loader{scene, actions, invoker, log};
};

// Everything a load sets on the objects under `root`, in tree order.
Value Snapshot(const SceneGraph& scene, const std::string& root) {
  Value out = Value::array();
  std::vector<std::string> stack = {root};
  while (!stack.empty()) {
    const std::string name = stack.back();
    stack.pop_back();
    const Object* o = scene.Find(name);
    if (!o) return nullptr;
    Value handlers = Value::array();
    for (std::size_t e = 0; e < kInputEventCount; ++e)
      if (o->handlers[e]) handlers.push_back(InputEventName(static_cast<InputEvent>(e)));
    out.push_back({{"params", scene.GetParams(name)},
                   {"parent", scene.ParentName(name)},
                   {"children", scene.ChildNames(name)},
                   {"anim_frames", o->anim_frames},
                   {"anim_functions", o->anim_functions},
                   {"video", o->video_duration},
                   {"mask", o->mask},
                   {"user_data", o->user_data},
                   {"handlers", handlers}});
    const std::vector<std::string> children = scene.ChildNames(name);
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

// Every parameter the data gives shows on its object as given.
void ExpectParamsOfData(const SceneGraph& scene, const Value& node, const fs::path& file) {
  const std::string name = node["name"].get<std::string>();
  ASSERT_TRUE(scene.Exists(name)) << file << " " << name;
  EXPECT_EQ(KindName(scene.Find(name)->Kind()), node["kind"].get<std::string>()) << name;
  if (auto p = node.find("params"); p != node.end())
    for (auto it = p->begin(); it != p->end(); ++it) {
      const Value got = scene.GetParam(name, it.key());
      if (NumFromName(it.key()))
        EXPECT_DOUBLE_EQ(got.get<double>(), ToNumber(it.value())) << name << "." << it.key();
      else
        EXPECT_EQ(got, it.value()) << name << "." << it.key();
    }
  if (auto c = node.find("children"); c != node.end())
    for (const Value& child : *c) ExpectParamsOfData(scene, child, file);
}

Value ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Value::parse(in);
}

const std::vector<fs::path>& SceneFiles() {
  static const std::vector<fs::path> files = {
      // Animations with functions, a video, particles with a mask, a text with
      // a child, handlers with arguments, a parameter of no known name.
      fs::path(HOG_TEST_FIXTURES) / "scenes/levels/level1/rm_hall/scene.json",
      // A chapter's largest room.
      fs::path(HOG_SOURCE_ASSETS) / "levels/level1/rm_mediumsstudy/scene.json",
      // The HUD: texts, fonts, colours, input rectangles.
      fs::path(HOG_SOURCE_ASSETS) / "shared/scene.json",
      // Frames with corners and points kept as given.
      fs::path(HOG_SOURCE_ASSETS) / "levels/common/port/port_dialog/scene.json",
  };
  return files;
}

TEST(SceneLoaderReload, EveryLoadOfAFileBuildsTheSameObjectsAsTheDataSays) {
  for (const fs::path& file : SceneFiles()) {
    const Value data = ReadJson(file);
    const std::string root = data["name"].get<std::string>();
    WorldRig first;
    ASSERT_TRUE(first.loader.LoadFile(file, roots::kLevel)) << first.log.Lines().back();
    ExpectParamsOfData(first.scene, data, file);
    const Value made = Snapshot(first.scene, root);
    ASSERT_TRUE(made.is_array()) << file;
    EXPECT_EQ(made.size(), first.scene.Count() - 7) << file;  // all but the fixed roots

    // Again in the same scene, and in the next world's; from a record too.
    ASSERT_TRUE(first.scene.Delete(root));
    ASSERT_TRUE(first.loader.LoadFile(file, roots::kLevel));
    EXPECT_EQ(Snapshot(first.scene, root), made) << file;
    WorldRig next;
    ASSERT_TRUE(next.loader.LoadFile(file, roots::kLevel));
    EXPECT_EQ(Snapshot(next.scene, root), made) << file;
    WorldRig from_record;
    ASSERT_TRUE(from_record.loader.LoadValue(data, roots::kLevel));
    EXPECT_EQ(Snapshot(from_record.scene, root), made) << file;
    // The loader's trees are one per file, shared by every world.
    EXPECT_EQ(first.loader.ReadTree(file), next.loader.ReadTree(file)) << file;
    EXPECT_EQ(next.loader.ReadTree(file)->Source(), data) << file;
  }
}

TEST(SceneLoaderReload, AFileLoadsAsItsValueDoesWhateverItsTextLooksLike) {
  // Texts in every shape the format allows: the objects a file makes are
  // those its value makes, and its kept tree holds that value.
  const std::vector<std::string> texts = {
      R"({"children": [{"kind": "spr", "name": "spr_b", "params": {"pos_y": 2, "pos_x": 1}}],
          "params": {"visible": false, "alp": 0.5, "res": "a.png", "hint_zone": "rm_y"},
          "kind": "obj", "name": "rm_x"})",
      R"({"name": "rm_x", "kind": "obj", "params": {"pos_x": 1, "pos_x": 2, "res": "b"}})",
      R"({"name":"rm_x","kind":"obj","params":{"res":"a\"b\\c\/d\n","text":"\u00e9t\u00e9"}})",
      "{\"name\": \"rm_x\", \"kind\": \"txt\", \"params\": {\"text\": \"caf\xc3\xa9\"}}",
      R"({"name": "rm_x", "kind": "obj", "params": {"pos_x": -0, "pos_y": 1e2, "alp": -2.5E-1,
          "width": 123456789012345678901234, "height": 0.1, "depth": 12345678901234567890}})",
      R"({"name": "rm_x", "kind": "obj", "user_data": {"k": [1, -2, 3.5, "s", true, null, {}],
          "k": {"b": 18446744073709551615, "a": -9223372036854775808}}, "mask": "spr_m"})",
      R"({"name": "anim_x", "kind": "anim", "anim": {"functions": {"B": {"to": 1, "from": 0},
          "A": {"from": 2, "to": 3}}, "frames": 4},
          "handlers": {"mouse_up": {"action": "B"}, "mouse_down": {"args": [1, {"x": 2}],
          "action": "A"}}, "video": {"duration": 2}})",
      " \t\r\n{ \"name\" : \"rm_x\" , \"kind\" : \"obj\" , \"children\" : [ ] } \n",
  };
  testing_support::TempDir dir;
  int n = 0;
  for (const std::string& text : texts) {
    const fs::path file = dir.path() / ("text" + std::to_string(++n) + ".json");
    std::ofstream(file, std::ios::binary) << text;
    const Value data = Value::parse(text);
    const std::string root = data["name"].get<std::string>();
    WorldRig from_file;
    ASSERT_TRUE(from_file.loader.LoadFile(file, roots::kLevel))
        << text << "\n" << from_file.log.Lines().back();
    EXPECT_TRUE(from_file.log.Lines().empty()) << text;
    WorldRig from_value;
    ASSERT_TRUE(from_value.loader.LoadValue(data, roots::kLevel)) << text;
    EXPECT_EQ(Snapshot(from_file.scene, root), Snapshot(from_value.scene, root)) << text;
    EXPECT_EQ(Snapshot(from_file.scene, root).dump(), Snapshot(from_value.scene, root).dump())
        << text;
    EXPECT_EQ(from_file.loader.ReadTree(file)->Source(), data) << text;
  }
}

TEST(SceneLoaderReload, AWorldEditingItsObjectsLeavesTheKeptTreeAsItWas) {
  const fs::path file = SceneFiles().front();
  WorldRig first;
  ASSERT_TRUE(first.loader.LoadFile(file, roots::kLevel));
  const Value made = Snapshot(first.scene, "rm_hall");

  // Everything a world may do to what it loaded.
  SceneGraph& s = first.scene;
  s.SetNum("gzz_hall_door", Num::pos_x, 5.0);
  s.SetParam("spr_hall_back", "res", "other.png");
  s.SetParam("gzz_hall_door", "hint_zone", "rm_elsewhere");
  s.Find("anim_hall_clock")->anim_functions["DoAnim"]["to"] = 3;
  s.Find("partsys_hall_dust")->user_data["rate"] = 99;
  s.Find("partsys_hall_dust")->mask = "spr_other";
  s.SetHandler("gzz_hall_door", InputEvent::MouseDown, std::nullopt);
  ASSERT_TRUE(s.Clone("txt_hall_title", "_copy"));
  s.SetParam("txt_hall_title_copy", "text", "str_changed");
  ASSERT_TRUE(s.Attach("spr_hall_title_frame", roots::kLevel));
  ASSERT_TRUE(s.Delete("vid_hall_intro"));
  ASSERT_NE(Snapshot(s, "rm_hall"), made);

  WorldRig next;
  ASSERT_TRUE(next.loader.LoadFile(file, roots::kLevel));
  EXPECT_EQ(Snapshot(next.scene, "rm_hall"), made);
  EXPECT_FALSE(next.scene.Exists("txt_hall_title_copy"));
}

TEST(SceneLoaderReload, HandlersOfALaterWorldRunWithTheDataArguments) {
  const fs::path file = SceneFiles().front();
  std::vector<std::string> calls;
  for (int world = 0; world < 2; ++world) {
    WorldRig rig;
    rig.actions.Register("GotoRm", [&](const Value& args, const Value&) {
      calls.push_back(args.dump());
    });
    ASSERT_TRUE(rig.loader.LoadFile(file, roots::kLevel));
    const auto h = rig.scene.GetHandler("gzz_hall_door", InputEvent::MouseDown);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->owner, rig.lifetime.Current());
    EXPECT_TRUE(rig.invoker.Call(h->owner, "test", h->fn, Value{{"name", "gzz_hall_door"}}));
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"[\"rm_study\"]", "[\"rm_study\"]"}));
}

TEST(SceneLoaderReload, AKeptTreeIsStillRefusedWhereItsNamesAreTaken) {
  // The tree is kept as good; each scene still checks its own names, and a
  // refused load leaves the next one free.
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "room.json";
  std::ofstream(file) << R"({"name": "rm_a", "kind": "obj", "children": [
      {"name": "spr_a1", "kind": "spr"}, {"name": "spr_a2", "kind": "spr"}]})";
  WorldRig rig;
  ASSERT_TRUE(rig.loader.LoadFile(file, roots::kLevel));
  ASSERT_TRUE(rig.scene.Delete("rm_a"));
  rig.scene.Create(ObjectKind::Spr, "spr_a2", roots::kLevel);
  const std::size_t before = rig.scene.Count();
  EXPECT_FALSE(rig.loader.LoadFile(file, roots::kLevel));
  EXPECT_EQ(rig.scene.Count(), before);
  EXPECT_TRUE(rig.log.Contains(
      "scene data " + file.string() +
      ": object 'spr_a2': an object of that name exists already; nothing loaded"));
  ASSERT_TRUE(rig.scene.Delete("spr_a2"));
  EXPECT_TRUE(rig.loader.LoadFile(file, roots::kLevel));
}

}  // namespace
}  // namespace platform
