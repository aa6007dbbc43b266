#include "game/levels/level3/rm_plunderershall/musicinstruments_search.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/content/search_panel_place.h"
#include "game/levels/common/counted_part.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/profile/saved_state.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level3 {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kFlute = "use_flute3";
constexpr const char* kRewardSlot = "chandelierstick55";
constexpr const char* kRewardPicture = "spr_musicinstruments3_win";

ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

bool KnownRow(const Value& row) {
  if (!row.is_object() || !row.contains("task") || !row.contains("object")) return false;
  if (!row["task"].is_string() || !row["object"].is_string()) return false;
  const std::string task = row["task"].get<std::string>();
  const auto& tasks = MusicInstrumentsSearch::Tasks();
  return std::find(tasks.begin(), tasks.end(), task) != tasks.end() &&
         row["object"].get<std::string>() == MusicInstrumentsSearch::Object(task);
}

bool HasTask(const Value& kept, const std::string& task) {
  for (const Value& row : kept)
    if (row["task"].get<std::string>() == task) return true;
  return false;
}

}  // namespace

MusicInstrumentsSearch::MusicInstrumentsSearch(const GameModule& owner) : owner_(owner) {}

const std::vector<std::string>& MusicInstrumentsSearch::Tasks() {
  static const std::vector<std::string> kTasks = {"obj1", "obj2", "obj3", "obj4", "obj5", "obj6"};
  return kTasks;
}

std::string MusicInstrumentsSearch::Object(const std::string& task) {
  return "spr_musicinstruments3_" + task;
}

bool MusicInstrumentsSearch::OnNote(const std::string& task) {
  return task == "obj1" || task == "obj4" || task == "obj5";
}

std::vector<std::string> MusicInstrumentsSearch::Objects() {
  std::vector<std::string> out = {kNote, kNoteBig, kRewardPicture, "obj_musicinstruments3_mho"};
  for (const std::string& task : Tasks()) out.push_back(Object(task));
  return out;
}

World& MusicInstrumentsSearch::world() const { return owner_.world(); }

void MusicInstrumentsSearch::Bind(const std::string& object, std::function<void()> fn) {
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(object)) return;
  p.scene().SetHandler(
      object, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(), [fn = std::move(fn)](const Value&) { fn(); }});
}

void MusicInstrumentsSearch::Define() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kZone);
  table.PreOpen = [this] { PreOpen(); };
  table.PreClose = [this] { PreClose(); };
  table.MiniHoComplete = [this] { SearchActs(owner_).WinSearch(kZone); };
  for (const std::string& task : Tasks()) Bind(Object(task), [this, task] { TaskComplete(task); });
  Bind(kNote, [this] { NoteOpen(); });
  Bind(kNoteBig, [this] { NoteClose(); });
  platform::Platform& p = world().platform();
  for (const char* picture : {kNote, kNoteBig}) {
    if (!p.scene().Exists(picture)) continue;
    const auto cursor = [this](const char* name) {
      return platform::Handler{world().platform().lifetime().Current(),
                               [this, name](const Value&) { SearchActs(owner_).Cursor(name); }};
    };
    p.scene().SetHandler(picture, platform::InputEvent::MouseEnter, cursor("CURSOR_LOUPE"));
    p.scene().SetHandler(picture, platform::InputEvent::MouseLeave, cursor("CURSOR_DEFAULT"));
  }
}

bool MusicInstrumentsSearch::Running() const {
  const ContentActions act = SearchActs(owner_);
  return act.Done(kFlute) && !act.Done(kWinEvent);
}

bool MusicInstrumentsSearch::Found(const std::string& task) const {
  return SearchActs(owner_).Found(kName, task);
}

int MusicInstrumentsSearch::NoteFinds() const {
  int n = 0;
  for (const std::string& task : Tasks())
    if (OnNote(task) && Found(task)) ++n;
  return n;
}

void MusicInstrumentsSearch::DropUnknownFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !entry->found) return;
  if (!entry->found->is_array()) {
    world().log().Write("rm_plunderershall: the instruments' finds are not a list; started afresh");
    entry->found = Value::array();
    return;
  }
  const saved::ListTrace trace{.where = "rm_plunderershall", .what = "instruments' finds"};
  Value kept = Value::array();
  if (!saved::Fits(*entry->found, Tasks().size(), trace, world().log())) {
    entry->found = std::move(kept);
    return;
  }
  std::size_t dropped = 0;
  for (const Value& row : *entry->found) {
    if (KnownRow(row) && !HasTask(kept, row["task"].get<std::string>())) {
      kept.push_back(row);
      continue;
    }
    ++dropped;
  }
  saved::RowsDropped(dropped, trace, world().log());
  entry->found = std::move(kept);
}

void MusicInstrumentsSearch::Start() {
  DropUnknownFinds();
  const ContentActions act = SearchActs(owner_);
  act.StartSearch(kName);
  TaskPanelList list;
  for (const std::string& task : Tasks()) {
    HoHintAlternative hint = OnNote(task) ? HoHintAlternative{{Object(task), kNote}, kZone}
                                          : HoHintAlternative{{Object(task)}, kZone};
    act.AddSearchTask(list, {.task = task, .count = 1, .marked = 0, .hints = {hint}});
  }
  act.ShowSearchPanel(
      list, {.zone = kZone, .at = SearchPanelPlace(), .size = Value{{"w", 70}, {"h", 240}}});
  zoomed_ = false;
  NoteInputs(false);
  if (NoteFinds() >= 3) world().platform().scene().SetNum(kNote, Num::input, 0.0);
}

// Zoomed in, the note's items take clicks and the zone's others do not;
// shut, the reverse. Found objects are the panel's.
void MusicInstrumentsSearch::NoteInputs(bool zoomed) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& task : Tasks()) {
    if (Found(task) || !scene.Exists(Object(task))) continue;
    scene.SetNum(Object(task), Num::input, OnNote(task) == zoomed ? 1.0 : 0.0);
  }
  if (scene.Exists(kNote)) scene.SetNum(kNote, Num::input, zoomed ? 0.0 : 1.0);
}

void MusicInstrumentsSearch::NoteOpen() {
  if (zoomed_) return;
  zoomed_ = true;
  SearchActs(owner_).ZoomNote(kNote, true);
  if (Running()) NoteInputs(true);
}

void MusicInstrumentsSearch::NoteClose() {
  if (!zoomed_) return;
  zoomed_ = false;
  SearchActs(owner_).ZoomNote(kNote, false);
  if (Running()) NoteInputs(false);
}

void MusicInstrumentsSearch::TaskComplete(const std::string& task) {
  if (!Running() || Found(task)) return;
  SearchActs(owner_).FindSearchTask(Object(task), task, kZone);
  if (!OnNote(task) || NoteFinds() < 3) return;
  NoteClose();
  world().platform().scene().SetNum(kNote, Num::input, 0.0);
}

void MusicInstrumentsSearch::PreOpen() {
  zoomed_ = false;
  if (Running()) Start();
}

// The zone switcher shuts a zoomed note at once, without its owner's step:
// the zone's own objects get their input back here first.
void MusicInstrumentsSearch::PreClose() {
  if (zoomed_) {
    zoomed_ = false;
    if (Running()) NoteInputs(false);
  }
  if (Running()) SearchActs(owner_).HideSearchPanel(kZone);
}

void MusicInstrumentsSearch::GiveReward() {
  if (!SearchActs(owner_).Done(kWinEvent)) return;
  AddCountedPart(world(), {.slot = kRewardSlot, .fly_from = kRewardPicture});
}

void MusicInstrumentsSearch::DeleteFinds() {
  if (!SearchActs(owner_).Done(kWinEvent)) return;
  DropUnknownFinds();
  SearchActs(owner_).StartSearch(kName);
}

}  // namespace game::level3
