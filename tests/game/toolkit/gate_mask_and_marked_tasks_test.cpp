// Hidden-object gate masks, marked tasks played by injected clicks and
// drags, and the rooms' thumbnail postfixes across a save and a restart.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/toolkit/ld_impl.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/hubs/marked_task_entry.h"
#include "support/chapter/chapter_rig.h"

namespace {

using platform::Num;
using ::testing::ElementsAre;
using testing_support::ChapterRig;

// The scene module has two names: it is loaded by this path but found afterwards as "ho_desk", the
// name given to its constructor.
constexpr const char* kDeskPath = "tests/marked/ho_desk";

// The scene with marked tasks, standing in for the fixture's own.
class MarkedDesk : public game::SceneModule, public game::MarkedTasksHolder {
 public:
  MarkedDesk() : SceneModule("ho_desk") {}
};

// A "win" hint record ties an event to the gate that leads to its scene. SetGHOMask depends on
// these records to get from a room such as ho_desk to gho_hall_desk.
game::HintRecord Win(const char* gate) {
  game::HintRecord r;
  r.type = "win";
  r.room = "rm_hall";
  r.zz_gate = gate;
  return r;
}

// Runs a whole chapter on the rig, so tasks, events and saved data go through the real hubs. Work
// on the scene and the toolkit is wrapped in rig.Run, while clicks and drags are injected through
// the platform as a player's would be.
class ChapterExtras : public ::testing::Test {
 protected:
  ChapterExtras() {
    rig.platform().modules().Register(kDeskPath, [] { return std::make_unique<MarkedDesk>(); });
    rig.NewProfile();
    Begin();
  }
  // Called again after each Restart, because the hook has to be installed on the hubs of the newly
  // started game. The texts already collected are kept.
  void Begin() {
    rig.Start();
    rig.Wait(1.0);
    rig.hubs().interface.BBTShow = [this](const std::string& id,
                                          const std::optional<platform::Value>&) {
      texts.push_back(id);
    };
  }
  game::Ld& ld() { return rig.hubs().ld; }
  game::LdImpl& toolkit() { return *rig.world().FindAs<game::LdImpl>(game::LdImpl::kName); }
  platform::Object* Make(platform::ObjectKind kind, const std::string& name,
                         const std::string& parent, const platform::Value& params) {
    platform::Object* o = rig.scene().Create(kind, name, parent);
    // Parameters are set only if Create gave an object. Callers that use the returned pointer
    // directly, as MakeAnim does, need an existing parent and a free name.
    if (o) rig.scene().SetParams(name, params);
    return o;
  }
  void MakeAnim(const std::string& name, const std::vector<std::string>& functions) {
    platform::Object* o = Make(platform::ObjectKind::Anim, name, "ho_desk", {{"pos_x", 10}});
    // Frames run from 0 to 29, and each named function covers all of them. The rebuild test relies
    // on this when it expects frame 29 as the end state.
    o->anim_frames = 30;
    for (const std::string& f : functions) o->anim_functions[f] = {{"from", 0}, {"to", 29}};
  }
  // Counts over the whole journal since the rig began, so an expected number includes sounds from
  // earlier steps of the same test.
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : rig.platform().sound().Journal())
      n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
  MarkedDesk& EnterDesk() {
    rig.GotoRoom("ho_desk");
    rig.Wait(2.0);
    // The module is loaded after the room change has had 2 s to finish, and has to be loaded
    // before FindAs can return it.
    rig.Run([&] { rig.world().LoadModule(kDeskPath); });
    return *rig.world().FindAs<MarkedDesk>("ho_desk");
  }
  // A "click" task "lamp" and a "dragdrop" task "box" in the desk scene.
  void MakeTaskObjects() {
    // An area of 80 by 80 centred on its position. The piece at y 600 covers 560 to 640 and the
    // zone at y 150 covers 110 to 190, so the piece does not lie on its zone at the start.
    const platform::Value box = {
        {"width", 80}, {"height", 80}, {"drawoff_x", -40}, {"drawoff_y", -40}, {"input", true}};
    auto at = [&box](double x, double y) {
      platform::Value v = box;
      v["pos_x"] = x;
      v["pos_y"] = y;
      return v;
    };
    Make(platform::ObjectKind::Spr, "gfx_desk_unmark_lamp_zone", "ho_desk", at(150, 150));
    Make(platform::ObjectKind::Spr, "gfx_desk_unmark_box_zone", "ho_desk", at(850, 150));
    platform::Value piece = at(850, 600);
    piece["realdrag"] = true;
    Make(platform::ObjectKind::Spr, "spr_desk_box_part_1", "ho_desk", piece);
    // The piece has a shadow sprite with the suffix "_sh", while spr_desk_box is the finished
    // object, transparent until the task is done.
    Make(platform::ObjectKind::Spr, "spr_desk_box_part_1_sh", "ho_desk", {{"alp", 1}});
    Make(platform::ObjectKind::Spr, "spr_desk_box", "ho_desk", {{"alp", 0}});
    MakeAnim("anm_desk_unmark_lamp", {"unmark_lamp"});
    // Only the box animation has an idle function, which a click on its zone plays when the task
    // sets anim_idle.
    MakeAnim("anm_desk_unmark_box", {"unmark_box", "idle_box"});
  }
  // Subscribes to an event and notes its name whenever it fires. The name is captured by value,
  // since the reference parameter is gone by the time the event comes.
  void Listen(const std::string& event) {
    rig.Run([&] {
      rig.hubs().cmn.AddSubscriber(
          event, [this, event] { heard.push_back(event); }, std::nullopt);
    });
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
  std::vector<std::string> texts;
  std::vector<std::string> heard;
};

TEST_F(ChapterExtras, GateMasksCoverTheLowerMiddleOfEachSceneGate) {
  platform::SceneGraph& scene = rig.scene();
  rig.Run([&] {
    // The picture that the gate masks are made from; its size of 64 is what the expected scale is
    // measured against.
    Make(platform::ObjectKind::Spr, "spr_common_ghomask", platform::roots::kStorage.data(),
         {{"width", 64}, {"height", 64}});
    const platform::Value rect = {{"inputrect_init", true},
                                  {"inputrect_x", -100},
                                  {"inputrect_y", -150},
                                  {"inputrect_w", 200},
                                  {"inputrect_h", 300}};
    Make(platform::ObjectKind::PartSys, "gho_hall_desk", "rm_hall", rect);
    Make(platform::ObjectKind::PartSys, "gho_hall_attic", "rm_hall", rect);
    // The order of rooms matters for the second call below. ho_cellar has a hint record but its
    // gate was never created, so the walk has to pass over it and still reach ho_desk and
    // ho_attic.
    rig.world().game().room_names = {"rm_hall", "ho_cellar", "ho_desk", "ho_attic", "mg_lock"};
    game::CommonImplHints& hints = rig.hubs().common_impl;
    for (const auto& [event, gate] : {std::pair{"win_desk", "gho_hall_desk"},
                                      {"win_attic", "gho_hall_attic"},
                                      {"win_cellar", "gho_hall_cellar"}})
      hints.AddHintRecord(event, Win(gate));
    ld().SetGHOMask();
  });
  const std::string mask = "spr_hall_desk_ghomask";
  ASSERT_EQ(scene.ParentName(mask), "gho_hall_desk");
  // 64 * 2.5 = 160, which fits inside the gate's width of 200. In y the rectangle runs from -150
  // to 150, so a position of 50 lies below its middle, while x stays at the middle, 0.
  EXPECT_DOUBLE_EQ(scene.GetNum(mask, Num::scale_x), 2.5);
  EXPECT_DOUBLE_EQ(scene.GetNum(mask, Num::scale_y), 2.5);
  EXPECT_DOUBLE_EQ(scene.GetNum(mask, Num::pos_x), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum(mask, Num::pos_y), 50);
  // Creating the sprite is not enough: the gate's own mask field has to name it as well.
  EXPECT_EQ(scene.Find("gho_hall_desk")->mask, mask);
  EXPECT_EQ(scene.Find("gho_hall_attic")->mask, "spr_hall_attic_ghomask");
  // A second call ends at the first scene that has its mask.
  rig.Run([&] {
    // ho_desk comes before ho_attic and still has its mask, so the walk stops there and the
    // deleted mask is not made again.
    scene.Delete("spr_hall_attic_ghomask");
    ld().SetGHOMask();
  });
  EXPECT_FALSE(scene.Exists("spr_hall_attic_ghomask"));
}

TEST_F(ChapterExtras, AClickTaskUnmarksThroughItsAnimation) {
  MarkedDesk& desk = EnterDesk();
  int kept = 0, ended = 0;
  rig.Run([&] {
    MakeTaskObjects();
    // A handler that is already on the zone has to be set before MarkedTaskHoInit. The task must
    // call it as well and not replace it, which kept == 1 proves.
    rig.scene().SetHandler("gfx_desk_unmark_lamp_zone", platform::InputEvent::MouseDown,
                           platform::Handler{rig.platform().lifetime().Current(),
                                             [&kept](const platform::Value&) { ++kept; }});
    desk.mark_task_arr["lamp"] = {.type_unmark = "click", .func_end = [&ended] { ++ended; }};
    toolkit().marked_tasks().MarkedTaskHoInit("desk", desk.mark_task_arr);
  });
  Listen("desk_unmark_lamp");
  ASSERT_TRUE(rig.platform().Click("gfx_desk_unmark_lamp_zone"));
  EXPECT_EQ(kept, 1);
  // The zone goes at once, so a second click cannot start the task again. Input stays locked while
  // the animation plays, and the event is held back until it ends.
  EXPECT_FALSE(rig.scene().Exists("gfx_desk_unmark_lamp_zone"));
  EXPECT_TRUE(toolkit().LockStateNow());
  EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_desk_unmark_lamp"));
  EXPECT_TRUE(heard.empty());
  rig.Wait(2.0);
  EXPECT_FALSE(toolkit().LockStateNow());
  EXPECT_THAT(heard, ElementsAre("desk_unmark_lamp"));
  EXPECT_EQ(ended, 1);
  // "lamp" is the only task in the list, and by now the scene's win event has a start time as
  // well.
  EXPECT_GT(rig.progress().events["win_desk"].start, 0);
  EXPECT_TRUE(rig.hubs().cmn.IsUnmarkedTask("desk", "lamp", std::nullopt));
}

TEST_F(ChapterExtras, ADragDropTaskTakesItsPieceOnlyOnTheZone) {
  MarkedDesk& desk = EnterDesk();
  int started = 0, loaded = 0;
  rig.Run([&] {
    MakeTaskObjects();
    // Unlike a click task, this one needs a piece to be dropped. func_start is expected right at
    // the drop, and func_load by the time the animation is over.
    desk.mark_task_arr["box"] = {.type_unmark = "dragdrop",
                                 .anim_idle = true,
                                 .func_start = [&started] { ++started; },
                                 .func_load = [&loaded] { ++loaded; }};
    toolkit().marked_tasks().MarkedTaskHoInit("desk", desk.mark_task_arr);
  });
  Listen("desk_unmark_box");
  platform::SceneGraph& scene = rig.scene();
  // Init is what makes the piece draggable; MakeTaskObjects only set realdrag on it.
  EXPECT_EQ(scene.GetNum("spr_desk_box_part_1", Num::drag), 1);
  // Dropped beside the zone: back at z 1 with its shadow, and the wrong sound.
  ASSERT_TRUE(rig.platform().Drag("spr_desk_box_part_1", "spr_desk_pen"));
  EXPECT_EQ(scene.GetNum("spr_desk_box_part_1", Num::pos_z), 1);
  EXPECT_EQ(scene.GetNum("spr_desk_box_part_1_sh", Num::alp), 1);
  // One pick-up and one wrong drop so far, and the counts rely on no other sound of these names
  // having played before.
  EXPECT_EQ(Sounds("reserved/aud_get"), 1);
  EXPECT_EQ(Sounds("reserved/aud_wrong_apply"), 1);
  // A click on the zone plays the idle reaction, then asks for the piece.
  ASSERT_TRUE(rig.platform().Click("gfx_desk_unmark_box_zone"));
  EXPECT_TRUE(rig.platform().anims().IsPlaying("anm_desk_unmark_box"));
  // The wait covers the idle animation. The lock has to be released afterwards, or the drag that
  // follows could not be made.
  rig.Wait(2.0);
  EXPECT_THAT(texts, ElementsAre("need_desk_box"));
  EXPECT_FALSE(toolkit().LockStateNow());
  // Dropped on the zone: both go, the animation plays, the mark lifts.
  ASSERT_TRUE(rig.platform().Drag("spr_desk_box_part_1", "gfx_desk_unmark_box_zone"));
  // Piece and zone are deleted at the drop itself, before the animation has ended, so neither can
  // be used a second time.
  EXPECT_FALSE(scene.Exists("spr_desk_box_part_1"));
  EXPECT_FALSE(scene.Exists("gfx_desk_unmark_box_zone"));
  EXPECT_EQ(started, 1);
  rig.Wait(2.0);
  EXPECT_THAT(heard, ElementsAre("desk_unmark_box"));
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(rig.hubs().cmn.IsUnmarkedTask("desk", "box", std::nullopt));
}

TEST_F(ChapterExtras, AnUnmarkedTaskIsRebuiltInItsEndState) {
  EnterDesk();
  int loaded = 0;
  rig.Run([&] {
    MakeTaskObjects();
    // The call returns a function, and the trailing parentheses run it. The task name comes first
    // and the scene last here, the reverse of MarkedTaskHo_unmark.
    toolkit().marked_tasks().MarkedTaskHo_unmark_func(
        "box", {.type_unmark = "dragdrop", .func_load = [&loaded] { ++loaded; }}, "desk")();
  });
  platform::SceneGraph& scene = rig.scene();
  for (const char* gone :
       {"spr_desk_box_part_1", "spr_desk_box_part_1_sh", "gfx_desk_unmark_box_zone"})
    EXPECT_FALSE(scene.Exists(gone)) << gone;
  // The animation jumps to its last frame without playing, so a player who returns sees the result
  // and not the action again.
  EXPECT_EQ(scene.GetNum("anm_desk_unmark_box", Num::frame), 29);
  EXPECT_FALSE(rig.platform().anims().IsPlaying("anm_desk_unmark_box"));
  EXPECT_EQ(scene.GetNum("spr_desk_box", Num::alp), 1);
  // The finished object takes input as well as being visible, so it can be used straight after the
  // rebuild.
  EXPECT_EQ(scene.GetNum("spr_desk_box", Num::input), 1);
  // func_load runs on this path too, which makes it the place for state that must exist both after
  // playing the task and after coming back to it.
  EXPECT_EQ(loaded, 1);
}

TEST_F(ChapterExtras, MissingTaskObjectsAndEntriesAreTracedAndChangeNothing) {
  MarkedDesk& desk = EnterDesk();
  rig.Run([&] {
    // Three kinds of bad data: a task whose objects do not exist, an unknown unmark type, and a
    // name that is not in the list.
    desk.mark_task_arr["ghost"] = {.type_unmark = "dragdrop"};
    desk.mark_task_arr["odd"] = {.type_unmark = "shake"};
    toolkit().marked_tasks().MarkedTaskHoInit("desk", desk.mark_task_arr);
    toolkit().marked_tasks().MarkedTaskHo_unmark("desk", "absent");
  });
  EXPECT_EQ(rig.LogCount("Error: Object not created - spr_desk_ghost_part_1"), 1);
  EXPECT_EQ(rig.LogCount("Error: Object not created - gfx_desk_unmark_ghost_zone"), 1);
  // None of these may leave the lock held, or the player could no longer click on anything.
  EXPECT_FALSE(toolkit().LockStateNow());
}

TEST_F(ChapterExtras, ThumbnailPostfixesOutliveARestartAndRefuseUnsafeNames) {
  rig.Run([&] {
    // A room without a stored postfix gives an empty string, which is also the answer for a
    // different third argument or an unset room further down.
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_hall", "std"), "");
    EXPECT_TRUE(ld().SetMinibackPostfixForRoom("rm_hall", "night_2", "std"));
    // Each row breaks one argument: a path in the postfix, a capital letter in the room, a slash
    // in the third argument, and an empty room. All four must return false and leave one log line
    // each.
    for (const auto& [room, postfix, prg] : {std::tuple{"rm_hall", "../../x", "std"},
                                             {"rm_Hall", "a", "std"},
                                             {"rm_hall", "a", "st/d"},
                                             {"", "a", "std"}})
      EXPECT_FALSE(ld().SetMinibackPostfixForRoom(room, postfix, prg));
    // The value has to be written to the profile before Restart, which then reads it back.
    rig.hubs().common.SaveAll();
  });
  EXPECT_EQ(rig.LogCount("Error in ld.SetMinibackPostfixForRoom: not a plain name"), 4);
  rig.Restart();
  Begin();
  rig.Run([&] {
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_hall", "std"), "night_2");
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_hall", "ext"), "");
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_study", "std"), "");
  });
  // A saved text that would reach into a picture path is not answered.
  game::ProfileRecord record = rig.Stored();
  (*record.minibackpostfix)["std"]["rm_study"] = "../secret";
  rig.Save(record);
  rig.Restart();
  Begin();
  rig.Run([&] {
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_study", "std"), "");
    // The good entry beside the bad one must still be answered, so one refused text does not
    // discard the rest of the table.
    EXPECT_EQ(ld().GetMinibackPostfixForRoom("rm_hall", "std"), "night_2");
  });
}

}  // namespace
