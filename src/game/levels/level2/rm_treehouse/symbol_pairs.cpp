// The tree trunk's six symbol pairs on the mini task panel: started by the
// wood spirit and at each opening of the zone, paused when it closes. Two
// picks are judged half a second after the second; each pair found moves
// the lizard on, and its walk after the sixth pair wins the zone and plays
// the outro. The sixth pair is never reported to the panel, so the win is
// the room's own: panel hidden, the win counted once, then the event.
#include <fmt/format.h>

#include "game/levels/level2/rm_treehouse/treehouse.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level2 {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kGame = "treetrunk2";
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

}  // namespace

TreeHouse::TreeHouse()
    : RoomBase(kRoom),
      finds_(*this),
      pairs_(PuzzleSpec{.name = kGame,
                        .room = kRoom,
                        .zone = kTrunk,
                        .saved_field = "found",
                        .serves = PuzzleServes::None},
             finds_) {
  RegisterHooks();
}

bool TreeHouse::PairsRunning() const { return Done("use_woodspirit") && !Done(kPairsWin); }

void TreeHouse::DefineTrunk() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kTrunk);
  table.PreOpen = [this] { TrunkPreOpen(); };
  table.PreClose = [this] { TrunkPreClose(); };
  // The panel's developer hot key comes here too.
  table.MiniHoComplete = [this] { WinPairs(); };
  platform::Platform& p = world().platform();
  for (int pair = 1; pair <= SymbolPairFinds::kPairs; ++pair)
    for (int suffix : {1, 2}) {
      const SymbolPick pick{pair, suffix};
      const std::string sprite = SymbolPairFinds::Sprite(pick);
      if (!p.scene().Exists(sprite)) {
        world().log().Write(fmt::format("rm_treehouse: no symbol '{}' to bind", sprite));
        continue;
      }
      p.scene().SetHandler(sprite, platform::InputEvent::MouseDown,
                           platform::Handler{p.lifetime().Current(),
                                             [this, pick](const Value&) { TaskComplete(pick); }});
    }
}

// The saved finds are checked and written back before the panel and the
// start read them.
void TreeHouse::CheckSavedFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kPairsWin);
  if (!entry || !entry->found) return;
  if (!finds_.Load(*entry->found)) {
    world().log().Write("rm_treehouse: the saved symbol finds are not a list; started afresh");
    finds_.rows = Value::array();
  }
  entry->found = finds_.Save();
}

void TreeHouse::MiniHoStart() {
  CheckSavedFinds();
  const ContentActions act = Act();
  act.StartSearch(kGame);
  TaskPanelList list;
  for (int pair = 1; pair <= SymbolPairFinds::kPairs; ++pair)
    act.AddSearchTask(
        list,
        {.task = std::to_string(pair),
         .count = 2,
         .marked = 0,
         .hints = {HoHintAlternative{
             {SymbolPairFinds::Sprite({pair, 1}), SymbolPairFinds::Sprite({pair, 2})}, kTrunk}}});
  act.ShowSearchPanel(
      list,
      {.zone = kTrunk, .at = Value{{"x", 400}, {"y", 0}}, .size = Value{{"w", 70}, {"h", 300}}});
  ApplyEndState(world(), {GateOn(kSymbols)});
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kCrop, Num::alp, 0.65);
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kDimmed, n, 0.5);
  PlaceLizard();
}

void TreeHouse::PlaceLizard() {
  const ProgressEntry* entry = CurrentEntry(world().record(), kPairsWin);
  const std::size_t found = entry && entry->found ? entry->found->size() : 0;
  if (found == 0) {
    finds_.lizard = 1;
    Act().Play(Lizard(1), {}, std::nullopt);
    return;
  }
  finds_.lizard = static_cast<int>(found / 2) + 1;
  EndState end;
  for (int step = 1; step < finds_.lizard; ++step) end.push_back(Delete(Lizard(step)));
  end.push_back(AtFrame(Lizard(finds_.lizard), kLizardAt));
  ApplyEndState(world(), end);
}

void TreeHouse::Light(const SymbolPick& pick, int mode) {
  world().platform().scene().SetNum(SymbolPairFinds::Sprite(pick), Num::blend, mode);
}

void TreeHouse::TaskComplete(const SymbolPick& pick) {
  if (!PairsRunning() || finds_.won) return;
  Act().Sound(kClickSound);
  if (!finds_.first) {
    finds_.first = pick;
    Light(pick, kLit);
    return;
  }
  if (!(pick == *finds_.first)) {
    finds_.second = pick;
    Light(pick, kLit);
    Act().Lock(true);
  }
  // The timer judges the picks present at its end.
  Act().After(kPickDelay, [this] { Judge(); });
}

void TreeHouse::Judge() {
  if (finds_.first && finds_.second) {
    if (finds_.first->pair == finds_.second->pair) {
      PairFound(finds_.first->pair);
    } else {
      Light(*finds_.first, kUnlit);
      Light(*finds_.second, kUnlit);
    }
    finds_.first.reset();
    finds_.second.reset();
  }
  Act().Lock(false);
}

void TreeHouse::PairFound(int pair) {
  const ProgressEntry* entry = CurrentEntry(world().record(), kPairsWin);
  const std::size_t found = entry && entry->found ? entry->found->size() : 0;
  const bool last = found >= SymbolPairFinds::kMostFinds;
  const std::string one = SymbolPairFinds::Sprite(*finds_.first);
  const std::string two = SymbolPairFinds::Sprite(*finds_.second);
  const ContentActions act = Act();
  if (!last) {
    act.FindNumberedTask(one, pair, kTrunk);
    act.FindNumberedTask(two, pair, kTrunk);
  } else {
    // Faded sprites would still take clicks: a second judgement of the last
    // pair would start the win again.
    for (const std::string& sprite : {one, two}) {
      act.SetNum(sprite, Num::input, 0.0);
      act.Fade(sprite, 1.0, 0.0, kLastFade);
    }
  }
  world().platform().scene().Delete(Lizard(finds_.lizard));
  ++finds_.lizard;
  // A step rests where a reload places the lizard.
  const std::string step = Lizard(finds_.lizard);
  const ContentActions::End rest = [this, step] {
    if (world().platform().scene().Exists(step)) ApplyEndState(world(), {AtFrame(step, kLizardAt)});
  };
  act.Play(step, last ? ContentActions::End([this] { WinPairs(); }) : rest, std::nullopt);
  const auto n = world().platform().random().Int(1, kLizardSounds);
  act.Sound(fmt::format("audio/level2/aud_lizard_moves_{}", n));
}

void TreeHouse::TrunkPreOpen() {
  if (PairsRunning()) MiniHoStart();
}

void TreeHouse::TrunkPreClose() {
  if (PairsRunning()) Act().HideSearchPanel(kTrunk);
}

// Once per run of the puzzle: the panel goes (its stopwatch stops), the win
// is counted for the achievements, then the event is set and its room and
// zone steps run, and the outro plays.
void TreeHouse::WinPairs() {
  if (finds_.won) return;
  finds_.won = true;
  const ContentActions act = Act();
  act.HideSearchPanel(kTrunk);
  act.WinSearch(kTrunk);
  act.SetDone(kPairsWin);
  act.Call(std::string(kPairsWin) + "_loc");
  act.Call(std::string(kPairsWin) + "_zz", std::string(kTrunk));
  RunSteps({steps::CutScene("outro")});
}

}  // namespace game::level2
