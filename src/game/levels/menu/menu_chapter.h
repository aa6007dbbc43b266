#pragma once
// The menu chapter `menu`: builds the menu world's HUD, has the framework
// load and enter the menu rooms, and hands the phone's back key to the menu
// variant of its handler.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game::menu {

class MenuChapter : public ChapterModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/mod_menu";

  struct WidgetRow {
    std::string_view id;
    std::optional<int> z;  // none: the registry's running count
  };
  // The order is part of the layering: the running counts depend on it.
  static constexpr std::array<WidgetRow, 7> kWidgets = {{
      {"InterfaceWidget_Window", 664},
      {"InterfaceWidget_Pause", 666},
      {"InterfaceWidget_DialogVideo", std::nullopt},
      {"InterfaceWidget_Effects", std::nullopt},
      {"InterfaceWidget_StrategyGuide", 17},
      {"InterfaceWidget_Popup", std::nullopt},
      {"InterfaceWidget_FrameSubroom", 8},
  }};
  // Load and Init order: rm_menu's Init sets what rm_sequel's reads.
  static constexpr std::array<std::string_view, 12> kRooms = {
      "rm_intro",         "rm_obb",          "rm_menu",        "rm_moregames",
      "rm_credits",       "rm_sequel",       "rm_extra",       "rm_achievements",
      "rm_collectibles2", "rm_collectibles", "rm_mysteryroom", "rm_expedition"};

  MenuChapter() : ChapterModule("menu") {}

  void Start(const std::optional<std::string>& param) override;

 private:
  void AddWidgets();
  void SubscribeBackKey();
  void OnBackKey();
  // A press that would close what the start-up cannot go on without.
  bool KeepsTopWindow() const;

  bool back_key_subscribed_ = false;
};

}  // namespace game::menu
