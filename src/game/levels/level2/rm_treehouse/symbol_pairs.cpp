/*
 * Runs the pair-matching puzzle in the tree trunk's zone, from binding the symbol sprites to the
 * win. Define has to come before the zone opens, because it sets the callbacks: opening leads to
 * Start, which checks the saved finds, builds the search panel and places the lizard. A click goes
 * through TaskComplete and a short timer to Judge, and a match goes on to PairFound, which moves
 * the lizard one step. The last pair's step ends in Win. The current picks, the lizard's step and
 * the won flag live in the model, while progress is counted from the rows saved with the win
 * event.
 */
#include "game/levels/level2/rm_treehouse/symbol_pairs.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/content/search_panel_place.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs_model.h"
#include "game/levels/level2/rm_treehouse/symbol_pairs_state.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level2 {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kSymbols = "spr_treetrunk2_mho";
constexpr const char* kCrop = "spr_treetrunk2_crop_black";
constexpr const char* kDimmed = "obj_treetrunk2_anims";
constexpr const char* kClickSound = "audio/level2/aud_clk_symbol";
constexpr double kPickDelay = 0.5;
constexpr double kLastFade = 0.2;
constexpr int kLit = 2;
constexpr int kUnlit = 0;
constexpr int kLizardSounds = 3;
constexpr int kLizardAt = 300;

std::string Lizard(int step) { return fmt::format("anm_treetrunk2_miniho{}", step); }

// The pairs act in their room's name.
ContentActions PairActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

// state_ holds on to *model_ and puzzle_ to *state_, so the class must declare the three members
// in that order.
SymbolPairs::SymbolPairs(const GameModule& owner)
    : owner_(owner),
      model_(std::make_unique<SymbolPairsModel>()),
      state_(std::make_unique<SymbolPairsState>(*model_)),
      puzzle_(PuzzleSpec{.name = kName,
                         .room = owner.Name(),
                         .zone = kZone,
                         .saved_field = "found",
                         .serves = PuzzleServes::None},
              *state_) {}

// Defined here, where the model and state types are complete, as unique_ptr needs in order to
// delete them.
SymbolPairs::~SymbolPairs() = default;

static_assert(SymbolPairs::kPairs == SymbolPairsModel::kPairs);

std::string SymbolPairs::Sprite(int pair, int suffix) {
  return SymbolPairsModel::Sprite({pair, suffix});
}

World& SymbolPairs::world() const { return owner_.world(); }

// True between the use of the wood spirit and the win; outside that span clicks, opening and
// closing do nothing for the puzzle.
bool SymbolPairs::Running() const {
  const ContentActions act = PairActs(owner_);
  return act.Done("use_woodspirit") && !act.Done(kWinEvent);
}

void SymbolPairs::Define(StepFn after_win) {
  // Stored before the early return below, so Win can still call it when there is no subroom module
  // and nothing gets bound.
  after_win_ = std::move(after_win);
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kZone);
  table.PreOpen = [this] { PreOpen(); };
  table.PreClose = [this] { PreClose(); };
  // The panel's developer hot key comes here too.
  table.MiniHoComplete = [this] { Win(); };
  platform::Platform& p = world().platform();
  for (int pair = 1; pair <= SymbolPairsModel::kPairs; ++pair)
    for (int suffix : {1, 2}) {
      const SymbolPick pick{pair, suffix};
      const std::string sprite = SymbolPairsModel::Sprite(pick);
      // A sprite absent from the scene is logged and skipped, and the remaining ones are still
      // bound.
      if (!p.scene().Exists(sprite)) {
        world().log().Write(fmt::format("rm_treehouse: no symbol '{}' to bind", sprite));
        continue;
      }
      p.scene().SetHandler(sprite, platform::InputEvent::MouseDown,
                           platform::Handler{p.lifetime().Current(),
                                             [this, pick](const Value&) { TaskComplete(pick); }});
    }
}

void SymbolPairs::CheckSavedFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !entry->found) return;
  if (!state_->Load(*entry->found)) {
    world().log().Write("rm_treehouse: the saved symbol finds are not a list; started afresh");
    model_->found = Value::array();
  } else if (state_->left_out > 0) {
    world().log().Write(fmt::format(
        "rm_treehouse: {} saved symbol find(s) unknown, repeated or beyond ten; left out",
        state_->left_out));
  }
  // Writes the checked list back into the progress entry, because FoundRows counts that entry and
  // not the model. Bad rows left there would move the lizard too far.
  entry->found = state_->Save();
}

// Counts rows, not pairs: three pairs found give 6, and no entry gives 0.
std::size_t SymbolPairs::FoundRows() const {
  const ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  return entry && entry->found ? entry->found->size() : 0;
}

void SymbolPairs::Start() {
  // Comes first, since PlaceLizard below relies on the cleaned list.
  CheckSavedFinds();
  const ContentActions act = PairActs(owner_);
  act.StartSearch(kName);
  TaskPanelList list;
  for (int pair = 1; pair <= SymbolPairsModel::kPairs; ++pair)
    act.AddSearchTask(
        list,
        {.task = std::to_string(pair),
         .count = 2,
         .marked = 0,
         .hints = {HoHintAlternative{
             {SymbolPairsModel::Sprite({pair, 1}), SymbolPairsModel::Sprite({pair, 2})}, kZone}}});
  act.ShowSearchPanel(
      list, {.zone = kZone, .at = SearchPanelPlace(), .size = Value{{"w", 70}, {"h", 300}}});
  ApplyEndState(world(), {GateOn(kSymbols)});
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kCrop, Num::alp, 0.65);
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kDimmed, n, 0.5);
  PlaceLizard();
}

// With nothing found, step 1 plays from its start. Otherwise the lizard is set down at rest: for
// step 3, the animations of steps 1 and 2 are deleted and the third stands at frame 300.
void SymbolPairs::PlaceLizard() {
  const std::size_t found = FoundRows();
  if (found == 0) {
    model_->lizard = 1;
    PairActs(owner_).Play(Lizard(1), {}, std::nullopt);
    return;
  }
  model_->lizard = SymbolPairsModel::LizardAt(found);
  EndState end;
  for (int step = 1; step < model_->lizard; ++step) end.push_back(Delete(Lizard(step)));
  end.push_back(AtFrame(Lizard(model_->lizard), kLizardAt));
  ApplyEndState(world(), end);
}

void SymbolPairs::Light(const SymbolPick& pick, int mode) {
  world().platform().scene().SetNum(SymbolPairsModel::Sprite(pick), Num::blend, mode);
}

void SymbolPairs::TaskComplete(const SymbolPick& pick) {
  if (!Running() || model_->won) return;
  const ContentActions act = PairActs(owner_);
  act.Sound(kClickSound);
  if (!model_->first) {
    model_->first = pick;
    Light(pick, kLit);
    return;
  }
  // A second click on the first symbol sets no second pick and takes no lock, but it still starts
  // a timer.
  if (!(pick == *model_->first)) {
    model_->second = pick;
    Light(pick, kLit);
    act.Lock(true);
  }
  // The timer judges the picks present at its end.
  act.After(kPickDelay, [this] { Judge(); });
}

void SymbolPairs::Judge() {
  // Several timers can be under way. One that finds fewer than two picks changes no symbol and
  // merely releases the lock, so a lone first pick stays lit.
  if (model_->first && model_->second) {
    if (model_->Matched()) {
      PairFound(model_->first->pair);
    } else {
      Light(*model_->first, kUnlit);
      Light(*model_->second, kUnlit);
    }
    // The picks are cleared after PairFound, which still reads both of them.
    model_->ClearPicks();
  }
  PairActs(owner_).Lock(false);
}

void SymbolPairs::PairFound(int pair) {
  // Read before the finds are reported below, or the count would include this pair: for the fifth
  // pair it is 8 here and 10 afterwards.
  const bool last = SymbolPairsModel::Last(FoundRows());
  const std::string one = SymbolPairsModel::Sprite(*model_->first);
  const std::string two = SymbolPairsModel::Sprite(*model_->second);
  const ContentActions act = PairActs(owner_);
  if (!last) {
    act.FindNumberedTask(one, pair, kZone);
    act.FindNumberedTask(two, pair, kZone);
  } else {
    // Faded sprites would still take clicks: a second judgement of the last
    // pair would start the win again.
    for (const std::string& sprite : {one, two}) {
      act.SetNum(sprite, Num::input, 0.0);
      act.Fade(sprite, 1.0, 0.0, kLastFade);
    }
  }
  // The old step is deleted before the counter moves: the first pair removes miniho1 and plays
  // miniho2.
  world().platform().scene().Delete(Lizard(model_->lizard));
  ++model_->lizard;
  // A step rests where a reload places the lizard.
  const std::string step = Lizard(model_->lizard);
  // The next pair may delete this step before its animation ends, hence the test that it still
  // exists.
  const ContentActions::End rest = [this, step] {
    if (world().platform().scene().Exists(step)) ApplyEndState(world(), {AtFrame(step, kLizardAt)});
  };
  act.Play(step, last ? ContentActions::End([this] { Win(); }) : rest, std::nullopt);
  const auto n = world().platform().random().Int(1, kLizardSounds);
  act.Sound(fmt::format("audio/level2/aud_lizard_moves_{}", n));
}

void SymbolPairs::PreOpen() {
  if (Running()) Start();
}

void SymbolPairs::PreClose() {
  if (Running()) PairActs(owner_).HideSearchPanel(kZone);
}

// Once per run of the puzzle: the panel goes (its stopwatch stops), the win
// is counted for the achievements, then the event is set and its room and
// zone steps run, and the outro plays.
void SymbolPairs::Win() {
  if (model_->won) return;
  // Set before anything else runs, because the hot key and the end of the last lizard step can
  // both arrive here.
  model_->won = true;
  const ContentActions act = PairActs(owner_);
  act.HideSearchPanel(kZone);
  act.WinSearch(kZone);
  act.SetDone(kWinEvent);
  act.Call(std::string(kWinEvent) + "_loc");
  act.Call(std::string(kWinEvent) + "_zz", std::string(kZone));
  if (after_win_) after_win_();
}

}  // namespace game::level2
