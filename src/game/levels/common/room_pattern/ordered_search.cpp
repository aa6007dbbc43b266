/*
 * Drives a close-up's search from callbacks: Define lays the zone's opening, closing and
 * completion and a click on each find, and play goes on from those. Progress is read from the
 * `found` list in the win event's record entry, and which picture and input are on follows from it
 * at each start and find. CheckSavedFinds therefore runs before that list decides what is shown or
 * deleted; Start and RoomPreOpen both begin with it. A click passes TaskComplete's order test,
 * goes to the shared search actions, and then the next object is offered.
 */
#include "game/levels/common/room_pattern/ordered_search.h"

#include <utility>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/content/search_panel_place.h"
#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/ordered_search_state.h"
#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kPanelWidget = "int_taskminipanel";
constexpr const char* kPanelObject = "obj_int_taskminipanel";

ContentActions SearchActs(const GameModule& room) {
  return ContentActions(room.world(), room.Name());
}

}  // namespace

// The state keeps a reference to the finds, so it is built from spec_, not from the parameter
// already moved out. This rests on the members' declaration order: spec_, then state_, then
// puzzle_, which takes the state.
OrderedSearch::OrderedSearch(const GameModule& owner, OrderedSearchSpec spec)
    : owner_(owner),
      spec_(std::move(spec)),
      state_(std::make_unique<OrderedFindsState>(spec_.finds)),
      puzzle_(PuzzleSpec{.name = spec_.name,
                         .room = owner.Name(),
                         .zone = spec_.zone,
                         .serves = PuzzleServes::None},
              *state_) {}

// Defined here because the header only declares OrderedFindsState, and the unique_ptr needs the
// full type to delete it.
OrderedSearch::~OrderedSearch() = default;

World& OrderedSearch::world() const { return owner_.world(); }

Value OrderedSearch::PanelSize() const {
  if (!spec_.panel_size) return Value();
  return Value{{"w", spec_.panel_size->w}, {"h", spec_.panel_size->h}};
}

void OrderedSearch::Define() {
  auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  // Without the subroom module nothing is bound and the `defined` hook does not run.
  if (!subroom) return;
  ZoneCallbacks& table = subroom->Define(spec_.zone);
  table.PreOpen = [this] { PreOpen(); };
  table.PreClose = [this] { PreClose(); };
  table.MiniHoComplete = [this] { Won(); };
  platform::Platform& p = world().platform();
  for (int k = 1; k <= spec_.finds.tasks; ++k) {
    const std::string object = spec_.finds.object(k);
    if (!p.scene().Exists(object)) {
      world().log().Write(fmt::format("{}: no find object '{}' to bind", owner_.Name(), object));
      continue;
    }
    // The handler carries only k. TaskComplete decides at the click whether that find counts now,
    // so handlers stay as they are while the search moves on.
    p.scene().SetHandler(
        object, platform::InputEvent::MouseDown,
        platform::Handler{p.lifetime().Current(), [this, k](const Value&) { TaskComplete(k); }});
  }
  if (spec_.hooks.defined) spec_.hooks.defined();
}

// Nothing stores a running flag: the search runs from the opener being done until the win event
// is. Before the opener, and after the win, this is false.
bool OrderedSearch::Running() const {
  const ContentActions act = SearchActs(owner_);
  return act.Done(spec_.opener) && !act.Done(spec_.win_event);
}

// A saved list is outside input: only the rows the order allows count, so
// nothing outside the zone's objects is ever deleted by it.
void OrderedSearch::CheckSavedFinds() {
  // With no entry or no list yet there is nothing to check, and no empty list is written.
  ProgressEntry* entry = CurrentEntry(world().record(), spec_.win_event);
  if (!entry || !entry->found) return;
  if (!state_->Load(*entry->found)) {
    world().log().Write(
        fmt::format("{}: {}'s finds are not a list; started afresh", owner_.Name(), spec_.what));
    // A failed Load leaves the state's former rows in place, so they are emptied before Save below
    // writes them to the entry.
    state_->Reset();
  } else if (state_->left_out > 0) {
    world().log().Write(fmt::format("{}: {} of {}'s finds are unknown, {} or beyond {}; left out",
                                    owner_.Name(), state_->left_out, spec_.what,
                                    InOrder() ? "out of order" : "repeated", spec_.finds.tasks));
  }
  entry->found = state_->Save();
}

const Value* OrderedSearch::SavedFinds() const {
  const ProgressEntry* entry = CurrentEntry(world().record(), spec_.win_event);
  return entry && entry->found && entry->found->is_array() ? &*entry->found : nullptr;
}

// The list's size stands for the number of finds only once CheckSavedFinds has dropped the rows
// that are none.
int OrderedSearch::Found() const {
  const Value* found = SavedFinds();
  return found ? static_cast<int>(found->size()) : 0;
}

bool OrderedSearch::IsFound(int k) const {
  const Value* found = SavedFinds();
  return found && spec_.finds.Holds(*found, k);
}

void OrderedSearch::Start() {
  CheckSavedFinds();
  const ContentActions act = SearchActs(owner_);
  act.StartSearch(spec_.name);
  TaskPanelList list;
  for (int k = 1; k <= spec_.finds.tasks; ++k) {
    // The hint names the find itself first, then whatever hint_via adds for it.
    HoHintAlternative hint{{spec_.finds.object(k)}, spec_.zone};
    if (spec_.hint_via)
      for (const std::string& via : spec_.hint_via(k)) hint.objects.push_back(via);
    act.AddSearchTask(list,
                      {.task = OrderedFinds::Task(k), .count = 1, .marked = 0, .hints = {hint}});
  }
  act.ShowSearchPanel(list, {.zone = spec_.zone, .at = SearchPanelPlace(), .size = PanelSize()});
  if (InOrder()) {
    ShowStrip();
    // A search resumed with two saved finds goes on at the third: ShowNext(2).
    ShowNext(Found());
  } else {
    InputsOn();
  }
  if (spec_.hooks.started) spec_.hooks.started();
}

void OrderedSearch::ShowStrip() const {
  if (spec_.strip.empty()) return;
  if (const GameModule* panel = world().Find(kPanelWidget))
    panel->CallOperation("HideMiniTextPanel");
  ApplyEndState(world(), {AttachInOrder(kPanelObject, {spec_.strip}), Visible(spec_.strip, true)});
}

void OrderedSearch::ShowNext(int found) const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= spec_.finds.tasks; ++k) {
    // Every k is set, so the last picture goes off in the same pass. With found = 2 only k = 3
    // gets 1; with found equal to tasks no k matches and all are off.
    const double next = k == found + 1 ? 1 : 0;
    const std::string picture = spec_.picture ? spec_.picture(k) : std::string();
    if (!picture.empty() && scene.Exists(picture))
      scene.SetNum(picture, spec_.picture_by_alpha ? Num::alp : Num::visible, next);
    const std::string object = spec_.finds.object(k);
    if (scene.Exists(object)) scene.SetNum(object, Num::input, next);
  }
}

void OrderedSearch::InputsOn() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k <= spec_.finds.tasks; ++k) {
    const std::string object = spec_.finds.object(k);
    // An object no longer in the scene is passed over.
    if (scene.Exists(object)) scene.SetNum(object, Num::input, 1.0);
  }
}

// An unset function, an empty name and an object already deleted all pass quietly, so DropGone can
// repeat at each opening.
void OrderedSearch::DeleteGone(int k) const {
  if (!spec_.also_gone) return;
  const std::string gone = spec_.also_gone(k);
  platform::SceneGraph& scene = world().platform().scene();
  if (!gone.empty() && scene.Exists(gone)) scene.Delete(gone);
}

void OrderedSearch::DropGone() const {
  for (int k = 1; k <= spec_.finds.tasks; ++k)
    if (IsFound(k)) DeleteGone(k);
}

void OrderedSearch::TaskComplete(int k) {
  if (!Running()) return;
  // With two finds saved in fixed order only k = 3 goes on; 1 and 4 are ignored. In any order a
  // click is refused only for a find already in the list.
  if (InOrder() ? k != Found() + 1 : IsFound(k)) return;
  SearchActs(owner_).FindSearchTask(spec_.finds.object(k), OrderedFinds::Task(k), spec_.zone);
  DeleteGone(k);
  // Found() is read again after FindSearchTask, so the strip follows the saved list and not a
  // count kept here.
  if (InOrder()) ShowNext(Found());
  if (spec_.hooks.found) spec_.hooks.found(k);
}

void OrderedSearch::RoomPreOpen() {
  if (!Running()) return;
  CheckSavedFinds();
  DropGone();
}

void OrderedSearch::PreOpen() {
  // The hook runs at each opening, also before the opener is done and after the win, so it can't
  // assume a running search.
  if (spec_.hooks.opening) spec_.hooks.opening();
  if (!Running()) return;
  Start();
  // Start has checked the saved finds by now; DropGone deletes by them.
  DropGone();
}

void OrderedSearch::PreClose() {
  if (spec_.hooks.closing) spec_.hooks.closing();
  // Once the win event is done Running() is false, and the panel is not hidden from here.
  if (Running()) SearchActs(owner_).HideSearchPanel(spec_.zone);
}

void OrderedSearch::Won() {
  const ContentActions act = SearchActs(owner_);
  act.WinSearch(spec_.zone);
  if (!spec_.win_music.empty()) act.Music(spec_.win_music);
}

// Needs only the spec, no built search. The strip comes first, then each find's object, picture
// and what goes with it; unset functions and empty names add nothing.
std::vector<std::string> OrderedSearch::Objects(const OrderedSearchSpec& spec) {
  std::vector<std::string> out;
  if (!spec.strip.empty()) out.push_back(spec.strip);
  const auto add = [&out](const std::function<std::string(int)>& name, int k) {
    if (!name) return;
    const std::string object = name(k);
    if (!object.empty()) out.push_back(object);
  };
  for (int k = 1; k <= spec.finds.tasks; ++k) {
    add(spec.finds.object, k);
    add(spec.picture, k);
    add(spec.also_gone, k);
  }
  return out;
}

// A search from the text list names each task's line.
std::vector<std::string> OrderedSearch::Texts(const OrderedSearchSpec& spec) {
  std::vector<std::string> out;
  // A search with strip pictures has no text lines. Otherwise a search "x" with two tasks gives
  // "tsk_x_obj1" and "tsk_x_obj2".
  if (spec.picture) return out;
  for (int k = 1; k <= spec.finds.tasks; ++k)
    out.push_back("tsk_" + spec.name + "_" + OrderedFinds::Task(k));
  return out;
}

}  // namespace game
