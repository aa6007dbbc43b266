#pragma once
// The menu's launch checks (a data folder that cannot be written, then forced
// screen mode, then sound device, then the profile), the end of the
// frame-rate check, and the storing of the hint and skip timers when the
// application closes in a chapter.
#include <string_view>

namespace game {

class World;

class LaunchChecks {
 public:
  // The native bridge's answers: true when the platform forced full screen.
  static constexpr std::string_view kForcedFullScreen = "isForcedFullScreen";

  // The box that tells the player nothing will be saved; its button goes on
  // with the checks.
  static constexpr std::string_view kNoSaveBox = "nosave";
  static constexpr std::string_view kNoSaveHandler = "NoSave";

  explicit LaunchChecks(World& world) : world_(world) {}

  // The first check: the box when the data folder cannot be written (a real
  // write tells), else the screen-mode check at once.
  void SaveFolderCheck();
  void CheckForceFullScreen();
  void SoundDeviceCheck();
  // The end action of the timer "tmr_common_fps".
  void FpsCheck(bool show_again);
  void SaveInterfaceTimers();

  bool is_sounddevicechecked() const { return is_sounddevicechecked_; }

 private:
  World& world_;
  bool is_sounddevicechecked_ = false;
};

}  // namespace game
