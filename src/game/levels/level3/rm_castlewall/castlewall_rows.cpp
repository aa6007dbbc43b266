// The castle wall's rows: its four zones, the pick-ups, the uses with the
// statue's, the levers' and the knobs' joints, the statue's wrong-use
// places, the story events' handlers, the caretaker's scenes, the collapse
// and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_castlewall/castlewall.h"

namespace game::level3 {

namespace {

constexpr const char* kRoom = CastleWall::kRoom;
// Every zone named by a pick-up, a use or the collectible below is one of these four, and Zones
// has to list each of them.
constexpr const char* kStatue = "zz_statue";
constexpr const char* kStream = "zz_stream";
constexpr const char* kGazebo = "zz_gazebo";
constexpr const char* kWall = "zz_wall3";
constexpr const char* kGates = "obj_castlewall_gates";
constexpr const char* kWallGate = "gzz_castlewall_wall3";
// The caretaker has three bodies that follow each other: this one walks in and is deleted by
// see_animcaretaker_1, the static one then stands until the approach, and the near one loops from
// the approach until the story is won. The handlers in StoryHandlers make these changes, so a new
// scene has to leave the right body behind.
constexpr const char* kCaretaker = "anm_castlewall_caretaker";
constexpr const char* kStatic = "anm_castlewall_caretaker_static";
constexpr const char* kNear = "anm_castlewall_caretaker_near";
constexpr const char* kStaff = "anm_castlewall_func_use_staff";
constexpr const char* kMacePlace = "obj_castlewall_use_weakeningmace";
constexpr const char* kWin = "win_hoplunderersstory";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kAmbience = "audio/level3/aud_castlewall_env";
// The statue's close row, its joint and the first pending check all wait for this list. The item
// names without "use_" appear again in the StatueItem rows and in the loop of Describe, so a
// change here has to be made there too.
const std::vector<std::string> kStatueUses = {"use_agateheart", "use_stoneheart",
                                              "use_protectiveribbon"};

// Shared by the first entry and the caretaker's appearance, which differ only in the steps held at
// the zoom: a delay of 1.0 and of 1.25.
ZoomSetup CaretakerZoom() {
  return {.room = kRoom,
          .target = "obj_castlewall_caretaker_target_zoom",
          .scale = 1.35,
          .seconds = 1.5};
}

// The statue's joint closes its zone after the break, and this close row then starts the
// caretaker, who is seen in the room view. The event test keeps later closings from showing him
// again. The gazebo works the same way on opening: gazebo_opens fires see_opengazebo only after
// its animation, so the scene is due until it has played through.
std::vector<ZoneSpec> Zones() {
  return {{.zone = kStatue,
           .on_close = {IfAllDone(kStatueUses, {IfNotDone("see_animcaretaker_1",
                                                          {Sequence("caretaker_appears")})})}},
          {.zone = kStream},
          // In the story the gazebo keeps its gate, so its note stays readable.
          {.zone = kGazebo,
           .check = ZoneCheck::ExpOnly,
           .on_open = {IfNotDone("see_opengazebo", {Sequence("gazebo_opens")})}},
          {.zone = kWall}};
}

GetSpec Copied(const char* zone, const char* item, EndState zone_end = {}) {
  GetSpec get = CopiedGet(zone, item);
  // Replaces whatever end state CopiedGet filled in, also when the caller leaves the argument
  // empty.
  get.zone_end = std::move(zone_end);
  return get;
}

// These pick-ups feed uses in other zones, which gives the room its order. The net from the statue
// zone frees the left lever in the stream; the levers open the gazebo's grid to the ribbon; the
// three statue items break the statue and free the copper knob; the knobs open the niche with the
// screwdriver; that frees the nameplate, which frees the picklock for the wall door. Breaking one
// link blocks all that follow.
std::vector<GetSpec> PickUps() {
  // The order matters: the link below the list finds the picklock by index 3, after net3 at 0,
  // macefire at 1 and copperknob at 2. A row added before it would put the link on another
  // pick-up.
  std::vector<GetSpec> gets = {
      Copied(kStatue, "net3"),
      Copied(kStatue, "macefire", {Delete("spr_statue_macefire_sh")}),
      Copied(kStatue, "copperknob"),
      Copied(kStatue, "picklock"),
      Copied(kStatue, "pedal"),
      Copied(kStream, "stoneheart"),
      Copied(kStream, "ipcrustaceanhouse"),
      Copied(kStream, "leftlever"),
      Copied(kGazebo, "statuenameplate"),
      Copied(kGazebo, "macefastening"),
      ZoneGet(kGazebo, "protectiveribbon", {}),
      ZoneGet(kGazebo, "file3", {}),
      Copied(kWall, "screwdriver3"),
      ZoneGet(kWall, "rheasmedallion", {}),
  };
  // The pedal lies beside the picklock: both fly in together.
  gets[3].linked = "get_pedal";
  return gets;
}

// A statue item: its own place beside the use place takes the clicks.
UseSpec StatueItem(const std::string& item, const std::string& shown) {
  // All names but the room sprite come from the item: "agateheart" gives the event use_agateheart
  // and deletes obj_statue_hh_agateheart. The row itself does not react, because
  // StatueItemReaction ties the reaction to that separate place.
  return ZoneUse({.event = "use_" + item,
                  .zone = kStatue,
                  .zone_end = {Delete("obj_statue_hh_" + item)},
                  .room_end = {Show(shown)},
                  .reacts = false});
}

// The place is the same object that StatueItem deletes, so this reaction ends once its item has
// been used. For "agateheart" the animation is anm_statue_agateheart_hh and the text
// bbt_statue_use_agateheart.
ReactionSpec StatueItemReaction(const std::string& item) {
  return {.place = "obj_statue_hh_" + item,
          .anim = "anm_statue_" + item + "_hh",
          .sound = kGlow,
          .text = "bbt_statue_use_" + item};
}

std::vector<UseSpec> StatueAndStreamUses() {
  // The nameplate and the net enable sprites of items that PickUps lists, so those end states are
  // what lets the items be taken. The net's row also swaps the room view's two "_2" sprites for
  // the plain ones, to keep the room in step with the zone.
  return {
      StatueItem("agateheart", "spr_castlewall_statue_agateheart"),
      StatueItem("stoneheart", "spr_castlewall_statue_stoneheart"),
      StatueItem("protectiveribbon", "spr_castlewall_statue_protectiveribbon"),
      ZoneUse({.event = "use_statuenameplate",
               .zone = kStatue,
               .zone_end = {Enable("spr_statue_picklock"), Enable("spr_statue_pedal")},
               .room_end = {Delete("spr_castlewall_statue_statuenameplate_slot"),
                            Show("spr_castlewall_statue_statuenameplate")},
               .reaction = {.sound = kGlow}}),
      HeldUse({.event = "use_net3",
               .zone = kStream,
               .zone_end = {Enable("spr_stream_ipcrustaceanhouse"), Enable("spr_stream_leftlever")},
               .room_end = {Show("spr_castlewall_stream_leftlever"),
                            Show("spr_castlewall_stream_ipcrustaceanhouse"),
                            Hide("spr_castlewall_stream_leftlever_2"),
                            Hide("spr_castlewall_stream_ipcrustaceanhouse_2")},
               .reaction = {.sound = kGlow}}),
  };
}

// A lever or a knob alone stands in its place; the second opens (the joints).
UseSpec Pair(const char* zone, const std::string& event, EndState room_end,
             const std::string& hint) {
  // There is no zone end here: opening the grid or the niche belongs to the joint, so either
  // member may be used first. Both members of a pair get the same hint animation. The knobs pass
  // an empty room end, as the room view changes only when their joint hides the niche cap.
  return HeldUse({.event = event,
                  .zone = zone,
                  .room_end = std::move(room_end),
                  .reaction = {.anim = hint, .sound = kGlow}},
                 999);
}

std::vector<UseSpec> GazeboAndWallUses() {
  // The picklock and the mace both lead out of the room, the one through the collapse and the
  // other to the story, so whatever must happen here has to come before those last steps. The
  // picklock closes its zone only if one is open. The mace hides the near caretaker while its own
  // animation plays; the win's handler later deletes both.
  return {
      Pair(kGazebo, "use_leftlever", {Show("spr_castlewall_gazebo_leftlever")},
           "anm_gazebo_lever_hh"),
      Pair(kGazebo, "use_rightlever3", {Show("spr_castlewall_gazebo_rightlever3")},
           "anm_gazebo_lever_hh"),
      ZoneUse({.event = "use_screwdriver3",
               .zone = kGazebo,
               .zone_end = {Enable("spr_gazebo_statuenameplate"), InputOn("spr_gazebo_note")},
               .room_end = {Hide("spr_castlewall_gazebo_cap")},
               .reaction = {.sound = "aud_xx_met_plate"}}),
      Pair(kWall, "use_copperknob", {}, "anm_wall3_knob_hh"),
      Pair(kWall, "use_bronzeknob", {}, "anm_wall3_knob_hh"),
      // The medallion comes along first; the collapse follows the door.
      HeldUse({.event = "use_picklock",
               .zone = kWall,
               .room_end = {Hide("spr_castlewall_wall3_door_close"),
                            Show("spr_castlewall_wall3_door_open")},
               .first = {Take("get_rheasmedallion")},
               .then = {IfTest("in_zone", {CloseZone()}), CutScene("collapse")},
               .reaction = {.sound = kGlow}}),
      // In the room view, on the caretaker: no zone may be open.
      {.event = "use_weakeningmace",
       .anim = kStaff,
       .sound = "aud_use_weakeningmace",
       .hide = {kNear},
       .then = {Goto("ho_hoplunderersstory")},
       .reaction = {.anim = "anm_castlewall_weakeningmace_hh", .sound = "aud_weakeningmace_hh"}},
  };
}

// The break's zone state: in play the break has made it, a replay rebuilds it.
EndState StatueBrokenZone() {
  // Serves twice, as the last step of StatueBreak and as the joint's zone end, so play and replay
  // finish alike. It repeats deletions that StatueBreak made earlier, since a replay does not run
  // those steps. The macefire_sh sprite shown here goes again when the macefire is picked up.
  return {Show("spr_statue_st_broken"),        Show("spr_statue_pedestal_broken"),
          Enable("spr_statue_macefire"),       Show("spr_statue_macefire"),
          Enable("spr_statue_copperknob"),     Show("spr_statue_copperknob"),
          Show("spr_statue_macefire_sh"),      Delete("spr_statue_st_unbroken"),
          Delete("spr_statue_pedestal_unbroken"), Delete("anm_statue_use_agateheart"),
          Delete("anm_statue_use_stoneheart"), Delete("anm_statue_use_protectiveribbon"),
          Delete("anm_statue_glow"),           Delete("vid_statue_explosion")};
}

Steps StatueBreak() {
  // The unbroken statue goes before the video is shown, but its unbroken pedestal stays until the
  // last step, so the broken one fades in over it for 2.5 s with no gap. The glow fades alongside
  // for 1.5 s without holding the video back.
  return {Lock(),
          Set({Delete("spr_statue_st_unbroken"), Delete("anm_statue_use_agateheart"),
               Delete("anm_statue_use_stoneheart"), Delete("anm_statue_use_protectiveribbon")}),
          Fade("anm_statue_glow", 1.0, 0.0, 1.5).Along(),
          Set({Show("vid_statue_explosion")}),
          Video("vid_statue_explosion")
              .With({Sfx("audio/level3/aud_crash_statue"),
                     Fade("spr_statue_pedestal_broken", 0.0, 1.0, 2.5)}),
          Set(StatueBrokenZone())};
}

std::vector<JointSpec> Joints() {
  // Each row waits for all of its uses, in whatever order they come. The lever and knob rows hide
  // the same objects in the animation and in the zone end, because a replay has only the end
  // state; AtFrame stands there for the animation that play has run. The items behind the grid and
  // the cover are enabled in the zone end alone, so a new one belongs there and not in the
  // animation.
  return {{.uses = kStatueUses,
           .zone_end = StatueBrokenZone(),
           .room_end = {Delete("anm_castlewall_statue_glow"),
                        Delete("spr_castlewall_statue_unbroken"),
                        Delete("spr_castlewall_statue_front_unbroken"),
                        Show("spr_castlewall_statue_broken"),
                        Show("spr_castlewall_statue_front_broken"),
                        Show("spr_castlewall_statue_macefire"),
                        Show("spr_castlewall_statue_copperknob")},
           .animate = StatueBreak(),
           .then = {CloseZone()}},
          {.uses = {"use_leftlever", "use_rightlever3"},
           .zone_end = {Hide("anm_gazebo_use_leftlever"), Hide("anm_gazebo_use_rightlever3"),
                        Hide("obj_gazebo_grid"), Enable("spr_gazebo_protectiveribbon"),
                        Enable("spr_gazebo_file3"), AtFrame("anm_gazebo_lever_open", 999)},
           .room_end = {Hide("spr_castlewall_gazebo_grid")},
           .animate = {Set({Hide("anm_gazebo_use_leftlever"), Hide("anm_gazebo_use_rightlever3"),
                            Hide("obj_gazebo_grid")}),
                       Play("anm_gazebo_lever_open", "aud_metal_slide")}},
          {.uses = {"use_copperknob", "use_bronzeknob"},
           .zone_end = {Hide("anm_wall3_use_copperknob"), Hide("anm_wall3_use_bronzeknob"),
                        Hide("spr_wall3_cover"), Enable("spr_wall3_screwdriver3"),
                        Enable("spr_wall3_rheasmedallion"), AtFrame("anm_wall3_knob_open", 999)},
           .room_end = {Hide("spr_castlewall_wall3_niche_cap")},
           .animate = {Set({Hide("anm_wall3_use_copperknob"), Hide("anm_wall3_use_bronzeknob"),
                            Hide("spr_wall3_cover")}),
                       Play("anm_wall3_knob_open", "aud_stash_open")}}};
}

std::vector<HandlerSpec> StoryHandlers() {
  // The approach and the win are a pair: the first disables and hides the gates and turns on the
  // mace's place, the second brings the gates back and turns on the wall's gate. What one takes
  // away the other has to return, or the zones stay closed after the story.
  return {
      {.event = "see_opengazebo", .end = {AtFrame("anm_gazebo_clown", 999)}},
      {.event = "see_animcaretaker_1",
       .owner = "instant",
       .end = {Delete(kCaretaker), FunctionAt(kStatic, "func_static_2", 0)}},
      // No zone opens while the caretaker stands near.
      {.event = CastleWall::kApproach,
       .owner = "instant",
       .end = {Delete(kStatic), LoopFunction(kNear, "func_static_3"), GateOn(kMacePlace),
               Disable(kGates), Visible(kGates, false)}},
      {.event = kWin,
       .end = {Delete(kNear), Delete(kStaff), Enable(kGates), Visible(kGates, true),
               GateOn(kWallGate)}},
      // Only if the room were ever entered again after the collapse.
      {.event = "opn_plunderershall", .end = {Tint(kRoom, 1.0)}},
  };
}

std::vector<std::pair<std::string, Steps>> Sequences() {
  // Fire stands after the animation it reports, so the event, and with it the handler's end state,
  // comes only when the scene has been played. The approach uses one name for its sequence and its
  // event. back_from_story marks its event first instead, so its check is settled before the talk
  // begins.
  return {
      {"first_entry",
       {Lock(), Hook("stop_music"), Sfx("audio/level3/aud_zoom_start_lvl"), Delay(0.5),
        ZoomedIn(CaretakerZoom(), {Delay(1.0)}), Unlock(), KeyTask("task3_1"),
        Music("audio/aud_tension2_mus")}},
      {"gazebo_opens",
       {Lock(), Play("anm_gazebo_clown", "aud_see_opengazebo"), Unlock(), Fire("see_opengazebo")}},
      // Two strands: the zoom's end unlocks, the caretaker's end sets the event.
      {"caretaker_appears",
       {Lock(), Set({Hide(kStatic)}), Sequence("caretaker_walks").Along(), Hook("stop_music"),
        Sfx("audio/level3/aud_zoom_caretaker"), ZoomedIn(CaretakerZoom(), {Delay(1.25)}),
        Say("bbt_see_animcaretaker"), Unlock(), Music("audio/aud_tension1_mus")}},
      {"caretaker_walks", {Play(kCaretaker), Fire("see_animcaretaker_1")}},
      {CastleWall::kApproach,
       {Lock(), Set({Hide(kStatic), Show(kNear)}),
        Play(kNear, "aud_see_animcaretaker").With({Music("audio/aud_danger_moment1_mus")}),
        Unlock(), Fire(CastleWall::kApproach)}},
      {"back_from_story",
       {MarkDone("clk_afterhoplunderersstory"), Say("bbt_castlewall_dlg_caretaker"),
        KeyTask("task3_2"), Music("audio/aud_danger_2_mus")}},
  };
}

// The wall falls once per showing; the room stays dark behind it.
CutSceneRow Collapse() {
  // The room is coloured to 0.0 after the video so that it does not show again before the hall
  // opens. The opn_plunderershall handler in StoryHandlers is what tints it back to 1.0.
  return {.name = "collapse",
          .spec = {.event = "see_collapse",
                   .video = "vid_castlewall_collapse",
                   .tracks = {{"sfx", "audio/level3/aud_zz_wall_collapse"},
                              {"voc", "audio/level3/aud_zz_wall_collapse_voc"}},
                   .fire = true,
                   .ambience = {kAmbience}},
          .after_done = {Colour(kRoom, 0.0)},
          .then = {Goto("rm_plunderershall")}};
}

// The four pending scenes start together, each without waiting for another.
std::vector<OpenCheck> OpenChecks() {
  // A Pending row names the event that makes a scene due and the event that tells it was seen.
  // With get_weakeningmace done and the approach not, entering the room starts the approach. The
  // first row needs the three statue uses as well, since opn_castlewall alone says nothing about
  // the statue. A new scene needs its second event fired or marked by the scene itself, or it
  // would start on each entry.
  return {FirstVisitBlock(),
          Pending("opn_castlewall", "see_animcaretaker_1",
                  {IfAllDone(kStatueUses, {Sequence("caretaker_appears")})}),
          Pending("get_weakeningmace", CastleWall::kApproach, {Sequence(CastleWall::kApproach)}),
          Pending(kWin, "clk_afterhoplunderersstory", {Sequence("back_from_story")}),
          Pending("use_picklock", "see_collapse", {CutScene("collapse")})};
}

}  // namespace

RoomSpec CastleWall::Describe() {
  std::vector<ReactionSpec> reactions;
  for (const char* item : {"agateheart", "stoneheart", "protectiveribbon"})
    reactions.push_back(StatueItemReaction(item));
  // The objects and events lists add names that other code relies on: the exit and its glow are
  // changed by ExitOpened in the hooks, and get_weakeningmace has no pick-up row here and is only
  // read by an open check. beg_level3 is marked before opening, and only while it is not yet done.
  return {
      .room = kRoom,
      .ambience = {kAmbience},
      .zones = Zones(),
      .first_visit = {.then = {Sequence("first_entry")}},
      .gets = PickUps(),
      .uses = JoinRows(StatueAndStreamUses(), GazeboAndWallUses()),
      .use_reactions = true,
      .joints = Joints(),
      .reactions = std::move(reactions),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_gazebo_note"}},
      .collectibles = {.piece =
                           PieceSpec{.number = 13,
                                     .zone = kStream,
                                     .room_end = {Delete("spr_castlewall_stream_collect2")}}},
      .open_checks = OpenChecks(),
      .pre_open = {IfNotDone("beg_level3", {MarkDone("beg_level3")})},
      .cut_scenes = {Collapse()},
      .sequences = Sequences(),
      .objects = {kGates, kExit, kExitGlow, "obj_castlewall_anim"},
      .events = {"beg_level3", "get_weakeningmace", "see_collapse"},
  };
}

}  // namespace game::level3
