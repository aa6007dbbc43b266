#pragma once
// The rooms with a back-key step of their own, for both back-key handlers:
// the framework's (every world) and the menu world's. The menu world's
// handler quits from the rooms it does not take.
#include <algorithm>
#include <array>
#include <string_view>

namespace game {

enum class BackKeyStep { BackToGameRoom, CreditsQuit, ToMainMenu, MainMenu };

struct BackKeyRoom {
  std::string_view room;
  BackKeyStep step;
  bool menu_world;  // the menu world's handler takes it too
};

inline constexpr std::array<BackKeyRoom, 8> kBackKeyRooms = {{
    {"rm_achievements", BackKeyStep::BackToGameRoom, true},
    {"rm_collectibles", BackKeyStep::BackToGameRoom, true},
    {"rm_collectibles2", BackKeyStep::BackToGameRoom, true},
    {"rm_credits", BackKeyStep::CreditsQuit, true},
    {"rm_moregames", BackKeyStep::ToMainMenu, true},
    {"rm_extra", BackKeyStep::ToMainMenu, true},
    {"rm_sequel", BackKeyStep::ToMainMenu, false},
    {"rm_menu", BackKeyStep::MainMenu, false},
}};

// The room's row for that handler; null when the room has no step there.
inline const BackKeyRoom* FindBackKeyRoom(std::string_view room, bool menu_world) {
  const auto it = std::find_if(kBackKeyRooms.begin(), kBackKeyRooms.end(), [&](const auto& row) {
    return row.room == room && (row.menu_world || !menu_world);
  });
  return it == kBackKeyRooms.end() ? nullptr : &*it;
}

}  // namespace game
