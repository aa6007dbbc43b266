/*
 * Stores which tasks and items of a hidden-object scene are held back, in `unmark` of its win
 * entry. A key maps to an object whose `done` is 0 while marked and 1 once lifted; a task can also
 * nest subtasks with a `done` of their own. Tasks and items share one key space. Marking changes
 * the data alone, while lifting a mark also updates the HUD panel.
 */
#include "game/levels/common/runs/ho_marks.h"

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/hubs.h"

namespace game {

using platform::Value;

namespace {

bool DoneOf(const Value& record) {
  return record.is_object() && record.value("done", Value(0)) == Value(1);
}

}  // namespace

// Replaces an absent or malformed `unmark` with an empty object so that callers can index it, even
// for a query. The pointer aims into the entry and must not be kept across anything that replaces
// `unmark`.
Value* HoMarks::Marks(const char* op, const std::string& scene, bool start) {
  ProgressEntry* entry = context_.WinEntry(op, scene);
  if (!entry) return nullptr;
  if (start) entry->start = 1;
  if (!entry->unmark || !entry->unmark->is_object()) entry->unmark = Value::object();
  return &*entry->unmark;
}

void HoMarks::SetMarkedTask(const std::string& scene, const std::string& task,
                            const std::optional<std::vector<std::string>>& subtasks) {
  Value* marks = Marks("SetMarkedTask", scene, false);
  if (!marks) return;
  Value mark = {{"done", 0}};
  // A subtask called "done" would overwrite the task's own flag, so it is left out.
  if (subtasks)
    for (const std::string& sub : *subtasks)
      if (sub != "done") mark[sub] = {{"done", 0}};
  (*marks)[task] = std::move(mark);
}

void HoMarks::UnmarkTask(const std::string& scene, const std::string& task,
                         const std::optional<std::string>& subtask) {
  Value* marks = Marks("UnmarkTask", scene, true);
  if (!marks) return;
  // Indexing creates the key, so a task that was not marked before can still be lifted.
  Value& mark = (*marks)[task];
  if (!mark.is_object()) mark = {{"done", 0}};
  // The task is lifted with its last open subtask. With "a" and "b" marked, lifting "a" returns
  // early because "b" still has 0; lifting "b" then sets the task's `done`. Without a subtask the
  // whole task is lifted at once.
  if (subtask && *subtask != "done") {
    mark[*subtask] = {{"done", 1}};
    for (const auto& [name, sub] : mark.items())
      if (name != "done" && sub.is_object() && !DoneOf(sub)) return;
  }
  mark["done"] = 1;
  if (MiniPanelInFront())
    hud_.TaskMiniPanelTaskUnmark(scene, task);
  else
    hud_.TaskPanelTaskUnmark(scene, task);
}

// An open inventory window decides for the mini panel first. Otherwise a zone must be open while
// the recorded room is not itself a "ho_" scene.
bool HoMarks::MiniPanelInFront() {
  if (!hud_.GetCurrentInv().empty()) return true;
  Hubs& hubs = context_.hubs();
  const bool zone_open = hubs.cmn.list_zz && !hubs.cmn.list_zz->empty();
  const std::string recorded = hubs.common.GetCurrentRoom().value_or("");
  return zone_open && recorded.rfind("ho_", 0) != 0;
}

bool HoMarks::IsUnmarkedTask(const std::string& scene, const std::string& task,
                             const std::optional<std::string>& subtask) {
  Value* marks = Marks("IsUnmarkedTask", scene, false);
  // Checked before indexing, so that asking about an unknown task adds no key.
  if (!marks || !marks->contains(task)) return false;
  const Value& mark = (*marks)[task];
  // A lifted task answers true for whatever subtask is asked about.
  if (DoneOf(mark)) return true;
  return subtask && mark.is_object() && mark.contains(*subtask) && DoneOf(mark[*subtask]);
}

void HoMarks::SetMarkedItem(const std::string& scene, const std::string& item) {
  if (Value* marks = Marks("SetMarkedItem", scene, false)) (*marks)[item] = {{"done", 0}};
}

void HoMarks::UnmarkItem(const std::string& scene, const std::string& item) {
  Value* marks = Marks("UnmarkItem", scene, true);
  if (!marks) return;
  Value& mark = (*marks)[item];
  if (!mark.is_object()) mark = Value::object();
  mark["done"] = 1;
  hud_.ItemPanelItemUnmark(scene, item);
}

// An item without a mark answers false, the same as one still held back.
bool HoMarks::IsUnmarkedItem(const std::string& scene, const std::string& item) {
  Value* marks = Marks("IsUnmarkedItem", scene, false);
  return marks && marks->contains(item) && DoneOf((*marks)[item]);
}

}  // namespace game
