#pragma once
// A room as tables: the room module's Describe() fills one RoomSpec with
// designated initialisers and the shared base runs it. Defaults follow the
// room name formats; a field overrides a default where the room differs.
// End states never default: each is written as the room's table lists it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/hubs/common_impl_hints.h"

namespace game {

class RoomPuzzle;

using StepFn = std::function<void()>;
// A step's animation stage: plays and calls `done` once at its end.
using AnimateFn = std::function<void(StepFn done)>;

struct ZoneHooks {
  StepFn PreOpen{};
  StepFn Open{};
  StepFn PreClose{};
  StepFn Close{};
};

// When a zone's room handlers ask the completion check.
enum class ZoneCheck { Always, ExpOnly };

struct ZoneSpec {
  std::string zone;
  // Its completion list (`room_events`).
  std::vector<std::string> events{};
  // The puzzle piece it holds, passed to the completion check.
  std::optional<int> piece{};
  ZoneCheck check = ZoneCheck::Always;
  // The frame option a drop on its gate opens it with.
  std::string frame = "over_frame";
  ZoneHooks hooks{};
};

struct GetSpec {
  std::string event;
  std::string zone{};  // empty: the room view
  std::string pickup{};
  std::string item{};      // default inv_{item} of the event
  std::string fly_from{};  // default the pick-up
  EndState zone_end{};
  EndState room_end{};
  // Taken along when not yet done (two items lying together).
  std::string linked{};
  StepFn then{};  // after the pick-up sound
  // False for a pick-up whose click another step handles.
  bool bind = true;
  // The inventory handler adds nothing (the item's own module does).
  bool no_item = false;
  // A part of this multi-part slot ("thorns44"): the slot's picture follows
  // the count of parts taken, not this part's own number.
  std::string counted{};
};

struct UseSpec {
  std::string event;
  std::string zone{};  // empty: a place in the room view
  std::string item{};
  std::string place{};
  std::string anim{};
  std::optional<std::string> sound{};
  // Reaction animations hidden when the use starts.
  std::vector<std::string> hide{};
  bool keep_item = false;
  EndState zone_end{};
  EndState room_end{};
  // Replaces the plain use animation (chained animations, a video).
  AnimateFn animate{};
  StepFn first{};   // once the drop is taken, before the item leaves and the lock
  StepFn before{};  // before the animation, after the item left
  StepFn then{};    // follow-ups after the end step
  // A refusal branch tried when neither the place nor the gate takes the drop.
  std::function<bool()> refuse{};
};

// A wrong-use or look reaction of a use place: rows, never code.
struct ReactionSpec {
  std::string place;
  std::string anim;
  std::string sound;
  std::string text{};
  StepFn also{};  // at its start, with the animation (a second sound)
};

struct ClickSpec {
  std::string event;
  std::string place;
  std::string zone{};
  std::string anim{};  // none: the click only acknowledges
  std::optional<std::string> sound{};
  EndState zone_end{};
  EndState room_end{};
  // Further room handlers, registered after the first.
  std::vector<EndState> more_room_ends{};
  StepFn then{};
  // Its hint record points at these.
  std::optional<std::string> hint_obj{};
  std::optional<std::string> hint_place{};
  bool bind = true;
};

// The handler rows of story events (scenes, dialogues, wins): one end state
// per owner, in order.
struct HandlerSpec {
  std::string event;
  std::string owner{};  // empty: the room
  EndState end{};
  // Also asks the completion check of this zone.
  std::string check_zone{};
  std::optional<HintRecord> hint{};
};

struct NoteSpec {
  std::string picture;
  bool text = true;
};

// A click whose handler is code of its own (a cap that only plays).
struct BindSpec {
  std::string object;
  StepFn fn;
};

struct PieceSpec {
  int number = 0;
  std::string zone;
  EndState room_end{};
};

struct FirstVisitSpec {
  std::string from{};  // the room the player comes from: the hint's exit
  std::optional<std::string> text{};
  std::optional<std::string> task{};
  EndState end{};  // the instant handler's extras after the map visit
  StepFn then{};
};

// One check of Open, in the room's order.
struct OpenCheck {
  enum class Kind { FirstVisit, Pending };
  Kind kind = Kind::Pending;
  std::string done{};
  std::string not_done{};
  StepFn start{};
};

inline OpenCheck FirstVisitBlock() { return {.kind = OpenCheck::Kind::FirstVisit}; }
inline OpenCheck Pending(std::string done, std::string not_done, StepFn start) {
  return {.done = std::move(done), .not_done = std::move(not_done), .start = std::move(start)};
}

struct RoomSpec {
  std::string room;
  std::vector<std::string> ambience{};
  std::vector<ZoneSpec> zones{};
  FirstVisitSpec first_visit{};
  std::vector<GetSpec> gets{};
  std::vector<UseSpec> uses{};
  std::vector<ReactionSpec> reactions{};
  std::vector<ClickSpec> clicks{};
  std::vector<HandlerSpec> handlers{};
  std::vector<NoteSpec> notes{};
  std::vector<BindSpec> binds{};
  std::optional<PieceSpec> piece{};
  std::vector<OpenCheck> open_checks = {FirstVisitBlock()};
  // Its in-room puzzles, owned by the room; the skip and reset buttons go to
  // the first that serves the event they name.
  std::vector<RoomPuzzle*> puzzles{};
  StepFn pre_open{};
  // Names the room's story code uses, for the content declaration.
  std::vector<std::string> objects{};
  std::vector<std::string> events{};
  std::vector<std::string> texts{};
};

}  // namespace game
