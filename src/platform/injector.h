#pragma once
// Simulated mouse and keys for tests, the bot and the cheat console. Drives
// the very path real input takes, so what the injector reaches a player can.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/input_system.h"
#include "platform/scene_graph.h"

namespace platform {

class Injector {
 public:
  // Moves an object drag makes between its two ends.
  static constexpr int kObjectDragSteps = 8;

  Injector(InputSystem& input, SceneGraph& scene) : input_(input), scene_(scene) {}

  // Each answers false when input is off and the event was ignored.
  bool MouseMove(double x, double y) { return input_.MouseMove({x, y}); }
  bool MouseDown(double x, double y) { return input_.MouseDown({x, y}); }
  bool MouseUp(double x, double y) { return input_.MouseUp({x, y}); }
  // Move, press and release at one point.
  bool Click(double x, double y);
  // Clicks the middle of the object's input area. False, with a trace line and
  // nothing sent, when the object is missing or does not take the click there
  // (input off, hidden, or covered by another input object).
  bool Click(std::string_view object);
  // Presses on `from_object` as Click would, moves to the middle of
  // `to_object` and releases there. False when the press cannot reach the
  // object or nothing was dragged.
  bool Drag(std::string_view from_object, std::string_view to_object);
  // Press at `from`, `steps` moves along the line to `to`, release there.
  // False when nothing was dragged.
  bool Drag(Vec2 from, Vec2 to, int steps);
  // Presses on the first object as Click would, moves the held pointer to
  // the middle of each next one in turn (so each hears its enter) and
  // releases on the last. False, with a trace line, when the press cannot
  // reach the first object or a later one is missing.
  bool DragThrough(const std::vector<std::string>& objects);
  bool Key(int code, KeyModifiers mods = {}) { return input_.KeyPress(code, mods); }
  bool Type(std::string_view text) { return input_.TypeText(text); }
  bool Leave() { return input_.Leave(); }

 private:
  bool DraggingReal() const;
  std::optional<Vec2> ReachablePoint(std::string_view op, std::string_view object) const;
  void Trace(std::string_view text) const;

  InputSystem& input_;
  SceneGraph& scene_;
};

}  // namespace platform
