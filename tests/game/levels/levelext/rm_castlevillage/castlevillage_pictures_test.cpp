// The castle village's zoomed notes drawn headless as a player without art
// sees them, each over its close-up's objects. With HOG_TEST_PICTURES set,
// the pictures are written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/rm_castlevillage/castlevillage_setup.h"
#include "game/shared/hubs.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace {

TEST(CastleVillagePictures, TheZoomedNotesAreDrawnOverTheirCloseUps) {
  struct Note {
    const char* zone;
    const char* note;
  };
  for (const Note& n :
       {Note{"informationboard", "spr_informationboard_note1"}, Note{"well4", "spr_well4_note4"}}) {
    SCOPED_TRACE(n.zone);
    testing_support::RoomChapterRig rig{testing_support::SavedCastleVillageSetup()};
    rig.BeginSaved({});
    rig.OpenZone(n.zone);
    rig.Wait(1.0);
    rig.Run([&] { rig.hubs().common_impl.NoteScale({.event = "open", .source_name = n.note}); });
    rig.Wait(1.0);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    ASSERT_NE(view.Render(), nullptr);
    testing_support::KeepPicture(view, std::string("zz_") + n.zone + "_note.png");
  }
}

}  // namespace
