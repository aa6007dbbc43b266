/*
 * Checks how Cursors numbers the images it loads, finds their files and chooses the current one.
 * Load hands out ids in call order from 0, also for a path without a file, so the later queries
 * and Set work by id. SetUp lays out a small assets folder with two images, and the log is read to
 * see that a missing image or unknown id was reported.
 */
#include "platform/cursors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

class CursorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock count in the name keeps tests that run side by side out of each other's folder.
    root_ = std::filesystem::temp_directory_path() /
            ("hog_cursors_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root_ / "interface" / "cursors");
    std::ofstream(root_ / "interface" / "cursors" / "cursor.png") << "png";
    std::ofstream(root_ / "interface" / "cursors" / "cursor_hand.cur") << "cur";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  Log log_;
};

TEST_F(CursorsTest, IdsFollowLoadOrderAndMissingImagesFallBack) {
  Cursors cursors(root_, log_);
  EXPECT_EQ(cursors.Load("", Cursors::kSystemNone), 0);
  EXPECT_EQ(cursors.Load("assets/interface/cursors/cursor", Cursors::kSystemArrow), 1);
  EXPECT_EQ(cursors.Load("assets/interface/cursors/cursor_hand", Cursors::kSystemHand), 2);
  // No such file exists, yet the call must use up id 3: skipping it would shift the ids that
  // follow.
  EXPECT_EQ(cursors.Load("assets/interface/cursors/cursor_loupe", Cursors::kSystemMove), 3);
  EXPECT_EQ(cursors.Load("assets/../../etc/passwd"), 4);

  EXPECT_FALSE(cursors.IsFallback(0));  // the empty cursor has no image by design
  EXPECT_FALSE(cursors.FileOf(0).has_value());
  EXPECT_FALSE(cursors.IsFallback(1));
  // The leading "assets/" stands for root_, and the extension, missing in the loaded path, is
  // found from the file on disk.
  EXPECT_EQ(cursors.FileOf(1), root_ / "interface" / "cursors" / "cursor.png");
  EXPECT_EQ(cursors.FileOf(2), root_ / "interface" / "cursors" / "cursor_hand.cur");
  EXPECT_TRUE(cursors.IsFallback(3));
  EXPECT_EQ(cursors.SystemKindOf(3), Cursors::kSystemMove);
  EXPECT_EQ(cursors.PathOf(3), "assets/interface/cursors/cursor_loupe");
  EXPECT_TRUE(log_.Contains("cursor_loupe"));
  EXPECT_TRUE(cursors.IsFallback(4));
  EXPECT_FALSE(cursors.FileOf(4).has_value());
}

TEST_F(CursorsTest, SetAcceptsOnlyLoadedIds) {
  Cursors cursors(root_, log_);
  EXPECT_EQ(cursors.Current(), Cursors::kNone);
  cursors.Load("");
  cursors.Load("assets/interface/cursors/cursor");
  EXPECT_TRUE(cursors.Set(1));
  // Ids 0 and 1 are loaded, so 2 and -1 are refused and the current cursor stays 1.
  EXPECT_FALSE(cursors.Set(2));
  EXPECT_FALSE(cursors.Set(-1));
  EXPECT_EQ(cursors.Current(), 1);
  // Questions about an id that was not loaded get an empty answer rather than a failure.
  EXPECT_EQ(cursors.PathOf(7), "");
  EXPECT_FALSE(cursors.IsFallback(7));
  EXPECT_TRUE(log_.Contains("unknown cursor 2"));
}

TEST_F(CursorsTest, ResetNumbersTheNextWorldFromZeroAndKeepsTheSetting) {
  Cursors cursors(root_, log_);
  cursors.SetSystemMode(true);
  cursors.Load("");
  cursors.Load("assets/interface/cursors/cursor");
  cursors.Set(1);
  cursors.Reset();
  EXPECT_EQ(cursors.Current(), Cursors::kNone);
  // Id 1 was valid before Reset and becomes so again once two cursors have been loaded anew.
  EXPECT_FALSE(cursors.Set(1));
  EXPECT_EQ(cursors.Load(""), 0);
  EXPECT_EQ(cursors.Load("assets/interface/cursors/cursor"), 1);
  EXPECT_TRUE(cursors.SystemMode());
}

}  // namespace
}  // namespace platform
