// The key of finds played by clicks and drags on the bonus chapter's scene
// data: parts flying to their seats, both halves opening at one landing,
// the book opened by the small key, closed and reopened, the two pieces
// missed once and dragged home, the bag, the cover and the big key; the
// hint; re-entries rebuilt from the finds alone; damaged saved finds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hosearch/hosearch.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using Search = HoHosearch;
using Parts = SearchKeyParts;
using Pieces = SearchPieces;

constexpr const char* kScene = "ho_hosearch";
constexpr const char* kWin = "win_hosearch";
constexpr const char* kStash = "rm_stashofancestors";
constexpr const char* kExit = "grm_hosearch_stashofancestors";
constexpr const char* kOpenSound = "aud_open_jacket";
// From the find to the landing: the wait, the flight and a frame.
constexpr double kToLanding = Parts::kWait + Parts::kFlight + 0.1;

Value Rows(const std::vector<std::string>& tasks) {
  Value rows = Value::array();
  for (const std::string& task : tasks)
    rows.push_back(Value{{"task", task}, {"object", Search::Object(task)}});
  return rows;
}

std::vector<std::string> FirstTwelve() {
  return {"obj1", "obj2", "obj3", "obj4",  "obj5",  "obj6",
          "obj7", "obj8", "obj9", "obj10", "obj11", "obj12"};
}

class SearchRig : public testing_support::LevelextSceneRig {
 public:
  void EnterWith(const std::optional<Value>& found = std::nullopt) {
    testing_support::LevelextSceneRig::EnterWith({.room = kStash, .win = kWin, .found = found},
                                                 kScene);
  }
  Search* Scene() { return world().FindAs<Search>(kScene); }
  std::vector<std::string> Hint() {
    std::vector<std::string> out;
    Run([&] { out = Scene()->CustomHint().value_or(std::vector<std::string>{}); });
    return out;
  }
  // The tasks whose panel lines are marked, in task order.
  std::vector<std::string> Marked() {
    std::vector<std::string> out;
    auto* panel = world().FindAs<TaskPanelWidget>(TaskPanelWidget::kName);
    if (!panel) return out;
    for (const std::string& task : Search::Tasks())
      for (const auto& [index, line] : panel->Lines())
        if (line.name == "tsk_hosearch_" + task && line.marked == 1) out.push_back(task);
    return out;
  }
  bool OwnPanelShown() {
    const platform::Object* panel = scene().Find("obj_hosearch_taskpanel");
    return panel && !scene().InStorage(*panel);
  }
  // A task's object clicked, its part landed in its seat.
  void FindAndLand(const std::string& task) {
    ASSERT_TRUE(Reachable(Search::Object(task))) << task;
    ASSERT_TRUE(Click(Search::Object(task))) << task;
    EXPECT_FALSE(InputFree()) << task;
    Wait(kToLanding);
    EXPECT_TRUE(Seated(task)) << task;
  }
  bool Seated(const std::string& task) {
    return scene().GetNum(Parts::Seat(task), Num::visible) == 1.0 &&
           Alpha(Parts::Seat(task)) == 1.0;
  }
  bool LeftOpen() {
    return !scene().Exists(Parts::kLeftOpening) && Alpha("anm_hosearch_open_2_static") == 1.0 &&
           Input("obj_hosearch_obj7_dragarea") && Input("spr_hosearch_obj10") &&
           Input(Pieces::kCoverClick);
  }
  bool RightOpen() {
    return !scene().Exists(Parts::kRightOpening) && Alpha("anm_hosearch_open_1_static") == 1.0 &&
           Input("spr_hosearch_obj6") && Input("spr_hosearch_obj9") && Input(Pieces::kBagClick) &&
           scene().GetNum("spr_hosearch_obj7_drag", Num::drag) == 1.0;
  }
};

TEST(KeyOfFindsTest, PlayedThroughTheKeyPartsBothHalvesTheBookThePiecesAndTheBigKey) {
  SearchRig rig;
  rig.EnterWith();
  EXPECT_EQ(rig.Marked(), (std::vector<std::string>{"obj1", "obj2", "obj3", "obj4", "obj5"}));
  EXPECT_FALSE(rig.Input(Search::Object("obj4")));
  EXPECT_FALSE(rig.OwnPanelShown());

  for (const char* task : {"obj1", "obj2", "obj3", "obj5"}) rig.FindAndLand(task);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds(kOpenSound), 0);
  EXPECT_EQ(rig.Marked(), std::vector<std::string>{"obj4"});

  // The small key missed once stays, then opens the book on its target.
  rig.Drop(Pieces::kKey, "spr_hosearch_back", 0.2);
  EXPECT_TRUE(rig.scene().Exists(Pieces::kKey));
  EXPECT_EQ(rig.scene().GetNum(Pieces::kKey, Num::pos_z), Pieces::kKeyDepth);
  rig.Drop(Pieces::kKey, Pieces::kKeyTarget, 0.1);
  EXPECT_FALSE(rig.scene().Exists(Pieces::kKey));
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_open_diary"), 1);
  EXPECT_TRUE(rig.Reachable(Search::Object("obj4")));
  for (int draw = 0; draw < 5; ++draw)
    EXPECT_EQ(rig.Hint(), std::vector<std::string>{Search::Object("obj4")});
  // A click on the open book closes it; the key target opens it again.
  ASSERT_TRUE(rig.Click(Pieces::kBookClick));
  rig.Wait(2.0);
  EXPECT_FALSE(rig.Input(Search::Object("obj4")));
  EXPECT_TRUE(rig.Input(Pieces::kKeyTarget));
  ASSERT_TRUE(rig.Click(Pieces::kKeyTarget));
  rig.Wait(2.0);
  EXPECT_EQ(rig.Sounds("aud_open_diary"), 2);

  // The fourth find opens both halves at its landing, each with its sound.
  ASSERT_TRUE(rig.Click(Search::Object("obj4")));
  rig.Wait(kToLanding);
  EXPECT_FALSE(rig.scene().Exists(Pieces::kBookClick));
  EXPECT_EQ(rig.Sounds(kOpenSound), 2);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(3.0);
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(rig.LeftOpen());
  EXPECT_TRUE(rig.RightOpen());
  EXPECT_EQ(rig.Marked(),
            (std::vector<std::string>{"obj6", "obj7", "obj8", "obj9", "obj10", "obj11", "obj12"}));

  // The photo missed once goes home; on its area it finds its task.
  rig.Drop("spr_hosearch_obj7_drag", "spr_hosearch_back", 0.2);
  EXPECT_EQ(rig.scene().ParentName("spr_hosearch_obj7_drag"), "obj_hosearch_tag_foto1");
  EXPECT_FALSE(rig.IsDone(kWin));
  for (const char* task : {"obj7", "obj8"}) {
    const Pieces::Piece& piece = Pieces::PieceOf(task);
    rig.Drop(piece.drag, piece.area, 0.1);
    EXPECT_FALSE(rig.scene().Exists(piece.area)) << task;
    rig.Wait(Pieces::kPlacing + 0.1);
    // The part flies with input free.
    EXPECT_TRUE(rig.InputFree()) << task;
    rig.Wait(kToLanding);
    EXPECT_TRUE(rig.Seated(task)) << task;
  }
  for (const char* click : {Pieces::kBagClick, Pieces::kCoverClick}) {
    ASSERT_TRUE(rig.Click(click)) << click;
    rig.Wait(2.0);
    EXPECT_FALSE(rig.scene().Exists(click)) << click;
  }
  for (const char* task : {"obj6", "obj9", "obj10", "obj11"}) rig.FindAndLand(task);
  // The twelfth part in flight: nothing takes a click, the hint shows nothing.
  ASSERT_TRUE(rig.Click(Search::Object("obj12")));
  EXPECT_EQ(rig.Hint(), std::vector<std::string>{});
  rig.Wait(kToLanding);
  EXPECT_TRUE(rig.Seated("obj12"));
  EXPECT_TRUE(rig.OwnPanelShown());
  EXPECT_EQ(rig.Sounds("aud_key_shining"), 1);
  rig.Wait(1.0);
  EXPECT_DOUBLE_EQ(rig.Alpha(Search::kBigKey), 1.0);
  EXPECT_TRUE(rig.Reachable(Search::Object("obj13")));
  EXPECT_EQ(rig.Entry(kWin).done, 0);

  ASSERT_TRUE(rig.Click(Search::Object("obj13")));
  rig.Wait(2.0);
  EXPECT_EQ(rig.Entry(kWin).done, 1);
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button"));
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_unlockingspell"));
  EXPECT_EQ(rig.room().GetCurrent(), kStash);
  EXPECT_FALSE(rig.OwnPanelShown());
}

TEST(KeyOfFindsTest, TheLeftHalfOpensByItsThreeAndTheRightByTheFourthAndFifth) {
  SearchRig rig;
  rig.EnterWith(Rows({"obj1", "obj2"}));
  // Before the right half opens the pieces take no input.
  EXPECT_FALSE(rig.Input("spr_hosearch_obj7_drag"));
  rig.FindAndLand("obj3");
  EXPECT_EQ(rig.Sounds(kOpenSound), 0);
  rig.FindAndLand("obj5");
  EXPECT_EQ(rig.Sounds(kOpenSound), 0);
  EXPECT_TRUE(rig.InputFree());
}

// A piece's part waits to fly with input free: leaving then seats it at
// once, and nothing of its flight plays while the player is away.
TEST(KeyOfFindsTest, LeavingBeforeAPiecesPartFliesSeatsItSilently) {
  SearchRig rig;
  rig.EnterWith(Rows({"obj1", "obj2", "obj4", "obj5"}));
  const Pieces::Piece& photo = Pieces::PieceOf("obj7");
  rig.Drop(photo.drag, photo.area, Pieces::kPlacing + 0.1);
  ASSERT_TRUE(rig.InputFree());
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), kStash);
  rig.Wait(kToLanding);
  EXPECT_EQ(rig.Sounds("aud_key_part_ins"), 0);
  EXPECT_TRUE(rig.InputFree());
  rig.Enter(kScene);
  EXPECT_TRUE(rig.Seated("obj7"));
  EXPECT_FALSE(rig.scene().Exists(Parts::Part("obj7")));
  EXPECT_TRUE(rig.InputFree());
}

// Entered, left and come back, or reloaded: the halves, seats, marks and the
// big key come from the finds alone, silently.
TEST(KeyOfFindsTest, ReEntriesRebuildTheHalvesAndTheBigKeyFromTheFinds) {
  struct Case {
    const char* what;
    std::vector<std::string> found;
    bool reload;
  };
  const std::vector<std::string> four = {"obj1", "obj2", "obj4", "obj5"};
  for (const Case& c : {Case{"four, left", four, false}, Case{"four, reloaded", four, true},
                        Case{"twelve, left", FirstTwelve(), false},
                        Case{"twelve, reloaded", FirstTwelve(), true}}) {
    SearchRig rig;
    rig.EnterWith(Rows(c.found));
    if (c.reload) {
      rig.Reload();
    } else {
      ASSERT_TRUE(rig.EnterThrough(kExit)) << c.what;
      ASSERT_EQ(rig.room().GetCurrent(), kStash) << c.what;
    }
    rig.Enter(kScene);
    EXPECT_TRUE(rig.InputFree()) << c.what;
    EXPECT_EQ(rig.Sounds(kOpenSound), 0) << c.what;
    EXPECT_TRUE(rig.LeftOpen() || c.found.size() == 12) << c.what;
    EXPECT_FALSE(rig.scene().Exists(Parts::kLeftOpening)) << c.what;
    EXPECT_FALSE(rig.scene().Exists(Parts::kRightOpening)) << c.what;
    for (const std::string& task : c.found) {
      EXPECT_TRUE(rig.Seated(task)) << c.what << task;
      EXPECT_FALSE(rig.scene().Exists(Parts::Part(task))) << c.what << task;
      EXPECT_FALSE(rig.scene().Exists(Search::Object(task))) << c.what << task;
    }
    EXPECT_FALSE(rig.scene().Exists(Pieces::kKey)) << c.what;
    const bool whole = c.found.size() == 12;
    EXPECT_EQ(rig.OwnPanelShown(), whole) << c.what;
    EXPECT_EQ(rig.scene().Exists(Search::kPatch), !whole) << c.what;
    EXPECT_DOUBLE_EQ(rig.Alpha(Search::kBigKey), whole ? 1.0 : 0.0) << c.what;
    EXPECT_EQ(rig.Reachable(Search::Object("obj13")), whole) << c.what;
    if (whole) {
      EXPECT_EQ(rig.Marked(), std::vector<std::string>{}) << c.what;
      EXPECT_EQ(rig.Hint(), std::vector<std::string>{Search::Object("obj13")}) << c.what;
    } else {
      EXPECT_TRUE(rig.RightOpen()) << c.what;
      EXPECT_EQ(rig.Marked(), (std::vector<std::string>{"obj3", "obj6", "obj7", "obj8", "obj9",
                                                        "obj10", "obj11", "obj12"}))
          << c.what;
    }
  }
}

TEST(KeyOfFindsTest, DamagedSavedFindsAreSkippedWithATraceAndTheValidOnesRestored) {
  struct Case {
    const char* what;
    Value found;
    int kept;
    const char* trace;
  };
  Value early_key = Rows({"obj1"});
  early_key.push_back(Value{{"task", "obj13"}, {"object", Search::kBigKeyFind}});
  const Case cases[] = {
      {"not a list", Value(Value::object()), 0, nullptr},
      {"the big key before the twelve", early_key, 1, "saved find 1 skipped"},
      {"a task twice", Rows({"obj1", "obj1"}), 1, "saved find 1 skipped"},
      {"an unknown task", Rows({"obj1", "obj14"}), 1, "saved find 1 skipped"},
      {"another task's object",
       Value::array({Value{{"task", "obj2"}, {"object", Search::Object("obj6")}}}), 0,
       "saved find 0 skipped"},
  };
  for (const Case& c : cases) {
    SearchRig rig;
    rig.EnterWith(c.found);
    ASSERT_EQ(rig.room().GetCurrent(), kScene) << c.what;
    if (c.trace) {
      EXPECT_EQ(rig.LogCount(c.trace), 1) << c.what;
    }
    const ProgressEntry& entry = rig.Entry(kWin);
    const int kept =
        entry.found && entry.found->is_array() ? static_cast<int>(entry.found->size()) : 0;
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(rig.Seated("obj1"), c.kept == 1) << c.what;
    EXPECT_TRUE(rig.scene().Exists(Search::Object("obj6"))) << c.what;
    EXPECT_TRUE(rig.scene().Exists(Search::Object("obj2"))) << c.what;
    EXPECT_DOUBLE_EQ(rig.Alpha(Search::kBigKey), 0.0) << c.what;
    EXPECT_TRUE(rig.InputFree()) << c.what;
  }
}

}  // namespace
}  // namespace game::levelext
