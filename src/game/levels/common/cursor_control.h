#pragma once
// The game's mouse cursors: the standard set, loaded at every start so the
// ids keep their values across switches, and the cursor rule of the game
// modes (no changing cursors in hardcore, nor in custom without the option).
#include <array>
#include <string_view>

namespace game {

class World;

class CursorControl {
 public:
  struct Row {
    std::string_view name;
    std::string_view path;
    int system_cursor;
  };
  // In load order: a cursor's id is its place here.
  static constexpr std::array<Row, 11> kTable = {{
      {"CURSOR_NULL", "", 0},
      {"CURSOR_DEFAULT", "assets/interface/cursors/cursor", 2},
      {"CURSOR_LOUPE", "assets/interface/cursors/cursor_loupe", 10},
      {"CURSOR_GET", "assets/interface/cursors/cursor_get", 4},
      {"CURSOR_HAND", "assets/interface/cursors/cursor_hand", 4},
      {"CURSOR_USE", "assets/interface/cursors/cursor_use", 4},
      {"CURSOR_DOWN", "assets/interface/cursors/cursor_down", 14},
      {"CURSOR_UP", "assets/interface/cursors/cursor_up", 14},
      {"CURSOR_LEFT", "assets/interface/cursors/cursor_left", 14},
      {"CURSOR_RIGHT", "assets/interface/cursors/cursor_right", 14},
      {"CURSOR_DIALOG_CHARACTER", "assets/interface/cursors/cursor_dialog_character", 10},
  }};

  explicit CursorControl(World& world) : world_(world) {}

  // Registers the table through the framework's CursorLoad.
  void LoadStandardCursors();
  void SetCursor(int id);
  void SetCursorVisible(bool visible);

  bool visible() const { return visible_; }
  int last_requested() const { return last_; }

 private:
  // The id a constant got in this world (its table place before the load).
  int IdOf(std::string_view name) const;
  bool ModeAllowsCursors() const;
  void Show(int id);

  World& world_;
  bool visible_ = true;
  int last_ = 1;  // CURSOR_DEFAULT
};

}  // namespace game
