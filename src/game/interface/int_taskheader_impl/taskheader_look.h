#pragma once
// The look of the task header `int_taskheader_impl`: raises and drops the
// strip and lights one tab as active, with hover fades on the other.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_taskheader/taskheader_look_calls.h"

namespace game {

class TaskHeaderLook : public ConstantLook, public TaskHeaderLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_taskheader_impl";
  static constexpr std::string_view kInventoryTab = "obj_int_taskheader_inventory";
  static constexpr std::string_view kTaskPanelTab = "obj_int_taskheader_taskpanel";
  static constexpr std::string_view kInventoryFocus = "spr_int_taskheader_inventory_focus";
  static constexpr std::string_view kTaskPanelFocus = "spr_int_taskheader_taskpanel_focus";

  static constexpr int DIRECTION = 0;
  static constexpr double MOVE_ANIM_TIME_BEG = 0.6;
  static constexpr double MOVE_ANIM_TIME_END = 1.2;
  static constexpr double MOVE_ANIM_POS_Y_TOP = 676;
  static constexpr double MOVE_ANIM_POS_Y_BOT = 854;

  TaskHeaderLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames(
                {kName, kInventoryTab, kTaskPanelTab, kInventoryFocus, kTaskPanelFocus})};
  }

  void Init() override;
  int Direction() const override { return DIRECTION; }

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void InventoryActivateAnim() override;
  void TaskPanelActivateAnim() override;
  // The tab lit as active ("inventory" or "taskpanel"); none before the
  // first show.
  const std::optional<std::string>& Active() const { return active_; }

 private:
  void WireTab(const std::string& tab);
  void Activate(const std::string& tab, const std::string& other);
  void HoverIn(const std::string& tab);
  void HoverOut(const std::string& tab);
  void FadeFocus(const std::string& tab, double to, int kind);

  std::optional<std::string> active_;
};

}  // namespace game
