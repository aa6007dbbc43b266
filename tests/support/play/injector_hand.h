/*
 * Lets code written against ScriptHand drive a PlayRig, by forwarding to the rig, its platform or
 * its hubs and keeping no state but the reference to the rig.
 */
#pragma once
// The script's hand headless: the play rig's input injector and clock.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs.h"
#include "support/play/play_rig.h"
#include "support/play/script_hand.h"

namespace testing_support {

class InjectorHand : public ScriptHand {
 public:
  explicit InjectorHand(PlayRig& rig) : rig_(rig) {}

  platform::Platform& platform() override { return rig_.platform(); }
  bool TakesClick(std::string_view object) override { return rig_.TakesClick(std::string(object)); }
  // Goes straight to the platform's click, without asking TakesClick first.
  bool ClickOn(const std::string& object) override { return rig_.platform().Click(object); }
  bool Drop(const std::string& object, const std::string& target) override {
    return rig_.Drop(object, target);
  }
  void Wait(double seconds) override { rig_.Wait(seconds); }
  bool InputFree() override { return rig_.InputFree(); }
  double IdleBound() const override { return PlayRig::kIdleBound; }
  std::vector<std::string> BarItems() override { return rig_.Items(); }
  bool BringIntoView(const std::string& item) override { return rig_.BringIntoView(item); }
  // With no current room the answer is "?", while Zone gives an empty string when no close-up is
  // open.
  std::string Room() override { return rig_.hubs().common.GetCurrentRoom().value_or("?"); }
  std::string Zone() override { return rig_.hubs().common.GetCurrentSubRoom().value_or(""); }

 private:
  // Not owned: the rig must outlive this hand.
  PlayRig& rig_;
};

}  // namespace testing_support
