#pragma once
// End states: what a handler may set, and nothing else (no sound, no lock,
// no travel, no progress), so that a replay from progress ends exactly where
// live play ended. Each operation names its objects, which the room's
// content declaration takes from here.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/named_maker.h"

namespace game {

class World;

struct EndOp {
  enum class Kind {
    Show,      // alpha 1
    Hide,      // alpha 0
    Enable,    // input on and active
    Disable,   // input off and inactive
    InputOn,   // input only
    InputOff,  // input only, the object still drawn and active
    Activate,  // active only
    Deactivate,  // inactive only
    Loop,      // shown and active, its looping function (or a video, looped) running
    AtFrame,   // alpha 1, stopped at `frame`
    Delete,
    MoveTo,      // position x, y
    GateOn,      // shown, active, input: a scene gate or an exit
    Glow,        // the port layer lights the exit glow
    MapVisited,  // the map room `name` is visited
    MapLock,     // the map room `name` is locked
    Layout,      // the parameters of layout `event` in the object's scene data
    When,        // `then` while `event` is done (or started), `Unless` the reverse
    Visible,     // visible on (x 1) or off (x 0)
    FunctionAt,  // takes the function `event`, alpha 1, stopped at `frame`
    Attach,      // `objects`, in order, become children of `name`
    Tint,        // colour channels all to x (0 black, 1 its own colours)
    Picture,     // the picture (resource) `event`
    Depth,       // depth (z) x
    InputRect,   // input on, in the local rectangle x, y, width, height
  };
  Kind kind = Kind::Show;
  std::string name{};
  double x = 0.0;
  double y = 0.0;
  // MoveTo: the angle in radians, when given.
  std::optional<double> angle{};
  // InputRect.
  double width = 0.0;
  double height = 0.0;
  // When / Unless.
  std::string event{};
  bool want = true;
  bool started = false;
  std::vector<EndOp> then{};
  // Attach.
  std::vector<std::string> objects{};
};

using EndState = std::vector<EndOp>;
// The object's visible flag, which alpha leaves alone.
EndOp Visible(std::string name, bool visible);
// The object's colour channels, all to `value`.
EndOp Tint(std::string name, double value);

inline constexpr NamedMaker<EndOp, EndOp::Kind::Show> Show{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Hide> Hide{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Enable> Enable{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Disable> Disable{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::InputOn> InputOn{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::InputOff> InputOff{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Activate> Activate{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Deactivate> Deactivate{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Loop> Loop{};
// The idle loop of one function of the animation, which it keeps.
EndOp LoopFunction(std::string name, std::string function);
// The object shows another picture.
EndOp Picture(std::string name, std::string picture);
EndOp AtFrame(std::string name, int frame);
// The animation plays `function` from now on and stands at `frame`.
EndOp FunctionAt(std::string name, std::string function, int frame);
inline constexpr NamedMaker<EndOp, EndOp::Kind::Delete> Delete{};
// The objects, in this order, go under `parent` where they stand on screen,
// so they move and go with it.
EndOp AttachInOrder(std::string parent, std::vector<std::string> objects);
EndOp MoveTo(std::string name, double x, double y);
// The object's depth among its siblings.
EndOp Depth(std::string name, double z);
// The object takes input in this rectangle of its own frame, whatever it draws.
struct InputArea {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;
};
EndOp InputRect(std::string name, const InputArea& area);
EndOp MoveTo(std::string name, double x, double y, double angle);
inline constexpr NamedMaker<EndOp, EndOp::Kind::GateOn> GateOn{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::Glow> Glow{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::MapVisited> MapVisited{};
inline constexpr NamedMaker<EndOp, EndOp::Kind::MapLock> MapLock{};
// The object takes the named layout its scene data keeps in user_data.layouts.
EndOp Layout(std::string name, std::string layout);
// `then` once `event` is done; with `started`, while it is started and not done.
EndOp When(std::string event, EndState then, bool started = false);
EndOp Unless(std::string event, EndState then);
// `then` once every one of `events` is done.
EndOp WhenAll(const std::vector<std::string>& events, EndState then);

// Sets the end state; missing objects are the scene graph's to trace.
void ApplyEndState(World& world, const EndState& ops);
// The objects and events the operations name, for the content declaration.
void CollectNames(const EndState& ops, std::vector<std::string>& objects,
                  std::vector<std::string>& events);

}  // namespace game
