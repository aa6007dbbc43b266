// What the launch shows besides the new player's path: a damaged profile's
// report, and the start-up room's information box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MenuRig;

constexpr std::string_view kBroken = "{ \"name\": broken";

// The records of the profile folder (not its list), as written so far.
std::vector<std::filesystem::path> RecordFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("profiles.")) continue;
    if (name.ends_with(".json") || name.ends_with(".json.bak")) files.push_back(entry.path());
  }
  return files;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MenuLaunch, ADamagedProfileOpensCorruptAndItsBytesAreKeptAside) {
  MenuRig rig;
  rig.Run([](World& w) {
    w.platform().profiles().Add("Ann");
    w.platform().profiles().SetCurrent("Ann");
    w.hubs().common.SaveAll();
  });
  rig.platform().bridge().Call("setConsent", Value{{"value", 1}});
  rig.Restart();
  const std::filesystem::path folder = rig.dir().path() / "data" / "profiles";
  const std::vector<std::filesystem::path> records = RecordFiles(folder);
  ASSERT_FALSE(records.empty());
  for (const auto& file : records) std::ofstream(file, std::ios::trunc) << kBroken;

  rig.Advance(40.0);  // logos and video, then the menu's launch checks
  ASSERT_EQ(rig.Current(), "rm_menu");
  ASSERT_TRUE(rig.WindowOpen("common"));
  EXPECT_THAT(rig.platform().scene().GetParam("txt_dialog_common", "text").get<std::string>(),
              testing::EndsWith("corrupt"));
  EXPECT_EQ(rig.platform().profiles().Names(), std::vector<std::string>{"Ann"});
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") == std::string::npos) continue;
    ++aside;
    EXPECT_EQ(Contents(entry.path()), kBroken);
  }
  EXPECT_EQ(aside, static_cast<int>(records.size()));
}

TEST(MenuLaunch, TheInfoBoxShowsTheUserIdOnlyToDevelopersAndTracesOnce) {
  for (const bool cheat : {false, true}) {
    SCOPED_TRACE(cheat ? "cheat build" : "player's build");
    platform::DeviceProfile device;
    device.cheat_build = cheat;
    MenuRig rig({.device = device, .answers = Value{{"getUserId", "u-42"}}});
    rig.Advance(0.5);
    ASSERT_EQ(rig.Current(), "rm_intro");
    platform::SceneGraph& scene = rig.platform().scene();
    // The network coming back fills the box; each time, with one trace line.
    for (int i = 0; i < 2; ++i) {
      rig.platform().bus().Send(platform::notices::kConnectionRestored);
      rig.Advance(0.1);
    }
    EXPECT_EQ(rig.LogCount("[Info] client: "), 1);
    EXPECT_EQ(scene.GetNum("obj_intro_dbg_info", Num::alp), 1.0);
    EXPECT_THAT(scene.GetParam("txt_menu_version_server", "text").get<std::string>(),
                testing::StartsWith("server:"));
    EXPECT_THAT(scene.GetParam("txt_menu_version_game_client", "text").get<std::string>(),
                testing::StartsWith("client:"));
    EXPECT_EQ(scene.GetParam("txt_menu_user_id", "text").get<std::string>(),
              cheat ? "user ID: u-42" : "");
    // Outside developer builds the id stays out of the log as well.
    if (!cheat) {
      EXPECT_EQ(rig.LogCount("u-42"), 0);
    }
  }
}

}  // namespace
}  // namespace game::menu
