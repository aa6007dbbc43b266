/*
 * Runs the inventory items that open into a window of their own: their plus markers, their windows
 * and the result they give. DeployInvRelationsCreate groups the progress rows by item, and the
 * marker and closing checks do nothing until it has run. CheckDeployInvPlus then lights a marker
 * when a step can be taken and removes an item whose steps are finished. Closing a window through
 * HideDeployInv leaves its puzzles first and grants its result after that.
 */
#include "game/levels/common/runs/composite_items.h"

#include "game/levels/common/runs/mg_runs.h"
#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game {

using platform::Num;
using platform::Str;

namespace {

// The prefix has 11 characters, so "deploy_inv_ipfolder" yields the key "ipfolder".
constexpr std::size_t kWindowKeyFrom = 11;  // "deploy_inv_" before "ip" + x
constexpr const char* kInit = "init";

struct InputRect {
  double x, y, w, h;
};
constexpr InputRect kFolderBack{-300.0, -180.0, 600.0, 450.0};
constexpr InputRect kWindowBackRect{-450.0, -200.0, 900.0, 500.0};

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// The marker is two sprites: the plus changes its image, while its "_add" child is only shown or
// hidden.
void CompositeItems::InventoryPlusSetActive(const std::string& item, bool active) {
  platform::SceneGraph& scene = context_.platform().scene();
  const std::string plus = item + "_plus";
  scene.SetParam(plus, "res", active ? kPlusImage : kPlusIdleImage);
  scene.SetNum(plus + "_add", Num::visible, active ? 1.0 : 0.0);
}

void CompositeItems::DeployInvCreatePlus(const std::string& chapter) {
  platform::SceneGraph& scene = context_.platform().scene();
  const std::string container = chapter + "_inv_deploy";
  if (!scene.Exists(container)) return;
  for (const std::string& child : scene.ChildNames(container)) {
    const std::string item = RunContext::WithoutPrefix(child);
    const std::string plus_name = item + "_plus";
    // Makes a repeated call harmless: only items still without a marker get one.
    if (scene.Exists(plus_name)) continue;
    platform::Object* plus = scene.Create(platform::ObjectKind::Spr, plus_name, item);
    if (!plus) continue;
    scene.SetNum(*plus, Num::alp, 1.0);
    scene.SetNum(*plus, Num::input, 0.0);
    scene.SetNum(*plus, Num::pos_x, 38.0);
    scene.SetNum(*plus, Num::pos_y, 38.0);
    scene.SetNum(*plus, Num::pos_z, 100.0);
    plus->SetRaw(Str::res, kPlusIdleImage);
    platform::Object* add = scene.Create(platform::ObjectKind::Spr, plus_name + "_add", plus_name);
    if (!add) continue;
    scene.SetNum(*add, Num::alp, 1.0);
    scene.SetNum(*add, Num::blend, 2.0);
    scene.SetNum(*add, Num::pos_y, 2.0);
    scene.SetNum(*add, Num::input, 0.0);
    // Hidden overlay and idle image together are the inactive state of InventoryPlusSetActive, so
    // a new marker is consistent before the first check.
    scene.SetNum(*add, Num::visible, 0.0);
    add->SetRaw(Str::res, kPlusAddImage);
  }
}

// The row order within an item is kept, and Walk relies on it. The closing "init" matches no key,
// because every key contains "inv_", so that check covers all items.
void CompositeItems::DeployInvRelationsCreate() {
  Steps steps;
  for (const ProgressRow& row : context_.world().game().progress_names_room)
    if (row.place.find("inv_") != std::string::npos)
      steps[row.place].push_back({row.event, row.prerequisites});
  deploy_events_ = std::move(steps);
  CheckDeployInvPlus(std::string(kInit));
}

// An event whose handler was the last one called counts as done even before it is marked, so a
// marker can change during the handler. The match is by substring, so a called name that merely
// contains the event counts too. At init the last call says nothing about progress and is ignored.
bool CompositeItems::Running(const std::string& event, bool init) const {
  if (init) return false;
  const std::optional<std::string>& last = context_.hubs().cmn.last_called_event;
  return last && last->find(event) != std::string::npos;
}

// Counts finished steps up to the first one that can be taken now, which sets active and ends the
// walk. A blocked step is passed over without being counted: with A done, B blocked and C ready,
// the result is 1 and active is true. The count therefore equals the list size only when no step
// is left.
std::size_t CompositeItems::Walk(const std::vector<Step>& steps, bool init, bool& active) const {
  std::size_t finished = 0;
  active = false;
  for (const Step& step : steps) {
    // A row without a prerequisite list counts as done here.
    if (step.prerequisites.empty() || context_.IsDone(step.event) || Running(step.event, init)) {
      ++finished;
      continue;
    }
    std::size_t met = 0;
    for (const std::string& parent : step.prerequisites) {
      // An empty parent name counts as met, so a list holding just "" makes the step available at
      // once, unlike an empty list, which makes it finished.
      if (!parent.empty() && !context_.IsDone(parent) && !Running(parent, init)) break;
      ++met;
    }
    if (met == step.prerequisites.size()) {
      active = true;
      break;
    }
  }
  return finished;
}

void CompositeItems::CheckDeployInvPlus(const std::optional<std::string>& item) {
  if (!deploy_events_) return;
  const bool init = item == std::string(kInit);
  // Copy: removing an item from the bar comes back here.
  const Steps all = *deploy_events_;
  // A known item is checked alone; no item, "init" or an unknown name falls through to all of
  // them.
  if (item) {
    auto it = all.find(*item);
    if (it != all.end() && !it->second.empty()) {
      CheckItem(it->first, it->second, init);
      return;
    }
  }
  for (const auto& [name, steps] : all) CheckItem(name, steps, init);
}

void CompositeItems::CheckItem(const std::string& item, const std::vector<Step>& steps, bool init) {
  platform::SceneGraph& scene = context_.platform().scene();
  // Only an item sitting in a slot of the bar is handled; elsewhere its marker and drag flag are
  // left alone.
  if (!scene.Exists(item) || !StartsWith(scene.ParentName(item), kSlotPrefix)) return;
  // Removing the item below leads back to this check, and without this guard a finished item would
  // be removed again from inside its own removal.
  if (removing_.contains(item)) return;
  bool active = false;
  const std::size_t finished = Walk(steps, init, active);
  if (finished == steps.size()) {
    // No step is left to take: the marker goes out with the item, as a
    // reload that never lit it shows it.
    InventoryPlusSetActive(item, false);
    removing_.insert(item);
    hud_.InventoryItemRemove(item);
    removing_.erase(item);
    return;
  }
  InventoryPlusSetActive(item, active);
  // A composite item opens on a click; it is never dragged.
  if (scene.GetNum(item, Num::drag) != 0.0) scene.SetNum(item, Num::drag, 0.0);
}

void CompositeItems::CheckDeployInvClose() {
  if (!deploy_events_) return;
  const std::string window = hud_.GetCurrentInv();
  if (window.empty()) return;
  auto it = deploy_events_->find(RunContext::WithoutPrefix(window));
  if (it == deploy_events_->end() || it->second.empty()) return;
  // Stricter than Walk: the event must really be marked done, so a running one does not count, and
  // a row without prerequisites still holds the window open. Rows with an empty event are skipped.
  for (const Step& step : it->second)
    if (!step.event.empty() && !context_.IsDone(step.event)) return;
  hud_.DeployInvHide();
}

bool CompositeItems::ShowDeployInv(const std::string& item) {
  // A click while a window is open only asks for it to close, whichever item was clicked; the new
  // one is not opened by the same click.
  if (!hud_.GetCurrentInv().empty()) {
    HideDeployInv();
    return false;
  }
  Hubs& hubs = context_.hubs();
  hubs.common_impl.DeleteHintFx();
  hubs.common.CallRoomEventHandlers(item);
  hud_.DeployInvShow(item);
  hubs.common.CloseSubRoomAll();
  hud_.DialogHintHide();
  const InputRect& rect = item == "inv_ipfolder" ? kFolderBack : kWindowBackRect;
  platform::SceneGraph& scene = context_.platform().scene();
  if (scene.Exists(kWindowBack)) {
    scene.SetNum(kWindowBack, Num::inputrect_init, 1.0);
    scene.SetNum(kWindowBack, Num::inputrect_x, rect.x);
    scene.SetNum(kWindowBack, Num::inputrect_y, rect.y);
    scene.SetNum(kWindowBack, Num::inputrect_w, rect.w);
    scene.SetNum(kWindowBack, Num::inputrect_h, rect.h);
  }
  return true;
}

void CompositeItems::HideDeployInv() {
  // The name is taken before hiding, since the key for the puzzles and the result is cut from it.
  // Windows outside the "deploy_inv_ip" family are left open.
  const std::string window = hud_.GetCurrentInv();
  if (!StartsWith(window, "deploy_inv_ip")) return;
  hud_.DeployInvHide();
  const std::string key = window.substr(kWindowKeyFrom);
  LeavePuzzles(key);
  GrantResult(key);
}

void CompositeItems::LeavePuzzles(const std::string& key) {
  const ProgressSet* set = context_.CurrentSet();
  const std::string win = "win_" + key;
  // If the current set knows the win event, one puzzle is hidden. Otherwise every progress event
  // containing that name is tried: for key "ipbox", "win_ipbox2" hides "ipbox2", as substr(4)
  // drops "win_".
  if (set && set->events.contains(win)) {
    mini_games_.MiniGameHide(key);
    return;
  }
  for (const std::string& event : context_.world().game().progress_names)
    if (event.find(win) != std::string::npos) mini_games_.MiniGameHide(event.substr(4));
}

void CompositeItems::GrantResult(const std::string& key) {
  auto* inventory = context_.world().FindAs<LevelInventoryModule>(context_.Chapter() + "_inv");
  if (!inventory) return;
  auto it = inventory->deploy_inventory.find(key);
  if (it == inventory->deploy_inventory.end()) return;
  // Copy: the grant may rebuild the record.
  const DeployInventoryEntry entry = it->second;
  // All listed events must be done; an empty list passes. The done check on the result below keeps
  // later closings from granting it again.
  for (const std::string& event : entry.events)
    if (!context_.IsDone(event)) return;
  if (entry.result.empty() || context_.IsDone(entry.result)) return;
  // An operation registered under the result's name takes over the grant when it returns true; the
  // sound, the done mark and the handler call are the fallback.
  if (inventory->CallOperation(entry.result)) return;
  Hubs& hubs = context_.hubs();
  hubs.common_impl.PlayAudio("sfx", "audio/aud_get_inv_sfx", {.loop = 0, .fade_in = 0.0});
  // Marked done before the handler is called, so whatever the handler checks already sees the
  // result as done.
  hubs.common_impl.SetEventDone(entry.result);
  hubs.cmn.CallEventHandler(entry.result, {});
}

// Tells whether the dragged object overlaps the target while the target's window is the open one.
// Without a given window, its name comes from the part of the target between the first two
// underscores: "gfx_ipbox_lid" needs "deploy_inv_ipbox". With one underscore the rest of the name
// is used; with none the answer is false.
bool CompositeItems::DeployInvIntersect(const std::string& dragged, const std::string& target,
                                        const std::optional<std::string>& window) {
  std::string wanted;
  if (window) {
    wanted = *window;
  } else {
    const std::size_t first = target.find('_');
    const std::size_t second = first == std::string::npos ? first : target.find('_', first + 1);
    if (first == std::string::npos) return false;
    wanted =
        "deploy_inv_" + target.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                             : second - first - 1);
  }
  if (hud_.GetCurrentInv() != wanted) return false;
  return platform::Overlaps(context_.platform().scene(), dragged, target);
}

}  // namespace game
