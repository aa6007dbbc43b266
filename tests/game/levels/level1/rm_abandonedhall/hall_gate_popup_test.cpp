// A room title in chapter 1, through the rules layer's popup as a gate's
// hover shows it: after the delay it stands for 2 s, then shrinks and fades
// out over 0.2 s while nothing else touches it.
#include <gtest/gtest.h>

#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "support/play/play_rig.h"

namespace {

using platform::Num;
using testing_support::PlayRig;

void Shows(const platform::DeviceProfile& device) {
  PlayRig rig(
      {.device = device, .chapter = testing_support::ChapterPlaySetup(game::level1::Level1Spec())});
  rig.Begin();
  ASSERT_TRUE(rig.WaitInputFree());
  platform::SceneGraph& scene = rig.scene();
  const auto visible = [&] { return scene.GetNum("obj_int_popup_impl", Num::visible) > 0.5; };
  const auto alpha = [&] { return scene.GetNum("obj_int_popup_impl", Num::alp); };
  rig.Run([&] { rig.world().hubs().common_impl.PopupShow("mediumsstudy"); });
  rig.Wait(0.3);
  EXPECT_FALSE(visible()) << "not before the 0.35 s delay";
  rig.Wait(0.1);  // shown at 0.35 s
  ASSERT_TRUE(visible());
  EXPECT_EQ(scene.GetParam("txt_int_popup", "text").get<std::string>(), "pop_mediumsstudy");
  rig.Wait(1.9);  // 2.3 s: standing
  EXPECT_TRUE(visible());
  EXPECT_DOUBLE_EQ(alpha(), 1.0);
  rig.Wait(0.15);  // 2.45 s: 0.1 s into the shrink
  EXPECT_TRUE(visible());
  EXPECT_LT(alpha(), 1.0);
  rig.Wait(0.2);  // 2.65 s: gone
  EXPECT_FALSE(visible());
  EXPECT_FALSE(rig.world().hubs().port.active_popup);
}

TEST(AbandonedHallGatePopup, TheRoomTitleShrinksAwayTwoSecondsAfterItShowed) {
  for (const platform::DeviceProfile& device :
       {platform::DeviceProfile{}, testing_support::PhoneDevice()}) {
    SCOPED_TRACE(device.device);
    Shows(device);
  }
}

}  // namespace
