#pragma once
// Visit 7, Theresa's room again: the treat to the spirit, the memory pairs
// behind it, the drawn code and the moon code under the floorboard, the
// library's three books, the route on the map and the way to the forest.
#include <vector>

#include "game/levels/level2/play/map_route_clicks.h"
#include "game/levels/level2/play/memory_pairs_clicks.h"
#include "support/play/play_script.h"

namespace testing_support::level2_visits {

// The moon code's click area stands on the moon that is due.
inline constexpr const char* kMoonCode = "obj_underfloorboard_clk_code";

inline std::vector<PlayStep> Visit07TheresasroomForest() {
  using namespace play;
  std::vector<PlayStep> steps = {
      OpenZone("gzz_theresasroom_keeperscloset"),
      // The spirit eats; the closet is complete and closes.
      Drag("inv_spiritstreat", "obj_keeperscloset_use_spiritstreat", 6.0),
      // The scene's first visit shows the pictures under the lock.
      Click("gho_theresasroom_hosubmission", 6.0),
  };
  for (const PlayStep& s : MemoryPairsClicks()) steps.push_back(s);
  const std::vector<PlayStep> after = {
      OpenZone("gzz_theresasroom_underfloorboard"),
      Drag("inv_drawncode2", "obj_underfloorboard_use_drawncode2", 3.0),
      Click(kMoonCode, 0.5),
      Click(kMoonCode, 0.5),
      Reload("Theresa's room with the moon code at two right clicks"),
      OpenZone("gzz_theresasroom_underfloorboard"),
      Click(kMoonCode, 3.0),
      // One click takes the spell and the handle lying with it; the board
      // is complete and closes.
      Click("spr_underfloorboard_returningspell", 2.0),
      OpenZone("gzz_theresasroom_library2"),
      // With the quill already there, book 1 slides out.
      Drag("inv_returningspell", "obj_library2_use_returningspell", 3.0),
      Click("obj_library2_book1", 1.5),
      Reload("Theresa's room with book 1 open"),
      OpenZone("gzz_theresasroom_library2"),
      Click("obj_library2_book1_close", 1.5),
      Click("obj_library2_use_returningspell", 3.0),
      Click("obj_library2_book2", 1.5),
      Click("obj_library2_book2_close", 1.5),
      Click("obj_library2_use_returningspell", 3.0),
      Click("obj_library2_book3", 1.5),
      // One click takes the coordinates and the bolts; the library is
      // complete and closes.
      Click("spr_library2_mapcoordinates", 2.0),
      OpenZone("gzz_theresasroom_map2"),
      Drag("inv_mapcoordinates", "obj_map2_use_mapcoordinates", 3.0),
  };
  steps.insert(steps.end(), after.begin(), after.end());
  for (const PlayStep& s : MapRouteClicks()) steps.push_back(s);
  // The way to the forest starts half a second after the route; skipped.
  steps.push_back(play::Wait(1.0));
  steps.push_back(play::Video(true));
  steps.push_back(play::Wait(3.0));
  return steps;
}

}  // namespace testing_support::level2_visits
