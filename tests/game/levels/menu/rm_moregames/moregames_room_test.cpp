// The more-games screen opens each entry's store page by the platform and
// leads back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using testing_support::MenuWorldRig;

// The device kind stays "desktop" for each platform name, so the name is all that differs between
// the cases.
platform::DeviceProfile Desktop(std::string platform_name) {
  platform::DeviceProfile device;
  device.device = "desktop";
  device.platform = std::move(platform_name);
  return device;
}

TEST(MoreGamesRoomTest, EntriesOpenTheStorePageOfThePlatform) {
  struct Case {
    const char* platform;
    const char* query;
  };
  // Android has no query of its own here and gets the one for pc.
  for (const Case& c : {Case{"pc", "?pc"}, Case{"mac", "?mac"}, Case{"android", "?pc"}}) {
    MenuWorldRig rig({.rooms = {"rm_moregames"}, .device = Desktop(c.platform)});
    rig.Boot();
    rig.Enter("rm_moregames");
    platform::NativeBridge& bridge = rig.platform().bridge();
    // The journal starts empty for each platform, so the count after the loop is that of the
    // clicks alone.
    bridge.ClearJournal();
    for (int n = 1; n <= 5; ++n) {
      const std::string key = "gl" + std::to_string(n);
      rig.Click("obj_moregames_game_" + key);
      // The entry number and the platform's query both end up in the address: entry gl3 on mac
      // must end in "3?mac".
      const std::string url =
          "https://store.example.com/games/hollow-manor-" + std::to_string(n) + c.query;
      EXPECT_EQ(bridge.Last("openUrl"), (platform::Value{{"url", url}})) << c.platform << key;
      EXPECT_NE(rig.platform().scene().GetNum("spr_moregames_game_" + key + "_ce",
                                              platform::Num::visible),
                0.0);
    }
    rig.Click("obj_moregames_game_gl1");
    // Five entries once each, plus gl1 again, make 6: an entry that was opened before still opens
    // its page.
    EXPECT_EQ(bridge.Count("openUrl"), 6u) << c.platform;
    rig.Click("btn_moregames_button_main_menu", 2.0);
    EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_menu") << c.platform;
  }
}

}  // namespace
}  // namespace game
