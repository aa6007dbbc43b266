#pragma once
// `port_dialog`: the port layer's dialogs. It fits the port windows to the
// screen, registers the port dialogs in the framework's dialog registry, and
// opens them by name, keeping the system notices one at a time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/common/port/port_dialog/account_dialogs.h"
#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/levels/common/port/port_dialog/promozel_dialog.h"
#include "game/levels/common/port/port_dialog/system_dialog.h"
#include "game/levels/common/port/port_dialog/system_queue.h"
#include "game/levels/common/port/port_module.h"

namespace game {

class PortDialogModule : public PortModule, public PortDialogFrame {
 public:
  static constexpr std::string_view kName = "port_dialog";
  static constexpr std::string_view kRoot = "port_dialog";
  static constexpr std::string_view kPortRoot = "port_common";
  static constexpr std::string_view kTransparent = "port_obj_dialog_transpanent";
  static constexpr std::string_view kGrid = "port_grd_dialog";
  static constexpr double kRootZ = 9;
  static constexpr double ANIM_TIME = 0.3;

  PortDialogModule();
  ~PortDialogModule() override;
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void JustInit() override;
  void Show(const std::string& name);
  void Hide();
  void MouseDown() { Hide(); }
  void EventAnimEnd(std::string_view event);
  void Destroy() override;

  // The module's own frame grid for {grid_w, grid_h}.
  void FrameGridSet(double grid_w, double grid_h);

  // PortDialogFrame.
  World& world() override { return GameModule::world(); }
  void SetDialogBackSize(std::string_view name, double width, double height) override;
  void SetDecoratedDialogBackSize(std::string_view name, double width, double height) override;
  platform::Vec2 GetObjectDrawSize(std::string_view object) override;
  void SystemClose() override { queue_->Close(); }
  void FreeSystemWindow() override { queue_->Free(); }
  void AddSystemHandler(std::string name, std::function<void()> handler) override;
  void SetSystemBodyText(std::string row, std::function<std::string()> body) override;

  bool initialized() const { return initialized_; }
  SystemDialog& system() { return *system_; }
  SystemQueue& queue() { return *queue_; }
  PromozelDialog& promozel() { return *promozel_; }

 protected:
  void Loaded() override;

 private:
  void RegisterDialogs();
  bool IsRegistered(const std::string& name);
  void Fade(double from, double to);

  std::unique_ptr<SystemDialog> system_;
  std::unique_ptr<SystemQueue> queue_;
  std::unique_ptr<PromozelDialog> promozel_;
  std::unique_ptr<PortAccountDialogs> account_;
  bool started_ = false;      // Init has run
  bool initialized_ = false;  // the dialogs are registered
};

}  // namespace game
