// The study's rows: zones, pick-ups, uses, reactions, clicks, the story
// events' handlers, its cut-scenes, Ethan's dialogues and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"

namespace game::level1 {

namespace {

constexpr const char* kRoom = MediumsStudy::kRoom;
constexpr const char* kToolStand = "zz_toolstand";
constexpr const char* kLaboratory = "zz_laboratory";
constexpr const char* kFileCabinet = "zz_filecabinet";
constexpr const char* kReagentCabinet = "zz_reagentcabinet";
constexpr const char* kAmbience = "audio/level1/aud_mediumsstudy_env";
constexpr const char* kMonsterAmbience = "audio/level1/aud_zz_monster_env";
constexpr const char* kPaperSound = "audio/level1/aud_gives_paper";
constexpr const char* kSignsSound = "audio/level1/aud_signs_appear";
constexpr const char* kRoadPickup = "spr_toolstand_roaddescription";
constexpr const char* kCastleRoadPicture = "spr_mediumsstudy_castleroad_big";
constexpr const char* kEthanStatic = "anm_mediumsstudy_ethan_static";
constexpr const char* kEthanPlace = "obj_mediumsstudy_dlg_ethan1";
constexpr const char* kTalkAnim = "anm_mediumsstudy_ethan2_talk";
constexpr const char* kSedativeAnim = "anm_mediumsstudy_ethan2_sedative";
constexpr const char* kBurner = "anm_laboratory_use_laboratory ";  // the trailing blank is its name
constexpr const char* kJar = "spr_laboratory_jar";
constexpr const char* kWinBook = "win_homediumagatha";
// Shared by Ethan's entrance and his exit, so a change here alters the framing of both sequences.
const ZoomSetup kZoom = {
    .room = kRoom, .target = "obj_mediumsstudy_ethan_target_zoom", .scale = 1.35, .seconds = 1.5};

// Builds the sound's name from the event: "use_treat" gives "aud_use_treat_mediumsstudy". Only
// Monster and HalfRoad call it; a row whose sound does not follow this pattern, such as
// use_sedative with "aud_give_stuff", writes the name out.
std::string UseSound(const std::string& event) { return "aud_" + event + "_mediumsstudy"; }

// The box place of the file cabinet: its click place, symbol and six caps.
EndState OpenBoxPlace() {
  // The list ends with fourteen operations: these two, then two for each cap. It is the zone end
  // of the joint of use_letter and use_scrollofknowledge, so the box can be clicked only after
  // both.
  EndState ops = {Enable("obj_filecabinet_open_box"), Show("spr_filecabinet_open_symbol")};
  for (int i = 1; i <= 6; ++i) {
    // The number sits in a different spot in the two names: for 1 they are
    // "obj_filecabinet_cap1_hh" and "spr_filecabinet_1_symbol".
    ops.push_back(Enable("obj_filecabinet_cap" + std::to_string(i) + "_hh"));
    ops.push_back(Show("spr_filecabinet_" + std::to_string(i) + "_symbol"));
  }
  return ops;
}

// Undoes the clickable half of OpenBoxPlace once the box is open: the box's click place and the
// six caps go, while the symbols are not touched. The last operation opens the gate of the book's
// object, which the handler of kWinBook deletes later. The numbering must match OpenBoxPlace and
// the caps bound in Binds.
EndState DeleteCaps() {
  EndState ops = {Delete("obj_filecabinet_open_box")};
  for (int i = 1; i <= 6; ++i)
    ops.push_back(Delete("obj_filecabinet_cap" + std::to_string(i) + "_hh"));
  ops.push_back(GateOn("gho_mediumsstudy_homediumagatha"));
  return ops;
}

Step Flash() {
  // Each pair is a time and an opacity: up from 0 to 1 by 0.01, held until 0.49, and back to 0 at
  // 0.5. Ending at 0 leaves nothing of the flash over the tool stand.
  return Fade("spr_toolstand_overmonster", {{0.0, 0.0}, {0.01, 1.0}, {0.49, 1.0}, {0.5, 0.0}})
      .Along();
}

// The monster arrives (the solution) or turns good (the treat).
Steps Monster(const std::string& event, bool arrival) {
  // The names are put together from the event, so "use_treat" plays "anm_toolstand_use_treat". The
  // zone ends of the two uses delete these same objects by their full names, so a renamed event
  // must be changed there as well.
  const std::string anim = "anm_toolstand_" + event;
  const std::string monster = "anm_toolstand_monster_anim";
  if (arrival)
    return {Play(anim, UseSound(event)), Flash(),
            Fade(anim, 1.0, 0.0, 0.25).With({Fade(monster, 0.0, 1.0, 0.25)})};
  // Cross-fades the evil monster into "anm_toolstand_monster_anim_good" over 0.5. On arrival it is
  // the use's own animation that gives way to the monster, over 0.25. Both fades finish in the
  // state that the use's zone_end sets, so the picture does not jump when that state is applied.
  return {Play(anim, UseSound(event)), Flash(),
          Fade(monster, 1.0, 0.0, 0.5).With({Fade(monster + "_good", 0.0, 1.0, 0.5)})};
}

// The text and Agatha's voice come before the lock is released.
Steps HalfRoad() {
  // The sun key, its two parts and the road description stay at 0 until 0.5 and reach full opacity
  // at 1.0, side by side with the second animation. An object added here also needs a Show in the
  // zone_end of use_halfroaddescription, which holds the lasting state.
  Steps appear;
  for (const char* object : {"spr_toolstand_sunkey", "spr_toolstand_sunkey_part1",
                             "spr_toolstand_sunkey_part2", kRoadPickup})
    appear.push_back(Fade(object, {{0.5, 0.0}, {1.0, 1.0}}).Along());
  return {Play("anm_toolstand_use_halfroaddescription", UseSound("use_halfroaddescription")),
          Play("anm_toolstand_use_halfroaddescription_part1").With(appear),
          Say("bbt_toolstand_get_halfroaddescription"), Voice("audio/level1/aud_agatha_1_voc")};
}

// The tool stand swaps the ambience only once the solution has been used: the monster's on
// opening, the study's again on closing. The use itself also starts the monster's ambience,
// because the zone is already open at that moment and on_open has passed. The laboratory's closing
// page waits for get_keycard, so closing it earlier shows nothing.
std::vector<ZoneSpec> Zones() {
  return {
      {.zone = kToolStand,
       .check = ZoneCheck::ExpOnly,
       .frame = "under_frame",
       .on_open = {IfDone("use_allseeingsolution", {Ambience(kMonsterAmbience)})},
       .on_close = {IfDone("use_allseeingsolution", {Ambience(kAmbience)})}},
      {.zone = kLaboratory,
       .on_open = {Tutorial("tutorial_page_2")},
       .on_close = {IfDone("get_keycard", {Tutorial("tutorial_page_3_1")})}},
      {.zone = kFileCabinet},
      {.zone = kReagentCabinet, .check = ZoneCheck::ExpOnly, .frame = "not_frame"},
  };
}

// The assignments after the list reach rows by their position, counted from 0: 0 is the keycard, 9
// the allseeingbasis, 14 the sun key. A row inserted or moved above one of them shifts its extras
// onto a neighbour without any compile error, so add new rows at the end or renumber. The road
// description sets bind to false because Binds gives its pick-up a click row of its own.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      CopiedGet(kLaboratory, "keycard", "card"),
      CopiedGet(kLaboratory, "ipsedativesachet"),
      CopiedGet(kReagentCabinet, "lavender"),
      CopiedGet(kFileCabinet, "melissa"),
      {.event = "get_ipenvelope", .pickup = "spr_mediumsstudy_ipenvelope"},
      CopiedGet(kFileCabinet, "treat"),
      {.event = "get_halfroaddescription",
       .pickup = kCastleRoadPicture,
       .then = {KeyTask("task1_4")}},
      CopiedGet(kReagentCabinet, "herbalinfusion", "infusionherbs"),
      CopiedGet(kReagentCabinet, "ipemptyvessels", "bottle"),
      CopiedGet(kLaboratory, "allseeingbasis", "jar2"),
      CopiedGet(kToolStand, "allseeingball"),
      CopiedGet(kToolStand, "scrollofknowledge"),
      CopiedGet(kToolStand, "corks"),
      CopiedGet(kToolStand, "chamomile"),
      ZoneGet(kToolStand, "sunkey",
              {Delete("spr_mediumsstudy_toolstand_sunkey"),
               Delete("spr_mediumsstudy_toolstand_sunkey_shadow"),
               InputOn("obj_mediumsstudy_use_roaddescription")}),
      {.event = "get_roaddescription",
       .zone = kToolStand,
       .pickup = kRoadPickup,
       .fly_from = "spr_toolstand_roaddescription_final",
       .zone_end = {Delete(kRoadPickup)},
       .room_end = {Delete("spr_mediumsstudy_toolstand_roaddescription")},
       .then = {KeyTask("task1_6")},
       .bind = false},
  };
  // Found in their zones, but no zone's completion waits for them.
  gets[2].counts = false;
  gets[3].counts = false;
  // Until the tutorial_done test holds, taking the keycard closes the laboratory at once. That
  // runs the zone's on_close, which by then finds get_keycard done and shows tutorial_page_3_1.
  gets[0].then = {IfNotTest("tutorial_done", {CloseZone()})};
  gets[1].then = {Say("bbt_laboratory_get_ipsedativesachet"), Tutorial("tutorial_deploy")};
  gets[9].then = {KeyTask("task1_5")};
  gets[9].zone_end = {Hide("spr_use_laboratory_jar"),      Hide("spr_use_laboratory_water"),
                      Hide("spr_use_laboratory_stopper"),  Hide("spr_use_laboratory_sh_stop"),
                      Hide("spr_use_laboratory_over_jar"), Hide("spr_use_laboratory_sh_jar")};
  gets[10].zone_end = {Delete("anm_toolstand_anim_light_boll")};
  gets[10].then = {Say("bbt_toolstand_get_allseeingball")};
  // use_halfroaddescription showed these three beside the key, so they have to leave together with
  // it.
  gets[14].zone_end = {Delete("spr_toolstand_sunkey_part1"), Delete("spr_toolstand_sunkey_part2"),
                       Delete("spr_toolstand_shadow")};
  gets[14].then = {Say("bbt_toolstand_get_sunkey")};
  return gets;
}

// The uses form a chain, each end state opening the next. The keycard enables the place for the
// solution, the solution turns on input for the treat, the treat for the half road description,
// and that last use brings out the sun key and the full road description. Removing one of these
// Enable or InputOn operations stops the story at that point. In each row zone_end sets the
// close-up and room_end the same change as seen from the study.
std::vector<UseSpec> ToolStandUses() {
  return {
      ZoneUse({.event = "use_keycard",
               .zone = kToolStand,
               .zone_end = {Enable("spr_toolstand_scrollofknowledge"),
                            Enable("spr_toolstand_corks"), Enable("spr_toolstand_chamomile"),
                            Enable("obj_toolstand_use_allseeingsolution"),
                            InputOn("spr_toolstand_note_2")},
               .room_end = {Show("spr_mediumsstudy_toolstand_door_open"),
                            Hide("spr_mediumsstudy_toolstand_door_closed")}}),
      {.event = "use_allseeingsolution",
       .zone = kToolStand,
       .keep_item = true,
       .zone_end = {Show("anm_toolstand_monster_anim"), InputOn("obj_toolstand_use_treat"),
                    Delete("anm_toolstand_use_allseeingsolution"),
                    Delete("anm_toolstand_allseeingsolution_hh")},
       .room_end = {Show("spr_mediumsstudy_toolstand_monster"),
                    Show("spr_mediumsstudy_toolstand_light_mirror_add"),
                    Loop("anm_mediumsstudy_toolstand_monster_evil")},
       .animate = Monster("use_allseeingsolution", true),
       .then = {Say("bbt_toolstand_allseeingsolution_after"), Ambience(kMonsterAmbience)},
       .reaction = {.anim = "anm_toolstand_monster_hh", .sound = "aud_xx_monster"}},
      {.event = "use_treat",
       .zone = kToolStand,
       .zone_end = {Show("anm_toolstand_monster_anim_good"),
                    InputOn("obj_toolstand_use_halfroaddescription"),
                    Delete("anm_toolstand_monster_anim"), Delete("anm_toolstand_use_treat")},
       .room_end = {Loop("anm_mediumsstudy_toolstand_monster_good"),
                    Delete("anm_mediumsstudy_toolstand_monster_evil")},
       .animate = Monster("use_treat", false),
       .then = {Log("use_treat")},
       .reacts = false},
      {.event = "use_halfroaddescription",
       .zone = kToolStand,
       .zone_end = {Enable("spr_toolstand_sunkey"), Show("spr_toolstand_sunkey"),
                    Enable(kRoadPickup), Show(kRoadPickup), Show("spr_toolstand_shadow"),
                    Show("spr_toolstand_sunkey_part1"), Show("spr_toolstand_sunkey_part2"),
                    Delete("anm_toolstand_use_halfroaddescription")},
       .room_end = {Show("anm_mediumsstudy_toolstand_note_key")},
       .animate = HalfRoad(),
       .reacts = false},
  };
}

// Several rows hand the story on through their .then. The sedative starts the dialogue ethan2, the
// scroll takes the treat, whose row is in PickUps, and the road description starts the castle road
// cut-scene. The place for the road description gets its input only when the sun key is taken. The
// letter and scroll, and likewise the infusion and ball, also feed the pairs in Joints.
std::vector<UseSpec> OtherUses() {
  return {
      {.event = "use_sedative",
       .anim = "anm_mediumsstudy_ethan_use_sedative",
       .sound = "aud_give_stuff",
       .room_end = {Hide("anm_mediumsstudy_ethan_use_sedative")},
       .then = {Dialogue("ethan2")}},
      HeldUse({.event = "use_letter",
               .zone = kFileCabinet,
               .zone_end = {InputOn("anm_filecabinet_use_letter")},
               .room_end = {Show("spr_mediumsstudy_filecabinet_letter")},
               .reaction = {.also = {Sfx("audio/level1/aud_xx_cabinet")}}}),
      ZoneUse({.event = "use_scrollofknowledge",
               .zone = kFileCabinet,
               .room_end = {Hide("spr_mediumsstudy_filecabinet_slot"),
                            Hide("spr_mediumsstudy_filecabinet_down_box")},
               .then = {Take("get_treat")}}),
      ZoneUse(
          {.event = "use_topazlilyofthevalley",
           .zone = kReagentCabinet,
           .zone_end = {Enable("spr_reagentcabinet_herbalinfusion"),
                        Enable("spr_reagentcabinet_ipemptyvessels"),
                        Enable("spr_reagentcabinet_collect2"), InputOn("spr_reagentcabinet_note")},
           .room_end = {Show("spr_mediumsstudy_reagentcabinet_door_open"),
                        Hide("spr_mediumsstudy_reagentcabinet_door_closed")}}),
      ZoneUse({.event = "use_herbalinfusion",
               .zone = kLaboratory,
               .room_end = {Show("spr_mediumsstudy_laboratory_water")},
               .reaction = {.sound = "aud_xx_cork_screw"}}),
      ZoneUse({.event = "use_allseeingball",
               .zone = kLaboratory,
               .room_end = {Show("spr_mediumsstudy_laboratory_ball")}}),
      {.event = "use_roaddescription",
       .room_end = {AtFrame("anm_mediumsstudy_use_roaddescription", 300)},
       .then = {CutScene("castleroad")}},
  };
}

// The second of the box's and the jar's two uses opens the box, lights the burner.
std::vector<JointSpec> Joints() {
  // What belongs to one use alone stays in that use's row; only what needs both stands here. For
  // the burner, the plain jar is hidden before the fire plays, and the end state then deletes it
  // and enables the allseeingbasis for its pick-up.
  return {
      {.uses = {"use_letter", "use_scrollofknowledge"},
       .zone_end = OpenBoxPlace(),
       .room_end = {Show("spr_mediumsstudy_filecabinet_symbols")},
       .then = {Sfx(kSignsSound)}},
      {.uses = {"use_herbalinfusion", "use_allseeingball"},
       .zone_end = {Delete(kJar), Enable("spr_laboratory_allseeingbasis"), AtFrame(kBurner, 999)},
       .room_end = {Show("spr_mediumsstudy_laboratory_jar2"),
                    Delete("spr_mediumsstudy_laboratory_jar")},
       .animate = {Set({Hide(kJar)}), Play(kBurner, "aud_zz_laboratory_anim_fire")}}};
}

// Opening the box closes off its own place and the caps through DeleteCaps, so it cannot be
// clicked twice. The opened box is shown by a second, separate list of room operations.
std::vector<ClickSpec> Clicks() {
  return {
      {.event = "clk_box",
       .place = "obj_filecabinet_open_box",
       .zone = kFileCabinet,
       .anim = "anm_filecabinet_open_box",
       .sound = "aud_open_cabinet",
       .room_end = DeleteCaps(),
       .more_room_ends = {{Show("spr_mediumsstudy_filecabinet_open_box")}},
       .then = {Tutorial("tutorial_ho")},
       .hint_obj = "obj_filecabinet_open_box"},
      {.event = "clk_tutorialcheck",
       .place = "obj_mediumsstudy_clk_tutorialcheck",
       .room_end = {Delete("obj_mediumsstudy_clk_tutorialcheck")},
       .then = {Tutorial("tutorial_start")}},
  };
}

// Each row holds the state its event leaves behind, and together they let the story move on.
// see_ethan opens the gate of Ethan's click place, dlg_ethan1 turns on input for the sedative,
// dlg_ethan2 opens the gate of the envelope, and dlg_ethan3 makes the castle road picture
// clickable, which is the pick-up of get_halfroaddescription. Ethan's standing figure is looped by
// the first and deleted by the last, so the dialogues between can use it as their location.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "see_ethan",
       .end = {Loop(kEthanStatic), Delete("anm_mediumsstudy_ethan_enter"), GateOn(kEthanPlace)}},
      {.event = "dlg_ethan1",
       .end = {InputOn("obj_mediumsstudy_use_sedative"), Delete(kEthanPlace)},
       .hint = ClickHint(kRoom, "obj_mediumsstudy_dlg_ethan1_talk")},
      // Ethan's talking pose belongs to the dialogue: the study shows only his figure after it.
      {.event = "dlg_ethan2", .end = {GateOn("spr_mediumsstudy_ipenvelope"), Hide(kTalkAnim)}},
      {.event = "dlg_ethan3",
       .end = {Show(kCastleRoadPicture), InputOn(kCastleRoadPicture), Delete(kEthanStatic)}},
      {.event = kWinBook,
       .end = {When(kWinBook, {Hide("spr_mediumsstudy_filecabinet_book"),
                               Delete("gho_mediumsstudy_homediumagatha")}),
               When(kWinBook,
                    {Show("spr_mediumsstudy_filecabinet_open_box"),
                     Show("spr_mediumsstudy_filecabinet_book")},
                    true)}},
      {.event = kWinBook, .end = {Hide("spr_mediumsstudy_filecabinet_book")}},
  };
}

// Holds the clicks that need more than a row's usual handling. For the road description, the
// pick-up is deleted under the lock before its animation plays, so the two are not seen together,
// and get_roaddescription is taken only after the unlock.
std::vector<BindSpec> Binds() {
  // The sun key comes first when it still lies there.
  std::vector<BindSpec> binds = {
      {kRoadPickup,
       {Take("get_sunkey"), Lock(), Set({Delete(kRoadPickup)}),
        Play("anm_toolstand_get_roaddescription", "aud_get_roaddescription"), Unlock(),
        Take("get_roaddescription")}},
      // No test of the event: the first dialogue starts on every click on Ethan.
      {kEthanPlace, {Dialogue("ethan1")}},
      {"obj_mediumsstudy_dlg_ethan1_talk", {Dialogue("ethan1")}},
  };
  for (int i = 1; i <= 6; ++i) {
    const std::string cap = "cap" + std::to_string(i) + "_hh";
    // Cap 1 plays "anm_filecabinet_cap1_hh" from "obj_filecabinet_cap1_hh". The lock around it
    // keeps a second click from starting another animation halfway, and no event is set, so the
    // caps can be tried again until DeleteCaps removes them.
    binds.push_back({"obj_filecabinet_" + cap,
                     {Lock(), Play("anm_filecabinet_" + cap, "aud_xx_cabinet"), Unlock()}});
  }
  return binds;
}

// The two films treat the room's colour in opposite ways. Describe darkens the study to 0.0 before
// the intro, so the intro must bring it back to 1.0 when done, or the room would stay dark. After
// the castle road film it is set to 0.0 instead, so the study does not show again before the move
// to the abandoned hall.
std::vector<CutSceneRow> CutScenes() {
  return {
      {.name = "intro",
       .spec = {.event = "beg_level1",
                .video = "vid_mediumsstudy_intro",
                .tracks = {{"sfx", "audio/level1/aud_intro"},
                           {"voc", "audio/level1/aud_intro_voc"}},
                .wait_a_tick = true,
                .ambience = {kAmbience},
                .music = "audio/aud_danger_1_mus"},
       .after_done = {Say("bbt_mediumsstudy_open"), Colour(kRoom, 1.0)},
       .skipped = {Report("intro_skipped")},
       .then = {KeyTask("task1_1")}},
      {.name = "castleroad",
       .spec = {.event = "see_castleroad",
                .video = "vid_mediumsstudy_castleroad",
                .tracks = {{"sfx", "audio/level1/aud_mediumsstudy_vidcastleroad"}},
                .ambience = {kAmbience}},
       .after_done = {Colour(kRoom, 0.0)},
       .then = {Goto("rm_abandonedhall")}},
  };
}

// In ethan2 the drinking animation runs in the end of the first phrase: the voice is stopped, the
// talking pose is swapped for the sedative animation and then put back for the second phrase. Each
// Show there is paired with a Hide so that only one of the two poses is visible. ethan3 does not
// set its event, because the ethan_exit sequence fires dlg_ethan3 itself after Ethan has left.
std::vector<DialogueRow> Dialogues() {
  return {
      {.name = "ethan1",
       .phrases = {{}, {}},
       .location = kEthanStatic,
       .then = {Say("bbt_mediumsstudy_dlg_ethan1"), KeyTask("task1_2")}},
      // Ethan drinks before phrase 2; a dialogue skipped in phrase 1 never comes here.
      {.name = "ethan2",
       .phrases = {{.fin = {Lock(), StopVoice("audio/level1/aud_ethan2_1_voc"),
                            Set({Show(kSedativeAnim), Hide(kTalkAnim)}), Play(kSedativeAnim),
                            Set({Hide(kSedativeAnim), Show(kTalkAnim)}), Sfx(kPaperSound),
                            Unlock()}},
                   {.pose = "get"}},
       .location = kEthanStatic,
       .then = {Take("get_ipenvelope"), Say("bbt_mediumsstudy_dlg_ethan2"),
                Tutorial("tutorial_hint")}},
      {.name = "ethan3",
       .phrases = {{}, {.pose = "get", .start = {Sfx(kPaperSound)}}},
       .location = kEthanStatic,
       .set_event = false,
       .then = {Sequence("ethan_exit")}},
  };
}

// Both sequences fire their event only after the animation and the unlock, since the handler
// deletes an object the animation still needs: the entrance figure for see_ethan, the standing
// figure for dlg_ethan3. In the exit the standing figure is hidden just before the leaving one
// plays, so Ethan is not seen twice. The names are used as plain strings by the dialogue ethan3,
// the open checks and the operation see_ethan_start, so a rename must reach them all.
std::vector<std::pair<std::string, Steps>> Sequences() {
  return {
      {"ethan_entrance",
       {Lock(),
        ZoomedIn(kZoom, {Play("anm_mediumsstudy_ethan_enter")})
            .With({Sfx("audio/level1/aud_door_open_come_in")}),
        Unlock(), Fire("see_ethan"), Tutorial("tutorial_dlg")}},
      {"ethan_exit",
       {Lock(), Sfx("audio/level1/aud_rm_mediumsstudy_leave_room"),
        ZoomedIn(kZoom, {Set({Hide(kEthanStatic)}), Play("anm_mediumsstudy_ethan_exit")}),
        Fade(kCastleRoadPicture, 0.0, 1.0, 0.25), Unlock(), Set({InputOn(kCastleRoadPicture)}),
        Fire("dlg_ethan3"), Say("bbt_mediumsstudy_dlg_ethan3"), Music("audio/aud_danger_2_mus")}},
  };
}

}  // namespace

// Gathers the tables into one description of the room; rows refer to each other by strings, so a
// dialogue, cut-scene or sequence named in one table must exist in another. The Pending checks
// repeat what an event normally leads to: use_sedative starts ethan2 both in its own row and here,
// and use_roaddescription does the same with the castle road film. A new follow-up of this kind
// needs both entries. get_sedative is listed under events because none of the tables has a row for
// it, though an open check names it.
RoomSpec MediumsStudy::Describe() {
  return {
      .room = kRoom,
      .zones = Zones(),
      .first_visit = {.from = "rm_abandonedhall"},
      .gets = PickUps(),
      .uses = JoinRows(ToolStandUses(), OtherUses()),
      .use_reactions = true,
      .joints = Joints(),
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_filecabinet_letter"},
                {.picture = "spr_filecabinet_plate"},
                {.picture = "spr_toolstand_paper"},
                {.picture = "spr_reagentcabinet_note"},
                {.picture = "spr_toolstand_note_2", .text = false}},
      .binds = Binds(),
      .collectibles = {.piece = PieceSpec{.number = 1, .zone = kReagentCabinet}},
      // The intro is due until its end; otherwise the lit study's ambience.
      .open_checks = {Pending(kWinBook, "dlg_ethan3", {Dialogue("ethan3")}), FirstVisitBlock(),
                      Pending("get_sedative", "see_ethan", {Sequence("ethan_entrance")}),
                      Pending("use_sedative", "dlg_ethan2", {Dialogue("ethan2")}),
                      Pending("use_roaddescription", "see_castleroad", {CutScene("castleroad")})},
      .pre_open = {IfNotDone("beg_level1",
                             {Colour(kRoom, 0.0), CutScene("intro"), Report("intro_started")})
                       .Else({Ambience(kAmbience)})},
      .cut_scenes = CutScenes(),
      .dialogues = Dialogues(),
      .sequences = Sequences(),
      .objects = {"grm_mediumsstudy_abandonedhall", "grm_mediumsstudy_abandonedhall_focus"},
      .events = {"get_sedative"},
  };
}

}  // namespace game::level1
