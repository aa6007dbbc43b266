#pragma once
// The phone back key in chapter worlds: it does what the nearest back or
// close control on screen would do, and nothing while it is switched off
// (unless no profile exists, when only the window layer answers).
#include <string>
#include <string_view>

#include "game/levels/common/back_key_rooms.h"
#include "game/shared/game_module.h"
#include "platform/value.h"

namespace game {

class World;
struct RulesState;

class AndroidBackKey {
 public:
  using Step = BackKeyStep;
  static constexpr std::string_view kLock = "obj_int_lock";

  AndroidBackKey(World& world, RulesState& state) : world_(world), state_(state) {}

  // "AndroidBackPressed", "EnableAndroidBackButton" of `common_impl`.
  void Publish(const GameModule::OperationDefiner& define);
  void AndroidBackPressed();
  // Position from 1 of the first element of arr equal to elem; 0 when none.
  static int FindIndexAndroid(const platform::Value& arr, const platform::Value& elem);

 private:
  bool WithoutProfile(const std::string& room);
  void ReleaseLock();
  bool WindowsAnswered();
  bool CloseZone();
  void InRoom(const std::string& room);
  void RunStep(Step step);
  void OpenOptions();
  // True, traced, when a lock layer is on: no dialog opens beneath it.
  bool UnderLock(std::string_view dialog);
  // A menu room's own operation by name; traced and skipped when missing.
  void CallRoom(std::string_view room, std::string_view op);

  World& world_;
  RulesState& state_;
};

}  // namespace game
