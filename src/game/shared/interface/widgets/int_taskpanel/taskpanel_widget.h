#pragma once
// The hidden-object task panel `int_taskpanel`: up to twelve task lines, the
// completion animation of each find, marks, the hint choice, and the
// completion message once every task is complete. Its look
// (int_taskpanel_impl) draws the lines and animates.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_panels.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class TaskPanelLookCalls;

// What a line is drawn from.
struct TaskLine {
  std::string name;
  int count = 0;
  int marked = 0;
};

class TaskPanelWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_taskpanel";
  static constexpr std::string_view kPath = "assets/shared/interface/int_taskpanel";
  static constexpr std::string_view kBody = "obj_int_taskpanel_impl";
  static constexpr int kLines = 12;

  TaskPanelWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBody})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const TaskPanelList& list);
  bool Hide() override;
  // The task-header arrangement: the same with the header's slides, and a
  // find switches the header to its task tab.
  void ShowForTaskHeader(const TaskPanelList& list);
  void HideForTaskHeader();
  void Switch();
  bool IsShown() const { return !already_hide_; }
  void CompleteTask(const std::string& task_id, const std::string& object, bool no_anim);
  void SetTaskMark(const std::string& task_id, int state);
  std::optional<platform::Value> GetHoHint();
  void ShowHoHint();
  void EventAnimEnd(const std::string& event_id) override;

  const std::optional<TaskPanelList>& Tasks() const { return m_tasks_data_; }
  const std::map<int, TaskLine>& Lines() const { return task_params_; }

 private:
  struct AnimRecord {
    std::string task_id;
    std::string object;
  };
  TaskPanelLookCalls* Look() const;
  void Open(const TaskPanelList& list, bool for_header);
  bool Close(bool for_header);
  void Slide(bool show, bool for_header);
  void OnCheatKey(const platform::Value& payload);

  bool already_hide_ = true;
  std::optional<TaskPanelList> m_tasks_data_;
  std::map<std::string, int> task_id_;
  std::map<int, TaskLine> task_params_;
  std::map<std::string, AnimRecord> event_anim_end_;
  platform::SubscriptionId subs_[4] = {};
};

}  // namespace game
