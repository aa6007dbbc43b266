#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hub_fn.h"
#include "game/shared/profile/profile_record.h"

namespace game {

// Profile operations of the framework, published by `common` from its Profiles.
struct CommonProfiles {
  HubFn<void()> ProfileInit{"common.ProfileInit"};
  // (progress type, the set's common record before the reset, or none)
  HubFn<void(const std::string&, const std::optional<ProgressCommon>&)> ProgressReset{
      "common.ProgressReset"};
  // (profile name, skip the check)
  HubFn<void(const std::string&, bool)> ProfileSet{"common.ProfileSet"};
  HubFn<void(const std::string&, bool)> ProfileSetIos{"common.ProfileSetIos"};
  HubFn<std::string(std::string_view)> ProfileNameTrim{"common.ProfileNameTrim"};
  HubFn<void()> ProfileCheck{"common.ProfileCheck"};
  // Typed record to the store, then every profile written.
  HubFn<bool()> SaveAll{"common.SaveAll"};
  // The current profile's saved record into the typed record.
  HubFn<bool()> LoadCurrent{"common.LoadCurrent"};

  // What the profile operations call of the dialogs and of the chapter load;
  // their owners publish them.
  // (dialog name, parameter, from the pointer)
  HubFn<void(const std::string&, const std::optional<std::string>&, bool)> DialogWindowShow{
      "common.DialogWindowShow"};
  HubFn<void(int)> UpdateGameMode{"common.UpdateGameMode"};
  HubFn<void()> UpdatePerformanceMode{"common.UpdatePerformanceMode"};
  // The frame-rate check's end (show-again flag).
  HubFn<void(bool)> FpsCheck{"common.FpsCheck"};
};

}  // namespace game
