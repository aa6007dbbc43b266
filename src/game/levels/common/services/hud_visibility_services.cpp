#include "game/levels/common/services/hud_visibility_services.h"

#include "game/shared/hubs/cmn.h"
#include "game/shared/hubs/common_impl.h"

namespace game {

void HudVisibilityServices::PublishEntries(CommonImpl& hub) {
  hub.InterfaceSetVisible = [this](bool visible) { visibility_.InterfaceSetVisible(visible); };
  hub.HideCurrentInterface = [this] { current_.HideCurrentInterface(); };
  hub.ShowCurrentInterface = [this] { current_.ShowCurrentInterface(); };
  hub.EnableAndroidBackButton = [this](bool on) { back_key_.EnableAndroidBackButton(on); };
}

// The menu chapter subscribes `cmn.AndroidBackPressed` to the back-key
// message; the port layer's game-wide handler is another operation.
void HudVisibilityServices::PublishAliases(Cmn& cmn, const CommonImpl& impl) {
  cmn.AndroidBackPressed = [this] { back_key_.AndroidBackPressed(); };
  cmn.EnableAndroidBackButton.Reach(impl.EnableAndroidBackButton);
}

}  // namespace game
