#pragma once
// What a play-through script's runner does its steps with: the input
// injector headless, SDL events at a real window. The runner asks the hand
// to press, drag and wait, and reads through it what a player sees (what a
// press would reach, the bar, the room and the open close-up).
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

class ScriptHand {
 public:
  virtual ~ScriptHand() = default;

  virtual platform::Platform& platform() = 0;
  // A press at the object's middle would reach the object itself.
  virtual bool TakesClick(std::string_view object) = 0;
  // Pressed and let go on the object; false when nothing took it.
  virtual bool ClickOn(const std::string& object) = 0;
  // Dragged from the object onto the target's middle; whether it dragged.
  virtual bool Drop(const std::string& object, const std::string& target) = 0;
  virtual void Wait(double seconds) = 0;
  // The input lock's plain layer is off.
  virtual bool InputFree() = 0;
  // How long a step may keep input locked before it fails.
  virtual double IdleBound() const = 0;

  // The items of the inventory bar, in bar order.
  virtual std::vector<std::string> BarItems() = 0;
  // The bar scrolled by its arrows until the item's slot is in view.
  virtual bool BringIntoView(const std::string& item) = 0;
  virtual std::string Room() = 0;
  // The open close-up, "" when none.
  virtual std::string Zone() = 0;

  bool WaitInputFree() {
    for (double t = 0.0; t < IdleBound(); t += 0.1) {
      if (InputFree()) return true;
      Wait(0.1);
    }
    return InputFree();
  }
  bool InBar(const std::string& item) {
    for (const std::string& name : BarItems())
      if (name == item) return true;
    return false;
  }
};

}  // namespace testing_support
