// The nest box played by clicks on chapter 2's scene data: the shake that
// changes nothing, twelve finds in a random order, the casket's opening
// under the lock, the bracelet and the reward; leaving and coming back,
// leaving in the wait before the opening, reloads and damaged saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/levels/level2/ho_honest/honest.h"
#include "game/levels/level2/level2_table.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level2 {
namespace {

using platform::Value;
using testing::Contains;
using testing_support::HoSceneRig;

// Clicks and waits on a HoSceneRig drive the nest box, and each test starts from a saved record
// that puts the player in the tree house, with or without finds in the win_honest entry. The
// fixture's helpers share one rig and rely on order: EnterFromTheTreeHouse comes first,
// FindTheTwelve then leaves the opening still pending, and ExpectCasketOpen and
// TakeTheBraceletToTheReward check what comes after it. The two table tests build a new rig for
// each case, so no finds or logs carry over from one case to the next.
constexpr const char* kNest = "ho_honest";
constexpr const char* kNestWin = "win_honest";
constexpr const char* kTreeHouse = "rm_treehouse";
constexpr const char* kNestExit = "grm_honest_treehouse";
constexpr const char* kBox = HoHonest::kBox;
constexpr const char* kBracelet = HoHonest::kBracelet;

// Numbers start at 1, so the loops run from 1 to kObjectCount inclusive. With "_over" added, the
// name is that of a second object whose alpha drops from 1 to 0 once the find is made.
std::string NestObject(int n) { return "spr_honest_obj" + std::to_string(n); }

// Chapter 2 continued in the tree house, the nest box's search started with
// the given saved rows.
ProfileRecord InTheTreeHouse(const std::optional<Value>& found) {
  ProfileRecord record;
  record.currentprogress = "std";
  ProgressCommon& run = record.progress["std"].common;
  run.chapter = "level2";
  run.gamestart = true;
  run.currentroom = kTreeHouse;
  // Standing in the tree house, its opening was seen.
  record.progress["std"].events["opn_treehouse"].done = 1;
  // Without a value no entry is created at all, as on a search never begun. An empty list still
  // sets start to 1, which is a search begun with nothing found.
  if (found) {
    ProgressEntry& entry = record.progress["std"].events[kNestWin];
    entry.start = 1;
    entry.found = *found;
  }
  return record;
}

// FoundRows(2) gives the rows obj1 with spr_honest_obj1 and obj2 with spr_honest_obj2.
// FoundRows(0) gives an empty list, not null.
Value FoundRows(int finds) {
  Value rows = Value::array();
  for (int n = 1; n <= finds; ++n)
    rows.push_back(Value{{"task", "obj" + std::to_string(n)}, {"object", NestObject(n)}});
  return rows;
}

class NestBoxTest : public testing::Test {
 protected:
  // The record has to be saved before Launch, which continues from it. A failed ASSERT in this
  // helper returns from the helper only, and the calling test goes on.
  void EnterFromTheTreeHouse(const std::optional<Value>& found = std::nullopt) {
    rig.NewProfile();
    rig.Save(InTheTreeHouse(found));
    rig.Launch();
    ASSERT_EQ(rig.room().GetCurrent(), kTreeHouse);
    rig.Enter(kNest);
    ASSERT_EQ(rig.room().GetCurrent(), kNest);
  }
  // The twelve objects in a shuffled order, the last one's wait not over.
  void FindTheTwelve() {
    // The order holds 1 to 12, shuffled with the fixed seed 7, so a failing order comes back on
    // the next run with the same standard library.
    std::vector<int> order(HoHonest::kObjectCount);
    std::iota(order.begin(), order.end(), 1);
    std::mt19937 shuffle(7);
    std::shuffle(order.begin(), order.end(), shuffle);
    for (int n : order) {
      ASSERT_TRUE(rig.Click(NestObject(n))) << n;
      // The last pass waits as well, so 0.1 s of the wait before the opening has gone when the
      // helper returns. The timings in the tests count from there.
      rig.Wait(0.1);
    }
  }
  bool OwnPanelShown() {
    const platform::Object* panel = rig.scene().Find(HoHonest::kOwnPanel);
    // A panel put away may still be found in the scene, so being found is not enough: it must also
    // be out of storage.
    return panel && !rig.scene().InStorage(*panel);
  }
  std::string OwnText() {
    const Value text = rig.scene().GetParam(HoHonest::kOwnText, "text");
    // A missing or non-text parameter gives an empty string, so the comparison fails plainly where
    // get would throw.
    return text.is_string() ? text.get<std::string>() : std::string();
  }
  // The hint's first object, or empty.
  std::string Hinted() {
    const auto hint = rig.hubs().interface.TaskPanelGetHoHint();
    if (!hint || !hint->contains("hint") || (*hint)["hint"].empty()) return {};
    return (*hint)["hint"][0].value("obj_name", std::string());
  }
  // The end state is the same whether the opening was played or rebuilt on entry, so both paths
  // share these checks and "when" tells them apart in a failure.
  void ExpectCasketOpen(const std::string& when) {
    EXPECT_FALSE(rig.scene().Exists(kBox)) << when;
    EXPECT_FALSE(rig.scene().Exists(HoHonest::kShake)) << when;
    EXPECT_DOUBLE_EQ(rig.Alpha(HoHonest::kOpening), 1.0) << when;
    EXPECT_TRUE(rig.Input(kBracelet)) << when;
    EXPECT_TRUE(OwnPanelShown()) << when;
    EXPECT_EQ(OwnText(), HoHonest::kLastTask) << when;
    EXPECT_TRUE(rig.InputFree()) << when;
  }
  void TakeTheBraceletToTheReward() {
    ASSERT_TRUE(rig.Click(kBracelet));
    rig.Wait(2.0);
    // The entry is already done while the dialog still waits for its button. The item and the
    // return to the tree house are checked only after that click.
    EXPECT_EQ(rig.Entry(kNestWin).done, 1);
    ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
    rig.Wait(3.0);
    EXPECT_TRUE(rig.hubs().common_impl.IsEventDone(kNestWin));
    EXPECT_THAT(rig.Items(), Contains("inv_hintbracelet"));
    EXPECT_EQ(rig.room().GetCurrent(), kTreeHouse);
  }

  // The test framework makes a new fixture for each test, so each one has its own rig and profile.
  HoSceneRig rig{{.spec = Level2Spec(), .own_chapter = true}};
};

TEST_F(NestBoxTest, PlayedThroughTheShakeTheTwelveFindsAndTheCasketToTheBracelet) {
  EnterFromTheTreeHouse();
  EXPECT_FALSE(OwnPanelShown());
  EXPECT_FALSE(rig.Input(kBracelet));
  EXPECT_DOUBLE_EQ(rig.Alpha(NestObject(1) + "_over"), 1.0);

  // The closed casket shakes under the lock and changes nothing.
  ASSERT_TRUE(rig.Click(kBox));
  // After 0.1 s the shake is still running and holds the lock; the 2 s wait further down outlasts
  // it.
  rig.Wait(0.1);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("audio/level2/aud_xx_casket"), 1);
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.scene().Exists(kBox));
  EXPECT_FALSE(rig.Input(kBracelet));
  // An absent list and an empty one both count as no finds, so the shake may leave either.
  EXPECT_FALSE(rig.Entry(kNestWin).found && !rig.Entry(kNestWin).found->empty());
  // The hint is asked twenty times, as a single answer could avoid the bracelet by luck.
  for (int draw = 0; draw < 20; ++draw) EXPECT_NE(Hinted(), kBracelet);

  FindTheTwelve();
  EXPECT_DOUBLE_EQ(rig.Alpha(NestObject(1) + "_over"), 0.0);
  EXPECT_FALSE(rig.Input(kBox));
  // The casket waits 0.7 s after the twelfth find, then opens under the lock.
  rig.Wait(0.4);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.scene().Exists(kBox));
  // With 0.1 s from the last find and 0.4 s above, the casket was checked at 0.5 s, short of 0.7
  // s. This wait brings it to 0.9 s, when the opening runs under the lock.
  rig.Wait(0.4);
  EXPECT_FALSE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("audio/level2/aud_open_casket"), 1);
  rig.Wait(2.0);
  ExpectCasketOpen("after the opening");
  EXPECT_EQ(Hinted(), kBracelet);
  TakeTheBraceletToTheReward();
}

TEST_F(NestBoxTest, LeavingAndComingBackAfterTheOpeningShowsTheOpenCasketAndOwnPanel) {
  EnterFromTheTreeHouse();
  FindTheTwelve();
  rig.Wait(3.0);
  ExpectCasketOpen("before leaving");
  ASSERT_TRUE(rig.EnterThrough(kNestExit));
  ASSERT_EQ(rig.room().GetCurrent(), kTreeHouse);
  EXPECT_FALSE(OwnPanelShown());
  rig.Enter(kNest);
  ExpectCasketOpen("on the next entry");
  // The count is still 1 from the opening seen before leaving: coming back shows the open casket
  // without playing it again.
  EXPECT_EQ(rig.Sounds("audio/level2/aud_open_casket"), 1);
  TakeTheBraceletToTheReward();
}

TEST_F(NestBoxTest, LeavingInTheWaitBeforeTheOpeningLeavesInputFreeAndOpensItAtTheNextEntry) {
  EnterFromTheTreeHouse();
  FindTheTwelve();
  // The exit is clicked about 0.1 s after the last find, inside the 0.7 s wait. The 3 s that
  // follow run past the moment of the opening, so a late one would show up as a held lock in the
  // tree house.
  ASSERT_TRUE(rig.Click(kNestExit));
  rig.Wait(3.0);
  ASSERT_EQ(rig.room().GetCurrent(), kTreeHouse);
  EXPECT_TRUE(rig.InputFree());
  rig.Enter(kNest);
  ExpectCasketOpen("after leaving in the wait");
  // No sound at all, since the opening was cut off before it began and the entry puts up its end
  // state directly.
  EXPECT_EQ(rig.Sounds("audio/level2/aud_open_casket"), 0);
  TakeTheBraceletToTheReward();
}

TEST_F(NestBoxTest, AReloadRebuildsTheSearchOrTheOpenCasketFromTheFindsAlone) {
  struct Case {
    int finds;
    bool open;
  };
  // With 5 finds, obj1 to obj5 are gone, obj6 to obj12 remain and the casket is closed. Only the
  // full 12 open it.
  for (const Case c : {Case{0, false}, Case{5, false}, Case{12, true}}) {
    HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
    r.NewProfile();
    r.Save(InTheTreeHouse(FoundRows(c.finds)));
    r.Launch();
    r.Enter(kNest);
    for (int n = 1; n <= HoHonest::kObjectCount; ++n)
      EXPECT_EQ(r.scene().Exists(NestObject(n)), n > c.finds) << c.finds << " obj" << n;
    EXPECT_EQ(r.scene().Exists(kBox), !c.open) << c.finds;
    EXPECT_EQ(r.Input(kBracelet), c.open) << c.finds;
    EXPECT_EQ(r.Sounds("aud_open_casket"), 0) << c.finds;
    EXPECT_TRUE(r.InputFree()) << c.finds;
    const Value text = r.scene().GetParam(HoHonest::kOwnText, "text");
    EXPECT_EQ(text == Value(HoHonest::kLastTask), c.open) << c.finds;
    const platform::Object* panel = r.scene().Find(HoHonest::kOwnPanel);
    EXPECT_EQ(panel && !r.scene().InStorage(*panel), c.open) << c.finds;
  }
}

TEST_F(NestBoxTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    const char* what;
    Value found;
    // The task decides, not the object: a row for obj5 that names obj3's object still restores
    // obj5 and leaves obj3 in place.
    std::vector<int> restored;  // the objects whose finds count
    const char* trace;
  };
  // This valid row follows the damaged one in most cases, which proves that reading goes on after
  // a skip.
  const Value good = Value{{"task", "obj2"}, {"object", NestObject(2)}};
  const Case cases[] = {
      {"not a list", Value("obj1"), {}, nullptr},
      {"a row that is no record", Value::array({Value(3), good}), {2}, "saved find 0 skipped"},
      {"an unknown task", Value::array({Value{{"task", "obj99"}, {"object", "spr_honest_obj9"}}, good}),
       {2},
       "saved find 0 skipped: not a task of the scene"},
      {"a task that is no text", Value::array({Value{{"task", 4}, {"object", NestObject(4)}}, good}),
       {2},
       "saved find 0 skipped"},
      {"a repeated find", Value::array({good, good}), {2}, "saved find 1 skipped: a repeated find"},
      {"an object of no task",
       Value::array({Value{{"task", "obj5"}, {"object", "spr_elsewhere"}}, good}),
       {2, 5},
       "not its own object"},
      {"another task's object",
       Value::array({Value{{"task", "obj5"}, {"object", NestObject(3)}}, good}),
       {2, 5},
       "not its own object"},
  };
  for (const Case& c : cases) {
    HoSceneRig r{{.spec = Level2Spec(), .own_chapter = true}};
    r.NewProfile();
    r.Save(InTheTreeHouse(c.found));
    r.Launch();
    r.Enter(kNest);
    ASSERT_EQ(r.room().GetCurrent(), kNest) << c.what;
    // A null trace means the case makes no claim about the log.
    if (c.trace) {
      EXPECT_GE(r.LogCount(c.trace), 1) << c.what;
    }
    for (int n = 1; n <= HoHonest::kObjectCount; ++n) {
      const bool found = std::find(c.restored.begin(), c.restored.end(), n) != c.restored.end();
      EXPECT_EQ(r.scene().Exists(NestObject(n)), !found) << c.what << " obj" << n;
    }
    // At most two finds are restored in these cases, far from twelve, so the casket must stay
    // closed.
    EXPECT_TRUE(r.scene().Exists(kBox)) << c.what;
    EXPECT_TRUE(r.InputFree()) << c.what;
  }
}

}  // namespace
}  // namespace game::level2
