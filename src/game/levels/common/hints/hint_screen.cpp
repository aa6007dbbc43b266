/*
 * Answers the hint rules' questions about the screen by reading the hubs, the scene graph and the
 * current progress set afresh at each call. Nothing is cached or changed here.
 */
#include "game/levels/common/hints/hint_screen.h"

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

std::string HintScreen::KindOf(std::string_view name) {
  return GetObjectPrefix(name).value_or(std::string(name));
}

std::string HintScreen::NameOf(std::string_view name) { return GetObjectName(name).value_or(""); }

std::optional<std::string> HintScreen::TopZone() const {
  const auto& zones = world_.hubs().cmn.list_zz;
  if (!zones || zones->empty()) return std::nullopt;
  return zones->back();
}

std::string HintScreen::CurrentInv() const {
  Interface& hud = world_.hubs().interface;
  // The hub slot may be unset; that reads as no open window.
  return hud.GetCurrentInv ? hud.GetCurrentInv() : std::string();
}

bool HintScreen::TakesInput(std::string_view object) const {
  return world_.platform().scene().GetNum(object, platform::Num::input) != 0.0;
}

bool HintScreen::Exists(std::string_view object) const {
  return !object.empty() && world_.platform().scene().Exists(object);
}

// For "ho_attic" the entry looked up is "win_attic". Without a progress set or without that entry
// the phase still counts as finding; only a stored use_object ends it.
bool HintScreen::IsHoFinding(const std::string& room) const {
  if (KindOf(room) != "ho") return false;
  const ProgressSet* set = CurrentSet();
  if (!set) return true;
  const auto it = set->events.find("win_" + NameOf(room));
  return it == set->events.end() || !it->second.use_object.has_value();
}

}  // namespace game
