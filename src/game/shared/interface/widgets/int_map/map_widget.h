#pragma once
// The map `int_map`: keeps the open and closed state, the modal entry and
// the input shield; its look draws the rooms and takes the map's input.
// A closed map is invisible and takes no input, so a widget fade that brings
// its root back cannot leave a see-through map catching clicks.
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class MapLookCalls;

class MapWidget : public HudWidget, public MapCalls {
 public:
  static constexpr std::string_view kName = "int_map";
  static constexpr std::string_view kPath = "assets/shared/interface/int_map";
  static constexpr std::string_view kShield = "int_map_input";
  static constexpr std::string_view kLookRoot = "obj_int_map_impl_root";
  static constexpr std::string_view kContent = "obj_int_map_impl";

  MapWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kShield})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show() override;
  bool Hide() override;
  bool Close() { return Hide(); }
  void EventAnimEnd(const std::string& event_id) override;

  bool IsOpen() const { return open_; }

 private:
  MapLookCalls* Look() const;
  void SetInMap(int value);
  void Subscribe();
  void ShowEnded();
  void HideEnded();
  void ReleaseGraphics();

  bool open_ = false;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
  platform::SubscriptionId game_mode_ = platform::kNoSubscription;
};

}  // namespace game
