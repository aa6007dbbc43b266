/*
 * Runs a card game of several levels: a click turns a card over, a wrong one shows and closes the
 * whole level, and a finished level makes the hand climb to the next. The rules live in the model,
 * and the scene follows it. Click, Reset and Skip first take the move through TakesMove, which
 * locks input, then start timed animations whose ends lead to EndStep. EndStep either reports the
 * win or saves and unlocks, so every new path has to arrive there.
 */
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs.h"

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"

namespace game::level3 {

namespace {

using platform::InputEvent;
using platform::Num;
using Model = BlackthornPairsModel;
using Key = ContentActions::TrackKey;

constexpr const char* kClickSound = "audio/level3/aud_clk_hand";
constexpr const char* kWrongSound = "audio/level3/aud_wrong_reset";
constexpr const char* kClimbSound = "audio/level3/aud_move_up";
constexpr double kCardInput = 80.0;
constexpr double kGroupFade = 0.2;
constexpr double kGroupShow = 1.0;

ContentActions Acts(const GameModule& room) { return ContentActions(room.world(), room.Name()); }

std::string Index(int level, int card) {
  return std::to_string(level) + "_" + std::to_string(card);
}

std::string HandFunction(int level) { return "func_use_hand_" + std::to_string(level); }

}  // namespace

// The skip and reset callbacks capture this, so the object must stay at one address while the
// puzzle can call them.
BlackthornPairs::BlackthornPairs(const GameModule& owner, StepFn win)
    : owner_(owner),
      win_(std::move(win)),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = kSavedField,
                         .serves = PuzzleServes::AnyEvent,
                         .skip = [this] { Skip(); },
                         .reset = [this] { Reset(); }},
              state_) {}

std::string BlackthornPairs::Card(int level, int card) {
  return "obj_blackthorn_button_" + Index(level, card);
}
std::string BlackthornPairs::Face(int level, int card) {
  return "spr_blackthorn_button_" + Index(level, card);
}
std::string BlackthornPairs::Back(int level, int card) {
  return std::string(kBackTemplate) + "_" + Index(level, card);
}
std::string BlackthornPairs::LevelGroup(int level) {
  return "obj_blackthorn_lvl_" + std::to_string(level);
}

World& BlackthornPairs::world() const { return owner_.world(); }

ZoneHooks BlackthornPairs::Hooks() { return puzzle_.FramedHooks(owner_, kName, [this] { Init(); }); }

void BlackthornPairs::ShowFrame() const { Acts(owner_).ShowMiniGame(kName); }

void BlackthornPairs::Init() {
  if (built_) return;
  // Loading comes first because Build takes the height, the open cards and the hand from the
  // state. built_ is set last, and until then TakesMove refuses every move.
  LoadSaved();
  Build();
  built_ = true;
}

// A saved state is outside input: anything the rules cannot reach starts
// the game over, and the default is saved in its place.
void BlackthornPairs::LoadSaved() {
  puzzle_.Restore(world(), "is no state of the pairs; starts from level 1, every card closed");
}

void BlackthornPairs::Build() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kRoot, Num::input, 1.0);
  scene.SetNum(kRoot, Num::pos_x, 0.0);
  scene.SetNum(kRoot, Num::pos_y, Model::kLevelY[model_.state.lvl - 1]);
  for (int level = 1; level <= Model::kLevels; ++level)
    for (int card = 1; card <= Model::Cards(level); ++card) BindCard(level, card);
  ShowLevels();
  // Each BindCard clones its back from the template, so it can go only after the last card is
  // bound.
  scene.Delete(kBackTemplate);
  RestHand();
}

void BlackthornPairs::BindCard(int level, int card) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string name = Card(level, card);
  // A missing card is logged and left out, and the others are still bound.
  if (!scene.Exists(name)) {
    world().log().Write("pairs: no card '" + name + "' to bind");
    return;
  }
  const platform::OwnerId life = world().platform().lifetime().Current();
  scene.SetHandler(name, InputEvent::MouseDown,
                   platform::Handler{life, [this, level, card](const platform::Value&) {
                                       Click(level, card);
                                     }});
  scene.SetHandler(name, InputEvent::MouseEnter,
                   platform::Handler{life, [this](const platform::Value&) {
                                       Acts(owner_).Cursor("CURSOR_HAND");
                                     }});
  scene.SetHandler(name, InputEvent::MouseLeave,
                   platform::Handler{life, [this](const platform::Value&) {
                                       Acts(owner_).Cursor("CURSOR_DEFAULT");
                                     }});
  scene.SetNum(name, Num::inputrect_init, 1.0);
  // Centres the square on the card: 80 wide, from -40 to 40 on both axes.
  scene.SetNum(name, Num::inputrect_x, -kCardInput / 2.0);
  scene.SetNum(name, Num::inputrect_y, -kCardInput / 2.0);
  scene.SetNum(name, Num::inputrect_w, kCardInput);
  scene.SetNum(name, Num::inputrect_h, kCardInput);
  // The clone's suffix has to give the name that Back builds: level 2, card 3 ends in "_2_3". It
  // is made under the root, then attached to its card and set to 0 on each axis, so it lies on the
  // card and moves with it.
  if (scene.Clone(kBackTemplate, "_" + Index(level, card), kRoot)) {
    scene.Attach(Back(level, card), name);
    scene.SetNum(Back(level, card), Num::pos_x, 0.0);
    scene.SetNum(Back(level, card), Num::pos_y, 0.0);
    scene.SetNum(Back(level, card), Num::pos_z, 0.0);
  }
  ShowCard(level, card);
}

// A group's input does not reach its cards: a card takes clicks only while
// it is closed on the level played.
void BlackthornPairs::ShowCard(int level, int card) const {
  platform::SceneGraph& scene = world().platform().scene();
  const bool open = model_.Open(level, card);
  scene.SetNum(Face(level, card), Num::scale_x, open ? kOpenScale : 0.0);
  scene.SetNum(Back(level, card), Num::scale_x, open ? 0.0 : kOpenScale);
  CardInput(level, card);
}

void BlackthornPairs::CardInput(int level, int card) const {
  const bool takes = level == model_.state.lvl && !model_.Open(level, card);
  world().platform().scene().SetNum(Card(level, card), Num::input, takes ? 1.0 : 0.0);
}

// A level past the last matches no group, which leaves all of them hidden.
void BlackthornPairs::ShowLevels() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int level = 1; level <= Model::kLevels; ++level) {
    const bool current = level == model_.state.lvl;
    scene.SetNum(LevelGroup(level), Num::input, current ? 1.0 : 0.0);
    scene.SetNum(LevelGroup(level), Num::alp, current ? 1.0 : 0.0);
  }
}

void BlackthornPairs::SetHand(int level) const {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kHand)) return;
  scene.SetParam(kHand, "anim_tag", HandFunction(std::min(level, Model::kLevels)));
  scene.SetNum(kHand, Num::frame, 0.0);
}

// Shows the hand where the last climb left it: on level 3 it stands at the "to" frame of
// func_use_hand_2. On level 1 nothing has been climbed, so it waits at frame 0 of the first
// function. If the function's entry is missing, it stays at frame 0.
void BlackthornPairs::RestHand() const {
  const int climbed = std::min(model_.state.lvl - 1, Model::kLevels);
  if (climbed < 1) return SetHand(1);
  SetHand(climbed);
  platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* hand = scene.Find(kHand);
  if (!hand) return;
  const platform::Value& moves = hand->anim_functions;
  const std::string move = HandFunction(climbed);
  if (!moves.is_object() || !moves.contains(move) || !moves[move].is_object()) return;
  scene.SetNum(kHand, Num::frame, moves[move].value("to", 0.0));
}

void BlackthornPairs::PlayHand(int level) const {
  SetHand(level);
  Acts(owner_).Play(kHand, {}, std::string());
}

// A true result means the caller holds the lock and busy_, and only EndStep or Won gives them
// back.
bool BlackthornPairs::TakesMove() {
  if (!built_ || busy_ || Acts(owner_).Done(kWinEvent)) return false;
  busy_ = true;
  Acts(owner_).Lock(true);
  return true;
}

void BlackthornPairs::Click(int level, int card) {
  // TakesMove is tested last because it locks on success; asked earlier, a click on an open card
  // would leave the game locked.
  if (level != model_.state.lvl || model_.Open(level, card) || !TakesMove()) return;
  Acts(owner_).Sound(kClickSound);
  model_.Mdown(level, card);
  // A card still closed after the model took the click was a wrong choice.
  if (!model_.Open(level, card)) return Reveal();
  TurnOver(level, card);
  // The model may have moved to the next level already, so the clicked level is handed on for
  // LevelStep to compare.
  Acts(owner_).After(kTurn, [this, level] { LevelStep(level); });
}

// Back scale 0.6 to 0 in the first half, face 0 to 0.6 in the second.
void BlackthornPairs::TurnOver(int level, int card) const {
  const ContentActions act = Acts(owner_);
  const double half = kTurn / 2.0;
  act.Animate(Back(level, card), Num::scale_x, {{0.0, kOpenScale}, {half, 0.0}});
  act.Animate(Face(level, card), Num::scale_x, {{0.0, 0.0}, {half, 0.0}, {kTurn, kOpenScale}});
  act.SetNum(Card(level, card), Num::input, 0.0);
}

// Every card of the level shows its face from 0.4 s to 1.1 s, and all are
// closed again at 1.5 s.
void BlackthornPairs::Reveal() {
  platform::SceneGraph& scene = world().platform().scene();
  const ContentActions act = Acts(owner_);
  const int level = model_.state.lvl;
  for (int card = 1; card <= Model::Cards(level); ++card) {
    // The scales come from the scene, not the model, which may have closed the cards already. An
    // open face stays at its scale throughout, while a closed card's back shrinks by 0.2 s and its
    // face widens by 0.4 s.
    const double face = scene.GetNum(Face(level, card), Num::scale_x);
    const double back = scene.GetNum(Back(level, card), Num::scale_x);
    act.Animate(Face(level, card), Num::scale_x,
                {{0.0, face}, {0.2, face}, {0.4, kOpenScale}, {1.1, kOpenScale}, {1.3, 0.0},
                 {kReveal, 0.0}});
    act.Animate(Back(level, card), Num::scale_x,
                {{0.0, back}, {0.2, 0.0}, {0.4, 0.0}, {1.1, 0.0}, {1.3, 0.0}, {kReveal, kOpenScale}});
    // The cards end closed and may take clicks again; until EndStep, busy_ still turns those away.
    act.SetNum(Card(level, card), Num::input, 1.0);
  }
  act.Sound(kWrongSound);
  act.After(kReveal, [this] { EndStep(); });
}

void BlackthornPairs::LevelStep(int level) {
  if (model_.state.lvl == level) return EndStep();
  const ContentActions act = Acts(owner_);
  PlayHand(level);
  act.Fade(LevelGroup(level), 1.0, 0.0, kGroupFade);
  act.SetNum(LevelGroup(level), Num::input, 0.0);
  const int next = level + 1;
  // The last level has no group to bring in, but the climb below still runs and ends in the win.
  if (next <= Model::kLevels) {
    act.Animate(LevelGroup(next), Num::alp, {{0.0, 0.0}, {kGroupShow, 0.0}, {kClimb, 1.0}});
    act.SetNum(LevelGroup(next), Num::input, 1.0);
    // These cards were bound while their level was not the one played, so their input was off
    // until now.
    for (int card = 1; card <= Model::Cards(next); ++card) CardInput(next, card);
  }
  Climb(level, [this] { EndStep(); });
}

void BlackthornPairs::Climb(int level, StepFn end) const {
  const ContentActions act = Acts(owner_);
  // Climbing from level n reads heights n - 1 and n, so kLevelY needs one entry more than there
  // are levels.
  act.Animate(kRoot, Num::pos_y,
              {{0.0, Model::kLevelY[level - 1]}, {kClimb, Model::kLevelY[level]}}, std::move(end));
  act.Sound(kClimbSound);
}

void BlackthornPairs::EndStep() {
  if (model_.Won()) return Won();
  puzzle_.Save(world());
  busy_ = false;
  Acts(owner_).Lock(false);
}

// The win is not saved as the game's state; a second arrival grants nothing.
void BlackthornPairs::Won() {
  busy_ = false;
  Acts(owner_).Lock(false);
  // The lock is already released when the callback runs.
  if (!Acts(owner_).Done(kWinEvent) && win_) win_();
}

void BlackthornPairs::Reset() {
  if (!TakesMove()) return;
  model_.ResetLevel();
  // The scene still shows the cards as they were before the reset, and Reveal starts from there.
  Reveal();
}

// Each level from the one played climbs in turn, then the win.
void BlackthornPairs::Skip() {
  if (!TakesMove()) return;
  // Read before the model skips, since that changes the state the climbs start from.
  const int from = model_.state.lvl;
  model_.Skip();
  for (int level = 1; level <= Model::kLevels; ++level) {
    // Fading from the present alpha keeps the hidden groups at 0 instead of flashing them up.
    const double alpha = world().platform().scene().GetNum(LevelGroup(level), Num::alp);
    Acts(owner_).Fade(LevelGroup(level), alpha, 0.0, kGroupFade);
  }
  SkipFrom(from);
}

void BlackthornPairs::SkipFrom(int level) {
  if (level > Model::kLevels) return EndStep();
  PlayHand(level);
  // Each climb's end starts the next, so from level 2 the hand climbs 2, then 3, up to the last,
  // and EndStep follows once.
  Climb(level, [this, level] { SkipFrom(level + 1); });
}

std::vector<std::string> BlackthornPairs::Objects() {
  // The cloned backs are not listed, only the template they are made from, because BindCard
  // creates them.
  std::vector<std::string> out = {kRoot, kHand, kBackTemplate};
  for (int level = 1; level <= Model::kLevels; ++level) {
    out.push_back(LevelGroup(level));
    for (int card = 1; card <= Model::Cards(level); ++card) {
      out.push_back(Card(level, card));
      out.push_back(Face(level, card));
    }
  }
  return out;
}

}  // namespace game::level3
