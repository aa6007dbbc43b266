#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// A frame's wanted outer size and its nine-slice cell sizes.
struct GridParams {
  double grid_w = 0, grid_h = 0;
  double corner_w = 0, corner_h = 0;
  double mid_w = 0, mid_h = 0;
};

struct GridSize {
  double width = 0, height = 0;
};

// The facade's frame grids and the operations its extension installs for the
// custom widgets. Adders take the widget's z (0 when none); the forwarding
// operations do nothing while their widget is not added.
struct InterfaceWidgets {
  // (frame name without "grd_", layout)
  HubFn<void(const std::string&, const GridParams&)> FrameGridSet{"interface.FrameGridSet"};
  // (look module name, text width, text height)
  HubFn<GridSize(const std::string&, double, double)> GetParamsForGrid{
      "interface.GetParamsForGrid"};

  // The input lock, always at z 1490.
  HubFn<void()> LockAdd{"interface.LockAdd"};
  HubFn<void()> LockShow{"interface.LockShow"};
  HubFn<void()> LockHide{"interface.LockHide"};
  HubFn<void(const std::string&)> CustomLockShow{"interface.CustomLockShow"};
  HubFn<void(const std::string&)> CustomLockHide{"interface.CustomLockHide"};

  // The teleport hint dialog's entries are declared with the hint tools
  // (InterfaceTools); this extension publishes them.

  HubFn<void(std::optional<int>)> LoupeAdd{"interface.LoupeAdd"};
  HubFn<void(std::optional<int>)> LoupeextAdd{"interface.LoupeextAdd"};
  HubFn<void(std::optional<int>)> BtnMiniHOAdd{"interface.BtnMiniHOAdd"};

  // Achievement and collectible toasts: (achievement name).
  HubFn<void(std::optional<int>)> AchievementsAdd{"interface.AchievementsAdd"};
  HubFn<void(std::optional<int>)> BtnCollectibles2Add{"interface.BtnCollectibles2Add"};
  HubFn<void(std::optional<int>)> BtnCollectiblesAdd{"interface.BtnCollectiblesAdd"};
  HubFn<void(const std::string&)> ShowAchievements{"interface.ShowAchievements"};

  // The change-difficulty button: (mode, above 0 for hard).
  HubFn<void(std::optional<int>)> ButtonChangeDifficultyAdd{"interface.ButtonChangeDifficultyAdd"};
  HubFn<void()> ButtonChangeDifficultyShow{"interface.ButtonChangeDifficultyShow"};
  HubFn<void()> ButtonChangeDifficultyHide{"interface.ButtonChangeDifficultyHide"};
  HubFn<void(int)> ButtonChangeDifficultyUpdate{"interface.ButtonChangeDifficultyUpdate"};

  // Clue bubbles: (parameter record, passed on unchanged).
  HubFn<void(std::optional<int>)> CluePopupAdd{"interface.CluePopupAdd"};
  HubFn<void(const platform::Value&)> CluePopupShow{"interface.CluePopupShow"};

  // Key tasks: the button, the dialog and the current task of the profile.
  HubFn<void(std::optional<int>)> ButtonTaskAdd{"interface.ButtonTaskAdd"};
  HubFn<void(std::optional<int>)> DialogTaskAdd{"interface.DialogTaskAdd"};
  // (task, "new_task" / "done_task" / "current_task", run once slid out, lay the catcher)
  HubFn<void(const std::string&, const std::string&, std::function<void()>, std::optional<bool>)>
      DialogTaskShow{"interface.DialogTaskShow"};
  HubFn<void()> DialogTaskHide{"interface.DialogTaskHide"};
  // (task, runtime, run once slid out, lay the catcher)
  HubFn<void(const std::string&, std::optional<bool>, std::function<void()>, std::optional<bool>)>
      KeyTaskAdd{"interface.KeyTaskAdd"};
  // (task, runtime: announce the end, run once slid out, next task)
  HubFn<void(const std::string&, std::optional<bool>, std::function<void()>,
             const std::optional<std::string>&)>
      KeyTaskDone{"interface.KeyTaskDone"};
  HubFn<void()> KeyUpdate{"interface.KeyUpdate"};
};

}  // namespace game
