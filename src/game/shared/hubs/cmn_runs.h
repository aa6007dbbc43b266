/*
 * Declares the `cmn` side of the mini-game and hidden-object task calls as typed entries. The
 * show, hide and find-item entries return a bool, while the remaining task entries return nothing,
 * except the unmarked query.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/common_impl_runs.h"
#include "game/shared/hubs/mini_game_show_options.h"
#include "platform/value.h"

namespace game {

// Aliases of scene runs on `cmn`, the same operations as those of `common_impl`.
struct CmnRuns {
  HubFn<bool(const std::optional<std::string>&, const MiniGameShowOptions&)> MiniGameShow{
      "cmn.MiniGameShow"};
  HubFn<bool(const std::optional<std::string>&)> MiniGameHide{"cmn.MiniGameHide"};
  HubFn<void(const std::string&)> InitHo{"cmn.InitHo"};
  HubFn<void(const std::string&, const platform::Value&, std::optional<bool>)> HoTaskFind{
      "cmn.HoTaskFind"};
  // An optional string comes before the optional flag here, so an argument list for HoTaskFind
  // does not fit.
  HubFn<void(const std::string&, const platform::Value&, const std::optional<std::string>&,
             std::optional<bool>)>
      MiniHoTaskFind{"cmn.MiniHoTaskFind"};
  HubFn<bool(const std::string&, std::optional<bool>, std::optional<double>)> HoItemFind{
      "cmn.HoItemFind"};
  HubFn<void(const std::string&, const std::string&, const SubtaskNames&)> SetMarkedTask{
      "cmn.SetMarkedTask"};
  // Takes the same three arguments as IsUnmarkedTask, so the same values can be used to query a
  // task.
  HubFn<void(const std::string&, const std::string&, const std::optional<std::string>&)>
      UnmarkTask{"cmn.UnmarkTask"};
  HubFn<bool(const std::string&, const std::string&, const std::optional<std::string>&)>
      IsUnmarkedTask{"cmn.IsUnmarkedTask"};
};

}  // namespace game
