#pragma once
// The text dialog `int_dialog`: one text in a frame sized to it, shown at a
// point and closed by a click. It keeps one entry of its own on the modal
// list while it is shown.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class ConstantLook;
class DialogLookCalls;

class DialogWidget : public HudWidget, public DialogCalls {
 public:
  static constexpr std::string_view kName = "int_dialog";
  static constexpr std::string_view kPath = "assets/shared/interface/int_dialog";
  static constexpr std::string_view kText = "txt_int_dialog";

  DialogWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kText})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const std::string& text, double x, double y, const platform::Value& extended) override;
  void Hide(const platform::Value& extended);
  bool Hide() override;
  bool MouseDown() override;
  void EventAnimEnd(const std::string& event_id) override;
  // From Show until Hide.
  bool Shown() const { return shown_; }

 private:
  GridSize FrameFor(const ConstantLook& constants) const;
  void SetPanel(bool on);
  // Takes the dialog's own entry off the modal list, wherever it lies, and
  // leaves every other entry in its order.
  void RemoveOwnEntry();
  DialogLookCalls* Look() const;

  bool shown_ = false;
};

}  // namespace game
