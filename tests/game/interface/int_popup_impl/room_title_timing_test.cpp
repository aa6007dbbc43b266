// A room title in chapter 1's first room, as resting the pointer on its exit
// asks for it: it shows 0.35 s after the pointer came, stands for 2 s even
// while the pointer stays, and has shrunk away 0.2 s later.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/play/play_rig.h"

namespace {

using platform::Num;
using testing_support::PlayRig;

constexpr double kTick = 1.0 / 60.0;

TEST(RoomTitleTiming, ShowsAfterTheDelayAndLeavesTwoSecondsAfterItShowed) {
  for (const bool widescreen : {true, false}) {
    SCOPED_TRACE(widescreen ? "wide" : "4:3");
    PlayRig rig(
        {.chapter = testing_support::ChapterPlaySetup(testing_support::GameChapter("level1"))});
    rig.platform().SetWidescreen(widescreen);
    rig.Begin();
    ASSERT_TRUE(rig.WaitInputFree());
    platform::SceneGraph& scene = rig.scene();
    const auto visible = [&] { return scene.GetNum("obj_int_popup_impl", Num::visible) > 0.5; };
    const auto alpha = [&] { return scene.GetNum("obj_int_popup_impl", Num::alp); };
    // What a pointer resting on the study's exit to the hall asks for.
    rig.Run([&] { rig.world().hubs().common_impl.PopupShow("abandonedhall"); });
    const double came = rig.platform().Now();
    while (!visible() && rig.platform().Now() - came < 1.0) rig.platform().Advance(kTick);
    ASSERT_TRUE(visible());
    const double shown = rig.platform().Now();
    EXPECT_NEAR(shown - came, 0.35, 1.5 * kTick);
    EXPECT_EQ(scene.GetParam("txt_int_popup", "text").get<std::string>(), "pop_abandonedhall");

    const auto until = [&](double t) { rig.platform().Advance(shown + t - rig.platform().Now()); };
    until(2.0 - 2 * kTick);  // standing
    EXPECT_TRUE(visible());
    EXPECT_DOUBLE_EQ(alpha(), 1.0);
    until(2.1);  // half way through the shrink
    EXPECT_TRUE(visible());
    EXPECT_GT(alpha(), 0.0);
    EXPECT_LT(alpha(), 1.0);
    until(2.2 + 2 * kTick);  // gone
    EXPECT_FALSE(visible());
  }
}

}  // namespace
