// The plunderers' hall's close-ups drawn headless as a player without art
// sees them: the instruments' search with its list, and each zoomed note
// over its close-up's objects. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/level3/rm_plunderershall/plunderershall_setup.h"
#include "game/shared/hubs.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace {

using testing_support::RoomChapterRig;

void Keep(RoomChapterRig& rig, const std::string& name) {
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, name);
}

TEST(PlunderersHallPictures, TheSearchsListAndTheZoomedNotesAreDrawn) {
  {
    RoomChapterRig rig{testing_support::PlunderersHallSetup()};
    rig.Begin({"get_tuningpegset", "use_tuningpegset", "get_strings", "use_strings", "get_flute3",
               "use_flute3"});
    rig.OpenZone("musicinstruments3");
    rig.Wait(1.0);
    Keep(rig, "zz_musicinstruments3.png");
    ASSERT_TRUE(rig.Click("spr_musicinstruments3_note", 1.0));
    Keep(rig, "zz_musicinstruments3_note.png");
  }
  for (const std::string zone : {"secretpassage3", "chandelier3"}) {
    SCOPED_TRACE(zone);
    RoomChapterRig rig{testing_support::PlunderersHallSetup()};
    rig.Begin();
    rig.OpenZone(zone);
    rig.Wait(1.0);
    rig.Run([&] {
      rig.hubs().common_impl.NoteScale({.event = "open", .source_name = "spr_" + zone + "_note"});
    });
    rig.Wait(1.0);
    Keep(rig, "zz_" + zone + "_note.png");
  }
}

}  // namespace
