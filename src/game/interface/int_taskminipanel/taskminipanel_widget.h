#pragma once
// The task mini panel `int_taskminipanel` of the searches inside zoom zones:
// core and look in one module. Up to twelve task lines in a nine-slice
// frame, the collect burst of each find, marks, the hint choice for the open
// place, and the completion message once every listed object is collected.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/interface_panels.h"
#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

inline constexpr std::string_view InterfaceWidget_TaskMiniPanel = "InterfaceWidget_TaskMiniPanel";

class TaskMiniPanelWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_taskminipanel";
  static constexpr std::string_view kPath = "assets/interface/int_taskminipanel";
  static constexpr std::string_view kContent = "obj_int_taskminipanel";
  static constexpr std::string_view kSlide = "obj_int_taskminipanel_slide";
  static constexpr std::string_view kTasks = "obj_int_taskminipanel_tasks";
  static constexpr std::string_view kFont = "assets/fonts/lora_regular";
  static constexpr int kLines = 12;

  TaskMiniPanelWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kContent, kSlide, kTasks})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const TaskPanelList& list, const std::optional<platform::Value>& position,
            const std::optional<platform::Value>& size);
  bool Hide() override;
  bool IsShown() const { return !already_hide_; }
  void CompleteTask(const std::string& scene_object, const std::string& task_id,
                    const std::string& object, bool no_anim);
  void SetTaskMark(const std::string& task_id, int state);
  std::optional<platform::Value> GetHoHint();
  void ShowHoHint();
  void EventAnimEnd(const std::string& event_id) override;

  void HideMiniTextPanel();
  void ShowMiniTextPanel();
  void HideTextPanel(const std::string& ho);
  void ShowTextPanel(const std::string& ho);

  // What tests read: the display record of line 1..12.
  std::optional<TaskLine> Line(int line) const;

  bool sound_play = true;
  bool sound_clk_play = false;

 private:
  struct AnimRecord {
    std::string scene_object;
    std::string task_id;
    std::string object;
  };

  void SetTask(int line, const TaskLine& record);
  void ShowAnim(const std::string& event_id, const std::optional<platform::Value>& position,
                const std::optional<platform::Value>& size, std::size_t lines);
  void ShowFrame(const GridParams& grid);
  void KeepOnScreen();
  void HideAnim(const std::string& event_id);
  void CompleteTaskAnim(const std::string& object, int line, const std::string& event_id);
  void EndCollect(const AnimRecord& rec);
  // The open zoom zone, else the open composite item; none when neither.
  std::optional<std::string> Place() const;
  void OnCheatKey(const platform::Value& payload);

  bool already_hide_ = true;
  double content_x_ = 0;
  std::optional<TaskPanelList> tasks_;
  std::map<std::string, int> task_id_;
  std::map<int, TaskLine> lines_;
  std::map<std::string, AnimRecord> event_anim_end_;
  platform::SubscriptionId cheat_ = platform::kNoSubscription;
};

}  // namespace game
