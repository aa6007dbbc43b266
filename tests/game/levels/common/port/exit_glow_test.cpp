// Exits pulse when their room is entered and their flag is up; events raise
// and drop the flags for the rest of the start.
#include "game/levels/common/port/exit_glow.h"

#include <gtest/gtest.h>

#include "support/chapter/catalogue_chapters.h"
#include "support/port/port_rig.h"

namespace {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using testing_support::PortRig;

// Each test gets a fresh rig whose port holds lists of room, glow and flag rows. The chapter picks
// the list, GrmLightOn pulses the flagged glows of one room, and GrmEventLightOn and
// GrmEventLightOff change a row's flag and its pulse at once. The helpers make the scene objects
// by hand, so a test decides which glows exist.
class ExitGlowTest : public ::testing::Test {
 protected:
  // Gives the exit and its glow hover handlers that do nothing, since only their presence is
  // tested. An object that already exists keeps what it has, so a second call does not bring back
  // a cleared hover. Visible and active go to 0, so a later 1 must come from the port.
  void Glow(const std::string& glow) {
    for (const std::string& name : {game::ExitGlow::ExitOf(glow), glow}) {
      if (rig.scene().Exists(name)) continue;
      rig.Make(name);
      const platform::Handler h{platform::kPlatformOwner, [](const platform::Value&) {}};
      rig.scene().SetHandler(name, InputEvent::MouseEnter, h);
      rig.scene().SetHandler(name, InputEvent::MouseLeave, h);
    }
    rig.scene().SetNum(glow, Num::visible, 0);
    rig.scene().SetNum(glow, Num::active, 0);
  }
  // A pulse is a playing track on the glow's alpha. Num::visible would not do as a sign, because a
  // glow raised by an event pulses while it is still 0.
  bool Pulsing(const std::string& glow) {
    return rig.platform().tracks().IsPlaying(glow, TrackTarget::Of(Num::alp));
  }
  bool Hover(const std::string& name) {
    return rig.scene().GetHandler(name, InputEvent::MouseEnter).has_value();
  }
  void Chapter(const std::string& chapter) { rig.progress().common.chapter = chapter; }

  PortRig rig;
};

TEST_F(ExitGlowTest, TheListsAreTheChaptersExits) {
  // The hub's lists stand by the place of their chapter in the story.
  const game::GateGlowList* by_place[] = {nullptr, &rig.port().list_gates_1,
                                          &rig.port().list_gates_2, &rig.port().list_gates_3,
                                          &rig.port().list_gates_4};
  for (const testing_support::PlacedChapter& placed : testing_support::BuiltChaptersByPlace()) {
    const std::string& name = placed.chapter.Name();
    // The place indexes by_place, whose last slot is 4.
    ASSERT_LT(placed.order, 5) << name;
    const game::GateGlowList* list = by_place[placed.order];
    EXPECT_FALSE(list->empty()) << name;
    Chapter(name);
    // The addresses are compared: the port must hand out the hub's own list, not an equal copy,
    // because events write their flags into it.
    EXPECT_EQ(rig.port().GetCurListGates(), list) << name;
  }
  // The expedition and the mystery room play on the first chapter's list.
  for (const char* other : {"level", "levelscr"}) {
    Chapter(other);
    EXPECT_EQ(rig.port().GetCurListGates(), &rig.port().list_gates_1) << other;
  }
  rig.world().record().currentprogress = "";
  EXPECT_EQ(rig.port().GetCurListGates(), nullptr);
  rig.port().GrmEventLightOn("grm_castlekitchen_spiritsroom_focus");  // no list: nothing
  EXPECT_EQ(rig.port().list_gates_1[10].flag, 0);
}

TEST_F(ExitGlowTest, EnteringARoomPulsesItsFlaggedExitsAndClearsTheHover) {
  Chapter("level1");
  Glow("grm_castlekitchen_abandonedhall_focus");
  Glow("grm_castlekitchen_spiritsroom_focus");
  // No event has run yet, so the abandoned hall pulses on the flag its row starts with, while the
  // spirits room's row starts at 0.
  rig.port().GrmLightOn("rm_castlekitchen");
  EXPECT_TRUE(Pulsing("grm_castlekitchen_abandonedhall_focus"));
  EXPECT_EQ(rig.scene().GetNum("grm_castlekitchen_abandonedhall_focus", Num::visible), 1);
  EXPECT_FALSE(Pulsing("grm_castlekitchen_spiritsroom_focus"));
  EXPECT_FALSE(Hover("grm_castlekitchen_abandonedhall"));
  EXPECT_FALSE(Hover("grm_castlekitchen_spiritsroom"));  // whatever its flag
  EXPECT_TRUE(Hover("grm_castlekitchen_spiritsroom_focus"));

  // One cycle of 1.8 d, d from 1.5 to 2.5: the glow is up by 1.25 s and down again by 4.5 s.
  rig.Wait(1.25);
  // The cycle lasts 2.7 to 4.5 s, so 1.25 s is between 28% and 46% of it; the tolerance covers
  // that spread.
  EXPECT_NEAR(rig.scene().GetNum("grm_castlekitchen_abandonedhall_focus", Num::alp), 1.0, 0.2);

  rig.port().GrmEventLightOn("grm_castlekitchen_spiritsroom_focus");
  EXPECT_TRUE(Pulsing("grm_castlekitchen_spiritsroom_focus"));
  EXPECT_EQ(rig.scene().GetNum("grm_castlekitchen_spiritsroom_focus", Num::visible), 0);
  // Gives the alpha time to move, so that a pulse started over by the repeated call would show as
  // a changed value.
  rig.Wait(0.5);
  const double alp = rig.scene().GetNum("grm_castlekitchen_spiritsroom_focus", Num::alp);
  rig.port().GrmEventLightOn("grm_castlekitchen_spiritsroom_focus");  // already flagged
  EXPECT_EQ(rig.scene().GetNum("grm_castlekitchen_spiritsroom_focus", Num::alp), alp);

  rig.port().GrmEventLightOff("grm_castlekitchen_abandonedhall_focus");
  rig.Wait(0.1);
  EXPECT_EQ(rig.scene().GetNum("grm_castlekitchen_abandonedhall_focus", Num::alp), 0);
  EXPECT_FALSE(Pulsing("grm_castlekitchen_abandonedhall_focus"));
  // Entering again follows the flags the events left, which are now the reverse of the first
  // entry's.
  rig.port().GrmLightOn("rm_castlekitchen");
  EXPECT_FALSE(Pulsing("grm_castlekitchen_abandonedhall_focus"));
  EXPECT_TRUE(Pulsing("grm_castlekitchen_spiritsroom_focus"));
  // An exit of another chapter's list never glows.
  Glow("grm_armory_stashofancestors_focus");
  rig.port().GrmLightOn("rm_armory");
  EXPECT_FALSE(Pulsing("grm_armory_stashofancestors_focus"));
}

// Glow is not called here, so the rows have no objects in the scene. Rows 9 and 10 of the first
// list are the abandoned hall and the spirits room; a row put in before them shifts these indexes.
TEST_F(ExitGlowTest, MissingGlowObjectsAreSkippedButTheirFlagsStillChange) {
  rig.port().GrmLightOn("rm_castlekitchen");
  rig.port().GrmEventLightOn("grm_castlekitchen_spiritsroom_focus");
  EXPECT_EQ(rig.port().list_gates_1[10].flag, 1);
  rig.port().GrmEventLightOff("grm_castlekitchen_abandonedhall_focus");
  EXPECT_EQ(rig.port().list_gates_1[9].flag, 0);
  rig.port().GrmEventLightOn("grm_nowhere_focus");
  rig.port().GrmLightOn("rm_nowhere");
  // A missing object is passed over without a log line, and names found in no list do no harm
  // either.
  EXPECT_EQ(rig.LogCount("grm_castlekitchen"), 0);
}

TEST_F(ExitGlowTest, TheBonusChapterUsesItsOwnList) {
  Chapter("levelext");
  Glow("grm_armory_stashofancestors_focus");
  Glow("grm_armory_astralground_focus");
  // The same room stays dark under "level1", whose list has no row for it.
  rig.port().GrmLightOn("rm_armory");
  EXPECT_TRUE(Pulsing("grm_armory_stashofancestors_focus"));
  EXPECT_FALSE(Pulsing("grm_armory_astralground_focus"));
}

TEST_F(ExitGlowTest, AnEventFlagLastsUntilTheNextStart) {
  const std::size_t rows = rig.port().list_gates_1.size();
  // The added row starts at 0, so the pulse below depends on the event. The room is then entered
  // through GotoRoom, not by a direct GrmLightOn.
  rig.port().list_gates_1.push_back({"rm_study", "grm_study_hall_focus", 0});
  Glow("grm_study_hall_focus");
  rig.Run([&] { rig.port().GrmEventLightOn("grm_study_hall_focus"); });
  rig.GotoRoom("rm_study");
  EXPECT_TRUE(Pulsing("grm_study_hall_focus"));
  EXPECT_FALSE(Hover("grm_study_hall"));
  rig.Restart();
  rig.Start();
  rig.Wait(1.0);
  // The start builds the list anew: the added row is gone along with its raised flag.
  EXPECT_EQ(rig.port().list_gates_1.size(), rows);
  EXPECT_EQ(rig.port().list_gates_1[10].flag, 0);
}

}  // namespace
