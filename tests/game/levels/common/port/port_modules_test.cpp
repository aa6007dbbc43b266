// The port layer's modules in every world: the native side's start-up
// handshake, the reminder request, the common services, the loading overlay,
// and their rebuilding at every start.
#include <numbers>

#include <gtest/gtest.h>

#include "game/levels/common/port/port_common/absence_reminders.h"
#include "game/levels/common/port/port_loading/port_loading_module.h"
#include "game/levels/common/port/port_modules.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/port/port_rig.h"

namespace {

using platform::Num;
using testing_support::PortRig;

// One frame at 60 frames a second, the smallest step these tests advance the clock by.
constexpr double kTick = 1.0 / 60.0;

TEST(PortModules, EveryStartLoadsTheLayerIntoTheNewWorld) {
  PortRig rig;
  // The same checks run after the launch, after a chapter switch and after a full restart, so that
  // a module which survives or subscribes twice shows up in whichever step caused it. SCOPED_TRACE
  // names that step in a failure.
  auto check_world = [&rig](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(rig.world().Has("port_common"));
    EXPECT_TRUE(rig.world().Has("port_loading"));
    EXPECT_EQ(rig.scene().ParentName("port_common"), platform::roots::kInterface);
    EXPECT_EQ(rig.scene().GetNum("port_common", Num::pos_z), 9980);
    EXPECT_EQ(rig.scene().ParentName("port_loading"), "port_common");
    EXPECT_EQ(rig.scene().GetNum("port_loading", Num::pos_z), 99);
    // One world's subscriptions only: nothing is left over from the last.
    EXPECT_EQ(rig.platform().bus().Count(platform::notices::kSendNotifications), 1u);
    EXPECT_EQ(rig.platform().bus().Count(platform::notices::kLoadingComplete), 0u);
  };
  check_world("launch");
  const int inits = rig.LogCount("port_common.Init()");
  EXPECT_GE(inits, 1);

  // The handshake is left waiting for its notice when the level switches. Its subscription has to
  // go with the old world, and the new world must not count as started because of it. The zero
  // count in check_world and the IsGameStarted check below cover both.
  rig.Run([&] { rig.hubs().port_common.CheckConnections([] {}); });
  rig.Run([&] { rig.hubs().common.LevelSwitch("level1", std::nullopt); });
  rig.Wait(0.5);
  check_world("chapter switch");
  EXPECT_GT(rig.LogCount("port_common.Init()"), inits);
  EXPECT_FALSE(rig.hubs().port_common.IsGameStarted());

  rig.Restart();
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  check_world("restart");
}

// The continuation must not run inside CheckConnections itself. The notice arrives with the next
// tick, and only then does the continuation run, the game count as started and the subscription go
// away.
TEST(PortModules, HandshakeRunsItsContinuationAtTheNoticeSentStraightBack) {
  PortRig rig;
  game::PortCommonHub& hub = rig.hubs().port_common;
  int runs = 0;
  EXPECT_FALSE(hub.IsGameStarted());
  rig.Run([&] { hub.CheckConnections([&runs] { ++runs; }); });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(rig.LogCount("CheckConnections"), 1);
  rig.platform().Advance(kTick);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(hub.IsGameStarted());
  EXPECT_EQ(rig.platform().bus().Count(platform::notices::kLoadingComplete), 0u);

  // A later notice runs nothing; a second handshake waits for its own.
  rig.Run([&] { rig.platform().bus().Send(platform::notices::kLoadingComplete); });
  EXPECT_EQ(runs, 1);
  int second = 0;
  // Two requests are made before either is answered. Had both continuations run, the result would
  // be 11, and the first alone would give 1, so 10 proves that only the later one ran.
  rig.Run([&] { hub.CheckConnections([&second] { ++second; }); });
  rig.Run([&] { hub.CheckConnections([&second] { second += 10; }); });
  rig.Wait(0.1);
  EXPECT_EQ(second, 10) << "the latest continuation replaces the earlier one";
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(hub.IsGameStarted());
}

TEST(PortModules, AppPauseRaisesTheReminderRequestAndTheListIsKept) {
  PortRig rig;
  // The clock is fixed before the notice is sent, so the module and the expected list built
  // afterwards read the same local time. Without that, a second passing between the two would
  // change the reminder times.
  rig.platform().device().SetFixedTime(std::time_t{86400 * 400});
  rig.Run([&] { rig.platform().bus().Send(platform::notices::kAppPaused); });
  const platform::Value first = rig.platform().bridge().LastNotifications();
  game::NotificationList expected;
  game::AppendAbsenceReminders(expected, rig.platform().device().LocalTime());
  EXPECT_EQ(first, game::NotificationRecord(expected));

  // A minute later the waits differ, so a list cached from the first pause would fail here. The
  // count of 2 at the end shows that each pause raises exactly one request.
  rig.platform().device().SetFixedTime(std::time_t{86400 * 400 + 60});
  rig.Run([&] { rig.platform().bus().Send(platform::notices::kAppPaused); });
  const platform::Value second = rig.platform().bridge().LastNotifications();
  game::NotificationList later;
  game::AppendAbsenceReminders(later, rig.platform().device().LocalTime());
  EXPECT_EQ(second, game::NotificationRecord(later)) << "each list reads the clock at its request";
  EXPECT_NE(second, first);
  EXPECT_EQ(rig.platform().bridge().Count(platform::NativeBridge::kNotificationUpdate), 2u);
}

TEST(PortModules, CommonGettersPassTheServicesThrough) {
  PortRig rig;
  game::Cmn& cmn = rig.hubs().cmn;
  // With no answer from the native side the getter falls back to "UNKNOWN" instead of an empty
  // string.
  EXPECT_EQ(cmn.GetUserId(), "UNKNOWN");
  rig.platform().bridge().SetAnswers(platform::Value{
      {"getUserId", "u-42"},
      {"getComponentVersion", {{"game", "1.4"}, {"server", "7"}, {"content", "c3"}}}});
  EXPECT_EQ(cmn.GetUserId(), "u-42");
  EXPECT_EQ(cmn.GetVersionGame(), "1.4");
  EXPECT_EQ(cmn.GetVersionServer(), "7");
  EXPECT_EQ(cmn.GetVersionContent(), "c3");
  // The empty server address is expected for a build that is neither a cheat nor an editor one, so
  // the test stops here if the rig's device is either.
  ASSERT_FALSE(rig.platform().device().CheatBuild() || rig.platform().device().EditorBuild());
  EXPECT_EQ(cmn.GetUrlServer(), "");
  // The first remaining progress name is the trigger not yet done. When the list is empty the
  // getter answers "not_progress".
  EXPECT_EQ(rig.hubs().port_common.GetLastTriggerNotDone(),
            rig.world().game().progress_names.empty() ? "not_progress"
                                                      : rig.world().game().progress_names.front());
  EXPECT_EQ(rig.LogCount("u-42"), 0) << "no trace carries the user id";
}

TEST(PortModules, RootSwitchesActOnTheWholeLayer) {
  PortRig rig;
  game::PortCommonHub& hub = rig.hubs().port_common;
  rig.Run([&] { hub.InputOff(); });
  EXPECT_FALSE(hub.GetInput());
  rig.Run([&] { hub.InputOn(); });
  EXPECT_TRUE(hub.GetInput());
  // Hiding clears both the opacity and the active flag of the root, so the layer stops working as
  // well as showing.
  rig.Run([&] { hub.VisibleOff(); });
  EXPECT_FALSE(hub.GetVisible());
  EXPECT_EQ(rig.scene().GetNum("port_common", Num::alp), 0);
  EXPECT_EQ(rig.scene().GetNum("port_common", Num::active), 0);
  rig.Run([&] { hub.VisibleOn(); });
  EXPECT_TRUE(hub.GetVisible());
  EXPECT_EQ(rig.scene().GetNum("port_common", Num::alp), 1);

  // With the root object gone, both getters must answer false instead of reading a parameter of a
  // missing object.
  rig.scene().Delete("port_loading");
  rig.scene().Delete("port_common");
  EXPECT_FALSE(hub.GetInput());
  EXPECT_FALSE(hub.GetVisible());
}

TEST(PortModules, ButtonsSizeToTheirContentsAndRowsCentre) {
  PortRig rig;
  game::PortCommonHub& hub = rig.hubs().port_common;
  platform::SceneGraph& scene = rig.scene();
  scene.Create(platform::ObjectKind::Grd, "grd_ok", "port_common");
  scene.Create(platform::ObjectKind::Obj, "but_ok", "grd_ok");
  // The button has no measured contents and no width is requested, so the 240 minimum applies. The
  // grid's outer points go to -120 and 120, and the input rectangle follows the same width so that
  // the tap area matches the picture.
  rig.Run([&] { hub.SetButtonWidth("ok", std::nullopt); });
  const platform::Value points = scene.GetParam("grd_ok", "points");
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(points[0][0], -120);
  EXPECT_EQ(points[7][0], 120);
  EXPECT_EQ(scene.GetNum("but_ok", Num::inputrect_w), 240);

  // A parked button is measured on the layer and handed back.
  scene.Create(platform::ObjectKind::Grd, "grd_far", platform::roots::kStorage);
  scene.Create(platform::ObjectKind::Spr, "spr_far_icon", "grd_far");
  // The measured width includes the scale: 200 * 2 = 400, and with 70 of margins that is 470. This
  // is more than the requested 300, so the right edge lies at 470 / 2 = 235.
  scene.SetNum("spr_far_icon", Num::width, 200);
  scene.SetNum("spr_far_icon", Num::scale_x, 2);
  rig.Run([&] { hub.SetButtonWidth("far", 300); });
  EXPECT_EQ(scene.GetParam("grd_far", "points")[3][0], 235);
  EXPECT_EQ(scene.ParentName("grd_far"), platform::roots::kStorage);

  for (const char* name : {"spr_a", "spr_b"})
    scene.Create(platform::ObjectKind::Spr, name, "port_common");
  scene.SetNum("spr_a", Num::width, 100);
  scene.SetNum("spr_b", Num::width, 50);
  // Without a gap the default applies. The positions below are those of a gap of 15: 100 + 15 + 50
  // = 165, which starts the row at -82.5.
  rig.Run([&] { hub.SetObjectsCentered({"spr_a", "spr_b"}, std::nullopt); });
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::pos_x), -32.5);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_b", Num::pos_x), 57.5);

  scene.Create(platform::ObjectKind::Txt, "txt_ok", "grd_ok");
  // A style changes the grid's picture and the label's shadow and outline together. An unknown
  // style, tried below, leaves the picture as it was and only traces.
  rig.Run([&] { hub.SetButtonColor("ok", hub.colors.GREEN); });
  EXPECT_EQ(scene.GetParam("grd_ok", "res"), hub.colors.GREEN);
  EXPECT_EQ(scene.GetParam("txt_ok", "shadow"), true);
  EXPECT_EQ(scene.GetNum("txt_ok", Num::outline), 1);
  rig.Run([&] { hub.SetButtonColor("ok", "purple"); });
  EXPECT_EQ(scene.GetParam("grd_ok", "res"), hub.colors.GREEN);
  EXPECT_EQ(rig.LogCount("unknown style 'purple'"), 1);
  rig.Run([&] { hub.SetButtonWidth("missing", std::nullopt); });
  EXPECT_EQ(rig.LogCount("no object 'grd_missing'"), 1);
}

TEST(PortModules, LoadingOverlayFadesAndTurns) {
  PortRig rig(testing_support::PortDevice("ios", "phone"));
  platform::SceneGraph& scene = rig.scene();
  const game::AppSize app = rig.hubs().port_common.GetAppSize();
  const game::RescaleParam fit = rig.hubs().port_common.GetRescaleParam();
  EXPECT_DOUBLE_EQ(scene.GetNum("obj_port_loading_wrapper", Num::scale_x), fit.scale_x);
  EXPECT_DOUBLE_EQ(scene.GetNum("obj_port_loading_wrapper", Num::scale_y), fit.scale_y);
  // Both axes are scaled by the width divided by 32; the height plays no part, so the back keeps
  // its proportions.
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_port_loading_back", Num::scale_x), app.w / 32);
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_port_loading_back", Num::scale_y), app.w / 32);

  // The request goes in through the native bridge, so these checks cover the whole path from a
  // portInterface call to the overlay and not just the module's own methods.
  auto ask = [&rig](const char* action) {
    rig.Run([&] {
      rig.platform().bridge().Call("portInterface", platform::Value{{"args", {"loading", action}}});
    });
  };
  ask("show");
  // Input is switched on at once, while the overlay is still fully transparent. It therefore takes
  // taps from the first moment and not only when the fade ends.
  EXPECT_EQ(scene.GetNum("port_loading", Num::input), 1);
  EXPECT_EQ(scene.GetNum("port_loading", Num::alp), 0);
  rig.Wait(0.15);
  EXPECT_GT(scene.GetNum("port_loading", Num::alp), 0);
  EXPECT_LT(scene.GetNum("port_loading", Num::alp), 1);
  rig.Wait(0.2);
  EXPECT_EQ(scene.GetNum("port_loading", Num::alp), 1);
  rig.Wait(0.6);  // about half a turn in 1 s
  // The waits since the show request add up to 0.95 s, so the angle is compared with a tolerance
  // of 0.12 radians, about 7 degrees. The minus sign fixes the direction of the turn.
  EXPECT_NEAR(scene.GetNum("spr_port_loading", Num::ang), -std::numbers::pi, 0.12);

  ask("hide");
  // Hiding works the other way round: input is released immediately and the opacity fades
  // afterwards. The object's visible flag stays 1 even at the end, so code that asks whether the
  // overlay shows must look at the opacity.
  EXPECT_EQ(scene.GetNum("port_loading", Num::input), 0);
  EXPECT_EQ(scene.GetNum("port_loading", Num::alp), 1);
  rig.Wait(0.4);
  EXPECT_EQ(scene.GetNum("port_loading", Num::alp), 0);
  EXPECT_EQ(scene.GetNum("port_loading", Num::visible), 1);
  // A hide asked of an overlay that is already transparent starts from full opacity again, because
  // the fade does not begin from the current value.
  ask("hide");
  EXPECT_EQ(scene.GetNum("port_loading", Num::alp), 1) << "each fade runs whole";
  ask("blink");
  EXPECT_EQ(rig.LogCount("unknown loading action 'blink'"), 1);
}

TEST(PortModules, BadStartsAndEarlyRequestsOnlyTrace) {
  PortRig rig;
  // The loading overlay started without the port root.
  rig.scene().Delete("port_loading");
  rig.scene().Delete("port_common");
  rig.Run([&] { rig.world().LoadModule(game::paths::kPortLoading); });
  auto* loading = rig.world().FindAs<game::PortLoadingModule>("port_loading");
  ASSERT_NE(loading, nullptr);
  // Init finds no parent to attach to and must trace and return. Show is then called on the same
  // half-started module and must cope with its objects not being there.
  rig.Run([&] { loading->Init(); });
  EXPECT_EQ(rig.LogCount("port_loading Init not obj port_common"), 1);
  rig.Run([&] { loading->Show(); });

  // A handshake asked of a port layer not yet initialised reaches no one.
  game::PortCommonHub early;
  early.CheckConnections([] { ADD_FAILURE() << "ran before Init"; });
  EXPECT_FALSE(early.IsGameStarted());
  EXPECT_EQ(rig.LogCount("hub entry port_common.CheckConnections is not set"), 1);
  rig.Wait(0.1);
  rig.Run([&] {
    rig.platform().bridge().Call("portInterface", platform::Value{{"args", {"sideways"}}});
  });
  EXPECT_EQ(rig.LogCount("unknown window kind 'sideways'"), 1);
}

}  // namespace
