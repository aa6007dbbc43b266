#pragma once
// The main menu room `rm_menu`: the profile's name, the menu sounds, the
// unlock announcements, the desktop entries and the gear submenu of the
// portable layout. Every entry hands over to the framework, the HUD, another
// menu room or a port dialog.
#include <string>
#include <string_view>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/common/handlers/main_menu_query.h"
#include "game/shared/common/menu_room_calls.h"
#include "game/shared/protocols.h"

namespace game::menu {

class MainMenuRoom : public SceneModule, public MenuRoomCalls, public MainMenuQuery {
 public:
  static constexpr std::string_view kName = "rm_menu";
  static constexpr std::string_view kPath = "assets/levels/menu/rm_menu/mod_menu";
  static constexpr std::string_view kSubMenu = "menu_port_hub_sub_menu";
  static constexpr std::string_view kGear = "spr_menu_but_gear";
  static constexpr std::string_view kGearTimer = "tmr_gear";
  static constexpr std::string_view kDoorClick = "audio/aud_click_menu_opendoor";
  // One eighth of a turn, with pi taken as 3.14.
  static constexpr double kGearTurn = (360.0 / 8.0) * 3.14 / 180.0;
  static constexpr double kGearRest = 0.5;
  static constexpr double kSubMenuDelay = 0.5;
  static constexpr double kHoverTime = 0.3;

  MainMenuRoom() : SceneModule(std::string(kName)) {}

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  void SetProfileText(const std::string& name) override;
  bool SubMenuActive() const override { return sub_menu_active_; }
  int SneakNextVal() const { return sneak_next_val_; }
  bool MoreGamesOn() const { return more_games_; }

  void openGearSubMenu();
  void closeGearSubMenu();
  void GDPRDeleteData();

 protected:
  void Loaded() override;

 private:
  // menu.cpp
  void SetSubMenuTexts();
  void HideSubMenu();
  void RegisterPerformanceHandler();
  void gearOverAngle();
  // menu_entries.cpp
  void BindEntries();
  void BindHover(std::string_view object, std::string_view focus);
  void ButtonClick(const std::string& name);
  void ButtonMouseEnter(const std::string& name);
  void ButtonMouseLeave(const std::string& name);
  void ButMouseEnter(const std::string& name);
  void ButMouseLeave(const std::string& name);
  void ExtraDown();
  void MoreGamesDown();
  void FacebookDown();
  void PlayDown();
  void SneakpeakTimer();
  void DefineKeptHandlers();
  void ApplyMoreGames();
  // menu_announcements.cpp
  void AnnounceUnlock();

  bool sub_menu_active_ = false;
  bool gear_waits_ = false;
  int sneak_next_val_ = 0;
  bool more_games_ = false;
};

}  // namespace game::menu
