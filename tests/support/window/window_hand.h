#pragma once
// The hand that the games' solvers play with, at a real window: clicks and
// strokes reach the game as SDL events through the window's player, and the
// solver reads the board from the game that runs in the window. It has the
// verbs of the headless play rig, so one solver serves both, and it is the
// script runner's hand at the window.
#include <string>
#include <string_view>
#include <vector>

#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/play/hand_drag.h"
#include "support/play/play_screen_names.h"
#include "support/play/script_hand.h"
#include "support/window/window_game_view.h"
#include "support/window/window_player.h"

namespace testing_support {

class WindowHand : public ScriptHand {
 public:
  static constexpr double kIdleBound = 60.0;

  WindowHand(platform::Platform& p, WindowPlayer& player) : p_(p), player_(player) {}

  // Only while a game runs in the window: the caller checks CurrentWorld.
  game::World& world() { return *CurrentWorld(p_); }
  platform::SceneGraph& scene() { return p_.scene(); }
  platform::Platform& platform() override { return p_; }
  // What the window drew last, to read the screen by.
  const presenter::SceneRenderer* Screen() const { return player_.window().Scene(); }
  void Wait(double seconds) override { player_.Wait(seconds); }
  double IdleBound() const override { return kIdleBound; }

  bool IsDone(const std::string& event) {
    game::World* w = CurrentWorld(p_);
    if (!w) return false;
    const game::ProfileRecord& r = w->record();
    const auto set = r.progress.find(r.currentprogress);
    if (set == r.progress.end()) return false;
    const auto entry = set->second.events.find(event);
    return entry != set->second.events.end() && entry->second.done == 1;
  }
  // A press at the object's middle reaches the object itself.
  bool TakesClick(std::string_view object) override {
    const platform::Object* o = p_.scene().Find(object);
    return o && platform::TakesInput(p_.scene(), *o) &&
           p_.input().HitAt(platform::InputAreaCentre(p_.scene(), *o)) == o;
  }

  // One frame, in which the window hears what was pushed since the last.
  void Deliver() { player_.Frames(1); }
  // The input lock's plain layer is off.
  bool InputFree() override {
    const std::string layer(game::LockWidget::kLayer);
    return p_.scene().GetNum(layer, platform::Num::input) == 0.0 ||
           p_.scene().GetNum(layer, platform::Num::visible) == 0.0;
  }

  bool Click(std::string_view object) {
    return TakesClick(object) && player_.ClickOn(std::string(object));
  }
  bool PressAt(platform::Vec2 at) { return player_.PressAt(at); }
  void MoveTo(platform::Vec2 at) { player_.MoveTo(at); }
  bool ReleaseAt(platform::Vec2 at) { return player_.ReleaseAt(at); }
  bool LetGoAt(platform::Vec2 at) { return player_.LetGoAt(at); }
  // On the keyboard, a key and its text for each character.
  bool TypeKeys(const std::string& text) { return player_.TypeKeys(text); }

  // As a hand drags (the one gesture of every hand), then `settle` seconds.
  bool Drop(const std::string& object, const std::string& target, double settle) {
    return DragOnto(player_, p_, object, target, {.settle = settle});
  }
  bool Drop(const std::string& object, const std::string& target) override {
    return Drop(object, target, 0.0);
  }

  // Pressed and let go at the middle of the object's input area, where the
  // headless runner clicks.
  bool ClickOn(const std::string& object) override {
    if (!TakesClick(object)) return false;
    const platform::Vec2 at = platform::InputAreaCentre(p_.scene(), *p_.scene().Find(object));
    player_.PressAt(at);
    player_.ReleaseAt(at);
    player_.Frames(1);
    return true;
  }

  std::vector<std::string> BarItems() override {
    std::vector<std::string> out;
    if (game::InventoryWidget* bar = Bar())
      for (const auto& e : bar->Entries()) out.push_back(e.name);
    return out;
  }
  bool BringIntoView(const std::string& item) override {
    for (int tries = 0; tries < 40; ++tries) {
      game::InventoryWidget* bar = Bar();
      const int index = bar ? IndexIn(*bar, item) : -1;
      if (index < 0) return false;
      const int left = bar->LeftIndex();
      if (index >= left && index < left + bar->VisibleSlots()) return true;
      if (!ClickOn(index < left ? PlayScreenNames::kBarLeft : PlayScreenNames::kBarRight))
        return false;
      player_.Wait(0.5);
    }
    return false;
  }
  std::string Room() override { return CurrentRoom(p_); }
  std::string Zone() override { return CurrentZone(p_); }

 private:
  game::InventoryWidget* Bar() {
    game::World* w = CurrentWorld(p_);
    return w ? w->FindAs<game::InventoryWidget>(game::InventoryWidget::kName) : nullptr;
  }
  static int IndexIn(game::InventoryWidget& bar, const std::string& item) {
    const auto& entries = bar.Entries();
    for (std::size_t k = 0; k < entries.size(); ++k)
      if (entries[k].name == item) return static_cast<int>(k);
    return -1;
  }

  platform::Platform& p_;
  WindowPlayer& player_;
};

}  // namespace testing_support
