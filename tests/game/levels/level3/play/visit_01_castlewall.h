#pragma once
// Visit 1, the castle wall as chapter 2 leaves the player at it: the zoom,
// the net and the stream, the gazebo's levers, the crustacean house, the
// statue broken by its three items and the caretaker, the weakening mace
// (a reload with the caretaker near), the plunderers' story, the knobs, the
// screwdriver and the name plate, and the picklock's collapse.
#include <vector>

#include "game/levels/level3/play/plunderers_story_finds.h"
#include "support/play/play_script.h"

namespace testing_support::level3_visits {

inline std::vector<PlayStep> Visit01CastleWall() {
  using namespace play;
  std::vector<PlayStep> steps = {
      // The first entry's zoom under the lock.
      Wait(4.0),
      OpenZone("gzz_castlewall_statue"),
      Click("spr_statue_net3", 1.5),
      CloseZone(),
      OpenZone("gzz_castlewall_stream"),
      Click("spr_stream_stoneheart", 1.5),
      Drag("inv_net3", "obj_stream_use_net3"),
      Click("spr_stream_ipcrustaceanhouse", 1.5),
      Click("spr_stream_leftlever", 1.5),
      // The last of the stream's things closes it.
      Click("spr_stream_collect2", 3.0),
      // The gazebo's clown plays at its first opening.
      OpenZone("gzz_castlewall_gazebo").Settle(5.0),
      Click("spr_gazebo_macefastening", 1.5),
      Drag("inv_rightlever3", "obj_gazebo_use_rightlever3"),
      Drag("inv_leftlever", "obj_gazebo_use_leftlever", 4.0),
      Click("spr_gazebo_protectiveribbon", 1.5),
      Click("spr_gazebo_file3", 1.5),
      CloseZone(),
      Click("inv_ipcrustaceanhouse", 1.5),
      Drag("inv_file3", "obj_ipcrustaceanhouse_use_file3"),
      Click("spr_ipcrustaceanhouse_agateheart", 3.0),
      // The third item breaks the statue; the zone closes and the caretaker
      // comes. Each item's own place lies over its drop place and takes the
      // clicks, so the hinted drop place takes none.
      OpenZone("gzz_castlewall_statue"),
      Drag("inv_agateheart", "obj_statue_use_agateheart").NoHint(),
      Drag("inv_stoneheart", "obj_statue_use_stoneheart").NoHint(),
      Drag("inv_protectiveribbon", "obj_statue_use_protectiveribbon", 8.0).NoHint(),
      OpenZone("gzz_castlewall_statue"),
      Click("spr_statue_macefire", 1.5),
      Click("spr_statue_copperknob", 1.5),
      CloseZone(),
      // The mace built over the castle wall brings the caretaker near.
      Click("inv_ipweakeningspell", 1.5),
      Drag("inv_macefastening", "obj_ipweakeningspell_use_macefastening"),
      Drag("inv_macefire", "obj_ipweakeningspell_use_macefire", 4.0),
      Click("spr_ipweakeningspell_weakeningmace", 6.0),
      Reload("the castle wall with the caretaker near and the mace not yet used"),
      Drag("inv_weakeningmace", "obj_castlewall_use_weakeningmace", 6.0),
  };
  const auto add = [&steps](const std::vector<PlayStep>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
  };
  add(PlunderersStoryFinds());
  add({
      OpenZone("gzz_castlewall_wall3"),
      Drag("inv_copperknob", "obj_wall3_use_copperknob"),
      Drag("inv_bronzeknob", "obj_wall3_use_bronzeknob", 4.0),
      Click("spr_wall3_screwdriver3", 1.5),
      Click("spr_wall3_rheasmedallion", 1.5),
      CloseZone(),
      OpenZone("gzz_castlewall_gazebo"),
      Drag("inv_screwdriver3", "obj_gazebo_use_screwdriver3"),
      Click("spr_gazebo_statuenameplate", 1.5),
      CloseZone(),
      OpenZone("gzz_castlewall_statue"),
      Drag("inv_statuenameplate", "obj_statue_use_statuenameplate"),
      // The pedal comes along with the picklock; the emptied statue closes.
      Click("spr_statue_picklock", 3.0),
      OpenZone("gzz_castlewall_wall3"),
      // The wall closes; the collapse plays, then the hall.
      Drag("inv_picklock", "obj_wall3_use_picklock", 4.0),
      Video(true),
      Wait(3.0),
  });
  return steps;
}

}  // namespace testing_support::level3_visits
