#pragma once
// The hidden-object completion dialog `int_dialog_ho`: shows the won
// scene's reward picture; its click hides it and reports the click with
// Event_DialogHo_Hide, which leads the game on. Its look (int_dialog_ho_impl)
// wires the mouse and animates.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"

namespace game {

class DialogHoWidget : public HudWidget, public DialogHoCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_ho";
  static constexpr std::string_view kPath = "assets/shared/interface/int_dialog_ho";
  static constexpr std::string_view kBody = "obj_int_dialog_ho_impl";
  static constexpr std::string_view kHolder = "obj_int_dialog_ho";

  DialogHoWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBody, kHolder})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const std::string& scene_object) override;
  // The back key asks the top modal widget to hide; for this dialog that is
  // its click, so the win is never left unreported.
  bool Hide() override;
  bool MouseDown() override;
  void EventAnimEnd(const std::string& event_id) override;

  const std::optional<std::string>& Scene() const { return ho_name_; }

 private:
  void StartHide();
  std::optional<std::string> ho_name_;
  bool hiding_ = false;
};

}  // namespace game
