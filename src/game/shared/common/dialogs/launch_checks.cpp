/*
 * Runs the launch checks as a chain in which each step either calls the next one or opens a dialog
 * and returns, leaving the rest to that dialog's buttons. When MenuFromGame is true no step opens
 * its dialog, so the chain runs through to SetCurrentProfile. Apart from the chain, the code ends
 * the frame-rate timer and copies the interface's hint and skip times into the current progress
 * set.
 */
#include "game/shared/common/dialogs/launch_checks.h"

#include <fmt/format.h>

#include "game/shared/common/common_module.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/data_folder.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void LaunchChecks::SaveFolderCheck() {
  const platform::DataFolderCheck folder =
      platform::CheckDataFolder(world_.platform().Options().data_dir);
  world_.log().Write(fmt::format("common.SaveFolderCheck: data folder writable {}{}",
                                 folder.writable,
                                 folder.writable ? "" : " (" + folder.reason + ")"));
  if (!folder.writable && !dialogs::MenuFromGame(world_)) {
    dialogs::Show(world_, "common", std::string(kNoSaveBox), false);
    return;
  }
  CheckForceFullScreen();
}

void LaunchChecks::CheckForceFullScreen() {
  // The type is tested before the value is taken, so an answer that is not a boolean counts as not
  // forced and the chain goes on.
  const Value forced = world_.platform().bridge().Call(kForcedFullScreen, Value::object());
  const bool is_forced = forced.is_boolean() && forced.get<bool>();
  world_.log().Write(fmt::format("common.CheckForceFullScreen: forced {}", is_forced));
  if (is_forced && !dialogs::MenuFromGame(world_)) {
    dialogs::Show(world_, "togglescreen", std::nullopt, false);
    return;
  }
  SoundDeviceCheck();
}

void LaunchChecks::SoundDeviceCheck() {
  platform::Platform& platform = world_.platform();
  const bool no_device = !platform.sound().HasDevice();
  world_.log().Write(fmt::format("common.SoundDeviceCheck: no sound device {}", no_device));
  // Set before the branch: it records that the check has run, not that a device was found.
  is_sounddevicechecked_ = true;
  if (no_device && !dialogs::MenuFromGame(world_)) {
    // MessageBox::NoAudio undoes this switch-off and calls SetCurrentProfile, which this branch
    // leaves out by returning early.
    dialogs::SetShowWindowEnabled(world_, false);
    dialogs::Show(world_, "common", std::string("noaudio"), false);
    world_.hubs().common.ProfileInit();
    return;
  }
  dialogs::SetCurrentProfile(world_);
}

void LaunchChecks::FpsCheck(bool /*show_again*/) {
  platform::Platform& platform = world_.platform();
  // The timer may already be gone; the check is marked done in either case.
  if (platform.scene().Exists(Profiles::kFpsTimer)) {
    platform.timers().Stop(Profiles::kFpsTimer);
    platform.scene().Delete(Profiles::kFpsTimer);
  }
  if (auto* common = world_.FindAs<CommonModule>(CommonModule::kName))
    common->fps_check().is_checkdone = true;
}

void LaunchChecks::SaveInterfaceTimers() {
  const auto* rooms = world_.FindAs<RoomModule>(RoomModule::kName);
  const std::string room = rooms ? rooms->GetCurrent() : std::string();
  ProfileRecord& record = world_.record();
  Hubs& hubs = world_.hubs();
  const auto set = record.progress.find(record.currentprogress);
  if (set != record.progress.end()) {
    // A room "mg_clock" belongs to the event "win_clock". Its skip time is stored just while that
    // event is started and not done.
    if (room.starts_with("mg_")) {
      const std::string event = "win_" + room.substr(3);
      const auto entry = set->second.events.find(event);
      if (entry != set->second.events.end() && entry->second.start != 0 &&
          entry->second.done == 0) {
        entry->second.skiptimer = hubs.interface.ButtonSkipGetTime();
        world_.log().Write(fmt::format("common.SaveInterfaceTimers: {} skiptimer {}", event,
                                       *entry->second.skiptimer));
      }
    }
    // The hint time belongs to the whole set, so it is stored whatever the room is.
    set->second.common.hinttimer = hubs.interface.ButtonHintGetTime();
    world_.log().Write(
        fmt::format("common.SaveInterfaceTimers: hinttimer {}", set->second.common.hinttimer));
  }
  hubs.common_impl.SaveInterfaceTimers();
}

}  // namespace game
