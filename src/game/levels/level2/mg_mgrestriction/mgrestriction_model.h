#pragma once
// The line duel's state and rules, without the scene: the board and both
// sides' counters, the selection a drag builds, removing and scoring a
// line, the fall and the fill, the opponent's choice, win and loss, the
// names of the scene objects, and the saved form in the entry of
// "win_mgrestriction".
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/mgrestriction_line_search.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/value.h"

namespace game::level2 {

// The saved part: the board and the counters of types 1, 2 and 3.
struct RestrictionState {
  RestrictionField field{};
  std::array<int, 3> points_player{};
  std::array<int, 3> points_enemy{};
  bool operator==(const RestrictionState&) const = default;
};

// What the model calls out to. Unset parts are skipped; without a random
// source the model draws from one of its own.
struct RestrictionServices {
  platform::Random* random = nullptr;
  // Plays a one-shot effect by its path.
  std::function<void(const std::string&)> play_sound;
  std::function<void(std::string_view)> trace;
};

// A chip that the fall moves down its column.
struct RestrictionFall {
  RestrictionCell from;
  int to_row = 0;
  bool operator==(const RestrictionFall&) const = default;
};

class RestrictionModel {
 public:
  // --- constants ---
  static constexpr const char* root = "obj_mgrestriction_mg_root";
  static constexpr int items_type_count = 4;
  static constexpr int N = kRestrictionRows;
  static constexpr int M = kRestrictionCols;
  static constexpr platform::Vec2 start_pos{157, -225};
  static constexpr int cell_size = 59;
  static constexpr int min_line_length = kRestrictionMinLine;
  static constexpr std::array<int, 3> bar_length{212, 176, 148};
  static constexpr std::array<int, items_type_count> random_chance{10, 10, 10, 5};
  static constexpr int kPlayerCap = 12;
  static constexpr int kEnemyCap = 15;
  static constexpr int kSelectSounds = 6;

  // Added up by model_init.
  int random_chance_sum = 0;
  // Filled by the view with the counter icons' start positions.
  std::vector<platform::Vec2> points_icon_start_pos_player;
  std::vector<platform::Vec2> points_icon_start_pos_enemy;

  // The working state; saved by model_save.
  RestrictionState state = model_get_state_default();

  RestrictionModel() = default;

  // Where draws, sounds and trace lines go; kept across model_init.
  void BindServices(RestrictionServices services) { services_ = std::move(services); }
  // The entry's record ("win_mgrestriction"'s extra keys), or null.
  void BindProgress(platform::Value* entry) { progress_ = entry; }
  platform::Value* progress() const { return progress_; }

  // --- lifecycle ---
  // Adds up the weights and loads; the result is model_load's.
  bool model_init();
  // The bound entry's saved state, or the start state when it holds none.
  // False (and a trace line) when a saved state fails its checks: then the
  // model starts from the start state too, and the caller should save.
  bool model_load();
  // A copy of the working state into the bound entry's `state`.
  void model_save() const;
  void model_reset();
  void model_skip();
  bool model_win_check() const;
  bool model_lose_check() const;

  // --- the mini-game base's saved form ---
  void Write(platform::Value& entry) const;
  // False, with the reason, when `state` is missing or fails a check; then
  // nothing was taken over.
  bool Read(const platform::Value& entry, std::string& why);

  // --- selection and moves ---
  void model_mdown(int row, int col);
  void model_menter_drag(int row, int col);
  // `is_enemy` false for the player's move.
  bool model_try_remove_line(bool is_enemy = false);
  void model_drop_old_items();
  void model_add_new_items();
  // The opponent's move: the full search, one listed line chosen uniformly,
  // taken and scored. False when the search lists none (nothing changes).
  bool EnemyTakeLine();

  // --- board queries ---
  bool model_is_available_lines() const;
  int model_get_next_random();
  const std::vector<RestrictionLine>& model_find_all_lines();
  // The walk from one cell after `path`; appends to list_lines.
  void model_find_from_cell(int row, int col, const RestrictionLine& path = {});
  // The value of a cell; 0 off the board.
  int At(int row, int col) const;
  // The fall that model_drop_old_items would make, without making it.
  std::vector<RestrictionFall> FallMoves() const;

  int current_type() const { return current_type_; }
  const RestrictionLine& current_selected_items() const { return current_selected_items_; }
  const std::vector<RestrictionLine>& list_lines() const { return list_lines_; }
  // Whether the last full search stopped at its bound.
  bool last_search_capped() const { return last_search_capped_; }

  // --- fixed states, a fresh copy each call ---
  static RestrictionState model_get_state_default();
  static RestrictionState model_get_state_win();

  // The type a draw r in 1..random_chance_sum stands for; -1 outside.
  static int TypeForDraw(int r);
  // Position (from 1) of the first entry equal to `pair`, or nothing.
  static std::optional<int> model_table_contains(const RestrictionLine& list, RestrictionCell pair);

  // --- scene object names ---
  static std::string model_get_cell(int row, int col);
  static std::string model_get_cell_obj(int row, int col);
  static std::string model_get_item(int row, int col, int type);
  static std::string model_get_item_light(int row, int col);
  static std::string model_get_drag_obj();
  static std::string model_get_point_icon_player(int k);
  static std::string model_get_point_icon_enemy(int k);
  static std::string model_get_point_bar_player(int k);
  static std::string model_get_point_bar_enemy(int k);

 private:
  platform::Random& Rng();
  void PlaySelectSound();
  void Trace(std::string_view what) const;
  int& Cell(RestrictionCell c) { return state.field[c.row - 1][c.col - 1]; }
  void Score(bool is_enemy, int type, int length);

  RestrictionServices services_;
  platform::Random own_random_;
  platform::Value* progress_ = nullptr;
  int current_type_ = 0;
  RestrictionLine current_selected_items_;
  std::vector<RestrictionLine> list_lines_;
  bool last_search_capped_ = false;
};

}  // namespace game::level2
