/*
 * Starts the fixture chapter from different stored records and checks what loading makes of them:
 * the order in which modules are set up, the handlers that run at once, those left waiting on the
 * common module's bus, and the room entered. A test makes a profile, optionally saves a record
 * over it, and only then calls Start, which reads that record. The rig's journal gives the order
 * of the steps, while the progress set and the stored record show what was kept.
 */
#include "game/shared/common/chapter_load.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/common/cheat_build.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ChapterRig;
using testing_support::FixtureScene;
using testing_support::kFixtureWalkthrough;

class ChapterLoadTest : public ::testing::Test {
 protected:
  // Gives one owner per waiting handler, in queue order, so a place with two handlers waiting
  // appears twice. It needs the common module to be in the world.
  std::vector<std::string> Queued() {
    return rig.world().FindAs<CommonModule>("common")->bus().QueuedOwners();
  }
  // A saved game: the record with these entries of the story set.
  void SaveWith(const std::vector<std::pair<std::string, ProgressEntry>>& entries,
                std::optional<std::string> room = std::nullopt) {
    // Starts from an empty record, so whatever the caller does not list is absent from the save,
    // and a room of nullopt means none was recorded.
    ProfileRecord record;
    ProgressSet& set = record.progress["std"];
    for (const auto& [event, entry] : entries) set.events[event] = entry;
    set.common.currentroom = std::move(room);
    rig.Save(record);
  }
  // Done and Started each set one flag and leave the other at its default, so a test can tell
  // which of the two makes an event replay.
  static ProgressEntry Done() {
    ProgressEntry e;
    e.done = 1;
    return e;
  }
  static ProgressEntry Started() {
    ProgressEntry e;
    e.start = 1;
    return e;
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
};

TEST_F(ChapterLoadTest, NewGameGivesEveryEventAnEntryAndEntersTheStartRoom) {
  rig.NewProfile();
  rig.Start();
  // Every Init comes before the first Load, and the start room's PreOpen before the chapter's own
  // last step. The filter also lets "run" lines through, so their absence from the list shows that
  // a new game replays no handler.
  EXPECT_THAT(rig.journal().With({"level1", "rm_", "ho_", "mg_", "run"}),
              ElementsAre("level1.Start", "rm_hall.Init", "rm_study.Init", "ho_desk.Init",
                          "mg_lock.Init", "rm_hall.Load", "rm_study.Load", "ho_desk.Load",
                          "mg_lock.Load", "rm_hall.PreOpen", "level1.AfterLevelLoad"));
  for (const auto& row : kFixtureWalkthrough) {
    const ProgressEntry& e = rig.progress().events.at(row.event);
    EXPECT_EQ(e.done + e.start, 0) << row.event;
  }
  // Only the game-mode handlers of the rooms not on screen wait, for their entry.
  EXPECT_THAT(Queued(), ElementsAre("rm_study", "ho_desk", "mg_lock"));
  EXPECT_EQ(rig.hubs().prg.current, "std");
  EXPECT_EQ(rig.world().record().currentprogress, "std");
  EXPECT_EQ(rig.progress().common.chapter, "level1");
  EXPECT_EQ(rig.world().game().relations->size(), 4u);
  EXPECT_TRUE(rig.room().Autosave());
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
  // The start room's entry saved the new entries, before navigation
  // recorded the room: the first entry saves inside the switch.
  const ProfileRecord stored = rig.Stored();
  // The stored set already has an entry for each walkthrough event, although nothing has been
  // played.
  EXPECT_EQ(stored.progress.at("std").events.size(), kFixtureWalkthrough.size());
  EXPECT_EQ(stored.progress.at("std").common.chapter, "level1");
  EXPECT_EQ(stored.progress.at("std").common.currentroom, std::nullopt);
  // rm_hall.Open is not among the lines right after Start; it comes with time, and exactly once.
  rig.Wait(0.5);
  EXPECT_EQ(rig.journal().With({"rm_hall.Open"}).size(), 1u);
}

TEST_F(ChapterLoadTest, DoneAndStartedEventsReplayInWalkthroughOrder) {
  rig.NewProfile();
  ProgressEntry extra = Done();
  // Saved out of order on purpose: the runs below still come as get_key, get_letter, use_letter. A
  // started event replays like a done one, win_lock with a blank entry runs nothing, and
  // xtr_elsewhere has no handler here but its entry must survive.
  SaveWith({{"use_letter", Done()},
            {"get_letter", Started()},
            {"get_key", Done()},
            {"win_lock", ProgressEntry{}},
            {"xtr_elsewhere", extra}});
  rig.Start();
  // The instant ones and the start room's run at the first entry, after its
  // PreOpen and before the chapter's own steps.
  EXPECT_THAT(rig.journal().With({"run", "rm_hall.PreOpen", "level1.After"}),
              ElementsAre("rm_hall.PreOpen", "run get_key rm_hall rm_hall|rm_hall",
                          "run get_key instant rm_hall|rm_hall",
                          "run get_letter instant rm_hall|rm_hall",
                          "run use_letter instant rm_hall|rm_hall", "level1.AfterLevelLoad"));
  // The replayed steps of places not on screen, then the game-mode handlers.
  EXPECT_THAT(Queued(), ElementsAre("zz_cabinet", "rm_study", "rm_study", "ho_desk", "mg_lock"));
  // get_key adds the key, get_letter the letter, use_letter takes it.
  EXPECT_THAT(rig.Inventory(), ElementsAre("inv_key"));
  EXPECT_EQ(rig.progress().events.at("xtr_elsewhere").done, 1);
}

// ho_desk counts as a room of the chapter just as rm_study does. A name the chapter does not know
// falls back to rm_hall and is logged; no name at all falls back silently.
TEST_F(ChapterLoadTest, SavedRoomWinsWhenItIsOneOfTheChaptersRooms) {
  struct Case {
    std::optional<std::string> saved;
    std::string entered;
  };
  for (const Case& c : {Case{"rm_study", "rm_study"}, Case{"ho_desk", "ho_desk"},
                        Case{"rm_menu", "rm_hall"}, Case{"../../etc", "rm_hall"},
                        Case{std::nullopt, "rm_hall"}}) {
    // Each case needs its own rig, because a chapter is started once from one stored record.
    ChapterRig one{testing_support::FixtureChapterSetup()};
    one.NewProfile();
    ProfileRecord record;
    record.progress["std"].common.currentroom = c.saved;
    one.Save(record);
    one.Start();
    EXPECT_EQ(one.room().GetCurrent(), c.entered) << c.saved.value_or("none");
    // Reads as (saved and entered the hall) ? 1 : 0. That works because no case saves rm_hall
    // itself, which would be entered without a complaint.
    EXPECT_EQ(one.LogCount("is no room of the chapter"), c.saved && c.entered == "rm_hall" ? 1 : 0);
  }
}

// Nobody to save for: without a current profile the chapter is not
// started, and none of its modules is set up.
TEST_F(ChapterLoadTest, WithoutAProfileTheChapterDoesNotStart) {
  rig.Start();  // no profile at all
  EXPECT_EQ(rig.LogCount("FATAL ERROR!!! Save doesn't exist!"), 0);
  EXPECT_EQ(rig.LogCount("no current profile for"), 1);
  EXPECT_THAT(rig.journal().With({"rm_", "ho_", "mg_"}), testing::IsEmpty());
}

TEST_F(ChapterLoadTest, MenuModulesAreInitialisedButNeverLoaded) {
  testing_support::ChapterJournal& journal = rig.journal();
  // The factory has to be registered before Start, when the modules are made. It keeps a reference
  // to the rig's own journal, so the scene's lines land beside the others.
  rig.platform().modules().Register(std::string(testing_support::kFixtureMenuRoomPath),
                                    [&journal] {
                                      return std::make_unique<FixtureScene>(
                                          "rm_credits", std::vector<std::string>{}, journal);
                                    });
  rig.NewProfile();
  rig.Start();
  EXPECT_THAT(rig.journal().With({"rm_credits"}), ElementsAre("rm_credits.Init"));
  EXPECT_EQ(rig.scene().ParentName("rm_credits"), std::string());  // it has no scene data
}

// Mode 3 reaches the HUD as 0 whatever sparkle_area says, while GetGameMode still answers 3; mode
// 2 passes through unchanged.
TEST_F(ChapterLoadTest, GameModeReachesTheHudWithoutTheCustomMode) {
  struct Case {
    int gamemode;
    bool sparkle_area;
    int hud;
  };
  for (const Case& c : {Case{0, true, 0}, Case{2, true, 2}, Case{3, true, 0}, Case{3, false, 0}}) {
    ChapterRig one{testing_support::FixtureChapterSetup()};
    one.NewProfile();
    ProfileRecord record;
    record.gamemode = c.gamemode;
    record.gamemode_custom.sparkle_area = c.sparkle_area;
    one.Save(record);
    std::vector<int> modes;
    // Subscribed before Start, since the notice is sent while the chapter loads. A notice without
    // a mode would be noted as -1 and match no case.
    one.platform().bus().Subscribe(
        std::string(platform::notices::kGameMode),
        [&modes](const platform::Value& v) { modes.push_back(v.value("mode", -1)); },
        platform::kPlatformOwner);
    one.Start();
    // Exactly one notice per start; a repeated one would fail here too.
    EXPECT_THAT(modes, ElementsAre(c.hud)) << c.gamemode;
    EXPECT_EQ(one.hubs().common.GetGameMode(), c.gamemode);
  }
}

TEST_F(ChapterLoadTest, DeveloperJumpWithoutAStopEventRestartsTheWalkthrough) {
  platform::DeviceProfile cheats;
  cheats.cheat_build = true;
  ChapterRig dev(testing_support::FixtureChapterSetup(cheats));
  if (!IsCheatBuild(dev.platform())) GTEST_SKIP() << "developer jumps exist in cheat builds only";
  dev.NewProfile();
  ProfileRecord record;
  ProgressSet& set = record.progress["std"];
  set.events["get_key"].done = 1;
  // Extra data besides the done flag, to show that a restart clears the whole entry and not just
  // its flags.
  set.events["get_key"].extra["state"] = 3;
  set.events["xtr_elsewhere"].done = 1;
  set.common.currentroom = "rm_study";
  dev.Save(record);
  // The jump wins over the save: the walkthrough's entries are blank again, the saved study gives
  // way to the hall and nothing replays. xtr_elsewhere keeps its flag, as it is not one of the
  // walkthrough's events.
  dev.Start("1");
  EXPECT_EQ(dev.progress().events.at("get_key").done, 0);
  EXPECT_FALSE(dev.progress().events.at("get_key").extra.contains("state"));
  EXPECT_EQ(dev.progress().events.at("xtr_elsewhere").done, 1);
  EXPECT_EQ(dev.room().GetCurrent(), "rm_hall");
  EXPECT_THAT(dev.journal().With({"run"}), IsEmpty());
}

}  // namespace
}  // namespace game
