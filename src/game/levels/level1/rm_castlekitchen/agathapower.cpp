/*
 * Runs a puzzle of three rounds in which pairs of signs are lit: a wrong pair clears the choices,
 * a right one leads on. A click changes model_, saves it through puzzle_ and, once enough signs
 * are lit, goes to CheckRound(), then NextRound() and SetUp(), which reports the win after the
 * last round. Animations and a timer run between rounds, so input is locked meanwhile and
 * transition_lock_ tells SetUp() to release it. After a load, RoomHandler() goes on from the saved
 * round, which ShowState() draws without fades.
 */
#include "game/levels/level1/rm_castlekitchen/agathapower.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/alpha_keys.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace names = agathapower_names;
using platform::Num;

namespace {

constexpr double kRoundFade = 0.5;
constexpr double kMarkerFade = 0.1;
constexpr double kLayerFade = 0.2;
constexpr double kTransitionDelay = 0.5;
constexpr int kEaseKind = 3;

// The puzzle acts in its room's name.
ContentActions Act(const GameModule& room) { return ContentActions(room.world(), room.Name()); }

}  // namespace

// The callbacks capture `this`, so the object must stay at one address for as long as puzzle_ may
// call them.
AgathaPower::AgathaPower(const GameModule& owner)
    : owner_(owner),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .layer = names::kLayer,
                         .win_anim = [this](StepFn done) { WinAnim(std::move(done)); },
                         .solved_end = {Enable("spr_firststone_lockelement13"), GateOn(names::kKey),
                                        Delete(names::kLayer)},
                         .reward =
                             [this] {
                               // Init() fills setup_ after construction, so the reward is looked
                               // up at the win itself; an unset one is passed over.
                               if (setup_.reward) setup_.reward();
                             },
                         .show = [this] { ShowState(); },
                         .reset = [this] { Restart(); }},
              state_) {}

World& AgathaPower::world() const { return owner_.world(); }

void AgathaPower::Init(AgathaPowerSetup setup) {
  setup_ = std::move(setup);
  model_.cur_round = 0;
  model_.ClearChoices();
}

ZoneHooks AgathaPower::Hooks() { return puzzle_.Hooks(owner_); }

// False before the first start and after the win, which makes ChoiceClick() ignore clicks at both
// times.
bool AgathaPower::Playing() const {
  const ContentActions act = Act(owner_);
  return act.Started(kWinEvent) && !act.Done(kWinEvent);
}

bool AgathaPower::Expedition() const { return world().record().currentprogress == "exp"; }

void AgathaPower::SetAlpha(const std::string& object, double alpha) const {
  world().platform().scene().SetNum(object, Num::alp, alpha);
}

// The first key sets `from` at time 0, whatever alpha the object had, so a caller should pass the
// value now on screen to avoid a jump.
void AgathaPower::Fade(const std::string& object, double from, double to, double seconds) const {
  std::vector<platform::TrackPlayer::Key> keys = {{.time = 0.0, .kind = 0, .v = {from, 0.0, 0.0}},
                                                  {.time = seconds, .kind = kEaseKind, .v = {to}}};
  world().platform().tracks().Play(object, platform::TrackTarget::Of(Num::alp), std::move(keys),
                                   false);
}

// Sets every lamp, not just the lit ones: ShowLamps(2) lights 1 and 2 and darkens 3, and
// ShowLamps(0) darkens all.
void AgathaPower::ShowLamps(int lit_up_to) const {
  for (int i = 1; i <= AgathaPowerModel::kMaxRound; ++i)
    SetAlpha(names::Lamp(i), i <= lit_up_to ? 1.0 : 0.0);
}

void AgathaPower::HideSigns() const {
  for (int k = 1; k <= AgathaPowerModel::kSigns; ++k) SetAlpha(names::Sign(k), 0.0);
}

void AgathaPower::Saved() { puzzle_.Changed(world(), false); }

// Begins at round one whatever round was reached before: cur_round 0 sends NextRound() straight to
// SetUp(0), which makes it 1. A won puzzle is left alone.
void AgathaPower::Start() {
  const ContentActions act = Act(owner_);
  if (act.Done(kWinEvent)) return;
  act.ShowMiniGame(kName);
  ApplyEndState(world(), {GateOn(names::kLayer)});
  model_.cur_round = 0;
  model_.ClearChoices();
  NextRound();
}

void AgathaPower::ChoiceClick(int sign) {
  if (!Playing() || sign < 1 || sign > AgathaPowerModel::kSigns) return;
  // A second click on a lit sign takes the choice back, and no check follows.
  if (model_.IsLit(sign)) {
    SetAlpha(names::Sign(sign), 0.0);
    model_.Unlight(sign);
    Saved();
    return;
  }
  model_.Light(sign);
  SetAlpha(names::Sign(sign), 1.0);
  Act(owner_).Sound("audio/level1/aud_clk_sign");
  Saved();
  if (model_.clk_count == AgathaPowerModel::kMaxChoices) CheckRound();
}

void AgathaPower::CheckRound() {
  const ContentActions act = Act(owner_);
  if (model_.RightPair()) {
    act.Sound("audio/level1/aud_right_signs");
    act.Lock(true);
    // Start() and Restart() also reach SetUp() but take no lock; the flag marks this one as
    // SetUp()'s to release.
    transition_lock_ = true;
    SetAlpha(names::kBall, 1.0);
    HideSigns();
    SetAlpha(names::kStatic, 1.0);
    SetAlpha(names::kSpiritBall, 0.0);
    NextRound();
    return;
  }
  act.Lock(true);
  // The signs stay lit while the loss plays, and the choices are cleared in its callback. The lock
  // holds until then, so no click can add to a pair already judged.
  act.Play(
      names::kBallLoss,
      [this] {
        Act(owner_).Lock(false);
        SetAlpha(names::kBall, 1.0);
        HideSigns();
        SetAlpha(names::kBallLoss, 0.0);
        ResetRound();
      },
      std::string("aud_false_signs"));
}

void AgathaPower::ResetRound() {
  model_.ClearChoices();
  Saved();
}

// `c` is the round just finished. Round 0 has nothing to fade out and the last has no successor,
// so both go to SetUp() at once; rounds 1 and 2 fade out first, and SetUp(c) waits for the
// spirit's animation.
void AgathaPower::NextRound() {
  const int c = model_.cur_round;
  ShowLamps(c);
  if (c == 0 || c >= AgathaPowerModel::kMaxRound) {
    SetUp(c);
    return;
  }
  Fade(names::Task(c), 1.0, 0.0, kRoundFade);
  Fade(names::Marker(c), 1.0, 0.0, kMarkerFade);
  Fade(names::kBallDown, 1.0, 0.0, kRoundFade);
  Fade(names::kBall, 1.0, 0.0, kRoundFade);
  // The delay equals the round's fade, both 0.5, so the old round is gone before the spirit plays;
  // change the two together.
  Act(owner_).After(kTransitionDelay, [this, c] {
    SetAlpha(names::kStatic, 0.0);
    Act(owner_).Play(
        names::kSpiritBall, [this, c] { SetUp(c); }, std::nullopt);
  });
}

// After the third right pair the round is left at 4 and the win plays; the
// win animation deletes the round's animations, so nothing else is set.
void AgathaPower::SetUp(int from_round) {
  // SetUp(1) begins round 2. SetUp(3) leaves 4, one past the last round, which RoomHandler() reads
  // as a win still to be played.
  model_.cur_round = from_round + 1;
  model_.ClearChoices();
  if (from_round >= AgathaPowerModel::kMaxRound) {
    transition_lock_ = false;
    puzzle_.Changed(world(), true);
    return;
  }
  SetAlpha(names::kSpiritBall, 0.0);
  SetAlpha(names::kStatic, 1.0);
  SetAlpha(names::kBall, 1.0);
  Fade(names::Task(from_round + 1), 0.0, 1.0, kRoundFade);
  Fade(names::Marker(from_round + 1), 0.0, 1.0, kRoundFade);
  Fade(names::kBallDown, 0.0, 1.0, kRoundFade);
  // Saved after the round and the empty choices are set, so a reload comes back to the start of
  // this round.
  Saved();
  if (transition_lock_) {
    transition_lock_ = false;
    Act(owner_).Lock(false);
  }
}

// `done` goes with the key's animation, so the win moves on when that ends; the layer's fade runs
// beside it and nothing waits for it.
void AgathaPower::WinAnim(StepFn done) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const char* gone : {names::kCorpseSuit, names::kStatic, names::kSpiritBall})
    scene.Delete(gone);
  Act(owner_).Play(names::kKey, std::move(done), std::string("aud_take_key"));
  // The input layer leaves on a straight line, unlike the rounds' eased fades.
  PlayAlphaFade(world(), {.object = names::kLayer, .keys = {{0.0, 1.0}, {kLayerFade, 0.0}}});
}

// From round 0, NextRound() fades nothing out, so the tasks and markers of all rounds are cleared
// here first. The choices themselves are cleared in SetUp().
void AgathaPower::Restart() {
  model_.cur_round = 0;
  for (int r = 1; r <= AgathaPowerModel::kMaxRound; ++r) {
    SetAlpha(names::Task(r), 0.0);
    SetAlpha(names::Marker(r), 0.0);
  }
  HideSigns();
  NextRound();
}

// The load runs for a won puzzle too, before its solved state, so that the
// lamps show the rounds completed (a skip leaves them as they were); a
// round that had not begun is set up, and a win still playing plays again.
void AgathaPower::RoomHandler() {
  const ContentActions act = Act(owner_);
  const bool done = act.Done(kWinEvent);
  if (!Expedition() && act.Started(kWinEvent)) {
    if (done) {
      ShowSavedLamps();
    } else {
      // This has to run before cur_round is tested, as it brings back the saved round: 0 calls for
      // a set-up, 4 for the win again, and 1 to 3 need nothing more.
      puzzle_.RoomHandler(world());
      if (model_.cur_round == 0)
        NextRound();
      else if (model_.cur_round > AgathaPowerModel::kMaxRound)
        puzzle_.Skip(world(), kWinEvent);
    }
    if (setup_.started_end) setup_.started_end();
  }
  if (done) puzzle_.RoomHandler(world());
}

// Reads the saved value straight from the profile; if any part is missing, the lamps stay as they
// are. A win saved at round 4 lights three lamps, while a skip in round 2 lights just the first.
void AgathaPower::ShowSavedLamps() {
  ProfileRecord& record = world().record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return;
  auto entry = set->second.events.find(kWinEvent);
  if (entry == set->second.events.end()) return;
  const platform::Value& extra = entry->second.extra;
  if (!extra.is_object() || !extra.contains(RoomPuzzle::kSavedField)) return;
  if (state_.Load(extra[RoomPuzzle::kSavedField])) ShowLamps(model_.cur_round - 1);
}

// Round 2 shows task and marker 2 with lamp 1 lit; round 4 shows no task and all three lamps.
void AgathaPower::ShowState() const {
  World& world = this->world();
  platform::SceneGraph& scene = world.platform().scene();
  for (int r = 1; r <= AgathaPowerModel::kMaxRound; ++r) {
    const double on = r == model_.cur_round ? 1.0 : 0.0;
    scene.SetNum(names::Task(r), Num::alp, on);
    scene.SetNum(names::Marker(r), Num::alp, on);
    scene.SetNum(names::Lamp(r), Num::alp, r < model_.cur_round ? 1.0 : 0.0);
  }
  for (int k = 1; k <= AgathaPowerModel::kSigns; ++k)
    scene.SetNum(names::Sign(k), Num::alp, model_.IsLit(k) ? 1.0 : 0.0);
  // A round in play shows the ball and the spirit as its set-up left them,
  // so a reload mid-round does not lose them.
  if (model_.cur_round >= 1 && model_.cur_round <= AgathaPowerModel::kMaxRound)
    for (const char* shown : {names::kStatic, names::kBall, names::kBallDown})
      scene.SetNum(shown, Num::alp, 1.0);
  // The choices are sign numbers kept as text, and std::stoi throws on an entry that does not
  // start with a number.
  for (const std::string& lit : model_.cur_choices)
    world.log().Write(fmt::format("agathapower: sign {} lit", names::Sign(std::stoi(lit))));
}

// Covers the objects this code fades, sets, plays or deletes, so one added to a round belongs here
// too.
std::vector<std::string> AgathaPower::Objects() {
  std::vector<std::string> out = {
      names::kLayer,    names::kBall,       names::kBallDown,
      names::kBallLoss, names::kStatic,     names::kSpiritBall,
      names::kKey,      names::kCorpseSuit, "spr_firststone_lockelement13"};
  for (int r = 1; r <= AgathaPowerModel::kMaxRound; ++r) {
    out.push_back(names::Task(r));
    out.push_back(names::Marker(r));
    out.push_back(names::Lamp(r));
  }
  for (int k = 1; k <= AgathaPowerModel::kSigns; ++k) out.push_back(names::Sign(k));
  return out;
}

}  // namespace game::level1
