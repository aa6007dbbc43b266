// The mystery room in the fixture menu world, replaying the fixture's
// mini-game and hidden-object scene alone: the first entry's records, Play
// and the turned exit gate, wins by Skip and by the last find, a reload of
// a module after a win, the won-replay sweep and a restart mid-replay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"
#include "support/scenes/fixture_replay_scenes.h"

namespace game::mysteryroom {
namespace {

using platform::Num;
using platform::Value;
using testing::SizeIs;
using testing_support::MenuWorldRig;

// Each test gets its own menu world with the fixture's two replays, mg_lock and ho_desk. Helpers
// that touch the record read it afresh from the world on each call, so they stay valid after a
// restart.
class MysteryRoomReplayTest : public testing::Test {
 protected:
  MysteryRoomReplayTest()
      : menu({.rooms = {"rm_mysteryroom"},
              .content = testing_support::RegisterFixtureReplayScenes}) {}

  // Boots and then enters the room. A test that needs a saved profile must save it before this
  // call, and one that restarts calls it again.
  void Open() {
    menu.Boot();
    menu.Enter("rm_mysteryroom");
  }
  void Play(std::string_view kind) { menu.Click(Frame(kind), 2.0); }
  std::string Room() { return menu.rig().room().GetCurrent(); }
  ProgressSet& Scr() { return menu.world().record().progress["scr"]; }
  // The subscript inserts a default entry when none exists, so a test that must prove an entry was
  // created has to ask contains first.
  ProgressEntry& Entry(const std::string& event) { return Scr().events[event]; }
  // Counts journal lines that begin with the given text; rfind with position 0 can match only at
  // the start.
  int Runs(const std::string& line) {
    int n = 0;
    for (const std::string& text : menu.rig().journal().Texts())
      if (text.rfind(line, 0) == 0) ++n;
    return n;
  }
  // Reloads the button, waits, and only then clicks. False means the click was not taken; the last
  // wait leaves time for the win and the return to the room.
  bool PressSkip() {
    menu.rig().Run([&] { menu.hubs().interface.ButtonSkipReload(0.0, std::nullopt); });
    menu.rig().Wait(0.5);
    if (!menu.rig().platform().Click("obj_int_button_skip_button")) return false;
    menu.rig().Wait(3.0);
    return true;
  }
  // A profile with no achievements, or with no count object, reads as 0, so a test can compare the
  // value before anything was won.
  Value Secret() {
    const auto& achievements = menu.world().record().achievements;
    if (!achievements || !(*achievements)["count"].is_object()) return Value(0);
    return (*achievements)["count"].value("secret", Value(0));
  }

  MenuWorldRig menu;
};

TEST_F(MysteryRoomReplayTest, FirstEntryMakesTheRecordAndTheWinEntriesAndShowsEntryOne) {
  Open();
  ASSERT_TRUE(Scr().mysteryroom.has_value());
  EXPECT_EQ(*Scr().mysteryroom,
            (Value{{"current", Value{{"mg", 1}, {"ho", 1}}}, {"state", Value::array()}}));
  for (const char* win : {"win_lock", "win_desk"}) {
    ASSERT_TRUE(Scr().events.contains(win)) << win;
    EXPECT_EQ(Entry(win).done, 0);
    EXPECT_EQ(Entry(win).start, 0);
  }
  platform::SceneGraph& scene = menu.rig().scene();
  EXPECT_EQ(scene.GetParam(FramePicture("mg"), "res"), Value(Picture("mg", "mg_lock")));
  EXPECT_EQ(scene.GetParam(FramePicture("ho"), "res"), Value(Picture("ho", "ho_desk")));
  // Each fixture list has one row, so the counter shows entry 1 of 1, held as text and not as a
  // number.
  EXPECT_EQ(scene.GetParam(FrameCounter("ho"), "text_p1"), Value("1"));
  EXPECT_EQ(scene.GetParam(FrameCounter("ho"), "text_p2"), Value("1"));
}

TEST_F(MysteryRoomReplayTest, LeavingByTheTurnedGateFreesTheGraphicsLaterAndPlayResumes) {
  Open();
  Play("mg");
  EXPECT_EQ(Room(), "mg_lock");
  // A replay runs on the "scr" set, apart from the story's own progress.
  EXPECT_EQ(menu.world().record().currentprogress, "scr");
  EXPECT_EQ(Entry("win_lock").start, 1);
  EXPECT_EQ(Scr().common.gamestart, true);
  platform::NativeBridge& bridge = menu.platform().bridge();
  // The gate is named for the study, but during a replay it leads to the mystery room.
  ASSERT_TRUE(menu.Click("grm_lock_study", 0.1));
  // Nothing is unloaded 0.1 after the click; by 0.4 the module's graphics have been freed. Both
  // checks are needed to show that the freeing is delayed and not dropped.
  EXPECT_EQ(bridge.Count("unloadGraphics"), 0u);
  menu.rig().Wait(0.3);
  EXPECT_EQ(bridge.Last("unloadGraphics"), (Value{{"object", "mg_lock"}}));
  EXPECT_EQ(bridge.Count("releaseUnusedResources"), 1u);
  menu.rig().Wait(1.0);
  EXPECT_EQ(Room(), "rm_mysteryroom");
  Play("mg");
  EXPECT_EQ(Room(), "mg_lock");
  // The count covers both plays, so 1 means the second one did not load the module again.
  EXPECT_EQ(Runs("mg_lock.Init"), 1) << "a started replay resumes without a reload";
}

TEST_F(MysteryRoomReplayTest, AWinBySkipResetsTheReplayAndCountsOnce) {
  Open();
  Play("mg");
  ASSERT_TRUE(PressSkip());
  EXPECT_EQ(Room(), "rm_mysteryroom");
  EXPECT_EQ(Entry("win_lock").done, 0);
  EXPECT_EQ(Entry("win_lock").start, 0);
  EXPECT_EQ(Secret(), Value(1));
  EXPECT_EQ(menu.rig().scene().GetNum("int_button_skip", Num::input), 0.0);
  // The next Play loads the module afresh on its own scene data: the old
  // objects are gone and each handler runs once per firing.
  menu.rig().Run([&] { menu.rig().scene().SetParam("spr_lock_back", "res", Value("old")); });
  // The picture is marked "old" so that a module merely resumed would be caught still carrying the
  // mark.
  Play("mg");
  // One Init for the first Play and one for this: the win reset start to 0, so the module is
  // loaded anew, unlike after leaving by the gate.
  EXPECT_EQ(Runs("mg_lock.Init"), 2);
  EXPECT_TRUE(menu.rig().scene().Exists("spr_lock_back"));
  EXPECT_NE(menu.rig().scene().GetParam("spr_lock_back", "res"), Value("old"));
  // Cleared so the counts below belong to the second win alone. Handlers left over from the first
  // load would make them 2.
  menu.rig().journal().Clear();
  ASSERT_TRUE(PressSkip());
  EXPECT_EQ(Runs("run win_lock mg_lock"), 1);
  EXPECT_EQ(Runs("run win_lock instant"), 1);
  EXPECT_EQ(Room(), "rm_mysteryroom");
}

TEST_F(MysteryRoomReplayTest, AHiddenObjectWinReturnsWithoutTheCompletionDialog) {
  Open();
  Play("ho");
  EXPECT_EQ(Room(), "ho_desk");
  // The pen is the scene's last find, so this one click wins it.
  ASSERT_TRUE(menu.Click("spr_desk_pen", 3.0));
  EXPECT_EQ(Room(), "rm_mysteryroom");
  EXPECT_EQ(Entry("win_desk").done, 0);
  EXPECT_NE(menu.rig().scene().GetNum("obj_int_dialog_ho_impl", Num::visible), 1.0);
  EXPECT_EQ(Secret(), Value(1));
}

TEST_F(MysteryRoomReplayTest, AWinStillDoneAtEntryIsSweptAndNotedOnce) {
  ProfileRecord saved;
  ProgressSet& scr = saved.progress["scr"];
  for (const char* event : {"win_lock", "opn_lock"}) {
    scr.events[event].done = 1;
    scr.events[event].start = 1;
  }
  // Extra data must outlive the sweep, which resets only the done and start flags.
  scr.events["win_lock"].extra = Value{{"dial", 3}};
  menu.rig().Save(saved);
  Open();
  EXPECT_EQ(Entry("win_lock").done, 0);
  EXPECT_EQ(Entry("win_lock").start, 0);
  EXPECT_EQ(Entry("win_lock").extra, (Value{{"dial", 3}}));
  EXPECT_EQ(Entry("opn_lock").done, 0);
  // The second entry sweeps again; state must still name mg_lock once.
  menu.Enter("rm_mysteryroom");
  EXPECT_EQ((*Scr().mysteryroom)["state"], Value::array({"mg_lock"}));
}

TEST_F(MysteryRoomReplayTest, ARestartMidReplayIsResumedByPlay) {
  Open();
  Play("ho");
  // The started entry has to reach the profile before the restart, or there would be nothing to
  // resume.
  menu.rig().Run([&] { menu.hubs().common.SaveAll(); });
  menu.Restart();
  Open();
  EXPECT_EQ(Entry("win_desk").start, 1);
  menu.rig().journal().Clear();
  Play("ho");
  EXPECT_EQ(Room(), "ho_desk");
  // The journal was cleared just before Play, so this single run comes from the resumed scene.
  EXPECT_THAT(menu.rig().journal().With({"run win_desk ho_desk"}), SizeIs(1));
}

TEST_F(MysteryRoomReplayTest, DamagedSavedIndexesCountAsOneWithATrace) {
  // In turn: an mg index past its one-row list beside a good ho index, two values of the wrong
  // type, and text where the pair of indexes belongs.
  const Value cases[] = {Value{{"mg", 7}, {"ho", 1}}, Value{{"mg", "two"}, {"ho", 1.5}},
                         Value("current")};
  for (const Value& current : cases) {
    SCOPED_TRACE(current.dump());
    // Each case has its own world, because the profile must be saved before Boot and the log must
    // hold only that case's traces.
    MenuWorldRig m(
        {.rooms = {"rm_mysteryroom"}, .content = testing_support::RegisterFixtureReplayScenes});
    ProfileRecord saved;
    saved.progress["scr"].mysteryroom = Value{{"current", current}, {"state", Value::array()}};
    m.rig().Save(saved);
    m.Boot();
    m.Enter("rm_mysteryroom");
    // At least one, since the number of traces depends on how many of the saved values are bad.
    EXPECT_GE(m.rig().LogCount("rm_mysteryroom: saved"), 1);
    EXPECT_EQ(m.rig().scene().GetParam(FrameCounter("mg"), "text_p1"), Value("1"));
    EXPECT_EQ(m.rig().scene().GetParam(FrameCounter("ho"), "text_p1"), Value("1"));
  }
}

TEST_F(MysteryRoomReplayTest, ACatalogueRowOfAMissingModuleIsLeftOutWithATrace) {
  MenuWorldRig m({.rooms = {"rm_mysteryroom"},
                  .content = testing_support::RegisterFixtureReplayScenes,
                  .replays = [](ReplayCatalogue& replays) {
                    // This callback adds the fixture's replays itself and then a second chapter
                    // whose only row names a module that cannot be found.
                    testing_support::AddFixtureReplays(replays);
                    replays.AddChapter(
                        {.order = 2, .folder = "level2", .mini_games = {{"mg_gone", "level2"}}});
                  }});
  m.Boot();
  m.Enter("rm_mysteryroom");
  EXPECT_EQ(m.rig().LogCount("replay row 'mg_gone' left out"), 1);
  // The total counts only rows that were kept: the fixture's one game stays, mg_gone is not added,
  // so it reads 1 and not 2.
  EXPECT_EQ(m.rig().scene().GetParam(FrameCounter("mg"), "text_p2"), Value("1"));
}

}  // namespace
}  // namespace game::mysteryroom
