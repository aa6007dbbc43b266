#pragma once
// The consent dialog "gdpr": shown at start-up until the player consents;
// accepting tells the native side and lets the intro go on. The back key
// leaves it open.
#include <memory>

#include "game/levels/common/port/port_dialog/port_window_dialog.h"

namespace game {

class LegalEntries;

class GdprDialog : public PortWindowDialog {
 public:
  static constexpr std::string_view kName = "gdpr";
  static constexpr std::string_view kIosText = "str_gdpr_text_info_ios";

  GdprDialog(PortDialogFrame& frame, std::shared_ptr<LegalEntries> legal)
      : PortWindowDialog(frame, {.name = std::string(kName), .fade_back_on_close = false}),
        legal_(std::move(legal)) {}

  void ButtonMouseDown(const std::string& button) override;
  void Accept();

 private:
  void Prepare() override;

  std::shared_ptr<LegalEntries> legal_;
};

}  // namespace game
