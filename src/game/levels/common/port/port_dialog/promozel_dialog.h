#pragma once
// The dialog `promozel`: points the player to another game. The opener sets
// the link type (a key of the configuration table "zel_crosspromo") and may
// leave a function to run once when the dialog closes.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;

class PromozelDialog {
 public:
  static constexpr std::string_view kName = "promozel";
  static constexpr std::string_view kConfigTable = "zel_crosspromo";
  static constexpr std::string_view kNoLink = "empty";
  static constexpr std::string_view kEndGame = "endgame";
  static constexpr std::string_view kEndGameFrame = "spr_dialog_promozel_frame_endgame";
  static constexpr std::string_view kFrame = "spr_dialog_promozel_frame";
  static constexpr std::string_view kButton = "but_dialog_promozel";
  // The bridge call that opens a browser address.
  static constexpr std::string_view kOpenUrl = "openURL";

  explicit PromozelDialog(World& world) : world_(world) {}

  DialogHandler Handler();
  void Open();
  void ButtonMouseDown();
  void Close();

  std::string linktype = std::string(kNoLink);
  std::function<void()> func_after;

 private:
  std::string Link() const;
  void OpenLink(const std::string& link);
  void WireButton();

  World& world_;
};

}  // namespace game
