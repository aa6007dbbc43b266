// The stash's rows: three zones, their pick-ups and uses, the two crowns
// that free the valve, the place reactions, the marauder and the scene
// behind him, Rhea's dialogue, the checks of Open and the map's locks.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_stashofancestors/stashofancestors.h"

namespace game::levelext {

namespace {

// Describes the stash as data: functions return tables of rows, and Describe() gathers them with
// the search member into one RoomSpec. The chest gives the king's crown. On the summoning ground
// the lift, the figurine and the search lead to the summoning spell and to Rhea, who gives the
// queen's crown. The search's clothing code opens the vestment, where the dart is found and the
// two crowns free the valve. Taking the dart brings in the marauder, and using it on him opens the
// scene behind him. The steps are joined by event and object names, so a name has to stay the same
// in each table that uses it.
constexpr const char* kRoom = StashOfAncestors::kRoom;
constexpr const char* kChest = StashOfAncestors::kChest;
constexpr const char* kGround = StashOfAncestors::kGround;
constexpr const char* kVestment = StashOfAncestors::kVestment;
constexpr const char* kSearchWin = StashOfAncestors::kSearchWin;
constexpr const char* kAmbience = "audio/levelext/aud_stashofancestors_env";
constexpr const char* kCap = "anm_chest_twistedkey";
constexpr const char* kLiftVideo = "vid_summoningground_use_lift";
constexpr const char* kGargoyleUse = "anm_summoningground_use_gargoylefigurine";
constexpr const char* kValve = "anm_ritualvestment_valve";
constexpr const char* kKingsUse = "anm_ritualvestment_use_crownofking";
constexpr const char* kQueensUse = "anm_ritualvestment_use_crownofqueen";
constexpr const char* kCrownHint = "anm_ritualvestment_hh_crown";
constexpr const char* kValveHint = "obj_ritualvestment_hh_valve";
constexpr const char* kEnter = "anm_stashofancestors_az_enter";
constexpr const char* kDart = "anm_stashofancestors_az_dart";
constexpr const char* kKey = "spr_stashofancestors_az_key";
constexpr const char* kSceneGate = "gho_stashofancestors_hosearch";
constexpr const char* kSceneWin = "win_hosearch";
constexpr const char* kExit = "grm_stashofancestors_armory";
constexpr const char* kSpellUse = "anm_stashofancestors_use_unlockingspell";
constexpr const char* kMarauder = "see_animmarauder";
constexpr const char* kDoor = "obj_stashofancestors_bbt_door";
constexpr const char* kCodeGroup = "obj_ritualvestment_symbols";
constexpr const char* kCodeLaid = "anm_ritualvestment_use_clothingcode";
constexpr const char* kCodeDoor = "anm_ritualvestment_func_open_door";
// The number of symbols and buttons VestmentCode() builds. Its order list and the four InputOn
// entries of use_clothingcode are written out by hand and have to be changed along with it.
constexpr int kSymbols = 4;

// Closing the vestment brings the marauder in only if the dart has been taken and he has not come
// yet. Closing it earlier, or again later, starts nothing.
std::vector<ZoneSpec> Zones() {
  return {
      {.zone = kChest, .frame = "not_frame"},
      {.zone = kGround, .also = {kSearchWin}, .frame = "under_frame"},
      // The marauder comes in once the zone the dart was taken from has shut.
      {.zone = kVestment,
       .on_close = {IfDone("get_soporificdart", {IfNotDone(kMarauder, {Sequence("marauder")})})}}};
}

std::vector<GetSpec> PickUps() {
  // The dart closes its own zone, and that close is what starts the marauder through the zone's
  // on_close. Without this step he would wait until the player closed the zone.
  GetSpec dart = ZoneGet(kVestment, "soporificdart", {});
  dart.then = {CloseZone()};
  // The valve's shadow is a separate sprite and has to go with it. The assignment replaces any
  // zone_end that CopiedGet() may have set.
  GetSpec valve = CopiedGet(kVestment, "valve4");
  valve.zone_end = {Delete("spr_ritualvestment_valve_sh")};
  return {CopiedGet(kChest, "gargoylefigurine"), CopiedGet(kChest, "corners"),
          CopiedGet(kChest, "crownofking"),      std::move(dart),
          ZoneGet(kVestment, "needle", {}),      std::move(valve)};
}

// The ground's three uses follow each other. The lift turns on the figurine's place, the figurine
// starts the search, and the search's win, in StoryHandlers(), turns on the spell's place. The
// twisted key has no reaction here because Binds() answers for its place.
std::vector<UseSpec> ChestAndGroundUses() {
  // The lift's use is a video, shown and activated before it plays and deleted in the end state,
  // where the lift's own sprite takes its place. The figurine's use calls the "lift_away" hook
  // first, which slides that sprite off and fades it; zone_end then deletes it. Hook names are
  // plain strings and have to match their registration.
  return {
      {.event = "use_twistedkey",
       .zone = kChest,
       .zone_end = {FunctionAt(kCap, "func_cap_open", 999), Enable("spr_chest_corners"),
                    Enable("spr_chest_crownofking")},
       .room_end = {Delete("spr_stashofancestors_chest_cap_close"),
                    Show("spr_stashofancestors_chest_cap_open"),
                    Show("spr_stashofancestors_chest_twistedkey")},
       .animate = {PlayFunction(kCap, "func_cap_open", "aud_use_twistedkey_stashofancestors")},
       .reacts = false},
      {.event = "use_lift",
       .zone = kGround,
       .hide = {"anm_summoningground_lift_hh"},
       .zone_end = {Show("anm_summoningground_gargoylefigurine_hh"),
                    Show("spr_summoningground_lift"),
                    InputOn("obj_summoningground_use_gargoylefigurine"), Delete(kLiftVideo),
                    Delete("anm_summoningground_lift_hh")},
       .room_end = {Delete("spr_stashofancestors_summoningground_table1"),
                    Show("spr_stashofancestors_summoningground_table2"),
                    Show("spr_stashofancestors_summoningground_lift")},
       .animate = {Set({Show(kLiftVideo), Activate(kLiftVideo)}),
                   Video(kLiftVideo).With({Sfx("audio/levelext/aud_use_lift_stashofancestors")})},
       .reaction = {.sound = "aud_xx_stone_plate"}},
      ZoneUse({.event = "use_gargoylefigurine",
               .zone = kGround,
               .zone_end = {Delete("spr_summoningground_lift")},
               .room_end = {Delete("spr_stashofancestors_summoningground_table2"),
                            Delete("spr_stashofancestors_summoningground_lift"),
                            Show("spr_stashofancestors_summoningground_gargoylefigurine"),
                            Show("spr_stashofancestors_summoningground_table3")},
               .before = {Hook("lift_away")},
               .then = {Hook("search_start")},
               .reaction = {.sound = "aud_xx_stone_plate"}}),
      ZoneUse({.event = "use_soulsummoningspell",
               .zone = kGround,
               .hide = {kGargoyleUse},
               .zone_end = {Delete(kGargoyleUse)},
               .room_end = {Show("spr_stashofancestors_summoningground_soulsummoningspell"),
                            Show("anm_stashofancestors_func_glow")},
               .then = {Dialogue("rhea")},
               .reaction = {.sound = "aud_xx_chimes"}}),
  };
}

// The crowns do not react by themselves, since CrownHint() binds their places; each use takes away
// the outline its hint shows. Their places are turned on by VestmentSolved(), so the clothing code
// has to be laid and solved before either crown can be used.
std::vector<UseSpec> VestmentUses() {
  return {
      HeldUse({.event = "use_crownofking",
               .zone = kVestment,
               .hide = {"spr_ritualvestment_hh_crown_man"},
               .zone_end = {Delete("spr_ritualvestment_hh_crown_man")},
               .room_end = {Show("spr_stashofancestors_ritualvestment_crownofking")},
               .reacts = false}),
      HeldUse(
          {.event = "use_clothingcode",
           .zone = kVestment,
           .zone_end = {InputOn("obj_ritualvestment_code_1"), InputOn("obj_ritualvestment_code_2"),
                        InputOn("obj_ritualvestment_code_3"), InputOn("obj_ritualvestment_code_4")},
           .room_end = {Show("spr_stashofancestors_ritualvestment_table"),
                        Show("spr_stashofancestors_ritualvestment_code")},
           .reaction = {.sound = "aud_clothingcode_hh"}}),
      HeldUse({.event = "use_crownofqueen",
               .zone = kVestment,
               .hide = {"spr_ritualvestment_hh_crown_woman"},
               .zone_end = {Delete("spr_ritualvestment_hh_crown_woman")},
               .room_end = {Show("spr_stashofancestors_ritualvestment_crownofqueen")},
               .reacts = false}),
  };
}

// In the room view: no gate to open, and a click on either place only speaks.
std::vector<UseSpec> RoomViewUses() {
  // Both animations have to be shown by hand before they play. The dart's stays, looping
  // func_static in place of the marauder's entrance, which is hidden and then deleted; the spell's
  // is deleted once the exit's gate is on. The key and the gate the dart brings out last until the
  // scene is won.
  return {
      {.event = "use_soporificdart",
       .anim = kDart,
       .hide = {kEnter},
       .room_end = {LoopFunction(kDart, "func_static"), Show(kKey), GateOn(kSceneGate),
                    Delete(kEnter)},
       .before = {Set({Show(kDart)})},
       .reaction = {.at_once = true}},
      {.event = "use_unlockingspell",
       .anim = kSpellUse,
       // The door's remark lies over the exit: the open door takes the click.
       .room_end = {GateOn(kExit), Glow(std::string(kExit) + "_focus"), Delete(kSpellUse),
                    Delete(kDoor)},
       .before = {Set({Show(kSpellUse)})},
       .reaction = {.at_once = true}},
  };
}

// Whichever crown comes second frees the valve before its own use is recorded.
std::vector<JointSpec> Joints() {
  // The room's view of the vestment once the valve is free. The four parts share a prefix, so
  // "man_face" becomes spr_stashofancestors_ritualvestment_man_face.
  EndState faces;
  for (const char* part : {"hand_l_down", "hand_r_down", "man_face", "woman_face"})
    faces.push_back(Show(std::string("spr_stashofancestors_ritualvestment_") + part));
  // The node is the one part that goes instead of appearing, so it stays outside the loop.
  faces.push_back(Delete("spr_stashofancestors_ritualvestment_node"));
  // Both crowns' animations are hidden before the valve's plays, and zone_end then deletes them
  // for good. The valve's hint place goes too: it plays another function of the same animation and
  // would disturb the pose held here.
  return {{.uses = {"use_crownofking", "use_crownofqueen"},
           .zone_end = {FunctionAt(kValve, "func_valve", 999), Enable("spr_ritualvestment_valve4"),
                        Delete(kKingsUse), Delete(kQueensUse), Delete(kValveHint)},
           .room_end = faces,
           .animate = {Set({Hide(kKingsUse), Hide(kQueensUse)}),
                       PlayFunction(kValve, "func_valve", "aud_get_valve")}}};
}

// A crown's place shows the crown's outline while its hint plays.
BindSpec CrownHint(const std::string& crown, const std::string& outline) {
  // For "crownofking" the place is obj_ritualvestment_use_crownofking, the sound
  // aud_crownofking_hh and the text bbt_ritualvestment_use_crownofking. Both crowns play the same
  // hint animation, so the outline is what tells them apart. It is hidden before the unlock, so a
  // click cannot catch it still showing.
  return {.object = "obj_ritualvestment_use_" + crown,
          .steps = {Lock(), Set({Show(outline)}), Play(kCrownHint, "aud_" + crown + "_hh"),
                    Set({Hide(outline)}), Unlock(), Say("bbt_ritualvestment_use_" + crown)}};
}

// The key and the two crowns are bound here because their use rows turn the reaction off. The
// valve's place belongs to no use: it plays a short hint until the joint deletes it.
std::vector<BindSpec> Binds() {
  return {{.object = "obj_chest_use_twistedkey",
           .steps = {Lock(), PlayFunction(kCap, "func_hh_cap", "aud_xx_chest"), Unlock(),
                     Say("bbt_chest_use_twistedkey")}},
          CrownHint("crownofking", "spr_ritualvestment_hh_crown_man"),
          CrownHint("crownofqueen", "spr_ritualvestment_hh_crown_woman"),
          {.object = kValveHint,
           .steps = {Lock(), PlayFunction(kValve, "func_hh_suits", ""), Unlock()}}};
}

std::vector<ReactionSpec> Reactions() {
  // The door's remark changes once the marauder has come in. The place itself goes with
  // use_unlockingspell, and both texts with it.
  return {{.place = kDoor,
           .text = "bbt_stashofancestors_door_1",
           .text_after = TextOnceDone{kMarauder, "bbt_stashofancestors_door_2"},
           .at_once = true}};
}

// The ritual vestment's symbol code: each button lights its own symbol and
// only the run of four is judged. The presses live in the module world
// only: a reload starts the code over.
ClickSequenceSpec VestmentCode() {
  // The order counts buttons from 1: pressing 3, 1, 4, 2 fires kCodeWin, while 3, 1, 2, 4 is a
  // full run too and fails. The buttons answer only after use_clothingcode. The opening disables
  // the symbols before the grate moves, so they take no press while it plays. What the win leaves
  // behind is not here but in VestmentSolved(), reached through the event's handler.
  ClickSequenceSpec code{
      .event = StashOfAncestors::kCodeWin,
      .zone = kVestment,
      .live_after = "use_clothingcode",
      .order = {3, 1, 4, 2},
      .sound = "audio/levelext/aud_clk_sign",
      .sound_at = SequenceSound::OnClick,
      .opening = {Lock(),
                  Set({Hide(kCodeGroup), Disable(kCodeGroup), Hide(kCodeLaid), Show(kCodeDoor)}),
                  Play(kCodeDoor, "aud_grate_open"), Unlock(), Say("bbt_ritualvestment_open")},
      .fire = SequenceFire::Event,
      .counts = false,
      .saved = false,
      .light_in = 0.4,
      .dark_in = 0.2};
  // Both lists are filled in one pass so that a button and its symbol share a position: code_3 and
  // s3 are both third. The object names start at 1, and so does the loop.
  for (int k = 1; k <= kSymbols; ++k) {
    code.lit.push_back("spr_ritualvestment_symbols_s" + std::to_string(k));
    code.buttons.push_back("obj_ritualvestment_code_" + std::to_string(k));
  }
  return code;
}

// The solved code, every owner's: the buttons go with the symbols' group.
EndState VestmentSolved() {
  // Makes lasting what the code's opening played: the group and the laid code it hid are deleted,
  // and the grate is held on its last frame. It also opens the rest of the zone. Before this the
  // dart and the needle cannot be taken, and neither the crowns' places nor the valve's hint
  // answer.
  return {Delete(kCodeGroup),
          Delete(kCodeLaid),
          AtFrame(kCodeDoor, 999),
          Enable("spr_ritualvestment_soporificdart"),
          Enable("spr_ritualvestment_needle"),
          InputOn("obj_ritualvestment_use_crownofking"),
          InputOn("obj_ritualvestment_use_crownofqueen"),
          InputOn("obj_ritualvestment_hh_valve"),
          Delete("spr_stashofancestors_ritualvestment_latice_close"),
          Delete("spr_stashofancestors_ritualvestment_latice"),
          Visible("spr_stashofancestors_ritualvestment_latice_open", true)};
}

// The search's win has two rows because it changes two places: the room loses its way into the
// search, and the ground loses its own and gains the spell's place. Both are wrapped in a When on
// the win itself, so they change nothing while it is not done. The key and the gate that the
// scene's win deletes are those use_soporificdart brought out.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = kSearchWin,
       .end = {When(kSearchWin, {Delete("obj_stashofancestors_summoningground_mho")})},
       .check_zone = kGround,
       .hint = WinHint(kRoom, kGround)},
      {.event = kSearchWin,
       .owner = kGround,
       .end = {When(kSearchWin, {InputOn("obj_summoningground_use_soulsummoningspell"),
                                 Delete("obj_summoningground_mho")})}},
      // He idles once he is in; the dart's place and the door's second text follow.
      {.event = kMarauder,
       .owner = "instant",
       .end = {LoopFunction(kEnter, "func_static"),
               InputOn("obj_stashofancestors_use_soporificdart")}},
      {.event = kSceneWin, .end = {Delete(kKey), Delete(kSceneGate)}, .while_done = true},
      {.event = StashOfAncestors::kCodeWin, .owner = "instant", .end = VestmentSolved()},
  };
}

// The name is what Dialogue("rhea") asks for, from the spell's use and from OpenChecks(). The
// first phrase ends by stopping the voice and swapping Rhea's talking pose for the one with the
// crown, locked until that has played. The crown itself comes after the last phrase: firing
// kQueensCrown runs the handler Init() subscribed, which puts it in the inventory.
std::vector<DialogueRow> Dialogues() {
  return {
      {.name = "rhea",
       .phrases = {{.pose = "talk1",
                    .fin = {Lock(), StopVoice("audio/levelext/aud_rhea_1_voc"),
                            Set({Hide("anm_stashofancestors_rhea_talk1"),
                                 Show("anm_stashofancestors_rhea_crown")}),
                            Play("anm_stashofancestors_rhea_crown", "aud_gives_stuff"), Unlock()}},
                   {.pose = "talk2"}},
       .then = {Say("bbt_stashofancestors_after_dlg_rhea"), Fire(StashOfAncestors::kQueensCrown),
                Sfx("audio/aud_get_inv_sfx"), Music("audio/aud_tension1_mus")}}};
}

// Started by the vestment's close or by OpenChecks(). The event is fired only after the entrance
// has played, so if that is cut short he is still pending and comes in again at the next opening.
// Firing it sets him idling, turns on the dart's place and switches the door to its second text;
// the remark, the task and the music follow.
Steps Marauder() {
  return {Lock(),
          Set({Show(kEnter)}),
          Play(kEnter, "aud_see_animmarauder"),
          Unlock(),
          Fire(kMarauder),
          Say("bbt_stashofancestors_see_animmarauder"),
          KeyTask("task4_10"),
          Music("audio/aud_danger_moment1_mus")};
}

// Catches up on what was left halfway. If the dart was taken but the marauder has not come, he
// enters now, as he would on the zone's close. If the spell was used but the dialogue was not
// finished, Rhea speaks again; without that the queen's crown, and with it the valve, would be out
// of reach.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(), Pending("get_soporificdart", kMarauder, {Sequence("marauder")}),
          Pending("use_soulsummoningspell", "dlg_rhea", {Dialogue("rhea")})};
}

}  // namespace

// The searches row holds a pointer to the search_ member, so the spec must not outlive the room.
// The search's reward is the clothing code that use_clothingcode needs, which ties the ground to
// the vestment. The queen's crown has no pick-up row, so its event and the sprite it flies from
// are listed by hand, as is the lift's sprite, which LiftAway() moves by name.
RoomSpec StashOfAncestors::Describe() {
  return {
      .room = kRoom,
      .ambience = {kAmbience},
      .zones = Zones(),
      // The private room's cut-scene leads here, past its gate into the
      // stash; no exit leads back.
      .first_visit = {.from = "rm_privateroom",
                      .hint = OpeningHint::AtExit,
                      .way_back = false,
                      .text = "bbt_stashofancestors_open",
                      .task = "task4_9",
                      .closes = {"rm_castlevillage", "rm_pharmacyhall", "rm_privateroom"},
                      .then = {Music("audio/aud_tension2_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(ChestAndGroundUses(), VestmentUses(), RoomViewUses()),
      .use_reactions = true,
      .joints = Joints(),
      .reactions = Reactions(),
      .ordered_clicks = {VestmentCode()},
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .collectibles = {.piece =
                           PieceSpec{.number = 20,
                                     .zone = kChest,
                                     .room_end = {Delete("spr_stashofancestors_chest_collect2")}},
                       .item =
                           CollectibleSpec{.event = "get_collect_item_4_1",
                                           .room_end = {Delete("anm_stashofancestors_collect")}}},
      .open_checks = OpenChecks(),
      .puzzles = {search_.Puzzle()},
      .searches = {{.search = &search_,
                    .item = "inv_clothingcode",
                    .from = SummoningSearch::kReward,
                    .room_copies = true}},
      .dialogues = Dialogues(),
      .sequences = {{"marauder", Marauder()}},
      .objects = JoinRows(SummoningSearch::Objects(),
                          std::vector<std::string>{"obj_stashofancestors_anim", kCrownGiver,
                                                   "spr_summoningground_lift"}),
      .events = {kSearchWin, kSceneWin, kMarauder, "dlg_rhea", kQueensCrown, kCodeWin},
      .texts = {"bbt_stashofancestors_see_animmarauder", "bbt_stashofancestors_after_dlg_rhea",
                "bbt_ritualvestment_open"},
  };
}

}  // namespace game::levelext
