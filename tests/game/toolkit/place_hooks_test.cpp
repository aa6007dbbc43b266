// The extra lifecycle hooks through real room and zone switches: their
// order around each step, an environment sound and a scenery video bound to
// the hall, and the notes that a closing place resets.
#include <gtest/gtest.h>

#include <map>

#include "game/toolkit/sound_records.h"
#include "game/toolkit/zone_hooks.h"
#include "support/hud/places_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::PlacesRig;

// Holds the rig and the small moves the tests repeat. The moves wait on the rig's clock, so the
// switch has finished and the hooks have run by the time they return.
class LdPlaceHooks : public ::testing::Test {
 protected:
  void Goto(const std::string& room) {
    r.rig.GotoRoom(room);
    r.rig.Wait(2.0);
  }
  void Open(const std::string& gate) {
    r.Click(gate);
    r.rig.Wait(1.0);
  }
  void CloseZone() {
    // Closes one level only: with a zone open inside another, two calls are needed to get back to
    // the room.
    r.rig.Run([&] { r.ld().CloseSubRoom(); });
    r.rig.Wait(1.0);
  }
  bool Sounding(const std::string& name) {
    // The sound system knows files, not record names, so the name is translated first.
    return r.rig.platform().sound().IsPlaying(game::toolkit::SoundFile(name));
  }
  bool Playing(const std::string& video) { return r.rig.platform().videos().IsPlaying(video); }
  PlacesRig r;
};

// Records the steps seen by the hooks of two rooms and one zone, then compares their order for a
// room switch and for a zone opened and closed.
TEST_F(LdPlaceHooks, EachStepRunsItsHooksAroundIt) {
  std::map<std::string, std::vector<std::string>> seen;
  auto& toolkit = r.toolkit();
  // place and step are loop variables, so the hooks copy them. seen is captured by reference and
  // must outlive the rig's last switch within this test.
  for (const std::string place : {"rm_study", "zz_cabinet", "rm_hall"})
    for (std::string_view step : game::toolkit::ZoneHooks::kEvents)
      toolkit.ZRMeventAdd(std::string(step), place,
                          [&seen, place, step] { seen[place].push_back(std::string(step)); });
  const std::vector<std::string> closing = {"PreCloseBefore", "PreCloseAfter", "CloseBefore",
                                            "CloseAfter"};
  const std::vector<std::string> opening = {"PreOpenBefore", "PreOpenAfter", "OpenBefore",
                                            "OpenAfter"};
  Goto("rm_study");
  // One room switch closes the old place and opens the new one, four steps each.
  EXPECT_EQ(seen["rm_hall"], closing);
  EXPECT_EQ(seen["rm_study"], opening);
  Goto("rm_hall");
  // Forgets the room switches and the journal so far, so that what follows shows the zone alone.
  seen.clear();
  r.rig.journal().Clear();
  Open("gzz_hall_cabinet");
  EXPECT_EQ(seen["zz_cabinet"], opening);
  CloseZone();
  // seen was not cleared between opening and closing, so the zone's list holds both runs one after
  // the other.
  std::vector<std::string> all = opening;
  all.insert(all.end(), closing.begin(), closing.end());
  EXPECT_EQ(seen["zz_cabinet"], all);
  // Opening a zone is no room switch: the hall below it gets none of its own hooks.
  EXPECT_TRUE(seen["rm_hall"].empty());
  // The zone's own callbacks ran too.
  EXPECT_EQ(r.rig.journal().With({"zz_cabinet."}),
            (std::vector<std::string>{"zz_cabinet.PreOpen", "zz_cabinet.Open",
                                      "zz_cabinet.PreClose", "zz_cabinet.Close"}));
}

// A hook that sees the zone's own callback already run, or not yet.
TEST_F(LdPlaceHooks, BeforeHooksRunBeforeTheStepAndAfterHooksAfterIt) {
  std::vector<std::string> order;
  r.toolkit().ZRMeventAdd("PreOpenBefore", "zz_cabinet", [&] {
    // The journal's count of PreOpen entries tells whether the zone's own callback has run by the
    // time the hook is called.
    order.push_back("before " +
                    std::to_string(r.rig.journal().With({"zz_cabinet.PreOpen"}).size()));
  });
  r.toolkit().ZRMeventAdd("PreOpenAfter", "zz_cabinet", [&] {
    order.push_back("after " + std::to_string(r.rig.journal().With({"zz_cabinet.PreOpen"}).size()));
  });
  // Must come before the opening. An entry left from earlier would shift both counts.
  r.rig.journal().Clear();
  Open("gzz_hall_cabinet");
  EXPECT_EQ(order, (std::vector<std::string>{"before 0", "after 1"}));
}

// Follows one sound and one video through leaving the hall, coming back, and opening two zones on
// top of each other.
TEST_F(LdPlaceHooks, TheHallsSoundAndVideoFollowTheHallAndItsZones) {
  platform::SceneGraph& scene = r.rig.scene();
  platform::Object* candle = scene.Create(platform::ObjectKind::Vid, "vid_hall_candle", "rm_hall");
  ASSERT_NE(candle, nullptr);
  // Longer than the waits between a start and its check, so a stopped video means it was paused
  // and not that its cycle ran out.
  candle->video_duration = 8.0;
  scene.SetParams("vid_hall_candle", {{"width", 40}, {"height", 60}});
  r.rig.Run([&] {
    // The empty values set no start or end condition, so only the place decides when the sound
    // plays.
    r.ld().sound.SoundEnvInit("env_hall", Value("rm_hall"), Value(), Value());
    r.ld().VidStaticInit(Value("vid_hall_candle"),
                                {.owners = "rm_hall", .delay = Value::array({0.5, 0.5})});
  });
  r.BuildTables();
  // Registered while the hall was on screen: they start with the next entry.
  EXPECT_FALSE(Sounding("env_hall"));
  // Leaving and coming back makes the hall run its opening steps, which start both the sound and
  // the video.
  Goto("rm_study");
  Goto("rm_hall");
  EXPECT_TRUE(Sounding("env_hall"));
  EXPECT_TRUE(Playing("vid_hall_candle"));

  Open("gzz_hall_cabinet");
  // A zone over the hall silences the hall's own sound and video although the room has not
  // changed.
  EXPECT_FALSE(Sounding("env_hall"));
  EXPECT_FALSE(Playing("vid_hall_candle"));
  // The drawer lies in the cabinet: opening it over the cabinet changes nothing.
  Open("gzz_cabinet_drawer");
  EXPECT_FALSE(Sounding("env_hall"));
  // The first call closes the drawer and the second the cabinet. The hall's sound and video come
  // back once the hall is uncovered.
  CloseZone();
  CloseZone();
  EXPECT_TRUE(Sounding("env_hall"));
  EXPECT_TRUE(Playing("vid_hall_candle"));

  Goto("rm_study");
  EXPECT_FALSE(Sounding("env_hall"));
  EXPECT_FALSE(Playing("vid_hall_candle"));
}

// The cycle lasts 1 s and the pause 5 s. The video is paused by the caller during that gap, which
// tests that the waiting timer is held too.
TEST_F(LdPlaceHooks, AVideoWhoseCycleEndedWhilePausedStartsAgainOnResume) {
  platform::SceneGraph& scene = r.rig.scene();
  platform::Object* candle = scene.Create(platform::ObjectKind::Vid, "vid_hall_candle", "rm_hall");
  candle->video_duration = 1.0;
  scene.SetParams("vid_hall_candle", {{"width", 40}, {"height", 60}});
  game::LdStaticVideos& v = r.ld();
  r.rig.Run([&] {
    v.VidStaticInit(Value("vid_hall_candle"), {.owners = "rm_hall", .delay = Value::array({5, 5})});
    v.VidStaticPlay(Value("vid_hall_candle"), Value(), Value(), false);
  });
  r.rig.Wait(0.5);
  EXPECT_TRUE(Playing("vid_hall_candle"));
  r.rig.Wait(1.0);  // ended, waiting its pause
  EXPECT_FALSE(Playing("vid_hall_candle"));
  r.rig.Run([&] { v.VidStaticPause(Value("vid_hall_candle"), Value(), Value()); });
  // Without the pause the next cycle would have begun about 4.5 s into this wait.
  r.rig.Wait(6.0);
  EXPECT_FALSE(Playing("vid_hall_candle"));
  r.rig.Run([&] { v.VidStaticContinue(Value("vid_hall_candle"), Value(), Value()); });
  // Continuing does not resume the remaining gap: the video plays at once.
  EXPECT_TRUE(Playing("vid_hall_candle"));
}

TEST_F(LdPlaceHooks, CyclesFollowOneAnotherAfterTheirPause) {
  platform::Object* candle =
      r.rig.scene().Create(platform::ObjectKind::Vid, "vid_hall_candle", "rm_hall");
  // With a cycle of 1 s and a pause of 1 s, the video is idle at 1.5 s and in its second cycle at
  // 2.1 s.
  candle->video_duration = 1.0;
  game::LdStaticVideos& v = r.ld();
  r.rig.Run([&] {
    v.VidStaticInit(Value("vid_hall_candle"), {.owners = "rm_hall", .delay = Value::array({1, 1})});
    // The third argument names the event after which no further cycle starts.
    v.VidStaticPlay(Value("vid_hall_candle"), Value(), Value("get_key"), false);
  });
  r.rig.Wait(1.5);
  EXPECT_FALSE(Playing("vid_hall_candle"));
  r.rig.Wait(0.6);
  EXPECT_TRUE(Playing("vid_hall_candle"));
  // Once the story moved past it, the running cycle is the last.
  r.rig.Fire("get_key");
  // The event does not cut a cycle short.
  EXPECT_TRUE(Playing("vid_hall_candle"));
  // The second cycle ends near 3.0 s, between the first two checks, so only later ones must find
  // the video stopped. They reach 6.1 s and would catch a further cycle starting near 4.0 s.
  for (int i = 0; i < 8; ++i) {
    r.rig.Wait(0.5);
    EXPECT_FALSE(Playing("vid_hall_candle") && i > 1) << i;
  }
}

// An open note locks item use. Leaving the room must release that lock, or items would stay
// unusable in the next room.
TEST_F(LdPlaceHooks, LeavingTheRoomResetsItsOpenNote) {
  platform::SceneGraph& scene = r.rig.scene();
  scene.Create(platform::ObjectKind::Spr, "spr_hall_note", "rm_hall");
  // The size and the offset of minus half of it centre the clickable area on (100, 100).
  scene.SetParams("spr_hall_note", {{"pos_x", 100},
                                    {"pos_y", 100},
                                    {"width", 40},
                                    {"height", 40},
                                    {"drawoff_x", -20},
                                    {"drawoff_y", -20},
                                    {"input", 1}});
  // The enlarged picture is found by its name, the note's name plus _big, so it has to exist
  // before the note is set up.
  scene.Create(platform::ObjectKind::Spr, "spr_hall_note_big", "rm_hall");
  r.rig.Run([&] { r.ld().NoteInit("spr_hall_note", {}); });
  r.Click("spr_hall_note");
  r.rig.Wait(0.6);
  EXPECT_TRUE(r.toolkit().UseItemLock());
  Goto("rm_study");
  EXPECT_FALSE(r.toolkit().UseItemLock());
  // The enlarged picture is hidden as well, so the note does not greet the player on return.
  EXPECT_EQ(scene.GetNum("spr_hall_note_big", Num::alp), 0.0);
}

// Unknown events and objects must leave a log line and no exception. The queries answer with an
// empty optional.
TEST_F(LdPlaceHooks, BadInputTracesAndChangesNothing) {
  r.BuildTables();
  r.rig.Run([&] {
    r.ld().ZRMeventRun("Opened", "rm_hall");
    r.ld().VidStaticPlay(Value("vid_nowhere"), Value(), Value(), false);
    r.toolkit().ShowObjTree("obj_nowhere", Value(), std::nullopt, "");
  });
  EXPECT_EQ(r.rig.LogCount("Error in ld_impl.ZRMeventRun: unknown event; Opened; "), 1);
  EXPECT_EQ(r.rig.LogCount("Error in ld_impl.VidStaticPlay: no such static video; vid_nowhere"), 1);
  EXPECT_EQ(r.rig.LogCount("Error in ld_impl.ShowObjTree: object not exist; obj_nowhere"), 1);
  EXPECT_EQ(r.ld().Room.Parent("rm_nowhere"), std::nullopt);
  EXPECT_EQ(r.ld().SubRoom.Owner("zz_nowhere"), std::nullopt);
  EXPECT_EQ(r.ld().SubRoom.Parent("zz_nowhere"), std::nullopt);
  EXPECT_EQ(r.toolkit().ObjGetOwnerZzRmMgHo("obj_nowhere"), std::nullopt);
  // A known object gets its innermost place: the coin belongs to the drawer, not to the cabinet or
  // the hall around it.
  EXPECT_EQ(r.toolkit().ObjGetOwnerZzRmMgHo("spr_drawer_coin"), "zz_drawer");
  EXPECT_EQ(r.ld().Room.Current(), "rm_hall");
}

TEST_F(LdPlaceHooks, EnvironmentBindingsKeepTheirConditions) {
  // Fired before the binding, because an end event that is already done prevents the sound from
  // being bound at all.
  r.rig.Fire("get_key");
  r.rig.Run([&] {
    // Past already: never bound. Not yet due: bound, but silent for now.
    r.ld().sound.SoundEnvInit("env_past", Value("rm_hall"), Value(), Value("get_key"));
    // Its start event is still open, so the binding is kept and looked at again on each entry
    // checked below.
    r.ld().sound.SoundEnvInit("env_later", Value("rm_hall"), Value("get_vase"), Value());
  });
  r.BuildTables();
  Goto("rm_study");
  Goto("rm_hall");
  EXPECT_FALSE(Sounding("env_past"));
  EXPECT_FALSE(Sounding("env_later"));
  r.rig.Fire("get_vase");
  // The condition is read when the hall opens, so the test leaves and returns after firing
  // get_vase.
  Goto("rm_study");
  Goto("rm_hall");
  EXPECT_FALSE(Sounding("env_past"));
  EXPECT_TRUE(Sounding("env_later"));
}

}  // namespace
