#pragma once
// A room as tables: the room module's Describe() fills one RoomSpec with
// designated initialisers and the shared base runs it. Defaults follow the
// room name formats; a field overrides a default where the room differs.
// End states never default: each is written as the room's table lists it,
// or by a naming-rule maker the row calls (ZoneGet, ZoneUse).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/click_sequence.h"
#include "game/levels/common/room_pattern/cut_scene.h"
#include "game/levels/common/room_pattern/dialogue_step.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/expedition_gates.h"
#include "game/levels/common/room_pattern/joint_uses.h"
#include "game/levels/common/room_pattern/puzzle_wins.h"
#include "game/levels/common/room_pattern/reaction_forms.h"
#include "game/levels/common/room_pattern/room_ambience.h"
#include "game/levels/common/room_pattern/search_rows.h"
#include "game/levels/common/room_pattern/step_fn.h"
#include "game/levels/common/room_pattern/steps.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "platform/rect.h"

namespace game {

class RoomPuzzle;

// When a zone's room handlers ask the completion check.
enum class ZoneCheck { Always, ExpOnly };

struct ZoneSpec {
  std::string zone;
  // Its completion list (`room_events`) is every counting row that names
  // the zone, then `also`; `events`, when given, is the whole list instead.
  std::vector<std::string> events{};
  std::vector<std::string> also{};
  // The puzzle piece it holds comes from the room's collectibles row.
  ZoneCheck check = ZoneCheck::Always;
  // The frame option a drop on its gate opens it with, and for "not_frame"
  // the close button, relative to the zone's centre (none: the switcher's).
  std::string frame = "over_frame";
  std::optional<platform::Vec2> close_button{};
  // A puzzle's code hooks; the rows' steps run after them.
  ZoneHooks hooks{};
  Steps on_open{};
  Steps on_close{};
  // Run as the zone starts to close, after its code hook.
  Steps pre_close{};
};

struct GetSpec {
  std::string event;
  std::string zone{};  // empty: the room view
  std::string pickup{};
  std::string item{};      // default inv_{item} of the event
  std::string fly_from{};  // default the pick-up
  EndState zone_end{};
  EndState room_end{};
  // Its copy in the room view, spr_{room}_{zone}_{copy}: the room end
  // deletes it first.
  std::string copy{};
  // Taken along when not yet done (two items lying together).
  std::string linked{};
  Steps then{};  // after the pick-up sound
  // False for a pick-up whose click another step handles.
  bool bind = true;
  // A part of this multi-part slot ("thorns44"): the slot's picture follows
  // the count of parts taken, not this part's own number.
  std::string counted{};
  // False for a pick-up its zone's completion does not wait for.
  bool counts = true;
  // A piece of one item that keeps its own slot (the item's): the picture
  // the slot takes before the piece comes in (none: it keeps its own), and
  // the slot's count rising one after.
  std::string slot_picture{};
  bool counted_in_slot = false;
  // A part of a multi-part item (get_{item}{k}{N}): the part's picture
  // spr_{item}{k}{N} shows in the one item inv_{item}{N}{N}, which comes in
  // and counts one part more.
  bool part = false;
};

// A zone's pick-up by the naming rule: get_{item}, picked from
// spr_{zone without its zz_}_{item}.
GetSpec ZoneGet(const std::string& zone, const std::string& item, EndState room_end);
// The same, with its copy in the room view (`GetSpec::copy`, default the item).
GetSpec CopiedGet(const std::string& zone, const std::string& item, std::string copy = {});

// A wrong-use or look reaction of a use place obj_{where}_use_{item}: rows,
// never code. The animation anm_{where}_{item}_hh and the text
// bbt_{where}_use_{item} follow from the place unless the row names others.
// In a room whose uses react, every use row has one for its place
// (`UseSpec::reaction`); this list holds only the places no use row names.
struct ReactionSpec {
  std::string place{};  // in a use row: the use's place
  std::string anim{};
  std::string sound = "aud_glow";
  std::optional<std::string> text{};  // "": none
  Steps also{};                       // at its start, with the animation (a second sound)
  // Shown in place of this object while it plays (a closed board the
  // animation redraws); both swap back before the unlock.
  std::string in_place_of{};
  // The forms of reaction_forms.h: a text by progress, a text at once, and
  // the states in which the click does something else.
  std::optional<TextOnceDone> text_after{};
  bool at_once = false;
  std::vector<ReactionCase> cases{};
};

// The order of a use's end step: the unlock first (the rule), or the event
// set and both step handlers run while the lock is held, `UseSpec::locked`
// played and only then the unlock (a niche that opens once both halves are in).
enum class UseEnd { UnlockFirst, DoneUnderLock };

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
  // Replaces the plain use animation (chained animations, a video); the
  // end step follows its last step.
  Steps animate{};
  Steps first{};   // once the drop is taken, before the item leaves and the lock
  Steps before{};  // before the animation, after the item left
  Steps then{};    // follow-ups after the end step
  UseEnd end = UseEnd::UnlockFirst;
  Steps locked{};  // DoneUnderLock: after the handlers, before the unlock
  // A refusal tried when neither the place nor the gate takes the drop:
  // the item dropped on `refuse_place` stays and the text shows.
  std::string refuse_place{};
  std::string refuse_text{};
  bool counts = true;
  // Its place's reaction to a click or a wrong item, in a room whose uses
  // react: by the naming rule unless the row names others; none for a
  // place whose click a bind row handles or that has no reaction.
  ReactionSpec reaction{};
  bool reacts = true;
  // The runner deletes the use's place last in its zone end (its room end
  // in the room view) unless it stays, for more clicks or another use.
  bool keep_place = false;
};

// A zone's use by the naming rule: its reaction anm_{zone}_{item}_hh hides
// at the start; its zone end holds anm_{zone}_use_{item} at `frame`, then
// the row's own zone end, then deletes the reaction (and the runner the place).
UseSpec ZoneUse(UseSpec use, int frame = 300);
// A zone's use whose animation stays: its zone end holds anm_{zone}_{event}
// at `frame`, then the row's own zone end.
UseSpec HeldUse(UseSpec use, int frame = 300);

struct ClickSpec {
  std::string event;
  std::string place;
  std::string zone{};
  std::string anim{};  // none: the click only acknowledges
  std::optional<std::string> sound{};
  std::string function{};  // the animation's function to play, when not its own
  EndState zone_end{};
  EndState room_end{};
  // Further room handlers, registered after the first.
  std::vector<EndState> more_room_ends{};
  Steps then{};
  // Its hint record points at these.
  std::optional<std::string> hint_obj{};
  std::optional<std::string> hint_place{};
  bool bind = true;
  bool counts = true;
};

// The handler rows of story events (scenes, dialogues, wins): one end state
// per owner, in order.
struct HandlerSpec {
  std::string event;
  std::string owner{};  // empty: the room
  EndState end{};
  // The end holds only while the event is done (a handler also runs when
  // its scene or game is entered).
  bool while_done = false;
  // Also asks the completion check of this zone.
  std::string check_zone{};
  std::optional<HintRecord> hint{};
};

// The hint records handler rows give: a click on `place`, a puzzle's win;
// in a zone, the hint leads there through its gate.
HintRecord ClickHint(const std::string& room, const std::string& place,
                     const std::string& zone = {});
HintRecord WinHint(const std::string& room, const std::string& zone);

struct NoteSpec {
  std::string picture;
  bool text = true;
  // Run as the note starts to close, every time; a note with them is the
  // toolkit's zoomable note, which takes no input under the expedition.
  Steps on_close{};
  // Run as it starts to open, every time (a folder's own opening).
  Steps on_open{};
};

// A click whose handler is a sequence of its own (a cap that only plays).
struct BindSpec {
  std::string object;
  Steps steps;
};

// The room's collectible: a click on its picture spr_{room}_collect takes
// it; its handler deletes the picture, then `room_end`.
struct CollectibleSpec {
  std::string event;
  EndState room_end{};
};

// A mini-game's rewards left in the room view: taking one deletes its
// picture there; the gate into the game goes once every one is taken.
struct RewardSpec {
  std::string event;
  std::string picture;
};
struct RewardsSpec {
  std::string gate;
  std::vector<RewardSpec> rewards;
};

// The puzzle piece get_collect2_obj_{number}, spr_{zone without zz_}_collect2
// in its zone, whose completion waits for it.
struct PieceSpec {
  int number = 0;
  std::string zone;
  EndState room_end{};
};

// The room's puzzle piece and collectible item, written once: the zone, the
// piece's handler and the chapter's collectibles list all read them here.
struct CollectiblesRow {
  std::optional<PieceSpec> piece{};
  std::optional<CollectibleSpec> item{};
};

// Where the first visit's hint record sends the player: into this room
// by the hint's travel (the exit named only), or to the exit itself in the
// room it stands in.
enum class OpeningHint { Travel, AtExit };

struct FirstVisitSpec {
  // The room the player comes from: its exit grm_{from}_{room} is the hint's
  // place and, with the exit back grm_{room}_{from}, one of the room's exits.
  std::string from{};
  OpeningHint hint = OpeningHint::Travel;
  // False where no exit leads back (a cut-scene brought the player here).
  bool way_back = true;
  std::optional<std::string> text{};
  std::optional<std::string> task{};
  EndState end{};  // the instant handler's extras after the map visit
  // The rooms this entry closes behind the player (a point of no return):
  // the map locks them after `end`, whose steps delete the exits back.
  std::vector<std::string> closes{};
  Steps then{};
  // Played as the room opens on the first visit, before the runner's own
  // opening (its event is set at their end); never in the expedition's replay.
  Steps entrance{};
};

// Objects an event takes away for good: each opening of the room after it
// deletes those still there (its own steps may have taken them already),
// and the expedition's replay, past the event, never shows them.
struct GoneOnceDone {
  std::string event;
  std::vector<std::string> objects;
};

// One check of Open, in the room's order.
struct OpenCheck {
  enum class Kind { FirstVisit, Pending };
  Kind kind = Kind::Pending;
  std::string done{};
  std::string not_done{};
  Steps start{};
};

inline OpenCheck FirstVisitBlock() { return {.kind = OpenCheck::Kind::FirstVisit}; }
inline OpenCheck Pending(std::string done, std::string not_done, Steps start) {
  return {.done = std::move(done), .not_done = std::move(not_done), .start = std::move(start)};
}

// A video cut-scene, CutScene(name): its stages are steps.
struct CutSceneRow {
  std::string name;
  CutSceneSpec spec;
  Steps after_done{};
  Steps skipped{};
  Steps then{};
};

struct PhraseRow {
  std::string pose = "talk";
  Steps start{};
  // Between this phrase and the next: the dialogue goes on at its end.
  Steps fin{};
};

// A character dialogue, Dialogue(name): its phrases and follow-up as steps.
struct DialogueRow {
  std::string event{};  // default dlg_{name}
  std::string name;
  std::string speaker{};  // default the name without its number ("ethan" of "ethan2")
  std::vector<PhraseRow> phrases{};
  std::string location{};
  bool set_event = true;
  Steps then{};
};

struct RoomSpec {
  std::string room;
  std::vector<std::string> ambience{};
  // In place of `ambience`: the set chosen by progress (room_ambience.h).
  std::optional<AmbienceRow> ambience_by_event{};
  std::vector<ZoneSpec> zones{};
  FirstVisitSpec first_visit{};
  std::vector<GetSpec> gets{};
  std::vector<UseSpec> uses{};
  // Each use row's place reacts to a click or a wrong item, by the naming
  // rule or as the row's `reaction` says (`reacts` false: not this one).
  bool use_reactions = false;
  // Uses whose last one does more; the runner adds it to their rows.
  std::vector<JointSpec> joints{};
  std::vector<ReactionSpec> reactions{};
  std::vector<ClickSpec> clicks{};
  // Elements clicked in one order (click_sequence.h).
  std::vector<ClickSequenceSpec> ordered_clicks{};
  std::vector<HandlerSpec> handlers{};
  std::vector<NoteSpec> notes{};
  std::vector<BindSpec> binds{};
  CollectiblesRow collectibles{};
  std::vector<RewardsSpec> rewards{};
  std::vector<OpenCheck> open_checks = {FirstVisitBlock()};
  // Its in-room puzzles, owned by the room; the skip and reset buttons go to
  // the first that serves the event they name.
  std::vector<RoomPuzzle*> puzzles{};
  // Their wins' live room and zone steps.
  std::vector<PuzzleWinRow> puzzle_wins{};
  Steps pre_open{};
  std::vector<GoneOnceDone> gone_once_done{};
  // Its close-up searches (search_rows.h).
  std::vector<SearchRow> searches{};
  // What the expedition's replay keeps shut, once its handlers have run.
  std::vector<ExpeditionGate> expedition_gates{};
  // The sequences steps name: CutScene(name), Dialogue(name).
  std::vector<CutSceneRow> cut_scenes{};
  std::vector<DialogueRow> dialogues{};
  // Named steps, Sequence(name), also what the room's operations start.
  std::vector<std::pair<std::string, Steps>> sequences{};
  // Names the room's story code uses, for the content declaration.
  std::vector<std::string> objects{};
  std::vector<std::string> events{};
  std::vector<std::string> texts{};
};

}  // namespace game
