#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/profile/profile_record.h"

namespace game {

// `common_impl`: the rules and services layer's operations, published by its
// module when it is loaded.
struct CommonImpl {
  // True once Init has run in this world.
  HubFn<bool()> IsSubscribersIncluded{"common_impl.IsSubscribersIncluded"};
  HubFn<void(const std::string&)> SetEventDone{"common_impl.SetEventDone"};
  HubFn<bool(const std::string&)> IsEventDone{"common_impl.IsEventDone"};
  HubFn<bool(const std::string&)> IsParentEventsDone{"common_impl.IsParentEventsDone"};
  HubFn<void(const std::string&)> SetEventStart{"common_impl.SetEventStart"};
  HubFn<bool(const std::string&)> IsEventStart{"common_impl.IsEventStart"};
  // (cursor id)
  HubFn<void(int)> SetCursor{"common_impl.SetCursor"};
  HubFn<void(bool)> SetCursorVisible{"common_impl.SetCursorVisible"};
  // The framework's hooks: after a progress type was reset (type, the kept
  // common record or none) and after a fresh record was built.
  HubFn<void(const std::string&, const std::optional<ProgressCommon>&)> ProgressReset{
      "common_impl.ProgressReset"};
  HubFn<void()> ProfileInit{"common_impl.ProfileInit"};
};

}  // namespace game
