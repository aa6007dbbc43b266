/*
 * Shows a found collectible on a sliding toast and leads to the collectibles room on a click. Show
 * starts the slide and sets the name and icon; the slide hooks then switch input and particles and
 * start the hold.
 */
#include "game/interface/int_button_collectibles/collectibles_toast.h"

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

CollectiblesToast::CollectiblesToast()
    : SlidingToast({kName, kPath, kBody, kBody, -317, 160, "tmr_int_button_collectibles_hide",
                    "rm_collectibles"}) {
  DefineOperation("Show", [this](const Value& args) {
    // Both arguments are checked before use, as in [5, "3_key"]; a wrong shape is logged and shows
    // nothing.
    if (!args.is_array() || args.size() < 2 || !args[0].is_number_integer() ||
        !args[1].is_string()) {
      world().log().Write("int_button_collectibles.Show: wants (found count, name)");
      return;
    }
    Show(args[0].get<int>(), args[1].get<std::string>());
  });
}

void CollectiblesToast::Bind() {
  OnClick(kButton, [this] { GoCollectibles(); });
  On(kButton, InputEvent::MouseEnter, [this] { Hover(kFocus, true); });
  On(kButton, InputEvent::MouseLeave, [this] { Hover(kFocus, false); });
}

double CollectiblesToast::RootX() const {
  return world().platform().device().Widescreen() ? -kWideShift : 0.0;
}

// Starts over a running slide and leaves the hold timer running.
void CollectiblesToast::Show(int found, const std::string& name) {
  found_ = found;
  SlideIn();
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetParam(kNameText, "text", "str_collectibles_name_" + name);
  // The part before the first underscore picks the icon folder: "3_key" gives "level3/3_key". A
  // name without an underscore is used whole as the chapter.
  const std::string chapter = name.substr(0, name.find('_'));
  scene.SetParam(kIcon, "res", "assets/interface/int_collect/level" + chapter + "/" + name);
}

void CollectiblesToast::SlideInEnded() {
  platform::Platform& platform = world().platform();
  SetSwitch(kBody, Num::input, true);
  SetSwitch(kParticles, Num::active, true);
  if (platform.scene().Exists(kParticles)) platform.particles().Start(kParticles);
  StartHold(kHoldTime);
}

// Input goes off on its own here, while the body stays visible until SlideOutEnded.
void CollectiblesToast::HideInput() { SetSwitch(kBody, Num::input, false); }

void CollectiblesToast::SlideOutEnded() {
  SetSwitch(kBody, Num::visible, false);
  SetSwitch(kBody, Num::input, false);
  SetSwitch(kParticles, Num::active, false);
}

void CollectiblesToast::GoCollectibles() {
  if (!BonusRoomLoaded()) return;
  PauseCommonTimer();
  // The room is entered through a timer after kGoDelay, and the toast starts to hide at once.
  EnterRoomClosingZones(kGoTimer, kGoDelay);
  Hide();
}

}  // namespace game
