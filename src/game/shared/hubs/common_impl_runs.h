#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/collectible_options.h"
#include "game/shared/hubs/mini_game_show_options.h"
#include "platform/value.h"

namespace game {

// One use check of `UseItem`: true when it took the drop.
using UseCheck = std::function<bool()>;
// Subtask names of a marked task.
using SubtaskNames = std::optional<std::vector<std::string>>;

// `common_impl`: scene runs, item use, composite items and progress services.
// Task ids are a text or a number (compared as text). Absent names stand for
// the room on screen.
struct CommonImplRuns {
  // Mini-games: (name, how it opens) -> first entry.
  HubFn<bool(const std::optional<std::string>&, const MiniGameShowOptions&)> MiniGameShow{
      "common_impl.MiniGameShow"};
  // (name) -> a running game was left
  HubFn<bool(const std::optional<std::string>&)> MiniGameHide{"common_impl.MiniGameHide"};
  HubFn<double(const std::string&)> GetSkipTimer{"common_impl.GetSkipTimer"};
  HubFn<void(const std::string&, double)> SetSkipTimer{"common_impl.SetSkipTimer"};

  // Hidden-object runs: (scene without prefix).
  HubFn<void(const std::string&)> InitHo{"common_impl.InitHo"};
  HubFn<void(const std::string&)> ProcessHoStart{"common_impl.ProcessHoStart"};
  // (found object, task, no animation)
  HubFn<void(const std::string&, const platform::Value&, std::optional<bool>)> HoTaskFind{
      "common_impl.HoTaskFind"};
  // (found object, task, zone, scene or composite item, no animation)
  HubFn<void(const std::string&, const platform::Value&, const std::optional<std::string>&,
             std::optional<bool>)>
      MiniHoTaskFind{"common_impl.MiniHoTaskFind"};
  // (panel item, no completion check, delay seconds) -> placed
  HubFn<bool(const std::string&, std::optional<bool>, std::optional<double>)> HoItemFind{
      "common_impl.HoItemFind"};
  // Marks: (scene, task, subtasks); (scene, task, subtask).
  HubFn<void(const std::string&, const std::string&, const SubtaskNames&)> SetMarkedTask{
      "common_impl.SetMarkedTask"};
  HubFn<void(const std::string&, const std::string&, const std::optional<std::string>&)>
      UnmarkTask{"common_impl.UnmarkTask"};
  HubFn<bool(const std::string&, const std::string&, const std::optional<std::string>&)>
      IsUnmarkedTask{"common_impl.IsUnmarkedTask"};
  // (scene, item)
  HubFn<void(const std::string&, const std::string&)> SetMarkedItem{"common_impl.SetMarkedItem"};
  HubFn<void(const std::string&, const std::string&)> UnmarkItem{"common_impl.UnmarkItem"};
  HubFn<bool(const std::string&, const std::string&)> IsUnmarkedItem{"common_impl.IsUnmarkedItem"};
  // Finds: (scene, task); (scene, object); (scene).
  HubFn<bool(const std::string&, const platform::Value&)> IsFound{"common_impl.IsFound"};
  HubFn<int(const std::string&, const platform::Value&)> CountTaskFound{
      "common_impl.CountTaskFound"};
  HubFn<bool(const std::string&, const std::string&)> HoTaskIsFound{"common_impl.HoTaskIsFound"};
  HubFn<int(const std::string&)> GetCompletedTaskCount{"common_impl.GetCompletedTaskCount"};
  // Completion and the closing of its dialog: (scene or zone object name).
  HubFn<void(const std::optional<std::string>&)> DialogHo_Show{"common_impl.DialogHo_Show"};
  HubFn<void(const std::optional<std::string>&)> DialogHo_Hide{"common_impl.DialogHo_Hide"};

  // Item use and multi-part items: (checks); (counter key -> parts); (key);
  // (key) -> parts counted, none while the item has no counter.
  HubFn<void(const std::vector<UseCheck>&)> UseItem{"common_impl.UseItem"};
  HubFn<void(const std::map<std::string, int>&)> InvCreateCounter{"common_impl.InvCreateCounter"};
  HubFn<void(const std::string&)> CountInv{"common_impl.CountInv"};
  HubFn<std::optional<int>(const std::string&)> InvCount{"common_impl.InvCount"};

  // Composite items: (item "inv_ip" + x, active); (chapter); ().
  HubFn<void(const std::string&, bool)> InventoryPlusSetActive{
      "common_impl.InventoryPlusSetActive"};
  HubFn<void(const std::string&)> DeployInvCreatePlus{"common_impl.DeployInvCreatePlus"};
  HubFn<void()> DeployInvRelationsCreate{"common_impl.DeployInvRelationsCreate"};
  // (item handled, or "init")
  HubFn<void(const std::optional<std::string>&)> CheckDeployInvPlus{
      "common_impl.CheckDeployInvPlus"};
  HubFn<void()> CheckDeployInvClose{"common_impl.CheckDeployInvClose"};
  // (item) -> opened (false: it closed the open one)
  HubFn<bool(const std::string&)> ShowDeployInv{"common_impl.ShowDeployInv"};
  HubFn<void()> HideDeployInv{"common_impl.HideDeployInv"};
  // (dragged item, target, window content name)
  HubFn<bool(const std::string&, const std::string&, const std::optional<std::string>&)>
      DeployInvIntersect{"common_impl.DeployInvIntersect"};

  // Achievements and play statistics: (mini-game without prefix); (scene
  // object name "ho_" + x or "zz_" + x).
  HubFn<void(const std::optional<std::string>&)> PassingMgStart{"common_impl.PassingMgStart"};
  HubFn<void(const std::optional<std::string>&)> PassingMgStop{"common_impl.PassingMgStop"};
  HubFn<void(const std::optional<std::string>&)> PassingMgWin{"common_impl.PassingMgWin"};
  HubFn<void(const std::optional<std::string>&)> PassingHoStart{"common_impl.PassingHoStart"};
  HubFn<void(const std::optional<std::string>&)> PassingHoStop{"common_impl.PassingHoStop"};
  HubFn<void(const std::optional<std::string>&)> PassingHoCheck{"common_impl.PassingHoCheck"};
  HubFn<void(const std::optional<std::string>&)> PassingHoWin{"common_impl.PassingHoWin"};
  HubFn<void()> PassingSecretWin{"common_impl.PassingSecretWin"};
  HubFn<void(const std::optional<std::string>&)> PassingSuperPuzzleWin{
      "common_impl.PassingSuperPuzzleWin"};
  HubFn<void()> PassingHardCoreWin{"common_impl.PassingHardCoreWin"};
  HubFn<void(int)> CountHardMode{"common_impl.CountHardMode"};
  // (slot 1..21) -> name; (name) -> slot or -1
  HubFn<std::optional<std::string>(int)> GetNameAchiev{"common_impl.GetNameAchiev"};
  HubFn<int(const std::string&)> GetPosAchiev{"common_impl.GetPosAchiev"};

  // Collectibles: (piece number as a number or a text, or none).
  HubFn<bool(const std::optional<platform::Value>&)> IsGetCollect2{"common_impl.IsGetCollect2"};
  // (piece number, its sprite and count)
  HubFn<void(int, const CollectOptions&)> GetCollect2{"common_impl.GetCollect2"};
  // (event "get_collect_item_<chapter>_<n>")
  HubFn<void(const std::string&)> GetCollectItem{"common_impl.GetCollectItem"};
  HubFn<bool(const std::string&)> IsCollectEventDone{"common_impl.IsCollectEventDone"};
  HubFn<void()> Collectibles2Load{"common_impl.Collectibles2Load"};
  HubFn<void()> SetCollectEventDone{"common_impl.SetCollectEventDone"};
  // (object, end function, how the effect plays)
  HubFn<void(const std::string&, std::function<void()>, const HoEffectOptions&)> PlayEffectHO{
      "common_impl.PlayEffectHO"};

  // Bonus rooms: (room); ().
  HubFn<void(const std::string&)> EnterBonusRm{"common_impl.EnterBonusRm"};
  HubFn<void()> ExitBonusRm{"common_impl.ExitBonusRm"};
};

}  // namespace game
