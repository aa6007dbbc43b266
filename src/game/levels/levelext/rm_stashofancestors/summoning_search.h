#pragma once
// The summoning ground's search for six objects in one fixed order, on the
// mini task panel: the zone's icon group stands in for the text list and
// shows only the next object's icon. Started by the gargoyle figurine and
// at each opening of the zone, won through the shared completion dialog,
// whose closing gives the clothing code; the room view loses the copies of
// what was found.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_search.h"

namespace game::levelext {

class SummoningSearch : public OrderedSearch {
 public:
  static constexpr const char* kName = "summoningground";
  static constexpr const char* kZone = "zz_summoningground";
  static constexpr const char* kWinEvent = "win_summoningground";
  static constexpr const char* kOpener = "use_gargoylefigurine";
  static constexpr const char* kIcons = "obj_summoningground_mho_panel";
  static constexpr const char* kReward = "spr_summoningground_win";
  static constexpr int kTasks = 6;

  // `owner` is the room the summoning ground lies in.
  explicit SummoningSearch(const GameModule& owner) : OrderedSearch(owner, Spec()) {}

  static OrderedSearchSpec Spec();
  static std::string Object(int k) { return "spr_summoningground_mho_" + OrderedFinds::Task(k); }
  static std::string Icon(int k) { return "spr_summoningground_mho_icon_" + std::to_string(k); }
  // The find's copy in the room view.
  static std::string RoomCopy(int k) {
    return "spr_stashofancestors_summoningground_mho_" + OrderedFinds::Task(k);
  }
  // The objects the search names, for the room's content declaration.
  static std::vector<std::string> Objects();
};

}  // namespace game::levelext
