/*
 * Fills a registry with factories, so that the game can create a module object from its path. A
 * small template pairs one path with a function that builds one class, and a single flat list
 * calls it for the modules in turn. This code constructs no module itself: it hands over the means
 * to do so, and the registry decides when a factory runs. The registrations for cheats and the bot
 * depend on HOG_CHEATS, so a build without that macro gets no factory for them from this list.
 */
#include "game/module_list.h"

#include <memory>

#include "game/interface/hud_extras_modules.h"
#include "game/interface/int_achievements/achievements_toast.h"
#include "game/interface/int_blackbartext_impl/blackbartext_look.h"
#include "game/interface/int_button_cd/button_cd_widget.h"
#include "game/interface/int_button_collectibles/collectibles_toast.h"
#include "game/interface/int_button_collectibles2/coins_toast.h"
#include "game/interface/int_button_guide_impl/button_guide_look.h"
#include "game/interface/int_button_hint_impl/button_hint_look.h"
#include "game/interface/int_button_lock_impl/button_lock_look.h"
#include "game/interface/int_button_map_impl/button_map_look.h"
#include "game/interface/int_button_menu_impl/button_menu_look.h"
#include "game/interface/int_button_reset_impl/button_reset_look.h"
#include "game/interface/int_button_mini_ho/mini_ho_widget.h"
#include "game/interface/int_button_skip_impl/button_skip_look.h"
#include "game/interface/int_button_task/button_task_widget.h"
#include "game/interface/int_deploy_inv/deploy_inv_widget.h"
#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/interface/int_dialog_hint/dialog_hint_widget.h"
#include "game/interface/int_dialog_ho_impl/dialog_ho_look.h"
#include "game/interface/int_dialog_impl/dialog_look.h"
#include "game/interface/int_dialog_task/dialog_task_widget.h"
#include "game/interface/int_dialog_video_impl/dialog_video_look.h"
#include "game/interface/int_effects_impl/effects_look.h"
#include "game/interface/int_frame_subroom_impl/frame_subroom_look.h"
#include "game/interface/int_infopanel_impl/infopanel_look.h"
#include "game/interface/int_inventory_impl/inventory_look.h"
#include "game/interface/int_itempanel_impl/itempanel_look.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/interface/int_loupe/loupe_widget.h"
#include "game/interface/int_loupeext/loupeext_widget.h"
#include "game/interface/int_panel_notification_impl/panel_notification_look.h"
#include "game/interface/int_map_impl/map_look.h"
#include "game/interface/int_pause_impl/pause_look.h"
#include "game/interface/int_popup_impl/popup_look.h"
#include "game/interface/int_strategy_guide_impl/strategy_guide_look.h"
#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/interface/int_taskpanel_impl/taskpanel_look.h"
#include "game/interface/int_tutorial_impl/tutorial_look.h"
#include "game/interface/interface_impl_module.h"
#include "game/levels/common/common_impl_module.h"
#include "game/toolkit/ld_impl.h"
#include "game/levels/common/port/cheater_ios/cheater_ios_module.h"
#include "game/levels/common/port/port_common/port_common_module.h"
#include "game/levels/common/port/port_dialog/port_dialog_module.h"
#include "game/levels/common/port/port_loading/port_loading_module.h"
#include "game/levels/common/port/port_modules.h"
#include "game/levels/common/room_impl/room_impl.h"
#include "game/levels/common/subroom_impl/subroom_impl.h"
#include "game/shared/common/common_module.h"
#include "game/shared/interface/interface_module.h"
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_widget.h"
#include "game/shared/interface/widgets/int_button_guide/button_guide_widget.h"
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"
#include "game/shared/interface/widgets/int_button_lock/button_lock_widget.h"
#include "game/shared/interface/widgets/int_button_map/button_map_widget.h"
#include "game/shared/interface/widgets/int_button_menu/button_menu_widget.h"
#include "game/shared/interface/widgets/int_button_reset/button_reset_widget.h"
#include "game/shared/interface/widgets/int_button_skip/button_skip_widget.h"
#include "game/shared/interface/widgets/int_dialog/dialog_widget.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_effects/effects_widget.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_widget.h"
#include "game/shared/interface/widgets/int_infopanel/infopanel_widget.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/interface/widgets/int_panel_notification/panel_notification_widget.h"
#include "game/shared/interface/widgets/int_map/map_widget.h"
#include "game/shared/interface/widgets/int_pause/pause_widget.h"
#include "game/shared/interface/widgets/int_popup/popup_widget.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#endif
#ifdef HOG_CHEATS
#include "game/shared/cheater/bot/bot_controller.h"
#include "game/shared/cheater/bot/bot_controller_impl.h"
#endif

namespace game {

namespace {

// T cannot be deduced from the arguments, so each call has to name it. The class needs a default
// constructor, because the factory passes no arguments, and its unique_ptr must convert to the
// pointer type the registry expects from a factory. A module that needs further data must
// therefore get it after construction.
template <typename T>
void Add(platform::ModuleRegistry& registry, std::string_view path) {
  // The path is copied into a string of its own, so the registration does not depend on the
  // storage behind the view. The lambda captures nothing, which lets it run long after this call
  // has returned. Each run makes a new T and passes its ownership to whoever called the factory.
  registry.Register(std::string(path), [] { return std::make_unique<T>(); });
}

}  // namespace

// A new module class needs its include above and its line here before this registry can build it
// by path. The compiler does not check that a path belongs to the class beside it, so a wrong
// pairing shows up only when the path is requested at run time.
void RegisterModules(platform::ModuleRegistry& registry) {
  // The first five modules take their paths from constants in the paths namespace and not from the
  // class, so changing such a path means editing the constant, not the module's header.
  Add<CommonModule>(registry, paths::kCommon);
  Add<RoomModule>(registry, paths::kRoom);
  Add<SubroomModule>(registry, paths::kSubroom);
  Add<InterfaceModule>(registry, paths::kInterface);
  Add<InterfaceImplModule>(registry, paths::kInterfaceImpl);
  // From here the path mostly comes from the class's own kPath, so a line names its class twice
  // and both names must agree. Add<PopupWidget>(registry, PopupLook::kPath), for example, would
  // compile and put the widget's factory under the look's path.
  Add<LockWidget>(registry, LockWidget::kPath);
  // A widget and its look are two modules with two paths, and registering one does not bring in
  // the other. When such a pair is added, renamed or removed, both lines have to change.
  Add<BlackBarTextWidget>(registry, BlackBarTextWidget::kPath);
  Add<BlackBarTextLook>(registry, BlackBarTextLook::kPath);
  Add<ItemPanelWidget>(registry, ItemPanelWidget::kPath);
  Add<ItemPanelLook>(registry, ItemPanelLook::kPath);
  Add<TaskPanelWidget>(registry, TaskPanelWidget::kPath);
  Add<TaskPanelLook>(registry, TaskPanelLook::kPath);
  // Registered without a look beside it, as are DeployInvWidget, DialogHintWidget and WindowWidget
  // further down, so a lone widget line is not by itself a sign that a line was lost.
  Add<TaskMiniPanelWidget>(registry, TaskMiniPanelWidget::kPath);
  Add<EffectsWidget>(registry, EffectsWidget::kPath);
  Add<EffectsLook>(registry, EffectsLook::kPath);
  Add<DialogHoWidget>(registry, DialogHoWidget::kPath);
  Add<DialogHoLook>(registry, DialogHoLook::kPath);
  Add<ButtonHintWidget>(registry, ButtonHintWidget::kPath);
  Add<ButtonHintLook>(registry, ButtonHintLook::kPath);
  Add<ButtonSkipWidget>(registry, ButtonSkipWidget::kPath);
  Add<ButtonSkipLook>(registry, ButtonSkipLook::kPath);
  Add<DeployInvWidget>(registry, DeployInvWidget::kPath);
  Add<DialogHintWidget>(registry, DialogHintWidget::kPath);
  Add<PopupWidget>(registry, PopupWidget::kPath);
  Add<PopupLook>(registry, PopupLook::kPath);
  Add<DialogWidget>(registry, DialogWidget::kPath);
  Add<DialogLook>(registry, DialogLook::kPath);
  Add<FrameSubroomWidget>(registry, FrameSubroomWidget::kPath);
  Add<FrameSubroomLook>(registry, FrameSubroomLook::kPath);
  Add<InventoryWidget>(registry, InventoryWidget::kPath);
  Add<InventoryLook>(registry, InventoryLook::kPath);
  Add<ButtonLockWidget>(registry, ButtonLockWidget::kPath);
  Add<ButtonLockLook>(registry, ButtonLockLook::kPath);
  Add<WindowWidget>(registry, WindowWidget::kPath);
  Add<PauseWidget>(registry, PauseWidget::kPath);
  Add<PauseLook>(registry, PauseLook::kPath);
  Add<TutorialWidget>(registry, TutorialWidget::kPath);
  Add<TutorialLook>(registry, TutorialLook::kPath);
  Add<DialogCharacterWidget>(registry, DialogCharacterWidget::kPath);
  Add<DialogCharacterLook>(registry, DialogCharacterLook::kPath);
  Add<DialogVideoWidget>(registry, DialogVideoWidget::kPath);
  Add<DialogVideoLook>(registry, DialogVideoLook::kPath);
#ifdef HOG_CHEATS
  // The header for this class is included under the same macro, so the line has to stay inside the
  // guard: moved out, it would leave a build without HOG_CHEATS naming a class whose include was
  // skipped.
  Add<CheaterModule>(registry, paths::kCheater);
#endif
  // These four take their paths from the paths namespace again. InterfaceImplModule belongs to the
  // same naming scheme but is registered near the top, beside InterfaceModule.
  Add<CommonImplModule>(registry, paths::kCommonImpl);
  Add<LdImpl>(registry, paths::kLdImpl);
  Add<RoomImplModule>(registry, paths::kRoomImpl);
  Add<SubroomImplModule>(registry, paths::kSubroomImpl);
  // No include above is named after this class, nor after the task header and ComplexInv classes
  // that follow. They arrive through headers with other names, so dropping an include that looks
  // unrelated can break these lines.
  Add<CluePopupWidget>(registry, CluePopupWidget::kPath);
  // One widget stands beside three looks here, each under its own path. The list makes all three
  // available and chooses none of them; the choice falls to whichever path is requested.
  Add<TaskHeaderWidget>(registry, TaskHeaderWidget::kPath);
  Add<TaskHeaderLook>(registry, TaskHeaderLook::kPath);
  Add<TaskHeaderInventoryLook>(registry, TaskHeaderInventoryLook::kPath);
  Add<TaskHeaderTaskPanelLook>(registry, TaskHeaderTaskPanelLook::kPath);
  Add<ComplexInvWidget>(registry, ComplexInvWidget::kPath);
  Add<ComplexInvLook>(registry, ComplexInvLook::kPath);
  Add<LoadingWidget>(registry, LoadingWidget::kPath);
  Add<LoadingLook>(registry, LoadingLook::kPath);
  Add<ButtonTaskWidget>(registry, ButtonTaskWidget::kPath);
  Add<DialogTaskWidget>(registry, DialogTaskWidget::kPath);
  Add<ButtonMenuWidget>(registry, ButtonMenuWidget::kPath);
  Add<ButtonMenuLook>(registry, ButtonMenuLook::kPath);
  Add<ButtonMapWidget>(registry, ButtonMapWidget::kPath);
  Add<ButtonMapLook>(registry, ButtonMapLook::kPath);
  Add<ButtonResetWidget>(registry, ButtonResetWidget::kPath);
  Add<ButtonResetLook>(registry, ButtonResetLook::kPath);
  Add<ButtonCdWidget>(registry, ButtonCdWidget::kPath);
  Add<InfoPanelWidget>(registry, InfoPanelWidget::kPath);
  Add<InfoPanelLook>(registry, InfoPanelLook::kPath);
  // The three toasts are single modules with no separate look. CoinsToast is declared in the
  // int_button_collectibles2 folder, so a search by class name will not lead to its directory.
  Add<AchievementsToast>(registry, AchievementsToast::kPath);
  Add<CollectiblesToast>(registry, CollectiblesToast::kPath);
  Add<CoinsToast>(registry, CoinsToast::kPath);
  Add<StrategyGuideWidget>(registry, StrategyGuideWidget::kPath);
  Add<StrategyGuideLook>(registry, StrategyGuideLook::kPath);
  Add<ButtonGuideWidget>(registry, ButtonGuideWidget::kPath);
  Add<ButtonGuideLook>(registry, ButtonGuideLook::kPath);
  Add<MapWidget>(registry, MapWidget::kPath);
  Add<MapLook>(registry, MapLook::kPath);
  Add<LoupeWidget>(registry, LoupeWidget::kPath);
  Add<LoupeExtWidget>(registry, LoupeExtWidget::kPath);
  Add<PanelNotificationWidget>(registry, PanelNotificationWidget::kPath);
  Add<PanelNotificationLook>(registry, PanelNotificationLook::kPath);
  Add<MiniHoWidget>(registry, MiniHoWidget::kPath);
  // The port modules are registered in every build, whatever HOG_CHEATS says, and their paths come
  // from the paths namespace.
  Add<PortCommonModule>(registry, paths::kPortCommon);
  Add<PortLoadingModule>(registry, paths::kPortLoading);
  Add<PortDialogModule>(registry, paths::kPortDialog);
#ifdef HOG_CHEATS
  // Both bot paths are constants in namespace bot, while CheaterIosModule carries its own kPath.
  // The controller and its implementation are separate registrations, so each needs its line.
  Add<bot::BotController>(registry, bot::kBotPath);
  Add<bot::BotControllerImpl>(registry, bot::kBotImplPath);
  Add<CheaterIosModule>(registry, CheaterIosModule::kPath);
#endif
}

}  // namespace game
