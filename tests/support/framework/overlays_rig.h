/*
 * Adds the overlay widgets to the widgets rig and turns what they ask of the rules layer into
 * lines of text. The constructor registers the modules, Launch fills the rules entries of the new
 * world with recorders, and Add then puts a chosen widget on the HUD. The recorders and a bus
 * subscription append to one list, calls_, so the order between sounds, locks and tutorial clicks
 * can be checked as well.
 */
#pragma once
// A headless engine with the framework, the HUD facade and the overlay
// widgets (tutorial box, dialogue view, cut-scene dialog, modal window,
// pause), reading the game's own widget layouts. The rules layer is a
// stand-in: tests publish what they need of it and read the journal.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/interface/int_dialog_video_impl/dialog_video_look.h"
#include "game/interface/int_pause_impl/pause_look.h"
#include "game/interface/int_tutorial_impl/tutorial_look.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_pause/pause_widget.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "support/framework/framework_rig.h"
#include "support/framework/widgets_rig.h"

namespace testing_support {

// The widgets rig with the overlay widgets registered as well.
class OverlaysRig : public WidgetsRig {
 public:
  // Registering just makes the modules available by path; a widget is put on the HUD by Add. The
  // widgets are registered together with their looks, except the window, which gets none here.
  explicit OverlaysRig(platform::DeviceProfile device = {}) : WidgetsRig(std::move(device)) {
    Register<game::WindowWidget>(game::WindowWidget::kPath);
    Register<game::PauseWidget>(game::PauseWidget::kPath);
    Register<game::PauseLook>(game::PauseLook::kPath);
    Register<game::TutorialWidget>(game::TutorialWidget::kPath);
    Register<game::TutorialLook>(game::TutorialLook::kPath);
    Register<game::DialogCharacterWidget>(game::DialogCharacterWidget::kPath);
    Register<game::DialogCharacterLook>(game::DialogCharacterLook::kPath);
    Register<game::DialogVideoWidget>(game::DialogVideoWidget::kPath);
    Register<game::DialogVideoLook>(game::DialogVideoLook::kPath);
  }

  const std::vector<std::string>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // Launches and publishes the rules layer's sound and lock entries, which
  // note their calls.
  bool Launch() {
    // The base launch has to come first, because the entries below are set on the hubs of the
    // world it creates. If it fails, nothing is published.
    if (!WidgetsRig::Launch()) return false;
    game::CommonImpl& rules = world().hubs().common_impl;
    rules.PlayAudio = [this](const std::string& type, const std::string& path,
                             const game::AudioPlayOptions& o) {
      // A missing fade-in is written as zero. For a floating-point value std::to_string prints six
      // decimals, so half a second reads 0.500000 and an expected line must spell it that way.
      calls_.push_back("play " + type + " " + path + " " + std::to_string(o.fade_in.value_or(0)));
    };
    rules.StopAudio = [this](const std::string& type, const std::string& path,
                             std::optional<double>) {
      calls_.push_back("stop " + type + " " + path);
    };
    rules.CustomLock = [this](bool on, const std::string& name) {
      calls_.push_back(std::string(on ? "lock " : "unlock ") + name);
    };
    // A tutorial click can arrive by two ways: a direct call of this entry is noted as "rules ID",
    // the bus message below as "click ID". Keeping the words apart shows which one came, and in
    // what order.
    rules.Tutorial_Click = [this](const std::string& id) { calls_.push_back("rules " + id); };
    platform().bus().Subscribe(std::string(game::Event_Tutorial_Click),
                               [this](const platform::Value& payload) {
                                 calls_.push_back("click " + payload.value("button_id", ""));
                               });
    return true;
  }

  void Add(std::string_view type, std::optional<int> z = std::nullopt) {
    hud().WidgetAdd(type, {.z = z});
  }
  template <typename T>
  T* Widget(std::string_view name) {
    return world().FindAs<T>(name);
  }
  void Wait(double s) { platform().Advance(s); }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n); }
  bool Has(std::string_view call) const {
    // Compares whole lines, so a part of a line doesn't match.
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
  }
  std::vector<std::string> Modal() {
    std::vector<std::string> names;
    // The list is read by emptying it from the top. With A below B, B is taken first and then A is
    // inserted before it, giving A, B. Adding them back in that order puts B on top again, so the
    // order is as it was. The loop ends because each pass removes the name just reported.
    while (auto top = hud().GetIntShown()) {
      names.insert(names.begin(), *top);
      hud().RemoveIntFromList();
    }
    for (const std::string& n : names) hud().AddIntToList(n);
    return names;
  }

 private:
  std::vector<std::string> calls_;
};

}  // namespace testing_support
