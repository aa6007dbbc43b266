#pragma once
// What one console keeps between its key presses, clicks and commands. It
// starts afresh at every menu or chapter load; what the console changed in
// the platform (the time scale) stays.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <vector>

namespace game {

struct ListColumns {
  int room = 0;
  int progress = 0;
  // Done events the last progress display hid.
  int done_amount = 0;
};

struct TrackState {
  bool shift_on = false;
  // 1-based into the tracked objects; none before the first Z.
  std::optional<int> select;
  std::string select_name;
};

struct HotKeyState {
  bool alt_pending = false;
  bool skip_locked = false;
  int slow_motion = 1;  // 1 normal, 2 slow
  bool keycodes_logging_off = false;
  TrackState track;
};

struct ConsoleState {
  static constexpr int kLineMaxCount = 35;
  static constexpr int kColumnMaxCount = 5;
  static constexpr int kRecordWidth = 160;

  bool is_progress_executing_now = false;
  bool insert_mode = false;
  bool is_ipad = false;
  bool is_show_done = false;
  bool on_screen = false;
  std::string currentroom;
  ListColumns column;
  HotKeyState keys;
  std::vector<std::string> in_game_done_order;
  std::vector<std::string> track_objs = {"int_tutorial_impl", "spr_int_tutorial_arrow_1",
                                         "spr_int_tutorial_arrow_2"};
  // The super-cheater object's drawn width, read at the first test.
  std::optional<double> super_cheater_width;
};

}  // namespace game

#endif  // HOG_CHEATS
