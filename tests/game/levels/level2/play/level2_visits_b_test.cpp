// Chapter 2's visits 5 to 7 played by input and the clock, from the door
// scene's end into Theresa's room to the way into the forest: the closet,
// the treat mixed in the pharmacy, the memory pairs, the moon code, the
// books and the route, every hint checked before each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/play/visit_05_theresasroom_closet.h"
#include "game/levels/level2/play/visit_06_pharmacy_treat.h"
#include "game/levels/level2/play/visit_07_theresasroom_forest.h"
#include "game/shared/hubs.h"
#include "support/level2_play.h"
#include "support/play_reload_compare.h"
#include "support/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

constexpr const char* kFirstEvent = "see_animkeeperhouse";
constexpr const char* kLastEvent = "opn_forest2";

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

// The events the walkthrough lists before this run's first one, all done
// by the visits before it.
std::vector<std::string> DoneBefore(const std::vector<std::string>& events) {
  const auto first = std::find(events.begin(), events.end(), kFirstEvent);
  return {events.begin(), first};
}

// This run's own events, in the walkthrough's order.
std::vector<std::string> OwnEvents(const std::vector<std::string>& events) {
  const auto first = std::find(events.begin(), events.end(), kFirstEvent);
  const auto last = std::find(first, events.end(), kLastEvent);
  return {first, last == events.end() ? last : last + 1};
}

// The reload comparison, the room given a moment after the load: Theresa's
// room plays the potion's animation again as it loads.
void CompareAfterTheLoad(PlayRig& rig, const std::string& point,
                         const PlayScriptRunner::Restart& restart) {
  testing_support::CompareAcrossTheReload(rig, point, [&] {
    restart();
    rig.Wait(1.5);
  });
}

void PlayVisits(const testing_support::PlaySetup& setup) {
  namespace visits = testing_support::level2_visits;
  PlayRig rig(setup);
  PlayScriptRunner runner(rig, CompareAfterTheLoad);
  const std::vector<std::string> events = testing_support::WalkthroughEvents(rig, "level2");
  ASSERT_NE(std::find(events.begin(), events.end(), kFirstEvent), events.end());
  rig.BeginSaved(testing_support::Level2StartRecord(
      rig, {.done = DoneBefore(events), .room = "rm_theresasroom"}));
  ASSERT_TRUE(runner.Run(testing_support::Joined({visits::Visit05TheresasroomCloset(),
                                                  visits::Visit06PharmacyTreat(),
                                                  visits::Visit07TheresasroomForest()})));
  EXPECT_TRUE(runner.WrongHints().empty()) << Lines(runner.WrongHints());
  for (const std::string& e : OwnEvents(events)) EXPECT_TRUE(rig.IsDone(e)) << e;
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), "rm_forest2");
}

TEST(Level2PlayVisitsB, TheresasRoomAndThePharmacyPlayThroughByInputOnADesktop) {
  PlayVisits(testing_support::Level2PlaySetup());
}

TEST(Level2PlayVisitsB, TheresasRoomAndThePharmacyPlayThroughByInputOnAPhone) {
  PlayVisits(testing_support::Level2PlaySetup(testing_support::PhoneDevice()));
}

}  // namespace
