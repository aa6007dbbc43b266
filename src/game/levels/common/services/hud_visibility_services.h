#pragma once
// The services that move the HUD out of the way and back, and the menu's
// back key, with their hub entries.
#include "game/levels/common/services/current_interface.h"
#include "game/levels/common/services/interface_visibility.h"
#include "game/levels/common/services/menu_back_key.h"

namespace game {

struct Cmn;
struct CommonImpl;

class HudVisibilityServices {
 public:
  explicit HudVisibilityServices(World& world)
      : visibility_(world), current_(world, visibility_), back_key_(world) {}

  void PublishEntries(CommonImpl& hub);
  void PublishAliases(Cmn& cmn, const CommonImpl& impl);

 private:
  InterfaceVisibility visibility_;
  CurrentInterface current_;
  MenuBackKey back_key_;
};

}  // namespace game
