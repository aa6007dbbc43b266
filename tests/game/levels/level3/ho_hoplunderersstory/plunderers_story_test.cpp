// The plunderers' story played by clicks on chapter 3's scene data: six
// pictures of two finds each, clicks during a change that do nothing, the
// caretaker's words and the knob; the panel's order under two seeds,
// reloads mid-story, and damaged saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"
#include "game/levels/level3/ho_scenes/ho_scene_saves.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using Story = HoHoplunderersstory;

// Numbers run through everything here: objects, tasks and panel entries share an index from 1 to
// 12, and picture k owns objects 2k - 1 and 2k. Clicking both objects of the current picture saves
// two finds and starts a change, during which input is locked, that ends on the next picture with
// its caption. After the sixth pair the caretaker's phrase comes first and its end wins.
// ExpectPicture checks one such state, on a fresh run and after a leave in mid-change; the reload
// tests set up their states through saved finds.
constexpr const char* kStory = "ho_hoplunderersstory";
constexpr const char* kWin = "win_hoplunderersstory";
constexpr const char* kCastleWall = "rm_castlewall";
constexpr const char* kMap = ContentActions::kMapButton;

// The entry's scene object carries the itm_ prefix; the saved item name in Rows goes without it.
std::string Entry(int n) { return "itm_hoplunderersstory_" + Story::Task(n); }

// Finds in number order: Rows(3) completes picture 1 and leaves picture 2 with object 4 still to
// find.
Value Rows(int finds) {
  Value rows = Value::array();
  for (int n = 1; n <= finds; ++n)
    rows.push_back(
        Value{{"item", "hoplunderersstory_" + Story::Task(n)}, {"object", Story::Object(n)}});
  return rows;
}

class PlunderersStoryTest : public testing::Test {
 protected:
  void EnterTheStory(const std::optional<Value>& found = std::nullopt) {
    rig.NewProfile();
    // The castle wall entered before: its first entry gives no key task over the story.
    rig.Save(testing_support::InChapter3(
        {.room = kCastleWall, .win = kWin, .found = found, .done = {"opn_castlewall"}}));
    rig.Launch();
    bar.Watch(rig);
    rig.Enter(kStory);
    ASSERT_EQ(rig.room().GetCurrent(), kStory);
  }
  // Looked up at each call and null when there is no such panel, which the callers check.
  ItemPanelWidget* Panel() { return rig.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName); }
  std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    if (auto* panel = Panel())
      for (const ItemPanelItem& item : panel->Items()) names.push_back(item.name);
    return names;
  }
  // Lit takes both full alpha and input; an entry that only looks bright does not count.
  bool Lit(int n) { return rig.scene().GetNum(Entry(n), Num::alp) == 1.0 && rig.Input(Entry(n)); }
  // Every object the item panel's hint may show now, over many draws.
  std::vector<std::string> Hinted() {
    std::vector<std::string> all;
    for (int draw = 0; draw < 12; ++draw) {
      auto* panel = Panel();
      if (!panel) break;
      const auto hint = panel->GetHoHint();
      if (!hint) continue;
      for (const std::string& o : testing_support::HintedObjects(hint->first)) all.push_back(o);
    }
    return all;
  }
  int Finds() {
    const ProgressEntry& entry = rig.Entry(kWin);
    return entry.found ? static_cast<int>(entry.found->size()) : 0;
  }
  // Checks that picture k is the current one: the earlier ones are deleted, it is fully shown, and
  // hints stay within its pair. For k = 2 the pair is objects 3 and 4.
  void ExpectPicture(int k, const std::string& when) {
    for (int j = 1; j < k; ++j) EXPECT_FALSE(rig.scene().Exists(Story::Picture(j))) << when << j;
    EXPECT_DOUBLE_EQ(rig.Alpha(Story::Picture(k)), 1.0) << when;
    EXPECT_TRUE(rig.Input(Story::Picture(k))) << when;
    // An object already found is gone from the scene, so a half-finished pair is checked for what
    // is left.
    for (int n = 2 * k - 1; n <= 2 * k; ++n)
      if (rig.scene().Exists(Story::Object(n))) {
        EXPECT_TRUE(rig.Reachable(Story::Object(n))) << when << n;
        EXPECT_TRUE(Lit(n)) << when << n;
      }
    for (const std::string& o : Hinted()) {
      const bool here = o == Story::Object(2 * k - 1) || o == Story::Object(2 * k) ||
                        o == Entry(2 * k - 1) || o == Entry(2 * k);
      EXPECT_TRUE(here) << when << ": hint on " << o;
      // Panel entries are excused from the reach test; scene objects are not.
      EXPECT_TRUE(rig.Reachable(o) || o.starts_with("itm_")) << when << o;
    }
  }

  testing_support::Level3SceneRig rig;
  testing_support::BarTexts bar;
};

TEST_F(PlunderersStoryTest, PlayedThroughTheSixPicturesAndTheCaretakersWordsToTheKnob) {
  EnterTheStory();
  int streak = 0;
  // Replaces the hook with a counter, so a call made before the caretaker has spoken shows up as a
  // non-zero streak.
  rig.hubs().common_impl.PassingHoCheck = [&streak](std::optional<std::string>) { ++streak; };
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 0.0);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::color_g), 0.5);
  EXPECT_TRUE(bar.Shown(Story::Caption(1)));
  EXPECT_FALSE(rig.scene().Exists("itm_hoplunderersstory_dummy"));
  // Six pictures of two objects; the dummy entry is not among them.
  EXPECT_EQ(PanelNames().size(), 12u);
  for (int n = 3; n <= Story::kObjects; ++n) EXPECT_FALSE(Lit(n)) << n;
  for (int k = 1; k <= Story::kPictures; ++k) {
    ExpectPicture(k, "picture " + std::to_string(k));
    ASSERT_TRUE(rig.Click(Story::Object(2 * k - 1))) << k;
    rig.Wait(0.1);
    ASSERT_TRUE(rig.Click(Story::Object(2 * k))) << k;
    // Long enough for the second find to be saved, short enough to land inside the change.
    rig.Wait(0.5);
    EXPECT_EQ(Finds(), 2 * k);
    if (k == Story::kPictures) break;
    // In the change, under the lock: the next picture's objects take no click.
    EXPECT_FALSE(rig.InputFree()) << k;
    // For k = 1 this clicks object 3; the finds must still be 2 after the wait. The click's own
    // result is ignored.
    rig.Click(Story::Object(2 * k + 1));
    rig.Wait(1.5);
    EXPECT_EQ(Finds(), 2 * k) << k;
    rig.Wait(2.0);
    EXPECT_TRUE(rig.InputFree()) << k;
    EXPECT_TRUE(bar.Shown(Story::Caption(k + 1))) << k;
  }
  EXPECT_EQ(rig.Entry(kWin).done, 0) << "the caretaker speaks first";
  EXPECT_EQ(streak, 0);
  rig.Talk(1);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.Has("inv_bronzeknob"));
  EXPECT_EQ(rig.room().GetCurrent(), kCastleWall);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 1.0);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::color_g), 1.0);
}

// A leave that no click makes (a replay's return) in a change: the next
// picture stands at once, and the lock is gone.
TEST_F(PlunderersStoryTest, LeavingInAPictureChangeEndsTheChangeAtOnce) {
  EnterTheStory();
  ASSERT_TRUE(rig.Click(Story::Object(1)));
  ASSERT_TRUE(rig.Click(Story::Object(2)));
  rig.Wait(0.5);
  // The leave must fall inside the change, or the rest would prove nothing about ending it.
  ASSERT_FALSE(rig.InputFree());
  // Input is locked at this point, so the room is changed directly and not by a click.
  rig.GotoRoom(kCastleWall);
  rig.Wait(2.0);
  ASSERT_EQ(rig.room().GetCurrent(), kCastleWall);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 1.0);
  rig.Enter(kStory);
  EXPECT_EQ(Finds(), 2);
  ExpectPicture(2, "back in the story");
  EXPECT_TRUE(rig.InputFree());
}

// The order comes from the seedable random at every load; the pictures and
// their pairs are the scene data's.
TEST_F(PlunderersStoryTest, UnderTwoSeedsThePanelOrderDiffersFromTheTaskOrderButNotThePictures) {
  std::vector<std::string> tasks;
  for (int n = 1; n <= Story::kObjects; ++n) tasks.push_back(Story::Task(n));
  std::vector<std::vector<std::string>> orders;
  for (std::uint64_t seed : {1u, 2u}) {
    testing_support::Level3SceneRig r;
    r.NewProfile();
    r.Save(testing_support::InChapter3({.room = kCastleWall, .win = kWin}));
    // Seeded before the launch, because the order is drawn while the scene loads.
    r.platform().random().Seed(seed);
    r.Launch();
    r.Enter(kStory);
    const auto* story = r.world().FindAs<Story>(kStory);
    ASSERT_NE(story, nullptr);
    // Fixed seeds make this repeatable: neither order may be the plain 1 to 12.
    EXPECT_NE(story->TaskOrder(), tasks) << seed;
    orders.push_back(story->TaskOrder());
    // Integer division pairs them: 1 and 2 give picture 1, 3 gives 2, 12 gives 6.
    for (int n = 1; n <= Story::kObjects; ++n)
      EXPECT_EQ(r.scene().ParentName(Story::Object(n)), Story::Picture((n + 1) / 2)) << seed << n;
  }
  EXPECT_NE(orders[0], orders[1]);
}

TEST_F(PlunderersStoryTest, AReloadRebuildsThePictureTheLitEntriesAndThePanelFromTheFinds) {
  struct Case {
    int finds;
    int picture;
    const char* caption;
  };
  // Three finds stop halfway through picture 2. Twelve leave picture 6 standing with nothing to
  // find, and a null caption says that no text is expected.
  for (const Case c : {Case{3, 2, "bbt_hoplunderersstory_img2"}, Case{12, 6, nullptr}}) {
    SCOPED_TRACE(c.finds);
    testing_support::Level3SceneRig r;
    testing_support::BarTexts texts;
    r.NewProfile();
    r.Save(testing_support::InChapter3({.room = kCastleWall, .win = kWin, .found = Rows(c.finds)}));
    r.Launch();
    texts.Watch(r);
    r.Enter(kStory);
    for (int k = 1; k < c.picture; ++k) EXPECT_FALSE(r.scene().Exists(Story::Picture(k)));
    EXPECT_DOUBLE_EQ(r.Alpha(Story::Picture(c.picture)), 1.0);
    for (int n = 1; n <= Story::kObjects; ++n)
      EXPECT_EQ(r.scene().Exists(Story::Object(n)), n > c.finds) << n;
    auto* panel = r.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
    ASSERT_NE(panel, nullptr);
    // 12 - 3 = 9 entries in the first case, none in the second.
    EXPECT_EQ(panel->Items().size(), static_cast<std::size_t>(Story::kObjects - c.finds));
    if (c.caption) {
      EXPECT_TRUE(texts.Shown(c.caption));
      // Object 4 is the one left of the second pair, so its entry must take input.
      EXPECT_TRUE(r.Input(Entry(4)));
      EXPECT_TRUE(r.InputFree());
      continue;
    }
    EXPECT_TRUE(texts.All().empty());
    // All finds are there, yet the win waits for the phrase.
    EXPECT_EQ(r.Entry(kWin).done, 0);
    r.Talk(1);
    EXPECT_EQ(r.Entry(kWin).done, 1) << "the phrase again, and its end wins";
  }
}

// Each damaged list restores its valid prefix only, with its trace lines;
// nothing outside the scene, nor another picture's object, is deleted.
TEST_F(PlunderersStoryTest, DamagedSavedFindsAreTracedAndOnlyTheValidPrefixIsRestored) {
  const auto row = [](const std::string& item, const std::string& object) {
    return Value{{"item", item}, {"object", object}};
  };
  struct Case {
    const char* what;
    Value found;
    int kept;
    std::string untouched;
  };
  // Object 5 belongs to picture 3 and so cannot come first. Within a pair the order is free: in
  // the repeat case object 2 is found before object 1, its first row is kept and the second
  // refused.
  const Case cases[] = {
      {"a later picture's object first",
       Value::array({row("hoplunderersstory_obj_5", Story::Object(5))}), 0, Story::Object(5)},
      {"another task's object", Value::array({row("hoplunderersstory_obj_1", Story::Object(3))}), 0,
       Story::Object(3)},
      {"an object outside the scene", Value::array({row("hoplunderersstory_obj_1", kMap)}), 0,
       kMap},
      {"a repeat after a valid find",
       Value::array({row("hoplunderersstory_obj_2", Story::Object(2)),
                     row("hoplunderersstory_obj_2", Story::Object(2))}),
       1, Story::Object(1)},
      {"no scene prefix", Value::array({row("obj_1", Story::Object(1))}), 0, Story::Object(1)},
      {"no record", Value::array({Value(7)}), 0, Story::Object(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Level3SceneRig r;
    r.NewProfile();
    r.Save(testing_support::InChapter3({.room = kCastleWall, .win = kWin, .found = c.found}));
    r.Launch();
    r.Enter(kStory);
    EXPECT_GE(r.LogCount("saved find"), 1);
    EXPECT_TRUE(r.scene().Exists(c.untouched));
    const ProgressEntry& entry = r.Entry(kWin);
    ASSERT_TRUE(entry.found);
    EXPECT_EQ(entry.found->size(), static_cast<std::size_t>(c.kept));
    // No case completes the first pair, so picture 1 stays current.
    EXPECT_DOUBLE_EQ(r.Alpha(Story::Picture(1)), 1.0);
    EXPECT_TRUE(r.Reachable(Story::Object(1)) || c.kept == 1);
  }
}

}  // namespace
}  // namespace game::level3
