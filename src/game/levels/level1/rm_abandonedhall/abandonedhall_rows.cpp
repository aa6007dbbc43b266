// The hall's rows: zones, pick-ups, uses, reactions, the ivy click, the
// story events' handlers, its sequences and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"

namespace game::level1 {

namespace {

constexpr const char* kRoom = AbandonedHall::kRoom;
constexpr const char* kThickets = "zz_thickets";
constexpr const char* kThrones = "zz_thrones";
constexpr const char* kFresco = "zz_fresco";
constexpr const char* kSkeleton = "zz_skeleton";
constexpr const char* kKeysReaction = "anm_fresco_keys_hh";
constexpr const char* kLockGate = "gmg_abandonedhall_mglock";
constexpr const char* kKitchenExit = "grm_abandonedhall_castlekitchen";
constexpr const char* kSceneGate = "gho_abandonedhall_hospiritsvictim";
constexpr const char* kLightIvy = "anm_abandonedhall_light_ivy";
// SkeletonUses and RitualReaction reach into this list by index, so the order is fixed: 0 is the
// tile, 1 the chalk, 2 the coal.
const std::vector<std::string> kRitual = {"use_tilelivingdeath", "use_chalk", "use_livecoal"};

// The mirror shows the ivy's reflection only until the knife takes it.
EndState IvyEnd() {
  // Shared by the click row in Describe and the clk_ivy handler, so that both leave the same
  // state.
  return {Enable("gzz_abandonedhall_fresco"),
          Enable("obj_abandonedhall_clk_door"),
          Hide("spr_skeleton_reflection1"),
          Unless("use_tableknife", {Show("spr_skeleton_reflection2")}),
          Delete("obj_abandonedhall_clk_ivy"),
          Delete("anm_abandonedhall_clk_ivy"),
          Delete(kLightIvy)};
}

// Opening the skeleton's zone plays the rats' video, but not while the expedition test holds and
// not once see_skeletonrats is done. The name given to Hook must match the one the constructor
// passes to AddHook.
std::vector<ZoneSpec> Zones() {
  return {
      {.zone = kThickets},
      {.zone = kThrones},
      {.zone = kFresco},
      {.zone = kSkeleton,
       .on_open = {IfNotTest("expedition", {IfNotDone("see_skeletonrats", {Hook("rats")})})}},
  };
}

std::vector<GetSpec> PickUps() {
  // The lines after the list address its rows by index, so a row put in anywhere but at the end
  // shifts them: 3 is the file, 4 the casket kernel, 8 the scepter. The two ZoneGet rows pass an
  // empty list, as use_scepter takes these finds and deletes a room picture itself.
  std::vector<GetSpec> gets = {
      CopiedGet(kThickets, "pieceoffabric"),
      ZoneGet(kThickets, "thronefragment33", {}),
      ZoneGet(kThickets, "tilelivingdeath", {}),
      CopiedGet(kThickets, "file", "file_2"),
      CopiedGet(kThickets, "casketkernel", "casketkernel_2"),
      CopiedGet(kThrones, "tableknife", "knife"),
      CopiedGet(kThrones, "starskey", "key"),
      CopiedGet(kThrones, "bearsblueeye", "eyes"),
      CopiedGet(kFresco, "scepter"),
      CopiedGet(kFresco, "thronefragment23"),
      CopiedGet(kSkeleton, "thronefragment13", "pump"),
  };
  // Rows 1, 9 and 10 are thronefragment33, thronefragment23 and thronefragment13.
  for (int fragment : {1, 9, 10}) gets[fragment].part = true;
  // The file and the kernel lie together: either click takes both.
  gets[3].zone_end = {Delete("spr_thickets_file_sh")};
  // The link has to stand on both rows, 3 to 4 and 4 to 3, for either click to work.
  gets[3].linked = "get_casketkernel";
  gets[4].zone_end = {Delete("spr_thickets_casketkernel_sh")};
  gets[4].linked = "get_file";
  gets[8].zone_end = {Delete("spr_fresco_sh_scepter")};
  gets[9].zone_end = {Delete("spr_fresco_sh_thronefragment23")};
  return gets;
}

// zone_end enables the finds that a place held back, and room_end brings the room's picture into
// line. The skeleton's hand leaves the file and the kernel to be clicked, while the scepter takes
// its two finds at once with Take. The throne frees the star key, one of the two keys that the
// fresco's joint waits for.
std::vector<UseSpec> ThicketsAndThronesUses() {
  return {
      ZoneUse({.event = "use_skeletonhand",
               .zone = kThickets,
               .zone_end = {Enable("spr_thickets_file"), Enable("spr_thickets_casketkernel")},
               .room_end = {Hide("spr_abandonedhall_thickets_casketkernel"),
                            Hide("spr_abandonedhall_thickets_file"),
                            Show("spr_abandonedhall_thickets_casketkernel_2"),
                            Show("spr_abandonedhall_thickets_file_2")},
               .before = {Set({Disable("anm_thickets_skeletonhand_hh")})},
               .reaction = {.sound = "aud_xx_root"}},
              999),
      ZoneUse({.event = "use_scepter",
               .zone = kThickets,
               .zone_end = {Enable("spr_thickets_thronefragment33"),
                            Enable("spr_thickets_tilelivingdeath")},
               .room_end = {Delete("spr_abandonedhall_thickets_inv_2")},
               .then = {Take("get_thronefragment33"), Take("get_tilelivingdeath")},
               .reaction = {.sound = "aud_scepter_hh"}}),
      ZoneUse({.event = "use_thronefragment33",
               .zone = kThrones,
               .zone_end = {Enable("spr_thrones_starskey"), Enable("spr_thrones_bearsblueeye")},
               .room_end = {Delete("spr_abandonedhall_thrones_tron_close"),
                            Show("spr_abandonedhall_thrones_tron_open")}}),
  };
}

// The keys name the same reaction animation and neither row deletes it: their joint does so once
// both are in, because the place still empty needs it until then. The knife also hides the
// mirror's second reflection, which IvyEnd does not show again once use_tableknife is done.
std::vector<UseSpec> FrescoUses() {
  return {
      HeldUse({.event = "use_sunkey",
               .zone = kFresco,
               .zone_end = {Hide("spr_fresco_add_2")},
               .reaction = {.anim = kKeysReaction}}),
      ZoneUse({.event = "use_tableknife",
               .zone = kFresco,
               .zone_end = {Enable("spr_fresco_scepter"), Enable("spr_fresco_thronefragment23"),
                            Hide("spr_skeleton_reflection2"), Delete("spr_skeleton_reflection1")},
               .room_end = {Show("spr_abandonedhall_fresco_cloth2"),
                            Hide("spr_abandonedhall_fresco_cloth"),
                            Hide("spr_abandonedhall_skeleton_reflection_fresco_2")},
               .reaction = {.sound = "aud_xx_holders"}},
              999),
      HeldUse({.event = "use_starskey",
               .zone = kFresco,
               .zone_end = {Hide("spr_fresco_add_1")},
               .reaction = {.anim = kKeysReaction}}),
  };
}

// use_pieceoffabric cleans the mirror and shows the first reflection; use_allseeingsolution2
// changes the room's reflection to the second, starts the sight and closes the zone. In the tile's
// then, the empty list is the branch for a complete ritual, where the joint's rise_skeleton brings
// its own text. Chalk and coal have reacts false, since Binds gives their places a reaction that
// depends on the tile.
std::vector<UseSpec> SkeletonUses() {
  return {
      {.event = "use_allseeingsolution2",
       .zone = kSkeleton,
       .item = "inv_allseeingsolution",
       .place = "obj_skeleton_use_allseeingsolution2",
       .anim = "anm_skeleton_use_allseeingsolution2",
       .sound = "aud_use_allseeingsolution_abandonedhall",
       .hide = {"anm_skeleton_allseeingsolution_hh"},
       .keep_item = true,
       // The sight's end takes the animation away before a reload opens the zone.
       .zone_end = {Unless("see_magicalsight",
                           {AtFrame("anm_skeleton_use_allseeingsolution2", 300)}),
                    Delete("anm_skeleton_mirror_hh")},
       .room_end = {Hide("spr_abandonedhall_skeleton_reflection_fresco_1"),
                    Show("spr_abandonedhall_skeleton_reflection_fresco_2")},
       .then = {CutScene("magicalsight"), CloseZone()},
       // The solution on the mirror that is still dirty: refused, kept.
       .refuse_place = "obj_skeleton_use_pieceoffabric",
       .refuse_text = "bbt_skeleton_use_allseeingsolution",
       .reaction = {.anim = "anm_skeleton_mirror_hh"}},
      {.event = "use_pieceoffabric",
       .zone = kSkeleton,
       .hide = {"spr_skeleton_mirror_hh_dirt"},
       .zone_end = {Show("spr_skeleton_reflection1"), Delete("anm_skeleton_use_pieceoffabric"),
                    Delete("spr_skeleton_mirror_hh_dirt")},
       .room_end = {Hide("spr_abandonedhall_skeleton_dirt_mirror"),
                    Show("spr_abandonedhall_skeleton_reflection_fresco_1")},
       .reaction = {.anim = "anm_skeleton_mirror_hh"}},
      // The tile's text waits for the end step when the ritual is not complete.
      ZoneUse({.event = kRitual[0],
               .zone = kSkeleton,
               .room_end = {Show("spr_abandonedhall_skeleton_over_wall")},
               .then = {IfAllDone({kRitual[1], kRitual[2]}, {},
                                  {Say("bbt_skeleton_tilelivingdeath_after")})}}),
      ZoneUse({.event = kRitual[1],
               .zone = kSkeleton,
               .room_end = {Show("spr_abandonedhall_skeleton_circle")},
               .reacts = false}),
      HeldUse({.event = kRitual[2], .zone = kSkeleton, .reacts = false}),
  };
}

// Whichever key goes in second opens the way to the lock game; the last of
// the three ritual uses lights the fire before its end step.
std::vector<JointSpec> Joints() {
  // The order of the uses is free. With the sun key in first nothing here happens; the star key
  // then removes the shared reaction, switches on the lock game's gate and goes there, and the
  // other way round. For the ritual, animate plays the fire once, while AtFrame in zone_end gives
  // the lasting state of the same animation.
  return {{.uses = {"use_sunkey", "use_starskey"},
           .zone_end = {Delete(kKeysReaction)},
           .room_end = {GateOn(kLockGate), Show("spr_abandonedhall_fresco_key"),
                        Delete("obj_abandonedhall_clk_door")},
           .then = {Goto("mg_mglock")}},
          {.uses = kRitual,
           .zone_end = {AtFrame("anm_skeleton_fire_livecoal", 300)},
           .room_end = {Show("spr_abandonedhall_skeleton_add_livecoal"),
                        Show("spr_abandonedhall_skeleton_eyes_add"),
                        Show("spr_abandonedhall_skeleton_over_skeleton"),
                        Show("spr_abandonedhall_skeleton_red_add_under_skelet")},
           .animate = {Play("anm_skeleton_fire_livecoal")},
           .then = {Sequence("rise_skeleton")}}};
}

// These ends delete the objects that the sequences animate, so an event may be fired only after
// its animation has played, as see_enter is. The two wins are not fired by the steps in these
// tables; while_done ties their ends to the event being done.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "clk_ivy", .owner = kSkeleton, .end = IvyEnd()},
      {.event = "see_enter", .end = {Delete("anm_abandonedhall_enter")}},
      {.event = "see_skeletonrats",
       .end = {Delete("vid_skeleton_rats"), Delete("vid_abandonedhall_skeleton_rats")}},
      {.event = "see_magicalsight",
       .end = {InputOn("obj_abandonedhall_clk_ivy"), Show(kLightIvy),
               Delete("anm_skeleton_use_allseeingsolution2")}},
      {.event = "see_riseskeleton",
       .end = {Delete("anm_abandonedhall_get_up"), Delete("anm_abandonedhall_sceleton"),
               Show("anm_abandonedhall_static")}},
      {.event = "dlg_martha", .end = {GateOn(kSceneGate)}},
      {.event = "win_hospiritsvictim",
       .end = {Delete(kSceneGate), Delete("spr_abandonedhall_ho_back"),
               Delete("spr_abandonedhall_ho_obj"), Delete("spr_abandonedhall_ho_hand"),
               Delete("spr_abandonedhall_ho_hand2")},
       .while_done = true},
      {.event = "win_mglock",
       .end = {Delete(kLockGate), GateOn(kKitchenExit), Show("spr_abandonedhall_fresco_door_open"),
               Hide("spr_abandonedhall_fresco_door_closed"),
               Glow("grm_abandonedhall_castlekitchen_focus")},
       .while_done = true},
  };
}

// The chalk's and the coal's places answer differently once the tile lies there.
BindSpec RitualReaction(const std::string& item) {
  // For chalk this gives the place obj_skeleton_use_chalk, the animation anm_skeleton_chalk_hh,
  // the sound aud_chalk_hh and the text bbt_skeleton_use_chalk_1, or the one ending in _2 once
  // use_tilelivingdeath is done.
  const std::string text = "bbt_skeleton_use_" + item;
  return {"obj_skeleton_use_" + item,
          {Lock(), Play("anm_skeleton_" + item + "_hh", "aud_" + item + "_hh"), Unlock(),
           IfDone(kRitual[0], {Say(text + "_2")}).Else({Say(text + "_1")})}};
}

// The ivy's animation runs alongside the fade of its light, under the lock. clk_ivy is fired after
// the fade because its end deletes the light; fired earlier, it would take the light away in
// mid-fade.
std::vector<BindSpec> Binds() {
  return {{"obj_abandonedhall_clk_ivy",
           {Lock(), Play("anm_abandonedhall_clk_ivy", "aud_clk_ivy").Along(),
            // Ease-out: the light dims fast, then lingers.
            Fade(kLightIvy, 1.0, 0.0, 1.25).Curve(2), Unlock(), Fire("clk_ivy"), KeyTask("task1_8"),
            Say("bbt_abandonedhall_ivy")}},
          RitualReaction("chalk"),
          RitualReaction("livecoal")};
}

// see_riseskeleton is fired after the rise, since its end deletes anm_abandonedhall_get_up, and
// before the dialogue, so that a break during Martha's words leaves only dlg_martha pending and
// OpenChecks need not repeat the rise. The in_zone test is there because the sequence starts from
// the joint, with the zone open, as well as from OpenChecks.
std::vector<std::pair<std::string, Steps>> Sequences() {
  return {
      {"entrance",
       {Lock(), Play("anm_abandonedhall_enter", "aud_see_enter"), Unlock(), Fire("see_enter"),
        Say("bbt_abandonedhall_open"), Voice("audio/level1/aud_agatha_2_voc")}},
      // The skeleton rises in the room view: a zone left open would hold its
      // animation, and the lock with it.
      {"rise_skeleton",
       {IfTest("in_zone", {CloseZone()}), Set({Hide("anm_abandonedhall_sceleton")}), Lock(),
        Play("anm_abandonedhall_get_up", "aud_skeleton_up"), Unlock(), Fire("see_riseskeleton"),
        Say("bbt_skeleton_riseskeleton"), Dialogue("martha")}},
  };
}

// The arm follows the video, watched or skipped; the event waits for it.
CutSceneRow MagicalSight() {
  // see_magicalsight is fired in then, after the arm's animation, so a break before that leaves
  // the event pending and OpenChecks starts the scene again. Its handler turns on the ivy's input,
  // which therefore comes only after the arm. The light is shown before the arm moves; the handler
  // shows it too, for the lasting state.
  return {
      .name = "magicalsight",
      .spec = {.event = "see_magicalsight",
               .video = "vid_skeleton_magicalsight",
               .tracks = {{"sfx", "audio/level1/aud_abandonedhall_vidmagicalvision"}},
               .own_end = true,
               .ambience = {"audio/level1/aud_abandonedhall_env"}},
      .after_done = {Colour(kRoom, 1.0)},
      .then = {Lock(), Set({Show(kLightIvy)}), Play("anm_abandonedhall_anim_arm", "aud_see_arm"),
               Unlock(), Fire("see_magicalsight"), Say("bbt_skeleton_allseeingsolution_after"),
               Music("audio/aud_danger_1_mus")}};
}

std::vector<OpenCheck> OpenChecks() {
  // Each Pending with two names picks up a story step broken off between them. The coal need not
  // be the last of the ritual, so IfAllDone tests all three uses before the skeleton rises.
  // Martha's check hangs on see_riseskeleton, so she does not speak before the rise.
  return {FirstVisitBlock(), Pending("win_mglock", "", {Tutorial("tutorial_location")}),
          Pending("use_livecoal", "see_riseskeleton",
                  {IfAllDone(kRitual, {Sequence("rise_skeleton")})}),
          Pending("see_riseskeleton", "dlg_martha", {Dialogue("martha")}),
          Pending("use_allseeingsolution2", "see_magicalsight", {CutScene("magicalsight")})};
}

}  // namespace

RoomSpec AbandonedHall::Describe() {
  // The ivy's click row has bind false because Binds gives the object its steps; the row supplies
  // the end state and the hint. The names given to Sequence, CutScene and Dialogue in the tables
  // must match those listed here. Martha's dialogue goes on to ho_hospiritsvictim, whose gate the
  // dlg_martha handler switches on.
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_abandonedhall_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_mediumsstudy",
                      .task = "task1_7",
                      .end = {Delete("grm_abandonedhall_mediumsstudy")},
                      .closes = {"rm_mediumsstudy"},
                      .then = {Sequence("entrance")}},
      .gets = PickUps(),
      .uses = JoinRows(ThicketsAndThronesUses(), FrescoUses(), SkeletonUses()),
      .use_reactions = true,
      .joints = Joints(),
      .clicks = {{.event = "clk_ivy",
                  .place = "obj_abandonedhall_clk_ivy",
                  .room_end = IvyEnd(),
                  .hint_obj = "obj_abandonedhall_clk_ivy",
                  .bind = false}},
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .collectibles = {.piece =
                           PieceSpec{.number = 2,
                                     .zone = kThickets,
                                     .room_end = {Delete("spr_thickets_collect2_patch"),
                                                  Delete("spr_abandonedhall_thickets_collect2")}}},
      .open_checks = OpenChecks(),
      .cut_scenes = {MagicalSight()},
      .dialogues = {{.name = "martha",
                     .phrases = {{.pose = "martha"}},
                     .then = {Goto("ho_hospiritsvictim")}}},
      .sequences = Sequences(),
      // What the dialogue's look and the rats' hook name beyond the rows.
      .objects = {"dlg_abandonedhall_martha", "vid_abandonedhall_martha_1",
                  "grm_mediumsstudy_abandonedhall"},
      .texts = {"bbt_skeleton_rats"},
  };
}

}  // namespace game::level1
