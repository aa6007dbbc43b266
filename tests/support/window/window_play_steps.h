#pragma once
// Play-script steps done at a real window by the WindowPlayer: clicks,
// drags from the inventory bar (scrolled by its arrows), moves of scene
// objects, zones and travel, each followed by its settle time. Steps that
// read the screen to play are not for the window.
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/play/play_script.h"
#include "support/window/window_game_view.h"
#include "support/window/window_player.h"

namespace testing_support {

class WindowPlaySteps {
 public:
  WindowPlaySteps(platform::Platform& p, WindowPlayer& player) : p_(p), player_(player) {}

  // "" when every step was done, else the first step's fault.
  std::string Run(const std::vector<PlayStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string fault = Act(steps[i]);
      if (!fault.empty()) return "step " + std::to_string(i) + " (" + steps[i].object + "): " + fault;
      player_.Wait(steps[i].seconds);
    }
    return "";
  }

 private:
  bool TakesClick(const std::string& object) {
    const platform::Object* o = p_.scene().Find(object);
    return o && platform::TakesInput(p_.scene(), *o) &&
           p_.input().HitAt(platform::InputAreaCentre(p_.scene(), *o)) == o;
  }
  std::string Click(const std::string& object) {
    if (!TakesClick(object)) return object + " does not take the click";
    return player_.ClickOn(object) ? "" : object + " is not drawn";
  }
  // The bar's arrows until the item stands in a visible slot.
  bool BringIntoView(const std::string& item) {
    game::World* w = CurrentWorld(p_);
    auto* bar = w ? w->FindAs<game::InventoryWidget>(game::InventoryWidget::kName) : nullptr;
    if (!bar) return false;
    for (int tries = 0; tries < 40; ++tries) {
      int index = -1;
      const auto& entries = bar->Entries();
      for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].name == item) index = static_cast<int>(k);
      if (index < 0) return false;
      const int left = bar->LeftIndex();
      if (index >= left && index < left + bar->VisibleSlots()) return true;
      if (!player_.ClickOn(index < left ? "obj_int_inventory_btn_left"
                                        : "obj_int_inventory_btn_right"))
        return false;
      player_.Wait(0.5);
    }
    return false;
  }
  std::string Act(const PlayStep& step) {
    switch (step.kind) {
      case PlayKind::Click:
      case PlayKind::OpenZone:
        return Click(step.object);
      case PlayKind::Travel:
        return step.object == "map" ? "travel by map is not scripted here" : Click(step.object);
      case PlayKind::Drag:
        if (!BringIntoView(step.object)) return "not in the bar";
        [[fallthrough]];
      case PlayKind::Move:
        if (!TakesClick(step.object)) return "does not take the press";
        return player_.Drag(step.object, step.target) ? "" : "not drawn";
      case PlayKind::CloseZone: {
        const std::string zone = CurrentZone(p_);
        return zone.empty() ? "no zone is open" : Click("obj_int_frame_subroom_button_" + zone);
      }
      case PlayKind::Wait:
        return "";
      default:
        return "a step that is not played at the window";
    }
  }

  platform::Platform& p_;
  WindowPlayer& player_;
};

}  // namespace testing_support
