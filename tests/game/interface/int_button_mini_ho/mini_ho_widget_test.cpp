// The mini hidden-object counter on the fixture zone "zz_shelf": the count
// and the hint as the search goes, the input lock around each find, the two
// ways of completing, a restart restoring the count, and saved names that
// may delete nothing outside the zone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/interface/int_button_mini_ho/mini_ho_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_ho/dialog_ho_widget.h"
#include "support/hud/hud_extras_rig.h"

namespace {

using game::MiniHoWidget;
using platform::Num;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::HudExtrasRig;

// Plays the search for three objects in the zone zz_shelf and checks the counter, the hint, the
// input lock and the way the task completes. The fixture adds the widget and a hint record, and
// its Show and Find make the widget's calls with mostly fixed arguments. The task's progress entry
// connects the calls: it holds the names found and whether the task is done, and Show rebuilds the
// counter from it. The journal lists the task's handler and operation in the order they ran, which
// tells the two ways of completing apart.
constexpr const char* kTask = "get_shelf";
// The order matters: the hint names the first of these that is not yet found. With the second
// found it goes to the first; with the first and third found it is the second.
const std::vector<std::string> kItems = {"spr_shelf_item_1", "spr_shelf_item_2",
                                         "spr_shelf_item_3"};

class MiniHoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddWidget();
    Journal().clear();
  }
  // Called again after each Restart, since the widget and the hint record have to be put back
  // then. The record is added without an object; the counter fills get_obj in.
  void AddWidget() {
    rig.Run([&] {
      rig.hud().BtnMiniHOAdd(17);
      game::HintRecord record;
      record.type = "get";
      record.room = "rm_terrace";
      rig.hubs().common_impl.AddHintRecord(kTask, record);
    });
  }
  MiniHoWidget& counter() { return *rig.world().FindAs<MiniHoWidget>(MiniHoWidget::kName); }
  void Show(bool no_dialog) {
    rig.Run([&] {
      counter().Show({.task = kTask,
                      .ho_name = "shelf",
                      .item_count = 3,
                      .picture = "spr_shelf_picture",
                      .obj_array = kItems,
                      .pos = std::nullopt,
                      .noDialog = no_dialog});
    });
  }
  void Find(const std::string& item, bool no_dialog) {
    rig.Run([&] {
      counter().MiniHoTaskFind({.task = kTask,
                                .ho_name = "shelf",
                                .item = item,
                                .item_count = 3,
                                .picture_loc = std::nullopt,
                                .noDialog = no_dialog});
    });
  }
  std::string Count() { return rig.Text(MiniHoWidget::kCount); }
  std::string HintObject() {
    const auto record = rig.hubs().common_impl.FindHintRecord(kTask);
    return record && record->get_obj ? *record->get_obj : std::string("-");
  }
  bool DialogOpen() { return rig.Num(game::DialogHoWidget::kBody, Num::active) == 1; }
  std::vector<std::string>& Journal() { return rig.journal().lines; }

  HudExtrasRig rig;
};

TEST_F(MiniHoTest, ShowRestoresTheCountAndCompletesOnlyWhatIsNotDoneYet) {
  struct Case {
    const char* name;
    int found;
    int done;
    bool no_dialog;
    const char* count;
    const char* hint;
    std::vector<std::string> journal;
    bool dialog;
  };
  const std::vector<Case> cases = {
      {"nothing found yet", 0, 0, false, "0/3", "spr_shelf_item_1", {}, false},
      {"one found before", 1, 0, false, "1/3", "spr_shelf_item_2", {}, false},
      {"all found, not done, no dialog",
       3,
       0,
       true,
       "3/3",
       "-",
       {"operation get_shelf", "handler get_shelf"},
       false},
      {"all found, not done, with the dialog", 3, 0, false, "3/3", "-", {}, true},
      {"all found and done", 3, 1, false, "3/3", "-", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.Restart();
    AddWidget();
    // The entry has to be filled in before Show, which takes the count, the hint and the objects
    // to remove from it.
    game::ProgressEntry& entry = rig.Entry(kTask);
    entry.done = c.done;
    entry.found = Value::array();
    for (int i = 0; i < c.found; ++i) entry.found->push_back(kItems[i]);
    Journal().clear();
    Show(c.no_dialog);
    EXPECT_EQ(Count(), c.count);
    EXPECT_EQ(HintObject(), c.hint);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.scene().Exists(kItems[i]), i >= c.found);
    EXPECT_EQ(rig.scene().ParentName(MiniHoWidget::kName), "zz_shelf");
    EXPECT_FALSE(rig.Locked());
    rig.Wait(0.35);
    EXPECT_THAT(Journal(), testing::ElementsAreArray(c.journal));
    EXPECT_EQ(DialogOpen(), c.dialog);
    // The condition as a whole picks the value, so 1 is expected if the task was done before or
    // all three were found; one found item leaves it at 0.
    EXPECT_EQ(rig.Entry(kTask).done, c.done || c.found == 3 ? 1 : 0);
    EXPECT_FALSE(rig.Locked());
  }
}

TEST_F(MiniHoTest, EachFindLocksInputThroughItsFadeAndTheLastOpensTheDialog) {
  Show(false);
  rig.Wait(0.35);
  EXPECT_DOUBLE_EQ(rig.Num(MiniHoWidget::kCounter, Num::alp), 1.0);
  Find(kItems[1], false);
  EXPECT_TRUE(rig.Locked());
  EXPECT_EQ(Count(), "1/3");
  EXPECT_EQ(HintObject(), kItems[0]);
  EXPECT_EQ(rig.scene().ParentName(kItems[1]), MiniHoWidget::kItems);
  EXPECT_TRUE(rig.scene().Exists("pfx_shelf_item_2_mini_ho"));
  EXPECT_EQ(rig.Sounded("common/audio/aud_hide_sfx"), 1);
  // The lock ends between 0.45 s and 0.55 s after a find, hence the waits of 0.55 s where one find
  // must be over before the next.
  rig.Wait(0.45);
  EXPECT_TRUE(rig.Locked());
  rig.Wait(0.1);
  EXPECT_FALSE(rig.Locked());

  Find(kItems[0], false);
  rig.Wait(0.55);
  EXPECT_FALSE(rig.Locked());
  Find(kItems[2], false);
  EXPECT_EQ(Count(), "3/3");
  // Every object is found: the hint keeps the last one it named.
  EXPECT_EQ(HintObject(), kItems[2]);
  rig.Wait(0.45);
  EXPECT_TRUE(rig.Locked());
  EXPECT_FALSE(DialogOpen());
  rig.Wait(0.1);
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(rig.Entry(kTask).done, 1);
  EXPECT_EQ(rig.Sounded("audio/aud_win_miniho"), 1);
  EXPECT_TRUE(rig.Locked());
  // After the last find the lock outlasts the fade and covers the opening of the dialog too: it is
  // still held 1.1 s after the find and free by 1.25 s.
  rig.Wait(0.55);
  EXPECT_TRUE(rig.Locked());
  rig.Wait(0.15);
  EXPECT_FALSE(rig.Locked());
  // With the dialog the task counts as done already, but its handler and operation wait for the
  // button.
  EXPECT_THAT(Journal(), IsEmpty());

  rig.Wait(1.0);
  ASSERT_TRUE(rig.platform().Click("obj_int_dialog_ho_button"));
  // Here the handler runs before the operation; without the dialog the order is the reverse.
  EXPECT_THAT(Journal(), ElementsAre("handler get_shelf", "operation get_shelf"));
  // The counter's close sound, then the dialog's own as it hides.
  EXPECT_EQ(rig.Sounded("audio/aud_get_inv_sfx"), 2);
  rig.Wait(1.0);
  EXPECT_FALSE(DialogOpen());
  EXPECT_NE(rig.scene().ParentName(MiniHoWidget::kName), "zz_shelf");
  EXPECT_FALSE(rig.scene().Exists("pfx_shelf_item_2_mini_ho"));
  EXPECT_THAT(Journal(), ElementsAre("handler get_shelf", "operation get_shelf"));
}

TEST_F(MiniHoTest, WithoutTheDialogTheLastFindCompletesAtTheEndOfItsFade) {
  Show(true);
  for (const std::string& item : kItems) {
    Find(item, true);
    rig.Wait(0.55);
  }
  EXPECT_FALSE(rig.Locked());
  EXPECT_EQ(rig.Entry(kTask).done, 1);
  EXPECT_FALSE(DialogOpen());
  EXPECT_THAT(Journal(), ElementsAre("operation get_shelf", "handler get_shelf"));
  rig.Wait(0.35);
  EXPECT_DOUBLE_EQ(rig.Num(MiniHoWidget::kRoot, Num::alp), 0.0);
  EXPECT_EQ(rig.Num(MiniHoWidget::kRoot, Num::active), 0);
}

TEST_F(MiniHoTest, AFindThatCompletesATaskDoneBeforeReleasesTheLock) {
  rig.Entry(kTask).done = 1;
  Show(false);
  // The finds go straight to the widget, so the lock of the first does not hold up the next two,
  // and one wait covers them all.
  for (const std::string& item : kItems) Find(item, false);
  EXPECT_TRUE(rig.Locked());
  rig.Wait(0.55);
  EXPECT_FALSE(rig.Locked());
  EXPECT_FALSE(DialogOpen());
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(MiniHoTest, ARestartRestoresTheCountAndTheRoomView) {
  Show(false);
  Find(kItems[0], false);
  rig.Wait(0.55);
  // The first and the third are found, leaving a gap, so that restoring by count alone would
  // remove the wrong objects.
  Find(kItems[2], false);
  rig.Wait(0.55);
  rig.Run([&] { rig.hubs().common.SaveAll(); });

  rig.Restart();
  AddWidget();
  // Before the zone's first show nothing is known of the search.
  rig.Run([&] { counter().UpdateLocation(std::nullopt, "spr_terrace_shelfview"); });
  EXPECT_TRUE(rig.scene().Exists("spr_terrace_shelfview_1"));
  Show(false);
  EXPECT_EQ(Count(), "2/3");
  EXPECT_FALSE(rig.scene().Exists(kItems[0]));
  EXPECT_TRUE(rig.scene().Exists(kItems[1]));
  EXPECT_FALSE(rig.scene().Exists(kItems[2]));
  EXPECT_EQ(HintObject(), kItems[1]);
  // The view's sprites carry the item's number: with the first and third found, _1 and _3 are
  // deleted and _2 stays.
  rig.Run([&] { counter().UpdateLocation(std::string(kTask), "spr_terrace_shelfview"); });
  EXPECT_FALSE(rig.scene().Exists("spr_terrace_shelfview_1"));
  EXPECT_TRUE(rig.scene().Exists("spr_terrace_shelfview_2"));
  EXPECT_FALSE(rig.scene().Exists("spr_terrace_shelfview_3"));
}

TEST_F(MiniHoTest, SavedNamesDeleteNothingOutsideTheZone) {
  game::ProgressEntry& entry = rig.Entry(kTask);
  entry.done = 1;
  // Four names of objects that are not inside the zone, among them the zone itself, then a number
  // and one real item. Just the last may be deleted; the others are traced and passed over.
  entry.found = Value::array(
      {"spr_terrace_vase", "rm_terrace", "int_button_mini_ho", "zz_shelf", 42, "spr_shelf_item_1"});
  Show(false);
  for (const char* kept : {"spr_terrace_vase", "rm_terrace", "int_button_mini_ho", "zz_shelf",
                           "obj_int_button_mini_ho"})
    EXPECT_TRUE(rig.scene().Exists(kept)) << kept;
  EXPECT_FALSE(rig.scene().Exists("spr_shelf_item_1"));
  EXPECT_GE(rig.LogCount("does not lie in zz_shelf"), 4);
  EXPECT_GE(rig.LogCount("not an object name"), 1);
}

TEST_F(MiniHoTest, AMissingHintRecordIsTracedAndChangesNothing) {
  rig.Run([&] {
    counter().RefreshHint("get_nothing");
    counter().RefreshHint(kTask);
  });
  // The count of one covers both refreshes, so the second must not add such a trace.
  EXPECT_EQ(rig.LogCount("has no progress entry"), 1);
  // Asking for the entry creates it, so the next refresh passes the progress check and stops at
  // the missing hint record.
  rig.Run([&] { rig.Entry("get_other"); });
  rig.Run([&] { counter().RefreshHint("get_other"); });
  EXPECT_EQ(rig.LogCount("the task 'get_other' has no hint record"), 1);
  EXPECT_FALSE(rig.hubs().common_impl.FindHintRecord("get_other"));
}

}  // namespace
