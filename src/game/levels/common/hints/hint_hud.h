#pragma once
// What the hint rules ask of the HUD, the framework and the services layer.
// Each call looks its entry up at the moment it is made; an absent widget or
// entry is a trace line and nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/common/neighbour_calls.h"

namespace game {

class World;

class HintHud {
 public:
  explicit HintHud(World& world) : world_(world), calls_(world, "hints") {}

  // The plain text dialog at the middle of the field.
  void ShowText(const std::string& text_id);
  // The button's discharge animation and a full recharge.
  void Discharge();
  // Switches the button's input on after the delay.
  void EnableButtonAfter(double seconds);
  void PlayClickSound();
  void ReportHintClick(int count);

  void DeployInvHide();
  void InventoryOpen();
  void InventoryShowObject(const std::string& item);
  // Slides the inventory bar into view.
  void InventoryShowAnim();
  void CloseSubRoomAll();
  void DialogHintShow(const std::string& room);

  // The hidden-object panels' own hints, each when its panel is shown.
  void HoPanelsHint();
  // The mini task panel's hint; false when it has none to give.
  bool MiniPanelHint();
  // The open note's name, none when no note is open.
  std::optional<std::string> OpenNote();
  void Trace(const std::string& text);

  static constexpr std::string_view kButton = "int_button_hint";

 private:
  World& world_;
  NeighbourCalls calls_;
};

}  // namespace game
