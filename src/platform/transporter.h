#pragma once
// The object transporter: flights of objects between the scene, inventory
// holders, the cursor and the task panel, each with an end callback. One
// flight per object; a new one silently replaces the old one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/invoker.h"
#include "platform/run_list.h"
#include "platform/scene_graph.h"

namespace platform {

enum class FlightKind { ToHolder, ToCursor, Back, ToTaskPanel };

class Transporter {
 public:
  static constexpr double kSpeed = 1200.0;  // scene pixels per second
  static constexpr double kMinTime = 0.25;
  static constexpr double kMaxTime = 1.0;
  static constexpr double kTaskPanelFactor = 0.6;
  static constexpr int kEasing = 3;

  Transporter(SceneGraph& scene, Invoker& invoker, std::function<Vec2()> pointer_in_scene);
  Transporter(const Transporter&) = delete;
  Transporter& operator=(const Transporter&) = delete;

  // Scene to inventory: the object rises above the scene keeping its place
  // on screen, flies to the holder (followed if it moves), lands under it at
  // (0, 0) and, with show_target, makes the holder shown; then on_end.
  bool FlyToHolder(std::string_view object, std::string_view holder, bool show_target,
                   std::function<void()> on_end = {});
  // Inventory to cursor: flies to the pointer, runs on_end on reaching it and
  // then follows the pointer until stopped.
  bool FollowCursor(std::string_view object, std::function<void()> on_end = {});
  // Cursor to inventory: lands under the holder at the given scale.
  bool FlyBack(std::string_view object, std::string_view holder, double end_scale,
               std::function<void()> on_end = {});
  // Scene to task panel, in a shorter time.
  bool FlyToTaskPanel(std::string_view object, std::string_view target,
                      std::function<void()> on_end = {});

  // Stopping never runs the end callback.
  bool Stop(FlightKind kind, std::string_view object);
  void StopAll(std::string_view object);
  bool IsFlying(std::string_view object) const;
  std::size_t Count() const;
  // Flights that will end and move now: not one following the cursor, not
  // in a still subtree.
  std::size_t Finishing() const;

  // The flight time for a distance in scene pixels.
  static double FlightTime(double distance);

  void Tick(double dt);

 private:
  struct Flight : RunMarks {
    FlightKind kind = FlightKind::ToHolder;
    Object* object = nullptr;
    Object* target = nullptr;  // null once deleted
    Vec2 start;                // in the frame of the object's parent
    Vec2 aim;                  // the target's last place in that frame
    Vec2 start_scale;
    double end_scale = 1.0;
    bool show_target = false;
    double duration = 0.0;
    double elapsed = 0.0;
    bool arrived = false;
    OwnedCallback on_end;
  };

  bool Begin(Flight flight, std::function<void()> on_end, double time_factor);
  Object* Flyer(std::string_view object, std::string_view op) const;
  Object* Target(Object& flyer, std::string_view target, std::string_view op) const;
  void LiftAboveScene(Object& o);
  std::optional<Vec2> InParentFrame(const Object& o, Vec2 scene) const;
  Vec2 ScenePos(const Object& o) const;
  Vec2 Pointer() const { return pointer_ ? pointer_() : Vec2{}; }
  void Advance(Flight& f, double dt);
  void Land(Flight& f);
  void Kill(const Object* o);
  void OnDelete(const Object& o);

  SceneGraph& scene_;
  Invoker& invoker_;
  std::function<Vec2()> pointer_;
  RunList<Flight> flights_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
