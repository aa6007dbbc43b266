#pragma once
// The rules layer's part of a progress reset and of a new profile's record.
#include <optional>
#include <string>

#include "game/shared/profile/profile_record.h"

namespace game {

class World;

class RecordHooks {
 public:
  explicit RecordHooks(World& world) : world_(world) {}

  // After the framework rebuilt the set of `prg`; `save` is the kept common
  // record of a restart or a finished run, none for a new profile.
  void ProgressReset(const std::string& prg, const std::optional<ProgressCommon>& save);
  // After the framework built a fresh record.
  void ProfileInit();

 private:
  void EmptyHardModeList();

  World& world_;
};

}  // namespace game
