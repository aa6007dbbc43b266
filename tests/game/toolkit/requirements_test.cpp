/*
 * Drives the toolkit's requirement checks, item use, object helpers, gate mouse handlers, drop
 * tests and dialogue portrait. Each test prepares progress events or scene objects, calls through
 * ld or ld_impl, and then reads the scene, the cursor, the log or the recorded calls. TakeCalls
 * hands over the recorded calls and empties the list, so a later check sees just what came after.
 * Fades and waits move forward when the platform clock is advanced, so their end states are read
 * after an Advance.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;
using Calls = std::vector<std::string>;

TEST(LdImplRequirements, CountsMetRequirementsInTheCurrentProgress) {
  ToolkitWorld w;
  w.Event("win_fridge2").done = 1;
  w.Event("opn_b").done = 1;
  // An event that is present but not done counts the same as use_a, which is never set up here.
  w.Event("use_c").done = 0;
  // all is the answer without counting, 1 when nothing is unmet; count is the number of met
  // entries; last is true when exactly one entry is unmet.
  struct Case {
    Value list;
    int all, count;
    bool last;
  };
  // A bare string works as a list of one. The empty list is fully met with a count of 0. With two
  // of three met, one is left and last is true; with one of three met, two are left and last is
  // false.
  const std::vector<Case> cases = {
      {"win_fridge2", 1, 1, false},
      {Value::array(), 1, 0, false},
      {Value::parse(R"(["use_a", "opn_b", "use_c"])"), 0, 1, false},
      {Value::parse(R"(["win_fridge2", "opn_b", "use_c"])"), 0, 2, true},
      {Value::parse(R"(["puzzle3"])"), 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(w.ld().CheckRequirements(c.list, false), c.all) << c.list;
    EXPECT_EQ(w.ld().CheckRequirements(c.list, true), c.count) << c.list;
    EXPECT_EQ(w.ld().CheckRequirementsLast(c.list), c.last) << c.list;
  }
  // Another progress type holds other events.
  w.world->record().currentprogress = "ext";
  // win_fridge2 is done in the progress used above, but the lookup now goes to "ext", where it is
  // not.
  EXPECT_EQ(w.ld_impl->CheckRequirements("win_fridge2", true), 0);
}

TEST(LdImplRequirements, AchievementListsCountWhereTheRecordHasThem) {
  ToolkitWorld w;
  // The number in a name is a position counted from 1. puzzle2 finds 1 and card1 finds true, which
  // makes two; puzzle1 finds false, puzzle3 finds null and card2 lies past the end of its list.
  w.world->record().achievements = Value::parse(R"({"puzzle": [false, 1, null], "card": [true]})");
  EXPECT_EQ(w.ld().CheckRequirements(
                Value::parse(R"(["puzzle2", "puzzle1", "puzzle3", "card1", "card2"])"), true),
            2);
}

TEST(LdImplRequirements, MultiUseItemWaitsForTheHintRecords) {
  ToolkitWorld w;
  // The stand-in rules layer keeps no hint records: nothing is known used up.
  EXPECT_EQ(w.ld_impl->ProcessMultiUseAll("key", "door"), std::nullopt);
  // The empty answer alone would not show that the item stayed in the inventory; the lack of a
  // removal call does.
  EXPECT_TRUE(w.TakeCalls().empty());
  EXPECT_TRUE(w.log().Contains("ld: common_impl.hint is not available; skipped"));
}

TEST(LdImplRequirements, MultiUseItemGoesWhenEveryUseIsDone) {
  ToolkitWorld w;
  // The hint records are filled directly on this module, so the test needs its concrete type; the
  // cast gives null for any other, and the assert stops there.
  auto* rules =
      dynamic_cast<game::CommonImplModule*>(w.world->LoadModule(game::paths::kCommonImpl));
  ASSERT_TRUE(rules);
  auto uses = [&](std::vector<std::string> events) {
    rules->hint().records.clear();
    for (const std::string& e : events)
      rules->hint().records[e] = {{"type", "use"}, {"inv_obj", "inv_key"}};
    // A record for the same item but of type get is present in each case. It must not count as a
    // use, or the case without use events could not come out as used up.
    rules->hint().records["get_key"] = {{"type", "get"}, {"inv_obj", "inv_key"}};
  };
  struct Case {
    std::vector<std::string> events;
    std::vector<std::string> done;
    std::optional<bool> answer;
    bool removed;
  };
  // The use on the door itself need not be done: with use_a and use_b done, the item goes although
  // use_door is open. When use_door is the sole use the item goes too, but the answer is empty.
  // With use_b open the item stays. With no use events it goes and the answer is true.
  const std::vector<Case> cases = {
      {{"use_a", "use_b", "use_door"}, {"use_a", "use_b"}, true, true},
      {{"use_door"}, {}, std::nullopt, true},
      {{"use_a", "use_b", "use_door"}, {"use_a"}, std::nullopt, false},
      {{}, {}, true, true},
  };
  for (const Case& c : cases) {
    uses(c.events);
    // Clears the done marks of the previous case, which would otherwise make use_a count as done
    // in the next one.
    w.world->record().progress.clear();
    for (const std::string& e : c.done) w.Event(e).done = 1;
    EXPECT_EQ(w.ld_impl->ProcessMultiUseAll("key", "door"), c.answer) << c.events.size();
    const std::vector<std::string> calls = w.TakeCalls();
    EXPECT_EQ(!calls.empty(), c.removed);
    if (c.removed) {
      EXPECT_EQ(calls, Calls{R"(interface.InventoryItemRemove ["inv_key"])"});
    }
  }
}

TEST(LdImplRequirements, IsLdCheaterAsksTheConsoleOnly) {
  ToolkitWorld w;
  // In a freshly made world the answer is empty, not false, so a caller has to tell the two apart.
  EXPECT_EQ(w.ld().IsLdCheater(), std::nullopt);
}

class LdImplObjects : public ::testing::Test {
 protected:
  ToolkitWorld w;
};

TEST_F(LdImplObjects, CopyObjTakesEveryParameter) {
  platform::Object* src = w.Make(platform::ObjectKind::Spr, "spr_src");
  w.scene().SetParams("spr_src", {{"pos_x", 12},
                                  {"alp", 0.5},
                                  {"res", "img"},
                                  {"input", 1},
                                  {"custom", true},
                                  {"other", false},
                                  {"note", "n"}});
  w.Make(platform::ObjectKind::Obj, "obj_parent");
  // No kind is given, so the copy takes the kind of its source, here a sprite.
  w.ld().CopyObj("spr_src", "spr_copy", {.parent = "obj_parent"});
  const platform::Object* copy = w.scene().Find("spr_copy");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Kind(), platform::ObjectKind::Spr);
  EXPECT_EQ(w.scene().ParentName("spr_copy"), "obj_parent");
  // Starts from the source's own parameters, so the copy may differ in three places: its name, and
  // the two booleans, which arrive as the texts "1" and "0".
  Value expected = w.scene().GetParams("spr_src");
  expected["name"] = "spr_copy";
  expected["custom"] = "1";
  expected["other"] = "0";
  EXPECT_EQ(w.scene().GetParams("spr_copy"), expected);
  (void)src;
}

TEST_F(LdImplObjects, CopyObjOfAMissingSourceLeavesABareObject) {
  w.Make(platform::ObjectKind::Obj, "obj_parent");
  // With no source to read from, the kind option decides what is made, and the object is still
  // attached to its parent.
  w.ld().CopyObj("spr_none", "spr_copy", {.kind = "txt", .parent = "obj_parent"});
  EXPECT_EQ(w.scene().Find("spr_copy")->Kind(), platform::ObjectKind::Txt);
  EXPECT_EQ(w.scene().ParentName("spr_copy"), "obj_parent");
  EXPECT_TRUE(w.log().Contains("Error in CopyObj: fromname not exist; spr_none; "));
  // An empty source name is refused before anything is created, unlike a name that is merely not
  // found.
  w.ld().CopyObj("", "spr_x", {});
  EXPECT_TRUE(w.log().Contains("Error in ld.CopyObj(): incorrect names or type of names"));
  EXPECT_FALSE(w.scene().Exists("spr_x"));
}

TEST_F(LdImplObjects, ObjCreateSetsParametersThenAttaches) {
  w.Make(platform::ObjectKind::Obj, "obj_parent");
  // The word "text" selects a text object, while "sprite" below is not a known kind, so nothing is
  // created and the error is logged.
  w.ld().ObjCreate("txt_label", "text", "obj_parent", Value{{"pos_x", 4}, {"text", "hello"}});
  EXPECT_EQ(w.scene().Find("txt_label")->Kind(), platform::ObjectKind::Txt);
  EXPECT_EQ(w.scene().ParentName("txt_label"), "obj_parent");
  EXPECT_EQ(w.scene().GetParam("txt_label", "text"), "hello");
  w.ld().ObjCreate("spr_odd", "sprite", "obj_parent", Value::object());
  EXPECT_FALSE(w.scene().Exists("spr_odd"));
  EXPECT_TRUE(w.log().Contains("Error in ld.ObjCreate: unknown kind; sprite; spr_odd; "));
}

class LdImplGates : public ::testing::Test {
 protected:
  LdImplGates() {
    // Fills cursor slots 0 to 10, so the cursor numbers checked below all refer to loaded entries.
    for (int i = 0; i <= 10; ++i) w.platform->cursors().Load("");
    // The highlight is tied to its gate by name alone: the gate's name plus "_focus".
    focus = w.Make(platform::ObjectKind::Spr, "grm_hall_kitchen_focus");
  }
  ToolkitWorld w;
  platform::Object* focus = nullptr;
};

TEST_F(LdImplGates, EnterShowsTheTargetsCursorAndPopup) {
  focus->SetRaw(Num::alp, 0.0);
  w.ld_impl->Gate_MEnter("grm_hall_kitchen", std::nullopt);
  EXPECT_EQ(w.platform->cursors().Current(), 7);
  // The popup is given the last part of the gate's name, the place the gate leads to.
  EXPECT_EQ(w.TakeCalls(), Calls{R"(common_impl.PopupShow ["kitchen"])"});
  // The highlight fades in over at most a third of a second; the extra 0.02 carries the clock past
  // the end.
  w.platform->Advance(1.0 / 3.0 + 0.02);
  EXPECT_EQ(focus->Get(Num::alp), 1.0);

  // An explicit cursor number wins over the 7 that this gate would choose by itself.
  w.ld_impl->Gate_MEnter("grm_hall_kitchen", 4);
  EXPECT_EQ(w.platform->cursors().Current(), 4);
  EXPECT_EQ(w.TakeCalls(), Calls{R"(common_impl.PopupShow ["kitchen"])"});

  w.ld_impl->Gate_MEnter("gzz_pharmacy_desk2", std::nullopt);
  EXPECT_EQ(w.platform->cursors().Current(), 2);
  w.ld_impl->Gate_MEnter("obj_thing", std::nullopt);
  EXPECT_EQ(w.platform->cursors().Current(), 1);
  w.world->record().currentprogress = "scr";
  w.ld_impl->Gate_MEnter("grm_hall_kitchen", std::nullopt);
  EXPECT_EQ(w.platform->cursors().Current(), 7);
  // The calls were last taken before the gzz_ and obj_ entries, so this shows that neither of
  // those asks for a popup, nor does a grm_ gate while the progress is "scr".
  EXPECT_TRUE(w.TakeCalls().empty());
}

TEST_F(LdImplGates, LeaveFadesTheHighlightOverItsAlpha) {
  focus->SetRaw(Num::alp, 0.5);
  w.ld_impl->Gate_MLeave("grm_hall_kitchen", std::nullopt);
  EXPECT_EQ(w.platform->cursors().Current(), 1);
  EXPECT_EQ(w.TakeCalls(), Calls{"common_impl.PopupHide"});
  // The fade-out time follows the starting alpha: from 0.5 it is still visible at 0.45 s and gone
  // by 0.52 s.
  w.platform->Advance(0.45);
  EXPECT_GT(focus->Get(Num::alp), 0.0);
  w.platform->Advance(0.07);
  EXPECT_EQ(focus->Get(Num::alp), 0.0);
}

TEST_F(LdImplGates, MouseDownEndsAReplayAndLeavesForTheMenu) {
  std::vector<std::string> switches;
  // Stands in for the level switch and notes its arguments, with "-" for a missing parameter.
  w.world->hubs().common.LevelSwitch = [&](const std::string& chapter,
                                           const std::optional<std::string>& param) {
    switches.push_back(chapter + " " + param.value_or("-"));
  };
  game::ProfileRecord& record = w.world->record();
  record.currentprogress = "scr";
  // The room to replay is named with ho_, and the events reset for it are win_library and
  // opn_library.
  record.MOD_MASTERSCR_GOTO_ROOM = "ho_library";
  w.Event("win_library").done = 1;
  w.Event("win_library").extra["found"] = 3;
  w.Event("opn_library").done = 1;
  w.ld_impl->Gate_MDown("grm_hall_kitchen", nullptr);
  // The gate points to the kitchen, but ending the replay takes precedence and leads to the menu
  // with "game".
  EXPECT_EQ(switches, std::vector<std::string>{"menu game"});
  EXPECT_EQ(w.Event("win_library").done, 0);
  // The reset clears the extra data as well as the done mark, so no earlier find count is left.
  EXPECT_TRUE(w.Event("win_library").extra.empty());
  EXPECT_EQ(w.Event("opn_library").done, 0);
  EXPECT_EQ(record.is_scr, true);
  EXPECT_EQ(record.MOD_MASTERSCR_GOTO_ROOM, Value(false));
}

TEST_F(LdImplGates, MouseDownGoesToTheTarget) {
  w.ld_impl->Gate_MDown("gmg_abandonedhall_mglock", nullptr);
  // The hub function is not set in this world, so the log line naming it shows which route the
  // click took.
  EXPECT_TRUE(w.log().Contains("ld: common.GotoRoom is not available; skipped"));
  w.ld_impl->Gate_MDown("gxx_a_b", nullptr);
  // Checked before the gzz_ click, which logs this very name.
  EXPECT_FALSE(w.log().Contains("common.GotoSubRoom"));
  w.ld_impl->Gate_MDown("gzz_pharmacy_desk2", nullptr);
  EXPECT_TRUE(w.log().Contains("ld: common.GotoSubRoom is not available; skipped"));
}

TEST_F(LdImplGates, DropTestsNeedTargetsThatTakeInput) {
  auto place = [&](const std::string& name, double x, bool input) {
    platform::Object* o = w.Make(platform::ObjectKind::Spr, name);
    w.scene().SetParams(name,
                        {{"pos_x", x}, {"width", 50}, {"height", 50}, {"input", input ? 1 : 0}});
    return o;
  };
  // The dragged item has its own input off and still passes, so the input test concerns the
  // targets.
  place("inv_key", 0, false);
  place("obj_ip_lock", 10, true);
  // At x 500 this never touches the item, yet its input flag decides the result: once it is off,
  // the drop on obj_ip_lock is refused.
  place("inv_complex_ip", 500, true);
  EXPECT_TRUE(w.ld().ObjIntersectCheck("inv_key", "obj_ip_lock"));
  w.scene().SetNum("inv_complex_ip", Num::input, 0);
  EXPECT_FALSE(w.ld().ObjIntersectCheck("inv_key", "obj_ip_lock"));
  w.scene().SetNum("inv_complex_ip", Num::input, 1);
  // The item is 50 wide at x 0, so a lock at 10 overlaps it and a lock at 300 does not.
  w.scene().SetNum("obj_ip_lock", Num::pos_x, 300);
  EXPECT_FALSE(w.ld().ObjIntersectCheck("inv_key", "obj_ip_lock"));

  std::vector<std::string> asked;
  w.world->hubs().common.ApplyObj = [&](const std::string& obj, const std::string& target,
                                        const game::ApplyOptions& o) {
    // in_zone has three states, written as " zz" for true, " rm" for false and nothing when it is
    // not given.
    asked.push_back(obj + ">" + target + (o.in_zone ? (*o.in_zone ? " zz" : " rm") : ""));
    return true;
  };
  EXPECT_TRUE(w.ld().ApplyCheck("inv_key", "obj_ip_lock", {.in_zone = true}));
  // The hub answers true both times, so the refusal comes from the target's input. The hub is
  // still asked first, which is why two entries are recorded.
  w.scene().SetNum("obj_ip_lock", Num::input, 0);
  EXPECT_FALSE(w.ld().ApplyCheck("inv_key", "obj_ip_lock", {}));
  EXPECT_EQ(asked, (std::vector<std::string>{"inv_key>obj_ip_lock zz", "inv_key>obj_ip_lock"}));
}

TEST_F(LdImplGates, WrongUseStopsTheItemsEffects) {
  w.Make(platform::ObjectKind::PartSys, "fx_key");
  w.Make(platform::ObjectKind::Spr, "inv_key");
  // The effect is found by swapping prefixes: inv_key leads to fx_key.
  w.ld_impl->UseItemWrong("inv_key");
  EXPECT_EQ(w.scene().GetNum("fx_key", Num::active), 0);
  EXPECT_EQ(w.TakeCalls(), Calls{"common_impl.WrongApply"});
}

TEST(LdImplPortrait, FadesInUnderTheDialogueViewAndOutAgain) {
  ToolkitWorld w;
  w.ld().Dialog.CharacterPortrait(true, false);
  EXPECT_TRUE(w.log().Contains("Error in ld.Dialog.CharacterPortrait: dialog root not exist"));
  w.Make(platform::ObjectKind::Obj, "obj_int_dialog_character");
  w.ld().Dialog.CharacterPortrait(true, true);
  // With the second argument true the sprite is not made at once; it appears within the next 0.31
  // s and needs about as long again to reach full alpha.
  EXPECT_FALSE(w.scene().Exists("spr__dialog_portrait"));
  w.platform->Advance(0.31);
  const platform::Object* portrait = w.scene().Find("spr__dialog_portrait");
  ASSERT_TRUE(portrait);
  EXPECT_EQ(w.scene().ParentName("spr__dialog_portrait"), "obj_int_dialog_character");
  EXPECT_EQ(portrait->Get(Num::pos_x), 61);
  EXPECT_EQ(portrait->Get(Num::pos_y), 714);
  EXPECT_EQ(portrait->Get(platform::Str::res), "assets/interface/resources/dialog/dialog_portrait");
  w.platform->Advance(0.31);
  EXPECT_EQ(portrait->Get(Num::alp), 1.0);
  w.ld().Dialog.CharacterPortrait(false, false);
  w.platform->Advance(0.35);
  EXPECT_FALSE(w.scene().Exists("spr__dialog_portrait"));
  // The finished fade-out has deleted the sprite, so hiding it again reports it as missing.
  w.ld().Dialog.CharacterPortrait(false, false);
  EXPECT_TRUE(w.log().Contains("Error in ld.Dialog.CharacterPortrait: portrait sprite not exist"));
}

}  // namespace
