/*
 * Runs the duel's turn on plain data. A press and the drag after it build a selection, and
 * removing it turns its cells negative and scores them; the fall then closes the gaps and the fill
 * replaces what is still negative. The opponent goes through the same removal, with a line drawn
 * from the full search as its selection. Those steps depend on the sign of the cells, so removal,
 * fall and fill have to run in that order. Loading checks a saved state in full before it replaces
 * the working one.
 */
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level2 {

using platform::Value;

namespace {

constexpr RestrictionField kStartField = {{{1, 2, 3, 4, 1, 2},
                                           {1, 1, 2, 3, 4, 1},
                                           {1, 1, 4, 4, 1, 2},
                                           {4, 1, 3, 3, 4, 3},
                                           {3, 2, 3, 4, 1, 2},
                                           {4, 1, 1, 3, 2, 4},
                                           {1, 2, 3, 4, 2, 2},
                                           {2, 1, 1, 1, 4, 1}}};
// Lines of this type raise no counter of their own; Score takes points from the other side
// instead.
constexpr int kCutType = 4;
constexpr const char* kSelectSound = "audio/level2/aud_select_chip_{}";

// A failure midway can leave `out` partly filled, which does no harm because Read passes in a
// local state and drops it on failure.
bool ReadPoints(const Value& list, int cap, std::array<int, 3>& out) {
  if (!saved::ListOf(list, out.size())) return false;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const std::optional<int> v = saved::Int(list[k], 0, cap);
    if (!v) return false;
    out[k] = *v;
  }
  return true;
}

// Only settled chips pass, so a board saved between removal and fill, with negative cells in it,
// would be refused on the next load.
bool ReadField(const Value& rows, RestrictionField& out) {
  if (!saved::ListOf(rows, out.size())) return false;
  for (std::size_t r = 0; r < out.size(); ++r) {
    const Value& row = rows[r];
    if (!saved::ListOf(row, out[r].size())) return false;
    for (std::size_t c = 0; c < out[r].size(); ++c) {
      const std::optional<int> v = saved::Int(row[c], 1, RestrictionModel::items_type_count);
      if (!v) return false;
      out[r][c] = *v;
    }
  }
  return true;
}

// Checks the saved state before anything indexes with it.
bool ReadState(const Value& saved, RestrictionState& out, std::string& why) {
  if (!saved.is_object()) {
    why = "'state' is not a record";
    return false;
  }
  // A missing key turns into a null value here and goes through the same check as a malformed one.
  if (!ReadField(saved.value("field", Value()), out.field)) {
    why = "'field' is not 8 rows of 6 chip types 1..4";
    return false;
  }
  if (!ReadPoints(saved.value("points_player", Value()), RestrictionModel::kPlayerCap,
                  out.points_player)) {
    why = "'points_player' is not three counters 0..12";
    return false;
  }
  if (!ReadPoints(saved.value("points_enemy", Value()), RestrictionModel::kEnemyCap,
                  out.points_enemy)) {
    why = "'points_enemy' is not three counters 0..15";
    return false;
  }
  return true;
}

}  // namespace

// --- lifecycle ---

bool RestrictionModel::model_init() {
  // Starts from zero so that a second call gives 35 again and not 70.
  random_chance_sum = 0;
  for (const int weight : random_chance) random_chance_sum += weight;
  return model_load();
}

// A missing entry or a missing `state` counts as a fresh duel and returns true; only a state that
// is present and refused returns false.
bool RestrictionModel::model_load() {
  if (!progress_ || !progress_->is_object() || !progress_->contains("state")) {
    model_reset();
    return true;
  }
  std::string why;
  if (Read(*progress_, why)) return true;
  Trace(fmt::format("saved duel refused ({}); the duel starts from the start board", why));
  model_reset();
  return false;
}

void RestrictionModel::model_save() const {
  if (!progress_) {
    Trace("no entry to save the duel into");
    return;
  }
  // Write stores by key, so anything but an object is replaced by an empty one first. Other keys
  // of an existing object are kept.
  if (!progress_->is_object()) *progress_ = Value::object();
  Write(*progress_);
}

// Touches only the working state and the selection; the bound entry keeps its old contents until
// model_save runs.
void RestrictionModel::model_reset() {
  state = model_get_state_default();
  current_selected_items_.clear();
  current_type_ = 0;
}

// Fills the player's counters to the cap so that model_win_check holds; the board and the
// opponent's counters stay as they are.
void RestrictionModel::model_skip() { state.points_player = model_get_state_win().points_player; }

bool RestrictionModel::model_win_check() const {
  // Equality is enough, since Score clamps at the cap and Read refuses larger values. All three
  // counters must be full: 12, 12, 11 is no win.
  return state.points_player == model_get_state_win().points_player;
}

bool RestrictionModel::model_lose_check() const {
  return state.points_enemy == model_get_state_win().points_enemy;
}

void RestrictionModel::Write(Value& entry) const {
  // Keys of a newer version inside `state` stay as they are.
  Value& saved = entry["state"];
  if (!saved.is_object()) saved = Value::object();
  saved["field"] = state.field;
  saved["points_player"] = state.points_player;
  saved["points_enemy"] = state.points_enemy;
}

bool RestrictionModel::Read(const Value& entry, std::string& why) {
  if (!entry.is_object() || !entry.contains("state")) {
    why = "no 'state'";
    return false;
  }
  // Reads into a local copy, so a state that fails halfway leaves the running duel unchanged.
  RestrictionState read;
  if (!ReadState(entry["state"], read, why)) return false;
  state = read;
  // The old selection refers to cells of the board just replaced.
  current_selected_items_.clear();
  current_type_ = 0;
  return true;
}

// --- selection and moves ---

void RestrictionModel::model_mdown(int row, int col) {
  // Cleared before the checks: a press on an empty cell leaves no selection, and the drag reports
  // that follow are then ignored.
  current_selected_items_.clear();
  const RestrictionCell cell{row, col};
  // Only a settled chip starts a line.
  if (!OnBoard(cell) || At(row, col) <= 0) return;
  current_type_ = At(row, col);
  current_selected_items_.push_back(cell);
}

void RestrictionModel::model_menter_drag(int row, int col) {
  // Also a report that arrives after the drop has cleared the selection.
  if (current_selected_items_.empty()) return;
  const RestrictionCell cell{row, col};
  if (!OnBoard(cell)) return;
  if (const std::optional<int> n = model_table_contains(current_selected_items_, cell)) {
    // The position counted from 1 is also the number of cells to keep. With A, B, C, D selected,
    // going back to B gives 2 and leaves A, B; staying on D gives 4, which changes nothing and
    // plays no sound.
    const std::size_t keep = static_cast<std::size_t>(*n);
    if (keep < current_selected_items_.size()) {
      current_selected_items_.resize(keep);
      PlaySelectSound();
    }
    return;
  }
  const RestrictionCell last = current_selected_items_.back();
  // Row and column distances are added, so a diagonal neighbour is at 2 and is refused. Only the
  // last cell counts, which keeps the selection a connected path.
  const int distance = std::abs(last.row - row) + std::abs(last.col - col);
  if (distance != 1 || At(row, col) != current_type_) return;
  current_selected_items_.push_back(cell);
  PlaySelectSound();
}

bool RestrictionModel::model_try_remove_line(bool is_enemy) {
  // Takes the selection and empties it in one step, so it is gone even when the line proves too
  // short.
  const RestrictionLine line = std::exchange(current_selected_items_, {});
  const int length = static_cast<int>(line.size());
  if (length < min_line_length) return false;
  for (const RestrictionCell c : line) {
    if (!OnBoard(c)) continue;
    // The negative keeps the type readable: a removed 3 becomes -3, and the view fades out picture
    // 3 from it.
    Cell(c) = -std::abs(Cell(c));
  }
  Score(is_enemy, current_type_, length);
  return true;
}

// A player's line of 4 on a counter at 10 gives min(14, 12) = 12. A cut line of 7 takes 7 / 3 = 2
// from each of the other side's counters, stopping at 0.
void RestrictionModel::Score(bool is_enemy, int type, int length) {
  std::array<int, 3>& own = is_enemy ? state.points_enemy : state.points_player;
  std::array<int, 3>& other = is_enemy ? state.points_player : state.points_enemy;
  const int cap = is_enemy ? kEnemyCap : kPlayerCap;
  if (type >= 1 && type <= 3) {
    own[type - 1] = std::min(own[type - 1] + length, cap);
  } else if (type == kCutType) {
    for (int& points : other) points = std::max(points - length / 3, 0);
  }
}

// Scans each column from the bottom; `target` is the lowest free row left. With rows 6 and 4
// empty, the chip in row 5 goes to 6, row 3 to 5, row 2 to 4 and row 1 to 3. Chips below the first
// gap are not listed.
std::vector<RestrictionFall> RestrictionModel::FallMoves() const {
  std::vector<RestrictionFall> moves;
  for (int col = 1; col <= M; ++col) {
    int empty = 0;
    int target = 0;
    for (int row = N; row >= 1; --row) {
      if (At(row, col) < 0) {
        if (++empty == 1) target = row;
      } else if (empty > 0) {
        moves.push_back({{row, col}, target});
        --target;
      }
    }
  }
  return moves;
}

void RestrictionModel::model_drop_old_items() {
  // The moves come bottom first within a column, so each target is already empty or vacated when
  // its chip arrives. The list is complete before the first cell changes.
  for (const RestrictionFall& fall : FallMoves()) {
    const RestrictionCell to{fall.to_row, fall.from.col};
    Cell(to) = Cell(fall.from);
    Cell(fall.from) = -1;
  }
  // A removed chip that nothing fell onto is as empty as the rest.
  for (auto& row : state.field)
    for (int& v : row)
      if (v < 0) v = -1;
}

// Chips are drawn without regard to their neighbours, so the new board may hold no line at all;
// model_is_available_lines answers that.
void RestrictionModel::model_add_new_items() {
  for (int row = 1; row <= N; ++row)
    for (int col = 1; col <= M; ++col)
      if (At(row, col) < 0) Cell({row, col}) = model_get_next_random();
}

bool RestrictionModel::EnemyTakeLine() {
  const std::vector<RestrictionLine>& lines = model_find_all_lines();
  if (lines.empty()) return false;
  // The draw is over listed paths and not over groups, so a group with many paths is chosen more
  // often than a plain row of three.
  const auto pick = Rng().Int(1, static_cast<std::int64_t>(lines.size()));
  const RestrictionLine& line = lines[static_cast<std::size_t>(pick - 1)];
  // Read before the removal turns the cells negative, because Score needs the type afterwards.
  current_type_ = At(line.front().row, line.front().col);
  current_selected_items_ = line;
  return model_try_remove_line(true);
}

// --- board queries ---

bool RestrictionModel::model_is_available_lines() const { return HasAnyLine(state.field); }

// Each type owns a stretch of draws as long as its weight: 1 to 10 give type 1, 11 to 20 type 2,
// 21 to 30 type 3 and 31 to 35 type 4.
int RestrictionModel::TypeForDraw(int r) {
  int sum = 0;
  for (int k = 0; k < items_type_count; ++k) {
    if (sum < r && r <= sum + random_chance[k]) return k + 1;
    sum += random_chance[k];
  }
  return -1;
}

int RestrictionModel::model_get_next_random() {
  int sum = random_chance_sum;
  // Adds the weights up here when model_init has not run, so that the draw range is never empty.
  if (sum <= 0)
    for (const int weight : random_chance) sum += weight;
  return TypeForDraw(static_cast<int>(Rng().Int(1, sum)));
}

// Returns a reference to the stored list, which the next full search replaces.
const std::vector<RestrictionLine>& RestrictionModel::model_find_all_lines() {
  LineSearchResult result = FindAllLines(state.field);
  last_search_capped_ = result.capped;
  if (result.capped)
    Trace(fmt::format("line search stopped after {} extensions with {} lines", result.extensions,
                      result.lines.size()));
  list_lines_ = std::move(result.lines);
  return list_lines_;
}

// Each call counts its extensions from zero and adds to the list without clearing it, so repeated
// calls pile up. The capped flag of the last full search is left alone.
void RestrictionModel::model_find_from_cell(int row, int col, const RestrictionLine& path) {
  LineSearchResult result;
  FindFromCell(state.field, {row, col}, path, result);
  if (result.capped)
    Trace(fmt::format("line search from ({}, {}) stopped after {} extensions", row, col,
                      result.extensions));
  list_lines_.insert(list_lines_.end(), result.lines.begin(), result.lines.end());
}

int RestrictionModel::At(int row, int col) const {
  // Zero is neither a chip nor a removed chip, so the callers' tests for positive or negative
  // values skip it.
  if (!OnBoard({row, col})) return 0;
  return state.field[row - 1][col - 1];
}

std::optional<int> RestrictionModel::model_table_contains(const RestrictionLine& list,
                                                          RestrictionCell pair) {
  const auto it = std::find(list.begin(), list.end(), pair);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin()) + 1;
}

// --- fixed states ---

RestrictionState RestrictionModel::model_get_state_default() {
  static const RestrictionState kDefault{kStartField, {0, 0, 0}, {0, 0, 0}};
  return kDefault;
}

// The board is only there to complete the record; the win, loss and skip code here reads just the
// counters.
RestrictionState RestrictionModel::model_get_state_win() {
  static const RestrictionState kWin{
      kStartField, {kPlayerCap, kPlayerCap, kPlayerCap}, {kEnemyCap, kEnemyCap, kEnemyCap}};
  return kWin;
}

// --- names ---

std::string RestrictionModel::model_get_cell(int row, int col) {
  return fmt::format("obj_mgrestriction_cell_zone_{}_{}", row, col);
}
std::string RestrictionModel::model_get_cell_obj(int row, int col) {
  return fmt::format("obj_mgrestriction_cell_{}_{}", row, col);
}
// The type stands before the cell because the view clones one template per type and appends the
// cell as a suffix: type 2 at (3, 5) ends in _2_3_5.
std::string RestrictionModel::model_get_item(int row, int col, int type) {
  return fmt::format("spr_mgrestriction_item_{}_{}_{}", type, row, col);
}
std::string RestrictionModel::model_get_item_light(int row, int col) {
  return fmt::format("spr_mgrestriction_item_light_{}_{}", row, col);
}
std::string RestrictionModel::model_get_drag_obj() { return "obj_mgrestriction_drag"; }
std::string RestrictionModel::model_get_point_icon_player(int k) {
  return fmt::format("spr_mg_mgrestriction_icon_player_{}", k);
}
std::string RestrictionModel::model_get_point_icon_enemy(int k) {
  return fmt::format("spr_mg_mgrestriction_icon_enemy_{}", k);
}
std::string RestrictionModel::model_get_point_bar_player(int k) {
  return fmt::format("spr_mg_mgrestriction_bar_player_{}", k);
}
std::string RestrictionModel::model_get_point_bar_enemy(int k) {
  return fmt::format("spr_mg_mgrestriction_bar_enemy_{}", k);
}

// --- services ---

platform::Random& RestrictionModel::Rng() {
  return services_.random ? *services_.random : own_random_;
}

void RestrictionModel::PlaySelectSound() {
  // Drawn even when no sound is bound, so the random sequence that also picks chips and the
  // opponent's line does not depend on sound.
  const auto n = Rng().Int(1, kSelectSounds);
  if (services_.play_sound) services_.play_sound(fmt::format(kSelectSound, n));
}

void RestrictionModel::Trace(std::string_view what) const {
  if (services_.trace) services_.trace(what);
}

}  // namespace game::level2
