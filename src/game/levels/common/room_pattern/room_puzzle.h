#pragma once
// A puzzle played inside a zoom zone: the mini-game services' buttons and
// panel serve it, its progress is the room's win_{name}, and its state is
// saved after every change as a deep copy into that event's entry. The
// puzzle's own rules live in a PuzzleState; this is the protocol around it.
// The room lists its puzzles in its RoomSpec and the runner hands them the
// skip and reset buttons.
//
// Each room's puzzle stands in three files named after it: <puzzle>_model
// (the rules alone, no scene), <puzzle>_state (the PuzzleState: the model to
// and from its saved JSON, checked on the way in) and <puzzle> (the
// room-facing part: its steps, its pictures and this RoomPuzzle). A close-up
// search is an OrderedSearch (ordered_search.h) configured in <search> alone:
// its rules and saved state are the shared OrderedFinds and OrderedFindsState.
#include <functional>
#include <string>

#include "game/levels/common/room_pattern/room_tables.h"
#include "platform/value.h"

namespace game {

class GameModule;
class World;

// The saved side of one puzzle's model: no scene, so it is tested alone.
class PuzzleState {
 public:
  virtual ~PuzzleState() = default;
  // The first round, nothing chosen.
  virtual void Reset() = 0;
  virtual platform::Value Save() const = 0;
  // False when a field is missing or out of range (a save is outside input).
  virtual bool Load(const platform::Value& saved) = 0;
};

// Which skip and reset requests a puzzle takes: those naming its win event,
// every one the room gets (the room has no other game), or none (a search
// the buttons do not serve).
enum class PuzzleServes { WinEvent, AnyEvent, None };

struct PuzzleSpec {
  std::string name;  // win_{name}
  // The event the puzzle ends with, when it is not win_{name}.
  std::string event{};
  std::string room;
  std::string zone;
  std::string layer{};  // obj_mmg_{x}, shown while playable
  AnimateFn win_anim{};
  EndState solved_end{};
  StepFn reward{};
  // Brings the pictures to the state after a start, reset or load; none for
  // a puzzle that draws itself as it loads.
  StepFn show{};
  // The key of the saved state in the win event's entry.
  std::string saved_field = "puzzle";
  PuzzleServes serves = PuzzleServes::WinEvent;
  // The puzzle's own skip and reset, in place of the plain win and first round.
  StepFn skip{};
  StepFn reset{};
  // While true a reset is refused (a win already under way).
  std::function<bool()> busy{};
};

class RoomPuzzle {
 public:
  static constexpr const char* kSavedField = "puzzle";

  RoomPuzzle(PuzzleSpec spec, PuzzleState& state) : spec_(std::move(spec)), state_(state) {}

  std::string WinEvent() const { return spec_.event.empty() ? "win_" + spec_.name : spec_.event; }
  const std::string& Name() const { return spec_.name; }
  PuzzleState& State() const { return state_; }
  // Whether a skip or reset request naming `event` is this puzzle's.
  bool Serves(const std::string& event) const;
  // The saved state in the win event's entry, if any.
  const platform::Value* Saved(World& world) const;
  // The zone's Open and PreClose hooks. The room's world is looked up at each
  // call: a room's tables are built without one for the content check.
  ZoneHooks Hooks(const GameModule& room);
  // The hooks of a puzzle played inside the mini-game frame `frame` of its
  // zone: while it is due (not won, its prerequisites done, no expedition)
  // the zone's opening builds it and shows the frame, its closing hides it.
  ZoneHooks FramedHooks(const GameModule& room, const std::string& frame,
                        std::function<void()> build) const;
  // The saved state, or the first round when none is saved; a state the
  // rules cannot reach is traced with `why` and the first round saved instead.
  void Restore(World& world, const std::string& why);
  void Start(World& world);
  // After each change of the state: saved, and the win when `solved`.
  void Changed(World& world, bool solved);
  bool Skip(World& world, const std::string& event);
  bool Reset(World& world, const std::string& event);
  // The room handler of win_{name}.
  void RoomHandler(World& world);
  bool Playing(World& world) const;
  void Save(World& world);

 private:
  void Show();
  void Win(World& world);

  PuzzleSpec spec_;
  PuzzleState& state_;
};

}  // namespace game
