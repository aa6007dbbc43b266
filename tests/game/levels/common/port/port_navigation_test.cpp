// Room switches and zone changes reach the port table in the framework's
// order, on phones, tablets and desktops: exit glow, video resize, the zoom
// reset, zoom and multitouch, the tap block and the popup hiding.
#include <gtest/gtest.h>

#include "game/levels/common/port/exit_glow.h"
#include "game/levels/common/port/tap_lockers.h"
#include "game/levels/common/port/video_resize.h"
#include "game/levels/common/port/zoom_scale.h"
#include "game/shared/hubs.h"
#include "support/port/port_rig.h"

namespace {

using testing_support::PortRig;

struct Profile {
  const char* name;
  platform::DeviceProfile device;
};

std::vector<Profile> Profiles() {
  return {{"phone", testing_support::Phone()},
          {"tablet", testing_support::Tablet()},
          {"desktop", testing_support::Desktop()}};
}

// Notes every touch call with the number of zoom resets seen so far, then
// passes it on to parts of the same world.
class Spies {
 public:
  explicit Spies(PortRig& rig)
      : rig_(rig), glow_(rig.world()), video_(rig.world()), zoom_(rig.world()), taps_(rig.world()) {
    game::Port& port = rig.port();
    port.GrmLightOn = [this](const std::string& room) {
      Note("GrmLightOn " + room);
      glow_.GrmLightOn(room);
    };
    port.VideoResizeInRoom = [this](const std::string& room) {
      Note("VideoResizeInRoom " + room);
      video_.VideoResizeInRoom(room);
    };
    port.Scale = [this](int enable, const std::optional<std::string>& room) {
      Note(fmt::format("Scale {} {}", enable, room.value_or("-")));
      zoom_.Scale(enable, room);
    };
    port.TapDown = [this](std::optional<double> s) {
      Note(fmt::format("TapDown {}", s.value_or(-1)));
      taps_.TapDown(s);
    };
    rig.hubs().interface.PopupHide = [this] { Note("PopupHide"); };
  }
  std::vector<std::string> Take() { return std::exchange(notes_, {}); }

 private:
  void Note(const std::string& what) {
    notes_.push_back(fmt::format("{} (resets {})", what, rig_.touch().ZoomResets()));
  }
  PortRig& rig_;
  game::ExitGlow glow_;
  game::VideoResize video_;
  game::ZoomScale zoom_;
  game::TapLockers taps_;
  std::vector<std::string> notes_;
};

TEST(PortNavigation, RoomAndZoneChangesReachThePortInOrderOnEveryProfile) {
  for (const Profile& p : Profiles()) {
    SCOPED_TRACE(p.name);
    PortRig rig(p.device);
    Spies spies(rig);
    const std::size_t r = rig.touch().ZoomResets();
    const auto at = [r](const std::string& what, std::size_t more) {
      return fmt::format("{} (resets {})", what, r + more);
    };

    rig.port().active_popup = true;
    rig.GotoRoom("ho_desk");
    EXPECT_EQ(spies.Take(), (std::vector<std::string>{
                                at("GrmLightOn ho_desk", 0), at("VideoResizeInRoom ho_desk", 0),
                                at("Scale 1 ho_desk", 1), at("PopupHide", 1)}));
    EXPECT_FALSE(rig.port().active_popup);
    // Hidden-object scenes zoom everywhere, the desktop only keeps the switch.
    EXPECT_TRUE(rig.touch().ZoomEnabled());
    EXPECT_TRUE(rig.touch().MultitouchEnabled());
    rig.Wait(1.0);

    rig.GotoRoom("rm_hall");
    spies.Take();
    EXPECT_FALSE(rig.touch().ZoomEnabled());
    rig.Wait(1.0);

    rig.port().active_popup = true;
    const double opened = rig.platform().Now();
    rig.GotoSubRoom("zz_cabinet");
    EXPECT_EQ(spies.Take(), (std::vector<std::string>{at("TapDown 0.5", 3), at("Scale 0 -", 3),
                                                      at("PopupHide", 3)}));
    EXPECT_TRUE(rig.Blocked());
    EXPECT_FALSE(rig.touch().ZoomEnabled());
    rig.Wait(0.45);
    EXPECT_TRUE(rig.Blocked());
    rig.Wait(0.1);
    EXPECT_FALSE(rig.Blocked());
    EXPECT_NEAR(rig.platform().Now() - opened, 0.55, 0.02);
    rig.Wait(1.0);

    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
    // No popup shows now: nothing is hidden.
    EXPECT_EQ(spies.Take(),
              (std::vector<std::string>{at("TapDown 0.5", 3), at("Scale 1 rm_hall", 3)}));
    EXPECT_TRUE(rig.Blocked());
    rig.Wait(0.55);
    EXPECT_FALSE(rig.Blocked());
  }
}

TEST(PortNavigation, MultitouchFollowsTheDeviceWhileZoomStaysOffOutsideScenes) {
  struct Case {
    const char* name;
    platform::DeviceProfile device;
    std::vector<bool> multitouch;  // over a zone opened and closed again
  };
  // Scale switches it on every device; the framework's own rule follows on
  // phones and tablets, when the zone opens and when the room is back.
  const std::vector<Case> cases = {
      {"phone", testing_support::Phone(), {false, false, false, true}},
      {"tablet", testing_support::Tablet(), {false, false, false, false}},
      {"desktop", testing_support::Desktop(), {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortRig rig(c.device);
    rig.touch().ClearJournal();
    rig.GotoRoom("rm_study");
    rig.Wait(1.0);
    rig.GotoRoom("rm_hall");
    rig.Wait(1.0);
    rig.touch().ClearJournal();
    rig.GotoSubRoom("zz_cabinet");
    rig.Wait(1.0);
    rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
    rig.Wait(1.0);
    EXPECT_EQ(rig.touch().Switches("multitouch"), c.multitouch);
    EXPECT_EQ(rig.touch().Switches("zoom"), (std::vector<bool>{false, false}));
    EXPECT_EQ(rig.touch().Switches("zoom_reset"), (std::vector<bool>{true}));
    EXPECT_FALSE(rig.touch().ZoomEnabled());
  }
}

}  // namespace
