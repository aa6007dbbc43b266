/*
 * Carries an in-room puzzle from start to win, keeping its state in the progress entry of its win
 * event. That event's started and done marks decide what happens: skip and reset work only between
 * the two, and the room handler picks the solved view or the half-played one by them. The state
 * object loads, saves and resets itself, while hooks in the spec draw it and may replace the
 * default skip, reset and win animation.
 */
#include "game/levels/common/room_pattern/room_puzzle.h"

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"

namespace game {

namespace {

ProgressEntry* Entry(World& world, const std::string& event) {
  return CurrentEntry(world.record(), event);
}

}  // namespace

bool RoomPuzzle::Serves(const std::string& event) const {
  switch (spec_.serves) {
    case PuzzleServes::WinEvent:
      return event == WinEvent();
    case PuzzleServes::AnyEvent:
      return true;
    case PuzzleServes::None:
      return false;
  }
  return false;
}

// Points into the progress entry itself, not at a copy, so use it before the field is written
// again. Null when there is no entry, its extra is not an object, or the field is absent.
const platform::Value* RoomPuzzle::Saved(World& world) const {
  ProgressEntry* entry = Entry(world, WinEvent());
  if (!entry || !entry->extra.is_object() || !entry->extra.contains(spec_.saved_field))
    return nullptr;
  return &entry->extra[spec_.saved_field];
}

bool RoomPuzzle::Playing(World& world) const {
  Cmn& cmn = world.hubs().cmn;
  return cmn.IsEventStart(WinEvent()) && !cmn.IsEventDone(WinEvent());
}

// The hooks hold this puzzle and the room by reference, so both must outlive them. Progress is
// read when a hook runs, not when it is made.
ZoneHooks RoomPuzzle::Hooks(const GameModule& room) {
  return {.Open =
              [this, &room] {
                World& world = room.world();
                if (Playing(world)) world.hubs().cmn.MiniGameShow(spec_.name, {});
              },
          .PreClose =
              [this, &room] {
                World& world = room.world();
                if (Playing(world)) world.hubs().cmn.MiniGameHide(spec_.name);
              }};
}

void RoomPuzzle::Start(World& world) {
  Cmn& cmn = world.hubs().cmn;
  // A second call does nothing, so a half-played or won puzzle is not reset.
  if (cmn.IsEventDone(WinEvent()) || cmn.IsEventStart(WinEvent())) return;
  cmn.MiniGameShow(spec_.name, {});
  ApplyEndState(world, {game::GateOn(spec_.layer)});
  state_.Reset();
  Show();
  Save(world);
}

// Unlike Hooks, these do not ask whether the win event has started: its parents must be done,
// itself not, and the progress type must not be "exp". An empty build is allowed.
ZoneHooks RoomPuzzle::FramedHooks(const GameModule& room, const std::string& frame,
                                  std::function<void()> build) const {
  const std::string win = WinEvent();
  const auto due = [&room, win] {
    const ContentActions act(room.world(), room.Name());
    return room.world().record().currentprogress != "exp" && !act.Done(win) &&
           act.ParentsDone(win);
  };
  return {.PreOpen =
              [due, build] {
                if (due() && build) build();
              },
          .Open =
              [&room, frame, due] {
                if (due()) ContentActions(room.world(), room.Name()).ShowMiniGame(frame);
              },
          .Close =
              [&room, frame, due] {
                if (due()) ContentActions(room.world(), room.Name()).HideMiniGame(frame);
              }};
}

// With nothing saved, the puzzle is left freshly reset and nothing is written. After a failed load
// it is reset again, as the load may have changed part of the state, and saved over the bad value.
void RoomPuzzle::Restore(World& world, const std::string& why) {
  state_.Reset();
  const platform::Value* saved = Saved(world);
  if (!saved || state_.Load(*saved)) return;
  world.log().Write("room puzzle '" + spec_.name +
                    "': bad saved state, starts over: " + platform::ForTrace(*saved) + " " + why);
  state_.Reset();
  Save(world);
}

void RoomPuzzle::Save(World& world) {
  ProgressEntry* entry = Entry(world, WinEvent());
  if (!entry) return;
  // An extra of another type is replaced by an empty object, because a field can only be set on an
  // object.
  if (!entry->extra.is_object()) entry->extra = platform::Value::object();
  // The saved copy shares nothing with the live state; a plain number is a copy.
  const platform::Value saved = state_.Save();
  entry->extra[spec_.saved_field] =
      saved.is_structured() ? world.hubs().cmn.CopyTable(saved) : saved;
}

void RoomPuzzle::Changed(World& world, bool solved) {
  Save(world);
  if (solved) Win(world);
}

bool RoomPuzzle::Skip(World& world, const std::string& event) {
  if (!Serves(event) || !Playing(world)) return false;
  // A skip hook replaces the win entirely, so finishing the event is then up to the hook.
  if (spec_.skip)
    spec_.skip();
  else
    Win(world);
  return true;
}

bool RoomPuzzle::Reset(World& world, const std::string& event) {
  if (!Serves(event) || !Playing(world)) return false;
  if (spec_.busy && spec_.busy()) return false;
  // A reset hook also replaces the redraw and the save below; neither follows it here.
  if (spec_.reset) {
    spec_.reset();
    return true;
  }
  state_.Reset();
  Show();
  Save(world);
  return true;
}

void RoomPuzzle::Show() {
  if (spec_.show) spec_.show();
}

void RoomPuzzle::Win(World& world) {
  // The lock is released only in end, so a win_anim that never calls it leaves the game locked.
  world.hubs().cmn.Lock(true);
  const StepFn end = [this, &world] {
    Hubs& hubs = world.hubs();
    hubs.cmn.Lock(false);
    hubs.common_impl.PassingMgWin(spec_.name);
    // The services act only while the event is started and not done.
    hubs.cmn.MiniGameHide(spec_.name);
    hubs.cmn.SetEventDone(WinEvent());
    // The handlers run after the event is marked done, so one that checks it, as RoomHandler does,
    // takes the solved branch. The zone's goes first, then the room's, and the reward comes last.
    hubs.cmn.CallEventHandler(WinEvent(), {.owner = spec_.zone});
    hubs.cmn.CallEventHandler(WinEvent(), {.owner = spec_.room});
    if (spec_.reward) spec_.reward();
  };
  if (spec_.win_anim)
    spec_.win_anim(end);
  else
    end();
}

void RoomPuzzle::RoomHandler(World& world) {
  Cmn& cmn = world.hubs().cmn;
  if (cmn.IsEventDone(WinEvent())) {
    ApplyEndState(world, spec_.solved_end);
    return;
  }
  if (!cmn.IsEventStart(WinEvent())) return;
  const platform::Value* saved = Saved(world);
  // The event has started here, so a missing save is treated like a bad one: logged, reset and
  // written anew.
  if (!saved || !state_.Load(*saved)) {
    world.log().Write("room puzzle '" + spec_.name + "': bad saved state, starts over");
    state_.Reset();
    Save(world);
  }
  ApplyEndState(world, {game::GateOn(spec_.layer)});
  Show();
}

}  // namespace game
