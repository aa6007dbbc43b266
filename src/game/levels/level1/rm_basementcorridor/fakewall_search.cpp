// The false wall's search for six objects on the mini task panel: started
// by the tongs and at each opening of the zone, paused when it closes, won
// through the shared completion dialog, whose closing gives the land map.
// The finds live in the `found` list of its win event; the skip and reset
// buttons do not serve the search.
#include <fmt/format.h>

#include <algorithm>

#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kGame = "fakewall";
constexpr const char* kOverlay = "spr_fakewall_over_map";
constexpr const char* kOverlayTask = "obj5";

ProgressEntry* SearchEntry(World& world) {
  return CurrentEntry(world.record(), BasementCorridor::kSearchWin);
}

bool HasTask(const Value& rows, const std::string& task) {
  return std::any_of(rows.begin(), rows.end(), [&](const Value& row) {
    return row.is_object() && row.value("task", Value()) == task;
  });
}

bool Found(const ProgressEntry& entry, const std::string& task) {
  return entry.found && entry.found->is_array() && HasTask(*entry.found, task);
}

}  // namespace

const std::vector<std::string>& BasementCorridor::SearchTasks() {
  static const std::vector<std::string> tasks = {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6"};
  return tasks;
}

BasementCorridor::BasementCorridor()
    : RoomBase(kRoom),
      finds_(*this),
      search_(
          PuzzleSpec{.name = kGame, .room = kRoom, .zone = kFakewall, .serves = PuzzleServes::None},
          finds_) {
  RegisterHooks();
}

bool SearchFinds::Load(const Value& saved) {
  if (!saved.is_array()) return false;
  Value kept = Value::array();
  const std::vector<std::string>& tasks = BasementCorridor::SearchTasks();
  for (const Value& row : saved) {
    const std::string task = row.is_object() && row.value("task", Value()).is_string()
                                 ? row["task"].get<std::string>()
                                 : std::string();
    const bool known = std::find(tasks.begin(), tasks.end(), task) != tasks.end();
    if (known && row.value("object", Value()) == BasementCorridor::SearchObject(task) &&
        !HasTask(kept, task)) {
      kept.push_back(row);
      continue;
    }
    owner_.world().log().Write(fmt::format(
        "rm_basementcorridor: the false wall's find {} is unknown or repeated; left out",
        row.dump()));
  }
  rows = std::move(kept);
  return true;
}

std::string BasementCorridor::SearchObject(const std::string& task) {
  return "spr_" + std::string(kGame) + "_" + task;
}

void BasementCorridor::DefineFakewall() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kFakewall);
  table.PreOpen = [this] { FakewallPreOpen(); };
  table.PreClose = [this] { FakewallPreClose(); };
  table.MiniHoComplete = [this] { FakewallWon(); };
  for (const std::string& task : SearchTasks()) {
    const std::string object = SearchObject(task);
    platform::Platform& p = world().platform();
    if (!p.scene().Exists(object)) continue;
    p.scene().SetHandler(object, platform::InputEvent::MouseDown,
                         platform::Handler{p.lifetime().Current(),
                                           [this, task](const Value&) { TaskComplete(task); }});
  }
}

bool BasementCorridor::SearchRunning() const { return Done("use_irontongs") && !Done(kSearchWin); }

// A saved find must name one of the six tasks and its own object; any other
// row would delete whatever it names, so it goes, with a trace.
void BasementCorridor::DropUnknownFinds() {
  ProgressEntry* entry = SearchEntry(world());
  if (!entry || !entry->found) return;
  if (!finds_.Load(*entry->found)) {
    world().log().Write(
        "rm_basementcorridor: the false wall's finds are not a list; started afresh");
    finds_.Reset();
  }
  entry->found = finds_.Save();
}

void BasementCorridor::MiniHoStart() {
  DropUnknownFinds();
  const ContentActions act = Act();
  act.StartSearch(kGame);
  TaskPanelList list;
  for (const std::string& task : SearchTasks())
    act.AddSearchTask(list, {.task = task,
                             .count = 1,
                             .marked = 0,
                             .hints = {HoHintAlternative{{SearchObject(task)}, kFakewall}}});
  act.ShowSearchPanel(
      list,
      {.zone = kFakewall, .at = Value{{"x", 400}, {"y", 0}}, .size = Value{{"w", 70}, {"h", 300}}});
  // The objects take clicks only once the panel lists them.
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& task : SearchTasks())
    if (scene.Exists(SearchObject(task))) scene.SetNum(SearchObject(task), Num::input, 1.0);
}

void BasementCorridor::TaskComplete(const std::string& task) {
  if (!SearchRunning()) return;
  if (task == kOverlayTask) world().platform().scene().Delete(kOverlay);
  Act().FindSearchTask(SearchObject(task), task, kFakewall);
}

void BasementCorridor::FakewallPreOpen() {
  if (SearchRunning()) MiniHoStart();
  const ProgressEntry* entry = SearchEntry(world());
  if (entry && Act().Started(kSearchWin) && !Done(kSearchWin) && Found(*entry, kOverlayTask))
    world().platform().scene().Delete(kOverlay);
}

void BasementCorridor::FakewallPreClose() {
  if (SearchRunning()) Act().HideSearchPanel(kFakewall);
}

void BasementCorridor::FakewallWon() { Act().WinSearch(kFakewall); }

}  // namespace game::level1
