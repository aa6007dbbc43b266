#pragma once
// The key-task button `int_button_task`, core and look in one module: sits
// in the inventory bar's task slot, holds the current key task and opens or
// closes the task dialog with it; hovering it opens the bar.
#include <string>
#include <string_view>

#include "game/interface/key_task_calls.h"
#include "game/shared/protocols.h"

namespace game {

class ButtonTaskWidget : public HudWidget, public KeyTaskButtonCalls {
 public:
  static constexpr std::string_view kName = "int_button_task";
  static constexpr std::string_view kPath = "assets/interface/int_button_task";
  static constexpr std::string_view kSlot = "obj_int_inventory_task";
  static constexpr std::string_view kButton = "obj_int_button_task";
  static constexpr std::string_view kFocus = "spr_int_button_task_focus";
  static constexpr std::string_view kNotActive = "spr_int_button_task_not_active";

  ButtonTaskWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kButton, kFocus, kNotActive})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Update(bool enabled, const std::string& task) override;
  bool MouseDown() override;
  const std::string& Task() const { return task_; }

 private:
  void Bind();
  void Hover(bool enter);

  std::string task_;
};

}  // namespace game
