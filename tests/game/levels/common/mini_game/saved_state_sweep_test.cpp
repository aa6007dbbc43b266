// Every mini-game of every chapter of the catalogue, given back the state it
// saved itself with each integer pushed past 32 bits, or with each list
// grown far beyond anything its game holds, never takes it silently: it
// refuses it or mends it, with a trace. A reader that narrows before it
// checks would take 2^32 + 1 as 1 and say nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/interface/widget_ids.h"
#include "support/scenes/damaged_states.h"
#include "support/scenes/mini_game_rig.h"

namespace game {
namespace {

using platform::Value;
using testing_support::MiniGameChapterRows;
using testing_support::MiniGameRig;
using testing_support::damaged::Lengthen;
using testing_support::damaged::Retype;
using testing_support::damaged::Widen;

struct SweptGame {
  const ChapterSpec* spec;
  std::string game;  // "mglock"

  std::string Module() const { return "mg_" + game; }
  std::string Win() const { return "win_" + game; }
};

std::vector<SweptGame> CatalogueGames() {
  std::vector<SweptGame> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries()) {
    if (!entry.spec) continue;
    for (const SceneModuleRow& scene : entry.spec->scenes)
      if (scene.kind == SceneKind::MiniGame && scene.factory)
        out.push_back({entry.spec, scene.name});
  }
  return out;
}

// The chapter's start room stands in as the one room; every game is
// entered straight from it, with every HUD part any game uses.
MiniGameChapterRows RowsOf(const SweptGame& g) {
  return {.spec = *g.spec,
          .start_room = g.spec->start_room,
          .owners = {{g.spec->start_room, ""}},
          .rows = {},
          .more_widgets = {InterfaceWidget_BtnMap, InterfaceWidget_DialogCharacter,
                           InterfaceWidget_Window},
          .folders = {"shared/dialogs"}};
}

// What the log says of saved states, for a failure's message.
std::string StateLines(const platform::Log& log) {
  std::string out;
  for (const std::string& line : log.Lines())
    if (line.find("state") != std::string::npos) out += line.substr(0, 200) + "\n";
  return out;
}

class SavedStateSweepTest : public ::testing::TestWithParam<SweptGame> {};

// A way of damaging a saved state; false when the state holds nothing it
// damages.
struct Damage {
  const char* what;
  bool (*damage)(Value&);
};

// The lines that refuse or mend the game's saved state: the mini-games'
// common trace, or a game's own ("saved duel refused (...)").
int Told(MiniGameRig& rig, const std::string& win) {
  return rig.LogCount("saved state of '" + win + "' refused") +
         rig.LogCount("saved state of '" + win + "' taken mended") + rig.LogCount(" refused (");
}

// The state the game saved on its first entry, damaged each way in turn
// and given back after a restart, must draw a trace as the game reads it.
TEST_P(SavedStateSweepTest, ADamagedSavedStateIsNeverTakenSilently) {
  const SweptGame& g = GetParam();
  MiniGameChapterRows rows = RowsOf(g);
  const std::string win = g.Win();
  const std::string place = g.spec->start_room;
  // A game with an entrance (a dialogue before the first play) reads its
  // state once the entrance is done.
  const std::string entrance = "opn_" + g.game;
  rows.rows.push_back({entrance.c_str(), place.c_str()});
  rows.rows.push_back({win.c_str(), place.c_str()});
  MiniGameRig rig(rows);
  rig.Begin();
  rig.Enter(g.Module());
  ASSERT_EQ(rig.Room(), g.Module());
  const Value saved = rig.Entry(win).extra;
  bool damaged_any = false;
  for (const Damage& d :
       {Damage{"integers past 32 bits", &Widen}, Damage{"lists beyond the game", &Lengthen},
        Damage{"booleans as texts", &Retype}}) {
    SCOPED_TRACE(d.what);
    Value state = saved;
    if (!d.damage(state)) continue;
    damaged_any = true;
    rig.Enter(place);
    rig.Entry(entrance).done = 1;
    rig.Entry(win).start = 1;
    rig.Entry(win).extra = state;
    rig.Run([&] { rig.hubs().common.SaveAll(); });
    rig.Restart();
    rig.Launch();
    const int before = Told(rig, win);
    rig.Enter(g.Module());
    EXPECT_GE(Told(rig, win) - before, 1)
        << "taken silently: " << state.dump().substr(0, 300) << "\n"
        << StateLines(rig.platform().log());
  }
  if (!damaged_any) GTEST_SKIP() << "the game saves nothing on its first entry";
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, SavedStateSweepTest, ::testing::ValuesIn(CatalogueGames()),
                         [](const ::testing::TestParamInfo<SweptGame>& info) {
                           return info.param.spec->name + "_" + info.param.game;
                         });

}  // namespace
}  // namespace game
