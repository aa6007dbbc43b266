// The HUD facade `interface`: registry and z orders, look placement, the
// switches, the hover fade, the modal list and the console hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/notices.h"
#include "support/framework/framework_rig.h"

namespace {

using game::InterfaceModule;
using platform::Num;
using testing::ElementsAre;
using testing_support::FrameworkRig;
using testing_support::Journal;

// A widget core: its root under the HUD layer root at the z it is given.
class TestWidget : public game::HudWidget {
 public:
  TestWidget(std::string name, Journal& journal) : HudWidget(std::move(name)), journal_(journal) {}
  // The root is created only when it is missing, because Destroy here leaves it in the scene. A
  // second add of the same widget therefore reuses the root and just moves it to the new z.
  void Init(int pos_z) override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kHudLayer);
    scene.SetNum(Name(), Num::pos_z, pos_z);
    journal_.Add(Name() + " z " + std::to_string(pos_z));
  }
  bool Destroy() override { return Note("destroy"); }
  bool Hide() override { return Note("hide"); }
  bool SkipClick() override { return Note("skip"); }
  bool MouseDown() override { return Note("click"); }

 private:
  // Writes the operation first and the widget's name after it, as in "hide int_map", and reports
  // success. The tests compare these lines literally.
  bool Note(const std::string& what) {
    journal_.Add(what + " " + Name());
    return true;
  }
  Journal& journal_;
};

class TestLook : public game::HudLook {
 public:
  TestLook(std::string name, Journal& journal, int direction, double position)
      : HudLook(std::move(name)), journal_(journal), direction_(direction), position_(position) {}
  void Init() override { journal_.Add("look init " + Name()); }
  int Direction() const override { return direction_; }
  double Position() const override { return position_; }
  // Notes the x the look's root has at the moment of the call, cut to a whole number. The line
  // thus proves that the facade had placed the root before it told the look.
  bool WideScreenUpdate() override {
    journal_.Add(
        "look place " + Name() + " x " +
        std::to_string(static_cast<int>(world().platform().scene().GetNum(Name(), Num::pos_x))));
    return true;
  }

 private:
  Journal& journal_;
  int direction_;
  double position_;
};

class Facade : public ::testing::Test {
 protected:
  // The device profile has to reach the rig at construction, before SetUp launches it, so the
  // phone and cheat fixtures below hand theirs in through this constructor.
  explicit Facade(platform::DeviceProfile device = {}) : rig_(device) {}

  void SetUp() override {
    // The cursors are loaded in list order, with CURSOR_DEFAULT at index 1 and CURSOR_HAND at
    // index 4. The hover test expects these numbers, so a new cursor belongs at the end.
    rig_.Framework({"menu"}, [](game::World& w) {
      int i = 0;
      for (const char* name :
           {"CURSOR_NULL", "CURSOR_DEFAULT", "CURSOR_LOUPE", "CURSOR_GET", "CURSOR_HAND"})
        w.hubs().common.CursorLoad(name, i++ == 0 ? "" : "assets/interface/cursors/x", 2);
    });
    // Each widget row that names a module gets a TestWidget under the core path, so that WidgetAdd
    // finds a recording widget in place of the real one. Rows without a module are skipped, as
    // there is nothing to load for them.
    for (const game::WidgetRow& row : game::kWidgetRows) {
      if (!row.module.empty())
        Widget(std::string(InterfaceModule::kCorePathPrefix) + std::string(row.module), row.module);
    }
    ASSERT_TRUE(rig_.Launch());
    // Drops what was noted during the launch, so that a test's journal starts empty and can be
    // compared as a whole.
    rig_.journal().lines.clear();
  }

  void Widget(const std::string& path, std::string_view name) {
    Journal* j = &rig_.journal();
    // The factory runs later, when the module is loaded, so it holds its own copy of the name and
    // not the view. The journal belongs to the rig and can be held by pointer.
    std::string n(name);
    rig_.modules().Register(path, [n, j] { return std::make_unique<TestWidget>(n, *j); });
  }
  // Registers a look under the path that LoadImplementation resolves: "assets/interface/" and the
  // full name with its int_ and _impl parts. Direction and position are fixed for each look, so
  // every case needs a look of its own.
  void Look(const std::string& name, int direction, double position) {
    Journal* j = &rig_.journal();
    rig_.modules().Register("assets/interface/" + name, [name, j, direction, position] {
      return std::make_unique<TestLook>(name, *j, direction, position);
    });
  }

  game::World& world() { return rig_.world(); }
  game::Interface& hud() { return rig_.world().hubs().interface; }
  platform::SceneGraph& scene() { return rig_.platform().scene(); }
  InterfaceModule& facade() { return *rig_.world().FindAs<InterfaceModule>("interface"); }
  std::vector<std::string>& journal() { return rig_.journal().lines; }

  FrameworkRig rig_;
};

TEST_F(Facade, InitBuildsTheRegistryTheTopLayerAndTheExtension) {
  EXPECT_EQ(hud().originhub, platform::roots::kHudLayer);
  EXPECT_DOUBLE_EQ(hud().MOUSE_OVER_ANIM_TIME, 0.3);
  EXPECT_EQ(scene().ParentName(game::InterfaceWidget_Top_Name), platform::roots::kInterface);
  // The top layer hangs beside the HUD layer's content under the interface root. Its z of 665 is
  // one above the 664 that the window gets in the next test.
  EXPECT_EQ(scene().GetNum(game::InterfaceWidget_Top_Name, Num::pos_z), 665);
  EXPECT_TRUE(world().Has("interface_impl"));
  EXPECT_EQ(facade().registry().Module(game::InterfaceWidget_Inventory), "int_inventory");
  // The top layer is in the registry without a module, so the lookup answers with an empty
  // optional. Building it does not count as an add either: the counter is still 0.
  EXPECT_EQ(facade().registry().Module(game::InterfaceWidget_Top), std::nullopt);
  EXPECT_EQ(facade().registry().Counter(), 0);
}

TEST_F(Facade, WidgetsWithoutZTakeTheAddCounter) {
  using namespace game;
  // The adds of a chapter, in its order: z given, or none.
  const std::vector<std::pair<std::string_view, std::optional<int>>> adds = {
      {InterfaceWidget_Pause, 10000000},
      {InterfaceWidget_BlackBarText, 1480},
      {InterfaceWidget_Popup, 30},
      {InterfaceWidget_Tutorial, 27},
      {InterfaceWidget_DialogVideo, 26},
      {InterfaceWidget_DialogCharacter, 26},
      {InterfaceWidget_Map, 26},
      {InterfaceWidget_DialogHo, 16},
      {InterfaceWidget_BtnGuide, 16},
      {InterfaceWidget_BtnMenu, 15},
      {InterfaceWidget_BtnHint, 15},
      {InterfaceWidget_BtnSkip, 15},
      {InterfaceWidget_BtnMap, 15},
      {InterfaceWidget_Inventory, 14},
      {InterfaceWidget_Dialog, std::nullopt},
      {InterfaceWidget_InfoPanel, 12},
      {InterfaceWidget_ItemPanel, 11},
      {InterfaceWidget_StrategyGuide, std::nullopt},
      {InterfaceWidget_Window, std::nullopt},
  };
  // Every add moves the counter, whether it gives a z or not. The dialog is the 15th add and the
  // strategy guide the 18th, so they get z 15 and 18. Reordering the list, or inserting an entry
  // before them, changes the expected values.
  for (const auto& [type, z] : adds) hud().WidgetAdd(type, {.z = z});
  EXPECT_EQ(scene().GetNum("int_dialog", Num::pos_z), 15);
  EXPECT_EQ(scene().GetNum("int_strategy_guide", Num::pos_z), 18);
  // The window is the 19th add and has no z either, but it gets 664 and not 19: its place is fixed
  // and does not come from the counter.
  EXPECT_EQ(scene().GetNum("int_window", Num::pos_z), 664);
  EXPECT_EQ(scene().GetNum("int_pause", Num::pos_z), 10000000);
  EXPECT_EQ(facade().registry().Counter(), 19);
}

TEST_F(Facade, CustomWidgetsLieAtZeroAndAReAddTakesTheNewZ) {
  Widget("assets/interface/mod_button_lock", "int_button_lock");
  // The first add, without a z, takes 1 from the counter. The custom widget is the second add and
  // still lies at 0, because a custom widget without a z does not use the counter. The third add
  // brings its own 13.
  hud().WidgetAdd(game::InterfaceWidget_Effects, {});
  hud().CustomWidgetAdd("InterfaceWidget_BtnLock", "assets/interface/mod_button_lock",
                        "int_button_lock", std::nullopt);
  hud().WidgetAdd(game::InterfaceWidget_Effects, {.z = 13});
  // The replaced widget lets go of what it holds before the new one starts.
  EXPECT_THAT(journal(), ElementsAre("int_effects z 1", "int_button_lock z 0",
                                     "destroy int_effects", "int_effects z 13"));
  EXPECT_EQ(scene().GetNum("int_effects", Num::pos_z), 13);
  EXPECT_EQ(facade().registry().Module("InterfaceWidget_BtnLock"), "int_button_lock");
  EXPECT_EQ(facade().registry().Counter(), 3);
  // An id without a module, and a module that is not there, add nothing.
  hud().WidgetAdd(game::InterfaceWidget_Custom, {});
  // The journal stays at four lines, so not even "destroy int_effects" was written: a module that
  // cannot be found leaves the widget already in place untouched.
  hud().WidgetAdd(game::InterfaceWidget_Effects,
                  {.module = std::string("assets/interface/mod_missing")});
  EXPECT_EQ(journal().size(), 4u);
}

TEST_F(Facade, LooksAreAttachedAndPlacedByTheirAnchor) {
  struct Case {
    bool wide;
    int direction;
    int x;
  };
  int n = 0;
  // Direction -1 anchors the look to the left: its position of -101 moves 171 further out to -272
  // on a wide screen and is used as it is otherwise. With direction 0 the position is ignored and
  // the root keeps its own x of 55.
  for (const Case& c : {Case{true, -1, -272}, Case{false, -1, -101}, Case{true, 0, 55}}) {
    SCOPED_TRACE(::testing::Message() << c.wide << " " << c.direction);
    const std::string name = "int_test" + std::to_string(n++) + "_impl";
    // Cuts the widget's short name out of the look's name: 4 characters of int_ at the front and 5
    // of _impl at the end make the 9. From int_test0_impl, 14 characters long, the 5 characters
    // test0 remain.
    const std::string widget = name.substr(4, name.size() - 9);
    Look(name, c.direction, -101);
    scene().Create(platform::ObjectKind::Obj, "int_" + widget, platform::roots::kHudLayer);
    // The look's root starts under the level root, so finding it under the widget afterwards shows
    // that LoadImplementation moved it there.
    scene().Create(platform::ObjectKind::Obj, name, platform::roots::kLevel);
    scene().SetNum(name, Num::pos_x, 55);
    rig_.platform().device().SetWidescreen(c.wide);
    journal().clear();
    hud().LoadImplementation(widget, std::nullopt);
    EXPECT_EQ(scene().ParentName(name), "int_" + widget);
    // The order matters: the look is initialised first, then its root is placed, and only then is
    // it told to update. The x in the second line is already the final one.
    EXPECT_THAT(journal(), ElementsAre("look init " + name,
                                       "look place " + name + " x " + std::to_string(c.x)));
  }
}

TEST_F(Facade, SwitchesOfOneWidget) {
  hud().WidgetAdd(game::InterfaceWidget_BtnMap, {.z = 15});
  hud().WidgetSetInput(game::InterfaceWidget_BtnMap, true);
  EXPECT_EQ(scene().GetNum("int_button_map", Num::input), 1);
  // The parameters come as an optional. It is empty for the map, whose module is registered but
  // which has not been added as a widget.
  EXPECT_EQ((*hud().WidgetGetParams(game::InterfaceWidget_BtnMap))["pos_z"], 15.0);
  EXPECT_FALSE(hud().WidgetGetParams(game::InterfaceWidget_Map).has_value());

  // Without a fade, visibility and alpha both drop at once, which leaves alpha at 0 as the start
  // for the fade-in that follows.
  hud().WidgetSetVisible(game::InterfaceWidget_BtnMap, false, {});
  EXPECT_EQ(scene().GetNum("int_button_map", Num::visible), 0);
  EXPECT_EQ(scene().GetNum("int_button_map", Num::alp), 0);
  // Visibility is switched on when the fade starts, or the widget could not be seen fading in. No
  // duration is given: the fade still runs after 0.5 s and is over by 0.65 s, so the default lies
  // between the two.
  hud().WidgetSetVisible(game::InterfaceWidget_BtnMap, true, {.fade = true});
  EXPECT_EQ(scene().GetNum("int_button_map", Num::visible), 1);
  rig_.platform().Advance(0.5);
  EXPECT_LT(scene().GetNum("int_button_map", Num::alp), 1.0);
  rig_.platform().Advance(0.15);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_button_map", Num::alp), 1.0);

  // When hiding, visibility goes off last. After 0.25 s of the 0.3 s the widget is still visible,
  // and at 0.35 s both visibility and alpha are 0.
  hud().WidgetSetVisible(game::InterfaceWidget_BtnMap, false, {.fade = true, .fade_seconds = 0.3});
  rig_.platform().Advance(0.25);
  EXPECT_EQ(scene().GetNum("int_button_map", Num::visible), 1);
  rig_.platform().Advance(0.1);
  EXPECT_EQ(scene().GetNum("int_button_map", Num::visible), 0);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_button_map", Num::alp), 0.0);
  // A fade of a widget that is not there does nothing.
  hud().WidgetSetVisible(game::InterfaceWidget_Map, true, {.fade = true});
  EXPECT_TRUE(rig_.platform().Idle());
}

TEST_F(Facade, HudInputMovesThePauseLayer) {
  hud().WidgetAdd(game::InterfaceWidget_Pause, {.z = 10000000});
  scene().SetNum(platform::roots::kHudLayer, Num::scale_x, 0.8);
  scene().SetNum(platform::roots::kHudLayer, Num::scale_y, 0.9);
  // The second call must change nothing. Outside the HUD layer the pause widget carries the
  // layer's scale itself; applying it twice would give 0.8 * 0.8 = 0.64 where 0.8 is expected.
  for (int i = 0; i < 2; ++i) hud().InterfaceSetInput(false);
  EXPECT_EQ(scene().GetNum(platform::roots::kInterface, Num::input), 0);
  EXPECT_EQ(scene().ParentName("int_pause"), platform::roots::kInterface);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_pause", Num::scale_x), 0.8);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_pause", Num::scale_y), 0.9);
  hud().InterfaceSetInput(true);
  EXPECT_EQ(scene().GetNum(platform::roots::kInterface, Num::input), 1);
  // Back under the HUD layer the widget inherits the layer's scale again, so its own scale has to
  // return to 1.
  EXPECT_EQ(scene().ParentName("int_pause"), platform::roots::kHudLayer);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_pause", Num::scale_x), 1.0);
  hud().InterfaceSetVisible(false, false);
  EXPECT_EQ(scene().GetNum(platform::roots::kInterface, Num::visible), 0);
}

TEST_F(Facade, HoverFadeTakesTheShareOfTheFullTimeStillToGo) {
  // The full fade takes MOUSE_OVER_ANIM_TIME, 0.3 s. From alpha 0.4 an enter has 0.6 of the way to
  // go, 0.6 * 0.3 = 0.18 s, and a leave has 0.4 of it, 0.12 s.
  struct Case {
    bool enter;
    double from;
    // A fade ends on the first tick at or past its time: 10.8 ticks still run after 10 and end on
    // the 11th, 7.2 still run after 7 and end on the 8th.
    int ticks_playing;  // ticks after which the fade still runs; one more ends it
    int cursor;
  };
  // From 0.4: in over 0.18 s (10.8 ticks), out over 0.12 s (7.2 ticks).
  for (const Case& c : {Case{true, 0.4, 10, 4}, Case{false, 0.4, 7, 1}}) {
    SCOPED_TRACE(c.enter);
    if (!scene().Exists("spr_button_map_focus"))
      scene().Create(platform::ObjectKind::Spr, "spr_button_map_focus", platform::roots::kHudLayer);
    // The first case leaves the sprite at alpha 1, so each case sets its own start.
    scene().SetNum("spr_button_map_focus", Num::alp, c.from);
    if (c.enter)
      hud().ButtonMouseEnterAnim("obj_button_map", std::nullopt);
    else
      hud().ButtonMouseLeaveAnim("obj_button_map", std::nullopt);
    // The cursor changes with the call itself, before the first tick of the fade.
    EXPECT_EQ(rig_.platform().cursors().Current(), c.cursor);
    for (int i = 0; i < c.ticks_playing; ++i) rig_.platform().Tick();
    EXPECT_FALSE(rig_.platform().Idle());
    rig_.platform().Tick();
    EXPECT_TRUE(rig_.platform().Idle());
    EXPECT_DOUBLE_EQ(scene().GetNum("spr_button_map_focus", Num::alp), c.enter ? 1.0 : 0.0);
  }
  // A fully lit focus: the enter fade takes no time.
  scene().Create(platform::ObjectKind::Spr, "spr_lit", platform::roots::kHudLayer);
  hud().ButtonMouseEnterAnim("obj_any", std::string("spr_lit"));
  EXPECT_TRUE(rig_.platform().Idle());
  EXPECT_DOUBLE_EQ(scene().GetNum("spr_lit", Num::alp), 1.0);
}

TEST_F(Facade, ModalListAndTheBackKey) {
  // A missing name is not entered: the list stays empty, nothing is shown, and HideInt has nothing
  // to hide.
  hud().AddIntToList(std::nullopt);
  EXPECT_EQ(hud().GetIntShown(), std::nullopt);
  EXPECT_EQ(hud().HideInt(), std::nullopt);
  // The window opens, then the text dialog; the window closes first.
  hud().AddIntToList(std::string("int_window"));
  hud().AddIntToList(std::string("int_dialog"));
  // The call takes no name and drops the entry added last, whichever interface is closing. After
  // one removal int_window is therefore still the one shown.
  hud().RemoveIntFromList();
  EXPECT_EQ(hud().GetIntShown(), "int_window");
  hud().RemoveIntFromList();
  // By now the list is empty, and a further removal must leave it so.
  hud().RemoveIntFromList();
  EXPECT_EQ(hud().GetIntShown(), std::nullopt);

  for (const char* type :
       {"InterfaceWidget_DialogVideo", "InterfaceWidget_Map", "InterfaceWidget_DialogHo"})
    hud().WidgetAdd(type, {});
  // The adds noted their z lines; only what the back key triggers is to be compared.
  journal().clear();
  for (const char* name : {"int_dialog_video", "int_map", "int_dialog_ho"}) {
    hud().AddIntToList(std::string(name));
    // HideInt returns the name it acted on and picks the operation by that name: the video dialog
    // is skipped, the map hidden, and the HO dialog clicked as if by the mouse.
    EXPECT_EQ(hud().HideInt(), name);
    hud().RemoveIntFromList();
  }
  EXPECT_THAT(journal(),
              ElementsAre("skip int_dialog_video", "hide int_map", "click int_dialog_ho"));
}

TEST_F(Facade, GameModeDescriptions) {
  const std::vector<std::optional<std::string>> expected = {"casual", "adv", std::nullopt,
                                                            std::nullopt};
  for (int mode = 0; mode < 4; ++mode) {
    world().record().gamemode = mode;
    // Only modes 0 and 1 have a description; 2 and 3 give an empty optional, not an empty text.
    EXPECT_EQ(hud().GetGameModeDesc(), expected[static_cast<std::size_t>(mode)]) << mode;
  }
}

TEST_F(Facade, DistanceAndZoomOnADesktop) {
  scene().Create(platform::ObjectKind::Obj, "obj_a", platform::roots::kLevel);
  scene().Create(platform::ObjectKind::Obj, "obj_b", platform::roots::kLevel);
  scene().SetNum("obj_b", Num::pos_x, 3);
  scene().SetNum("obj_b", Num::pos_y, -4);
  // The distance is the length of the difference of the positions: for 3 and -4 it is the root of
  // 9 + 16, so 5. An object that does not exist gives 0, not an error.
  EXPECT_DOUBLE_EQ(hud().GetGlobalVector("obj_a", "obj_b"), 5.0);
  EXPECT_DOUBLE_EQ(hud().GetGlobalVector("obj_a", "obj_missing"), 0.0);

  std::vector<platform::Value> zoom;
  rig_.platform().bus().Subscribe(
      std::string(platform::notices::kZoom),
      [&zoom](const platform::Value& v) { zoom.push_back(v); }, platform::kPlatformOwner);
  hud().EnableZoom(true);
  hud().EnableHoZoom("obj_a", true, true);
  // Each of the two calls sends one notice: EnableZoom(true) sends enabled true, and EnableHoZoom
  // with both flags set sends enabled false.
  EXPECT_EQ(zoom, (std::vector<platform::Value>{{{"enabled", true}}, {{"enabled", false}}}));
  EXPECT_EQ(scene().GetNum("obj_a", Num::drag), 0);  // abilities are a phone matter
  EXPECT_EQ(hud().GetCurrentInv(), "");
}

class IphoneFacade : public Facade {
 protected:
  // Static, because it is called to build the argument for the base class, when no part of the
  // fixture exists yet.
  static platform::DeviceProfile Phone() {
    platform::DeviceProfile d;
    d.platform = "ios";
    d.device = "phone";
    return d;
  }
  IphoneFacade() : Facade(Phone()) {}
};

TEST_F(IphoneFacade, TheNotchCropsAndSqueezesRoots) {
  // The device model is set before the adds, since the roots have been cropped and squeezed by the
  // time WidgetAdd returns.
  rig_.platform().bridge().SetAnswers(platform::Value{{"getDeviceModel", "iPhone X"}});
  for (const char* type :
       {"InterfaceWidget_Inventory", "InterfaceWidget_BtnHint", "InterfaceWidget_Window"})
    hud().WidgetAdd(type, {});
  // The three widgets stand for three treatments: the inventory is cropped to 1024 by 768 and
  // squeezed to 0.96 in height, the hint button is only squeezed, and the window is left alone.
  EXPECT_EQ(scene().GetNum("int_inventory", Num::croprect_init), 1);
  EXPECT_EQ(scene().GetNum("int_inventory", Num::croprect_w), 1024);
  EXPECT_EQ(scene().GetNum("int_inventory", Num::croprect_h), 768);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_inventory", Num::scale_y), 0.96);
  EXPECT_EQ(scene().GetNum("int_button_hint", Num::croprect_init), 0);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_button_hint", Num::scale_y), 0.96);
  EXPECT_DOUBLE_EQ(scene().GetNum("int_window", Num::scale_y), 1.0);

  // Another phone model: nothing changes.
  rig_.platform().bridge().SetAnswers(platform::Value{{"getDeviceModel", "iPhone 8"}});
  hud().WidgetAdd(game::InterfaceWidget_ItemPanel, {});
  EXPECT_DOUBLE_EQ(scene().GetNum("int_itempanel", Num::scale_y), 1.0);

  // Zooming: a phone that is no iPad is not asked; object abilities are set.
  scene().Create(platform::ObjectKind::Obj, "obj_a", platform::roots::kLevel);
  hud().EnableHoZoom("obj_a", true, false);
  // On the phone the object itself becomes draggable and zoomable, while on the desktop the
  // similar call leaves drag at 0.
  EXPECT_EQ(scene().GetNum("obj_a", Num::drag), 1);
  EXPECT_EQ(scene().GetParam("obj_a", "pinchzoom"), 1);
}

#ifdef HOG_CHEATS
// The console tests need two switches: HOG_CHEATS compiles them in, and cheat_build in the device
// profile marks the running build as a cheat build.
class CheatFacade : public Facade {
 protected:
  static platform::DeviceProfile Cheat() {
    platform::DeviceProfile d;
    d.cheat_build = true;
    return d;
  }
  CheatFacade() : Facade(Cheat()) {}
};

TEST_F(CheatFacade, HooksReachTheConsoleOnceItIsLoaded) {
  // The sprite is put under the origin root and not under the console, as the console does not
  // exist yet. It has to be there for the first CheaterLock to show that it changes nothing.
  scene().Create(platform::ObjectKind::Spr, "spr_cheater_current_lock", platform::roots::kOrigin);
  hud().CheaterLock(true);
  EXPECT_EQ(scene().GetNum("spr_cheater_current_lock", Num::color_g),
            1);  // no console yet: untouched
  world().hubs().common.ProjectSet();
  ASSERT_TRUE(world().Has("cheater"));
  // ProjectSet loads the console, but it starts out hidden.
  EXPECT_EQ(scene().GetNum("cheater", Num::visible), 0);
  hud().CheaterLock(true);
  // A lock is shown by colour: red stays at 1 and green falls to 0. Unlocking brings green back to
  // 1.
  EXPECT_EQ(scene().GetNum("spr_cheater_current_lock", Num::color_r), 1);
  EXPECT_EQ(scene().GetNum("spr_cheater_current_lock", Num::color_g), 0);
  hud().CheaterLock(false);
  EXPECT_EQ(scene().GetNum("spr_cheater_current_lock", Num::color_g), 1);

  for (const char* text : {"txt_cheater_current_room", "txt_cheater_current_subroom"})
    scene().Create(platform::ObjectKind::Txt, text, "cheater");
  hud().CheaterUpdateRoom("rm_hall");
  EXPECT_EQ(scene().GetParam("txt_cheater_current_room", "text"), "rm_hall");
  // The room's name appears at once, the subroom's only after a delay: the text is still empty
  // after 0.6 s and filled in after 0.65 s.
  hud().CheaterUpdateSubroom("zz_box");
  rig_.platform().Advance(0.6);
  EXPECT_EQ(scene().GetParam("txt_cheater_current_subroom", "text"), "");
  rig_.platform().Advance(0.05);
  EXPECT_EQ(scene().GetParam("txt_cheater_current_subroom", "text"), "zz_box");

  // A second ProjectSet destroys the console before loading its successor.
  world().hubs().common.ProjectSet();
  EXPECT_TRUE(scene().Exists("cheater"));
  // A root named cheater exists again, but the text created under the old one is gone. This tells
  // a new console from one that was simply kept.
  EXPECT_FALSE(scene().Exists("txt_cheater_current_room"));
}
#endif

}  // namespace
