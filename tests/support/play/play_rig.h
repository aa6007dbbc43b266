#pragma once
// A chapter as a player meets it, on a desktop or a phone: the chapter the
// setup names (ChapterPlaySetup for one of the game's catalogue), begun by a
// new player in casual mode, or at its start as the previous chapter's end
// leaves the record. The player's moves go through the input injector and
// the clock only; the rig reads the screen for the script's checks.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/profile/profile_record.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/player_profile.h"

namespace testing_support {

struct PlaySetup {
  // Desktop by default; a phone as `--platform android --device phone`.
  platform::DeviceProfile device = {};
  // The chapter played and what it runs on; no default.
  ChapterRigSetup chapter;
};

inline platform::DeviceProfile PhoneDevice() {
  platform::DeviceProfile device = {};
  device.platform = "android";
  device.device = "phone";
  return device;
}

class PlayRig : public ChapterRig {
 public:
  static constexpr const char* kBarLeft = "obj_int_inventory_btn_left";
  static constexpr const char* kBarRight = "obj_int_inventory_btn_right";
  // How long a step may keep input locked or the game busy before it fails.
  static constexpr double kIdleBound = 60.0;

  explicit PlayRig(const PlaySetup& setup)
      : ChapterRig(WithDevice(setup)), chapter_(setup.chapter.chapter.Name()) {}

  // Runs before each run of the game starts (the first and every restart).
  std::function<void(platform::Platform&)> on_run = {};

  // A new player in casual mode starts the chapter.
  void Begin() {
    AddPlayerProfile(platform().profiles(), static_cast<int>(game::GameMode::casual));
    StartRun();
  }
  // The chapter's start as a player meets it: after the previous chapter's
  // end, from the record it leaves; for the first chapter, a new player.
  void BeginAtChapterStart() {
    if (std::optional<game::ProfileRecord> record = ChapterStartRecord(Table()))
      BeginSaved(*record);
    else
      Begin();
  }
  // A player whose saved game is `record` goes on with it from the play
  // choice, as after the end of the chapter before.
  void BeginSaved(const game::ProfileRecord& record) {
    NewProfile();
    Save(record);
    if (on_run) on_run(platform());
    ContinueSaved();
    Wait(0.5);
  }
  // Quits as the window does (the closing notice saves), then the next run
  // continues the saved game.
  void QuitAndRestart() {
    platform().Close();
    Restart();
    if (on_run) on_run(platform());
    ContinueSaved();
    Wait(0.5);
  }

  bool Exists(const std::string& object) { return scene().Exists(object); }
  // What play would hit at the object's middle is the object itself, as
  // the injector asks before a click.
  bool TakesClick(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    if (!o || !platform::TakesInput(scene(), *o) || !platform().input().Enabled()) return false;
    return platform().input().HitAt(platform::InputAreaCentre(scene(), *o)) == o;
  }
  // The hand that the games' solvers play with, here the input injector's;
  // the window's player has the same verbs.
  bool Click(std::string_view object) { return platform().Click(object); }
  bool PressAt(platform::Vec2 at) {
    platform().input().MouseMove(at);
    platform().input().MouseDown(at);
    return true;
  }
  void MoveTo(platform::Vec2 at) { platform().input().MouseMove(at); }
  bool ReleaseAt(platform::Vec2 at) {
    platform().input().MouseUp(at);
    return true;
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
  // As the play choice does: into the chapter the saved record is in, the
  // rig's own when the record names none.
  void ContinueSaved() {
    platform().Launch(game::paths::kCommon);
    Run([&] {
      hubs().common.LoadCurrent();
      game::ProfileRecord& record = world().record();
      const std::string saved = record.progress[record.currentprogress].common.chapter;
      hubs().common.LevelSwitch(saved.empty() ? chapter_ : saved, std::nullopt);
    });
  }
  static ChapterRigSetup WithDevice(const PlaySetup& play) {
    ChapterRigSetup setup = play.chapter;
    setup.device = play.device;
    return setup;
  }
  std::string chapter_;

  static int IndexOf(const game::InventoryWidget& bar, const std::string& item) {
    const std::vector<game::InventoryEntry>& entries = bar.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].name == item) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace testing_support
