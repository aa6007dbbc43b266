// The map on a small chapter with its real layouts, driven by clicks and
// hovers: markers, popup, travel, clouds, a restart, the bonus buttons, the
// back key and the phone's graphics release.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/platform/log_lines.h"
#include "support/hud/map_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MapRig;
using testing_support::MapRigSetup;

// Locked() reads the input flag of this object to tell whether the map is holding the player's
// clicks back.
constexpr std::string_view kLock = "obj_int_lock";
// The timer behind CommonImpl's PlayTimer; its active flag shows whether it is running or held by
// an open map.
constexpr std::string_view kSharedTimer = "tmr_common_anm";

// Builds a name on screen 1 only: "abandonedhall" with "_popup" gives
// "obj_map_screen_1_abandonedhall_popup". Tests on the other screens spell their names out in
// full.
std::string Obj(std::string_view room, std::string_view suffix = "") {
  return "obj_map_screen_1_" + std::string(room) + std::string(suffix);
}
std::string Spr(std::string_view room, std::string_view suffix) {
  return "spr_map_screen_1_" + std::string(room) + std::string(suffix);
}
std::string Clouds(std::string_view room) {
  return "anm_map_screen_1_" + std::string(room) + "_clouds";
}
// The timer with this name exists only while the room's clouds wait to play, so the tests use its
// existence as the sign of a pending animation.
std::string CloudsTimer(std::string_view room) {
  return "tmr_map_screen_1_" + std::string(room) + "_clouds";
}

class MapTest : public ::testing::Test {
 protected:
  // Called by each test instead of SetUp, because the setup and the game mode differ. It must come
  // first: rig() dereferences a pointer that is null until then. The profile is made before the
  // start so that the game runs on it.
  void Boot(MapRigSetup setup = {}, int gamemode = 0) {
    rig_ = std::make_unique<MapRig>(std::move(setup));
    rig_->NewProfile(gamemode);
    rig_->Start();
  }
  MapRig& rig() { return *rig_; }

  // Closes the map with a real click and then lets the fade finish, so the map is gone on return.
  // A failed ASSERT leaves only this helper, and the calling test runs on.
  void Close() {
    ASSERT_TRUE(rig().Click(MapLook::kClose));
    rig().Wait(MapLook::kFadeTime);
  }
  // Moves the pointer to the middle of the object's input area, which is the part that reacts, and
  // not to the middle of its picture.
  void Hover(std::string_view object) {
    const platform::Object* o = rig().scene().Find(object);
    ASSERT_NE(o, nullptr) << object;
    const platform::Vec2 at = platform::InputAreaCentre(rig().scene(), *o);
    rig().platform().injector().MouseMove(at.x, at.y);
  }
  // The study opened, the candle taken and the hall opened: two rooms seen.
  void OpenTheHall() {
    // The order follows the walkthrough: the hall opens after the candle has been taken.
    for (const char* event : {"opn_mediumsstudy", "get_candle", "opn_abandonedhall"})
      rig().Fire(event);
  }
  bool Locked() { return rig().Num(kLock, Num::input) == 1.0; }
  int InMap() { return rig().hubs().common_impl.is_in_map(); }

  std::unique_ptr<MapRig> rig_;
};

TEST_F(MapTest, MarkersFollowTheRoomStateAndTheMode) {
  // The fields up to custom_tasks are what the test sets; the second group is what the opened map
  // must show.
  struct Case {
    const char* name;
    const char* room;  // spiritsroom is visited; torturechamber never is
    bool lock, activ, collect2;
    int gamemode;
    bool custom_tasks;
    // Shown afterwards: group, plain, lit, coin, blocked; popup input.
    bool group, plain, lit, coin, blocked, popup;
  };
  // A visited room shows one of three marker looks: blocked if locked, else lit if there is a task
  // and the mode allows hints, else plain. In "to do and a piece" the task and the piece give lit
  // and coin; mode 2 turns the same input into plain without a coin, and so does mode 3 without
  // tasks.
  const std::vector<Case> cases = {
      {"not visited", "torturechamber", false, true, true, 0, true, false, false, false, false,
       false, false},
      {"visited", "spiritsroom", false, false, false, 0, true, true, true, false, false, false,
       true},
      {"something to do", "spiritsroom", false, true, false, 1, true, true, false, true, false,
       false, true},
      {"to do and a piece", "spiritsroom", false, true, true, 0, true, true, false, true, true,
       false, true},
      {"locked", "spiritsroom", true, true, true, 0, true, true, false, false, false, true, false},
      {"hardcore", "spiritsroom", false, true, true, 2, true, true, false, false, false, false,
       true},
      {"hardcore locked", "spiritsroom", true, false, false, 2, true, true, false, false, false,
       true, false},
      {"custom without tasks", "spiritsroom", false, true, true, 3, false, true, false, false,
       false, false, true},
      {"custom with tasks", "spiritsroom", false, true, false, 3, true, true, false, true, false,
       false, true},
  };
  Boot();
  // Visited is set once and never taken back, so the cases share one game. Each case therefore
  // sets the mode and all three flags again, or it would inherit them from the case before.
  rig().Run([&] { rig().hubs().common_impl.SetMapRoomVisited("spiritsroom"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is changed in the running game's record with no restart, which works because the
    // map looks at it anew at each opening.
    rig().world().record().gamemode = c.gamemode;
    rig().world().record().gamemode_custom.tasks = c.custom_tasks;
    rig().Run([&] {
      CommonImpl& rules = rig().hubs().common_impl;
      rules.LockMapRoom(c.room, c.lock);
      rules.ActiveTaskRoom(c.room, c.activ);
      rules.ActiveCollectRoom(c.room, c.collect2);
    });
    rig().OpenMap();
    EXPECT_EQ(rig().Seen(Obj(c.room, "_marker")), c.group);
    EXPECT_EQ(rig().Seen(Spr(c.room, "_marker")), c.plain);
    EXPECT_EQ(rig().Seen(Spr(c.room, "_marker_light")), c.lit);
    EXPECT_EQ(rig().Seen(Spr(c.room, "_marker_collect2")), c.coin);
    EXPECT_EQ(rig().Seen(Spr(c.room, "_marker_blocked")), c.blocked);
    // For a room never visited the whole marker group is hidden, so its popup has no input state
    // worth checking.
    if (c.group) {
      EXPECT_EQ(rig().Num(Obj(c.room, "_popup"), Num::input) == 1.0, c.popup);
    }
    // The player's marker shows in every mode.
    EXPECT_TRUE(rig().Shown(MapLook::kPlayerMarker));
    // The player's marker hangs under the marker group of the room the player is in, here the
    // starting room, whichever room the case is about.
    EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker), Obj("mediumsstudy", "_marker"));
    Close();
  }
}

TEST_F(MapTest, TasksAndPiecesComeFromTheWalkthroughAtEachOpening) {
  Boot();
  rig().OpenMap();
  // Entered but not opened yet: nothing to do there.
  EXPECT_TRUE(rig().Seen(Spr("mediumsstudy", "_marker")));
  EXPECT_FALSE(rig().Seen(Spr("mediumsstudy", "_marker_light")));
  Close();
  rig().Fire("opn_mediumsstudy");
  rig().OpenMap();
  EXPECT_TRUE(rig().Seen(Spr("mediumsstudy", "_marker_light")));  // the candle waits
  EXPECT_FALSE(rig().Shown(Obj("abandonedhall", "_marker")));
  Close();
  rig().Fire("get_candle");
  rig().Fire("opn_abandonedhall");
  rig().Wait(1.0);
  rig().OpenMap();
  // Outlasts the 0.6 s that the hall's clouds wait. The input is locked during that time, and the
  // close click further down would not get through.
  rig().Wait(1.0);
  EXPECT_TRUE(rig().Seen(Spr("mediumsstudy", "_marker")));
  EXPECT_FALSE(rig().Seen(Spr("mediumsstudy", "_marker_light")));
  EXPECT_TRUE(rig().Seen(Spr("abandonedhall", "_marker_light")));
  EXPECT_TRUE(rig().Seen(Spr("abandonedhall", "_marker_collect2")));
  Close();
  // Taking the piece has to remove the coin at the next opening with no call to the map, since its
  // state is worked out from the events.
  rig().Fire("get_collect2_obj_1");
  rig().OpenMap();
  EXPECT_FALSE(rig().Seen(Spr("abandonedhall", "_marker_collect2")));
}

TEST_F(MapTest, PopupStaysInsideTheScreen) {
  // x and y are the popup's place for that room, and mirror is the horizontal scale of its title:
  // -1 only for the chamber near the right edge.
  struct Case {
    const char* room;
    double x, y, mirror;
  };
  // The hall in the middle, the chamber near the right edge, the spirits
  // room near the top.
  const std::vector<Case> cases = {{"abandonedhall", 570, 330, 1},
                                   {"torturechamber", 850, 200, -1},
                                   {"spiritsroom", 820, 100, 1}};
  Boot();
  rig().Run([&] {
    // An unvisited room has no marker group to hover, so the three rooms are marked as visited
    // before the map opens.
    for (const Case& c : cases) rig().hubs().common_impl.SetMapRoomVisited(c.room);
  });
  rig().OpenMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Hover(Obj(c.room, "_popup"));
    rig().Wait(MapLook::kFadeTime);
    EXPECT_EQ(rig().Num(MapLook::kPopup, Num::pos_x), c.x);
    EXPECT_EQ(rig().Num(MapLook::kPopup, Num::pos_y), c.y);
    EXPECT_EQ(rig().Num(MapLook::kPopup, Num::alp), 1.0);
    EXPECT_EQ(rig().Num(MapLook::kPopupTitle, Num::scale_x), c.mirror);
    EXPECT_EQ(rig().scene().GetParam(MapLook::kPopupText, "text"), "pop_" + std::string(c.room));
    EXPECT_EQ(rig().Num("spr_map_screen_1_in_" + std::string(c.room) + "_light", Num::alp), 1.0);
  }
  // Leaving does nothing: the first room's light stays lit.
  EXPECT_EQ(rig().Num("spr_map_screen_1_in_abandonedhall_light", Num::alp), 1.0);
}

TEST_F(MapTest, TravelGoesToTheRoomAndTheOwnRoomOnlyCloses) {
  Boot();
  OpenTheHall();
  rig().Wait(1.0);
  rig().OpenMap();
  // Lets the hall's clouds finish waiting, so that the click on its popup is not stopped by the
  // lock.
  rig().Wait(1.0);
  EXPECT_EQ(rig().Num("rm_mediumsstudy", Num::active), 0.0);  // covered by the map
  EXPECT_EQ(InMap(), 1);
  ASSERT_TRUE(rig().Click(Obj("abandonedhall", "_popup")));
  // The flag drops at the click itself, while the closing and the change of room still need the 2
  // s below.
  EXPECT_EQ(InMap(), 0);
  rig().Wait(2.0);
  EXPECT_EQ(rig().RoomOnScreen(), "rm_abandonedhall");
  EXPECT_FALSE(rig().Shown(MapWidget::kName));
  // A closed map is not deleted: its look moves to the storage root and is used again at the next
  // opening.
  EXPECT_EQ(rig().scene().ParentName(MapLook::kName), platform::roots::kStorage);
  // Only phones release the graphics.
  EXPECT_EQ(rig().platform().bridge().Count("unloadGraphics"), 0u);

  rig().OpenMap();
  EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker), Obj("abandonedhall", "_marker"));
  // The player already stands in the hall, so this click must close the map without starting a
  // travel, and the room must be active again afterwards.
  ASSERT_TRUE(rig().Click(Obj("abandonedhall", "_popup")));
  rig().Wait(2.0);
  EXPECT_EQ(rig().RoomOnScreen(), "rm_abandonedhall");
  EXPECT_EQ(rig().Num("rm_abandonedhall", Num::active), 1.0);
  EXPECT_EQ(InMap(), 0);
}

TEST_F(MapTest, CloudsPlayOnceAtTheFirstOpeningAfterTheRoomOpened) {
  Boot();
  OpenTheHall();
  rig().Wait(1.0);
  rig().OpenMap();
  // The hall's clouds wait 0.6 s with the input locked; the kitchen's stay.
  EXPECT_TRUE(rig().Shown(Clouds("abandonedhall")));
  EXPECT_TRUE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(rig().Shown(Clouds("castlekitchen")));
  EXPECT_FALSE(rig().scene().Exists(CloudsTimer("castlekitchen")));
  // The saved flag is set when the map opens and not when the clouds have played. The kitchen has
  // not opened, so its event has no flag yet.
  EXPECT_EQ(rig().progress().events["opn_abandonedhall"].anm_map, platform::Value(true));
  EXPECT_FALSE(rig().progress().events["opn_castlekitchen"].anm_map.has_value());
  // The clouds' delay runs from the opening, and the subtraction counts on OpenMap having already
  // let the fade time pass.
  rig().Wait(MapLook::kCloudsDelay - MapLook::kFadeTime);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  EXPECT_EQ(rig().Num(Clouds("abandonedhall"), Num::playing), 1.0);
  Close();

  rig().OpenMap();
  EXPECT_FALSE(rig().Shown(Clouds("abandonedhall")));
  EXPECT_FALSE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(rig().Shown(Clouds("castlekitchen")));
}

// The back key closes the map while the clouds still wait.
TEST_F(MapTest, ClosingBeforeTheCloudsPlayGivesTheInputBack) {
  Boot();
  OpenTheHall();
  rig().Wait(1.0);
  // Opening and closing share one Run, so no time passes between them and the clouds' timer is
  // still pending at the close. OpenMap would let the fade run first.
  rig().Run([&] {
    rig().hubs().common_impl.ButtonMap_Click();
    rig().map().Close();
  });
  rig().Wait(MapLook::kFadeTime);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  rig().OpenMap();
  // The lock is given back and not taken again: the first opening already marked the hall's clouds
  // as played, so closing early loses the animation for good.
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(rig().Shown(Clouds("abandonedhall")));
}

TEST_F(MapTest, RestartRebuildsTheMapFromProgressAlone) {
  Boot();
  OpenTheHall();
  rig().Wait(1.0);
  rig().OpenMap();
  rig().Wait(1.0);  // the hall's clouds have played
  Close();
  // The candle is used before the kitchen opens, and the player walks there before the save. The
  // restart can then put the player in the kitchen only from what was saved.
  for (const char* event : {"use_candle", "opn_castlekitchen"}) rig().Fire(event);
  rig().GotoRoom("rm_castlekitchen");
  rig().Save();

  rig().Restart();
  // Start follows without a new profile, so the game goes on from the saved one, and nothing the
  // old map held in memory can help the new one.
  rig().Start();
  ASSERT_EQ(rig().RoomOnScreen(), "rm_castlekitchen");
  rig().OpenMap();
  // The study was closed by the kitchen's opening.
  EXPECT_TRUE(rig().Seen(Spr("mediumsstudy", "_marker_blocked")));
  EXPECT_FALSE(rig().Seen(Spr("mediumsstudy", "_marker")));
  EXPECT_EQ(rig().Num(Obj("mediumsstudy", "_popup"), Num::input), 0.0);
  EXPECT_TRUE(rig().Shown(Obj("abandonedhall", "_marker")));
  EXPECT_FALSE(rig().Seen(Spr("abandonedhall", "_marker_blocked")));
  EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker), Obj("castlekitchen", "_marker"));
  // Played clouds stay gone; the kitchen's were never seen, so they play now.
  EXPECT_FALSE(rig().Shown(Clouds("abandonedhall")));
  EXPECT_FALSE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  EXPECT_TRUE(rig().scene().Exists(CloudsTimer("castlekitchen")));
  // The click must fail because the blocked room's popup takes no input, so there is no travel to
  // a closed room.
  EXPECT_FALSE(rig().Click(Obj("mediumsstudy", "_popup")));
}

TEST_F(MapTest, SharedTimerWaitsWhileTheMapIsOpen) {
  Boot();
  int ended = 0;
  // The callback counts into a local variable by reference, so the timer must end inside this
  // test.
  rig().Run([&] { rig().hubs().common_impl.PlayTimer([&ended] { ++ended; }, 1.0); });
  rig().OpenMap();
  EXPECT_EQ(rig().Num(kSharedTimer, Num::active), 0.0);
  // Three times the timer's length passes with the map open, yet the callback must not run. After
  // the close it gets a full second and runs exactly once.
  rig().Wait(3.0);
  EXPECT_EQ(ended, 0);
  Close();
  EXPECT_EQ(rig().Num(kSharedTimer, Num::active), 1.0);
  rig().Wait(1.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(MapTest, BackKeyClosesTheMapAndAPhoneReleasesItsGraphics) {
  Boot({.device = testing_support::DeviceOn("android")});
  rig().OpenMap();
  // Earlier bridge calls are dropped, so the counts below belong to the closing alone.
  rig().platform().bridge().ClearJournal();
  rig().Run([&] { rig().hubs().cmn.AndroidBackPressed(); });
  // The map counts as closed at the key press; the release of the graphics is checked only after
  // the fade, when the map is no longer on screen.
  EXPECT_EQ(InMap(), 0);
  rig().Wait(MapLook::kFadeTime);
  EXPECT_FALSE(rig().Shown(MapWidget::kName));
  platform::NativeBridge& bridge = rig().platform().bridge();
  EXPECT_EQ(bridge.Count("unloadGraphics"), 1u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(bridge.Last("unloadGraphics"), (platform::Value{{"object", "int_map_impl"}}));
  EXPECT_EQ(bridge.Count("releaseUnusedResources"), 1u);
  EXPECT_EQ(bridge.Last("releaseUnusedResources"), platform::Value::object());
  // A second press has no map to close.
  rig().Run([&] { rig().hubs().cmn.AndroidBackPressed(); });
  rig().Wait(MapLook::kFadeTime);
  EXPECT_EQ(bridge.Count("unloadGraphics"), 1u);
}

// The puzzle screen from the map and back: the map stays closed and a click
// where it was reaches the room.
TEST_F(MapTest, MapStaysClosedAfterABonusRoom) {
  Boot({.bonus_room = true});
  rig().Fire("opn_mediumsstudy");
  rig().OpenMap();
  ASSERT_TRUE(rig().Click("obj_map_btn_collectibles2"));
  rig().Wait(2.0);
  EXPECT_EQ(rig().RoomOnScreen(), "rm_collectibles2");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(InMap(), 0);
  EXPECT_FALSE(rig().Shown(MapWidget::kName));

  // GetCurrentRoom still gives the study, as the ASSERT below confirms: the bonus screen does not
  // replace the room the player returns to.
  rig().GotoRoom(rig().hubs().common.GetCurrentRoom().value_or(""));
  rig().Wait(1.0);
  ASSERT_EQ(rig().RoomOnScreen(), "rm_mediumsstudy");
  EXPECT_FALSE(rig().Shown(MapWidget::kName));
  // The topmost object at this point must be the room's own background. A map that was hidden but
  // still took input would be hit instead.
  EXPECT_EQ(platform::HitTest(rig().scene(), {190, 560}), "spr_mediumsstudy_back");
  EXPECT_TRUE(rig().Click("spr_mediumsstudy_back"));
  // The map still opens as before.
  rig().OpenMap();
  EXPECT_TRUE(rig().Shown(MapWidget::kName));
  EXPECT_EQ(rig().Num(MapWidget::kName, Num::alp), 1.0);
}

TEST_F(MapTest, BonusButtonWithoutItsRoomChangesNothing) {
  Boot();
  rig().OpenMap();
  // The click reaches the button, so Click gives true; it is the missing room that stops the
  // travel. The map must stay open with its input unlocked, and a single trace line tells why.
  ASSERT_TRUE(rig().Click("obj_map_btn_achiev"));
  rig().Wait(1.0);
  EXPECT_EQ(InMap(), 1);
  EXPECT_TRUE(rig().Shown(MapWidget::kName));
  EXPECT_FALSE(Locked());
  EXPECT_EQ(rig().RoomOnScreen(), "rm_mediumsstudy");
  EXPECT_EQ(test_support::CountLogLines(rig().platform().log(),
                                        "map: bonus room 'rm_achievements' is not loaded"),
            1);
  Close();
  EXPECT_EQ(InMap(), 0);
}

TEST_F(MapTest, OpenedBeforeAnyRoomShowsTheChapterScreenWithoutThePlayer) {
  // Without reported visits the look knows no player room, so the screen can come only from the
  // chapter, and the player's marker has no group to hang under.
  Boot({.report_visits = false});
  rig().OpenMap();
  EXPECT_EQ(rig().look().CurrentScreen(), 1);
  EXPECT_TRUE(rig().Shown("obj_map_screen_1"));
  EXPECT_FALSE(rig().Shown(MapLook::kPlayerMarker));
  Close();
  EXPECT_EQ(InMap(), 0);
}

TEST_F(MapTest, BonusChapterArrowsSwitchTheParts) {
  Boot({.look_layout = "looks/screen4/scene.json"});
  // The chapter is still the default one here. Entering a room that lies on screen 4 is enough to
  // make the map open there, so the player's room decides before the chapter does.
  rig().Run([&] { rig().hubs().common_impl.VisitMapRoom("castlevillage"); });
  rig().OpenMap();
  EXPECT_EQ(rig().look().CurrentScreen(), 4);
  EXPECT_TRUE(rig().Shown("obj_map_screen_4_part1"));
  EXPECT_FALSE(rig().Shown("obj_map_screen_4_part2"));
  struct Step {
    const char* arrow;
    const char* to;
    const char* from;
    int part;
  };
  // The steps depend on their order: the first arrow leaves the map on part 2, which is where the
  // second arrow has to be clicked.
  for (const Step& s :
       {Step{"spr_map_screen_4_arrow_1", "obj_map_screen_4_part2", "obj_map_screen_4_part1", 2},
        Step{"spr_map_screen_4_arrow_2", "obj_map_screen_4_part1", "obj_map_screen_4_part2", 1}}) {
    SCOPED_TRACE(s.arrow);
    ASSERT_TRUE(rig().Click(s.arrow));
    // The input is locked for the length of the cross-fade, so a second click can't start another
    // switch halfway through.
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(rig().Shown(s.to));
    rig().Wait(MapLook::kFadeTime);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(rig().Num(s.to, Num::alp), 1.0);
    EXPECT_FALSE(rig().Shown(s.from));
    // The part that faded out is hidden but has its alpha set back to 1, so it is ready for the
    // next time it is shown.
    EXPECT_EQ(rig().Num(s.from, Num::alp), 1.0);
    EXPECT_EQ(rig().look().CurrentPart(), s.part);
  }
}

TEST_F(MapTest, BadInputLeavesTheEffectOut) {
  Boot();
  // Kept from before the bad calls, so that the comparison below shows that none of them moved the
  // player.
  const std::optional<std::string> player = rig().look().PlayerRoom();
  rig().Run([&] {
    CommonImpl& rules = rig().hubs().common_impl;
    rules.VisitMapRoom("attic");
    // Rooms are known to the map without the "rm_" prefix, so a real room with the prefix counts
    // as unknown, just like "attic" or an empty name.
    rules.VisitMapRoom("rm_abandonedhall");
    rules.SetMapRoomVisited("");
    rules.LockMapRoom("cellar", true);
    rules.ActiveTaskRoom("ip_box", true);
    rules.ActiveCollectRoom("", true);
    const GameModule& look = rig().look();
    // The calls by name bring their own faults: wrong types in the array, no arguments at all, a
    // missing second argument, and a bare string in place of a number. Each must be dropped
    // without an effect on the rooms.
    look.CallOperation("LockMapRoom", platform::Value::array({5, "yes"}));
    look.CallOperation("VisitMapRoom", platform::Value());
    look.CallOperation("ActiveTaskRoom", platform::Value::array({"abandonedhall"}));
    look.CallOperation("UpdateMapTime", platform::Value("two"));
  });
  EXPECT_EQ(rig().look().PlayerRoom(), player);
  EXPECT_FALSE(rig().look().Room("abandonedhall")->visit);
  EXPECT_FALSE(rig().look().Room("abandonedhall")->activ);
  // An unknown name gives null and does not add a room, so the bad calls have left no "attic"
  // behind.
  EXPECT_EQ(rig().look().Room("attic"), nullptr);

  // A saved flag that is no boolean counts as not played.
  OpenTheHall();
  rig().progress().events["opn_abandonedhall"].anm_map = platform::Value("yes");
  rig().OpenMap();
  EXPECT_TRUE(rig().scene().Exists(CloudsTimer("abandonedhall")));
  // The opening also replaces the odd value with a proper true, so the clouds will not play a
  // second time.
  EXPECT_EQ(rig().progress().events["opn_abandonedhall"].anm_map, platform::Value(true));
}

// Chapter 2 from the village square: its own screen, the player in the
// square, clouds over the five rooms still closed, and a room of the screen
// that opens gets its clouds played, its popup and its travel.
TEST_F(MapTest, ChapterTwoOpensOnItsScreenFromTheVillageSquare) {
  constexpr const char* kClosedRooms[] = {"pharmacy", "theresasroom", "forest2", "crypt2",
                                          "treehouse"};
  Boot({.chapter = "level2"});
  rig().Fire("opn_villagesquare");
  rig().OpenMap();
  EXPECT_EQ(rig().look().CurrentScreen(), 2);
  EXPECT_TRUE(rig().Seen("obj_map_screen_2_part1"));
  EXPECT_FALSE(rig().Seen("obj_map_screen_1"));
  EXPECT_TRUE(rig().Seen(MapLook::kPlayerMarker));
  EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker),
            "obj_map_screen_2_villagesquare_marker");
  EXPECT_TRUE(rig().Seen("spr_map_screen_2_in_villagesquare"));
  EXPECT_TRUE(rig().Seen("spr_map_screen_2_villagesquare_marker"));
  // The square is open from the chapter's start and has no clouds object at all, unlike the five
  // rooms below, whose clouds stand still.
  EXPECT_FALSE(rig().scene().Exists("anm_map_screen_2_villagesquare_clouds"));
  for (const char* room : kClosedRooms) {
    SCOPED_TRACE(room);
    const std::string clouds = "anm_map_screen_2_" + std::string(room) + "_clouds";
    EXPECT_TRUE(rig().Seen(clouds));
    EXPECT_EQ(rig().Num(clouds, Num::playing), 0.0);
    EXPECT_FALSE(rig().Seen("obj_map_screen_2_" + std::string(room) + "_marker"));
  }
  // Only clouds that are about to play lock the input. Here they all belong to closed rooms, so
  // the map can be used at once.
  EXPECT_FALSE(Locked());
  Close();

  rig().Fire("opn_pharmacy");
  rig().OpenMap();
  rig().Wait(MapLook::kCloudsDelay);
  EXPECT_EQ(rig().Num("anm_map_screen_2_pharmacy_clouds", Num::playing), 1.0);
  // Opening one room must set off that room's clouds alone.
  EXPECT_EQ(rig().Num("anm_map_screen_2_theresasroom_clouds", Num::playing), 0.0);
  Hover("obj_map_screen_2_pharmacy_popup");
  rig().Wait(MapLook::kFadeTime);
  EXPECT_EQ(rig().scene().GetParam(MapLook::kPopupText, "text"), "pop_pharmacy");
  EXPECT_EQ(rig().Num("spr_map_screen_2_in_pharmacy_light", Num::alp), 1.0);
  const std::string decoration = "spr_map_screen_2_villagesquare_marker_silhoette_1";
  // The decoration is lit by hand, so the 0 found at the end can come only from the closing.
  rig().scene().SetNum(decoration, Num::alp, 1.0);
  ASSERT_TRUE(rig().Click("obj_map_screen_2_pharmacy_popup"));
  rig().Wait(2.0);
  EXPECT_EQ(rig().RoomOnScreen(), "rm_pharmacy");
  // The square's marker loses its decoration at the closing.
  EXPECT_EQ(rig().Num(decoration, Num::alp), 0.0);
}

// Chapter 3 from the castle wall: its own screen, the player at the wall,
// clouds over the five rooms still closed; a restart shows the same.
TEST_F(MapTest, ChapterThreeOpensOnItsScreenFromTheCastleWall) {
  constexpr const char* kClosedRooms[] = {"plunderershall", "rheasroom", "mediumsroom3", "tower",
                                          "skysquare"};
  Boot({.chapter = "level3"});
  rig().Fire("opn_castlewall");
  // Saved before the loop, because the second run does not fire the event again and has to find
  // the open castle wall in the saved progress.
  rig().Save();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first run" : "after a restart");
    if (run == 1) {
      rig().Restart();
      rig().Start();
    }
    ASSERT_EQ(rig().RoomOnScreen(), "rm_castlewall");
    rig().OpenMap();
    EXPECT_EQ(rig().look().CurrentScreen(), 3);
    EXPECT_TRUE(rig().Seen("obj_map_screen_3_part1"));
    EXPECT_FALSE(rig().Seen("obj_map_screen_2"));
    EXPECT_TRUE(rig().Seen(MapLook::kPlayerMarker));
    EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker),
              "obj_map_screen_3_castlewall_marker");
    EXPECT_TRUE(rig().Seen("spr_map_screen_3_in_castlewall"));
    EXPECT_TRUE(rig().Seen("spr_map_screen_3_castlewall_marker"));
    for (const char* room : kClosedRooms) {
      SCOPED_TRACE(room);
      const std::string clouds = "anm_map_screen_3_" + std::string(room) + "_clouds";
      EXPECT_TRUE(rig().Seen(clouds));
      EXPECT_EQ(rig().Num(clouds, Num::playing), 0.0);
      EXPECT_FALSE(rig().Seen("obj_map_screen_3_" + std::string(room) + "_marker"));
    }
    // Chapter 3 is built, so a missing object would be traced.
    EXPECT_EQ(test_support::CountLogLines(rig().platform().log(), "scene: map: "), 0);
    Close();
  }
}

// Chapter 1's screen is drawn: an object it lacks is traced, as on every
// screen.
TEST_F(MapTest, MissingObjectOnABuiltChaptersScreenIsTraced) {
  // The start of the trace line for an object the map looked up and did not find. The tests of the
  // other chapters count it too, to show that their layouts are complete.
  constexpr std::string_view kNoObject = "scene: map: ";
  Boot();
  OpenTheHall();
  rig().OpenMap();
  rig().Wait(1.0);  // the hall's clouds
  Close();
  // The baseline: with the full layout an opening and a closing leave no trace, so the line
  // counted after the deletion comes from the deleted marker.
  EXPECT_EQ(test_support::CountLogLines(rig().platform().log(), kNoObject), 0);

  rig().Run([&] { rig().scene().Delete(Spr("abandonedhall", "_marker_blocked")); });
  rig().OpenMap();
  // One missing object gives one line for the opening, and the next check makes sure that the line
  // names it in quotes.
  EXPECT_EQ(test_support::CountLogLines(rig().platform().log(), kNoObject), 1);
  EXPECT_EQ(test_support::CountLogLines(rig().platform().log(),
                                        "'" + Spr("abandonedhall", "_marker_blocked") + "'"),
            1);
}

// The bonus chapter from the castle village: the last screen on its first
// part, the player at the village, clouds over the eight rooms still closed,
// the bonus frame hands; the first arrow cross-fades to the second part,
// where the armory and the rooms after it lie.
TEST_F(MapTest, TheBonusChapterOpensOnScreenFourFromTheCastleVillage) {
  constexpr const char* kClosedRooms[] = {"pharmacyhall", "privateroom",  "stashofancestors",
                                          "armory",       "astralground", "timelessness",
                                          "hideout",      "brokenastralsquare"};
  Boot({.chapter = "levelext"});
  rig().Fire("opn_castlevillage");
  ASSERT_EQ(rig().RoomOnScreen(), "rm_castlevillage");
  rig().OpenMap();
  EXPECT_EQ(rig().look().CurrentScreen(), 4);
  EXPECT_EQ(rig().look().CurrentPart(), 1);
  EXPECT_TRUE(rig().Seen("obj_map_screen_4_part1"));
  EXPECT_FALSE(rig().Seen("obj_map_screen_4_part2"));
  EXPECT_FALSE(rig().Seen("obj_map_screen_3"));
  EXPECT_EQ(rig().scene().ParentName(MapLook::kPlayerMarker),
            "obj_map_screen_4_castlevillage_marker");
  EXPECT_TRUE(rig().Seen(MapLook::kPlayerMarker));
  EXPECT_TRUE(rig().Seen("spr_map_screen_4_in_castlevillage"));
  // The bonus chapter swaps the frame's hands: the "_ext" one is seen and the usual one is not.
  EXPECT_TRUE(rig().Seen("spr_map_screen_over_hand_left_ext"));
  EXPECT_FALSE(rig().Seen("spr_map_screen_over_hand_left"));
  for (const char* room : kClosedRooms) {
    SCOPED_TRACE(room);
    const std::string clouds = "anm_map_screen_4_" + std::string(room) + "_clouds";
    // Shown looks at the object itself, while Seen also needs its parents to be shown. The
    // armory's clouds lie on the hidden second part, so they are Shown here but not Seen until the
    // arrow brings that part up.
    EXPECT_TRUE(rig().Shown(clouds));
    EXPECT_EQ(rig().Num(clouds, Num::playing), 0.0);
  }
  EXPECT_TRUE(rig().Seen("anm_map_screen_4_stashofancestors_clouds"));
  EXPECT_FALSE(rig().Seen("anm_map_screen_4_armory_clouds"));

  ASSERT_TRUE(rig().Click("spr_map_screen_4_arrow_1"));
  rig().Wait(MapLook::kFadeTime);
  EXPECT_EQ(rig().look().CurrentPart(), 2);
  EXPECT_FALSE(rig().Seen("obj_map_screen_4_part1"));
  EXPECT_TRUE(rig().Seen("anm_map_screen_4_armory_clouds"));
  EXPECT_EQ(test_support::CountLogLines(rig().platform().log(), "scene: map: "), 0);
  Close();
}

TEST_F(MapTest, LookWithoutItsObjectsStillOpensAndCloses) {
  Boot({.look_layout = "looks/bare/scene.json"});
  // The hall's opening makes its clouds due, so the map also has to get through an animation whose
  // objects the bare layout lacks.
  OpenTheHall();
  rig().OpenMap();
  EXPECT_EQ(InMap(), 1);
  // The map is closed by a direct call, since a look without its objects offers no close button to
  // click. The closing must still end and leave the player in the study.
  rig().Run([&] { rig().map().Close(); });
  rig().Wait(MapLook::kFadeTime);
  EXPECT_EQ(InMap(), 0);
  EXPECT_FALSE(rig().Shown(MapWidget::kName));
  EXPECT_EQ(rig().RoomOnScreen(), "rm_mediumsstudy");
}

}  // namespace
}  // namespace game
