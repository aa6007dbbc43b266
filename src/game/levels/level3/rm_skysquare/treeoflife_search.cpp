/*
 * Describes the tree's search to the shared ordered search and lists the objects the room has to
 * declare for it.
 */
#include "game/levels/level3/rm_skysquare/treeoflife_search.h"

#include <nlohmann/json.hpp>

namespace game::level3 {

// Static because the constructor calls it to build the base class, before any member of this class
// exists.
OrderedSearchSpec TreeOfLifeSearch::Spec() {
  return {.name = kName,
          .zone = kZone,
          .win_event = kWinEvent,
          .opener = kOpener,
          .what = "the tree of life",
          .finds = {.tasks = kTasks, .object = &Object},
          .picture = &Picture,
          .picture_by_alpha = true,
          .strip = kStrip,
          .panel_size = game::SearchPanelSize{.w = 70, .h = 160},
          .win_music = "audio/aud_danger_2_mus"};
}

std::vector<std::string> TreeOfLifeSearch::Objects() {
  // The base list comes from the same spec, so the names cannot drift apart; the object added
  // below is one that the room's rows enable and hide.
  std::vector<std::string> out = OrderedSearch::Objects(Spec());
  out.push_back("obj_treeoflife3_mho");
  return out;
}

}  // namespace game::level3
