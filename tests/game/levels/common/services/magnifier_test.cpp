// The magnifier in the fixture chapter's hall, driven by injected drags of
// the loupe handle: a stand-in loupe widget binds the handle to the services
// layer's three drag operations by name, as the real widget does, and keeps
// the hall's entry; a hall module has the operation that completes its spot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "game/interface/int_loupe/loupe_calls.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using platform::InputEvent;
using platform::Num;
using platform::ObjectKind;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ChapterRig;

// The same string is the key in the progress record, the name of the hall's operation and the
// entry in the loupe's list. The three must agree for the spot to complete.
constexpr const char* kEvent = "use_wondermagnifier_1";
constexpr const char* kRune = "anm_hall_rune";
// The waits in the tests depend on this length: 0.25 s falls in the middle of the run and 0.6 s is
// past its end.
constexpr int kRuneFrames = 30;  // half a second

// Stands under LoupeCalls::kName, the name the loupe() accessor looks up. It keeps the room list
// and records Show and Hide in order, so tests can check both the calls and their sequence.
class StandInLoupe : public ServiceModule, public LoupeCalls {
 public:
  static constexpr const char* kPath = "tests/loupe/int_loupe";
  StandInLoupe() : ServiceModule(std::string(LoupeCalls::kName)) {}

  // A room without an entry gives an empty optional, which tells the caller that there is nothing
  // to find there.
  std::optional<std::string> CurrentEvent(const std::string& room) const override {
    const auto it = list.find(room);
    return it == list.end() ? std::nullopt : std::optional(it->second);
  }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }

  // As the widget's Init: the handle's drag start, steps and drop call the
  // services layer's operations by name.
  void BindHandle() {
    platform::Platform& p = world().platform();
    const std::pair<InputEvent, const char*> binds[] = {{InputEvent::DragStart, "LoupeStartDrag"},
                                                        {InputEvent::Drag, "LoupeDrag"},
                                                        {InputEvent::Drop, "LoupeDragDrop"}};
    // The handler captures the operation's name, a string literal that outlives the loop, and
    // looks up common_impl when the event arrives rather than at binding time.
    for (const auto& [event, op] : binds)
      p.scene().SetHandler("obj_int_loupe_drag", event,
                           platform::Handler{p.lifetime().Current(), [this, op](const Value&) {
                                               world().Find("common_impl")->CallOperation(op);
                                             }});
  }

  // Keyed by the room's name without its prefix, so "hall" and not "rm_hall".
  std::map<std::string, std::string> list;
  std::vector<std::string> calls;
};

// The hall with the operation its magnifier event names.
class LoupeHall : public SceneModule {
 public:
  static constexpr const char* kPath = "tests/loupe/rm_hall";
  LoupeHall() : SceneModule("rm_hall") {}
  int runs = 0;

 protected:
  // The operation itself marks the event done. The run counter is separate, so a test can tell a
  // completed event from an operation that ran more than once.
  void Loaded() override {
    DefineOperation(kEvent, [this](const Value&) {
      ++runs;
      world().hubs().cmn.SetEventDone(kEvent);
    });
  }
};

class MagnifierTest : public ::testing::Test {
 protected:
  // Order matters here: the factories are registered before the modules are loaded, and the handle
  // exists before BindHandle attaches handlers to it. The second event gets a progress entry but
  // no operation in the hall, for the test that needs a missing one.
  void SetUp() override {
    rig.platform().modules().Register(StandInLoupe::kPath,
                                      [] { return std::make_unique<StandInLoupe>(); });
    rig.platform().modules().Register(LoupeHall::kPath,
                                      [] { return std::make_unique<LoupeHall>(); });
    rig.NewProfile();
    rig.Start();
    rig.Wait(1.0);
    rig.Run([&] {
      World& w = rig.world();
      w.LoadModule(LoupeHall::kPath);
      w.LoadModule(StandInLoupe::kPath);
      w.record().progress["std"].events[kEvent] = ProgressEntry{};
      w.record().progress["std"].events["use_wondermagnifier_9"] = ProgressEntry{};
      MakeObjects();
      loupe().list["hall"] = kEvent;
      loupe().BindHandle();
      w.hubs().interface.InventoryItemAdd("inv_wondermagnifier", {});
      w.hubs().common_impl.ShowBbt = [this](const std::string& text, const game::BbtOptions&) {
        texts.push_back(text);
      };
    });
    // Drops the sounds of start-up, so the counts in the tests begin at zero.
    rig.platform().sound().ClearJournal();
  }

  // The handle in the HUD with the lens on it, the spot and the rune in the hall.
  void MakeObjects() {
    // The lens is a child of the handle and so travels with it. Lens and rune both start at alp 0,
    // which lets the tests see when the service reveals them.
    platform::SceneGraph& s = rig.scene();
    s.Create(ObjectKind::Spr, "obj_int_loupe_drag", platform::roots::kHudLayer);
    s.SetParams("obj_int_loupe_drag", {{"pos_x", 100},
                                       {"pos_y", 600},
                                       {"width", 40},
                                       {"height", 40},
                                       {"input", 1},
                                       {"drag", 1},
                                       {"realdrag", 1}});
    s.Create(ObjectKind::Spr, "obj_loupe_big", "obj_int_loupe_drag");
    s.SetParams("obj_loupe_big", {{"width", 80}, {"height", 80}, {"alp", 0}});
    s.Create(ObjectKind::Spr, "obj_hall_use_wondermagnifier", "rm_hall");
    s.SetParams("obj_hall_use_wondermagnifier",
                {{"pos_x", 700}, {"pos_y", 300}, {"width", 50}, {"height", 50}});
    platform::Object* rune = s.Create(ObjectKind::Anim, kRune, "rm_hall");
    // The length is set by hand, since this animation is made by the test and its run time decides
    // when the spot completes.
    rune->anim_frames = kRuneFrames;
    s.SetNum(kRune, Num::alp, 0.0);
  }

  StandInLoupe& loupe() { return *rig.world().FindAs<StandInLoupe>(LoupeCalls::kName); }
  LoupeHall& hall() { return *rig.world().FindAs<LoupeHall>("rm_hall"); }
  // Uses the bounds as drawn, because the pointer works in screen coordinates. The handle must
  // exist, as the result is read without a check.
  platform::Vec2 HandleMiddle() {
    const auto box = rig.scene().DrawnBounds("obj_int_loupe_drag");
    return {box->x + box->w / 2, box->y + box->h / 2};
  }
  // Presses on the handle and moves to the point in a few steps.
  void GrabAndMove(double x, double y) {
    // The middle is taken before the press, while the handle is still at rest.
    const platform::Vec2 from = HandleMiddle();
    rig.platform().MouseDown(from.x, from.y);
    MoveTo(x, y);
  }
  // Moves in four equal steps from where the pointer was at the start. From (100, 600) to (400,
  // 500) it passes (175, 575), (250, 550) and (325, 525), so the drag gets intermediate points and
  // not one jump.
  void MoveTo(double x, double y) {
    const platform::Vec2 from = rig.platform().input().Pointer();
    for (int i = 1; i <= 4; ++i)
      rig.platform().MouseMove(from.x + (x - from.x) * i / 4, from.y + (y - from.y) * i / 4);
  }
  // The pointer on the middle of the spot as the screen shows it.
  void OverSpot() {
    // The spot's position is given within its room, so the target is taken from the drawn bounds
    // and not from the 700 and 300 set above.
    const auto box = rig.scene().DrawnBounds("obj_hall_use_wondermagnifier");
    MoveTo(box->x + box->w / 2, box->y + box->h / 2);
  }
  void Away() { MoveTo(200, 650); }
  // Lets go at the pointer's present place, so the drop itself adds no movement.
  void Release() {
    const platform::Vec2 at = rig.platform().input().Pointer();
    rig.platform().MouseUp(at.x, at.y);
  }
  bool Carried() { return rig.platform().input().Dragged() == "obj_int_loupe_drag"; }
  // Requires exactly one, so an item given back twice fails just as a lost one does.
  bool HasItem() {
    const std::vector<std::string> items = rig.Inventory();
    return std::count(items.begin(), items.end(), "inv_wondermagnifier") == 1;
  }
  double Lens() { return rig.scene().GetNum("obj_loupe_big", Num::alp); }
  double RuneFrame() { return rig.scene().GetNum(kRune, Num::frame); }
  bool RunePlaying() { return rig.platform().anims().IsPlaying(kRune); }
  bool Done(const std::string& event) {
    return rig.world().record().progress["std"].events[event].done == 1;
  }
  // Counts journal lines containing the text. With "play sfx" in front it counts starts alone; the
  // bare sound name would match stop lines as well.
  int Sounded(const std::string& part) {
    int n = 0;
    for (const std::string& line : rig.platform().sound().Journal())
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  std::vector<std::string> texts;
};

TEST_F(MagnifierTest, HoldingTheLensOverTheSpotPlaysTheRuneAndCompletesTheEvent) {
  GrabAndMove(400, 500);
  EXPECT_TRUE(Carried());
  EXPECT_FALSE(HasItem());
  EXPECT_THAT(loupe().calls, ElementsAre("Show"));
  EXPECT_THAT(texts, ElementsAre("bbt_loupe_active"));
  EXPECT_DOUBLE_EQ(Lens(), 1.0);
  EXPECT_FALSE(RunePlaying());

  OverSpot();
  EXPECT_TRUE(RunePlaying());
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(kRune, Num::alp), 1.0);
  EXPECT_EQ(Sounded("play sfx audio/aud_find_rune"), 1);
  // The pointer is already there, so this sends four moves to the same point.
  OverSpot();  // further steps on the spot do not start it again
  EXPECT_EQ(Sounded("play sfx audio/aud_find_rune"), 1);

  // Outlasts the half-second rune. The drag then ends without a mouse release, and the item is
  // back in the inventory.
  rig.Wait(0.6);
  EXPECT_FALSE(Carried());
  EXPECT_EQ(hall().runs, 1);
  EXPECT_TRUE(Done(kEvent));
  EXPECT_EQ(Sounded("play sfx audio/aud_get_inv_sfx"), 1);
  EXPECT_TRUE(HasItem());
  EXPECT_THAT(loupe().calls, ElementsAre("Show", "Hide"));
  EXPECT_DOUBLE_EQ(Lens(), 0.0);

  // The player lets go afterwards: nothing is dropped twice.
  Release();
  EXPECT_TRUE(HasItem());
  EXPECT_THAT(loupe().calls, ElementsAre("Show", "Hide"));
}

TEST_F(MagnifierTest, LeavingTheSpotEarlyStopsTheRuneAndComingBackRestartsIt) {
  GrabAndMove(400, 500);
  OverSpot();
  rig.Wait(0.25);
  EXPECT_GT(RuneFrame(), 0.0);
  Away();
  EXPECT_FALSE(RunePlaying());
  EXPECT_DOUBLE_EQ(RuneFrame(), 0.0);
  EXPECT_DOUBLE_EQ(rig.scene().GetNum(kRune, Num::alp), 0.0);
  // Twice the rune's length, so a completion left pending from the interrupted run would show up
  // here.
  rig.Wait(1.0);
  EXPECT_FALSE(Done(kEvent));
  EXPECT_TRUE(Carried());

  OverSpot();
  EXPECT_TRUE(RunePlaying());
  // The second visit starts from frame 0. The 0.25 s already watched does not count towards
  // completion.
  EXPECT_DOUBLE_EQ(RuneFrame(), 0.0);
  EXPECT_EQ(Sounded("play sfx audio/aud_find_rune"), 2);
  rig.Wait(0.25);
  // Dropped in mid-run: the rune and its sound stop, the item returns, and the further second
  // shows that nothing completes later.
  Release();
  EXPECT_FALSE(RunePlaying());
  EXPECT_TRUE(HasItem());
  EXPECT_GE(Sounded("stop audio/aud_find_rune"), 1);
  EXPECT_THAT(loupe().calls, ElementsAre("Show", "Hide"));
  rig.Wait(1.0);
  EXPECT_FALSE(Done(kEvent));
  EXPECT_EQ(hall().runs, 0);
}

TEST_F(MagnifierTest, OverASceneTheLoupeIsNotActiveAndTheItemStillComesBack) {
  rig.GotoRoom("ho_desk");
  rig.Wait(2.0);
  ASSERT_EQ(rig.room().GetCurrent(), "ho_desk");
  GrabAndMove(400, 500);
  EXPECT_FALSE(HasItem());
  EXPECT_THAT(texts, ElementsAre("bbt_loupe_not_active"));
  // The lens appears even though the loupe is not active here, while the overlay's Show and Hide
  // are never called.
  EXPECT_DOUBLE_EQ(Lens(), 1.0);
  Release();
  EXPECT_TRUE(HasItem());
  EXPECT_DOUBLE_EQ(Lens(), 0.0);
  EXPECT_THAT(loupe().calls, IsEmpty());
}

TEST_F(MagnifierTest, ADoneEventShowsTheOverlayButNothingHappensAtTheSpot) {
  // Set after the fixture has made the entry and before the grab, so the whole drag sees a
  // finished event.
  rig.world().record().progress["std"].events[kEvent].done = 1;
  GrabAndMove(400, 500);
  OverSpot();
  EXPECT_FALSE(RunePlaying());
  rig.Wait(1.0);
  // Without a rune to finish, nothing ends the drag, and the handle stays in hand until the
  // release.
  EXPECT_TRUE(Carried());
  EXPECT_EQ(hall().runs, 0);
  EXPECT_EQ(Sounded("aud_find_rune"), 0);
  Release();
  EXPECT_THAT(loupe().calls, ElementsAre("Show", "Hide"));
  EXPECT_TRUE(HasItem());
}

TEST_F(MagnifierTest, AnEventWithoutItsRoomOperationTracesAndStillGivesTheItemBack) {
  // Points the hall at the event that has an entry but no operation. The rune still plays out and
  // ends the drag; the missing operation leaves one log line and no pick-up sound.
  loupe().list["hall"] = "use_wondermagnifier_9";
  GrabAndMove(400, 500);
  OverSpot();
  rig.Wait(0.6);
  EXPECT_FALSE(Carried());
  EXPECT_EQ(rig.LogCount("the room 'rm_hall' has no operation 'use_wondermagnifier_9'"), 1);
  EXPECT_EQ(Sounded("aud_get_inv_sfx"), 0);
  EXPECT_EQ(hall().runs, 0);
  EXPECT_TRUE(HasItem());
  EXPECT_THAT(loupe().calls, ElementsAre("Show", "Hide"));
}

}  // namespace
}  // namespace game
