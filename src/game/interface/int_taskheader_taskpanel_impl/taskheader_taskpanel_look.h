#pragma once
// The task panel's look while the task header is there: the ordinary look
// on its ordinary layout, serving under the ordinary look's name, with the
// header's slides, which are the ordinary ones reporting the header's ids.
#include <string>
#include <string_view>

#include "game/interface/int_taskpanel_impl/taskpanel_look.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_look_calls.h"

namespace game {

class TaskHeaderTaskPanelLook : public TaskPanelLook, public TaskHeaderTaskPanelLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_taskheader_taskpanel_impl";

  void TaskHeaderShowAnim(const std::string& event_id) override { ShowAnim(event_id); }
  void TaskHeaderHideAnim(const std::string& event_id) override { HideAnim(event_id); }
};

}  // namespace game
