#pragma once
// What the two loupes share: a widget root under the HUD hub holding an
// overlay that fades in over a room and takes in the room's loupe view, a
// drag handle bound to the services layer, and the device hum that the
// layout names while the overlay is up. Each loupe gives its names, its room list and what becomes
// of the view after a hide.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

// The names and hooks that tell one loupe from the other.
struct LoupeSetup {
  std::string root;         // "int_loupe"
  std::string path;         // its module path, which names its layout
  std::string overlay;      // "obj_int_loupe"
  std::string handle;       // "obj_int_loupe_drag"
  std::string view_suffix;  // "_loupe": the room's view is "<room>" + suffix
  // The handle's drag start, steps and drop.
  std::function<void()> start_drag;
  std::function<void()> drag;
  std::function<void()> drop;
};

class LoupeOverlay : public HudWidget {
 public:
  // The root's parameter in the layout that names the device hum.
  static constexpr std::string_view kHumParam = "hum";
  static constexpr double kFadeTime = 0.3;
  static constexpr double kHumFade = 0.5;
  static constexpr int kFadeKind = 2;
  static constexpr double POSITION = 0.0;

  explicit LoupeOverlay(LoupeSetup setup);

  void Init(int pos_z) override;
  bool Destroy() override;
  // Fades the overlay in over the room on screen with its view.
  void Show();
  // Fades it out and puts the view of the room on screen away; acts in any state.
  bool Hide() override;
  // From the start of a show until the end of a hide.
  bool IsShown() const { return show_; }

 protected:
  // What becomes of the room's view once the overlay has faded out.
  virtual void PutViewAway(const std::string& room, const std::string& view) = 0;
  virtual void AfterHide(const std::string& /*room*/) {}
  // Fills the room list at Init.
  virtual void FillList() = 0;
  std::string RoomOnScreen() const;
  const LoupeSetup& setup() const { return setup_; }

 private:
  void BindHandle();
  void HideEnded();
  void ReadHum();
  std::string ViewOf(const std::string& room) const { return room + setup_.view_suffix; }

  LoupeSetup setup_;
  bool show_ = false;
  std::string hum_;  // empty: the layout names none
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
