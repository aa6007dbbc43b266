/*
 * Turns a room's spec tables into click handlers, event subscriptions and zone callbacks, and
 * answers the room's opening and its puzzles' skip and reset from the same tables. Spec builds
 * them once; many handlers keep references to their rows, so the tables must stay unchanged in
 * place while the handlers live. Init lays the wiring, and steps run later, from clicks, events,
 * PreOpen and Open. The expedition takes its own way through the opening: its module replays the
 * room, and the room's own opening steps are left out.
 */
#include "game/levels/common/room_pattern/room_base.h"

#include <fmt/format.h>

#include "game/levels/common/room_pattern/derived_rows.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/common/room_pattern/zone_events.h"
#include "game/shared/hubs.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;
using platform::Num;

const RoomSpec& RoomBase::Spec() const {
  // Describe's hooks capture the module itself, so the tables are built once.
  if (!spec_) {
    // Describe is not const while Spec is asked from const methods. It must not call Spec()
    // itself: spec_ is still empty here, so the call would enter Describe again.
    spec_ = const_cast<RoomBase*>(this)->Describe();
    // Derived rows are added before the uses are joined, so JoinUses works on the finished tables.
    DeriveRows(*spec_);
    joined_ = JoinUses(*spec_);
  }
  return *spec_;
}

// The tests every room's steps may ask.
RoomBase::RoomBase(std::string room) : SceneModule(std::move(room)) {
  // The tests are asked when a step needs them, so they give the state of that moment, not of
  // construction.
  AddTest("tutorial_done", [this] { return hubs().common_impl.IsTutorialDone(); });
  AddTest("expedition", [this] { return IsExpedition(); });
  AddTest("in_zone", [this] { return hubs().common.GetCurrentSubRoom().has_value(); });
}

Hubs& RoomBase::hubs() const { return world().hubs(); }
ContentActions RoomBase::Act() const { return ContentActions(world(), Name()); }
bool RoomBase::Done(const std::string& event) const { return Act().Done(event); }
bool RoomBase::IsExpedition() const { return world().record().currentprogress == "exp"; }

// Binds, stores and registers only: nothing plays, nothing is set.
bool RoomBase::Init() {
  room_objname_ = Name();
  // Called for its effect: it also fills joined_, which the loop over the strays reads directly.
  Spec();
  RegisterSearches();
  for (const std::string& event : joined_.strays)
    world().log().Write(fmt::format("{}: no use row '{}' for its joint", Name(), event));
  BuildSequences();
  MakeClickSequences();
  ParkZones();
  DefineZoneHooks();
  BindObjects();
  FillRoomEvents();
  RegisterPerformance();
  RegisterEvents();
  RegisterClickSequences();
  RegisterAmbience();
  RegisterPuzzleWins();
  // A search's Define sets PreOpen and PreClose for its zone, entries DefineZoneHooks assigns too.
  // The later assignment stands, so the rows go first.
  DefineSearches();
  return true;
}

void RoomBase::ParkZones() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const ZoneSpec& zone : Spec().zones) {
    if (!scene.Exists(zone.zone)) {
      world().log().Write(fmt::format("{}: no zone '{}' in the scene data", Name(), zone.zone));
      // A zone missing from the scene is logged and passed over; the others are still attached.
      continue;
    }
    scene.Attach(zone.zone, names::kRoomHub);
  }
}

void RoomBase::DefineZoneHooks() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  for (const ZoneSpec& zone : Spec().zones) {
    const ZoneHooks hooks = WithClickSequences(zone);
    const bool steps = !zone.on_open.empty() || !zone.on_close.empty() || !zone.pre_close.empty();
    // A zone with neither hooks nor steps gets no table at all.
    if (!hooks.PreOpen && !hooks.Open && !hooks.PreClose && !hooks.Close && !steps) continue;
    ZoneCallbacks& table = subroom->Define(zone.zone);
    // PreOpen takes the code hook alone; the other three entries may also carry the row's steps.
    table.PreOpen = hooks.PreOpen;
    table.Open = Then(hooks.Open, zone.on_open);
    table.PreClose = Then(hooks.PreClose, zone.pre_close);
    table.Close = Then(hooks.Close, zone.on_close);
  }
}

void RoomBase::Bind(const std::string& object, StepFn fn) {
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(object)) {
    world().log().Write(fmt::format("{}: no object '{}' to bind", Name(), object));
    return;
  }
  p.scene().SetHandler(object, platform::InputEvent::MouseDown,
                       platform::Handler{p.lifetime().Current(),
                                         [fn = std::move(fn)](const platform::Value&) { fn(); }});
}

void RoomBase::BindObjects() {
  const RoomSpec& spec = Spec();
  for (const GetSpec& get : spec.gets)
    if (get.bind) Bind(get.pickup, [this, event = get.event] { RunGet(event); });
  // The loop variable is itself a reference, so the handler holds the row in spec_ and not
  // something that ends with the loop. The click and bind rows below rely on this too.
  for (const ReactionSpec& reaction : spec.reactions)
    Bind(reaction.place, [this, &reaction] { RunReaction(reaction); });
  for (const ClickSpec& click : spec.clicks)
    if (click.bind) Bind(click.place, [this, &click] { RunClick(click); });
  if (const std::optional<PieceSpec>& piece = spec.collectibles.piece) {
    const std::string object = names::PieceObject(piece->zone);
    // The click only hands the number and the sprite to the service; the room's own changes wait
    // for the piece's event, which RegisterPiece subscribes to.
    Bind(object, [this, object, n = piece->number] {
      hubs().common_impl.GetCollect2(n, {.sprite = object});
    });
  }
  for (const BindSpec& bind : spec.binds)
    Bind(bind.object, [this, &bind] { RunSteps(bind.steps); });
  for (const NoteSpec& note : spec.notes) BindNote(note);
}

void RoomBase::FillRoomEvents() {
  room_events.clear();
  for (const ZoneSpec& zone : Spec().zones) room_events[zone.zone] = ZoneEvents(Spec(), zone);
}

// The code hook first (a puzzle's), then the row's steps; an empty side
// keeps the table entry unset, as a zone without hooks has it.
StepFn RoomBase::Then(StepFn hook, const Steps& steps) {
  if (steps.empty()) return hook;
  // The steps are held by reference, so callers must pass a list that lives in the spec, never a
  // temporary.
  return [this, hook = std::move(hook), &steps] {
    if (hook) hook();
    RunSteps(steps);
  };
}

void RoomBase::RegisterPerformance() {
  const std::string group = names::EffectsGroup(Name());
  Subscribe(
      names::PerformanceEvent(Name()),
      [this, group] {
        // The setting is read each time the event comes, so one subscription serves both ways:
        // mode 1 turns the effects group off, any other value turns it on.
        const bool low = world().platform().settings().PerformanceMode() == 1;
        world().platform().scene().SetNum(group, Num::active, low ? 0.0 : 1.0);
      },
      Name());
}

void RoomBase::RegisterEvents() {
  const RoomSpec& spec = Spec();
  RegisterFirstVisit();
  if (spec.collectibles.piece) RegisterPiece(*spec.collectibles.piece);
  for (const GetSpec& get : spec.gets) RegisterGet(get);
  for (const UseSpec& use : spec.uses) RegisterUse(use);
  for (const JointZoneEnd& part : joined_.zone_ends) RegisterJointZoneEnd(part);
  for (const HandlerSpec& handler : spec.handlers) RegisterHandler(handler);
  for (const ClickSpec& click : spec.clicks) RegisterClick(click);
}

void RoomBase::Subscribe(const std::string& event, StepFn fn,
                         const std::optional<std::string>& owner) {
  hubs().cmn.AddSubscriber(event, std::move(fn), owner);
}

void RoomBase::RegisterHandler(const HandlerSpec& handler) {
  if (handler.hint) hubs().common_impl.AddHintRecord(handler.event, *handler.hint);
  // An empty owner means this room, while kInstant subscribes with no owner at all.
  const std::string owner = handler.owner.empty() ? Name() : handler.owner;
  const std::optional<std::string> who =
      owner == names::kInstant ? std::nullopt : std::optional<std::string>(owner);
  Subscribe(
      handler.event,
      [this, &handler] {
        // The end state is laid before the zone's check is asked, so the check meets the scene as
        // the event leaves it.
        ApplyEndState(world(), handler.end);
        if (!handler.check_zone.empty()) AskCheck(handler.check_zone);
      },
      who);
}

const ZoneSpec* RoomBase::Zone(const std::string& zone) const {
  for (const ZoneSpec& z : Spec().zones)
    if (z.zone == zone) return &z;
  return nullptr;
}

// An unknown zone is ignored, and an ExpOnly zone is checked only in the expedition. The piece's
// number goes along only when the piece lies in this very zone.
void RoomBase::AskCheck(const std::string& zone) const {
  const ZoneSpec* z = Zone(zone);
  if (!z) return;
  if (z->check == ZoneCheck::ExpOnly && !IsExpedition()) return;
  hubs().cmn.CheckZz(Name(), zone, PieceIn(zone));
}

std::optional<int> RoomBase::PieceIn(const std::string& zone) const {
  const std::optional<PieceSpec>& piece = Spec().collectibles.piece;
  if (!piece || piece->zone != zone) return std::nullopt;
  return piece->number;
}

// The first puzzle in the spec's order that serves the event gets it; null entries are allowed.
RoomPuzzle* RoomBase::PuzzleFor(const std::string& event) const {
  for (RoomPuzzle* puzzle : Spec().puzzles)
    if (puzzle && puzzle->Serves(event)) return puzzle;
  return nullptr;
}

bool RoomBase::Skip(const std::string& event) {
  // False when no puzzle serves the event, otherwise the puzzle's own answer. Reset below works
  // the same way.
  RoomPuzzle* puzzle = PuzzleFor(event);
  return puzzle && puzzle->Skip(world(), event);
}

bool RoomBase::Reset(const std::string& event) {
  RoomPuzzle* puzzle = PuzzleFor(event);
  return puzzle && puzzle->Reset(world(), event);
}

bool RoomBase::PreOpen() {
  const RoomSpec& spec = Spec();
  // Ahead of the replay and the room's steps, because saved finds must be checked before anything
  // reads them.
  SearchesBeforeRoomShows();
  hubs().common_impl.VisitMapRoom(names::Bare(Name()));
  PlayAmbience();
  if (IsExpedition()) {
    // If the module is missing or LoadHandlers fails, that is only logged: the gates are still
    // shut and the room still opens.
    const GameModule* expedition = world().Find(kExpedition);
    if (!expedition || !expedition->CallOperation("LoadHandlers"))
      world().log().Write(fmt::format("{}: no expedition module to replay the room", Name()));
    ShutGates(world().platform().scene(), spec.expedition_gates);
    DropGoneOnceDone();
    return true;
  }
  RunSteps(spec.pre_open);
  // Comes after the steps, as it comes after the replay above, so both ways of opening end with
  // it.
  DropGoneOnceDone();
  return true;
}

std::vector<std::string> RoomBase::AmbienceNow() const {
  const std::optional<AmbienceRow>& row = Spec().ambience_by_event;
  // A row chosen by events replaces the plain list entirely; the two are not merged.
  if (!row) return Spec().ambience;
  return AmbienceSet(
      *row, [this](const std::string& event) { return Done(event); }, IsExpedition());
}

void RoomBase::PlayAmbience() const {
  const std::vector<std::string> set = AmbienceNow();
  // An empty set makes no call, so nothing here stops sounds already playing.
  if (!set.empty()) hubs().common_impl.EnvPlay(set, {.fade_in = 1.0});
}

// A room whose ambience follows its progress plays it again on this step.
void RoomBase::RegisterAmbience() {
  if (Spec().ambience_by_event) AddHook("room_ambience", [this] { PlayAmbience(); });
}

bool RoomBase::Open() {
  if (IsExpedition()) return true;
  const Steps& entrance = Spec().first_visit.entrance;
  // The entrance plays at each opening until the first visit is done, and before the checks, which
  // may run that visit.
  if (!entrance.empty() && !Done(names::FirstVisit(Name()))) RunSteps(entrance);
  // A check may start a sequence whose end is the next check's condition.
  for (const OpenCheck& check : Spec().open_checks) {
    if (check.kind == OpenCheck::Kind::FirstVisit) {
      if (!Done(names::FirstVisit(Name()))) RunFirstVisit();
      continue;
    }
    // Both events are read on the check's own turn, so it sees what earlier checks have set done.
    // With `done` set and `not_done` not, the steps run at each opening; once `not_done` is done
    // too, they no longer do.
    if (Done(check.done) && !Done(check.not_done)) RunSteps(check.start);
  }
  return true;
}

}  // namespace game
