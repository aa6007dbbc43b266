#pragma once
// The toolkit's input lock (a flag, not a count, over the HUD's shared lock
// layer), its named locks, and its plain trace.
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;

// Writes one entry through the hub's LogTrace, which content may replace.
void LdTrace(World& world, const std::vector<platform::Value>& values);

class LockAndTrace {
 public:
  // Developer-console indicators tinted red while locked, green while free.
  static constexpr std::string_view kLockIndicator = "spr_cheater_current_lock";
  static constexpr std::string_view kNamedLockIndicator = "spr_cheater_current_rmlock";

  LockAndTrace(World& world, Neighbours& neighbours) : world_(world), neighbours_(neighbours) {}

  // 1 takes the lock (false when it was taken already), 0 releases it, any
  // other value changes nothing; each call tints the indicator.
  bool Lock(const platform::Value& state);
  // (name, 0 or 1)
  void LockCustom(const std::string& name, int state);
  bool LockStateNow() const { return lock_state_now_; }

  // One entry in the platform's debug log, no time stamp.
  void LogTrace(const std::vector<platform::Value>& values);

 private:
  void Tint(std::string_view indicator, double v);

  World& world_;
  Neighbours& neighbours_;
  bool lock_state_now_ = false;
};

}  // namespace game::toolkit
