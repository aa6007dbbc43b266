// The bot's actions on scenes it does not play click by click: the mini-game
// skip, the hint press, the hidden-object find, the collectible pick-ups and
// the screenshot count.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include <regex>

#include "game/shared/cheater/bot/step_checks.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"
#include "game/shared/interface/widgets/int_button_skip/button_skip_widget.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

constexpr platform::Vec2 kNoteCloser{1.0, 1.0};
constexpr double kNoteCloseDelay = 1.0;
constexpr const char* kHintDialogBody = "obj_int_dialog_hint_impl";
// Long enough for the first half of a two-click find to have answered
// (and released the scene's lock) before the second.
constexpr double kPairSecondClickDelay = 1.0;

bool IsScenePlace(const std::string& name) {
  static const std::regex kUsePlace("^obj_[A-Za-z]+[0-9]*_use_.*");
  return std::regex_match(name, kUsePlace);
}

std::vector<std::string> HintObjects(const std::optional<platform::Value>& table) {
  std::vector<std::string> out;
  if (!table || !table->is_object() || !table->contains("hint") || !(*table)["hint"].is_array())
    return out;
  for (const platform::Value& entry : (*table)["hint"])
    if (entry.is_object() && entry.contains("obj_name") && entry["obj_name"].is_string())
      out.push_back(entry["obj_name"].get<std::string>());
  return out;
}

}  // namespace

bool BotController::TrySkipMg() {
  // The game's button is in play while its group takes input, a stand-in
  // while its root does.
  auto* skip = world().FindAs<ButtonSkipWidget>(ButtonSkipWidget::kName);
  if (!TakesInput(std::string(ButtonSkipWidget::kName)) && !(skip && TakesInput(skip->Group())))
    return false;
  Hubs& hubs = world().hubs();
  const std::string inv = hubs.interface.GetCurrentInv ? hubs.interface.GetCurrentInv() : "";
  if (!inv.empty()) {
    auto* module = world().FindAs<LevelInventoryModule>(CurrentChapter() + "_inv");
    if (!module) return false;
    module->Skip("");
    return true;
  }
  auto* scene = world().FindAs<SceneModule>(hubs.common.GetCurrentRoom().value_or(""));
  if (!scene) return false;
  std::string event;
  if (std::optional<std::string> zone = hubs.common.GetCurrentSubRoom();
      zone && zone->rfind("zz_", 0) == 0) {
    // A puzzle named apart from its zone ("agathapower" in "zz_firststone")
    // is the mini-game in play.
    const std::optional<std::string> game =
        hubs.common_impl.CurrentMiniGame ? hubs.common_impl.CurrentMiniGame() : std::nullopt;
    event = "win_" + (game && !game->empty() ? *game : zone->substr(3));
  }
  return scene->Skip(event);
}

bool BotController::TryHint(const std::string& event) {
  if (!config_.hint_on_step) return false;
  const std::string place = CurrentPlace();
  auto* button = world().FindAs<ButtonHintWidget>(ButtonHintWidget::kName);
  if (!button || !(TakesInput(std::string(ButtonHintWidget::kName)) || TakesInput(button->Group())))
    return false;
  // The dialog's body is its input switch; its root keeps input off.
  if (TakesInput(kHintDialogBody)) return TryObjClick("obj_int_dialog_hint_teleport");
  if (run_.hint_place == place && run_.hint_prg == event) return false;
  // Its dialog would offer travel to no room.
  if (const std::optional<HintRecord> hint = Hint(event); hint && NamesNoPlace(*hint)) return false;
  Hubs& hubs = world().hubs();
  if (hubs.common_impl.DeleteHintFx) hubs.common_impl.DeleteHintFx();
  button->Reload(0.0, std::nullopt);
  button->MouseDown();
  run_.hint_place = place;
  run_.hint_prg = event;
  if (config_.hint_screenshot_time >= 0) MakeScreenshot();
  return true;
}

// The scene's own hint, as the hint button asks it first: finds that lie in
// notes, behind a book's pages or in parts to lay in place.
std::optional<std::vector<std::string>> BotController::SceneOwnHint() {
  const std::string room = world().hubs().common.GetCurrentRoom().value_or("");
  auto* scene = world().FindAs<SceneModule>(room);
  if (!scene) return std::nullopt;
  std::optional<std::vector<std::string>> hint = scene->CustomHint();
  if (hint && hint->empty()) return std::nullopt;
  return hint;
}

bool BotController::TryClickHoObj() {
  if (const std::optional<std::vector<std::string>> own = SceneOwnHint())
    return TryHoFind(*own);
  Interface& ui = world().hubs().interface;
  std::optional<platform::Value> table;
  if (ui.TaskPanelShown && ui.TaskPanelShown()) {
    table = ui.TaskPanelGetHoHint();
  } else if (ui.TaskMiniPanelShown && ui.TaskMiniPanelShown()) {
    table = ui.TaskMiniPanelGetHoHint();
  } else if (auto* panel = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
             panel && panel->IsShown()) {
    // Its hint scrolls the item it names into view, ready to be dragged.
    if (auto hint = panel->GetHoHint()) table = hint->first;
  } else {
    return false;
  }
  return TryHoFind(HintObjects(table));
}

bool BotController::TryHoFind(const std::vector<std::string>& objects) {
  run_.find_click_delay = 0.0;
  if (objects.size() == 1) {
    CommonImpl& rules = world().hubs().common_impl;
    const bool note = rules.GetOpenedNoteName && !rules.GetOpenedNoteName().empty();
    if (!TryObjClick(objects[0])) return false;
    if (note) {
      Later("tmr_cheater_bot_note_close", kNoteCloseDelay, [this] { BotMouseClick(kNoteCloser); });
      run_.find_click_delay = kNoteCloseDelay;
    }
    return true;
  }
  if (objects.size() != 2) return false;
  if (IsScenePlace(objects[0])) return TryObjUse(objects[1], objects[0], {});
  if (IsScenePlace(objects[1])) return TryObjUse(objects[0], objects[1], {});
  platform::SceneGraph& scene = world().platform().scene();
  const auto in_scene = [&](const std::string& object) {
    const platform::Object* o = scene.Find(object);
    return o && scene.UnderLevelRoot(*o) && TakesInput(object);
  };
  // A part hinted with its seat, in either order: laid there by a drag.
  for (std::size_t i : {0u, 1u})
    if (in_scene(objects[i]) && scene.GetNum(objects[i], platform::Num::drag) != 0.0)
      return TryObjUse(objects[i], objects[1 - i], {});
  // Both hinted objects clickable in the picture: a find made of two clicks
  // (a pair of cards), one after the other.
  if (in_scene(objects[0]) && in_scene(objects[1])) {
    if (!TryObjClick(objects[0])) return false;
    Later("tmr_cheater_bot_pair_second", kPairSecondClickDelay,
          [this, second = objects[1]] { TryObjClick(second); });
    run_.find_click_delay = kPairSecondClickDelay;
    return true;
  }
  // An object hinted with its panel silhouette or entry: the find is the one
  // in the scene (on an item panel that may be a note whose click opens it
  // big over the place the entry drops on).
  for (const std::string& object : objects)
    if (in_scene(object)) return TryObjClick(object);
  return false;
}

bool BotController::TryGetCollects(const std::string& event) {
  CollectMemory& memory = collects_;
  memory.last_found.reset();
  Hubs& hubs = world().hubs();
  const bool inv_open = hubs.interface.GetCurrentInv && !hubs.interface.GetCurrentInv().empty();
  if (inv_open || memory.last_prg == event) return false;
  memory.last_prg = event;
  platform::SceneGraph& scene = world().platform().scene();
  const std::optional<std::string> zone = hubs.common.GetCurrentSubRoom();
  if (config_.get_screensaver && zone && !zone->empty() && !memory.screensaver.count(*zone)) {
    const std::string prefix = "spr_" + zone->substr(3) + "_screensaver_";
    std::vector<std::string> pending = scene.ChildNames(*zone);
    std::optional<std::string> found;
    while (!pending.empty() && !found) {
      const std::string name = pending.front();
      pending.erase(pending.begin());
      if (name.rfind(prefix, 0) == 0) found = name;
      const std::vector<std::string> kids = scene.ChildNames(name);
      pending.insert(pending.begin(), kids.begin(), kids.end());
    }
    if (!found) {
      memory.screensaver[*zone] = "";
      return false;
    }
    if (!TakesInput(*found)) return false;
    if (TryObjClick(*found)) {
      memory.screensaver[*zone] = "get" + found->substr(4 + zone->size() - 3);
      memory.last_found = {"screensaver", *zone};
      return true;
    }
  }
  const std::string room = hubs.common.GetCurrentRoom().value_or("");
  if (config_.get_collect && (!zone || zone->empty()) && !room.empty() &&
      !memory.collect.count(room)) {
    // The rooms' collectible is "spr_<room>_collect" itself, beside the
    // patches and parts named after it.
    const std::string base = "spr_" + room.substr(3) + "_collect";
    for (const std::string& child : scene.ChildNames(room)) {
      const bool named = child == base || child.rfind(base + "_", 0) == 0;
      if (!named || !TakesInput(child) || !TryObjClick(child)) continue;
      memory.collect[room] = "get" + child.substr(4 + room.size() - 3);
      memory.last_found = {"collect", room};
      return true;
    }
    memory.collect[room] = "";
  }
  return false;
}

bool BotController::TryMakeScreenshot() {
  if (config_.screenshot_steps_wait <= 0) return false;
  if (++run_.screenshot_steps < config_.screenshot_steps_wait) return false;
  MakeScreenshot();
  run_.screenshot_steps = 0;
  return true;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
