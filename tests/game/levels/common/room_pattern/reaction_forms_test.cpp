// The reaction forms on the workshop fixture room: a text chosen by
// progress, a text shown at once, the states in which a click runs another
// row's step or nothing, and a note's close steps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// Plays a click on a rig that has begun, lets scene time pass, then compares what came of it: text
// ids, sound counts, the input lock and the progress events. The fixture swaps the text service
// for a recorder, so texts_ holds the ids in the order they were asked for. Events that would take
// other play to earn are set directly through SetDone. Tests that need a fresh state per row or
// another launch build a local RoomRig and leave the fixture's one alone.
class ReactionFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.Begin();
    // Set after Begin, so a text shown while the room starts is not recorded. The second argument
    // is dropped: these tests check which text is shown, not its value.
    rig_.hubs().interface.BBTShow = [this](const std::string& id,
                                           const std::optional<platform::Value>&) {
      texts_.push_back(id);
    };
  }
  void SetDone(const std::string& event) {
    rig_.Run([&] { rig_.hubs().cmn.SetEventDone(event); });
  }
  bool Locked() { return Locked(rig_); }
  // The static form takes the rig as an argument, so the table test can ask about its own local
  // rig. The lock counts as on while the lock object takes input.
  static bool Locked(RoomRig& rig) {
    return rig.scene().GetNum("obj_int_lock", platform::Num::input) != 0.0;
  }

  RoomRig rig_;
  std::vector<std::string> texts_;
};

TEST_F(ReactionFormsTest, TheTextFollowsItsEventAfterTheAnimation) {
  rig_.Click("obj_workshop_use_bell", 0.1);
  EXPECT_TRUE(texts_.empty()) << "the text waits for the animation";
  rig_.Wait(1.0);
  // Set between two clicks on the same place: the first click has already given its text, so the
  // second id alone shows the effect of the event.
  SetDone("clk_lamp");
  rig_.Click("obj_workshop_use_bell", 1.0);
  EXPECT_EQ(texts_, (std::vector<std::string>{"bbt_workshop_use_bell", "bbt_workshop_use_bell_2"}));
  EXPECT_EQ(rig_.Sounds("aud_glow"), 2);
}

TEST_F(ReactionFormsTest, AnAtOnceTextNeedsNoLockAndNoAnimation) {
  // Goes to the platform's own Click with no wait after it, so a text that waited for an animation
  // would be missing from the next check.
  rig_.Run([&] { EXPECT_TRUE(rig_.platform().Click("obj_workshop_use_ink")); });
  EXPECT_EQ(texts_, std::vector<std::string>{"bbt_workshop_use_ink"});
  EXPECT_FALSE(Locked());
  EXPECT_EQ(rig_.Sounds("aud_glow"), 0);
}

// Each row: the events done before the click, the place clicked, and what
// comes of it: the stamp's step, a reaction's text, or nothing.
TEST_F(ReactionFormsTest, ACaseThatHoldsReplacesTheReaction) {
  struct Case {
    const char* name;
    std::vector<std::string> done;
    const char* place;
    bool stamps;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"ink before the lamp", {}, "obj_workshop_use_ink", false, {"bbt_workshop_use_ink"}},
      {"ink after the lamp", {"clk_lamp"}, "obj_workshop_use_ink", true, {}},
      {"roller before the lamp", {}, "obj_workshop_use_roller", false, {"bbt_workshop_use_roller"}},
      {"roller after the lamp", {"clk_lamp"}, "obj_workshop_use_roller", true, {}},
      {"roller once stamped", {"clk_lamp", "clk_stamp"}, "obj_workshop_use_roller", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A rig per row, because a row that stamps leaves clk_stamp done, and the next row would then
    // start from the wrong state.
    RoomRig rig;
    rig.Begin();
    std::vector<std::string> texts;
    rig.hubs().interface.BBTShow = [&](const std::string& id,
                                       const std::optional<platform::Value>&) {
      texts.push_back(id);
    };
    for (const std::string& event : c.done) rig.Run([&] { rig.hubs().cmn.SetEventDone(event); });
    // The last row sets clk_stamp itself, so the event is done at the end although the click did
    // nothing. With was_done true, "done and not done before" gives false, which matches its
    // stamps value.
    const bool was_done = rig.IsDone("clk_stamp");
    rig.Click(c.place, 0.1);
    if (c.stamps) {
      EXPECT_TRUE(Locked(rig)) << "the stamp plays under the lock";
    }
    rig.Wait(2.0);
    EXPECT_FALSE(Locked(rig));
    EXPECT_EQ(rig.IsDone("clk_stamp") && !was_done, c.stamps);
    EXPECT_EQ(rig.Sounds("aud_clk_stamp"), c.stamps ? 1 : 0);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(ReactionFormsTest, TheStampPlaysItsFunctionThenMarksItsSceneDoneUnfired) {
  SetDone("clk_lamp");
  int fired = 0;
  // Counts notifications, apart from the done mark: the step must leave see_afterstamp done while
  // this subscriber is not called.
  rig_.Run([&] { rig_.hubs().cmn.AddSubscriber("see_afterstamp", [&] { ++fired; }, {}); });
  rig_.Click("obj_workshop_use_ink", 0.3);
  const double frame = rig_.scene().GetNum("anm_workshop_stamp", platform::Num::frame);
  EXPECT_GE(frame, 30.0);
  EXPECT_LE(frame, 89.0);
  rig_.Wait(2.0);
  EXPECT_TRUE(rig_.IsDone("see_afterstamp"));
  EXPECT_EQ(fired, 0);
}

TEST_F(ReactionFormsTest, TheNotesCloseStepsRunAtEveryClose) {
  for (int round = 1; round <= 2; ++round) {
    // Round 1 expects 0 closing sounds and then 1, round 2 expects 1 and then 2. A close step that
    // ran once per game would still pass round 1 and fail at the end of round 2.
    rig_.Click("spr_workshop_sheet", 1.0);
    EXPECT_EQ(rig_.Sounds("aud_sheet_closed"), round - 1) << "open, not closed yet";
    rig_.Click("spr_workshop_sheet_big", 1.0);
    EXPECT_EQ(rig_.Sounds("aud_sheet_closed"), round);
  }
  EXPECT_EQ(texts_, (std::vector<std::string>{"bbt_workshop_sheet", "bbt_workshop_sheet"}));
}

TEST_F(ReactionFormsTest, UnderTheExpeditionTheNoteTakesNoInput) {
  // The fixture's rig has already begun an ordinary game, so the expedition needs a new profile
  // and a launch of its own.
  RoomRig rig;
  rig.NewProfile();
  rig.Launch("exp");
  rig.Click("spr_workshop_sheet", 1.0);
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_sheet_big", platform::Num::alp), 0.0);
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_sheet", platform::Num::input), 0.0);
  EXPECT_EQ(rig.Sounds("aud_sheet_closed"), 0);
}

}  // namespace
