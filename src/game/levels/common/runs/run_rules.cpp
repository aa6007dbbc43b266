/*
 * Connects the services of the scene runs to their callers and holds no rules of play itself.
 * Publish fills the `common_impl` hub with lambdas, defines the operations called by name and
 * registers the item actions; Init resets the per-start state and points entries of `cmn` at those
 * of `common_impl`. Hub calls and named calls end in the same service objects, so they share one
 * state. Nearly all the lambdas capture `this`, so the RunRules object must stay at its address
 * and outlive the entries it published.
 */
#include "game/levels/common/runs/run_rules.h"

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

// The hub entries and the named operations are separate registrations. A method added to one of
// them is not reachable through the other until it is listed there as well.
void RunRules::Publish(const GameModule::OperationDefiner& define) {
  PublishMiniGames();
  PublishHoRuns();
  PublishMarks();
  PublishItems();
  DefineOperations(define);
  item_actions_.Register();
}

void RunRules::PublishMiniGames() {
  CommonImpl& hub = context_.hubs().common_impl;
  hub.MiniGameShow = [this](const std::optional<std::string>& name,
                            const MiniGameShowOptions& options) {
    return mini_games_.MiniGameShow(name, options);
  };
  hub.MiniGameHide = [this](const std::optional<std::string>& name) {
    return mini_games_.MiniGameHide(name);
  };
  hub.GetSkipTimer = [this](const std::string& name) { return mini_games_.GetSkipTimer(name); };
  hub.SetSkipTimer = [this](const std::string& name, double share) {
    mini_games_.SetSkipTimer(name, share);
  };
  // Read at the time of the call, so the answer follows the mini-game service and not the moment
  // of publishing.
  hub.CurrentMiniGame = [this] { return mini_games_.current_mg(); };
}

void RunRules::PublishHoRuns() {
  CommonImpl& hub = context_.hubs().common_impl;
  hub.InitHo = [this](const std::string& scene) { ho_runs_.InitHo(scene); };
  hub.ProcessHoStart = [this](const std::string& scene) { ho_runs_.ProcessHoStart(scene); };
  // The optional arguments of the find entries are handed over unset when the caller leaves them
  // out. The choice of a default stays with the service, and none should be filled in here.
  hub.HoTaskFind = [this](const std::string& object, const Value& task, std::optional<bool> flag) {
    ho_runs_.HoTaskFind(object, task, flag);
  };
  hub.MiniHoTaskFind = [this](const std::string& object, const Value& task,
                              const std::optional<std::string>& place, std::optional<bool> flag) {
    ho_runs_.MiniHoTaskFind(object, task, place, flag);
  };
  hub.HoItemFind = [this](const std::string& item, std::optional<bool> no_check,
                          std::optional<double> delay) {
    return ho_runs_.HoItemFind(item, no_check, delay);
  };
  hub.IsFound = [this](const std::string& scene, const Value& task) {
    return ho_runs_.IsFound(scene, task);
  };
  hub.CountTaskFound = [this](const std::string& scene, const Value& task) {
    return ho_runs_.CountTaskFound(scene, task);
  };
  hub.HoTaskIsFound = [this](const std::string& scene, const std::string& object) {
    return ho_runs_.HoTaskIsFound(scene, object);
  };
  hub.GetCompletedTaskCount = [this](const std::string& scene) {
    return ho_runs_.GetCompletedTaskCount(scene);
  };
  // The dialog entries go to the completion service, although they are published together with
  // those of the hidden-object runs.
  hub.DialogHo_Show = [this](const std::optional<std::string>& name) {
    completion_.DialogHo_Show(name);
  };
  hub.DialogHo_Hide = [this](const std::optional<std::string>& name) {
    completion_.DialogHo_Hide(name);
  };
}

// Task marks carry an optional subtask and item marks do not. An absent subtask is passed on as
// absent, so the mark service can tell the whole task from one part of it.
void RunRules::PublishMarks() {
  CommonImpl& hub = context_.hubs().common_impl;
  hub.SetMarkedTask = [this](const std::string& scene, const std::string& task,
                             const SubtaskNames& subtasks) {
    ho_marks_.SetMarkedTask(scene, task, subtasks);
  };
  hub.UnmarkTask = [this](const std::string& scene, const std::string& task,
                          const std::optional<std::string>& subtask) {
    ho_marks_.UnmarkTask(scene, task, subtask);
  };
  hub.IsUnmarkedTask = [this](const std::string& scene, const std::string& task,
                              const std::optional<std::string>& subtask) {
    return ho_marks_.IsUnmarkedTask(scene, task, subtask);
  };
  hub.SetMarkedItem = [this](const std::string& scene, const std::string& item) {
    ho_marks_.SetMarkedItem(scene, item);
  };
  hub.UnmarkItem = [this](const std::string& scene, const std::string& item) {
    ho_marks_.UnmarkItem(scene, item);
  };
  hub.IsUnmarkedItem = [this](const std::string& scene, const std::string& item) {
    return ho_marks_.IsUnmarkedItem(scene, item);
  };
}

void RunRules::PublishItems() {
  CommonImpl& hub = context_.hubs().common_impl;
  // UseItem is called on the class and not on `items_`, so this lambda needs no capture and works
  // on the checks alone.
  hub.UseItem = [](const std::vector<UseCheck>& checks) { ItemUse::UseItem(checks); };
  hub.InvCreateCounter = [this](const std::map<std::string, int>& counters) {
    items_.InvCreateCounter(counters);
  };
  // CountInv gives the caller nothing back; InvCount is the entry that returns a value for a key.
  hub.CountInv = [this](const std::string& key) { items_.CountInv(key); };
  hub.InvCount = [this](const std::string& key) { return items_.InvCount(key); };
  hub.InventoryPlusSetActive = [this](const std::string& item, bool active) {
    composites_.InventoryPlusSetActive(item, active);
  };
  hub.DeployInvCreatePlus = [this](const std::string& chapter) {
    composites_.DeployInvCreatePlus(chapter);
  };
  hub.DeployInvRelationsCreate = [this] { composites_.DeployInvRelationsCreate(); };
  hub.CheckDeployInvPlus = [this](const std::optional<std::string>& item) {
    composites_.CheckDeployInvPlus(item);
  };
  hub.CheckDeployInvClose = [this] { composites_.CheckDeployInvClose(); };
  hub.ShowDeployInv = [this](const std::string& item) { return composites_.ShowDeployInv(item); };
  hub.HideDeployInv = [this] { composites_.HideDeployInv(); };
  hub.DeployInvIntersect = [this](const std::string& dragged, const std::string& target,
                                  const std::optional<std::string>& window) {
    return composites_.DeployInvIntersect(dragged, target, window);
  };
}

// What the HUD, the message routing and the scene data's bindings call by name.
void RunRules::DefineOperations(const GameModule::OperationDefiner& define) {
  // An operation gets its arguments as one Value and picks them by position. A missing item is
  // passed on here, because CheckDeployInvPlus accepts an empty optional.
  define("CheckDeployInvPlus", [this](const Value& args) {
    composites_.CheckDeployInvPlus(TextArg(args, 0));
  });
  define("CheckDeployInvClose", [this](const Value&) { composites_.CheckDeployInvClose(); });
  define("ShowDeployInv", [this](const Value& args) {
    // ShowDeployInv needs an actual item, so a call without a text argument does nothing. Its
    // result, which the hub entry returns, is dropped on this route.
    if (auto item = TextArg(args, 0)) composites_.ShowDeployInv(*item);
  });
  define("HideDeployInv", [this](const Value&) { composites_.HideDeployInv(); });
  define("DialogHo_Show",
         [this](const Value& args) { completion_.DialogHo_Show(TextArg(args, 0)); });
  define("DialogHo_Hide",
         [this](const Value& args) { completion_.DialogHo_Hide(TextArg(args, 0)); });
  define("MiniGameShow", [this](const Value& args) {
    // Position 0 is the name, 1 the skip multiplier and 2 the difficulty switch. The hub entry
    // takes the last two as named options instead, so a new option needs a position here before
    // callers by name can set it.
    mini_games_.MiniGameShow(TextArg(args, 0), {.skip_multiplier = NumberArg(args, 1),
                                                .difficulty_switch = FlagArg(args, 2)});
  });
  define("MiniGameHide",
         [this](const Value& args) { mini_games_.MiniGameHide(TextArg(args, 0)); });
  define("CountInv", [this](const Value& args) {
    // Without a text key there is nothing to count, and the call is ignored.
    if (auto key = TextArg(args, 0)) items_.CountInv(*key);
  });
}

void RunRules::Init() {
  // Just the mini-games and the composite items are reset here. Per-start state added to another
  // service needs its own reset in this place, since the services live on from one Init to the
  // next.
  mini_games_.Reset();
  composites_.Reset();
  Hubs& hubs = context_.hubs();
  CmnRuns& cmn = hubs.cmn;
  const CommonImplRuns& impl = hubs.common_impl;
  // These nine entries are the ones given an alias on `cmn` here. Others, such as the item marks,
  // the skip timer and the counters, are published on `common_impl` without one.
  cmn.MiniGameShow.Reach(impl.MiniGameShow);
  cmn.MiniGameHide.Reach(impl.MiniGameHide);
  cmn.InitHo.Reach(impl.InitHo);
  cmn.HoTaskFind.Reach(impl.HoTaskFind);
  cmn.MiniHoTaskFind.Reach(impl.MiniHoTaskFind);
  cmn.HoItemFind.Reach(impl.HoItemFind);
  cmn.SetMarkedTask.Reach(impl.SetMarkedTask);
  cmn.UnmarkTask.Reach(impl.UnmarkTask);
  cmn.IsUnmarkedTask.Reach(impl.IsUnmarkedTask);
}

}  // namespace game
