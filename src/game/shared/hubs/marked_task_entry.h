#pragma once
// A hidden-object scene's marked tasks: tasks that start marked on the task
// panel and become findable once the player drags a piece onto a zone or
// clicks a zone. A scene module lists them in `mark_task_arr`; the toolkit
// reads the list of the scene on screen.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace game {

struct MarkedTaskEntry {
  using Step = std::function<void()>;
  std::string type_unmark{};  // "dragdrop" or "click"
  // Absent names follow the scene's naming (see the toolkit's marked tasks).
  std::optional<std::string> zone{}, obj_anim{}, animfunc{}, sfx{}, item{};
  std::optional<double> pos_z_drop_item{};
  std::optional<std::string> sfx_get{}, sfx_drop_wrong{};
  // A click on a "dragdrop" zone; absent: the idle reaction or the need text.
  Step zone_mdown{};
  // false: no idle reaction; true: "idle_" + task; a name: that animation.
  std::variant<bool, std::string> anim_idle = false;
  std::optional<std::string> sfx_idle{};
  Step func_start{}, func_end{}, func_load{};
};

using MarkedTaskTable = std::map<std::string, MarkedTaskEntry, std::less<>>;

// A scene module with marked tasks.
class MarkedTasksHolder {
 public:
  virtual ~MarkedTasksHolder() = default;
  MarkedTaskTable mark_task_arr;
};

}  // namespace game
