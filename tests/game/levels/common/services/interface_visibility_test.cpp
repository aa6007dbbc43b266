// The main HUD widgets stepping aside and coming back, and the room or zoom
// zone on screen giving up its input for an overlay, on the injected clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "support/chapter/chapter_rig.h"
#include "support/framework/services_world.h"

namespace game {
namespace {

using platform::Num;
using testing_support::ChapterRig;
using testing_support::ServicesWorld;

// Seconds the tests allow for a fade to end. Half of it, 0.15 s, is expected to leave alp near
// 0.5, which holds for an even fade from 1 to 0.
constexpr double kFade = 0.3;

// A widget module that only has to be loaded for the service to drive its root.
class StandInWidget : public HudWidget {
 public:
  using HudWidget::HudWidget;
  // Left empty so that the root's numbers come from what the fixture writes and what the service
  // does, not from set-up by the widget.
  void Init(int) override {}
};

// Three numbers read together so that a whole state compares as one value. The defaulted
// comparison is exact, so a finished fade has to land on 0 or 1 precisely.
struct Flags {
  double input;
  double visible;
  double alp;
  friend bool operator==(const Flags&, const Flags&) = default;
};

// gtest finds this by argument-dependent lookup and prints a failed comparison with it. Without it
// the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
  return out << "{input " << f.input << ", visible " << f.visible << ", alp " << f.alp << "}";
}

Flags FlagsOf(platform::SceneGraph& scene, const std::string& object) {
  return {scene.GetNum(object, Num::input), scene.GetNum(object, Num::visible),
          scene.GetNum(object, Num::alp)};
}

// One widget and the state it should reach. Where has_root is false there is no object to read, so
// both expected states stay empty and the tests skip them.
struct WidgetRow {
  const char* widget;
  bool loaded;         // its module is in the world
  bool has_root;       // its root object exists
  bool hidden_before;  // hidden for another reason before the hide
  Flags after_hide;    // once the fade-out is over
  Flags after_show;
};

constexpr Flags kShown{1, 1, 1};

// Hiding zeroes input and alp but leaves visible at 1. The hint row starts from {0, 0, 0} and
// still ends at kShown, so a show writes all three numbers instead of restoring what was there
// before.
const std::vector<WidgetRow> kWidgetRows = {
    {"int_inventory", true, true, false, {0, 1, 0}, kShown},
    {"int_button_hint", true, true, true, {0, 0, 0}, kShown},  // as inside a mini-game
    {"int_button_map", false, true, false, kShown, kShown},    // not loaded: untouched
    {"int_button_menu", true, false, false, {}, {}},           // no root: skipped
    {"int_button_guide", true, true, false, {0, 1, 0}, kShown},
    {"int_button_task", false, false, false, {}, {}},
};

class InterfaceSetVisibleTest : public testing::Test {
 protected:
  // Writes just input for a shown widget. The row that is not loaded expects kShown throughout, so
  // it relies on a new object having visible and alp at 1.
  void SetUp() override {
    platform::SceneGraph& scene = s.platform().scene();
    for (const WidgetRow& row : kWidgetRows) {
      const std::string name = row.widget;
      if (row.loaded) {
        const std::string path = "tests/fixture/" + name;
        // The factory holds its own copy of the name, so it does not depend on the string local to
        // this loop pass.
        s.platform().modules().Register(path,
                                        [name] { return std::make_unique<StandInWidget>(name); });
        s.world().LoadModule(path);
      }
      // Comes after the loading step, so int_button_menu ends up as a loaded module without an
      // object, the case the service has to skip.
      if (!row.has_root) continue;
      scene.Create(platform::ObjectKind::Obj, name, platform::roots::kHudLayer);
      scene.SetNum(name, Num::input, 1.0);
      if (!row.hidden_before) continue;
      scene.SetNum(name, Num::input, 0.0);
      scene.SetNum(name, Num::visible, 0.0);
      scene.SetNum(name, Num::alp, 0.0);
    }
  }
  void SetVisible(bool visible) { s.hubs().common_impl.InterfaceSetVisible(visible); }
  platform::SceneGraph& scene() { return s.platform().scene(); }

  ServicesWorld s;
};

TEST_F(InterfaceSetVisibleTest, HideFadesOutThenShowBringsEveryLoadedWidgetBackAtOnce) {
  SetVisible(false);
  s.platform().Advance(kFade / 2);
  EXPECT_NEAR(scene().GetNum("int_inventory", Num::alp), 0.5, 0.05);
  EXPECT_EQ(scene().GetNum("int_inventory", Num::visible), 1.0);
  // Brings the total to 0.45 s, past the end of the 0.3 s fade.
  s.platform().Advance(kFade);
  for (const WidgetRow& row : kWidgetRows) {
    if (row.has_root) {
      EXPECT_EQ(FlagsOf(scene(), row.widget), row.after_hide) << row.widget;
    }
  }
  SetVisible(true);
  // The clock is not advanced between the show and these checks, so a show that faded in would
  // still read alp 0 here.
  for (const WidgetRow& row : kWidgetRows) {
    if (row.has_root) {
      EXPECT_EQ(FlagsOf(scene(), row.widget), row.after_show) << row.widget;
    }
  }
  s.platform().Advance(kFade);  // no fade-in follows
  EXPECT_EQ(FlagsOf(scene(), "int_inventory"), kShown);
  // Skipping a widget without a root must also be silent: no log line may name it.
  for (const char* absent : {"int_button_menu", "int_button_task"})
    EXPECT_EQ(test_support::CountLogLines(s.platform().log(), absent), 0) << absent;
}

TEST_F(InterfaceSetVisibleTest, ShowDuringTheFadeOutStopsIt) {
  SetVisible(false);
  // Stops 0.1 s into the fade-out. The full kFade that follows the show is long enough for a
  // surviving fade to drag alp back to 0.
  s.platform().Advance(kFade / 3);
  SetVisible(true);
  s.platform().Advance(kFade);
  EXPECT_EQ(FlagsOf(scene(), "int_inventory"), kShown);
  EXPECT_EQ(FlagsOf(scene(), "int_button_guide"), kShown);
}

// The fixture chapter with a zone frame to drive: the frame widget is one
// that the fixture does not load.
class CurrentInterfaceTest : public testing::Test {
 protected:
  static constexpr const char* kFrame = "int_frame_subroom";
  static constexpr const char* kLayer = "subroom";

  // The two lock calls are replaced after start-up has settled, so locks holds nothing from the
  // chapter's own opening. The frame is created only if the chapter has none.
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
    rig.Wait(2.0);
    rig.Run([&] {
      rig.hubs().interface.LockShow = [&] { locks.push_back("show"); };
      rig.hubs().interface.LockHide = [&] { locks.push_back("hide"); };
    });
    if (!rig.scene().Exists(kFrame))
      rig.scene().Create(platform::ObjectKind::Obj, kFrame, platform::roots::kHudLayer);
  }
  // The two seconds let the room change finish before a test reads or hides anything.
  void Enter(const std::string& room) {
    rig.GotoRoom(room);
    rig.Wait(2.0);
  }
  void OpenZone(const std::string& zone) {
    rig.GotoSubRoom(zone);
    rig.Wait(2.0);
  }
  void Hide() {
    rig.Run([&] { rig.hubs().common_impl.HideCurrentInterface(); });
  }
  void Show() {
    rig.Run([&] { rig.hubs().common_impl.ShowCurrentInterface(); });
  }
  double Get(const std::string& object, Num n) { return rig.scene().GetNum(object, n); }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  std::vector<std::string> locks;
};

TEST_F(CurrentInterfaceTest, ZoneFrameAndLayerFadeOutAndBackWhileTheRoomKeepsItsInput) {
  OpenZone("zz_cabinet");
  ASSERT_EQ(rig.hubs().common.GetCurrentSubRoom(), std::optional<std::string>("zz_cabinet"));
  // Kept for comparison after the hide, so the test does not assume which input value the room has
  // beneath an open zone.
  const double room_input = Get("rm_hall", Num::input);
  Hide();
  // Input is gone before any time passes, so clicks cannot reach the zone while it is still
  // fading.
  for (const char* object : {"zz_cabinet", kFrame, kLayer})
    EXPECT_EQ(Get(object, Num::input), 0.0) << object;
  EXPECT_EQ(Get("zz_cabinet", Num::active), 1.0);  // until the fade has ended
  rig.Wait(kFade);
  for (const char* object : {"zz_cabinet", kFrame, kLayer})
    EXPECT_EQ(Get(object, Num::alp), 0.0) << object;
  EXPECT_EQ(Get("zz_cabinet", Num::active), 0.0);
  EXPECT_EQ(Get("rm_hall", Num::input), room_input);

  Show();
  // One entry covers the whole hide and show pair, and LockHide is not called by either.
  EXPECT_EQ(locks, std::vector<std::string>{"show"});  // the overlay unlocks when it has gone
  EXPECT_EQ(Get("zz_cabinet", Num::active), 1.0);
  // Input and active return at once while alp still starts from 0, so the zone takes input before
  // it can be seen.
  for (const char* object : {"zz_cabinet", kFrame, kLayer}) {
    EXPECT_EQ(Get(object, Num::input), 1.0) << object;
    EXPECT_EQ(Get(object, Num::alp), 0.0) << object;
  }
  rig.Wait(kFade);
  for (const char* object : {"zz_cabinet", kFrame, kLayer})
    EXPECT_EQ(Get(object, Num::alp), 1.0) << object;
}

TEST_F(CurrentInterfaceTest, RoomsAndMiniGamesGetTheirInputBackAndAScenesIsLeftAlone) {
  struct Case {
    const char* room;
    double input_after_show;
  };
  for (const Case& c : {Case{"rm_study", 1.0}, Case{"mg_lock", 1.0}, Case{"ho_desk", 0.0}}) {
    Enter(c.room);
    ASSERT_EQ(rig.room().GetCurrent(), c.room);
    Hide();
    EXPECT_EQ(Get(c.room, Num::input), 0.0) << c.room;
    rig.Wait(kFade);
    // Cleared by hand so that the check below can tell whether the show writes active: rm_study
    // and mg_lock get 1 back, ho_desk keeps this 0.
    rig.scene().SetNum(c.room, Num::active, 0.0);
    Show();
    EXPECT_EQ(Get(c.room, Num::input), c.input_after_show) << c.room;
    EXPECT_EQ(Get(c.room, Num::active), c.input_after_show) << c.room;
    EXPECT_EQ(Get(c.room, Num::alp), 1.0) << c.room;
  }
  // The scene is counted too: its input is left alone, yet it gets the same lock call as the other
  // two.
  EXPECT_EQ(locks, (std::vector<std::string>{"show", "show", "show"}));
}

TEST_F(CurrentInterfaceTest, AMiniGameIsTheTargetEvenWithAZoneOpen) {
  Enter("mg_lock");
  OpenZone("zz_drawer");
  Hide();
  rig.Wait(kFade);
  EXPECT_EQ(Get("mg_lock", Num::input), 0.0);
  // Read after a full fade, so a zone that had been hidden by mistake would already have active 0
  // and its layer alp 0.
  EXPECT_EQ(Get("zz_drawer", Num::active), 1.0);
  EXPECT_EQ(Get(kLayer, Num::alp), 1.0);
  Show();
  EXPECT_EQ(Get("mg_lock", Num::input), 1.0);
}

}  // namespace
}  // namespace game
