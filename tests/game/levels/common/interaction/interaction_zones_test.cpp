// Zoom-zone completion, game modes reaching the rooms, and the map markers.
#include <gtest/gtest.h>

#include <map>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "support/hud/interaction_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::InteractionRig;

// The two resources a sparkle object may carry in its "res" parameter: the first when the mode
// shows sparkles, the second when it hides them.
constexpr const char* kOn = "assets/levels/common/fx/sparkle_effect";
constexpr const char* kOff = "assets/levels/common/fx/sparkle_empty";

class InteractionZonesTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }
  // Zone and gate names go together: zz_cabinet checked for rm_hall concerns the gate
  // gzz_hall_cabinet. An empty piece means the zone has no collectible to wait for.
  void CheckZz(const std::string& zone, std::optional<int> piece) {
    rig_.Run([&] { rig_.hubs().cmn.CheckZz("rm_hall", zone, piece); });
  }
  void CollectPiece(int n) {
    std::optional<Value>& pieces = rig_.world().record().collectibles2;
    // The record is replaced only when it is absent or not an object, so pieces collected earlier
    // stay. CollectPiece(2) then marks get_collect2_obj_2 as done.
    if (!pieces || !pieces->is_object()) pieces = Value::object();
    (*pieces)["get_collect2_obj_" + std::to_string(n)] = Value{{"done", true}};
  }
  void SetMode(int mode, bool sparkles = true) {
    // The record is filled in before the update, because UpdateGameMode is handed the mode number
    // alone and not the sparkle flag.
    rig_.world().record().gamemode = mode;
    rig_.world().record().gamemode_custom.sparkle_area = sparkles;
    rig_.Run([&] { rig_.hubs().common_impl.UpdateGameMode(mode); });
  }
  std::string Res(const char* name) {
    const Value v = rig_.scene().GetParam(name, "res");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  double Visible(const char* name) { return rig_.scene().GetNum(name, Num::visible); }
  // Gate groups with one gate of each kind in the hall, a mini-game gate in
  // the study, and sparkles in both rooms and the cabinet.
  void BuildGates() {
    rig_.Make("obj_hall_gates", "rm_hall", Value::object(), platform::ObjectKind::Obj);
    rig_.scene().Attach("gzz_hall_cabinet", "obj_hall_gates");
    rig_.scene().Attach("grm_hall_study", "obj_hall_gates");
    rig_.Make("gho_hall_desk", "obj_hall_gates");
    rig_.Make("gfx_hall_glint", "rm_hall");
    // This sparkle hangs under the cabinet door instead of the room itself, so the mode has to
    // reach below the room's direct children.
    rig_.Make("gfx_cabinet_glint", "spr_cabinet_door");
    rig_.Make("obj_study_gates", "rm_study", Value::object(), platform::ObjectKind::Obj);
    rig_.scene().Attach("gmg_study_lock", "obj_study_gates");
    rig_.Make("gfx_study_glint", "rm_study");
  }

  InteractionRig rig_;
};

TEST_F(InteractionZonesTest, AFinishedZoneLosesItsGateOnlyOnceItsPieceIsCollected) {
  rig_.UseZonedHall();
  rig_.GotoSubRoom("zz_cabinet");
  rig_.Wait(1.0);
  // Without an open zone at this point, the closing checked at the end would prove nothing.
  ASSERT_TRUE(rig_.hubs().common.IsInSubRoom());

  rig_.Fire("opn_cabinet");
  CheckZz("zz_cabinet", 2);
  EXPECT_TRUE(rig_.scene().Exists("gzz_hall_cabinet"));
  rig_.Fire("get_letter");
  // Both listed steps are done now, and the missing piece alone holds the gate.
  CheckZz("zz_cabinet", 2);
  EXPECT_TRUE(rig_.scene().Exists("gzz_hall_cabinet")) << "piece 2 is still to be found";
  EXPECT_TRUE(rig_.hubs().common.IsInSubRoom());

  CollectPiece(2);
  CheckZz("zz_cabinet", 2);
  EXPECT_FALSE(rig_.scene().Exists("gzz_hall_cabinet"));
  // The gate is gone right after the check, but the zone is given time to close before it is
  // looked at.
  rig_.Wait(1.0);
  EXPECT_FALSE(rig_.hubs().common.IsInSubRoom());
  // A second check finds no gate to delete and no zone to close.
  CheckZz("zz_cabinet", 2);
}

TEST_F(InteractionZonesTest, ZonesWithoutListedStepsOrWithStepsLeftKeepTheirGates) {
  rig_.UseZonedHall();
  rig_.Make("gzz_hall_drawer", "rm_hall");
  rig_.Make("gzz_hall_attic", "rm_hall");
  CheckZz("zz_drawer", std::nullopt);
  CheckZz("zz_attic", std::nullopt);
  // None of the cabinet's steps has been fired yet, so its gate stays for another reason than
  // those of zones without listed steps.
  CheckZz("zz_cabinet", std::nullopt);
  EXPECT_TRUE(rig_.scene().Exists("gzz_hall_drawer"));
  EXPECT_TRUE(rig_.scene().Exists("gzz_hall_attic"));
  EXPECT_TRUE(rig_.scene().Exists("gzz_hall_cabinet"));
  // Without a piece number collectibles are not asked for.
  rig_.Fire("opn_cabinet");
  rig_.Fire("get_letter");
  // The same two steps as in the test before, with piece 2 still not collected: this time they are
  // enough.
  CheckZz("zz_cabinet", std::nullopt);
  EXPECT_FALSE(rig_.scene().Exists("gzz_hall_cabinet"));
}

TEST_F(InteractionZonesTest, GameModeReachesTheRoomOnScreenAtOnceAndAnotherAtItsEntry) {
  BuildGates();
  // Mode 1 comes first, so the study misses two changes while off screen and must end up with the
  // later one, mode 3.
  SetMode(1);
  SetMode(3, false);
  // The hall is on screen: zone and scene gates hide, room gates stay.
  EXPECT_EQ(Visible("gzz_hall_cabinet"), 0.0);
  EXPECT_EQ(Visible("gho_hall_desk"), 0.0);
  EXPECT_EQ(Visible("grm_hall_study"), 1.0);
  EXPECT_EQ(Res("gfx_hall_glint"), kOff);
  EXPECT_EQ(Res("gfx_cabinet_glint"), kOff);
  // The study waits for its entry and then applies the mode in force.
  EXPECT_EQ(Visible("gmg_study_lock"), 1.0);
  EXPECT_EQ(Res("gfx_study_glint"), "");
  rig_.GotoRoom("rm_study");
  rig_.Wait(2.0);
  // The checks below mean something only once the study is the current room, since its entry is
  // what applies the mode.
  ASSERT_EQ(rig_.room().GetCurrent(), "rm_study");
  EXPECT_EQ(Visible("gmg_study_lock"), 0.0);
  EXPECT_EQ(Res("gfx_study_glint"), kOff);

  // The study is on screen now, so the change shows without another entry. SetMode's default
  // argument also turns the sparkle flag back on.
  SetMode(0);
  EXPECT_EQ(Visible("gmg_study_lock"), 1.0);
  EXPECT_EQ(Res("gfx_study_glint"), kOn);
}

TEST_F(InteractionZonesTest, ARoomWithoutGatesTakesTheModeQuietly) {
  SetMode(1);
  EXPECT_EQ(rig_.LogCount("obj_hall_gates"), 0);
}

TEST_F(InteractionZonesTest, PlusMarkersHideInHardcoreAndInCustomWithoutThem) {
  const std::string chapter = rig_.progress().common.chapter;
  rig_.Make(chapter + "_inv_deploy", std::string(platform::roots::kLevel), Value::object(),
            platform::ObjectKind::Obj);
  // The item's name ties the two objects together: deploy_inv_ipvessel in the chapter's deploy
  // group goes with the marker inv_ipvessel_plus.
  rig_.Make("deploy_inv_ipvessel", chapter + "_inv_deploy");
  rig_.Make("inv_ipvessel_plus", std::string(platform::roots::kLevel));
  struct Case {
    int mode;
    bool plus_inv;
    double visible;
  };
  // The flag counts in mode 3 alone: mode 2 hides the marker with the flag on, and mode 1 shows it
  // with the flag off. The order also makes a hidden marker come back, from mode 2 to 0 and from
  // the third case to the fourth.
  for (const Case c : {Case{2, true, 0.0}, Case{0, true, 1.0}, Case{3, false, 0.0},
                       Case{3, true, 1.0}, Case{1, false, 1.0}}) {
    rig_.world().record().gamemode_custom.plus_inv = c.plus_inv;
    SetMode(c.mode);
    EXPECT_EQ(Visible("inv_ipvessel_plus"), c.visible) << c.mode << " " << c.plus_inv;
  }
}

// The map's look stand-in: records what it is told.
class MapLook : public game::GameModule {
 public:
  static constexpr std::string_view kPath = "tests/interaction/int_map_impl";
  MapLook() : GameModule("int_map_impl") {
    // Each handler copies the pointer op, which refers to a string literal and so stays valid
    // after the loop. A call for the hall is stored under "ActiveTaskRoom hall"; a repeated call
    // overwrites the earlier answer.
    for (const char* op : {"ActiveTaskRoom", "ActiveCollectRoom"})
      DefineOperation(op, [this, op](const Value& args) {
        told[op + std::string(" ") + args[0].get<std::string>()] = args[1].get<bool>();
      });
  }
  std::map<std::string, bool> told;
};

TEST_F(InteractionZonesTest, MapMarkersCountOpenTasksAndMissingPieces) {
  rig_.platform().modules().Register(std::string(MapLook::kPath),
                                     [] { return std::make_unique<MapLook>(); });
  MapLook* look = nullptr;
  rig_.Run([&] { look = dynamic_cast<MapLook*>(rig_.world().LoadModule(MapLook::kPath)); });
  ASSERT_NE(look, nullptr);
  game::ChapterDescription& game = rig_.world().game();
  // Each row gives an event, its room and the events that must come first. A room with a hinted
  // task is told true or false, while one without any is not told about tasks at all.
  game.progress_names_room = {
      {"get_key", "rm_hall", {"opn_start"}},       // hinted, prerequisite not done
      {"use_letter", "rm_study", {"get_key"}},     // hinted, open once get_key is done
      {"opn_safe", "rm_study", {""}},              // "" never counts as done
      {"get_vase", "ho_desk", {"get_key"}},        // no hint record: no marker
      {"get_collect2_obj_3", "ho_desk", {""}},
      {"get_collect2_obj_24", "rm_square", {}},  // no list: no task, still a piece
  };
  auto* rules = rig_.world().FindAs<game::CommonImplModule>("common_impl");
  ASSERT_NE(rules, nullptr);
  for (const char* e : {"get_key", "use_letter", "opn_safe", "get_collect2_obj_24"})
    rules->hint().records[e] = Value::array({Value::object()});
  // This finishes the hall's only task, which turns its marker off, and opens use_letter in the
  // study.
  rig_.Fire("get_key");
  auto run = [&] {
    // Answers from an earlier run would otherwise remain in the map and pass for new ones. The
    // lambda returns a copy, so the next clear does not touch a result already taken.
    look->told.clear();
    rig_.Run([&] { rig_.hubs().common_impl.MapSetTask(); });
    return look->told;
  };
  std::map<std::string, bool> told = run();
  EXPECT_EQ(told, (std::map<std::string, bool>{{"ActiveTaskRoom hall", false},
                                               {"ActiveTaskRoom study", true},
                                               {"ActiveCollectRoom desk", true},
                                               {"ActiveCollectRoom square", true}}));
  // Custom mode without task markers lights none.
  rig_.world().record().gamemode = 3;
  // Only the task markers depend on this flag; the markers for missing pieces stay lit.
  rig_.world().record().gamemode_custom.tasks = false;
  told = run();
  // Indexing the map yields false for a missing key, so this holds whether the study is told false
  // or not told at all.
  EXPECT_FALSE(told["ActiveTaskRoom study"]);
  EXPECT_TRUE(told["ActiveCollectRoom desk"]);
}

}  // namespace
