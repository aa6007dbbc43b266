#pragma once
// What one hidden-object scene is made of, as data: its names, its reward,
// how it shows its list and the list it offers at every entry.
#include <functional>
#include <string>
#include <vector>

#include "game/shared/hubs/interface_panels.h"

namespace game {

// Which panel carries the scene's list.
enum class HoListKind { task_panel, item_panel };

// One entry of the scene's list: a task name ("obj7", "win") or an item id,
// with the hint alternatives that lead to it.
struct HoListRow {
  std::string name{};
  std::vector<HoHintAlternative> hint{};
  // How many finds the task takes (task panel only).
  int count = 1;
};

struct HoSceneRecord {
  std::string root{};        // "ho_" + scene name
  std::string exit_room{};   // the room the scene belongs to and returns to
  std::string reward{};      // the item the win adds
  std::string entry_gate{};  // the room's gate into the scene
  std::string tutorial{};    // the tutorial page offered at the entry
  std::string ambience{};    // the ambience played while the scene is shown
  HoListKind list = HoListKind::task_panel;
  // The scene reads its list in its own display, not in the panel's lines.
  bool own_panel_content = false;
  // Item-panel entries that are never dragged: dimmed at every entry, lit by
  // the scene, they only answer the pointer and the hint.
  bool still_items = false;
  // An item-panel entry appended after the list and taken off the panel's
  // display at once: it holds the panel's count above zero until the scene
  // removes it, so the last find alone does not win ("" for none).
  std::string hidden_entry{};
  // What the items of the saved finds carry before the list names, where
  // the scene records its finds itself.
  std::string find_prefix{};
  // Item-panel entries only shown: never dragged nor dropped, never dimmed.
  bool shown_items = false;
  // The scene's stages are rebuilt at every entry, after the panel is shown,
  // rather than once at the load.
  bool restore_at_entry = false;
  // Leaving gives the task panel its text area back, whatever the scene
  // showed in its place.
  bool text_panel_back_at_close = false;
  // The list, in panel order, built anew at every entry.
  std::function<std::vector<HoListRow>()> build_list{};
};

}  // namespace game
