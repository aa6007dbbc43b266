// The immersion played by drags on chapter 3's scene data: ten objects from
// the item panel onto their places, the note object by way of the open
// note, then the box; leaving and coming back, reloads and damaged saved
// finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/level3/ho_hoimmersion/hoimmersion.h"
#include "game/levels/level3/ho_scenes/ho_scene_saves.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "support/scenes/ho_scene_rig.h"

namespace game::level3 {
namespace {

using platform::Num;
using platform::Value;
using Immersion = HoHoimmersion;

// The tests play two phases. While objects remain to be placed the item panel is up, and an entry
// dragged from it onto its place becomes a saved row; once all ten are placed the task panel
// replaces it and a click on the box wins. One object, iii, belongs to a note and takes two drops,
// the first of which only opens the note. The fixture scrolls the panel before each drag, and the
// reload tests build the same rows by hand with Placement to enter either phase directly.
constexpr const char* kImmersion = "ho_hoimmersion";
constexpr const char* kWin = "win_hoimmersion";
constexpr const char* kTower = "rm_tower";
constexpr const char* kExit = "grm_hoimmersion_tower";
constexpr const char* kMap = ContentActions::kMapButton;
constexpr const char* kNote = Immersion::kNote;
constexpr const char* kBig = Immersion::kNoteBig;

// One saved row: the panel entry, and the place it was dropped on. Entry and target must belong to
// the same x; a case further down breaks that on purpose.
Value Placement(const std::string& x) {
  return Value{{"item", x}, {"object", Immersion::Entry(x)}, {"target", Immersion::Place(x)}};
}

Value Rows(const std::vector<std::string>& placed) {
  Value rows = Value::array();
  for (const std::string& x : placed) rows.push_back(Placement(x));
  return rows;
}

class ImmersionTest : public testing::Test {
 protected:
  // The first-visit event is left out of the save, so the opening text is due on this entry.
  void EnterTheScene(const std::optional<Value>& found = std::nullopt) {
    rig.NewProfile();
    rig.Save(testing_support::InChapter3({.room = kTower, .win = kWin, .found = found}));
    rig.Launch();
    bar.Watch(rig);
    rig.Enter(kImmersion);
    ASSERT_EQ(rig.room().GetCurrent(), kImmersion);
  }
  int Placed() {
    const ProgressEntry& entry = rig.Entry(kWin);
    return entry.found ? static_cast<int>(entry.found->size()) : 0;
  }
  bool OnPanel(const std::string& x) {
    auto* panel = rig.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
    // A hidden panel gives false as well, so false alone does not prove that the entry is gone.
    if (!panel || !panel->IsShown()) return false;
    for (const ItemPanelItem& item : panel->Items())
      if (item.name == Immersion::Entry(x)) return true;
    return false;
  }
  std::vector<std::string> Hinted() {
    std::vector<std::string> all;
    auto* panel = rig.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
    for (int draw = 0; draw < 20 && panel; ++draw)
      if (const auto hint = panel->GetHoHint())
        for (const std::string& o : testing_support::HintedObjects(hint->first)) all.push_back(o);
    return all;
  }
  // Exactly 1.0: a note still fading counts as closed, so callers let it settle first.
  bool NoteOpen() { return rig.Alpha(kBig) == 1.0; }
  // The panel scrolled by its arrows, as the player does, until the entry shows.
  void ScrollTo(const std::string& x) {
    // Up to ten clicks to the right, then up to ten to the left, stopping as soon as the entry can
    // be reached. If it never can, this returns quietly and leaves it to the caller's drag to show
    // it.
    for (const char* side : {"right", "left"})
      for (int i = 0; i < 10 && !rig.Reachable(Immersion::Entry(x)); ++i) {
        rig.Click(std::string("obj_int_itempanel_btn_") + side);
        rig.Wait(0.5);
      }
  }
  // The result tells of the drag alone; an entry that flies back can still give true.
  bool DropEntry(const std::string& x, const std::string& on, double settle) {
    ScrollTo(x);
    return rig.Drop(Immersion::Entry(x), on, settle);
  }
  // For objects whose place takes a single drop. iii goes through PlaceTheNoteObject, which opens
  // the note first.
  void Place(const std::string& x) {
    ScrollTo(x);
    ASSERT_TRUE(rig.Drop(Immersion::Entry(x), Immersion::Place(x), 1.5)) << x;
    EXPECT_FALSE(rig.scene().Exists(Immersion::Place(x))) << x;
    EXPECT_FALSE(OnPanel(x)) << x;
  }
  void PlaceTheNoteObject() {
    // The first drop places nothing; it opens the note and the entry returns to the panel, ready
    // for the second.
    ASSERT_TRUE(DropEntry("iii", kNote, 1.0));
    ASSERT_TRUE(NoteOpen());
    ASSERT_TRUE(DropEntry("iii", Immersion::Place("iii"), 2.0));
    EXPECT_FALSE(NoteOpen());
    EXPECT_DOUBLE_EQ(rig.Alpha(Immersion::kNoteKept), 1.0);
    EXPECT_FALSE(rig.Reachable(kNote));
  }

  testing_support::Level3SceneRig rig;
  testing_support::BarTexts bar;
};

TEST_F(ImmersionTest, PlayedThroughTenPlacementsTheNoteAndTheBoxToTheHandBones) {
  EnterTheScene();
  EXPECT_TRUE(rig.IsDone(Immersion::kFirstVisit));
  EXPECT_TRUE(bar.Shown("bbt_hoimmersion_open"));
  // In the scene the map button takes no input and is dimmed to half; leaving must bring both back
  // to 1.
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 0.0);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::color_r), 0.5);
  // A click on a place shows its text; the box takes no click yet.
  ASSERT_TRUE(rig.Click(Immersion::Place("aaa")));
  EXPECT_TRUE(bar.Shown("bbt_hoimmersion_aaa"));
  EXPECT_FALSE(rig.Reachable(Immersion::kBox));
  // With the note closed the hint never shows the note object's place.
  for (const std::string& o : Hinted()) {
    EXPECT_NE(o, Immersion::Place("iii"));
    EXPECT_TRUE(rig.Reachable(o) || o.starts_with("itm_")) << o;
  }
  // The note object dropped on the closed note opens it and flies back.
  ASSERT_TRUE(DropEntry("iii", kNote, 1.0));
  EXPECT_TRUE(NoteOpen());
  EXPECT_TRUE(OnPanel("iii"));
  EXPECT_EQ(Placed(), 0);
  for (const std::string& o : Hinted())
    EXPECT_TRUE(o == Immersion::Place("iii") || o == Immersion::Entry("iii")) << o;
  EXPECT_TRUE(rig.Reachable(Immersion::Place("iii")));
  // While it is open every other entry flies back.
  DropEntry("bbb", Immersion::Place("bbb"), 1.0);
  EXPECT_EQ(Placed(), 0);
  EXPECT_TRUE(OnPanel("bbb"));
  ASSERT_TRUE(DropEntry("iii", Immersion::Place("iii"), 2.0));
  EXPECT_EQ(Placed(), 1);
  EXPECT_FALSE(NoteOpen());
  EXPECT_DOUBLE_EQ(rig.Alpha(Immersion::kNoteKept), 1.0);
  // iii is already in, so this adds the other nine: 1 + 9 = 10.
  for (const std::string& x : Immersion::Objects())
    if (x != "iii") Place(x);
  EXPECT_EQ(Placed(), 10);
  rig.Wait(1.0);
  EXPECT_FALSE(rig.hubs().interface.ItemPanelShown());
  EXPECT_TRUE(rig.hubs().interface.TaskPanelShown());
  EXPECT_TRUE(bar.Shown("bbt_hoimmersion_openbox"));
  EXPECT_EQ(rig.Sounds("aud_theresa_voc"), 1);
  EXPECT_TRUE(rig.Reachable(Immersion::kBox));
  // Ten placements do not win; the entry is done only after the box is clicked.
  EXPECT_EQ(rig.Entry(kWin).done, 0);
  ASSERT_TRUE(rig.Click(Immersion::kBox));
  rig.Wait(2.5);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_TRUE(rig.Has("inv_handbones3"));
  EXPECT_EQ(rig.room().GetCurrent(), kTower);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 1.0);
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::color_r), 1.0);
}

TEST_F(ImmersionTest, LeavingAndComingBackKeepsWhatWasPlacedAndTheNoteGone) {
  EnterTheScene();
  Place("aaa");
  PlaceTheNoteObject();
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), kTower);
  EXPECT_FALSE(rig.hubs().interface.ItemPanelShown());
  EXPECT_EQ(rig.scene().GetNum(kMap, Num::input), 1.0);
  rig.Enter(kImmersion);
  EXPECT_EQ(Placed(), 2);
  EXPECT_FALSE(OnPanel("aaa"));
  EXPECT_FALSE(OnPanel("iii"));
  // bbb shows that the panel is up, which gives the two false answers above their meaning.
  EXPECT_TRUE(OnPanel("bbb"));
  EXPECT_FALSE(rig.scene().Exists(Immersion::Place("aaa")));
  EXPECT_DOUBLE_EQ(rig.Alpha(Immersion::kNoteKept), 1.0);
  EXPECT_FALSE(rig.Reachable(kNote));
  Place("bbb");
  EXPECT_EQ(Placed(), 3);
}

TEST_F(ImmersionTest, AReloadRebuildsThePlacesTheNoteAndThePhaseFromThePlacements) {
  struct Case {
    const char* what;
    std::vector<std::string> placed;
    bool box;
  };
  // Both cases include iii, so the kept note is expected in both; they differ in whether the box
  // phase has been reached.
  const Case cases[] = {{"the note object placed", {"iii"}, false},
                        {"all ten placed", Immersion::Objects(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Level3SceneRig r;
    testing_support::BarTexts texts;
    r.NewProfile();
    r.Save(testing_support::InChapter3(
        {.room = kTower, .win = kWin, .found = Rows(c.placed), .done = {Immersion::kFirstVisit}}));
    r.Launch();
    texts.Watch(r);
    r.Enter(kImmersion);
    for (const std::string& x : c.placed) EXPECT_FALSE(r.scene().Exists(Immersion::Place(x))) << x;
    EXPECT_DOUBLE_EQ(r.Alpha(Immersion::kNoteKept), 1.0);
    EXPECT_FALSE(r.Reachable(kNote));
    // The two panels exclude each other: the item panel for placing, the task panel for the box.
    EXPECT_EQ(r.hubs().interface.ItemPanelShown(), !c.box);
    EXPECT_EQ(r.hubs().interface.TaskPanelShown(), c.box);
    EXPECT_EQ(r.Reachable(Immersion::kBox), c.box);
    // The text and the voice belong to the moment the tenth object lands, so a reload into the box
    // phase stays silent.
    EXPECT_FALSE(texts.Shown("bbt_hoimmersion_openbox"));
    EXPECT_EQ(r.Sounds("aud_theresa_voc"), 0);
    EXPECT_TRUE(r.InputFree());
    // With all ten placed the place of aaa no longer exists, so it is checked only in the first
    // case.
    if (!c.box) {
      EXPECT_TRUE(r.Reachable(Immersion::Place("aaa")));
    }
    EXPECT_EQ(r.LogCount("saved find"), 0);
  }
}

TEST_F(ImmersionTest, DamagedSavedFindsAreTracedAndOnlyTheValidRowsAreRestored) {
  struct Case {
    const char* what;
    Value found;
    int kept;
    std::string untouched;
  };
  // Well-formed, but a box row counts only after all ten placements; here it follows one, so one
  // row stays.
  const Value box{{"task", "mmm"}, {"object", Immersion::kBox}};
  // In the repeat case the first row of ccc is kept and the second refused, which gives 1.
  const Case cases[] = {
      {"a box row before all ten", Value::array({Placement("aaa"), box}), 1, Immersion::kBox},
      {"another entry's place",
       Value::array({Value{{"item", "aaa"},
                           {"object", Immersion::Entry("aaa")},
                           {"target", Immersion::Place("bbb")}}}),
       0, Immersion::Place("bbb")},
      {"an object outside the scene",
       Value::array(
           {Value{{"item", "aaa"}, {"object", kMap}, {"target", Immersion::Place("aaa")}}}),
       0, kMap},
      {"a repeat", Value::array({Placement("ccc"), Placement("ccc")}), 1, Immersion::Place("aaa")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Level3SceneRig r;
    r.NewProfile();
    r.Save(testing_support::InChapter3(
        {.room = kTower, .win = kWin, .found = c.found, .done = {Immersion::kFirstVisit}}));
    r.Launch();
    r.Enter(kImmersion);
    EXPECT_GE(r.LogCount("saved find"), 1);
    EXPECT_TRUE(r.scene().Exists(c.untouched));
    const ProgressEntry& entry = r.Entry(kWin);
    ASSERT_TRUE(entry.found);
    EXPECT_EQ(entry.found->size(), static_cast<std::size_t>(c.kept));
    // At most one row survives in these cases, so the scene must still be in the placing phase.
    EXPECT_TRUE(r.hubs().interface.ItemPanelShown());
    EXPECT_FALSE(r.Reachable(Immersion::kBox));
  }
}

}  // namespace
}  // namespace game::level3
