// Chapter 2's first four visits played as a player plays them, from the
// square's first entry after chapter 1 to the door into Theresa's room:
// every hint checked before each step, input free after it, no fault in the
// log, and the pharmacy compared across a reload with the gear lock
// part-way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/play/visit_01_square.h"
#include "game/levels/level2/play/visit_02_pharmacy_to_glasses.h"
#include "game/levels/level2/play/visit_03_square_plaques_to_pendulum.h"
#include "game/levels/level2/play/visit_04_pharmacy_pendulum_to_door.h"
#include "game/shared/hubs.h"
#include "support/level2_play.h"
#include "support/play_reload_compare.h"
#include "support/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

std::vector<testing_support::PlayStep> Script() {
  namespace visits = testing_support::level2_visits;
  return testing_support::Joined(
      {visits::Visit01Square(), visits::Visit02PharmacyToGlasses(),
       visits::Visit03SquarePlaquesToPendulum(), visits::Visit04PharmacyPendulumToDoor()});
}

// The walkthrough's events from the first row to the door into Theresa's
// room, in file order: the events these four visits do.
std::vector<std::string> EventsToTheDoor(PlayRig& rig) {
  std::vector<std::string> events;
  for (const std::string& e : testing_support::WalkthroughEvents(rig, "level2")) {
    events.push_back(e);
    if (e == "opn_theresasroom") break;
  }
  return events;
}

// The wrong hints that name one of these visits' own rows. A hint at a row
// of a later visit says that visit's segment is not yet in this file; its
// own run checks it.
std::vector<std::string> OwnWrongHints(const std::vector<std::string>& wrong,
                                       const std::vector<std::string>& own) {
  std::vector<std::string> out;
  for (const std::string& line : wrong)
    for (const std::string& e : own)
      if (line.find("hint '" + e + "'") != std::string::npos) {
        out.push_back(line);
        break;
      }
  return out;
}

void PlayVisits(const platform::DeviceProfile& device) {
  PlayRig rig(testing_support::Level2PlaySetup(device));
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  rig.BeginSaved(testing_support::Level2StartRecord(rig));
  ASSERT_TRUE(runner.Run(Script()));
  const std::vector<std::string> own = EventsToTheDoor(rig);
  EXPECT_TRUE(OwnWrongHints(runner.WrongHints(), own).empty()) << Lines(runner.WrongHints());
  for (const std::string& e : own) EXPECT_TRUE(rig.IsDone(e)) << e;
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom().value_or(""), "rm_theresasroom");
}

TEST(Level2PlayVisitsA, TheSquareAndThePharmacyPlayToTheDoorOnADesktop) { PlayVisits({}); }

// As `--platform android --device phone`.
TEST(Level2PlayVisitsA, TheSquareAndThePharmacyPlayToTheDoorOnAPhone) {
  PlayVisits(testing_support::PhoneDevice());
}

}  // namespace
