#pragma once
// The core of a HUD widget that shows through a look module: it loads its
// root and its look, hangs the root under the HUD root (or into a slot of
// another widget) and places the look again at every texture-and-size
// notice.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

struct LookedWidgetSetup {
  std::string_view name;  // core module and root: "int_button_menu"
  std::string_view path;  // core module path
  std::string_view look;  // name for LoadImplementation: "button_menu"
  // The object the root hangs in; empty for the HUD root.
  std::string_view slot;
};

class LookedWidget : public HudWidget {
 public:
  explicit LookedWidget(const LookedWidgetSetup& setup);

  void Init(int pos_z) override;
  bool Destroy() override;

  std::string LookName() const { return std::string(setup_.name) + "_impl"; }

 private:
  void Place(int pos_z);

  LookedWidgetSetup setup_;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

// A HUD button whose press only sends its click message.
class MessageButton : public LookedWidget {
 public:
  MessageButton(const LookedWidgetSetup& setup, std::string_view message);
  bool MouseDown() override;

 private:
  std::string_view message_;
};

}  // namespace game
