#include "game/levels/level3/rm_skysquare/treeoflife_search.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::level3 {

using platform::Num;
using platform::Value;
using Model = TreeOfLifeSearchModel;

namespace {

constexpr const char* kPanelWidget = "int_taskminipanel";
constexpr const char* kPanelObject = "obj_int_taskminipanel";
constexpr const char* kWinMusic = "audio/aud_danger_2_mus";

ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

TreeOfLifeSearch::TreeOfLifeSearch(const GameModule& owner)
    : owner_(owner),
      puzzle_(
          PuzzleSpec{
              .name = kName, .room = owner.Name(), .zone = kZone, .serves = PuzzleServes::None},
          state_) {}

World& TreeOfLifeSearch::world() const { return owner_.world(); }

void TreeOfLifeSearch::Define() {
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
      world().log().Write("rm_skysquare: no find object '" + object + "' to bind");
      continue;
    }
    p.scene().SetHandler(
        object, platform::InputEvent::MouseDown,
        platform::Handler{p.lifetime().Current(), [this, k](const Value&) { TaskComplete(k); }});
  }
}

bool TreeOfLifeSearch::Running() const {
  const ContentActions act = SearchActs(owner_);
  return act.Done(kOpener) && !act.Done(kWinEvent);
}

// A saved list is outside input: only its prefix in task order counts, so
// nothing outside the zone's six objects is ever deleted by it.
void TreeOfLifeSearch::CheckSavedFinds() {
  ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  if (!entry || !entry->found) return;
  if (!state_.Load(*entry->found)) {
    world().log().Write("rm_skysquare: the tree of life's finds are not a list; started afresh");
    state_.Reset();
  } else if (state_.left_out > 0) {
    world().log().Write(fmt::format(
        "rm_skysquare: {} of the tree of life's finds are out of order; left out",
        state_.left_out));
  }
  entry->found = state_.Save();
}

int TreeOfLifeSearch::Found() const {
  const ProgressEntry* entry = CurrentEntry(world().record(), kWinEvent);
  return entry && entry->found && entry->found->is_array()
             ? static_cast<int>(entry->found->size())
             : 0;
}

void TreeOfLifeSearch::Start() {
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
      list, {.zone = kZone, .at = Value{{"x", 280}, {"y", -40}}, .size = Value{{"w", 70}, {"h", 160}}});
  if (const GameModule* panel = world().Find(kPanelWidget))
    panel->CallOperation("HideMiniTextPanel");
  ApplyEndState(world(), {AttachInOrder(kPanelObject, {kStrip}), Visible(kStrip, true)});
  ShowNext(Found());
}

void TreeOfLifeSearch::ShowNext(int found) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= Model::kTasks; ++k) {
    const bool next = k == found + 1;
    if (scene.Exists(Model::Picture(k))) scene.SetNum(Model::Picture(k), Num::alp, next ? 1 : 0);
    if (scene.Exists(Model::Object(k))) scene.SetNum(Model::Object(k), Num::input, next ? 1 : 0);
  }
}

void TreeOfLifeSearch::TaskComplete(int k) {
  if (!Running() || k != Found() + 1) return;
  SearchActs(owner_).FindSearchTask(Model::Object(k), Model::Task(k), kZone);
  ShowNext(Found());
}

void TreeOfLifeSearch::PreOpen() {
  if (Running()) Start();
}

void TreeOfLifeSearch::PreClose() {
  if (Running()) SearchActs(owner_).HideSearchPanel(kZone);
}

void TreeOfLifeSearch::Won() {
  const ContentActions act = SearchActs(owner_);
  act.WinSearch(kZone);
  act.Music(kWinMusic);
}

std::vector<std::string> TreeOfLifeSearch::Objects() {
  std::vector<std::string> out = {kStrip, "obj_treeoflife3_mho"};
  for (int k = 1; k <= Model::kTasks; ++k) {
    out.push_back(Model::Object(k));
    out.push_back(Model::Picture(k));
  }
  return out;
}

}  // namespace game::level3
