// The expansion-file screen by the check's answer and the downloader's
// messages, in release and editor builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/expansion_notices.h"
#include "rigs/menu_world_rig.h"

namespace game {
namespace {

using platform::Value;
using testing_support::MenuWorldRig;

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
  int progress_traces;
  bool error_box;
};

TEST(ObbRoomTest, TheAnswerAndTheDownloaderLeadTheScreen) {
  using namespace platform::notices;
  const Value downloading{{"stateCode", 4}, {"state", "OBB_STATE_DOWNLOADING"}};
  const Value progress{{"total", 100}, {"progress", 40}, {"remainingTime", 9}, {"speed", "x"}};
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
    rig.rig().Wait(1.0);
    EXPECT_EQ(rig.rig().room().GetCurrent(), c.room) << c.name;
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

}  // namespace
}  // namespace game
