#pragma once
// The hand that the games' solvers play with, at a real window: clicks and
// strokes reach the game as SDL events through the window's player, and the
// solver reads the board from the game that runs in the window. It has the
// verbs of the headless play rig, so one solver serves both.
#include <string>
#include <string_view>

#include "game/interface/int_lock/lock_widget.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/window/window_game_view.h"
#include "support/window/window_player.h"

namespace testing_support {

class WindowHand {
 public:
  static constexpr double kIdleBound = 60.0;

  WindowHand(platform::Platform& p, WindowPlayer& player) : p_(p), player_(player) {}

  // Only while a game runs in the window: the caller checks CurrentWorld.
  game::World& world() { return *CurrentWorld(p_); }
  platform::SceneGraph& scene() { return p_.scene(); }
  platform::Platform& platform() { return p_; }
  void Wait(double seconds) { player_.Wait(seconds); }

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
  bool TakesClick(std::string_view object) {
    const platform::Object* o = p_.scene().Find(object);
    return o && platform::TakesInput(p_.scene(), *o) &&
           p_.input().HitAt(platform::InputAreaCentre(p_.scene(), *o)) == o;
  }
  bool WaitInputFree() {
    for (double t = 0.0; t < kIdleBound; t += 0.1) {
      if (InputFree()) return true;
      Wait(0.1);
    }
    return InputFree();
  }

  // One frame, in which the window hears what was pushed since the last.
  void Deliver() { player_.Frames(1); }
  // The input lock's plain layer is off.
  bool InputFree() {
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

  // As a hand drags: pressed on the object, moved over a few frames with
  // time between, let go on the middle of the target; a carry (the item
  // follows without the button) is put down by a second click there. Then
  // `settle` seconds.
  bool Drop(const std::string& object, const std::string& target, double settle = 0.0) {
    const platform::Object* from = p_.scene().Find(object);
    const platform::Object* to = p_.scene().Find(target);
    if (!from || !to) return false;
    const platform::Vec2 a = platform::InputAreaCentre(p_.scene(), *from);
    const platform::Vec2 b = platform::InputAreaCentre(p_.scene(), *to);
    player_.PressAt(a);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
      player_.MoveTo({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
      player_.Wait(0.05);
    }
    player_.Wait(0.3);
    const bool dragged = p_.input().Dragging();
    player_.ReleaseAt(b);
    if (p_.input().Dragging()) {
      player_.PressAt(b);
      player_.ReleaseAt(b);
    }
    if (settle > 0.0) player_.Wait(settle);
    return dragged;
  }

 private:
  platform::Platform& p_;
  WindowPlayer& player_;
};

}  // namespace testing_support
