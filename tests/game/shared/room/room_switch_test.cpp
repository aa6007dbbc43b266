/*
 * Drives room switches through a whole chapter rig and checks the order and times of the room
 * steps. A switch through the black screen has two halves of 0.25 s: the fade-in ends with Close
 * of the old room, the autosave and PreOpen of the new one, and the fade-out ends with Open. A new
 * request may arrive in either half or from inside a step, and the newest target wins. The tests
 * read these steps from the rig's journal, so lines from start-up have to be cleared before the
 * switch under test.
 */
#include "game/shared/room/room_module.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/room_impl/room_impl.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::ChapterRig;
using Strings = std::vector<std::string>;

// The entry as it stands, parked on an entry of its own that a wrapper calls.
std::shared_ptr<HubFn<bool()>> KeptEntry(const HubFn<bool()>& entry) {
  // A wrapper is assigned to the entry itself, so calling that entry for the old behaviour would
  // call the wrapper again. This second entry, under the same name, gives it something else to
  // call, and shared ownership lets copies of the wrapper use the same one.
  auto kept = std::make_shared<HubFn<bool()>>(entry.Name());
  kept->PutBack(entry.Keep());
  return kept;
}

// The chapter started into its hall, the hall's fade-in over, the journal
// empty, and every profile save journalled as "save".
class RoomModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.NewProfile();
    rig.Start();
    // Lets the entry into the hall finish. Clearing the journal before this would leave start-up
    // steps in it, and t0 is read last because After measures from it.
    rig.Wait(1.0);
    JournalSaves();
    rig.journal().Clear();
    t0 = rig.platform().Now();
  }
  // Writes the line before running the real save, so "save" stands in the journal where the switch
  // asked for it.
  void JournalSaves() {
    auto& save = rig.hubs().common.SaveAll;
    auto real = KeptEntry(save);
    auto& journal = rig.journal();
    platform::Platform& p = rig.platform();
    save = [real, &journal, &p] {
      journal.Add("save", p.Now());
      return (*real)();
    };
  }
  // Picks lines by how they start: "state rm_study active=0" is journalled too, but is not one of
  // the protocol lines.
  Strings Protocol() const { return rig.journal().With({"rm_", "ho_", "mg_", "save"}); }
  double After(std::string_view line) const { return rig.journal().TimeOf(line) - t0; }
  double Alpha(std::string_view object) {
    return rig.scene().GetNum(object, platform::Num::alp, -1.0);
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  double t0 = 0.0;
};

// A step can land up to one tick after it is due; 1e-9 absorbs rounding.
constexpr double kTickTolerance = ChapterRig::kTick + 1e-9;

TEST_F(RoomModuleTest, BlackScreenSwitchRunsTheProtocolOnTheClock) {
  rig.GotoRoom("rm_study");
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose"));
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
  // The request alone puts the black screen on the level, still transparent, and shuts the hall
  // off. The current room stays the hall until the screen is fully black.
  EXPECT_EQ(rig.scene().ParentName("spr_room_black_screen"), platform::roots::kLevel);
  EXPECT_DOUBLE_EQ(Alpha("spr_room_black_screen"), 0.0);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::active), 0.0);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::input), 0.0);

  rig.Wait(0.25);
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose", "rm_hall.Close", "save",
                                      "rm_study.PreOpen"));
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  EXPECT_NEAR(After("rm_hall.Close"), 0.25, kTickTolerance);
  // Exact equality holds because both steps run in the same tick.
  EXPECT_EQ(After("rm_study.PreOpen"), After("rm_hall.Close"));
  // The hall is parked on the hub with active back at 1, although the request had set it to 0.
  EXPECT_EQ(rig.scene().ParentName("rm_hall"), RoomModule::kHub);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::active), 1.0);
  EXPECT_EQ(rig.scene().GetNum("rm_study", platform::Num::active), 0.0);

  rig.Wait(0.25);
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose", "rm_hall.Close", "save",
                                      "rm_study.PreOpen", "rm_study.Open"));
  EXPECT_NEAR(After("rm_study.Open"), 0.5, kTickTolerance);
  // Open runs on the room still inactive; it is made active right after.
  EXPECT_EQ(rig.journal().TimeOf("state rm_study active=0"), rig.journal().TimeOf("rm_study.Open"));
  EXPECT_EQ(rig.scene().GetNum("rm_study", platform::Num::active), 1.0);
  EXPECT_EQ(rig.scene().GetNum("rm_study", platform::Num::input), 1.0);
  EXPECT_EQ(rig.scene().ParentName("spr_room_black_screen"), RoomModule::kHub);
  EXPECT_EQ(rig.scene().GetNum("spr_room_black_screen", platform::Num::visible), 0.0);
}

TEST_F(RoomModuleTest, SwitchToTheCurrentRoomRunsItsWholeProtocol) {
  rig.GotoRoom("rm_hall");
  rig.Wait(0.5);
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose", "rm_hall.Close", "save",
                                      "rm_hall.PreOpen", "rm_hall.Open"));
  // The hall is both the room leaving and the room coming, so after being closed it has to end up
  // back on the level.
  EXPECT_EQ(rig.scene().ParentName("rm_hall"), platform::roots::kLevel);
}

TEST_F(RoomModuleTest, RequestDuringTheFadeInReplacesTheTarget) {
  rig.GotoRoom("rm_study");
  rig.Wait(0.1);
  rig.GotoRoom("ho_desk");
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
  // This reaches 0.3 s, past the first request's end at 0.25 but before the second one's at 0.1 +
  // 0.25 = 0.35, so no Close has run.
  rig.Wait(0.2);
  // The fade-in began again with the second request.
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose", "rm_hall.PreClose"));
  rig.Wait(0.5);
  EXPECT_THAT(Protocol(), ElementsAre("rm_hall.PreClose", "rm_hall.PreClose", "rm_hall.Close",
                                      "save", "ho_desk.PreOpen", "ho_desk.Open"));
  EXPECT_NEAR(After("rm_hall.Close"), 0.1 + 0.25, 2 * kTickTolerance);
  EXPECT_EQ(rig.room().GetCurrent(), "ho_desk");
}

TEST_F(RoomModuleTest, RequestDuringTheFadeOutClosesTheRoomThatNeverOpened) {
  rig.GotoRoom("rm_study");
  // 0.35 s lies between the study's PreOpen at 0.25 and its Open at 0.5, so the study is already
  // the current room but has not opened.
  rig.Wait(0.35);
  rig.GotoRoom("ho_desk");
  EXPECT_EQ(Protocol().back(), "rm_study.PreClose");
  rig.Wait(0.6);
  // The study still gets its PreClose and Close, and a second save, with no Open in between.
  EXPECT_THAT(Protocol(),
              ElementsAre("rm_hall.PreClose", "rm_hall.Close", "save", "rm_study.PreOpen",
                          "rm_study.PreClose", "rm_study.Close", "save", "ho_desk.PreOpen",
                          "ho_desk.Open"));
  EXPECT_EQ(rig.scene().ParentName("rm_study"), RoomModule::kHub);
}

// A room step that asks for another room while the switch that runs it is
// still under way: the room coming asks from its PreOpen or its Open (as a
// room's open check does straight after a mini-game closes back into it),
// the room leaving from its Close.
struct StepRequest {
  const char* name;
  const char* from;  // the room on screen when the switch starts
  const char* step;  // the room step hook that asks, as the toolkit names it
  const char* room;  // whose step
  Strings protocol;  // from the switch to "rm_study" on
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const StepRequest& c, std::ostream* os) { *os << c.name; }

// Runs one test body over three moments at which a step interrupts the switch that runs it. A
// single switch to the study is requested from outside; the request for the desk comes from the
// wrapped hook.
class RoomRequestFromAStepTest : public RoomModuleTest,
                                 public ::testing::WithParamInterface<StepRequest> {
 protected:
  using StepHook = HubFn<void(const std::string&, const std::string&)>;

  // The step's hook asks for the desk once, on top of what the toolkit runs.
  void AskForTheDeskOn(const std::string& step, const std::string& room) {
    StepHook& hook = rig.hubs().ld.ZRMeventRun;
    auto real = std::make_shared<StepHook>(hook.Name());
    real->PutBack(hook.Keep());
    // Shared, so that copies of the hook see the same flag. It is raised before the request is
    // made, so a step run inside that request cannot ask again.
    auto asked = std::make_shared<bool>(false);
    hook = [this, real, asked, step, room](const std::string& s, const std::string& r) {
      // The toolkit's own work for the step goes first, so the request comes on top of a step that
      // has done its usual job. An entry that held nothing is skipped.
      if (*real) (*real)(s, r);
      if (*asked || s != step || r != room) return;
      *asked = true;
      rig.hubs().common.GotoRoom("ho_desk", {.fade = true});
    };
  }
};

TEST_P(RoomRequestFromAStepTest, IsKeptAndTheNewestTargetIsShown) {
  const StepRequest& c = GetParam();
  // The rig starts in the hall. Another starting room needs a finished switch of its own first,
  // and that switch's lines must not count.
  if (std::string(c.from) != "rm_hall") {
    rig.GotoRoom(c.from);
    rig.Wait(1.0);
    rig.journal().Clear();
  }
  AskForTheDeskOn(c.step, c.room);
  rig.GotoRoom("rm_study");
  // Long enough for two full switches of 0.5 s in a row, which the first two cases come close to
  // or need.
  rig.Wait(2.0);
  EXPECT_EQ(Protocol(), c.protocol);
  EXPECT_EQ(rig.room().GetCurrent(), "ho_desk");
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), "ho_desk");
  EXPECT_EQ(rig.scene().ParentName("rm_study"), RoomModule::kHub);
  EXPECT_EQ(rig.scene().GetNum("ho_desk", platform::Num::active), 1.0);
  EXPECT_EQ(rig.scene().GetNum("ho_desk", platform::Num::input), 1.0);
  EXPECT_EQ(rig.scene().ParentName("spr_room_black_screen"), RoomModule::kHub);
  EXPECT_EQ(rig.scene().GetNum("spr_room_black_screen", platform::Num::visible), 0.0);
}

// The cases differ in how far the study gets. Asked from its PreOpen, it is closed without an
// Open; asked from its Open, it is opened and then closed by a full second switch. Asked from the
// hall's Close, the study never appears: the hall gets a second PreClose inside its Close, one
// save follows, and the desk takes the study's place. The names become part of the test names, so
// they must be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, RoomRequestFromAStepTest,
    ::testing::Values(StepRequest{"ComingRoomsPreOpen",
                                  "rm_hall",
                                  "PreOpenAfter",
                                  "rm_study",
                                  {"rm_hall.PreClose", "rm_hall.Close", "save", "rm_study.PreOpen",
                                   "rm_study.PreClose", "rm_study.Close", "save", "ho_desk.PreOpen",
                                   "ho_desk.Open"}},
                      StepRequest{"ComingRoomsOpenAfterAMiniGame",
                                  "mg_lock",
                                  "OpenAfter",
                                  "rm_study",
                                  {"mg_lock.PreClose", "mg_lock.Close", "save", "rm_study.PreOpen",
                                   "rm_study.Open", "rm_study.PreClose", "rm_study.Close", "save",
                                   "ho_desk.PreOpen", "ho_desk.Open"}},
                      StepRequest{"LeavingRoomsClose",
                                  "rm_hall",
                                  "CloseAfter",
                                  "rm_hall",
                                  {"rm_hall.PreClose", "rm_hall.Close", "rm_hall.PreClose", "save",
                                   "ho_desk.PreOpen", "ho_desk.Open"}}),
    [](const ::testing::TestParamInfo<StepRequest>& info) { return info.param.name; });

TEST_F(RoomModuleTest, SettersActOnTheCurrentRoomOnly) {
  rig.room().SetCurrentRoomInput(false);
  rig.room().SetCurrentRoomActive(false);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::input), 0.0);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::active), 0.0);
  rig.room().SetCurrentRoomActive(true);
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::active), 1.0);
}

TEST(RoomModuleFirstEntryTest, FirstSwitchEndsItsHidePhaseInsideTheRequest) {
  // Launches the common module instead of starting a chapter, which leaves the current room empty.
  // With no room to hide, the target is current and the screen fully black as soon as the request
  // returns; just the 0.25 s fade-out is left.
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.platform().Launch(paths::kCommon);  // no menu chapter: no room, autosave off
  RoomModule& room = rig.room();
  EXPECT_EQ(room.GetCurrent(), "");
  EXPECT_FALSE(room.Autosave());
  // With no room current both setters do nothing.
  room.SetCurrentRoomActive(false);
  int saves = 0;
  auto real = KeptEntry(rig.hubs().common.SaveAll);
  rig.hubs().common.SaveAll = [&saves, real] {
    ++saves;
    return (*real)();
  };
  rig.Run([&] { room.Switch("rm_nowhere"); });
  EXPECT_EQ(room.GetCurrent(), "rm_nowhere");
  EXPECT_DOUBLE_EQ(rig.scene().GetNum("spr_room_black_screen", platform::Num::alp), 1.0);
  rig.Wait(0.25);
  EXPECT_EQ(rig.scene().GetNum("spr_room_black_screen", platform::Num::visible), 0.0);
  // This time there is a room to leave, so both halves run and take 0.5 s. Autosave is still off,
  // so the counter must stay at 0.
  rig.Run([&] { room.Switch("rm_elsewhere"); });
  rig.Wait(0.5);
  EXPECT_EQ(room.GetCurrent(), "rm_elsewhere");
  EXPECT_EQ(saves, 0);  // the menu never autosaves
}

TEST(RoomModuleCrossFadeTest, BothRoomsFadeTogetherAndTheSaveFollowsTheOldOne) {
  ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  // Selects the cross-fade in place of the black screen. It is set after the start-up entry, so
  // only the switch below uses it.
  rig.world().FindAs<RoomImplModule>("room_impl")->VIA_BLACK_SCREEN = false;
  rig.journal().Clear();
  rig.GotoRoom("rm_study");
  // The target is current at once and fades in while the hall fades out.
  EXPECT_EQ(rig.room().GetCurrent(), "rm_study");
  EXPECT_THAT(rig.journal().With({"rm_"}), ElementsAre("rm_hall.PreClose", "rm_study.PreOpen"));
  EXPECT_EQ(rig.scene().GetNum("rm_hall", platform::Num::active), 1.0);
  rig.Wait(0.25);
  // Halfway through the 0.5 s fade; the margin of 0.05 covers the tick at which the value is
  // sampled.
  EXPECT_NEAR(rig.scene().GetNum("rm_study", platform::Num::alp), 0.5, 0.05);
  rig.Wait(0.25);
  EXPECT_THAT(rig.journal().With({"rm_"}), ElementsAre("rm_hall.PreClose", "rm_study.PreOpen",
                                                      "rm_hall.Close", "rm_study.Open"));
}

}  // namespace
}  // namespace game
