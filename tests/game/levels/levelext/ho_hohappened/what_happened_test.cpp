// What happened played by clicks on the bonus chapter's scene data: the
// first entry's fade, 24 pictures in the shuffled order, the zoom, the
// feather and the reward, the map button shut while the scene is open;
// the order kept between visits, the feather stage after a reload, and
// damaged saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/levelext/ho_hohappened/hohappened.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using Happened = HoHohappened;

constexpr const char* kScene = "ho_hohappened";
constexpr const char* kWin = "win_hohappened";
constexpr const char* kRoom = "rm_privateroom";
constexpr const char* kExit = "grm_hohappened_privateroom";
constexpr const char* kMap = ContentActions::kMapButton;

// The saved item carries the scene's prefix while Item(n) does not: for n = 5 the row holds
// "hohappened_obj_5" beside the name of object 5. A row whose two names disagree is skipped on
// loading.
Value Row(int n) {
  return Value{{"item", "hohappened_" + Happened::Item(n)}, {"object", Happened::Object(n)}};
}

// Takes the pictures by number and not in the shuffled order: Rows(3) marks 1, 2 and 3 as found.
// Rows(24) is every picture without the feather, which is number 25.
Value Rows(int finds) {
  Value rows = Value::array();
  for (int n = 1; n <= finds; ++n) rows.push_back(Row(n));
  return rows;
}

class HappenedRig : public testing_support::LevelextSceneRig {
 public:
  // Hides the base rig's method of the same name and fills in this scene's room and win. With
  // nullopt no finds are saved, which makes it a first entry with the fade.
  void EnterWith(const std::optional<Value>& found = std::nullopt) {
    testing_support::LevelextSceneRig::EnterWith({.room = kRoom, .win = kWin, .found = found},
                                                 kScene);
  }
  Happened* Scene() { return world().FindAs<Happened>(kScene); }
  // Names come in panel order, so the result can be compared with the shuffled order. A missing
  // panel gives an empty list, the same as a panel with no items.
  std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    if (auto* panel = world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
      for (const ItemPanelItem& item : panel->Items()) names.push_back(item.name);
    return names;
  }
  int Finds() { return testing_support::LevelextSceneRig::Finds(kWin); }
  // Both signs are required, the input off and the green channel at half. MapShut and MapOpen are
  // not opposites: a button that is off but in full colour is neither, so tests ask for the state
  // they expect.
  bool MapShut() {
    return scene().GetNum(kMap, Num::input) == 0.0 && scene().GetNum(kMap, Num::color_g) == 0.5;
  }
  bool MapOpen() {
    return scene().GetNum(kMap, Num::input) == 1.0 && scene().GetNum(kMap, Num::color_g) == 1.0;
  }
  // The feather alone on the panel, findable, and the click animation at
  // rest over the zoom.
  void ExpectFeather(const std::string& when) {
    EXPECT_EQ(PanelNames(), std::vector<std::string>{"itm_hohappened_obj_25"}) << when;
    EXPECT_TRUE(Reachable(Happened::Object(25))) << when;
    EXPECT_DOUBLE_EQ(Alpha(Happened::kClickAnim), 1.0) << when;
    EXPECT_EQ(scene().GetNum("itm_hohappened_obj_25", Num::drag), 0.0) << when;
    EXPECT_TRUE(InputFree()) << when;
  }
};

// Cuts the four characters of "obj_", so "obj_17" gives 17. Text without a number after the prefix
// would make std::stoi throw.
int Number(const std::string& item) { return std::stoi(item.substr(std::string("obj_").size())); }

TEST(WhatHappenedTest, PlayedThroughTheShuffledPicturesTheZoomAndTheFeatherToTheReward) {
  HappenedRig rig;
  rig.EnterWith();
  EXPECT_TRUE(rig.MapShut());
  // The first entry fades the objects in under the lock.
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.2);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_DOUBLE_EQ(rig.Alpha(Happened::kObjects), 1.0);
  // The map button takes no click while the scene is open.
  EXPECT_FALSE(rig.Reachable(kMap));
  // The click's result is ignored on purpose of the check that follows: after a second for any
  // change of room to happen, the scene must still be the current one.
  rig.Click(kMap);
  rig.Wait(1.0);
  EXPECT_EQ(rig.room().GetCurrent(), kScene);

  const std::vector<std::string> order = rig.Scene()->ItemOrder();
  ASSERT_EQ(order.size(), 24u);
  std::vector<std::string> listed;
  for (int n = 1; n <= 24; ++n) listed.push_back(Happened::Item(n));
  // The order must differ from 1 to 24 in sequence. A fair shuffle could give that sequence too,
  // but only once in 24! tries.
  EXPECT_NE(order, listed);
  std::vector<std::string> expected_panel;
  for (const std::string& item : order) expected_panel.push_back("itm_hohappened_" + item);
  EXPECT_EQ(rig.PanelNames(), expected_panel);
  EXPECT_FALSE(rig.scene().Exists("itm_hohappened_dummy"));
  for (const std::string& id : expected_panel) EXPECT_EQ(rig.scene().GetNum(id, Num::drag), 0.0);

  // Clicks follow the panel's order. The last picture takes its own path, so the checks of the
  // slow fade are made only while k + 1 is below 24.
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int n = Number(order[k]);
    ASSERT_TRUE(rig.Click(Happened::Object(n))) << n;
    // Input goes off with the click, well before the picture has faded, so a second click during
    // the fade cannot count it twice.
    EXPECT_FALSE(rig.Input(Happened::Object(n))) << n;
    if (k + 1 < order.size()) {
      // The others vanish with the fade, the scene not won.
      EXPECT_GT(rig.Alpha(Happened::Object(n)), 0.0) << n;
      rig.Wait(1.1);
      EXPECT_FALSE(rig.scene().Exists(Happened::Object(n))) << n;
      EXPECT_TRUE(rig.InputFree()) << n;
    }
  }
  // The 24th is gone at once, and the zoom plays under the lock.
  const int last = Number(order.back());
  EXPECT_DOUBLE_EQ(rig.Alpha(Happened::Object(last)), 0.0);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_afterhohappened"), 1);
  EXPECT_EQ(rig.Sounds("aud_hide_sfx"), 24);
  // All 24 pictures are found, yet the scene is not won: the feather is still to be taken.
  EXPECT_EQ(rig.Entry(kWin).done, 0);
  rig.Wait(4.0);
  rig.ExpectFeather("after the zoom");
  EXPECT_EQ(rig.Finds(), 24);

  ASSERT_TRUE(rig.Click(Happened::Object(25)));
  rig.Wait(2.0);
  // The win is recorded while the dialog is still open. The reward and the return to the room are
  // checked only after its button is pressed.
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_amuletfeather"));
  EXPECT_EQ(rig.room().GetCurrent(), kRoom);
  EXPECT_TRUE(rig.MapOpen());
}

TEST(WhatHappenedTest, LeavingKeepsTheOrderAndTheMapComesBackUntilTheNextEntry) {
  HappenedRig rig;
  // Three saved finds leave 24 - 3 = 21 pictures on the panel and make this a later entry.
  rig.EnterWith(Rows(3));
  // Not the first entry: shown at once, no lock.
  EXPECT_TRUE(rig.InputFree());
  EXPECT_DOUBLE_EQ(rig.Alpha(Happened::kObjects), 1.0);
  const std::vector<std::string> order = rig.Scene()->ItemOrder();
  const std::vector<std::string> panel = rig.PanelNames();
  EXPECT_EQ(panel.size(), 21u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(rig.scene().Exists(Happened::Object(n))) << n;
    // Contains compares whole names, so looking for obj_1 is not misled by obj_10 to obj_19, which
    // are still listed.
    EXPECT_THAT(panel, testing::Not(Contains("itm_hohappened_obj_" + std::to_string(n))));
  }
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), kRoom);
  EXPECT_TRUE(rig.MapOpen());
  rig.Enter(kScene);
  EXPECT_TRUE(rig.MapShut());
  EXPECT_EQ(rig.Scene()->ItemOrder(), order);
  EXPECT_EQ(rig.PanelNames(), panel);
}

// The feather stage is derived from the count of 24 finds. It is checked twice: from the rows
// written by the test, and again after a reload. Neither entry may play the zoom or its sound.
TEST(WhatHappenedTest, AReloadWithTwentyFourFindsShowsTheFeatherWithoutTheZoom) {
  HappenedRig rig;
  rig.EnterWith(Rows(24));
  rig.ExpectFeather("entered");
  EXPECT_DOUBLE_EQ(rig.Alpha(Happened::kZoom), 0.0);
  rig.Reload();
  rig.Enter(kScene);
  rig.ExpectFeather("after the reload");
  EXPECT_DOUBLE_EQ(rig.Alpha(Happened::kZoom), 0.0);
  EXPECT_EQ(rig.Sounds("aud_afterhohappened"), 0);
  ASSERT_TRUE(rig.Click(Happened::Object(25)));
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
}

TEST(WhatHappenedTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    const char* what;
    Value found;
    int kept;
    const char* trace;
  };
  // The feather counts only after all 24 pictures, so after two finds its row, at position 2
  // counted from 0, must be dropped.
  Value early_feather = Rows(2);
  early_feather.push_back(Row(25));
  Value twice = Rows(2);
  twice.push_back(Row(2));
  // The row with the wrong object stands alone and keeps nothing; the others show that the valid
  // rows before the bad one survive.
  const Case cases[] = {
      {"not a list", Value(3), 0, nullptr},
      {"the feather before the 24", early_feather, 2, "saved find 2 skipped"},
      {"a picture twice", twice, 2, "saved find 2 skipped"},
      {"an unknown item",
       Value::array({Row(1), Value{{"item", "hohappened_obj_26"}, {"object", "spr_x"}}}), 1,
       "saved find 1 skipped"},
      {"another picture's object",
       Value::array({Value{{"item", "hohappened_obj_1"}, {"object", Happened::Object(5)}}}), 0,
       "saved find 0 skipped"},
  };
  for (const Case& c : cases) {
    HappenedRig rig;
    rig.EnterWith(c.found);
    ASSERT_EQ(rig.room().GetCurrent(), kScene) << c.what;
    if (c.trace) {
      EXPECT_EQ(rig.LogCount(c.trace), 1) << c.what;
    }
    EXPECT_EQ(rig.Finds(), c.kept) << c.what;
    // Each kept find removes exactly one panel item: two kept finds leave 22, none leaves 24.
    EXPECT_EQ(rig.PanelNames().size(), static_cast<std::size_t>(24 - c.kept)) << c.what;
    // No row validly finds picture 5. In the last case it is named under item 1, and it must not
    // disappear because of that.
    EXPECT_TRUE(rig.scene().Exists(Happened::Object(5))) << c.what;
    EXPECT_FALSE(rig.Input(Happened::Object(25))) << c.what;
  }
}

}  // namespace
}  // namespace game::levelext
