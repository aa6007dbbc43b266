#pragma once
// What the profile operations call of the menu room `rm_menu` (its module
// implements this beside SceneModule).
#include <string>

namespace game {

class MenuRoomCalls {
 public:
  virtual ~MenuRoomCalls() = default;
  // The current player's name on the menu's profile label.
  virtual void SetProfileText(const std::string& name) = 0;
};

}  // namespace game
