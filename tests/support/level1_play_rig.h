#pragma once
// Chapter 1 as a new player meets it: the real chapter on the game's own
// assets, a fresh profile in casual mode, on a desktop or a phone. The
// player's moves go through the input injector and the clock only; the rig
// reads the screen for the script's checks.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/profile/game_mode.h"
#include "game/shared/profile/profile_record.h"
#include "platform/hit_test.h"
#include "support/level1_rig.h"
#include "support/level2_stand_in.h"
#include "support/player_profile.h"

namespace testing_support {

struct Level1PlaySetup {
  // Desktop by default; a phone as `--platform android --device phone`.
  platform::DeviceProfile device = {};
  // Another chapter of a catalogue to play; none: chapter 1, with chapter
  // 2's stand-in noting the switch at its end.
  std::optional<ChapterRigSetup> chapter = {};
};

inline platform::DeviceProfile PhoneDevice() {
  platform::DeviceProfile device = {};
  device.platform = "android";
  device.device = "phone";
  return device;
}

class Level1PlayRig : public ChapterRig {
 public:
  static constexpr const char* kBarLeft = "obj_int_inventory_btn_left";
  static constexpr const char* kBarRight = "obj_int_inventory_btn_right";
  // How long a step may keep input locked or the game busy before it fails.
  static constexpr double kIdleBound = 60.0;

  explicit Level1PlayRig(const Level1PlaySetup& setup = {})
      : ChapterRig(WithDevice(setup)) {}

  // Runs before each run of the game starts (the first and every restart).
  std::function<void(platform::Platform&)> on_run = {};

  // A new player in casual mode starts the chapter.
  void Begin() {
    AddPlayerProfile(platform().profiles(), static_cast<int>(game::GameMode::casual));
    StartRun();
  }
  // Quits as the window does (the closing notice saves), then the next run
  // continues the saved game.
  void QuitAndRestart() {
    platform().Close();
    Restart();
    StartRun();
  }

  bool Exists(const std::string& object) { return scene().Exists(object); }
  // What play would hit at the object's middle is the object itself, as
  // the injector asks before a click.
  bool TakesClick(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    if (!o || !platform::TakesInput(scene(), *o) || !platform().input().Enabled()) return false;
    return platform().input().HitAt(platform::InputAreaCentre(scene(), *o)) == o;
  }
  // Waits until nothing locks input, within the idle bound.
  bool WaitInputFree() {
    for (double t = 0.0; t < kIdleBound; t += 0.1) {
      if (InputFree()) return true;
      Wait(0.1);
    }
    return InputFree();
  }
  // Scrolls the bar by its arrows until the item's slot is in view.
  bool BringIntoView(const std::string& item) {
    auto* bar = world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName);
    if (!bar) return false;
    for (int tries = 0; tries < 40; ++tries) {
      const int index = IndexOf(*bar, item);
      if (index < 0) return false;
      const int left = bar->LeftIndex();
      if (index >= left && index < left + bar->VisibleSlots()) return true;
      if (!platform().Click(index < left ? kBarLeft : kBarRight)) return false;
      Wait(0.5);
    }
    return false;
  }

 private:
  void StartRun() {
    if (on_run) on_run(platform());
    Start();
    Wait(0.5);
  }
  // Chapter 2's stand-in notes the switch at the chapter's end.
  static ChapterRigSetup WithDevice(const Level1PlaySetup& play) {
    if (play.chapter) {
      ChapterRigSetup setup = *play.chapter;
      setup.device = play.device;
      return setup;
    }
    ChapterRigSetup setup = Level1RigSetup();
    setup.device = play.device;
    setup.content = [content = setup.content](platform::ModuleRegistry& registry,
                                              ChapterJournal& journal) {
      content(registry, journal);
      RegisterLevel2StandIn(registry, journal);
    };
    return setup;
  }
  static int IndexOf(const game::InventoryWidget& bar, const std::string& item) {
    const std::vector<game::InventoryEntry>& entries = bar.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == item) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace testing_support
