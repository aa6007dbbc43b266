/*
 * Keeps the world's typed record and the platform's profile store in step: a save pushes the
 * record into the store before writing, and a load pulls it back only after the store has loaded.
 * Switching profiles chains these steps: the store changes its current profile, the record starts
 * fresh, the check loads the saved one over it, and all is saved. The check also decides what the
 * player sees next: an error dialog, the new-profile dialog, or the loaded settings applied and
 * the frame-rate timer started.
 */
#include "game/shared/common/profiles.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/menu_room_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/hubs/common_profiles.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/scene_graph.h"

namespace game {

using platform::ProfileStore;
using platform::Value;

namespace {

constexpr std::string_view kTimerRoot = "cmn_timers";

}  // namespace

Profiles::Profiles(World& world) : world_(world) {}

void Profiles::Publish(CommonProfiles& hub) {
  // The stored functions hold a pointer to this object, so it must stay alive for as long as the
  // hub may call them.
  hub.ProfileInit = [this] { ProfileInit(); };
  hub.ProgressReset = [this](const std::string& prg, const std::optional<ProgressCommon>& save) {
    ProgressReset(prg, save);
  };
  hub.ProfileSet = [this](const std::string& name, bool needcheck) { ProfileSet(name, needcheck); };
  hub.ProfileSetIos = [this](const std::string& name, bool needcheck) {
    ProfileSetIos(name, needcheck);
  };
  hub.ProfileNameTrim = [](std::string_view name) { return ProfileNameTrim(name); };
  hub.ProfileCheck = [this] { ProfileCheck(); };
  hub.SaveAll = [this] { return SaveAll(); };
  hub.LoadCurrent = [this] { return LoadCurrent(); };
}

// The typed trace of the framework (info level), written only in developer builds.
void Profiles::Trace(std::string_view text) const {
  const auto& log_trace = world_.hubs().common.LogTrace;
  if (log_trace) log_trace(Value(2), std::string(text));
}

void Profiles::ProfileInit() {
  Trace("common.ProfileInit: a fresh profile record");
  ProfileRecord& record = world_.record();
  // This assignment wipes the whole record, the project included, so the project is put back next.
  // The rules layer's ProfileInit comes last and finds the progress types already in place.
  record = ProfileRecord{};
  record.project = project_;
  for (std::string_view type : kTypes) ProgressReset(std::string(type), std::nullopt);
  world_.hubs().common_impl.ProfileInit();
}

void Profiles::ProgressReset(const std::string& prg, const std::optional<ProgressCommon>& save) {
  // Without this test a mistyped name would add a new progress set to the record, since
  // insert_or_assign creates missing keys.
  if (std::find(kTypes.begin(), kTypes.end(), prg) == kTypes.end()) {
    world_.log().Write(
        fmt::format("common.ProgressReset: '{}' is no progress type; nothing reset", prg));
    return;
  }
  ProfileRecord& record = world_.record();
  ProgressSet fresh;
  fresh.common.gamestart = false;
  // With a `save` whose gamewin is true, the new set has gamewin true and gamestart false; without
  // `save` both are false.
  fresh.common.gamewin = save ? save->gamewin : false;
  record.progress.insert_or_assign(prg, std::move(fresh));
  // The current task and the autohide flag belong to the whole record, so resetting one type, say
  // "ext", changes them for the other types too.
  record.task_current = "none";
  if (world_.hubs().port.isPortable() == 1) record.inventory_autohide = false;
  world_.hubs().common_impl.ProgressReset(prg, save);
}

void Profiles::ProfileSet(const std::string& newprofile, bool needcheck) {
  Trace(fmt::format("common.ProfileSet( '{}', {} )", platform::ForTrace(newprofile), needcheck));
  ProfileStore& store = world_.platform().profiles();
  // Going on with an unknown name would start the previous current profile
  // afresh and save that over its record.
  if (!store.SetCurrent(newprofile)) {
    world_.log().Write(fmt::format("common.ProfileSet: no profile '{}'; nothing changed",
                                   platform::ForTrace(newprofile)));
    return;
  }
  SetMenuProfileText(store.GetCurrent().name);
  // The fresh start must come before the check: a failed load leaves the record as it is, and
  // SaveAll below would then write the previous profile's progress under the new name.
  ProfileInit();
  // The flag works opposite to its name: true skips the check, and the fresh record is what gets
  // saved.
  if (!needcheck) ProfileCheck();
  SaveAll();
}

void Profiles::ProfileSetIos(const std::string& newprofile, bool needcheck) {
  if (world_.hubs().port.isPortable() != 1) return;
  ProfileSet(newprofile, needcheck);
}

std::string Profiles::ProfileNameTrim(std::string_view profile_name) {
  const std::size_t first = profile_name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  Ann B " first is 2 and last is 6, so five characters remain and the inner blank is
  // kept. Once a first non-blank exists, a last one does too, so this cannot be npos.
  const std::size_t last = profile_name.find_last_not_of(' ');
  return std::string(profile_name.substr(first, last - first + 1));
}

void Profiles::ProfileCheck() {
  Trace("common.ProfileCheck");
  const ProfileStore::Current current = world_.platform().profiles().GetCurrent();
  switch (current.state) {
    case ProfileStore::CurrentState::ListDamaged:
      Trace("common.ProfileCheck: the profile list is damaged");
      OpenDialog("common", "corrupt");
      return;
    case ProfileStore::CurrentState::Ok:
      Trace(fmt::format("common.ProfileCheck: current profile '{}'",
                        platform::ForTrace(current.name)));
      // The selection is set before the load, so the dialog's list points at this profile even
      // when its record turns out to be damaged.
      SelectInList(current.name);
      if (!LoadCurrent()) {
        Trace(fmt::format("common.ProfileCheck: the record of '{}' cannot be loaded",
                          platform::ForTrace(current.name)));
        OpenDialog("common", "corrupt");
        return;
      }
      ApplyLoadedRecord();
      return;
    case ProfileStore::CurrentState::NoProfile:
      Trace("common.ProfileCheck: no profile");
      SetMenuProfileText("");
      OpenDialog("addprofile", "new");
      return;
  }
}

bool Profiles::SaveAll() {
  world_.PushRecord();
  return world_.platform().profiles().SaveAll();
}

bool Profiles::LoadCurrent() {
  if (!world_.platform().profiles().LoadCurrent()) return false;
  world_.PullRecord();
  return true;
}

void Profiles::SelectInList(const std::string& name) {
  const std::vector<std::string> names = world_.platform().profiles().Names();
  const auto it = std::find(names.begin(), names.end(), name);
  // The first name gives 1. A name that is not in the list leaves the earlier selection in place.
  if (it != names.end()) selected_ = static_cast<int>(it - names.begin()) + 1;
}

void Profiles::OpenDialog(const std::string& dialog, const std::string& param) {
  world_.hubs().common.DialogWindowShow(dialog, param, false);
}

void Profiles::SetMenuProfileText(const std::string& name) {
  auto* menu = world_.FindAs<MenuRoomCalls>("rm_menu");
  if (menu)
    menu->SetProfileText(name);
  else
    world_.log().Write("common: rm_menu.SetProfileText is not present; skipped");
}

void Profiles::ApplyLoadedRecord() {
  Hubs& hubs = world_.hubs();
  hubs.common.UpdateGameMode(world_.record().gamemode);
  hubs.common.UpdatePerformanceMode();
  StartFpsCheck();
}

void Profiles::StartFpsCheck() {
  platform::Platform& platform = world_.platform();
  const std::string_view parent =
      platform.scene().Find(kTimerRoot) ? kTimerRoot : platform::roots::kLevel;
  // A timer object left from an earlier check is reused, so a second good check does not create
  // another. If it can't be created, no check is scheduled.
  if (!platform.scene().Find(kFpsTimer) && !platform.timers().Create(kFpsTimer, parent)) return;
  // The callback holds the world rather than this object, so the world has to outlive the timer.
  World& world = world_;
  platform.timers().Start(kFpsTimer, kFpsCheckSeconds,
                          [&world] { world.hubs().common.FpsCheck(true); });
}

}  // namespace game
