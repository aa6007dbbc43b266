#pragma once
// Visit 5, Theresa's room at its first entry: the keeper's house zoom, the
// blind's cord and handle, the potion that frees the knife and the quill,
// the floorboard, the quill in the library, piece 9 and the collectible.
#include <vector>

#include "support/play/play_script.h"

namespace testing_support::level2_visits {

inline std::vector<PlayStep> Visit05TheresasroomCloset() {
  using namespace play;
  return {
      // The zoom on the keeper's house runs under the lock at the entry.
      Wait(5.0),
      OpenZone("gzz_theresasroom_map2"),
      Click("spr_map2_cordofblinds", 1.0),
      CloseZone(),
      OpenZone("gzz_theresasroom_keeperscloset"),
      Drag("inv_controllerhandle", "obj_keeperscloset_use_controllerhandle", 3.0),
      // The blind opens and hands over the pestle.
      Drag("inv_cordofblinds", "obj_keeperscloset_use_cordofblinds", 6.0),
      // The potion stays in the bar; the knife and the quill come out first.
      Drag("inv_potionofallseeing", "obj_keeperscloset_use_potionofallseeing", 4.0),
      CloseZone(),
      OpenZone("gzz_theresasroom_underfloorboard"),
      Drag("inv_choppingknife", "obj_underfloorboard_use_choppingknife", 3.0),
      Click("spr_underfloorboard_pharmacistsseal", 1.0),
      Click("spr_underfloorboard_ipdiaryofcare", 1.0),
      CloseZone(),
      OpenZone("gzz_theresasroom_library2"),
      Drag("inv_quillofknowledge", "obj_library2_use_quillofknowledge", 3.0),
      Click("spr_library2_collect2", 2.0),
      CloseZone(),
      Click("spr_theresasroom_collect", 3.0),
      Travel("grm_theresasroom_pharmacy"),
  };
}

}  // namespace testing_support::level2_visits
