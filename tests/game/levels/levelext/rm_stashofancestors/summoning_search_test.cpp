// The summoning ground's search on the game's assets: the finds in their
// one order, leaving and reloading mid-way, the reward only when the
// completion dialog closes, and a damaged `found` list.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/interface/int_taskminipanel/taskminipanel_widget.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "game/shared/hubs.h"

namespace {

using platform::Value;
using testing_support::RoomChapterRig;
using testing_support::StashOfAncestorsSetup;

constexpr const char* kSearchWin = "win_summoningground";

std::string Object(int k) { return "spr_summoningground_mho_obj" + std::to_string(k); }
std::string Icon(int k) { return "spr_summoningground_mho_icon_" + std::to_string(k); }
std::string Copy(int k) {
  return "spr_stashofancestors_summoningground_mho_obj" + std::to_string(k);
}
Value Row(int k) { return Value{{"task", "obj" + std::to_string(k)}, {"object", Object(k)}}; }

// A saved game with the gargoyle laid and this `found` list in the search's entry.
void BeginSearch(RoomChapterRig& rig, const std::optional<Value>& found) {
  rig.BeginSaved(
      {"opn_stashofancestors", "get_gargoylefigurine", "use_lift", "use_gargoylefigurine"},
      [&](game::ProfileRecord& record) {
        if (!found) return;
        game::ProgressEntry& entry = record.progress["ext"].events[kSearchWin];
        entry.start = 1;
        entry.found = *found;
      });
}

int ToFind(RoomChapterRig& rig) {
  auto* panel = rig.world().FindAs<game::TaskMiniPanelWidget>(game::TaskMiniPanelWidget::kName);
  int left = 0;
  for (int line = 1; line <= 6; ++line)
    if (auto l = panel->Line(line)) left += l->count;
  return left;
}

// Only the next object takes a click and only its icon shows; the found
// ones are gone from the zone.
void ExpectNext(RoomChapterRig& rig, int next) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    if (k < next) {
      EXPECT_FALSE(rig.Exists(Object(k)));
      continue;
    }
    EXPECT_EQ(rig.Reachable(Object(k)), k == next);
    EXPECT_EQ(rig.Num(Icon(k), platform::Num::visible) != 0.0, k == next);
  }
}

TEST(SummoningSearchTest, OnlyTheNextObjectTakesAClickAndLeavingOrReloadingKeepsTheFinds) {
  RoomChapterRig rig{StashOfAncestorsSetup()};
  BeginSearch(rig, std::nullopt);
  rig.OpenZone("summoningground");
  ASSERT_TRUE(rig.hubs().interface.TaskMiniPanelShown());
  EXPECT_EQ(ToFind(rig), 6);
  EXPECT_FALSE(rig.Num("obj_int_taskminipanel_tasks", platform::Num::visible));
  ExpectNext(rig, 1);
  rig.Click(Object(3), 1.5);
  EXPECT_TRUE(rig.Exists(Object(3))) << "not its turn";
  EXPECT_EQ(ToFind(rig), 6);
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(rig.Click(Object(k), 1.5)) << k;
  EXPECT_EQ(ToFind(rig), 3);
  rig.CloseZone();
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(rig.Exists(Copy(k)), k > 3) << k;
  rig.OpenZone("summoningground");
  EXPECT_EQ(ToFind(rig), 3);
  ExpectNext(rig, 4);
  rig.Quit();
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(rig.Exists(Copy(k)), k > 3) << k;
  rig.OpenZone("summoningground");
  EXPECT_EQ(ToFind(rig), 3);
  ExpectNext(rig, 4);
  EXPECT_EQ(rig.LogCount("rm_stashofancestors:"), 0);
}

TEST(SummoningSearchTest, TheClothingCodeComesOnlyWhenTheCompletionDialogCloses) {
  RoomChapterRig rig{StashOfAncestorsSetup()};
  BeginSearch(rig, Value::array({Row(1), Row(2), Row(3), Row(4), Row(5)}));
  rig.OpenZone("summoningground");
  ASSERT_EQ(ToFind(rig), 1);
  ASSERT_TRUE(rig.platform().Click(Object(6)));
  EXPECT_EQ(rig.Entry(kSearchWin).done, 1);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(2.5);
  EXPECT_FALSE(rig.Has("inv_clothingcode")) << "the sixth find alone gives nothing";
  ASSERT_TRUE(rig.Click("obj_int_dialog_ho_button", 3.0));
  EXPECT_TRUE(rig.Has("inv_clothingcode"));
  EXPECT_FALSE(rig.Exists("obj_stashofancestors_summoningground_mho"));
  EXPECT_FALSE(rig.Exists("obj_summoningground_mho"));
  EXPECT_TRUE(rig.Takes("obj_summoningground_use_soulsummoningspell"));
  rig.Quit();
  EXPECT_TRUE(rig.Has("inv_clothingcode"));
  rig.OpenZone("summoningground");
  EXPECT_FALSE(rig.hubs().interface.TaskMiniPanelShown());
}

// A save is outside input: rows out of order or naming another object are
// left out with one trace line, and what they name stays; a list of more
// rows than the six tasks is refused as a whole.
TEST(SummoningSearchTest, ADamagedFoundListKeepsOnlyItsValidPrefix) {
  struct Case {
    const char* name;
    Value found;
    std::size_t kept;
  };
  const Case cases[] = {
      {"an unknown task",
       Value::array({Row(1), Value{{"task", "obj9"}, {"object", "gzz_stashofancestors_chest"}}}),
       1},
      {"seven rows", Value::array({Row(1), Row(2), Row(3), Row(3), Row(3), Row(3), Row(3)}), 0},
      {"out of order", Value::array({Row(1), Row(3), Row(2)}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomChapterRig rig{StashOfAncestorsSetup()};
    BeginSearch(rig, c.found);
    EXPECT_EQ(rig.LogCount("summoning ground's finds"), 1);
    EXPECT_EQ(rig.Entry(kSearchWin).found->size(), c.kept);
    EXPECT_TRUE(rig.Exists("gzz_stashofancestors_chest")) << "nothing outside the zone goes";
    rig.OpenZone("summoningground");
    ExpectNext(rig, static_cast<int>(c.kept) + 1);
  }
}

}  // namespace
