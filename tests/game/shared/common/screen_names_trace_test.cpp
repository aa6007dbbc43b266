// Screen geometry, object names, the drop guard and the trace outputs of the
// framework, reached through the hubs of a launched world.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/common/trace.h"
#include "game/shared/hubs.h"
#include "support/framework/framework_rig.h"

namespace {

using platform::Value;
using testing_support::FrameworkRig;

// The flags default to false, so a test that passes only a size gets neither a cheat nor an editor
// build.
platform::DeviceProfile Device(int w, int h, bool cheat = false, bool editor = false) {
  platform::DeviceProfile d;
  d.screen_w = w;
  d.screen_h = h;
  d.cheat_build = cheat;
  d.editor_build = editor;
  return d;
}

TEST(ScreenGeometry, RatiosScaleAndCorrectionsOnAWideScreen) {
  FrameworkRig rig(Device(1366, 768));
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  game::Cmn& cmn = rig.world().hubs().cmn;
  EXPECT_EQ(cmn.GetGameFieldSize().w, 1024);
  EXPECT_EQ(cmn.GetGameFieldSize().h, 768);
  EXPECT_EQ(cmn.GetScreenSize().w, 1366);
  EXPECT_DOUBLE_EQ(cmn.GetInterfaceScale(), 1.0);
  EXPECT_TRUE(cmn.IsPC());

  Value pair = Value::array({512, 384});
  // The field is 1024 wide and centred on the 1366 wide screen: (1366 - 1024) / 2 = 171, and 512 +
  // 171 = 683. The heights are equal, so y stays at 384.
  EXPECT_EQ(cmn.CorrectCoords(pair), Value::array({683.0, 384.0}));
  EXPECT_EQ(pair, Value::array({512, 384}));  // a pair gives a new pair
  Value record = {{"pos_x", 512}, {"pos_y", 100}, {"name", "obj"}};
  cmn.CorrectCoords(record);
  EXPECT_DOUBLE_EQ(record["pos_x"].get<double>(), 683.0);  // a record is changed in place
  EXPECT_DOUBLE_EQ(record["pos_y"].get<double>(), 100.0);
  Value absent;
  // An absent value is passed through as null and is not turned into a pair.
  EXPECT_TRUE(cmn.CorrectCoords(absent).is_null());

  // About 1.334, the screen width relative to the field width.
  const double kx = 1366.0 / 1024.0;
  EXPECT_EQ(cmn.CorrectCoordsTutorial(Value::array({100, 400})),
            Value::array({100 * (2 - kx), 400.0}));
  // The horizontal factor depends on the side: x = 100 on the left is multiplied by 2 - kx and
  // gives about 66.6, x = 600 on the right is multiplied by kx and gives about 800.4. In both
  // cases y is unchanged.
  EXPECT_EQ(cmn.CorrectCoordsTutorial(Value::array({600, 100})), Value::array({600 * kx, 100.0}));
  Value scale = {{"scale_x", 1.0}, {"scale_y", 2.0}};
  cmn.CorrectInterfaceScale(scale);
  // Divided by kx, about 0.75, which undoes a horizontal stretch. The vertical scale is left as it
  // is.
  EXPECT_DOUBLE_EQ(scale["scale_x"].get<double>(), 1.0 / kx);
  EXPECT_DOUBLE_EQ(scale["scale_y"].get<double>(), 2.0);
}

// A screen mode and the position and horizontal scale expected for the application root once the
// game has launched.
struct WideCase {
  int screen_w;
  bool fullscreen;
  bool widescreen;
  double pos_x;
  double scale_x;
};

TEST(ScreenGeometry, WideScreenAdjustmentOfTheApplicationRoot) {
  // The offset of 171 and the scale shrink together on screens narrower than 1366: at 1024 they
  // are about 128.2 and 0.75. At 1920 the scale stays at 1, so wider screens are not enlarged.
  const std::vector<WideCase> cases = {
      {1024, false, true, 171.0 * 1024 / 1366, 1024.0 / 1366},
      {1366, false, true, 171.0, 1.0},
      {1920, false, true, 171.0, 1.0},
      {1366, true, true, 0.0, 1.0},    // full screen: left alone
      {1366, false, false, 0.0, 1.0},  // not wide: left alone
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.screen_w);
    FrameworkRig rig(Device(c.screen_w, 768));
    // The modes are set before the framework is set up, so they are already in place when the
    // launch places the root.
    rig.platform().device().SetFullscreen(c.fullscreen);
    rig.platform().device().SetWidescreen(c.widescreen);
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    const platform::SceneGraph& scene = rig.platform().scene();
    EXPECT_NEAR(scene.GetNum(platform::roots::kApp, platform::Num::pos_x), c.pos_x, 1e-9);
    EXPECT_NEAR(scene.GetNum(platform::roots::kApp, platform::Num::scale_x), c.scale_x, 1e-9);
  }
}

TEST(CommonObjectNames, PrefixAndName) {
  struct Case {
    const char* object;
    std::optional<std::string> prefix;
    std::optional<std::string> name;
  };
  // The split is at the first underscore and the rest stays whole. "ho_" has a prefix and an empty
  // name, whereas a text without an underscore has neither, and that is reported as absent and not
  // as empty.
  const std::vector<Case> cases = {
      {"rm_menu", "rm", "menu"},
      {"zz_map2", "zz", "map2"},
      {"obj_map2_use_mapcoordinates", "obj", "map2_use_mapcoordinates"},
      {"menu", std::nullopt, std::nullopt},
      {"ho_", "ho", ""},
      {"", std::nullopt, std::nullopt},
  };
  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  game::Common& common = rig.world().hubs().common;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(common.GetObjectPrefix(c.object), c.prefix);
    EXPECT_EQ(common.GetObjectName(c.object), c.name);
  }
}

TEST(CommonHelpers, ConditionChooseAndObjectParameters) {
  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  game::Common& common = rig.world().hubs().common;
  EXPECT_EQ(common.ConditionChoose(Value(), 1, 2), 2);
  EXPECT_EQ(common.ConditionChoose(false, 1, 2), 2);
  EXPECT_EQ(common.ConditionChoose(0, 1, 2), 1);  // only false and absent fail
  EXPECT_EQ(common.ConditionChoose("", 1, 2), 1);

  platform::SceneGraph& scene = rig.platform().scene();
  scene.Create(platform::ObjectKind::Spr, "spr_key", platform::roots::kLevel);
  scene.SetNum("spr_key", platform::Num::pos_x, 40);
  const std::optional<Value> params = common.GetObjParamsForSet("spr_key");
  ASSERT_TRUE(params.has_value());
  // The name is left out so that the parameters can be given straight back to SetParams, or to
  // another object, without touching its identity.
  EXPECT_FALSE(params->contains("name"));
  EXPECT_EQ((*params)["pos_x"], 40.0);
  EXPECT_TRUE(scene.SetParams("spr_key", *params));
  // A missing object yields no parameters at all, which differs from an empty set.
  EXPECT_FALSE(common.GetObjParamsForSet("spr_missing").has_value());
}

TEST(CommonApplyObj, ZonesDecideBeforeThePlatformIsAsked) {
  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  platform::SceneGraph& scene = rig.platform().scene();
  // Both objects get the same size and place, so the drop test itself succeeds and only the zone
  // condition can refuse.
  for (const char* name : {"inv_key", "obj_lock"}) {
    scene.Create(platform::ObjectKind::Spr, name, platform::roots::kLevel);
    scene.SetNum(name, platform::Num::width, 50);
    scene.SetNum(name, platform::Num::height, 50);
    scene.SetNum(name, platform::Num::pos_x, 300);
    scene.SetNum(name, platform::Num::pos_y, 300);
  }
  game::World& world = rig.world();
  // An unset in_zone asks for nothing, true demands an open zone and false demands that none is
  // open.
  auto apply = [&](std::optional<bool> in_zz) {
    return world.hubs().common.ApplyObj("inv_key", "obj_lock", {.in_zone = in_zz});
  };
  EXPECT_TRUE(apply(std::nullopt));
  EXPECT_FALSE(apply(true));  // no zone open
  EXPECT_TRUE(apply(false));
  // Opening a zone is imitated by filling the list directly, which reverses the answers for true
  // and false.
  world.hubs().cmn.list_zz = std::vector<std::string>{"zz_box"};
  EXPECT_TRUE(apply(std::nullopt));
  EXPECT_TRUE(apply(true));
  EXPECT_FALSE(apply(false));
  // Moves the key 600 units away from a lock only 50 wide. The zone condition still holds, so the
  // refusal now comes from the overlap.
  scene.SetNum("inv_key", platform::Num::pos_x, 900);
  EXPECT_FALSE(apply(true));  // the platform's drop test
}

TEST(CommonTrace, TypedTraceOnlyInCheatEditorBuilds) {
  struct Case {
    bool cheat;
    bool editor;
    bool writes;
  };
  // Each flag is tried without the other, because the output needs both.
  for (const Case& c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.cheat << c.editor);
    FrameworkRig rig(Device(1366, 768, c.cheat, c.editor));
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    // Drops the lines written during the launch, so that only the calls below are compared.
    rig.platform().log().Clear();
    game::Common& common = rig.world().hubs().common;
    common.LogTrace("hello", std::nullopt);
    common.LogTrace(4, std::string("careful"));
    common.LogTrace(5, std::string("broken"));
    common.LogTrace(6, std::string("nowhere"));
    // A number without text still counts as a type and writes an INFO line with nothing after the
    // bars, whereas the lone text "hello" above is written as UNKNOWN. Type 6 writes no line, so
    // five calls give four lines.
    common.LogTrace(2, std::nullopt);
    std::vector<std::string> expected;
    // Without cheats compiled in, the expected list stays empty even when the device reports a
    // cheat editor build.
    if (c.writes && testing_support::kCheatsCompiled)
      expected = {"[ cmn.UNKNOWN ] || hello", "[ cmn.WARNING ] || careful",
                  "[ cmn.ERROR ]   || broken", "[ cmn.INFO ]    || "};
    EXPECT_EQ(rig.platform().log().Lines(), expected);
  }
}

TEST(CommonTrace, StampedTraceOfCmn) {
  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  // Freezes the clock so that the stamp cannot change between the calls. The expected text is
  // built from the device's local time and not written out, because it depends on the time zone.
  rig.platform().device().SetFixedTime(std::time_t{86400 * 365});
  std::tm tm = rig.platform().device().LocalTime();
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &tm);
  rig.platform().log().Clear();
  game::Cmn& cmn = rig.world().hubs().cmn;
  using Values = std::vector<Value>;
  cmn.LogTrace(Values{5, "x"});
  cmn.LogTrace(Values{"alone"});
  cmn.LogTrace(Values{Value{{"a", "x"}}});
  cmn.LogTrace(Values{1, Value{{"a", 2}}});
  const std::string s = stamp;
  // Several values are each followed by "; ", while a single value stands alone after the stamp. A
  // record is dumped with an indent of one tab, and next to other values it is announced by a
  // "table" line.
  EXPECT_THAT(
      rig.platform().log().Lines(),
      testing::ElementsAre(s + " 5; x; ", s + " alone", platform::TraceLine(s + " \ta = 'x'\n"),
                           platform::TraceLine(s + " 1; \ntable\n\ta = 2\n")));
}

TEST(CommonTrace, Dumps) {
  // A value that is not a table has no dump, so the result is empty.
  EXPECT_EQ(game::TableToString("text"), "");
  EXPECT_EQ(game::TableToString(Value{{"a", "x"}}), "\na = 'x'\n");
  EXPECT_EQ(game::TableToString(Value{{"a", Value{{"b", 1}}}, {"c", true}}),
            "\na = table\n\tb = 1\nc = true\n");
  // Array entries are numbered from 1. The "|" takes the place of the line break, and the "-" does
  // not show because nothing is indented at level 0.
  EXPECT_EQ(game::TableToString(Value::array({"p", 2.5}), 0, "|", "-"), "|1 = 'p'|2 = 2.5|");
  // The short form goes one level deep: the inner record appears only as the word table, and the
  // prefix stands before each key.
  EXPECT_EQ(game::TableString(Value{{"a", 1}, {"b", Value{{"c", 2}}}}, "> "),
            "\n> a=>1\n> b=>table");

  // The dump recurses; a deep record ends at the depth bound.
  Value deep = Value::object();
  Value* at = &deep;
  // The assignment returns the new child, so the pointer steps one level down each time and builds
  // 100 nested records.
  for (int i = 0; i < 100; ++i) at = &((*at)["k"] = Value::object());
  const std::string dump = game::TableToString(deep);
  // One line break opens the dump and each level printed adds one. Levels 0 to kMaxDumpDepth make
  // kMaxDumpDepth + 1 lines, hence the + 2.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), game::kMaxDumpDepth + 2);

  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  // Starting at level 1 gives no opening separator, unlike level 0. The absent last argument falls
  // back to the tab.
  EXPECT_EQ(
      rig.world().hubs().common.TableToString(Value{{"a", "x"}}, 1, std::string(";"), std::nullopt),
      "\ta = 'x';");
  EXPECT_EQ(rig.world().hubs().cmn.TableString(Value{{"a", "x"}}, "p"), "\npa=>x");
}

TEST(CommonMultiTouch, TabletsInScenesPhonesOutsideZones) {
  struct Case {
    const char* platform;
    const char* device;
    const char* object;
    // Absent means that no message may go to the device at all, which is different from sending 0.
    std::optional<int> enabled;
  };
  // Tablets enable it only for the ho_ scene, phones for rooms as well, and a zone turns it off on
  // both. The desktop sends nothing.
  const std::vector<Case> cases = {
      {"ios", "tablet", "ho_desk", 1},
      {"ios", "tablet", "rm_hall", 0},
      {"android", "tablet", "zz_box", 0},
      {"android", "phone", "zz_box", 0},
      {"ios", "phone", "ho_desk", 1},
      {"android", "phone", "rm_hall", 1},
      {"pc", "desktop", "ho_desk", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + c.device + " " + c.object);
    platform::DeviceProfile d;
    d.platform = c.platform;
    d.device = c.device;
    FrameworkRig rig(d);
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    rig.world().hubs().common.SetMultiTouch(c.object);
    // Last gives null when no such message was sent, and the desktop row relies on that.
    const Value last = rig.platform().bridge().Last("setMultitouch");
    if (c.enabled)
      EXPECT_EQ(last, (Value{{"enabled", *c.enabled}}));
    else
      EXPECT_TRUE(last.is_null());
  }
}

TEST(CommonCheaterKeys, JumpsAreKeptOnlyInCheatBuilds) {
  for (const bool cheat : {true, false}) {
    SCOPED_TRACE(cheat);
    FrameworkRig rig(Device(1366, 768, cheat));
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    game::World& world = rig.world();
    world.hubs().common.SetCheaterKeyF(2, "level2", {});
    world.hubs().common.SetCheaterKeyF(3, "level1", {.stop_event = std::string("use_key")});
    // The second entry for key 3 replaces the first as a whole: the stop event given with level1
    // must be gone, not merged into the level3 entry.
    world.hubs().common.SetCheaterKeyF(3, "level3", {.start_room = std::string("rm_gate")});
    const game::CheaterKeys& keys = world.FindAs<game::CommonModule>("common")->cheater_keys();
    // Nothing may be stored when either the device or the compiled code lacks cheats. The checks
    // below need entries, so the round ends here.
    if (!cheat || !testing_support::kCheatsCompiled) {
      EXPECT_TRUE(keys.Empty());
      continue;
    }
    // Find returns null for a key without an entry, so the pointer is asserted before it is read.
    ASSERT_NE(keys.Find(2), nullptr);
    EXPECT_EQ(keys.Find(2)->level, "level2");
    ASSERT_NE(keys.Find(3), nullptr);
    EXPECT_EQ(keys.Find(3)->level, "level3");  // replaced
    EXPECT_EQ(keys.Find(3)->startroom, "rm_gate");
    EXPECT_FALSE(keys.Find(3)->prg_elem.has_value());
    EXPECT_EQ(keys.Find(12), nullptr);
    // Every start begins with an empty table.
    rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("level1", std::nullopt); });
    // The table is looked up again through the rig because keys and world were taken before the
    // switch.
    EXPECT_TRUE(rig.world().FindAs<game::CommonModule>("common")->cheater_keys().Empty());
  }
}

}  // namespace
