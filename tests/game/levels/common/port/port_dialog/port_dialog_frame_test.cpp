// The port dialogs' frame: the system window's queue on the clock, the
// windows fitted to the screen, the module's tap area, the layer rebuilt at
// every start, and requests it must refuse.
#include <gtest/gtest.h>

#include "game/levels/common/port/port_dialog/port_dialog_layout.h"
#include "game/levels/common/port/port_modules.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "port_dialog_rig.h"

namespace {

using platform::Num;
using testing_support::PortDialogRig;
using Names = std::vector<std::string>;

// The whole window stack while a notice is open. Comparing with it shows both that the window is
// there and that neither another window nor a second entry of the same one lies on the stack.
const Names kSystemWindow = {"wnd_dialog_system"};

TEST(PortDialogQueue, ThreeRowsTakeTheWindowInTurn) {
  PortDialogRig rig;
  // No time passes between the three requests: the first takes the free window, the other two wait
  // in the order they were asked for.
  for (const char* row : {"netexit", "name_used", "mail_notfound"}) rig.NativeShow(row);
  game::SystemQueue& queue = rig.dialogs()->queue();
  EXPECT_EQ(rig.Row(), "netexit");
  EXPECT_EQ(rig.Windows(), kSystemWindow);
  EXPECT_EQ(Names(queue.queue().begin(), queue.queue().end()),
            (Names{"name_used", "mail_notfound"}));
  rig.Wait(0.5);

  for (const char* next : {"name_used", "mail_notfound"}) {
    SCOPED_TRACE(next);
    // The row netexit is closed here by its left button, the other two by their center one, so the
    // side depends on the row now on show.
    ASSERT_TRUE(rig.Press(rig.Row() == "netexit" ? "left" : "center"));
    rig.Wait(0.3);
    // Row() goes on naming the closed row until the next one opens. At 0.3 s the pause of 0.35 s
    // still runs; the 0.1 s waited below makes 0.4 s and passes it.
    EXPECT_NE(rig.Row(), next) << "the next row waits 0.35 s after the close";
    EXPECT_TRUE(queue.system_is_show()) << "the window stays busy meanwhile";
    rig.Wait(0.1);
    EXPECT_EQ(rig.Row(), next);
    EXPECT_EQ(rig.Windows(), kSystemWindow);
    rig.Wait(0.5);
  }
  ASSERT_TRUE(rig.Press("center"));
  rig.Wait(1.0);
  EXPECT_FALSE(queue.system_is_show());
  EXPECT_TRUE(rig.Windows().empty());
  // The last row stays current after the close, so whether a notice is open must be read from the
  // window stack or the queue, not from Row().
  EXPECT_EQ(rig.Row(), "mail_notfound");
}

TEST(PortDialogQueue, ARowShownTwiceWhileBusyIsShownTwice) {
  PortDialogRig rig;
  rig.NativeShow("name_used");
  rig.NativeShow("netexit");
  // The same row is asked for again while it already waits; the queue keeps both requests and does
  // not merge them.
  rig.NativeShow("netexit");
  rig.Wait(0.5);
  Names seen = {rig.Row()};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(rig.Press(rig.Row() == "name_used" ? "center" : "left"));
    // 0.8 s covers the 0.35 s pause after a close and leaves time for the next row to open before
    // it is read.
    rig.Wait(0.8);
    seen.push_back(rig.Row());
    EXPECT_EQ(rig.Windows(), kSystemWindow);
  }
  EXPECT_EQ(seen, (Names{"name_used", "netexit", "netexit"}));
  ASSERT_TRUE(rig.Press("left"));
  rig.Wait(0.8);
  EXPECT_TRUE(rig.Windows().empty());
}

TEST(PortDialogQueue, ADirectOpenLeavesTheWindowFreeForAShowToRefill) {
  PortDialogRig rig;
  // OpenRow goes through the common hub and past the queue, so the window is open while the queue
  // still counts it as free.
  rig.OpenRow("mail_changed");
  rig.Wait(0.5);
  EXPECT_FALSE(rig.dialogs()->queue().system_is_show());
  // As the queue sees a free window, this row takes it at once in place of mail_changed. The stack
  // must still hold the window a single time, or the one press below would leave an entry behind.
  rig.NativeShow("name_used");
  EXPECT_EQ(rig.Row(), "name_used") << "refilled at once, not queued";
  EXPECT_EQ(rig.Text("txt_dialog_system"), "str_dialog_system_name_used");
  EXPECT_TRUE(rig.dialogs()->queue().queue().empty());
  EXPECT_EQ(rig.Windows(), kSystemWindow);
  ASSERT_TRUE(rig.Press("center"));
  rig.Wait(1.0);
  EXPECT_TRUE(rig.Windows().empty()) << "one close closes it";
  EXPECT_FALSE(rig.dialogs()->queue().system_is_show());
}

TEST(PortDialogFrame, InitWrapsEveryWindowAndScalesItsBack) {
  for (const auto& device :
       {testing_support::Tablet(), testing_support::PortDevice("android", "phone")}) {
    PortDialogRig rig(device);
    SCOPED_TRACE(device.device);
    const game::RescaleParam rescale = rig.hubs().port_common.GetRescaleParam();
    const game::AppSize app = rig.hubs().port_common.GetAppSize();
    // The back is scaled by the longer side of the screen divided by 32, the same on both axes: a
    // longer side of 1024 would give a scale of 32.
    const double back = std::max(app.w, app.h) / 32;
    const Names windows = rig.scene().ChildNames(game::port_dialog_layout::kWindowsHub);
    // The first two names are read by index below, so the size is asserted first.
    ASSERT_GE(windows.size(), 2u);
    EXPECT_EQ(windows[0], "wnd_dialog_system");
    EXPECT_EQ(windows[1], "wnd_dialog_promozel");
    for (const std::string& window : windows) {
      // Dropping the four characters of "wnd_" leaves the stem the other names are built from:
      // wnd_dialog_system gives dialog_system, hence obj_dialog_system_wrapper and
      // spr_dialog_system_back.
      const std::string stem = window.substr(4);
      const std::string wrapper = "obj_" + stem + "_wrapper";
      // The wrapper must be the window's only child: what stood directly in the window before now
      // hangs below the wrapper.
      EXPECT_EQ(rig.scene().ChildNames(window), Names{wrapper}) << window;
      EXPECT_EQ(rig.scene().GetNum(wrapper, Num::scale_x), rescale.scale_x) << window;
      EXPECT_EQ(rig.scene().GetNum(wrapper, Num::scale_y), rescale.scale_y) << window;
      const std::string back_sprite = "spr_" + stem + "_back";
      EXPECT_EQ(rig.scene().ParentName(back_sprite), wrapper) << window;
      EXPECT_DOUBLE_EQ(rig.scene().GetNum(back_sprite, Num::scale_x), back) << window;
      EXPECT_DOUBLE_EQ(rig.scene().GetNum(back_sprite, Num::scale_y), back) << window;
    }
    EXPECT_EQ(rig.scene().ChildNames("obj_dialog_system_wrapper").front(), "spr_dialog_system_back")
        << "the former children keep their order";
    EXPECT_EQ(rig.scene().ParentName("port_dialog"), "port_common");
    EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::pos_z), 9);
    EXPECT_TRUE(rig.scene().InStorage(*rig.scene().Find(game::port_dialog_layout::kWindowsHub)));
  }
}

TEST(PortDialogFrame, ATapOnTheTransparentAreaFadesTheRootOut) {
  PortDialogRig rig;
  // The test reports the end of the show animation itself and sets full alpha, so the fade starts
  // from a known state.
  rig.Run([&] { rig.dialogs()->EventAnimEnd("show"); });
  rig.scene().SetNum("port_dialog", Num::alp, 1);
  ASSERT_TRUE(rig.platform().Click("port_obj_dialog_transpanent"));
  EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::input), 0) << "input off at once";
  rig.Wait(0.15);
  // After 0.15 s the fade is under way, so alpha lies strictly between 0 and 1 and the root is
  // still visible. After 0.35 s it has ended, and only then are visible and active off; input went
  // off with the tap, so a second tap cannot land during the fade.
  const double half = rig.scene().GetNum("port_dialog", Num::alp);
  EXPECT_GT(half, 0.0);
  EXPECT_LT(half, 1.0);
  EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::visible), 1);
  rig.Wait(0.2);
  EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::alp), 0);
  EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::visible), 0);
  EXPECT_EQ(rig.scene().GetNum("port_dialog", Num::active), 0);
}

TEST(PortDialogFrame, BackSizesKeepTheirLeastSize) {
  PortDialogRig rig;
  struct Case {
    double w, h, want_w, want_h;
  };
  // The least size is 500 by 300: 200 by 100 grows to it on both axes, while 550 by 300 and 800 by
  // 420 are kept as they are.
  for (const Case& c :
       {Case{550, 300, 550, 300}, Case{200, 100, 500, 300}, Case{800, 420, 800, 420}}) {
    rig.Run([&] { rig.dialogs()->SetDialogBackSize("dialog_system", c.w, c.h); });
    const platform::Value v = rig.scene().GetParam("grd_dialog_system", "vertices");
    // Sixteen vertices form a grid of four by four, so the first and the last are opposite corners
    // and their difference is the full size. The second vertex is the next one along x, and its
    // distance from the first is the width of a corner, which stays 32 at any of these sizes.
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[15][0].get<double>() - v[0][0].get<double>(), c.want_w) << c.w;
    EXPECT_EQ(v[15][1].get<double>() - v[0][1].get<double>(), c.want_h) << c.h;
    EXPECT_EQ(v[1][0].get<double>() - v[0][0].get<double>(), 32) << "corner";
  }
  // A width of 100 is raised to 162, so the left edge is at -81. The height 401 halves to 200.5:
  // the vertices take it floored, at -200, while the input rectangle keeps -200.5.
  rig.Run([&] { rig.dialogs()->FrameGridSet(100, 401); });
  const platform::Value v = rig.scene().GetParam("port_grd_dialog", "vertices");
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(v[0][0].get<double>(), -81) << "at least 162 wide";
  EXPECT_EQ(v[0][1].get<double>(), -200) << "half the height, floored";
  // The second vertex is at -81 + 80 = -1, just left of the middle, so a corner keeps its 80 even
  // at the least width.
  EXPECT_EQ(v[1][0].get<double>() - v[0][0].get<double>(), 80);
  EXPECT_EQ(rig.scene().GetNum("port_grd_dialog", Num::inputrect_y), -200.5);
}

TEST(PortDialogFrame, AnObjectInStorageIsMeasuredUnderTheRootAndPutBack) {
  PortDialogRig rig;
  rig.Make("spr_test_measured", platform::ObjectKind::Spr, std::string(platform::roots::kStorage));
  rig.scene().SetNum("spr_test_measured", Num::width, 120);
  rig.scene().SetNum("spr_test_measured", Num::height, 40);
  platform::Vec2 size;
  rig.Run([&] { size = rig.dialogs()->GetObjectDrawSize("spr_test_measured"); });
  EXPECT_EQ(size.x, 120);
  EXPECT_EQ(size.y, 40);
  // Measuring moves the object out of storage for a moment; left under the root, it would have
  // become part of the live scene.
  EXPECT_EQ(rig.scene().ParentName("spr_test_measured"), platform::roots::kStorage);
  // The variable still holds 120 by 40 from the first call, so a 0 shows that an unknown object
  // gives an empty size and does not leave the old one standing.
  rig.Run([&] { size = rig.dialogs()->GetObjectDrawSize("spr_no_such"); });
  EXPECT_EQ(size.x, 0);
}

TEST(PortDialogLayer, EveryStartRegistersTheDialogsOnceInTheNewRegistry) {
  PortDialogRig rig;
  // One check serves the four ways the layer comes up: launch, chapter switch, second init and
  // restart. It looks the modules up anew each time, since a pointer kept from an earlier world
  // would say nothing of the present one. A failed ASSERT leaves only this lambda, and the test
  // goes on after it.
  auto check = [&rig](const char* when) {
    SCOPED_TRACE(when);
    ASSERT_NE(rig.dialogs(), nullptr);
    EXPECT_TRUE(rig.dialogs()->initialized());
    auto* common = rig.world().FindAs<game::CommonModule>(game::CommonModule::kName);
    ASSERT_NE(common, nullptr);
    EXPECT_NE(common->dialogs().registry().Find("system"), nullptr);
    EXPECT_NE(common->dialogs().registry().Find("promozel"), nullptr);
    // No subscriber here means that no reconnect begun before this start still listens. The
    // reconnect notice keeps exactly one, so a start that subscribed again without ending the
    // former subscription would show as 2.
    EXPECT_EQ(rig.platform().bus().Count(platform::notices::kConnectionRestored), 0u);
    EXPECT_EQ(rig.platform().bus().Count(platform::notices::kInternetReconnect), 1u)
        << "the stand-in's own, once";
    EXPECT_EQ(rig.scene().ChildNames("wnd_dialog_system").size(), 1u) << "wrapped once";
  };
  check("launch");
  // A reconnect waits for its notice when the world goes.
  rig.NativeShow("netexit");
  rig.Wait(0.5);
  ASSERT_TRUE(rig.Press("right"));
  // The right button of netexit has begun a reconnect, which now listens for its notice. The
  // chapter is switched with that still pending, so the check after it can tell whether the
  // subscription went with the old world.
  EXPECT_EQ(rig.platform().bus().Count(platform::notices::kConnectionRestored), 1u);
  rig.Run([&] { rig.hubs().common.LevelSwitch("level1", std::nullopt); });
  rig.Wait(0.5);
  // The rig's constructor gave its window layers to the first world; the new one needs them before
  // a dialog can open in it.
  testing_support::AddWindowLayers(rig);
  check("chapter switch");
  rig.NativeShow("name_used");
  EXPECT_EQ(rig.Windows(), kSystemWindow) << "the new world's registry opens it";

  // A second "init" in one world ends the first modules' subscriptions.
  rig.Wait(0.5);
  ASSERT_TRUE(rig.Press("center"));
  rig.Wait(0.5);
  rig.NativeShow("netexit");
  rig.Wait(0.5);
  ASSERT_TRUE(rig.Press("right"));
  rig.Run([&] { game::LoadPortModules(rig.world()); });
  check("init again");

  // No window layers are added after the restart, as the check reads the registry, the bus and the
  // wrappers and opens no window.
  rig.Restart();
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  check("restart");
}

TEST(PortDialogLayer, DialogsNamedAtLaunchOpenOnceTheLayerIsUp) {
  testing_support::ChapterRig rig(testing_support::FixtureChapterSetup(testing_support::Phone()));
  // The names are handed over before the start, when there is no dialog module to answer them.
  // Once the layer is up they are asked for in order, so netexit takes the window and name_used is
  // queued.
  game::InstallPortWindowHost(rig.platform(), {"netexit", "name_used"});
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);
  auto* dialogs = rig.world().FindAs<game::PortDialogModule>(game::PortDialogModule::kName);
  ASSERT_NE(dialogs, nullptr);
  // This chapter's HUD has no window layer to show it in; the window is taken.
  EXPECT_TRUE(dialogs->queue().system_is_show());
  EXPECT_EQ(Names(dialogs->queue().queue().begin(), dialogs->queue().queue().end()),
            Names{"name_used"});
  // The last bridge call has the same shape as one from NativeShow, so launch names take the
  // ordinary way through the native side and its queue.
  const platform::Value last = rig.platform().bridge().Last(platform::NativeBridge::kPortWindow);
  EXPECT_EQ(last, (platform::Value{{"args", {"dialog", "show", "name_used"}}}));

  // Once only: the next start opens nothing by itself.
  rig.Run([&] { rig.hubs().common.LevelSwitch("level1", std::nullopt); });
  rig.Wait(2.0);
  // The pointer is fetched again, because the switch has replaced the world the first one belonged
  // to.
  dialogs = rig.world().FindAs<game::PortDialogModule>(game::PortDialogModule::kName);
  ASSERT_NE(dialogs, nullptr);
  EXPECT_FALSE(dialogs->queue().system_is_show());
}

TEST(PortDialogLayer, RequestsItCannotAnswerOpenNothing) {
  PortDialogRig rig;
  // An unknown dialog name must not take the window either: a queue left busy here would hold back
  // later notices.
  rig.NativeShow("no_such_dialog");
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Windows().empty());
  EXPECT_FALSE(rig.dialogs()->queue().system_is_show());

  rig.OpenRow("no_such_row");
  EXPECT_EQ(rig.LogCount("no system row 'no_such_row'"), 1);
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Windows().empty());

  rig.Run([&] {
    // The bridge is called directly, since NativeShow can send no action but "show".
    rig.platform().bridge().Call(platform::NativeBridge::kPortWindow,
                                 platform::Value{{"args", {"dialog", "open", "netexit"}}});
  });
  EXPECT_EQ(rig.LogCount("unknown dialog action 'open'"), 1);
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Windows().empty());

  // A module the native side has not started yet.
  rig.Run([&] { rig.world().LoadModule(game::paths::kPortDialog); });
  rig.NativeShow("netexit");
  EXPECT_EQ(rig.LogCount("port_dialog.Show('netexit') before Init"), 1);
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Windows().empty());

  // Started without the port layer's root.
  rig.scene().Delete("port_common");
  rig.Run([&] { game::LoadPortModules(rig.world()); });
  EXPECT_EQ(rig.LogCount("port_dialog Init not obj port_common"), 1);
  rig.NativeShow("netexit");
  rig.Wait(0.5);
}

}  // namespace
