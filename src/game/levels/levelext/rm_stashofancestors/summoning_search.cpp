#include "game/levels/levelext/rm_stashofancestors/summoning_search.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::levelext {

using platform::Num;
using platform::Value;
using Model = SummoningSearchModel;

namespace {

constexpr const char* kPanelWidget = "int_taskminipanel";
constexpr const char* kPanelObject = "obj_int_taskminipanel";

ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

SummoningSearch::SummoningSearch(const GameModule& owner)
    : owner_(owner),
      puzzle_(
          PuzzleSpec{
              .name = kName, .room = owner.Name(), .zone = kZone, .serves = PuzzleServes::None},
          state_) {}

World& SummoningSearch::world() const { return owner_.world(); }

void SummoningSearch::Define() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kZone);
  table.PreOpen = [this] { PreOpen(); };
  table.PreClose = [this] { PreClose(); };
  table.MiniHoComplete = [this] { Won(); };
  platform::Platform& p = world().platform();
  for (int k = 1; k <= Model::kTasks; ++k) {
    const std::string object = Model::Object(k);
    if (!p.scene().Exists(object)) {
      world().log().Write(fmt::format("{}: no find object '{}' to bind", owner_.Name(), object));
      continue;
    }
    p.scene().SetHandler(
        object, platform::InputEvent::MouseDown,
        platform::Handler{p.lifetime().Current(), [this, k](const Value&) { TaskComplete(k); }});
  }
}

bool SummoningSearch::Running() const {
  const ContentActions act = SearchActs(owner_);
  return act.Done(kOpener) && !act.Done(kWinEvent);
}

// A saved list is outside input: only its prefix in task order counts, so
// nothing outside the zone's six objects is ever deleted by it.
void SummoningSearch::CheckSavedFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !entry->found) return;
  if (!state_.Load(*entry->found)) {
    world().log().Write(fmt::format(
        "{}: the summoning ground's finds are not a list; started afresh", owner_.Name()));
    state_.Reset();
  } else if (state_.left_out > 0) {
    world().log().Write(fmt::format(
        "{}: {} of the summoning ground's finds are unknown, out of order or beyond six; left out",
        owner_.Name(), state_.left_out));
  }
  entry->found = state_.Save();
}

int SummoningSearch::Found() const {
  const ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  return entry && entry->found && entry->found->is_array()
             ? static_cast<int>(entry->found->size())
             : 0;
}

void SummoningSearch::Start() {
  CheckSavedFinds();
  const ContentActions act = SearchActs(owner_);
  act.StartSearch(kName);
  TaskPanelList list;
  for (int k = 1; k <= Model::kTasks; ++k)
    act.AddSearchTask(list, {.task = Model::Task(k),
                             .count = 1,
                             .marked = 0,
                             .hints = {HoHintAlternative{{Model::Object(k)}, kZone}}});
  act.ShowSearchPanel(
      list, {.zone = kZone, .at = Value{{"x", 350}, {"y", 0}}, .size = Value{{"w", 70}, {"h", 240}}});
  if (const GameModule* panel = world().Find(kPanelWidget))
    panel->CallOperation("HideMiniTextPanel");
  ApplyEndState(world(), {AttachInOrder(kPanelObject, {kIcons}), Visible(kIcons, true)});
  ShowNext(Found());
}

void SummoningSearch::ShowNext(int found) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= Model::kTasks; ++k) {
    const bool next = k == found + 1;
    if (scene.Exists(Model::Icon(k))) scene.SetNum(Model::Icon(k), Num::visible, next ? 1 : 0);
    if (scene.Exists(Model::Object(k))) scene.SetNum(Model::Object(k), Num::input, next ? 1 : 0);
  }
}

void SummoningSearch::TaskComplete(int k) {
  if (!Running() || k != Found() + 1) return;
  SearchActs(owner_).FindSearchTask(Model::Object(k), Model::Task(k), kZone);
  world().platform().scene().Delete(Model::RoomCopy(k));
  ShowNext(Found());
}

void SummoningSearch::RoomPreOpen() {
  if (!Running()) return;
  CheckSavedFinds();
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= Found(); ++k)
    if (scene.Exists(Model::RoomCopy(k))) scene.Delete(Model::RoomCopy(k));
}

void SummoningSearch::PreOpen() {
  if (Running()) Start();
}

void SummoningSearch::PreClose() {
  if (Running()) SearchActs(owner_).HideSearchPanel(kZone);
}

void SummoningSearch::Won() { SearchActs(owner_).WinSearch(kZone); }

std::vector<std::string> SummoningSearch::Objects() {
  std::vector<std::string> out = {kIcons, kReward, "obj_summoningground_mho",
                                  "obj_stashofancestors_summoningground_mho"};
  for (int k = 1; k <= Model::kTasks; ++k) {
    out.push_back(Model::Object(k));
    out.push_back(Model::Icon(k));
    out.push_back(Model::RoomCopy(k));
  }
  return out;
}

}  // namespace game::levelext
