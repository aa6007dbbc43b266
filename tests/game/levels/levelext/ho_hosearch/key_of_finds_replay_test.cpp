// The key of finds replayed through the real mystery room: the big key's
// find ends the run with no dialog and no reward, back in the room and
// counted once.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/levels/levelext/levelext_table.h"
#include "support/scenes/replay_rig.h"

namespace game::levelext {
namespace {

using platform::Value;
using Search = HoHosearch;
using Pieces = SearchPieces;

// Time from a find until its part sits in its seat, with 0.1 s over so the landing itself has run.
constexpr double kPartLanded = SearchKeyParts::kWait + SearchKeyParts::kFlight + 0.1;

TEST(KeyOfFindsReplayTest, TheMysteryRoomReplayEndsWithoutDialogOrRewardAndCountsOnce) {
  testing_support::ReplayRig rig(LevelextSpec());
  rig.Open();
  ASSERT_TRUE(rig.Play("ho", "ho_hosearch"));
  EXPECT_EQ(rig.GatePopup("grm_hosearch_stashofancestors"), "mysteryroom");
  auto& chapter = rig.menu().rig();
  // The assertion returns from the lambda only: a failed click is reported with its task, and the
  // replay goes on to the next step.
  auto find = [&](const std::string& task) {
    ASSERT_TRUE(rig.Click(Search::Object(task))) << task;
    rig.Wait(kPartLanded + 2.0);
  };
  // obj4 is left out because it takes no click until the small key has opened the book.
  for (const char* task : {"obj1", "obj2", "obj3", "obj5"}) find(task);
  chapter.Drop(Pieces::kKey, Pieces::kKeyTarget, 2.0);
  find("obj4");
  for (const char* task : {"obj7", "obj8"}) {
    const Pieces::Piece& piece = Pieces::PieceOf(task);
    // The part starts only after the piece is placed, so both times are added.
    chapter.Drop(piece.drag, piece.area, Pieces::kPlacing + kPartLanded + 0.2);
  }
  for (const char* click : {Pieces::kBagClick, Pieces::kCoverClick}) {
    ASSERT_TRUE(rig.Click(click)) << click;
    rig.Wait(2.0);
  }
  for (const char* task : {"obj6", "obj9", "obj10", "obj11", "obj12"}) find(task);
  // The big key can be clicked once the twelfth part is seated; the extra two seconds in find let
  // it appear.
  ASSERT_TRUE(rig.Click(Search::Object("obj13")));
  rig.Wait(3.0);
  EXPECT_EQ(rig.OnScreen(), "rm_mysteryroom");
  // Outside a replay this find sets done to 1.
  EXPECT_EQ(rig.Entry("win_hosearch").done, 0);
  EXPECT_EQ(chapter.scene().GetNum("obj_int_dialog_ho_impl", platform::Num::visible), 0.0);
  EXPECT_EQ(chapter.LogCount("inv_unlockingspell"), 0);
  EXPECT_EQ(rig.Secret(), Value(1));
}

}  // namespace
}  // namespace game::levelext
