// The adders and forwarding operations of the single-module custom widgets.
#include <string_view>

#include "game/interface/custom_widget_calls.h"
#include "game/interface/custom_widget_ids.h"
#include "game/interface/int_dialog_hint/dialog_hint_entries.h"
#include "game/interface/interface_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {
// These names serve twice, in Add and in the Widget lookup of the forwarders. Both must use the
// same name, or the lookup misses the widget and the forwarded call is dropped.
constexpr std::string_view kAchievements = "int_achievements";
constexpr std::string_view kChangeDifficulty = "int_button_cd";
constexpr std::string_view kCluePopup = "int_cluepopup";
}  // namespace

// The teleport hint dialog publishes its own adder and forwarders.
void InterfaceImplModule::DefineDialogHint() { PublishDialogHint(world()); }

// Fills hub slots with callbacks, as the other Define methods here do; nothing is added until a
// slot is called. The callbacks hold this, so the module must outlive their use.
void InterfaceImplModule::DefineLoupes() {
  Interface& hub = world().hubs().interface;
  hub.LoupeAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_Loupe, "assets/interface/int_loupe", "int_loupe", z);
  };
  hub.LoupeextAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_Loupeext, "assets/interface/int_loupeext", "int_loupeext", z);
  };
}

void InterfaceImplModule::DefineAchievements() {
  Interface& hub = world().hubs().interface;
  hub.AchievementsAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_achievements, "assets/interface/int_achievements", kAchievements, z);
  };
  // The panel is looked up at each call, not kept from the adder. A call made while it is not
  // found does nothing.
  hub.ShowAchievements = [this](const std::string& name) {
    if (auto* panel = Widget<AchievementsCalls>(kAchievements)) panel->Show(name);
  };
}

// Publishes adders for two separate widgets and no forwarder for either; CollectiblesToast takes
// its Show as an operation of its own module.
void InterfaceImplModule::DefineCollectibles() {
  Interface& hub = world().hubs().interface;
  hub.BtnCollectibles2Add = [this](std::optional<int> z) {
    Add(InterfaceWidget_collectibles2, "assets/interface/int_button_collectibles2",
        "int_button_collectibles2", z);
  };
  hub.BtnCollectiblesAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_collectibles, "assets/interface/int_button_collectibles",
        "int_button_collectibles", z);
  };
}

void InterfaceImplModule::DefineChangeDifficulty() {
  Interface& hub = world().hubs().interface;
  hub.ButtonChangeDifficultyAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_BtnCD, "assets/interface/int_button_cd", kChangeDifficulty, z);
  };
  // Show and Hide both end in SetVisible, which switches drawing and input of the button together.
  // The widget stays loaded, so hiding it does not call for another add.
  hub.ButtonChangeDifficultyShow = [this] {
    if (auto* button = Widget<ChangeDifficultyCalls>(kChangeDifficulty)) button->SetVisible(true);
  };
  hub.ButtonChangeDifficultyHide = [this] {
    if (auto* button = Widget<ChangeDifficultyCalls>(kChangeDifficulty)) button->SetVisible(false);
  };
  // The mode is passed on unchanged; the button reads values above 0 as hard and the rest as
  // casual.
  hub.ButtonChangeDifficultyUpdate = [this](int mode) {
    if (auto* button = Widget<ChangeDifficultyCalls>(kChangeDifficulty)) button->Update(mode);
  };
}

void InterfaceImplModule::DefineMiniHo() {
  world().hubs().interface.BtnMiniHOAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_MiniHO, "assets/interface/int_button_mini_ho", "int_button_mini_ho", z);
  };
}

void InterfaceImplModule::DefineCluePopup() {
  Interface& hub = world().hubs().interface;
  hub.CluePopupAdd = [this](std::optional<int> z) {
    Add(InterfaceWidget_Clue_Popup, "assets/interface/int_cluepopup", kCluePopup, z);
  };
  // The parameters go through unread, so checking their shape is left to the popup.
  hub.CluePopupShow = [this](const Value& params) {
    if (auto* popup = Widget<CluePopupCalls>(kCluePopup)) popup->Show(params);
  };
}

}  // namespace game
