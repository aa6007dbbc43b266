// The expansion-file screen by the check's answer and the downloader's
// messages, in release and editor builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/expansion_notices.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Value;
using testing_support::MenuWorldRig;

// Both tests script the native side's obbCheck answer before the room is entered, then read what
// the player would see. The first runs a table of cases, each in a fresh world: it sends the
// case's messages over the bus one at a time, then compares the room, the progress text, the trace
// count and the error box. The second moves the clock in small steps to pin when the hub fades and
// when the room changes.
struct Message {
  std::string_view notice;
  Value payload;
};

struct ObbCase {
  const char* name;
  const char* answer;
  bool editor;
  std::vector<Message> messages;
  const char* room;        // on screen at the end
  const char* state_text;  // of "txt_obb_progress_download"
  // Counts the exact line for 40 of 100, so the empty progress payload in the release case adds
  // nothing and two progress messages still give 1.
  int progress_traces;
  bool error_box;
};

TEST(ObbRoomTest, TheAnswerAndTheDownloaderLeadTheScreen) {
  using namespace platform::notices;
  const Value downloading{{"stateCode", 4}, {"state", "OBB_STATE_DOWNLOADING"}};
  const Value progress{{"total", 100}, {"progress", 40}, {"remainingTime", 9}, {"speed", "x"}};
  // Any answer but "download" and "error" leaves for rm_intro, as "later" shows. After completion,
  // further messages change neither the room nor the trace count.
  const std::vector<ObbCase> cases = {
      {"ready", "ready", false, {}, "rm_intro", "", 0, false},
      {"an unknown word", "later", false, {}, "rm_intro", "", 0, false},
      {"download in a release build",
       "download",
       false,
       {{kObbStateChanged, downloading}, {kObbProgress, progress}, {kObbProgress, Value()}},
       "rm_obb",
       "",
       1,
       false},
      {"download in an editor build",
       "download",
       true,
       {{kObbStateChanged, downloading}},
       "rm_obb",
       "Downloading the game data…",
       0,
       false},
      {"complete",
       "download",
       false,
       {{kObbProgress, progress}, {kObbComplete, Value::object()}},
       "rm_intro",
       "",
       1,
       false},
      {"a message after completion",
       "download",
       true,
       {{kObbComplete, Value::object()}, {kObbProgress, progress}, {kObbStateChanged, downloading}},
       "rm_intro",
       "",
       0,
       false},
      {"error", "error", false, {}, "rm_obb", "", 0, true},
  };
  for (const ObbCase& c : cases) {
    platform::DeviceProfile device = testing_support::DeviceOn("android");
    device.editor_build = c.editor;
    MenuWorldRig rig({.rooms = {"rm_obb"}, .device = device});
    rig.Boot();
    rig.platform().bridge().SetAnswers(Value{{"obbCheck", c.answer}});
    rig.Enter("rm_obb");
    for (const Message& m : c.messages) {
      rig.rig().Run([&] { rig.platform().bus().Send(m.notice, m.payload); });
      rig.rig().Wait(0.5);
    }
    // One second outlasts the 0.1 s delay and the 0.25 s fade, so a case that leaves has changed
    // rooms by now.
    rig.rig().Wait(1.0);
    EXPECT_EQ(rig.rig().room().GetCurrent(), c.room) << c.name;
    // The string_view compares characters; two plain const char pointers would be compared by
    // address.
    if (std::string_view(c.room) == "rm_intro") {
      // The hide step fades the hub out to nothing, not to its first key.
      EXPECT_EQ(rig.platform().scene().GetNum("obj_obb_hub", platform::Num::alp), 0.0) << c.name;
    }
    if (std::string_view(c.room) == "rm_obb") {
      EXPECT_EQ(rig.Text("txt_obb_progress_download"), c.state_text) << c.name;
    }
    EXPECT_EQ(rig.rig().LogCount("[menu::obb] download 40 of 100"), c.progress_traces) << c.name;
    EXPECT_EQ(rig.BoxOpen("obberror"), c.error_box) << c.name;
  }
}

// With the file there the screen goes on 0.1 s after the check, its hub
// fading from 0.1 to nothing on the way; a completed download leaves alike.
TEST(ObbRoomTest, ThePresentFileLeavesATenthOfASecondAfterTheCheck) {
  using platform::notices::kObbComplete;
  for (const char* answer : {"ready", "download"}) {
    SCOPED_TRACE(answer);
    MenuWorldRig rig({.rooms = {"rm_obb"}, .device = testing_support::DeviceOn("android")});
    rig.Boot();
    rig.platform().bridge().SetAnswers(Value{{"obbCheck", answer}});
    rig.rig().GotoRoom("rm_obb");
    const std::string asked = std::string("[menu::obb] expansion file: '") + answer + "'";
    // Stepping frame by frame, for at most 2 s, stops on the tick that traces the answer, so the
    // times below count from the check itself.
    for (int tick = 0; tick < 120 && rig.rig().LogCount(asked) == 0; ++tick)
      rig.platform().Advance(1.0 / 60.0);
    ASSERT_EQ(rig.rig().LogCount(asked), 1);
    if (std::string_view(answer) == "download") {
      // A second passes before completion and the hub must still be near 0.1 afterwards, which
      // shows that the delay runs from the completion and not from the check.
      rig.platform().Advance(1.0);
      rig.rig().Run([&] { rig.platform().bus().Send(kObbComplete, Value::object()); });
    }
    platform::SceneGraph& scene = rig.platform().scene();
    // The alpha falls by 0.1 in 0.1 s, so one frame of 1/60 s moves it by about 0.017, which the
    // tolerance of 0.02 covers.
    EXPECT_NEAR(scene.GetNum("obj_obb_hub", platform::Num::alp), 0.1, 0.02);
    rig.platform().Advance(0.05);
    EXPECT_NEAR(scene.GetNum("obj_obb_hub", platform::Num::alp), 0.05, 0.02);
    EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_obb");
    // 0.05 + 0.06 = 0.11 s, just past the end of the fade.
    rig.platform().Advance(0.06);
    EXPECT_EQ(scene.GetNum("obj_obb_hub", platform::Num::alp), 0.0);
    EXPECT_EQ(rig.platform().scene().ParentName("obj_obb_hub"), "rm_obb");
    // The switch asked for at 0.1 s fades through black for 0.25 s.
    rig.platform().Advance(0.2);
    // 0.31 s have passed, short of 0.1 + 0.25 = 0.35 s; the next step reaches 0.39 s.
    EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_obb");
    rig.platform().Advance(0.08);
    EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_intro");
  }
}

}  // namespace
}  // namespace game
