#pragma once
// End states: what a handler may set, and nothing else (no sound, no lock,
// no travel, no progress), so that a replay from progress ends exactly where
// live play ended. Each operation names its objects, which the room's
// content declaration takes from here.
#include <string>
#include <vector>

namespace game {

class World;

struct EndOp {
  enum class Kind {
    Show,      // alpha 1
    Hide,      // alpha 0
    Enable,    // input on and active
    Disable,   // input off and inactive
    InputOn,   // input only
    Activate,  // active only
    Loop,      // shown and active: a looping idle that runs in this state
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
  };
  Kind kind = Kind::Show;
  std::string name{};
  double x = 0.0;
  double y = 0.0;
  // When / Unless.
  std::string event{};
  bool want = true;
  bool started = false;
  std::vector<EndOp> then{};
};

using EndState = std::vector<EndOp>;
// The object's visible flag, which alpha leaves alone.
EndOp Visible(std::string name, bool visible);

EndOp Show(std::string name);
EndOp Hide(std::string name);
EndOp Enable(std::string name);
EndOp Disable(std::string name);
EndOp InputOn(std::string name);
EndOp Activate(std::string name);
EndOp Loop(std::string anim);
EndOp AtFrame(std::string name, int frame);
EndOp Delete(std::string name);
EndOp MoveTo(std::string name, double x, double y);
EndOp GateOn(std::string name);
EndOp Glow(std::string glow);
EndOp MapVisited(std::string map_room);
EndOp MapLock(std::string map_room);
// The object takes the named layout its scene data keeps in user_data.layouts.
EndOp Layout(std::string name, std::string layout);
// `then` once `event` is done; with `started`, while it is started and not done.
EndOp When(std::string event, EndState then, bool started = false);
EndOp Unless(std::string event, EndState then);

// Sets the end state; missing objects are the scene graph's to trace.
void ApplyEndState(World& world, const EndState& ops);
// The objects and events the operations name, for the content declaration.
void CollectNames(const EndState& ops, std::vector<std::string>& objects,
                  std::vector<std::string>& events);

}  // namespace game
