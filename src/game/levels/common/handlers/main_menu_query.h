#pragma once
// What the back key asks of the main menu room "rm_menu"; the menu room
// answers it once it is built, and without it the gear submenu counts as closed.
namespace game {

class MainMenuQuery {
 public:
  virtual ~MainMenuQuery() = default;
  // The gear submenu is open.
  virtual bool SubMenuActive() const = 0;
};

}  // namespace game
