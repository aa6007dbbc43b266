// The square's rows: its four zones, the pick-ups, the uses with the
// stone's and the bag's joints, the reactions, the story events' handlers,
// the two video scenes and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_villagesquare/villagesquare.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = VillageSquare::kRoom;
constexpr const char* kDoor = "zz_pharmacydoor";
constexpr const char* kWell = "zz_well2";
constexpr const char* kWindow = "zz_headmanswindow";
constexpr const char* kStone = "zz_stone2";
// Turned on by the joint of hammer and chisel, and deleted by the first of the two handlers of
// kWin.
constexpr const char* kSceneGate = "gho_villagesquare_hoancientinscription";
constexpr const char* kExit = "grm_villagesquare_pharmacy";
constexpr const char* kAmbience = "audio/level2/aud_villagesquare_env";
constexpr const char* kGlow = "audio/level1/aud_glow";
// Both plaques react with this animation, and it is also the upper plaque's own hint by name,
// which is why Plaque treats the two differently.
constexpr const char* kBagHint = "anm_headmanswindow_handbagsupperplaque_hh";
constexpr const char* kBoardHint = "anm_stone2_click_board";
// Winning the inscription scene changes the pharmacy door's text, runs two handlers and lets a
// check of Open go ahead; they all test this one name.
constexpr const char* kWin = "win_hoancientinscription";

std::vector<ZoneSpec> Zones() {
  return {{.zone = kDoor},
          {.zone = kWell},
          // In the story the window keeps its gate for good.
          {.zone = kWindow, .check = ZoneCheck::ExpOnly},
          {.zone = kStone, .frame = "not_frame"}};
}

// The end state is assigned, not added: whatever CopiedGet put in `zone_end` is replaced, even
// when the caller leaves the argument empty.
GetSpec Get(const char* zone, const char* item, EndState zone_end = {}) {
  GetSpec get = CopiedGet(zone, item);
  get.zone_end = std::move(zone_end);
  return get;
}

std::vector<GetSpec> PickUps() {
  // The hammer, the pen and the chisel have a shadow as a sprite of its own, which has to be
  // deleted with the item or it would stay behind.
  return {Get(kDoor, "net2"),
          Get(kWell, "hammer2", {Delete("spr_well2_hammer2_shadow")}),
          Get(kWell, "lockingbar"),
          Get(kWell, "leftglove"),
          Get(kWell, "pendulum"),
          Get(kWindow, "adjustablewrench"),
          Get(kWindow, "ballpen2", {Delete("spr_headmanswindow_ballpen2_shadow")}),
          Get(kWindow, "chisel", {Delete("spr_headmanswindow_chisel_shadow")}),
          Get(kWindow, "ink2")};
}

std::vector<UseSpec> DoorAndWellUses() {
  // The net comes from the door's zone and frees the locking bar, which opens the window; the
  // wrench comes back from the window's bag to free the pendulum. The wrench's animation is set to
  // frame 0 as the video is shown, so that it stands at its start when the video ends and it plays
  // on. The pendulum is then taken by the row itself.
  return {
      ZoneUse({.event = "use_pharmacykey",
               .zone = kDoor,
               .room_end = {Enable(kExit), Glow("grm_villagesquare_pharmacy_focus"),
                            Delete("spr_villagesquare_pharmacydoor"),
                            Show("spr_villagesquare_pharmacydoor_pharmacykey")},
               .reaction = {.sound = "aud_xx_door",
                            .text_after = TextOnceDone{kWin, "bbt_pharmacydoor_use_pharmacykey_2"}}}),
      ZoneUse({.event = "use_net2",
               .zone = kWell,
               .zone_end = {Loop("anm_well2_net2_static"), Enable("spr_well2_lockingbar"),
                            Enable("spr_well2_leftglove")},
               .room_end = {Show("spr_villagesquare_well2_lockingbar"),
                            Show("spr_villagesquare_well2_leftglove")},
               .reaction = {.sound = "aud_xx_splash"}}),
      // The video frees the pendulum, which flies in by itself.
      ZoneUse({.event = "use_adjustablewrench",
               .zone = kWell,
               .zone_end = {Enable("spr_well2_pendulum")},
               .room_end = {Delete("spr_villagesquare_well2_pin"),
                            MoveTo("spr_villagesquare_well2_pendulum", 660, 549, 0.97)},
               .animate = {Set({AtFrame("anm_well2_use_adjustablewrench", 0),
                                Show("vid_well2_use_adjustablewrench")}),
                           Sfx("audio/level2/aud_use_adjustablewrench_villagesquare"),
                           Video("vid_well2_use_adjustablewrench"),
                           Play("anm_well2_use_adjustablewrench")},
               .then = {Take("get_pendulum")},
               .reaction = {.sound = "aud_xx_unscrew"}}),
  };
}

// A plaque alone rests in the bag; the second opens it (see the joints).
// The upper plaque's hint stays: the lower plaque's place shares it.
UseSpec Plaque(const std::string& plaque, const std::string& other) {
  // For "lower" this gives handbagslowerplaque, and so the event use_handbagslowerplaque and the
  // hint anm_headmanswindow_handbagslowerplaque_hh.
  const std::string item = "handbags" + plaque + "plaque";
  const std::string own_hint = "anm_headmanswindow_" + item + "_hh";
  const bool lower = plaque == "lower";
  // The resting frame applies only while the other plaque is not in. Once both are, the joint
  // deletes the two resting animations, and without the test this end state would still be placing
  // one of them. The plaque's sprite in the room has no such test and is shown in either case.
  UseSpec use{.event = "use_" + item,
              .zone = kWindow,
              .zone_end = {Unless("use_handbags" + other + "plaque",
                                  {AtFrame("anm_headmanswindow_use_" + item, 300)})},
              .room_end = {Show("spr_villagesquare_headmanswindow_" + item)},
              .reaction = {.anim = kBagHint, .sound = kGlow}};
  // Only the lower plaque may remove its hint. For "upper", `own_hint` works out to the same name
  // as kBagHint, the reaction of both rows, so removing it would take away the lower plaque's
  // reaction while that one is still to be placed.
  if (lower) {
    use.hide = {own_hint};
    use.zone_end.push_back(Delete(own_hint));
  }
  return use;
}

std::vector<UseSpec> WindowUses() {
  // The rows do not stand in the order of play: the locking bar's use enables the places of both
  // plaques, though the lower plaque's row comes before it. It also enables the paint picture,
  // which Describe lists as a note, and the chisel that the stone needs.
  return {
      Plaque("lower", "upper"),
      ZoneUse({.event = "use_lockingbar",
               .zone = kWindow,
               .zone_end = {Enable("spr_headmanswindow_ballpen2"),
                            Enable("spr_headmanswindow_chisel"),
                            Enable("obj_headmanswindow_use_handbagsupperplaque"),
                            Enable("obj_headmanswindow_use_handbagslowerplaque"),
                            Enable("spr_headmanswindow_paint")},
               .room_end = {Show("spr_villagesquare_headmanswindow_lockingbar"),
                            Delete("spr_villagesquare_headmanswindow_window")},
               .reaction = {.sound = "aud_xx_shutters"}}),
      Plaque("upper", "lower"),
  };
}

UseSpec Tool(const char* event, const char* other, const char* shown) {
  // The event's whole name goes into the animation's: use_chisel gives anm_stone2_use_chisel, the
  // name the joint hides and deletes.
  const std::string anim = std::string("anm_stone2_") + event;
  // Here the room's sprite is under the test too, unlike a plaque's, because the joint deletes
  // both tools from the room. With the hammer alone, its frame and sprite are set; with both tools
  // in, neither row sets anything and the joint's end state stands alone.
  return {.event = event,
          .zone = kStone,
          .zone_end = {Unless(other, {AtFrame(anim, 300)})},
          .room_end = {Unless(other, {Show(shown)})},
          .reaction = {.anim = kBoardHint, .sound = kGlow}};
}

std::vector<UseSpec> StoneAndMarkUses() {
  // Each tool is given the other as its opposite, and the two must stay mirrored for the tests in
  // Tool to work. The mark has no zone because it is used in the room view; its use enables
  // gzz_villagesquare_stone2 and then plays the greetings.
  return {
      Tool("use_hammer2", "use_chisel", "spr_villagesquare_stone2_hammer"),
      Tool("use_chisel", "use_hammer2", "spr_villagesquare_stone2_chisel"),
      {.event = "use_submissivemark",
       .room_end = {Enable("gzz_villagesquare_stone2"),
                    Delete("anm_villagesquare_submissivemark_hh")},
       .then = {CutScene("greetings")},
       .reaction = {.sound = "aud_submissivemark_hh"}},
  };
}

// Whichever tool goes in second strikes the combined blow; whichever plaque
// goes in second opens the bag, and input is free while it opens.
std::vector<JointSpec> Joints() {
  // The event names must match those built by Tool and Plaque. In the stone's joint, the four
  // things hidden before the blow are the same four that its end state deletes, so play and a
  // restored state agree. The bag's joint enables the wrench and the ink, so neither can be picked
  // up before both plaques are in. Its animation is in `then` and runs alongside, so nothing waits
  // for it.
  return {{.uses = {"use_hammer2", "use_chisel"},
           .zone_end = {AtFrame("anm_stone2_use_chisel_hammer", 900), Delete(kBoardHint),
                        Delete("anm_stone2_use_chisel"), Delete("anm_stone2_use_hammer2"),
                        Delete("spr_zz_stone2_sh_board")},
           .room_end = {GateOn(kSceneGate), Delete("spr_villagesquare_stone2_board"),
                        Delete("spr_villagesquare_stone2_hammer"),
                        Delete("spr_villagesquare_stone2_chisel")},
           .animate = {Set({Hide("anm_stone2_use_hammer2"), Hide("anm_stone2_use_chisel"),
                            Hide(kBoardHint), Hide("spr_zz_stone2_sh_board")}),
                       Play("anm_stone2_use_chisel_hammer", "aud_hit_hammer")}},
          {.uses = {"use_handbagslowerplaque", "use_handbagsupperplaque"},
           .zone_end = {Delete("spr_headmanswindow_bag"),
                        Delete("anm_headmanswindow_use_handbagsupperplaque"),
                        Delete("anm_headmanswindow_use_handbagslowerplaque"),
                        AtFrame("anm_headmanswindow_bag_open", 300),
                        Enable("spr_headmanswindow_adjustablewrench"),
                        Enable("spr_headmanswindow_ink2")},
           .room_end = {Show("spr_villagesquare_headmanswindow_bag_open")},
           .then = {Play("anm_headmanswindow_bag_open", "aud_suitcase_open").Along()}}};
}

// The start room is entered through no gate: the hint of its first opening
// points at an exit of no room, as saved hint records expect.
HintRecord FirstOpeningHint() {
  // Three fields are set and the rest keep their defaults. The double underscore and the bare
  // "rm_" are meant: kExit shows the pattern, grm_villagesquare_pharmacy, and here the name of the
  // room one comes from is empty. Tidying them would break the match with saved records.
  HintRecord hint;
  hint.type = "click";
  hint.clk_place = "grm__villagesquare";
  hint.room = "rm_";
  return hint;
}

std::vector<HandlerSpec> StoryHandlers() {
  // The two rows of kWin cannot be merged, since `while_done` holds for a whole row and only the
  // gate's deletion may wait for the win. The greetings' row swaps the guard for his second figure
  // in one end state, so that one of them is visible at a time.
  return {
      {.event = "opn_villagesquare", .hint = FirstOpeningHint()},
      // The first opens the way only once the scene is won; the second,
      // without that test, shows the passage as soon as the scene is entered.
      {.event = kWin, .end = {Delete(kSceneGate)}, .while_done = true},
      {.event = kWin,
       .end = {Show("spr_villagesquare_stone2_ho"), Delete("spr_villagesquare_stone2_boards")}},
      {.event = "see_greetings",
       .end = {Visible("anm_villagesquare_guard", false),
               Visible("anm_villagesquare_guard_2", true)}},
  };
}

std::vector<CutSceneRow> CutScenes() {
  // The greetings set `fire`, and their event is the one with a handler above, which swaps the
  // guards; see_zoomguard has no handler in these rows. The key tasks run in story order: task2_1
  // after the zoom, task2_2 after the greetings and task2_3 in the checks below.
  return {{.name = "zoomguard",
           .spec = {.event = "see_zoomguard",
                    .video = "vid_villagesquare_zoomguard",
                    .tracks = {{"sfx", "audio/level2/aud_zoomguard"}},
                    .ambience = {kAmbience},
                    .music = "audio/aud_tension1_mus"},
           .after_done = {Say("bbt_villagesquare_zoomguard"), KeyTask("task2_1"),
                          Colour(kRoom, 1.0)}},
          {.name = "greetings",
           .spec = {.event = "see_greetings",
                    .video = "vid_villagesquare_greetings",
                    .tracks = {{"sfx", "audio/level2/aud_greetings"}},
                    .fire = true,
                    .ambience = {kAmbience},
                    .music = "audio/aud_tension2_mus"},
           .then = {KeyTask("task2_2")}}};
}

std::vector<OpenCheck> OpenChecks() {
  // Each follow-up leaves its own trace, so it is not repeated at the next entry: the zoom through
  // the event in its cut scene's spec, the return from the inscription by firing
  // see_afterhoancientinscription as its first step, ahead of the text and the music.
  return {FirstVisitBlock(),
          Pending("opn_villagesquare", "see_zoomguard", {CutScene("zoomguard")}),
          Pending(kWin, "see_afterhoancientinscription",
                  {Fire("see_afterhoancientinscription"),
                   Say("bbt_villagesquare_afterhoancientinscription"), KeyTask("task2_3"),
                   Music("audio/aud_before_action_mus")})};
}

}  // namespace

RoomSpec VillageSquare::Describe() {
  // The mark's use is already done when the greetings begin, so it cannot start them a second
  // time. The test in `pre_open` looks for just that state, the use done and see_greetings not,
  // since otherwise the guards' swap and task2_2 would never come. The fields follow RoomSpec's
  // order of declaration, as designated initializers require.
  return {
      .room = kRoom,
      .ambience = {kAmbience},
      .zones = Zones(),
      .gets = PickUps(),
      .uses = JoinRows(DoorAndWellUses(), WindowUses(), StoneAndMarkUses()),
      .use_reactions = true,
      .joints = Joints(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_headmanswindow_paint"}},
      .collectibles = {.piece =
                           PieceSpec{.number = 7,
                                     .zone = kWell,
                                     .room_end = {Delete("spr_villagesquare_well2_collect2")}}},
      .open_checks = OpenChecks(),
      // A greetings cut short by leaving the game start again at the next entry.
      .pre_open = {IfNotDone("beg_level2", {MarkDone("beg_level2")}),
                   IfDone("use_submissivemark",
                          {IfNotDone("see_greetings", {CutScene("greetings")})})},
      .cut_scenes = CutScenes(),
      .objects = {"obj_villagesquare_gates"},
      // The pharmacy's first opening stands in the square's rows: its hint
      // is a click on the square's exit.
      .events = {"opn_pharmacy"},
  };
}

}  // namespace game::level2
