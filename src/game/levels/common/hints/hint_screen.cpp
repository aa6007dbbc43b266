#include "game/levels/common/hints/hint_screen.h"

#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

std::string_view HintScreen::KindOf(std::string_view name) {
  const std::size_t cut = name.find('_');
  return cut == std::string_view::npos ? name : name.substr(0, cut);
}

std::string_view HintScreen::NameOf(std::string_view name) {
  const std::size_t cut = name.find('_');
  return cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
}

std::string HintScreen::CurrentRoom() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::optional<std::string> HintScreen::TopZone() const {
  const auto& zones = world_.hubs().cmn.list_zz;
  if (!zones || zones->empty()) return std::nullopt;
  return zones->back();
}

std::string HintScreen::CurrentInv() const {
  Interface& hud = world_.hubs().interface;
  return hud.GetCurrentInv ? hud.GetCurrentInv() : std::string();
}

bool HintScreen::TakesInput(std::string_view object) const {
  return world_.platform().scene().GetNum(object, platform::Num::input) != 0.0;
}

bool HintScreen::Exists(std::string_view object) const {
  return !object.empty() && world_.platform().scene().Exists(object);
}

ProgressSet* HintScreen::CurrentSet() const {
  const std::optional<std::string>& current = world_.hubs().prg.current;
  if (!current) return nullptr;
  auto it = world_.record().progress.find(*current);
  return it == world_.record().progress.end() ? nullptr : &it->second;
}

bool HintScreen::IsEventDone(const std::string& event) const {
  const ProgressSet* set = CurrentSet();
  if (!set) return false;
  const auto it = set->events.find(event);
  return it != set->events.end() && it->second.done == 1;
}

bool HintScreen::IsHoFinding(const std::string& room) const {
  if (KindOf(room) != "ho") return false;
  const ProgressSet* set = CurrentSet();
  if (!set) return true;
  const auto it = set->events.find("win_" + std::string(NameOf(room)));
  return it == set->events.end() || !it->second.use_object.has_value();
}

}  // namespace game
