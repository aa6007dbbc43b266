#pragma once
// The task header `int_taskheader`: a strip with an "inventory" and a
// "taskpanel" tab for scenes whose task list and inventory share the bottom
// of the screen. A tab click brings its panel to the front by swapping the
// two panels' z orders one step each, and switches the inventory's input.
// Its look (int_taskheader_impl) moves the strip and lights the tabs.
#include <string>
#include <string_view>

#include "game/shared/interface/widgets/int_inventory/task_header_calls.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class TaskHeaderLookCalls;

class TaskHeaderWidget : public HudWidget, public TaskHeaderCalls {
 public:
  enum class State { hide, show, hiding };

  static constexpr std::string_view kName = "int_taskheader";
  static constexpr std::string_view kPath = "assets/shared/interface/int_taskheader";

  TaskHeaderWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show();
  bool Hide() override;
  void MouseDown(const std::string& tab) override;
  void EventAnimEnd(const std::string& event_id) override;

  State GetState() const { return state_; }
  bool IsTask() const { return is_task_; }

 private:
  TaskHeaderLookCalls* Look() const;
  void SwitchToInventory();
  void SwitchToTasks();
  void SetInventoryInput(bool on);
  void SetRootInput(bool on);

  State state_ = State::hide;
  bool is_task_ = true;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
