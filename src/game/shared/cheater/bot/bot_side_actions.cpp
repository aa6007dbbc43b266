// The bot's testing actions beside the walkthrough: the map test, the forced
// quit to the menu, the hidden-object dialog click, the use-place clicks and
// the toucher.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include <array>
#include <set>
#include <string_view>

#include "game/shared/cheater/bot/force_quit_record.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_map/map_widget.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

constexpr std::array<std::string_view, 4> kGateKinds = {"gzz", "grm", "gho", "gmg"};

bool IsGate(const std::string& name) {
  for (std::string_view kind : kGateKinds)
    if (name.compare(0, kind.size(), kind) == 0) return true;
  return false;
}

}  // namespace

bool BotController::TryMapClose() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists("int_map_impl") || scene.ParentName("int_map_impl") != "int_map") return false;
  if (!TryObjClick("btn_map_button_close"))
    if (auto* map = world().FindAs<MapWidget>(MapWidget::kName)) map->Close();
  return true;
}

bool BotController::TryMapOpen(const std::string& event) {
  if (config_.map_open <= 0) return false;
  int& count = run_.map_open[event][CurrentPlace()];
  if (TryMapClose()) return true;
  if (count >= config_.map_open) return false;
  if (TryObjClick("obj_int_button_map")) {
    ++count;
    return true;
  }
  count = static_cast<int>(config_.map_open);
  return false;
}

bool BotController::TryForceQuit(const std::string& event) {
  ProfileRecord& record = world().record();
  if (!record.bot || !record.bot->is_object()) record.bot = platform::Value::object();
  std::optional<ForceQuitRecord> next =
      NextForceQuit(ReadForceQuit(*record.bot), event, config_.force_quit, CurrentChapter());
  if (!next) return false;
  WriteForceQuit(*record.bot, *next);
  // The run goes on after the return: its steps so far go with the record.
  NoteRunProgress();
  Hubs& hubs = world().hubs();
  // The menu reloads the profile: the record must be saved before the switch.
  if (hubs.common.SaveAll) hubs.common.SaveAll();
  world().platform().PauseLevel();
  hubs.common.LevelSwitch("menu", std::string("game"));
  start_now_ = false;
  step_now_ = false;
  ++run_number_;
  return true;
}

bool BotController::TryHoDialogClick(const std::optional<std::string>& event) {
  if (!event || !TakesInput("int_dialog_ho") || !TakesInput("obj_int_dialog_ho_impl")) return false;
  return TryObjClick("obj_int_dialog_ho_impl");
}

bool BotController::TryUsePlaceClick(const std::string& place) {
  if (run_.use_place_clicks >= config_.use_place_clicks) {
    run_.use_place_clicks = 0;
    return false;
  }
  if (TryObjClick(place)) {
    ++run_.use_place_clicks;
    return true;
  }
  run_.use_place_clicks = 0;
  return false;
}

// The walkthrough's objects are looked up once per touch, not once per
// object of the place.
bool BotController::TryTouch() {
  if (config_.all_objs_touch <= 0) return false;
  std::vector<std::string> list;
  ToucherObjects(CurrentPlace(), list);
  if (list.empty()) return false;
  const std::set<std::string> named = ObjectsInPrg();
  for (const std::string& name : list) {
    if (named.count(name) || !TryObjClick(name)) continue;
    ++run_.touched[name];
    return true;
  }
  return false;
}

// A note that a touch opened is closed before a use, as its big picture's
// click would close it: left open, it keeps the use from going through,
// and its big picture need not lie where a click reaches it.
bool BotController::CloseTouchedNote() {
  CommonImpl& rules = world().hubs().common_impl;
  if (!rules.GetOpenedNoteName || !rules.NoteScale) return false;
  const std::string note = rules.GetOpenedNoteName();
  if (note.empty() || !run_.touched.count(note)) return false;
  rules.NoteScale(NoteRequest{.event = "close", .source_name = note});
  return true;
}

// The place's clickable objects, depth first, that are still to be touched.
void BotController::ToucherObjects(const std::string& root, std::vector<std::string>& list) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& child : scene.ChildNames(root)) {
    if (!TakesInput(child) || child == "obj_int_frame_subroom_button" || IsGate(child)) continue;
    const auto touched = run_.touched.find(child);
    const bool due = touched == run_.touched.end() || touched->second < config_.all_objs_touch;
    if (due && scene.GetHandler(child, platform::InputEvent::MouseDown)) list.push_back(child);
    ToucherObjects(child, list);
  }
}

// A location's own click area ("obj_<room>_loc_..."), anywhere in the room,
// that takes a click: tried until its click has gone through, which may take
// the click chain's later stages where something lies over it.
bool BotController::TryLocationClick() {
  const std::string room = world().hubs().common.GetCurrentRoom().value_or("");
  if (room.rfind("rm_", 0) != 0) return false;
  const std::string prefix = "obj_" + room.substr(3) + "_loc_";
  platform::SceneGraph& scene = world().platform().scene();
  std::vector<std::string> pending = scene.ChildNames(room);
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    const std::vector<std::string> kids = scene.ChildNames(name);
    pending.insert(pending.end(), kids.begin(), kids.end());
    if (name.rfind(prefix, 0) != 0 || !TakesInput(name) ||
        !scene.GetHandler(name, platform::InputEvent::MouseDown))
      continue;
    int& tries = run_.touched[name];
    if (tries >= config_.clicks_before_stop || !TryObjClick(name)) continue;
    ++tries;
    return true;
  }
  return false;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
