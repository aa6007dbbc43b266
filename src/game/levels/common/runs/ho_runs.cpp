/*
 * Records the finds of a hidden-object scene as rows in `found` of its win entry, and answers
 * queries from them. A find appends its row, then runs PassingHoCheck and updates a HUD panel.
 * Task rows carry `task` and `object`, item rows `item`, `object` and `target`, so some queries
 * see one kind and others both. ProcessHoStart goes through saved rows to delete task objects that
 * were already taken.
 */
#include "game/levels/common/runs/ho_runs.h"

#include <fmt/format.h>

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"

namespace game {

using platform::Value;

// Starts the run afresh: earlier finds and marks are dropped, whereas recording a find keeps the
// rows already there.
void HoRuns::InitHo(const std::string& scene) {
  ProgressEntry* entry = context_.WinEntry("InitHo", scene);
  if (!entry) return;
  entry->start = 1;
  entry->unmark = Value::object();
  entry->found = Value::array();
}

namespace {

// A saved row names what it likes: only objects of the scene itself (its
// name after the kind, or lying inside "ho_"/"zz_" + scene) may go.
bool InsideScene(const platform::SceneGraph& graph, const std::string& scene,
                 const std::string& object) {
  if (!graph.Exists(object)) return false;
  // The closing underscore keeps similar names apart: scene "attic" accepts "spr_attic_key" but
  // not "spr_attic2_key".
  for (const char* kind : {"spr_", "itm_", "anm_"})
    if (object.starts_with(kind + scene + "_")) return true;
  // Bounds the climb so that it ends whatever the parent links say; an object with no scene root
  // among its first 32 ancestors counts as outside.
  constexpr int kMaxDepth = 32;
  // The climb begins at the parent, so a row naming the root "ho_" + scene does not match itself.
  std::string at = graph.ParentName(object);
  for (int depth = 0; !at.empty() && depth < kMaxDepth; ++depth) {
    if (at == "ho_" + scene || at == "zz_" + scene) return true;
    at = graph.ParentName(at);
  }
  return false;
}

}  // namespace

void HoRuns::ProcessHoStart(const std::string& scene) {
  const Value* found = Found("ProcessHoStart", scene);
  if (!found) return;
  // Copy first: a deleted object's handlers may touch the entry.
  const Value rows = *found;
  platform::SceneGraph& graph = context_.platform().scene();
  for (const Value& row : rows) {
    // Item rows have no `task` and are passed over here, as are rows whose object is not a string.
    if (!row.is_object() || !row.contains("task") || !row.value("object", Value()).is_string())
      continue;
    const std::string object = row["object"].get<std::string>();
    // Taken at its find or by an earlier entry of this world: nothing to do.
    if (!graph.Exists(object)) continue;
    if (InsideScene(graph, scene, object))
      graph.Delete(object);
    else
      context_.Trace(fmt::format("ProcessHoStart( '{}' ): '{}' is not of the scene; kept", scene,
                                 object));
  }
}

// Rows are not checked for duplicates: recording the same task twice leaves two rows, and
// CountTaskFound then gives 2. A `found` that is not an array is replaced by an empty one first.
bool HoRuns::RecordTask(const std::string& scene, const std::string& object, const Value& task) {
  ProgressEntry* entry = context_.WinEntry("HoTaskFind", scene);
  if (!entry) return false;
  entry->start = 1;
  if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
  entry->found->push_back(Value{{"task", task}, {"object", object}});
  return true;
}

void HoRuns::HoTaskFind(const std::string& object, const Value& task,
                        std::optional<bool> no_anim) {
  const std::string scene = context_.SceneOf(std::nullopt);
  // The row goes in before the check and the panel run, so whatever they read from `found`
  // includes this find. Without an entry neither of them runs.
  if (!RecordTask(scene, object, task)) return;
  context_.hubs().common_impl.PassingHoCheck(std::nullopt);
  hud_.TaskPanelTaskComplete(scene, task, object, no_anim.value_or(false));
}

void HoRuns::MiniHoTaskFind(const std::string& object, const Value& task,
                            const std::optional<std::string>& place,
                            std::optional<bool> no_anim) {
  // The scene name selects the win entry, while the check and the mini panel get the place as it
  // was passed.
  const std::string scene = context_.SceneOf(place);
  if (!RecordTask(scene, object, task)) return;
  context_.hubs().common_impl.PassingHoCheck(place);
  hud_.TaskMiniPanelTaskComplete(place, task, object, no_anim.value_or(false));
}

// Answers whether the drop was taken. A name with fewer than two underscores, a target that is
// absent or has its input off, or a drop that misses gives false and changes nothing.
bool HoRuns::HoItemFind(const std::string& item, std::optional<bool> no_check,
                        std::optional<double> delay) {
  const std::string scene = context_.SceneOf(std::nullopt);
  // "itm_" + scene + "_" + id: the id is all after the second underscore.
  const std::size_t first = item.find('_');
  const std::size_t second = first == std::string::npos ? first : item.find('_', first + 1);
  if (second == std::string::npos) return false;
  // For "itm_attic_key_gold" the underscores are at 3 and 9, so the id is "key_gold" and the
  // target "obj_attic_use_key_gold".
  const std::string id = item.substr(second + 1);
  const std::string target = "obj_" + scene + "_use_" + id;
  platform::SceneGraph& graph = context_.platform().scene();
  if (!graph.Exists(target) || graph.GetNum(target, platform::Num::input) == 0.0) return false;
  if (!platform::DropTest(graph, item, target)) return false;
  const bool unchecked = no_check.value_or(false);
  if (!delay) {
    RecordItem(scene, item, id, target, unchecked);
    return true;
  }
  // The row is written after the delay, so until then the item is hidden and both objects lose
  // input. That also makes the input test above refuse a second drop on this target.
  graph.SetNum(item, platform::Num::alp, 0.0);
  graph.SetNum(item, platform::Num::input, 0.0);
  graph.SetNum(target, platform::Num::input, 0.0);
  // The names are captured by value because the locals are gone when the delayed call runs; this
  // object has to live until then.
  context_.hubs().common_impl.DelayFunc(*delay,
                                        [this, scene, item, id, target, unchecked] {
                                          RecordItem(scene, item, id, target, unchecked);
                                        },
                                        {});
  return true;
}

// Unlike RecordTask, a missing entry costs just the row: the check, the panel, the target's
// removal and the module's notice still follow. `start` is not touched.
void HoRuns::RecordItem(const std::string& scene, const std::string& item, const std::string& id,
                        const std::string& target, bool no_check) {
  if (ProgressEntry* entry = context_.WinEntry("HoItemFind", scene)) {
    if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
    entry->found->push_back(Value{{"item", id}, {"object", item}, {"target", target}});
  }
  context_.hubs().common_impl.PassingHoCheck(std::nullopt);
  hud_.ItemPanelItemRemove(item, no_check);
  context_.platform().scene().Delete(target);
  // The module hears of the find last, when the row is stored and the target has been deleted.
  if (auto* module = context_.world().FindAs<SceneModule>("ho_" + scene)) module->ItemFound(id);
}

// Null covers a missing entry as well as a missing or malformed list, and the queries read it as
// no finds. The pointer aims into the entry, so copy the rows before calling code that may change
// them.
const Value* HoRuns::Found(const char* op, const std::string& scene) {
  const ProgressEntry* entry = context_.WinEntry(op, scene);
  if (!entry || !entry->found || !entry->found->is_array()) return nullptr;
  return &*entry->found;
}

bool HoRuns::IsFound(const std::string& scene, const Value& task) {
  return CountTaskFound(scene, task) > 0;
}

int HoRuns::CountTaskFound(const std::string& scene, const Value& task) {
  const Value* found = Found("CountTaskFound", scene);
  if (!found) return 0;
  // Tasks are compared by their TaskText form rather than as raw values.
  const std::string wanted = RunContext::TaskText(task);
  int n = 0;
  for (const Value& row : *found)
    if (row.is_object() && row.contains("task") && RunContext::TaskText(row["task"]) == wanted)
      ++n;
  return n;
}

bool HoRuns::HoTaskIsFound(const std::string& scene, const std::string& object) {
  const Value* found = Found("HoTaskIsFound", scene);
  if (!found) return false;
  // Item rows also carry `object`, so this finds collected items as well as tasks.
  for (const Value& row : *found)
    if (row.is_object() && row.value("object", Value()) == Value(object)) return true;
  return false;
}

// Counts rows of both kinds, repeats included: two task finds and one item find give 3.
int HoRuns::GetCompletedTaskCount(const std::string& scene) {
  const Value* found = Found("GetCompletedTaskCount", scene);
  return found ? static_cast<int>(found->size()) : 0;
}

}  // namespace game
