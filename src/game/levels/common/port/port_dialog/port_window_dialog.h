#pragma once
// What every port dialog of its own window shares: its name, its window's
// back sprite, the click sound, the native calls and its registration as a
// DialogHandler that keeps the dialog alive as long as the registry entry.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/common_dialogs.h"
#include "platform/value.h"

namespace platform {
class SceneGraph;
}

namespace game {

class World;
class PortDialogFrame;

class PortWindowDialog {
 public:
  struct Setup {
    std::string name;
    // Whether Close sets the back sprite to alpha 0 before hiding.
    bool fade_back_on_close = true;
  };

  PortWindowDialog(PortDialogFrame& frame, Setup setup);
  virtual ~PortWindowDialog() = default;
  PortWindowDialog(const PortWindowDialog&) = delete;
  PortWindowDialog& operator=(const PortWindowDialog&) = delete;

  const std::string& name() const { return setup_.name; }
  // The back sprite is shown again, then the dialog lays itself out.
  void Open();
  virtual void Close();
  virtual void ButtonMouseDown(const std::string& button) = 0;

 protected:
  virtual void Prepare() {}

  World& world();
  platform::SceneGraph& scene();
  PortDialogFrame& frame() { return frame_; }
  void ClickSound();
  // "wnd_dialog_" + name, and the back sprite "spr_dialog_" + name + "_back".
  void HideWindow();
  std::string BackSprite() const { return "spr_dialog_" + setup_.name + "_back"; }
  platform::Value Native(std::string_view call, const platform::Value& fields);
  // The port-window request "dialog" "show" `dialog` to the native side.
  void AskNativeShow(const std::string& dialog);
  // A menu room's operation by name; traced and skipped while the room is missing.
  void CallRoom(std::string_view room, std::string_view op);
  // The decorated frame of "dialog_" + name, its decoration group
  // "obj_dialog_" + name + "_decor" 41 - 50 below the top.
  void LayOutDecoratedFrame(double width, double height);
  // The object's input rectangle gets that width (and x, when given); the
  // rest stays as the object takes input now.
  void SetInputSpan(std::string_view object, std::optional<double> x, double width);
  // Both buttons of "dialog_" + name + "_button_" + side at the wider caption.
  void SizeButtonPair(std::string_view first, std::string_view second);

 private:
  PortDialogFrame& frame_;
  Setup setup_;
};

// Registers the dialog under its name; the handler owns it.
void AddPortDialog(PortDialogFrame& frame, const std::shared_ptr<PortWindowDialog>& dialog);

}  // namespace game
