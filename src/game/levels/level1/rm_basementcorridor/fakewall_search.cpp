#include "game/levels/level1/rm_basementcorridor/fakewall_search.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/content/search_panel_place.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kOverlay = "spr_fakewall_over_map";

// The search acts in its room's name.
ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

FakewallSearch::FakewallSearch(const GameModule& owner)
    : owner_(owner),
      puzzle_(
          PuzzleSpec{
              .name = kName, .room = owner.Name(), .zone = kZone, .serves = PuzzleServes::None},
          state_) {}

World& FakewallSearch::world() const { return owner_.world(); }

void FakewallSearch::Define() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(kZone);
  table.PreOpen = [this] { PreOpen(); };
  table.PreClose = [this] { PreClose(); };
  table.MiniHoComplete = [this] { Won(); };
  for (const std::string& task : FakewallSearchModel::Tasks()) {
    const std::string object = FakewallSearchModel::Object(task);
    platform::Platform& p = world().platform();
    if (!p.scene().Exists(object)) continue;
    p.scene().SetHandler(object, platform::InputEvent::MouseDown,
                         platform::Handler{p.lifetime().Current(),
                                           [this, task](const Value&) { TaskComplete(task); }});
  }
}

bool FakewallSearch::Running() const {
  const ContentActions act = SearchActs(owner_);
  return act.Done("use_irontongs") && !act.Done(kWinEvent);
}

void FakewallSearch::DropUnknownFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !entry->found) return;
  const bool listed = state_.Load(*entry->found);
  if (state_.left_out > 0)
    world().log().Write(fmt::format(
        "rm_basementcorridor: {} of the false wall's finds unknown, repeated or beyond its "
        "tasks; left out",
        state_.left_out));
  if (!listed) {
    world().log().Write(
        "rm_basementcorridor: the false wall's finds are not a list; started afresh");
    state_.Reset();
  }
  entry->found = state_.Save();
}

void FakewallSearch::Start() {
  DropUnknownFinds();
  const ContentActions act = SearchActs(owner_);
  act.StartSearch(kName);
  TaskPanelList list;
  for (const std::string& task : FakewallSearchModel::Tasks())
    act.AddSearchTask(list,
                      {.task = task,
                       .count = 1,
                       .marked = 0,
                       .hints = {HoHintAlternative{{FakewallSearchModel::Object(task)}, kZone}}});
  act.ShowSearchPanel(
      list, {.zone = kZone, .at = SearchPanelPlace(), .size = Value{{"w", 70}, {"h", 300}}});
  // The objects take clicks only once the panel lists them.
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& task : FakewallSearchModel::Tasks())
    if (scene.Exists(FakewallSearchModel::Object(task)))
      scene.SetNum(FakewallSearchModel::Object(task), Num::input, 1.0);
}

void FakewallSearch::TaskComplete(const std::string& task) {
  if (!Running()) return;
  if (task == FakewallSearchModel::kOverlayTask) world().platform().scene().Delete(kOverlay);
  SearchActs(owner_).FindSearchTask(FakewallSearchModel::Object(task), task, kZone);
}

// The overlay goes on a reload once its find is in the entry's list.
void FakewallSearch::PreOpen() {
  if (Running()) Start();
  const ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !SearchActs(owner_).Started(kWinEvent) || SearchActs(owner_).Done(kWinEvent))
    return;
  if (entry->found && entry->found->is_array() &&
      FakewallSearchModel::HasTask(*entry->found, FakewallSearchModel::kOverlayTask))
    world().platform().scene().Delete(kOverlay);
}

void FakewallSearch::PreClose() {
  if (Running()) SearchActs(owner_).HideSearchPanel(kZone);
}

void FakewallSearch::Won() { SearchActs(owner_).WinSearch(kZone); }

}  // namespace game::level1
