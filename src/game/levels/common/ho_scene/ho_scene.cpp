/*
 * Runs a hidden-object scene from its record and calls the virtual hooks where a scene differs.
 * Init registers the exit room, clicks, win hint and handlers; Load or PreOpen then restores the
 * saved finds, and PreClose and Close take down the panels and sound. The saved progress entry is
 * the shared state: Finds reads it anew at each call and filters it through ValidFinds and FitsAt,
 * so restore, clean-up and counting work from the same valid rows.
 */
#include "game/levels/common/ho_scene/ho_scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

namespace {

// "ho_attic" gives "attic" and "ho_old_attic" gives "old_attic"; a name without an underscore
// comes back whole.
std::string AfterFirstUnderscore(const std::string& name) {
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

// The base is built first and reads record.root before the record is moved from. scene_ needs
// Name(), so it can only be set once the base stands.
HoScene::HoScene(HoSceneRecord record)
    : SceneModule(record.root), record_(std::move(record)), scene_(AfterFirstUnderscore(Name())) {}

HoStage HoScene::stage() const { return HoStage(world().platform()); }

ContentActions HoScene::Act() const { return ContentActions(world(), Name()); }

bool HoScene::IsFound(const std::string& task) const { return Act().Found(scene_, task); }

std::vector<std::string> HoScene::ListNames() const {
  std::vector<std::string> names;
  if (record_.build_list)
    for (const HoListRow& row : record_.build_list()) names.push_back(row.name);
  return names;
}

std::vector<std::string> HoScene::FindNames() const {
  std::vector<std::string> names;
  if (record_.build_list)
    for (const HoListRow& row : record_.build_list())
      for (int n = 0; n < std::max(row.count, 1); ++n) names.push_back(row.name);
  return names;
}

bool HoScene::Init() {
  SetExitRoom();
  // Drops are bound only for an item panel whose record sets neither still_items nor shown_items.
  if (record_.list == HoListKind::item_panel && !record_.still_items && !record_.shown_items)
    BindItemDrops();
  BindClicks();
  FirstLooks();
  RegisterWin();
  RegisterSteps();
  return true;
}

void HoScene::SetExitRoom() {
  auto& relations = world().game().relations;
  if (!relations) relations.emplace();
  Value& entry = (*relations)[Name()];
  // An entry that is already an object keeps its other fields; only exitroom is overwritten.
  if (!entry.is_object()) entry = Value::object();
  entry["exitroom"] = record_.exit_room;
}

void HoScene::RegisterWin() {
  const ContentActions act = Act();
  HintRecord hint;
  hint.type = "win";
  hint.room = record_.exit_room;
  hint.zz = Name();
  // A scene entered from no gate names none: the hint would light nothing.
  if (!record_.entry_gate.empty()) hint.zz_gate = record_.entry_gate;
  act.Hint(WinEvent(), hint);
  const std::string event = WinEvent();
  const std::string reward = record_.reward;
  const std::string from = "spr_" + scene_ + "_win";
  // The handler outlives this call, so it holds its own copies of the names. It checks Done
  // itself, and the reward is given before the Rewarded hook runs.
  act.Subscribe(event, [this, event, reward, from] {
    if (!Act().Done(event)) return;
    Act().GiveItem({.item = reward, .from = from});
    Rewarded();
  });
  // A second subscription to the same event, this one passing the scene's name, clears found
  // objects once the scene has been started.
  act.Subscribe(
      event,
      [this, event] {
        if (Act().Started(event)) DeleteFound();
      },
      Name());
}

// The clean-up of the rules layer's ProcessHoStart, over the valid finds
// only: a saved row names what it likes, and only the scene's own objects
// may go.
void HoScene::DeleteFound() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const HoFind& find : Finds(false)) {
    // A find is skipped whole when the scene disowns it, so neither its object nor its place is
    // touched.
    if (!OwnsFind(find)) continue;
    if (Holds(find.object)) scene.Delete(find.object);
    // A placed item took its place with it, as at the find.
    const std::string place = "obj_" + scene_ + "_use_" + find.task;
    // For the task "key" in the scene "attic" the place is "obj_attic_use_key". It passes the same
    // Holds test, since the task text becomes part of an object name.
    if (record_.list == HoListKind::item_panel && Holds(place)) scene.Delete(place);
  }
}

bool HoScene::Holds(const std::string& object) const {
  const platform::SceneGraph& scene = world().platform().scene();
  // The root itself is refused, or a saved row naming it would delete the whole scene.
  if (object.empty() || object == Name() || !scene.Exists(object)) return false;
  // Objects inside the scene's zoom zones carry its name.
  for (const char* kind : {"spr_", "itm_"})
    if (object.starts_with(kind + scene_ + "_")) return true;
  std::string at = scene.ParentName(object);
  // Climbs the parents until the root, an object without a parent, or kMaxDepth steps; the limit
  // ends the climb even if the parent chain never does.
  for (int depth = 0; !at.empty() && depth < kMaxDepth; ++depth) {
    if (at == Name()) return true;
    at = scene.ParentName(at);
  }
  return false;
}

bool HoScene::Load() {
  // A scene that restores at entry leaves the work to PreOpen, and one not yet started has nothing
  // to rebuild.
  if (record_.restore_at_entry || !Act().Started(WinEvent())) return true;
  Restore(Finds(true));
  return true;
}

// The order matters: StartEntry comes first for a scene not yet started, the saved rows are
// trimmed before ShowList builds the panel, and Restore runs last, once the panel is up.
bool HoScene::PreOpen() {
  ReplayHook();
  StartEntry();
  // The panel counts the saved rows, so only the valid ones may stay.
  if (record_.restore_at_entry) KeepFinds(Finds(true));
  ShowList();
  StartSound();
  // The finds are read again because trimming may have shifted their row numbers. This pass is
  // untraced, as the first has already written the lines.
  if (record_.restore_at_entry) Restore(Finds(false));
  return true;
}

void HoScene::ReplayHook() {
  if (!InReplay()) return;
  NeighbourCalls calls(world(), Name());
  calls.Call(kMysteryRoom, "ChangeGateHo", Value::array({Name()}));
}

void HoScene::StartEntry() {
  // InitHo is skipped once the win event has started, so coming back to a scene does not begin it
  // again.
  if (!Act().Started(WinEvent())) world().hubs().cmn.InitHo(scene_);
}

void HoScene::ShowList() {
  if (record_.list == HoListKind::item_panel)
    ShowItemPanel();
  else
    ShowTaskPanel();
}

void HoScene::ShowTaskPanel() {
  Interface& hud = world().hubs().interface;
  TaskPanelList tasks;
  if (record_.build_list)
    for (const HoListRow& row : record_.build_list())
      hud.TaskPanelTaskAdd(tasks, row.name, std::max(row.count, 1), 0, row.hint);
  hud.TaskPanelShow(tasks);
  if (record_.own_panel_content) hud.TaskPanelHideTextPanel(scene_);
}

// Expects finds in saved order with distinct rows, as Finds returns them. With four saved rows and
// finds at rows 0 and 2, the list shrinks to those two.
void HoScene::KeepFinds(const std::vector<HoFind>& finds) const {
  ProgressEntry* entry = Entry();
  if (!entry || !entry->found || !entry->found->is_array()) return;
  Value kept = Value::array();
  for (const HoFind& find : finds)
    if (find.row < entry->found->size()) kept.push_back((*entry->found)[find.row]);
  // Each kept row is a distinct saved one, so equal sizes mean nothing was dropped and the list
  // needs no write.
  if (kept.size() != entry->found->size()) entry->found = kept;
}

void HoScene::StartSound() {
  Hubs& hubs = world().hubs();
  hubs.cmn.PlayMusEnv({.path = std::string(kMusic), .loop = true});
  if (!record_.ambience.empty()) Act().Ambience({record_.ambience});
}

bool HoScene::Open() {
  OpenBeforeTutorial();
  if (!record_.tutorial.empty()) Act().Tutorial(record_.tutorial);
  OpenAfterTutorial();
  return true;
}

bool HoScene::PreClose() {
  LeaveNow();
  // A scene may have passed from one panel to the other.
  Interface& hud = world().hubs().interface;
  if (hud.TaskPanelShown()) hud.TaskPanelHide();
  if (hud.ItemPanelShown()) hud.ItemPanelHide();
  return true;
}

bool HoScene::Close() {
  world().hubs().cmn.PlayMusEnv({});
  // ShowTaskPanel hides the text panel for a scene with its own content, so it has to be brought
  // back here.
  if (record_.own_panel_content || record_.text_panel_back_at_close)
    world().hubs().interface.TaskPanelShowTextPanel(scene_);
  Closed();
  return true;
}

bool HoScene::HoComplete() {
  CommonImpl& rules = world().hubs().common_impl;
  // A replay reports its win through another hub call and returns early, so the Completed hook is
  // not reached.
  if (InReplay()) {
    rules.PassingSecretWin();
    return true;
  }
  rules.PassingHoWin(std::nullopt);
  Completed();
  return true;
}

// Looks the entry up through the current progress name at each call. Null means there is no such
// set or no win entry in it, and callers must check for that.
ProgressEntry* HoScene::Entry() const {
  ProfileRecord& record = world().record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  auto it = set->second.events.find(WinEvent());
  return it == set->second.events.end() ? nullptr : &it->second;
}

std::vector<HoFind> HoScene::Finds(bool traced) const {
  const ProgressEntry* entry = Entry();
  if (!entry || !entry->found) return {};
  const std::vector<std::string> names = FindNames();
  platform::Log* log = traced ? &world().log() : nullptr;
  // Two filters with different effects: ValidFinds skips a bad row and goes on, while FitsAt below
  // cuts the list at the first find that does not fit.
  std::vector<HoFind> finds = ValidFinds(
      {.found = &*entry->found, .names = &names, .scene = scene_, .key_prefix = record_.find_prefix},
      log);
  for (std::size_t i = 0; i < finds.size(); ++i) {
    // If the find at index 2 of five is refused, finds 2, 3 and 4 are traced and dropped, and 0
    // and 1 remain.
    if (FitsAt(finds[i], i)) continue;
    if (log)
      for (std::size_t j = i; j < finds.size(); ++j)
        log->Write(fmt::format("{}: saved find {} skipped: not in the scene's form or order", Name(),
                               finds[j].row));
    finds.resize(i);
    break;
  }
  return finds;
}

int HoScene::FindCount() const { return static_cast<int>(Finds(false).size()); }

bool HoScene::InReplay() const { return world().hubs().prg.current == std::string("scr"); }

void HoScene::Find(const std::string& task, const std::string& object, bool no_anim) {
  // Without no_anim the option is left unset, not passed as false.
  world().hubs().cmn.HoTaskFind(object, Value(task),
                                no_anim ? std::optional<bool>(true) : std::nullopt);
}

bool HoScene::RecordFind(const std::string& item, const std::string& object) const {
  ProgressEntry* entry = Entry();
  if (!entry) return false;
  entry->start = 1;
  // A missing list, or one that is not an array, is replaced by an empty one before the row is
  // added.
  if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
  // The item must carry the record's find_prefix when one is set, and a listed name after it, or
  // Finds will skip this row when it reads the list back.
  entry->found->push_back(Value{{"item", item}, {"object", object}});
  return true;
}

std::vector<std::string> HoScene::PickOne(
    const std::vector<std::vector<std::string>>& candidates) const {
  if (candidates.empty()) return {};
  const auto last = static_cast<std::int64_t>(candidates.size()) - 1;
  const std::int64_t at = world().platform().random().Int(0, last);
  // Three candidates give the range 0 to 2; the clamp keeps the index inside the list whatever
  // number comes back.
  return candidates[static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, last))];
}

void HoScene::OnClick(const std::string& object, std::function<void()> fn) {
  OnPointer(object, platform::InputEvent::MouseDown, std::move(fn));
}

void HoScene::OnPointer(const std::string& object, platform::InputEvent event,
                        std::function<void()> fn) {
  platform::Platform& p = world().platform();
  // A missing object costs only its own handler: it is traced and the rest of the scene is still
  // bound.
  if (!p.scene().Exists(object)) {
    world().log().Write(fmt::format("{}: no object '{}' to click", Name(), object));
    return;
  }
  // The handler is tied to the lifetime current at binding, and fn is called without the event's
  // data.
  p.scene().SetHandler(
      object, event,
      platform::Handler{p.lifetime().Current(), [fn = std::move(fn)](const Value&) { fn(); }});
}

void HoScene::PlayFunction(const std::string& anim, const std::string& function,
                           std::function<void()> end, const std::string& sound) const {
  platform::Platform& p = world().platform();
  if (!sound.empty()) Act().Sound(sound);
  // The end callback is passed on without being moved, because it is still needed below when Play
  // returns false.
  if (p.scene().Exists(anim) && p.anims().Play(anim, function, end)) return;
  Act().Trace("no animation '" + anim + "' with '" + function + "' to play");
  if (end) end();
}

void HoScene::Delay(const std::string& timer, double seconds, std::function<void()> fn) {
  world().hubs().cmn.DelayFunc(seconds, std::move(fn), {.timer = timer});
}

bool HoScene::Cancel(const std::string& timer) {
  platform::SceneGraph& scene = world().platform().scene();
  // The wait is found as a scene object under the timer's name, the one given to Delay; deleting
  // that object cancels it.
  if (!scene.Exists(timer)) return false;
  scene.Delete(timer);
  return true;
}

ContentDeclaration HoScene::DeclaredContent() const {
  ContentDeclaration declared;
  // For the scene "attic" with the exit room "rm_hall" the last name is "grm_attic_hall".
  declared.objects = {Name(), "spr_" + scene_ + "_win",
                      "grm_" + scene_ + "_" + AfterFirstUnderscore(record_.exit_room)};
  if (record_.own_panel_content) declared.objects.push_back("obj_" + scene_ + "_taskpanel");
  declared.events = {WinEvent()};
  // A task "key" is declared as the text "tsk_attic_key", while an item panel's "key" is declared
  // by its item id, "itm_attic_key".
  if (record_.list == HoListKind::task_panel)
    for (const std::string& task : ListNames())
      declared.texts.push_back("tsk_" + scene_ + "_" + task);
  // An item panel's entry reads as its own text id.
  if (record_.list == HoListKind::item_panel)
    for (const std::string& item : ListNames())
      if (item != record_.hidden_entry) declared.texts.push_back(ItemId(item));
  return declared;
}

}  // namespace game
