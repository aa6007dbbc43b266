/*
 * Checks which SDL cursor the presenter shows for the game's current cursor: a system shape, an
 * image file or a hidden pointer. The fixture loads four cursors that differ in path and fallback
 * kind, then selects them by id and asks for the choice again. The choice rests on the state left
 * in the shared cursor table, so a test sets system mode before it shows a cursor.
 */
#include "presenter/cursor_mapping.h"

#include <gtest/gtest.h>

#include "platform/cursors.h"
#include "platform/log.h"

namespace presenter {
namespace {

using platform::Cursors;
using Kind = CursorChoice::Kind;

const std::filesystem::path kAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "presenter" / "assets";

TEST(SdlSystemCursorTest, GameKindsOntoSdlCursors) {
  EXPECT_EQ(SdlSystemCursor(Cursors::kSystemArrow), SDL_SYSTEM_CURSOR_ARROW);
  EXPECT_EQ(SdlSystemCursor(Cursors::kSystemHand), SDL_SYSTEM_CURSOR_HAND);
  EXPECT_EQ(SdlSystemCursor(Cursors::kSystemMove), SDL_SYSTEM_CURSOR_SIZEALL);
  EXPECT_EQ(SdlSystemCursor(Cursors::kSystemUpArrow), SDL_SYSTEM_CURSOR_SIZENS);
  // A number that is no known kind falls back to the arrow.
  EXPECT_EQ(SdlSystemCursor(77), SDL_SYSTEM_CURSOR_ARROW);
}

class ChooseCursorTest : public ::testing::Test {
 protected:
  ChooseCursorTest() : cursors(kAssets, log) {
    empty = cursors.Load("", Cursors::kSystemNone);
    image = cursors.Load("assets/interface/cursors/cursor", Cursors::kSystemArrow);
    missing = cursors.Load("assets/interface/cursors/cursor_hand", Cursors::kSystemHand);
    // Differs from `empty` in its kind alone, which tells once system mode is on.
    blank_arrow = cursors.Load("", Cursors::kSystemArrow);
  }
  CursorChoice Show(int id) {
    cursors.Set(id);
    return ChooseCursor(cursors);
  }
  // Declared before `cursors`, whose constructor takes it.
  platform::Log log;
  Cursors cursors;
  int empty = 0, image = 0, missing = 0, blank_arrow = 0;
};

TEST_F(ChooseCursorTest, GameCursors) {
  EXPECT_EQ(ChooseCursor(cursors).kind, Kind::System);  // none chosen yet
  EXPECT_EQ(ChooseCursor(cursors).system, SDL_SYSTEM_CURSOR_ARROW);
  const CursorChoice drawn = Show(image);
  EXPECT_EQ(drawn.kind, Kind::Image);
  // The leading "assets/" of the loaded name gives way to the asset root, and ".png" is added.
  EXPECT_EQ(drawn.file, kAssets / "interface/cursors/cursor.png");
  // An image that is not there shows its system cursor.
  EXPECT_EQ(Show(missing).kind, Kind::System);
  EXPECT_EQ(Show(missing).system, SDL_SYSTEM_CURSOR_HAND);
  EXPECT_EQ(Show(empty).kind, Kind::Hidden);
  EXPECT_EQ(Show(blank_arrow).kind, Kind::Hidden);
}

TEST_F(ChooseCursorTest, SystemModeShowsTheSystemKinds) {
  cursors.SetSystemMode(true);
  EXPECT_EQ(Show(image).kind, Kind::System);
  EXPECT_EQ(Show(image).system, SDL_SYSTEM_CURSOR_ARROW);
  EXPECT_EQ(Show(missing).system, SDL_SYSTEM_CURSOR_HAND);
  EXPECT_EQ(Show(empty).kind, Kind::Hidden);  // kind "none" still hides
  // The blank path that hid the pointer in game mode is ignored here, so the arrow kind shows.
  EXPECT_EQ(Show(blank_arrow).kind, Kind::System);
}

}  // namespace
}  // namespace presenter
