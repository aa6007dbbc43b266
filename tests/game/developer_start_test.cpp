// `hog --start POINT` as the app makes it, right after the launch: a chapter
// start without a player makes no profile but leaves the launch to run on to
// the add-profile dialog; once the player has made one, the next such start
// goes straight to the chapter.
#include "game/developer_start.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/shared/module_paths.h"
#include "support/menu/menu_rig.h"

namespace game {
namespace {

using testing_support::kLaunchSeconds;
using testing_support::MenuRig;

bool Start(MenuRig& rig, const std::string& point, std::optional<std::string> param = {}) {
  const auto start = platform::StartTrigger::Make(point, std::move(param));
  if (!start) return false;
  return RequestDeveloperStart(rig.platform(), std::string(paths::kCommon), *start);
}

void RunToMenu(MenuRig& rig) {
  for (double t = 0.0; t < kLaunchSeconds && rig.Current() != "rm_menu"; t += 0.5) rig.Advance(0.5);
  rig.Advance(0.6);
}

TEST(DeveloperStart, AChapterStartWithoutAPlayerRunsTheLaunchToTheAddProfileDialog) {
  struct Case {
    const char* point;
    std::optional<std::string> param;
  };
  const Case cases[] = {{"level1", std::nullopt}, {"level1", "rm_abandonedhall"}, {"level2", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    MenuRig rig;
    ConsentGiven(rig);
    EXPECT_FALSE(Start(rig, c.point, c.param));
    EXPECT_EQ(rig.LogCount(std::string("no current profile for the start of '") + c.point +
                           "'; the menu asks for a player first"),
              1);
    RunToMenu(rig);
    ASSERT_EQ(rig.Current(), "rm_menu");
    EXPECT_TRUE(rig.WindowOpen("addprofile"));
    EXPECT_FALSE(rig.world().Has("level1"));
    EXPECT_TRUE(rig.platform().profiles().Names().empty()) << "no profile made silently";
  }
}

TEST(DeveloperStart, TheMenuStartNeedsNoPlayerAndAChapterStartGoesOnceOneIsMade) {
  MenuRig rig;
  ConsentGiven(rig);
  EXPECT_TRUE(Start(rig, "menu"));
  EXPECT_EQ(rig.LogCount("no current profile for the start"), 0);
  RunToMenu(rig);
  ASSERT_TRUE(rig.WindowOpen("addprofile"));
  ASSERT_TRUE(rig.TypeProfileName("Ann"));
  rig.Advance(0.6);
  ASSERT_EQ(rig.platform().profiles().GetCurrent().name, "Ann");

  rig.Restart();
  EXPECT_TRUE(Start(rig, "level1"));
  rig.Advance(1.0);
  EXPECT_TRUE(rig.world().Has("level1"));
  EXPECT_EQ(rig.Current(), "rm_mediumsstudy");
  EXPECT_EQ(rig.platform().profiles().Names(), std::vector<std::string>{"Ann"});
}

}  // namespace
}  // namespace game
