/*
 * Checks how the cursor that is asked for and the cursor that is shown can differ. Requests go in
 * through the hub's SetCursor or straight to the control, and the outcome is read back from the
 * platform's current cursor. The control remembers the last request even when the game mode or
 * hiding keeps it off screen, and the later tests lean on that memory. Ids are looked up by name,
 * which works only after Init has run.
 */
#include "game/levels/common/cursor_control.h"

#include <string>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/rules_world.h"

namespace game {
namespace {

class CursorControlTest : public ::testing::Test {
 protected:
  CursorControlTest() { rules.impl().Init(); }
  // at() throws on an unknown name, so a misspelt cursor fails the test instead of giving some id.
  int Id(const char* name) { return rules.hubs().cmn.cursors.at(name); }
  int Shown() { return rules.platform().cursors().Current(); }
  CursorControl& cursors() { return rules.impl().cursors(); }

  testing_support::RulesWorld rules;
};

TEST_F(CursorControlTest, StandardCursorsAreNumberedInLoadOrder) {
  platform::Cursors& platform_cursors = rules.platform().cursors();
  for (std::size_t i = 0; i < CursorControl::kTable.size(); ++i) {
    const CursorControl::Row& row = CursorControl::kTable[i];
    EXPECT_EQ(Id(std::string(row.name).c_str()), static_cast<int>(i));
    EXPECT_EQ(platform_cursors.PathOf(static_cast<int>(i)), row.path);
    EXPECT_EQ(platform_cursors.SystemKindOf(static_cast<int>(i)), row.system_cursor);
  }
  EXPECT_EQ(Id("CURSOR_DEFAULT"), 1);
  EXPECT_EQ(Id("CURSOR_DIALOG_CHARACTER"), 10);
  EXPECT_EQ(cursors().last_requested(), Id("CURSOR_DEFAULT"));
}

TEST_F(CursorControlTest, GameModeRuleDecidesWhatIsShown) {
  struct Case {
    int gamemode;
    bool custom_cursor;
    bool shown;
  };
  for (const Case& c : {Case{0, false, true}, Case{1, false, true}, Case{2, true, false},
                        Case{3, true, true}, Case{3, false, false}}) {
    rules.record().gamemode = c.gamemode;
    rules.record().gamemode_custom.cursor = c.custom_cursor;
    // Back to the default before each case; otherwise the hand left by an earlier case would pass
    // for a request that was shown.
    rules.platform().cursors().Set(Id("CURSOR_DEFAULT"));
    rules.hubs().cmn.SetCursor(Id("CURSOR_HAND"));
    EXPECT_EQ(Shown(), c.shown ? Id("CURSOR_HAND") : Id("CURSOR_DEFAULT")) << c.gamemode;
    EXPECT_EQ(cursors().last_requested(), Id("CURSOR_HAND"));
  }
}

TEST_F(CursorControlTest, HardcoreRecordsTheCursorAndShowsItWhenUnhidden) {
  rules.record().gamemode = 2;
  rules.platform().cursors().Set(Id("CURSOR_DEFAULT"));
  cursors().SetCursor(Id("CURSOR_HAND"));
  EXPECT_EQ(Shown(), Id("CURSOR_DEFAULT"));
  cursors().SetCursorVisible(false);
  EXPECT_EQ(Shown(), Id("CURSOR_NULL"));
  // Unhiding puts up the recorded hand even though mode 2 kept the request itself off screen.
  cursors().SetCursorVisible(true);
  EXPECT_EQ(Shown(), Id("CURSOR_HAND"));
}

TEST_F(CursorControlTest, WhileHiddenTheEmptyCursorStays) {
  cursors().SetCursorVisible(false);
  cursors().SetCursor(Id("CURSOR_LOUPE"));
  EXPECT_EQ(Shown(), Id("CURSOR_NULL"));
  EXPECT_FALSE(cursors().visible());
  cursors().SetCursorVisible(true);
  EXPECT_EQ(Shown(), Id("CURSOR_LOUPE"));

  // Showing an already visible cursor changes nothing.
  rules.platform().cursors().Set(Id("CURSOR_UP"));
  // The last request is still the loupe, so a control that applied it again here would replace
  // CURSOR_UP.
  cursors().SetCursorVisible(true);
  EXPECT_EQ(Shown(), Id("CURSOR_UP"));
}

}  // namespace
}  // namespace game
