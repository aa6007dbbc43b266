// The bot's drag of an item onto its use place, in a running bot's world:
// the order of presses and releases, what the drop handler sees, and the
// waits for an item that the game has not released yet.
#ifdef HOG_CHEATS

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/bot/bot_rig.h"

namespace {

using platform::InputEvent;
using platform::Num;
using testing_support::BotRun;
using testing_support::BotRunSetup;

constexpr const char* kItem = "spr_botdrag_item";
constexpr const char* kPlace = "spr_botdrag_place";
// The item's start, the place and the held position all differ, so a position in the journal or
// from ItemAt tells which of them the item was at.
constexpr platform::Vec2 kItemAt{300.0, 300.0};
constexpr platform::Vec2 kPlaceAt{700.0, 300.0};
// Where the item is held when its drop is due, away from the place.
constexpr platform::Vec2 kHeldAt{650.0, 280.0};

// A running bot whose next step is far away, beside an item and a place of
// its own on the HUD, out of the room that the bot touches; every press,
// release, drop and end goes to a journal.
class BotDragDropRig {
 public:
  // The huge step wait keeps the step loop from acting during a test. Speed 1 keeps the time scale
  // at one, where the default of 5 would make the drop fall due at another point of the waits
  // below.
  BotDragDropRig() : run_(BotRunSetup{.settings = {{"speed", "1"}, {"step_wait_time", "1000"}}}) {
    run_.Play(0.0);
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start is
    // recorded here and the setup still goes on.
    EXPECT_TRUE(run_.Bot() && run_.Bot()->Running()) << "the first step ended the run";
    run_.rig().Run([&] {
      Make(kItem, kItemAt);
      Make(kPlace, kPlaceAt);
      Listen(kItem, InputEvent::MouseDown, "down item");
      Listen(kItem, InputEvent::MouseUp, "up item");
      Listen(kPlace, InputEvent::MouseDown, "down place");
      Listen(kPlace, InputEvent::MouseUp, "up place");
      ListenToDrops();
    });
  }

  // The result says whether the use was accepted, not that the drop has happened. Completion shows
  // as "end" in the journal, either during this call, when the bot merely waits for the item, or
  // later, after the drop.
  bool Use() {
    bool ok = false;
    run_.rig().Run([&] {
      auto journal = journal_;
      ok = run_.Bot()->TryObjUse(kItem, kPlace, [journal] { journal->push_back("end"); });
    });
    return ok;
  }
  void Wait(double seconds) { run_.rig().Wait(seconds); }
  // Writes the position straight into the scene, in place of a pointer that carries the item.
  void Hold(platform::Vec2 at) {
    scene().SetNum(kItem, Num::pos_x, at.x);
    scene().SetNum(kItem, Num::pos_y, at.y);
  }
  platform::Vec2 ItemAt() {
    return {scene().GetNum(kItem, Num::pos_x), scene().GetNum(kItem, Num::pos_y)};
  }
  platform::SceneGraph& scene() { return run_.rig().scene(); }
  BotRun& run() { return run_; }
  std::vector<std::string>& journal() { return *journal_; }

 private:
  // The input rectangle is centred on the position, so the place at (700, 300) takes input from
  // 680 to 720 across. Num::drag is not set here; a test that wants a draggable item has to switch
  // it on itself.
  void Make(const char* name, platform::Vec2 at) {
    scene().Create(platform::ObjectKind::Spr, name, platform::roots::kInterface);
    for (auto [n, v] : std::vector<std::pair<Num, double>>{{Num::pos_x, at.x},
                                                           {Num::pos_y, at.y},
                                                           {Num::inputrect_init, 1.0},
                                                           {Num::inputrect_x, -20.0},
                                                           {Num::inputrect_y, -20.0},
                                                           {Num::inputrect_w, 40.0},
                                                           {Num::inputrect_h, 40.0},
                                                           {Num::input, 1.0}})
      scene().SetNum(name, n, v);
  }

  void Listen(const char* name, InputEvent e, std::string line) {
    // The handler shares ownership of the journal instead of holding the rig, so it can still
    // write while the rig is being torn down.
    auto journal = journal_;
    scene().SetHandler(
        name, e,
        platform::Handler{run_.rig().platform().lifetime().Current(),
                          [journal, line](const platform::Value&) { journal->push_back(line); }});
  }

  // The drop is written with where the item lies when the game hears it.
  void ListenToDrops() {
    auto journal = journal_;
    // Unlike the journal, the scene is borrowed from run_, so this handler must not be called once
    // the run is gone.
    platform::SceneGraph* graph = &scene();
    scene().SetHandler(
        kItem, InputEvent::Drop,
        platform::Handler{run_.rig().platform().lifetime().Current(),
                          [journal, graph](const platform::Value& sender) {
                            journal->push_back(fmt::format("drop on {} at {},{}",
                                                           sender.value("target", std::string()),
                                                           graph->GetNum(kItem, Num::pos_x),
                                                           graph->GetNum(kItem, Num::pos_y)));
                          }});
  }

  BotRun run_;
  // Declared after run_, so it exists before the constructor's body hands copies to the handlers.
  // It is also destroyed before run_, which does no harm because those copies keep the vector
  // alive.
  std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
};

TEST(BotDragDrop, APickedItemIsDroppedByASecondPressAndARealDragByTheRelease) {
  struct Case {
    const char* name;
    bool real_drag;
    std::vector<std::string> journal;
    bool button_down_after;
  };
  // The place's own position, although the test holds the item at (650, 280) when the drop is due:
  // the bot puts the item on the place for the handler's sake.
  const std::string drop = "drop on spr_botdrag_place at 700,300";
  // A picked item is dropped by a press with no release after it, so the button stays down. A real
  // drag ends in a release, which the place hears as well, between the drop and "end".
  const std::vector<Case> cases = {
      {"picked: press, move, press", false, {"down item", drop, "end"}, true},
      {"real drag: press, move, release", true, {"down item", drop, "up place", "end"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotDragDropRig rig;
    rig.scene().SetNum(kItem, Num::drag, 1.0);
    rig.scene().SetNum(kItem, Num::realdrag, c.real_drag ? 1.0 : 0.0);
    ASSERT_TRUE(rig.Use());
    EXPECT_EQ(rig.run().rig().platform().input().Dragged(), kItem);
    EXPECT_EQ(rig.journal(), std::vector<std::string>{"down item"});
    // Wherever the item is held, the drop logic finds it on the place.
    rig.Wait(0.3);
    rig.Hold(kHeldAt);
    // After 0.3 + 0.3 = 0.6 seconds the drop must still be pending; the next 0.1 has to bring it.
    // A change of the bot's drop delay needs these waits changed too.
    rig.Wait(0.3);
    EXPECT_EQ(rig.journal(), std::vector<std::string>{"down item"}) << "the drop came early";
    rig.Wait(0.1);
    EXPECT_EQ(rig.journal(), c.journal);
    EXPECT_FALSE(rig.run().rig().platform().input().Dragging());
    EXPECT_EQ(rig.run().rig().platform().input().ButtonDown(), c.button_down_after);
    // The move onto the place lasts only for the drop handler; afterwards the item is back where
    // it was held.
    EXPECT_DOUBLE_EQ(rig.ItemAt().x, kHeldAt.x);
    EXPECT_DOUBLE_EQ(rig.ItemAt().y, kHeldAt.y);
    // The one-shot drop handler has put the game's own back.
    rig.journal().clear();
    // Calls the drop handler by hand with another target. The game's own line must appear, with
    // the item's present position and without a second "end".
    rig.run().rig().Run([&] {
      rig.run().rig().platform().input().Call(kItem, InputEvent::Drop, {{"target", "x"}});
    });
    EXPECT_EQ(rig.journal(), std::vector<std::string>{"drop on x at 650,280"});
  }
}

TEST(BotDragDrop, ADropThatIsDueSendsNothingForAGoneItemAndNothingAtAllAfterAStop) {
  // The meanwhile function changes the world between the accepted use and the moment its drop
  // falls due.
  struct Case {
    const char* name;
    std::function<void(BotDragDropRig&)> meanwhile;
    std::vector<std::string> journal;
  };
  // The two cases differ in "end": a vanished item must still report it, or the step loop would
  // wait forever, while a stopped run must not, since its loop is over.
  const std::vector<Case> cases = {
      {"the item is gone: no press, the step loop goes on",
       [](BotDragDropRig& rig) { rig.run().rig().Run([&] { rig.scene().Delete(kItem); }); },
       {"down item", "end"}},
      {"the run has stopped: the old run's drop does nothing",
       [](BotDragDropRig& rig) {
         rig.run().rig().Run([&] { rig.run().Bot()->BotTryStartStop(); });
       },
       {"down item"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotDragDropRig rig;
    rig.scene().SetNum(kItem, Num::drag, 1.0);
    ASSERT_TRUE(rig.Use());
    // At 0.3 seconds the drop is still pending, so the change comes in time; the later wait of 1.0
    // goes well past the due time.
    rig.Wait(0.3);
    c.meanwhile(rig);
    rig.Wait(1.0);
    EXPECT_EQ(rig.journal(), c.journal);
  }
}

TEST(BotDragDrop, AnItemTheGameHasNotReleasedIsWaitedForThreeTimesThenSwitchedOn) {
  struct Case {
    const char* name;
    Num off;
  };
  for (const Case& c : std::vector<Case>{{"input off", Num::input}, {"drag off", Num::drag}}) {
    SCOPED_TRACE(c.name);
    BotDragDropRig rig;
    rig.scene().SetNum(kItem, Num::drag, 1.0);
    rig.scene().SetNum(kItem, c.off, 0.0);
    // The first three uses succeed and call "end" at once, but start no drag and leave the switch
    // at 0, which gives the game time to release the item itself.
    for (int call = 1; call <= 3; ++call) {
      ASSERT_TRUE(rig.Use()) << call;
      EXPECT_EQ(rig.scene().GetNum(kItem, c.off), 0.0) << call;
    }
    EXPECT_EQ(rig.journal(), (std::vector<std::string>{"end", "end", "end"}));
    // The fourth use turns the switch on and ends without a drag, hence the fourth "end"; the
    // fifth one picks the item up.
    ASSERT_TRUE(rig.Use());
    EXPECT_EQ(rig.scene().GetNum(kItem, c.off), 1.0);
    EXPECT_EQ(rig.journal().size(), 4u);
    EXPECT_FALSE(rig.run().rig().platform().input().Dragging());
    ASSERT_TRUE(rig.Use());
    EXPECT_EQ(rig.run().rig().platform().input().Dragged(), kItem);
  }
}

// A refused use returns false and never calls its end callback, even after a second, so the caller
// has to carry on from the return value.
TEST(BotDragDrop, AUseWithoutItsItemOrItsPlaceFails) {
  for (const char* gone : {kItem, kPlace}) {
    SCOPED_TRACE(gone);
    BotDragDropRig rig;
    rig.scene().SetNum(kItem, Num::drag, 1.0);
    rig.run().rig().Run([&] { rig.scene().Delete(gone); });
    EXPECT_FALSE(rig.Use());
    rig.Wait(1.0);
    EXPECT_EQ(rig.journal(), std::vector<std::string>{});
  }
}

}  // namespace

#endif  // HOG_CHEATS
