#include <benchmark/benchmark.h>

#include <utility>

#include "game/levels/level2/mg_mgrestriction/mgrestriction_line_search.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"
#include "platform/random.h"

namespace {

using game::level2::FindAllLines;
using game::level2::RestrictionField;
using game::level2::RestrictionModel;

RestrictionField OneKind() {
  RestrictionField f{};
  for (auto& row : f) row.fill(2);
  return f;
}

// Theresa's search on the board every duel starts from.
void BM_LineDuelSearchStartBoard(benchmark::State& state) {
  const RestrictionField start = RestrictionModel::model_get_state_default().field;
  for (auto _ : state) benchmark::DoNotOptimize(FindAllLines(start).lines.size());
}
BENCHMARK(BM_LineDuelSearchStartBoard);

// The worst board: one kind only, so the walk runs to its bound.
void BM_LineDuelSearchOneKindBoard(benchmark::State& state) {
  const RestrictionField board = OneKind();
  for (auto _ : state) benchmark::DoNotOptimize(FindAllLines(board).lines.size());
}
BENCHMARK(BM_LineDuelSearchOneKindBoard)->Unit(benchmark::kMillisecond);

// The model's share of one full turn from the start board: the player's
// line of five, fall, fill and the availability test, then Theresa's move
// with the same steps.
void BM_LineDuelModelFullTurn(benchmark::State& state) {
  platform::Random random(1);
  RestrictionModel model;
  model.BindServices({&random, {}, {}});
  model.model_init();
  for (auto _ : state) {
    model.model_reset();
    model.model_mdown(1, 1);
    for (const auto& [row, col] : {std::pair{2, 1}, {3, 1}, {3, 2}, {4, 2}})
      model.model_menter_drag(row, col);
    model.model_try_remove_line();
    model.model_drop_old_items();
    model.model_add_new_items();
    benchmark::DoNotOptimize(model.model_win_check());
    model.EnemyTakeLine();
    model.model_drop_old_items();
    model.model_add_new_items();
    benchmark::DoNotOptimize(model.model_is_available_lines());
  }
}
BENCHMARK(BM_LineDuelModelFullTurn);

}  // namespace
