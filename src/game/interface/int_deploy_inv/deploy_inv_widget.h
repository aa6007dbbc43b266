#pragma once
// The composite-item window `int_deploy_inv`: fades in a back with the
// close-up of a composite item on it, offers an exit area and a close
// button, and calls the hooks defined for the item. The rules layer decides
// when it opens and closes; the close-ups belong to the chapter's scene data
// and are only lent to the window.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

// The hooks of one composite item, each optional.
struct DeployHooks {
  std::function<void()> PreOpen;
  std::function<void()> Open;
  std::function<void()> PreClose;
  std::function<void()> Close;
};

class DeployInvWidget : public HudWidget, public DeployInvCalls {
 public:
  static constexpr std::string_view kName = "int_deploy_inv";
  static constexpr std::string_view kPath = "assets/interface/int_deploy_inv";
  static constexpr std::string_view kGroup = "obj_int_deploy_inv";
  static constexpr std::string_view kBack = "spr_int_deploy_inv_back";
  static constexpr std::string_view kBackArea = "obj_int_deploy_inv_back";
  static constexpr std::string_view kClose = "spr_int_deploy_inv_close";
  static constexpr std::string_view kExit = "int_deploy_inv_exit";
  static constexpr double kFadeTime = 0.5;
  static constexpr double kHoverTime = 0.5;
  static constexpr double kCloseX = 440;
  static constexpr double kCloseWideX = 610;

  DeployInvWidget();
  ContentDeclaration DeclaredContent() const override;

  void Init(int pos_z) override;
  bool Destroy() override;
  // (inventory item name)
  void Show(const std::string& item) override;
  bool Hide() override;
  bool IsOnScreen() const override { return show_; }
  const std::string& GetCurrentName() const { return show_obj_; }
  // A fresh hook table for the item name without "inv_", replacing an earlier
  // one. The tables live in the window's own namespace: no module of the
  // world is ever made or replaced by it.
  DeployHooks& Define(const std::string& name);

 private:
  void PlaceClose();
  void WireControls();
  void CallHook(std::function<void()> DeployHooks::*hook) const;
  void Fade(double from, double to, std::function<void()> end);
  void OpenEnded();
  void CloseEnded(const std::string& closeup);
  void Hover(std::string_view focus, bool enter, std::string_view cursor);
  std::string ChapterHub() const;

  bool show_ = false;
  std::string show_obj_;
  std::map<std::string, DeployHooks, std::less<>> hooks_;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
