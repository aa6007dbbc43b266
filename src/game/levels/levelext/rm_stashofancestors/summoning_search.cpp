/*
 * Supplies the settings that the shared OrderedSearch runs on and the object names the room
 * declares. The constructor and Objects() both take them from Spec(), so the two can't drift
 * apart.
 */
#include "game/levels/levelext/rm_stashofancestors/summoning_search.h"

#include <nlohmann/json.hpp>

namespace game::levelext {

OrderedSearchSpec SummoningSearch::Spec() {
  return {.name = kName,
          .zone = kZone,
          .win_event = kWinEvent,
          .opener = kOpener,
          .what = "the summoning ground",
          .finds = {.tasks = kTasks, .object = &Object},
          .picture = &Icon,
          .also_gone = &RoomCopy,
          .strip = kIcons,
          .panel_size = game::SearchPanelSize{.w = 70, .h = 240}};
}

std::vector<std::string> SummoningSearch::Objects() {
  std::vector<std::string> out = OrderedSearch::Objects(Spec());
  // Spec() passes none of these three names, so they are added here.
  for (const char* object :
       {kReward, "obj_summoningground_mho", "obj_stashofancestors_summoningground_mho"})
    out.push_back(object);
  return out;
}

}  // namespace game::levelext
