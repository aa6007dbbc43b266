// The medium's book played by clicks on the chapter's scene data: page by
// page to the underline and the reward, kept on its page when the player
// leaves, rebuilt from the saved finds after a reload, and its page turn
// ended at once when the player leaves during the wait before it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/level1_table.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level1 {
namespace {

using platform::Value;
using testing::Contains;
using testing::Not;
using testing_support::HoSceneRig;

constexpr const char* kScene = "ho_homediumagatha";
constexpr const char* kWin = "win_homediumagatha";
constexpr const char* kGate = "gho_mediumsstudy_homediumagatha";
constexpr const char* kExit = "grm_homediumagatha_mediumsstudy";

// The objects in the order the pages offer them.
const std::vector<std::vector<int>> kPageObjects = {{1, 2}, {3, 4},   {5, 7}, {8},
                                                    {10},   {11, 12}, {6, 9}, {13}};

std::string Sprite(int n) { return "spr_homediumagatha_obj" + std::to_string(n); }
std::string Text(int n) { return "txt_homediumagatha_task" + std::to_string(n); }
std::string Line(int n) { return "spr_homediumagatha_task" + std::to_string(n) + "_line"; }
std::string PageAnim(int p) { return "anm_homediumagatha_open_page" + std::to_string(p); }

class BookSceneTest : public testing::Test {
 protected:
  HoHomediumagatha& book() { return *rig.world().FindAs<HoHomediumagatha>(kScene); }
  int Frame(const std::string& anim) {
    return static_cast<int>(rig.scene().GetNum(anim, platform::Num::frame));
  }
  // The saved record of the study with its box open, which shows the book's
  // gate.
  static ProfileRecord StudyOpen() {
    ProfileRecord record;
    record.currentprogress = "std";
    for (const char* event : {"beg_level1", "opn_mediumsstudy", "clk_box"}) {
      ProgressEntry& done = record.progress["std"].events[event];
      done.done = 1;
      done.start = 1;
    }
    return record;
  }
  // The saved record of a started book with these finds.
  static ProfileRecord Saved(const std::vector<int>& finds) {
    ProfileRecord record = StudyOpen();
    ProgressEntry& entry = record.progress["std"].events[kWin];
    entry.start = 1;
    entry.found = Value::array();
    for (int n : finds)
      entry.found->push_back(Value{{"task", "obj" + std::to_string(n)}, {"object", Sprite(n)}});
    return record;
  }
  // The game continued in the study, and the book entered by its gate; its
  // page's black-bar text read and clicked away.
  void EnterFromTheStudy(const ProfileRecord& record) {
    rig.NewProfile();
    rig.Save(record);
    rig.Launch();
    ASSERT_EQ(rig.room().GetCurrent(), "rm_mediumsstudy");
    ASSERT_TRUE(rig.EnterThrough(kGate));
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
    rig.ReadBar();
  }
  void FindPage(int page) {
    rig.ReadBar();
    for (int n : kPageObjects[page - 1]) {
      ASSERT_TRUE(rig.Click(Sprite(n))) << n;
      rig.Wait(0.2);
    }
  }

  HoSceneRig rig{{.spec = Level1Spec(), .own_chapter = true}};
};

TEST_F(BookSceneTest, PlayedPageByPageToTheUnderlineAndTheReward) {
  EnterFromTheStudy(StudyOpen());
  EXPECT_EQ(rig.Entry(kWin).start, 1);
  EXPECT_TRUE(rig.Entry(kWin).found->empty());
  EXPECT_TRUE(rig.Input(Sprite(1)));
  EXPECT_FALSE(rig.Input(Sprite(3)));
  EXPECT_FALSE(rig.Click(Sprite(3)));
  for (int page = 1; page < 8; ++page) {
    ASSERT_EQ(book().CurrentPage(), page);
    FindPage(page);
    // The finds' looks, then the turn: 0.7 s, the page animation and its end.
    for (int n : kPageObjects[page - 1]) {
      EXPECT_DOUBLE_EQ(rig.Alpha(Line(n)), 1.0) << n;
      EXPECT_DOUBLE_EQ(rig.Alpha(Text(n)), 0.4) << n;
    }
    rig.Wait(0.6);
    EXPECT_EQ(book().CurrentPage(), page) << "turned before its wait";
    rig.Wait(2.0);
    EXPECT_EQ(book().CurrentPage(), page + 1);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_DOUBLE_EQ(rig.Alpha(PageAnim(page + 1)), 1.0);
  }
  // The last page shows only text 13; obj13 counts through the underline.
  for (int n = 1; n <= 12; ++n) EXPECT_DOUBLE_EQ(rig.Alpha(Text(n)), 0.0) << n;
  EXPECT_DOUBLE_EQ(rig.Alpha(Text(13)), 1.0);
  rig.ReadBar();
  ASSERT_TRUE(rig.Click(Sprite(13)));
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  EXPECT_EQ(rig.Entry(kWin).found->size(), 13u);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.hubs().common_impl.IsEventDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_topazlilyofthevalley"));
  EXPECT_EQ(rig.room().GetCurrent(), "rm_mediumsstudy");
}

TEST_F(BookSceneTest, LeavingAndComingBackKeepsThePage) {
  EnterFromTheStudy(StudyOpen());
  FindPage(1);
  rig.Wait(3.0);
  ASSERT_EQ(book().CurrentPage(), 2);
  rig.ReadBar();
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), "rm_mediumsstudy");
  ASSERT_TRUE(rig.EnterThrough(kGate));
  EXPECT_EQ(book().CurrentPage(), 2);
  EXPECT_TRUE(rig.Input(Sprite(3)));
  EXPECT_DOUBLE_EQ(rig.Alpha(PageAnim(2)), 1.0);
  EXPECT_FALSE(rig.scene().Exists(Sprite(1)));
}

// Leaving within the 0.7 s before a page turn: the page is open when the
// player comes back, and nothing holds the input lock in the room.
TEST_F(BookSceneTest, LeavingBeforeThePageTurnsOpensTheNextPageAtOnce) {
  EnterFromTheStudy(StudyOpen());
  FindPage(1);
  rig.Wait(0.1);
  ASSERT_TRUE(rig.Click(kExit));
  rig.Wait(3.0);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_mediumsstudy");
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(book().CurrentPage(), 2);
  ASSERT_TRUE(rig.EnterThrough(kGate));
  rig.ReadBar();
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(Frame(PageAnim(2)), 300);
  EXPECT_DOUBLE_EQ(rig.Alpha(PageAnim(2)), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha("spr_homediumagatha_page1"), 0.0);
  EXPECT_TRUE(rig.Click(Sprite(3)));
}

// The restore cases: the open page, the finds' looks and the panel's count
// come from the saved finds alone.
TEST_F(BookSceneTest, AReloadRebuildsThePageAndTheFindsFromProgress) {
  struct Case {
    std::vector<int> finds;
    int page;
  };
  const Case cases[] = {
      {{}, 1},
      {{1}, 1},
      {{1, 2, 3}, 2},
      {{1, 2, 3, 4, 5, 7, 8}, 5},
      {{1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 6, 9}, 8},
  };
  for (const Case& c : cases) {
    HoSceneRig r{{.spec = Level1Spec()}};
    r.NewProfile();
    ProfileRecord saved = Saved(c.finds);
    r.Save(saved);
    r.Launch();
    auto& scene = *r.world().FindAs<HoHomediumagatha>(kScene);
    EXPECT_EQ(scene.CurrentPage(), c.page) << c.finds.size();
    r.Enter(kScene);
    for (int n : c.finds) {
      EXPECT_FALSE(r.scene().Exists(Sprite(n))) << n;
      EXPECT_DOUBLE_EQ(r.Alpha(Line(n)), c.page == 8 ? 0.0 : 1.0) << n;
    }
    for (int n : kPageObjects[c.page - 1]) {
      if (std::find(c.finds.begin(), c.finds.end(), n) == c.finds.end()) {
        EXPECT_TRUE(r.Input(Sprite(n))) << n;
      }
    }
    if (c.page >= 2) {
      EXPECT_EQ(static_cast<int>(r.scene().GetNum(PageAnim(c.page), platform::Num::frame)), 300);
      EXPECT_DOUBLE_EQ(r.Alpha("spr_homediumagatha_page1"), 0.0);
    }
    if (c.page == 8) {
      EXPECT_DOUBLE_EQ(r.Alpha(Text(13)), 1.0);
    }
  }
}

TEST_F(BookSceneTest, ThreeSavedFindsOpenPageTwoWithTenLeftOnThePanel) {
  EnterFromTheStudy(Saved({1, 2, 3}));
  EXPECT_EQ(book().CurrentPage(), 2);
  const auto* panel = rig.world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
  ASSERT_TRUE(panel && panel->Tasks());
  EXPECT_EQ(std::count_if(panel->Tasks()->begin(), panel->Tasks()->end(),
                          [](const TaskPanelTask& t) { return t.completed == 0; }),
            10);
  EXPECT_DOUBLE_EQ(rig.Alpha(Line(3)), 1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(Text(3)), 0.4);
  EXPECT_TRUE(rig.Input(Sprite(4)));
  // Ten left: the page's last object and the rest turn the book on.
  ASSERT_TRUE(rig.Click(Sprite(4)));
  rig.Wait(3.5);
  EXPECT_EQ(book().CurrentPage(), 3);
}

TEST_F(BookSceneTest, ASavedWinAddsTheRewardAtTheLoad) {
  rig.NewProfile();
  ProfileRecord saved = Saved({1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 6, 9, 13});
  saved.progress["std"].events[kWin].done = 1;
  rig.Save(saved);
  rig.Launch();
  EXPECT_THAT(rig.Items(), Contains("inv_topazlilyofthevalley"));
}

}  // namespace
}  // namespace game::level1
