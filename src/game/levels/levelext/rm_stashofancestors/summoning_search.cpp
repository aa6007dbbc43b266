#include "game/levels/levelext/rm_stashofancestors/summoning_search.h"

#include "game/levels/common/content/search_panel_place.h"

namespace game::levelext {

using Model = SummoningSearchModel;

OrderedSearchSpec SummoningSearch::Spec() {
  return {.name = kName,
          .zone = kZone,
          .win_event = kWinEvent,
          .opener = kOpener,
          .what = "the summoning ground",
          .finds = {.tasks = Model::kTasks, .object = &Model::Object},
          .picture = &Model::Icon,
          .room_copy = &Model::RoomCopy,
          .strip = kIcons,
          .panel_at = SearchPanelPlace(),
          .panel_size = platform::Value{{"w", 70}, {"h", 240}}};
}

std::vector<std::string> SummoningSearch::Objects() {
  std::vector<std::string> out = OrderedSearch::Objects(Spec());
  for (const char* object :
       {kReward, "obj_summoningground_mho", "obj_stashofancestors_summoningground_mho"})
    out.push_back(object);
  return out;
}

}  // namespace game::levelext
