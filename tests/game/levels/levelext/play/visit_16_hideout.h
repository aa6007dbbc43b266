#pragma once
// Visit 16, the hideout a third time: the book's buckle, the book opened
// into the book of knowledge, the cloak and the chain making the cage, the
// cage over the creature's corner, and the gatekeeper and the bird with
// Agatha's potion.
#include <vector>

#include "game/levels/levelext/play/book_of_knowledge_finds.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> Visit16Hideout() {
  using namespace play;
  // The full bar covers the way back.
  std::vector<PlayStep> steps = ByMapToTheSecondPart("rm_hideout");
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add({
      OpenZone("gzz_hideout_chainedlibrary"),
      Drag("inv_bookbuckle33", "obj_chainedlibrary_use_bookbuckle33", 6.0),
      // The library's last step closes it.
      Click("obj_chainedlibrary_clk_openbook", 4.0),
      Click("gho_hideout_hoknowledge", 3.0),
  });
  add(BookOfKnowledgeFinds());
  add({
      Click("inv_ipmaterializationcage", 1.5),
      Drag("inv_materializationcloak", "obj_ipmaterializationcage_use_materializationcloak", 5.0),
      Drag("inv_otherworldchain", "obj_ipmaterializationcage_use_otherworldchain", 5.0),
      Click("obj_ipmaterializationcage_otherworldcage", 2.0),
      OpenZone("gzz_hideout_creaturecorner"),
      Drag("inv_otherworldcage", "obj_creaturecorner_use_otherworldcage", 6.0),
      Click("spr_creaturecorner_gatekeeper", 1.5),
      // The bird brings Agatha's potion.
      Click("obj_creaturecorner_otherworldbird", 3.0),
      Video(false),
      Wait(3.0),
  });
  return steps;
}

}  // namespace testing_support::levelext_visits
