// The progress event bus: its edge cases and the worked example of the tree
// house, as one table of scenes.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/common/event_bus.h"
#include "game/shared/hubs.h"
#include "support/framework/framework_rig.h"

namespace {

using game::EventBus;

// A bus with a room on screen, open zones and a record of what ran.
struct Scene {
  platform::Log log;
  game::CmnState state;
  std::string room;
  // Labels in the order the handlers ran. Cases also push "|" by hand, so an expected list shows
  // which step of the play a run belongs to.
  std::vector<std::string> runs;
  // Declared last because its initialisers use the members above, which are therefore built before
  // it and destroyed after it. The lambda reads `room` when called, so a case can change rooms
  // midway. It holds `this`, so a Scene has to stay where it was built.
  EventBus bus{state, [this] { return room; }, log};

  // Registers a handler that records `label`, then runs `then`.
  void Sub(const std::string& event, const std::string& label, std::optional<std::string> owner,
           std::function<void()> then = {}) {
    bus.AddSubscriber(
        event,
        [this, label, then] {
          // The label goes in before `then` runs, so a handler that fires another event is listed
          // ahead of whatever that firing runs.
          runs.push_back(label);
          if (then) then();
        },
        std::move(owner));
  }
  void Fire(const std::string& event, std::optional<std::string> owner = std::nullopt) {
    bus.CallEventHandler(event, std::move(owner));
  }
  // Bottom zone first: the last name is the top zone, which a case can close with pop_back.
  void Zones(std::vector<std::string> zones) { state.list_zz = std::move(zones); }
};

struct BusCase {
  const char* name;
  std::function<void(Scene&)> play;
  std::vector<std::string> runs;
  std::vector<std::string> queued;  // owners left in the queue, front first
};

// The tree house registers for "get_woodspirit" an instant handler (the item),
// one of its zone "zz_stove2", then one of its own.
void TreeHouse(Scene& s) {
  // Entries are queued in the order they are registered, so the instant one is met before the
  // other two by the first scan, whichever owner that scan is for.
  s.Sub("get_woodspirit", "inv", std::nullopt);
  s.Sub("get_woodspirit", "zone", "zz_stove2");
  s.Sub("get_woodspirit", "room", "rm_treehouse");
  s.room = "rm_treehouse";
}

const std::vector<BusCase>& Cases() {
  static const std::vector<BusCase> cases = {
      {"tree house, zone open: the zone's scan runs the instant then its own, the room's last",
       [](Scene& s) {
         TreeHouse(s);
         s.Zones({"zz_stove2"});
         s.Fire("get_woodspirit");
       },
       {"inv", "zone", "room"},
       {}},
      {"tree house, zone closed: the zone's entry waits for the zone to open",
       [](Scene& s) {
         TreeHouse(s);
         s.Fire("get_woodspirit");
         s.runs.push_back("|");
         s.bus.CallRoomEventHandlers("zz_stove2");
       },
       {"inv", "room", "|", "zone"},
       {}},
      {"tree house, fired twice while closed: the zone's entry is queued and runs once",
       [](Scene& s) {
         TreeHouse(s);
         s.Fire("get_woodspirit");
         // "inv" and "room" left the queue when they ran, so this firing queues them again. "zone"
         // is still waiting and is not added a second time, hence the single "zone" after the
         // mark.
         s.Fire("get_woodspirit");
         s.runs.push_back("|");
         s.bus.CallRoomEventHandlers("zz_stove2");
       },
       {"inv", "room", "inv", "room", "|", "zone"},
       {}},
      {"tree house reloaded done, another start room: each runs when its owner is entered",
       [](Scene& s) {
         TreeHouse(s);
         // Queues the three entries without running them. Each later call then takes the instant
         // entries and those of the owner it is given; `room` stays "rm_treehouse" even while
         // "rm_hall" is being entered.
         s.bus.AddSubscribersToQueue("get_woodspirit");
         s.bus.CallRoomEventHandlers("rm_hall");
         s.runs.push_back("|");
         s.bus.CallRoomEventHandlers("rm_treehouse");
         s.runs.push_back("|");
         s.bus.CallRoomEventHandlers("zz_stove2");
       },
       {"inv", "|", "room", "|", "zone"},
       {}},
      {"tree house reloaded done, it is the start room",
       [](Scene& s) {
         TreeHouse(s);
         s.bus.AddSubscribersToQueue("get_woodspirit");
         s.bus.CallRoomEventHandlers("rm_treehouse");
       },
       {"inv", "room"},
       {"zz_stove2"}},
      {"a handler registered twice runs twice per firing",
       [](Scene& s) {
         s.room = "rm_a";
         s.Sub("e", "x", "rm_a");
         // Equal event, label and owner still make a second entry. Only an entry that is already
         // waiting is kept from being queued again, so two entries and two firings give four runs.
         s.Sub("e", "x", "rm_a");
         s.Fire("e");
         s.Fire("e");
       },
       {"x", "x", "x", "x"},
       {}},
      {"one entry fired twice before its owner is entered runs once",
       [](Scene& s) {
         s.room = "rm_b";
         s.Sub("e", "x", "rm_a");
         s.Fire("e");
         s.Fire("e");
         s.bus.CallRoomEventHandlers("rm_a");
       },
       {"x"},
       {}},
      {"an explicit owner runs at once, the zones and the room only their instant entries",
       [](Scene& s) {
         s.room = "rm_a";
         s.Zones({"zz_a"});
         s.Sub("e", "i", std::nullopt);
         s.Sub("e", "z", "zz_a");
         s.Sub("e", "r", "rm_a");
         s.Sub("e", "o", "rm_other");
         s.Fire("e", "rm_other");
       },
       {"i", "o"},
       {"zz_a", "rm_a"}},
      {"three zones are scanned bottom to top, then the room",
       [](Scene& s) {
         s.room = "rm_a";
         s.Zones({"zz_1", "zz_2", "zz_3"});
         // Registered out of order on purpose: the queue is top, middle, room, instant, bottom.
         // The scan for "zz_1" passes the first three and runs instant and bottom; the scans for
         // "zz_2", "zz_3" and the room then take one entry each.
         s.Sub("e", "top", "zz_3");
         s.Sub("e", "middle", "zz_2");
         s.Sub("e", "room", "rm_a");
         s.Sub("e", "instant", std::nullopt);
         s.Sub("e", "bottom", "zz_1");
         s.Fire("e");
       },
       {"instant", "bottom", "middle", "top", "room"},
       {}},
      {"a nested firing for the room runs before the first event's remaining handlers",
       [](Scene& s) {
         s.room = "rm_a";
         // Once "a1" has left the queue, firing "e2" makes it a2, b. The nested scan is for
         // "rm_a", so it passes "a2", which belongs to "rm_desk", and runs "b"; the outer scan
         // then resumes with "a2".
         s.Sub("e1", "a1", "rm_desk", [&s] { s.Fire("e2"); });
         s.Sub("e1", "a2", "rm_desk");
         s.Sub("e2", "b", "rm_a");
         s.Fire("e1", "rm_desk");
       },
       {"a1", "b", "a2"},
       {}},
      {"a nested scan of the same owner reaches the entries queued ahead first",
       [](Scene& s) {
         s.room = "rm_a";
         // Here the nested scan has the same owner as the outer one. It finds a2, b and runs both,
         // leaving the outer scan nothing to do.
         s.Sub("e1", "a1", "rm_a", [&s] { s.Fire("e2"); });
         s.Sub("e1", "a2", "rm_a");
         s.Sub("e2", "b", "rm_a");
         s.Fire("e1");
       },
       {"a1", "a2", "b"},
       {}},
      {"a lower zone's handler closes the top zone: its entries stay queued",
       [](Scene& s) {
         s.room = "rm_a";
         s.Zones({"zz_1", "zz_2"});
         // The firing must notice a zone list that changes under it: "zz_2" is gone by the time
         // its turn comes, so "top" is not run and remains queued.
         s.Sub("e", "close", "zz_1", [&s] { s.state.list_zz->pop_back(); });
         s.Sub("e", "top", "zz_2");
         s.Fire("e");
       },
       {"close"},
       {"zz_2"}},
      {"a hidden-object scene's handler waits until the scene is entered",
       [](Scene& s) {
         s.room = "rm_a";
         s.Sub("e", "ho", "ho_desk");
         s.Fire("e");
         s.runs.push_back("|");
         s.room = "ho_desk";
         s.bus.CallRoomEventHandlers("ho_desk");
       },
       {"|", "ho"},
       {}},
      {"last_called_event names the running handler's event, also when nested",
       [](Scene& s) {
         s.room = "rm_a";
         auto seen = [&s] { s.runs.push_back("@" + s.state.last_called_event.value_or("-")); };
         s.Sub("e1", "a1", "rm_a", [&s, seen] {
           seen();
           // The nested firing sets the last event to "e2" and nothing puts "e1" back, so the
           // second look records "@e2" although a handler of "e1" is still running.
           s.Fire("e2");
           seen();
         });
         s.Sub("e2", "b", "rm_a", seen);
         s.Fire("e1");
       },
       {"a1", "@e1", "b", "@e2", "@e2"},
       {}},
      {"a handler that fires its own event queues itself again",
       [](Scene& s) {
         s.room = "rm_a";
         s.Sub("e", "x", "rm_a", [&s] {
           // The entry leaves the queue before its handler runs, which lets the handler queue it
           // again. The size is 1 only during the first run; without this check the handler would
           // fire itself without end.
           if (s.runs.size() == 1) s.Fire("e");
         });
         s.Fire("e");
       },
       {"x", "x"},
       {}},
      {"entries removed before the outer scan's position make it pass over as many",
       [](Scene& s) {
         s.room = "rm_a";
         s.Sub("e", "A", "zz_1");
         // The outer scan runs "B" at position 1, leaving A, C, D. The nested scan removes "A", so
         // position 1 of C, D is now "D", and "C" stays queued for "rm_a".
         s.Sub("e", "B", "rm_a", [&s] { s.Fire("none", "zz_1"); });
         s.Sub("e", "C", "rm_a");
         s.Sub("e", "D", "rm_a");
         s.Fire("e");
       },
       {"B", "A", "D"},
       {"rm_a"}},
      {"an event without handlers still runs the waiting instant entries",
       [](Scene& s) {
         s.Sub("e", "i", std::nullopt);
         s.Sub("e", "r", "rm_a");
         s.bus.AddSubscribersToQueue("e");
         s.Fire("nobody");
       },
       {"i"},
       {"rm_a"}},
      {"an entry registered after its event fired waits for the next firing",
       [](Scene& s) {
         s.room = "rm_a";
         s.Fire("e");
         // The first firing found no entry to queue, and registering does not make up for a past
         // event.
         s.Sub("e", "late", "rm_a");
         s.runs.push_back("|");
         s.Fire("e");
       },
       {"|", "late"},
       {}},
  };
  return cases;
}

TEST(EventBus, EdgeCaseTable) {
  for (const BusCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new Scene for each case, so no entry, queue or zone carries over to the next.
    Scene s;
    c.play(s);
    EXPECT_EQ(s.runs, c.runs);
    // Checked beside the runs because a handler that did not run must still be waiting, not lost.
    EXPECT_EQ(s.bus.QueuedOwners(), c.queued);
  }
}

TEST(EventBus, AnEntryWithoutAFunctionIsTracedWhenItsTurnComes) {
  Scene s;
  s.bus.AddSubscriber("e", game::EventHandler(), std::nullopt);
  s.Sub("e", "after", std::nullopt);
  // The empty entry is first in the queue. It is removed and logged, and the scan goes on to
  // "after".
  s.Fire("e");
  EXPECT_EQ(s.runs, std::vector<std::string>{"after"});
  EXPECT_EQ(s.bus.QueueSize(), 0u);
  EXPECT_TRUE(s.log.Contains("a handler of 'e' owned by 'instant' has no function"));
}

TEST(EventBus, ResetDropsRegistryQueueAndLastEvent) {
  Scene s;
  s.Sub("e", "x", "rm_a");
  s.Sub("e", "i", std::nullopt);
  // With no room set, "i" runs and "x" stays queued, so Reset has a waiting entry, a registry and
  // a last event to clear.
  s.Fire("e");
  ASSERT_EQ(s.state.last_called_event, "e");
  s.bus.Reset();
  EXPECT_EQ(s.bus.QueueSize(), 0u);
  EXPECT_FALSE(s.state.last_called_event.has_value());
  // Makes "rm_a" the room, so "x" would run now if its registration or queue entry had survived.
  // The lone "i" dates from before the reset.
  s.room = "rm_a";
  s.Fire("e");
  EXPECT_EQ(s.runs, std::vector<std::string>{"i"});
}

TEST(EventBus, IsPublishedOnCmnFromInitSubscribersOn) {
  testing_support::FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  std::vector<std::string> runs;
  rig.Run([&](game::World& w) {
    w.hubs().cmn.AddSubscriber(
        "get_key", [&runs] { runs.push_back("instant"); }, std::nullopt);
    w.hubs().cmn.AddSubscriber(
        "get_key", [&runs] { runs.push_back("room"); }, "rm_hall");
    // Registered and fired through `cmn`, then scanned through `common`: the room's entry running
    // there shows that both names reach the same queue.
    w.hubs().cmn.CallEventHandler("get_key", {});
    // No room is on screen yet: the room's entry waits, named on `common` too.
    w.hubs().common.CallRoomEventHandlers("rm_hall");
  });
  EXPECT_EQ(runs, (std::vector<std::string>{"instant", "room"}));
}

}  // namespace
