// The crypt's rows: four zones, their pick-ups and uses, the stone and
// niche and guard joints, the mini-game's gate and rewards, the first visit
// and the music after the relief.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_crypt2/crypt2.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = Crypt2::kRoom;
constexpr const char* kWindow = "zz_stainedglass2";
constexpr const char* kRelief = "zz_basrelief2";
constexpr const char* kSarcophagus = "zz_sarcophagus";
constexpr const char* kGuards = "zz_stoneguards";
// The joint of the three stones switches this gate on and the rewards row in Describe pays out on
// it, so both have to keep naming the same object.
constexpr const char* kReliefGate = "gmg_crypt2_mgmovement";
// The joint of mask and diadem plays this animation to open the niche, the hints of their two
// places play a named stretch of it, and the closed niche hides it while its own shake runs.
constexpr const char* kNiche = "anm_sarcophagus_open_niche";
constexpr const char* kClosedNiche = "anm_sarcophagus_niche_hh";
constexpr const char* kGlow = "audio/level1/aud_glow";
// The click target and the three decoys are enabled by the bracelet's end state and deleted by the
// solved signs. A further decoy would have to be entered in both places as well as in the
// sequence's own decoy list.
constexpr const char* kSignClick = "obj_sarcophagus_sign_clk";
constexpr const char* kSignDecoy1 = "obj_sarcophagus_sign_fake_1";
constexpr const char* kSignDecoy2 = "obj_sarcophagus_sign_fake_2";
constexpr const char* kSignDecoy3 = "obj_sarcophagus_sign_fake_3";
constexpr const char* kWing = "anm_sarcophagus_open_wing";
// Where the sarcophagus's second lid stands in the room view; the bracelet
// moves it sideways only.
constexpr double kLidY = 430.0;

// Opening the relief swaps the room's ambience for the hook's own pair of sounds, so closing it
// has to call the room's ambience back, or the zone's sounds would go on in the room.
std::vector<ZoneSpec> Zones() {
  return {{.zone = kWindow, .check = ZoneCheck::ExpOnly},
          {.zone = kRelief,
           .on_open = {Hook("basrelief_ambience")},
           .on_close = {Hook("room_ambience")}},
          {.zone = kSarcophagus},
          {.zone = kGuards}};
}

// Three rows are completed by position after the list is built: 1 is the stone leg, 2 the spell
// and 12 the stained-glass part of the guards. A row inserted above one of them moves the link,
// the task or the part flag to another item, and nothing reports it, so add rows at the end or
// correct the indices.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      ZoneGet(kWindow, "ultrasoundwhistle", {}),
      ZoneGet(kWindow, "stoneleg", {}),
      ZoneGet(kWindow, "weakeningspell", {}),
      CopiedGet(kRelief, "memoryrune", "stone"),
      CopiedGet(kRelief, "carabiners", "carbine"),
      CopiedGet(kRelief, "keepersdiadem"),
      CopiedGet(kSarcophagus, "theresasportrait", "portrait"),
      CopiedGet(kSarcophagus, "stonehand", "hand"),
      CopiedGet(kSarcophagus, "ipoldstairs", "stairs"),
      CopiedGet(kSarcophagus, "dresspiece", "sleeve"),
      CopiedGet(kSarcophagus, "guardsmouth", "mouth"),
      ZoneGet(kGuards, "turpentine", {}),
      ZoneGet(kGuards, "stainedglasspart56", {}),
  };
  // The leg lies on the spell: one click takes both.
  gets[1].linked = "get_weakeningspell";
  // The task's dialogue text is named in the texts of Describe, so a new task here needs its text
  // there too.
  gets[2].then = {KeyTask("task2_10")};
  gets[12].part = true;
  return gets;
}

// Both uses name their animations twice: animate plays them once, and the end states delete them.
// The names are held in locals so that the picture played and the picture deleted cannot drift
// apart.
std::vector<UseSpec> WindowAndReliefUses() {
  const std::string window_anim = "anm_stainedglass2_use_stainedglasspart66";
  const std::string window_hh = "anm_stainedglass2_stainedglasspart66_hh";
  const std::string bats = "vid_basrelief2_crop_bat_cycle";
  const std::string flight = "vid_basrelief2_crop_bat_start";
  const std::string room_bats = "vid_crypt2_basrelief2_bat_cycle_loc";
  const std::string room_flight = "vid_crypt2_basrelief2_bat_flight_loc";
  // The end states name what each use frees. The vitrage gives the leg, the spell and the note;
  // the whistle gives the relief's three finds and turns on input for the three stone places, so
  // the stones' joint cannot come before the whistle. In the whistle's animate list each resting
  // loop is hidden in the same Set that shows its flight, so the bats are not seen twice, and the
  // room's flight starts only after CloseZone. The room's ambience is called last, when the use is
  // done and the bats' loop has ended.
  return {
      // The whole stack goes, whatever its count.
      {.event = "use_stainedglasspart66",
       .zone = kWindow,
       .hide = {window_hh},
       .zone_end = {AtFrame("anm_stainedglass2_act_niche1", 300),
                    Enable("spr_stainedglass2_stoneleg"),
                    Enable("spr_stainedglass2_weakeningspell"), Enable("spr_stainedglass2_note"),
                    Delete(window_anim), Delete(window_hh)},
       .room_end = {Delete("spr_crypt2_stainedglass2_lock_close"),
                    Show("spr_crypt2_stainedglass2_vitrage"),
                    Show("spr_crypt2_stainedglass2_open_zz")},
       .animate = {Play(window_anim, "aud_use_stainedglasspart66_crypt2"),
                   Play("anm_stainedglass2_act_niche1")},
       .reaction = {.sound = "aud_lock_glow"}},
      // The bats fly off in the zone, the zone closes, they leave the room.
      {.event = "use_ultrasoundwhistle",
       .zone = kRelief,
       .zone_end = {Enable("spr_basrelief2_memoryrune"), Enable("spr_basrelief2_carabiners"),
                    Enable("spr_basrelief2_keepersdiadem"), InputOn("obj_basrelief2_use_stoneleg"),
                    InputOn("obj_basrelief2_use_stonehand"),
                    InputOn("obj_basrelief2_use_stonewing"), Delete(bats), Delete(flight)},
       .room_end = {Delete(room_bats), Delete(room_flight)},
       .animate = {Play("anm_basrelief2_use_ultrasoundwhistle", "aud_use_ultrasoundwhistle_crypt2"),
                   Set({Hide(bats), Visible(bats, false), Show(flight)}), Video(flight),
                   CloseZone(), Set({Hide(room_bats), Show(room_flight)}), Video(room_flight)},
       .then = {Say("bbt_basrelief2_after_use_ultrasoundwhistle"), Hook("room_ambience")},
       .reaction = {.sound = "aud_ultrasoundwhistle_hh"}},
  };
}

// Zone and room name the same stone differently, hence two arguments. Stone("stoneleg",
// "leg_stone") answers use_stoneleg, shows spr_basrelief2_stoneleg in the zone and
// spr_crypt2_basrelief2_leg_stone in the room. The room pictures are hidden again by the handler
// of win_mgmovement, so a changed room_copy must be changed there as well.
UseSpec Stone(const std::string& item, const std::string& room_copy) {
  return {.event = "use_" + item,
          .zone = kRelief,
          .zone_end = {Show("spr_basrelief2_" + item)},
          .room_end = {Show("spr_crypt2_basrelief2_" + room_copy)},
          .reaction = {.anim = "anm_basrelief2_stones_hh", .sound = "", .also = {Sfx(kGlow)}}};
}

// The mask's and the diadem's places move the closed niche as they hint.
UseSpec NichePart(const std::string& item, const std::string& look) {
  // The item gives only the event; the look gives all the pictures. NichePart("keepersmask",
  // "necklace") answers use_keepersmask, plays anm_sarcophagus_use_necklace, leaves that same
  // animation at its end frame and shows spr_crypt2_sarcophagus_necklace in the room. Opening the
  // niche is not done here but in the joint, so mask and diadem may come in either order.
  return {.event = "use_" + item,
          .zone = kSarcophagus,
          .anim = "anm_sarcophagus_use_" + look,
          .zone_end = {AtFrame("anm_sarcophagus_use_" + look, 999)},
          .room_end = {Show("spr_crypt2_sarcophagus_" + look)},
          .reaction = {.anim = "anm_sarcophagus_" + look + "_hh",
                       .sound = "aud_xx_stone_hide",
                       .also = {PlayFunctionBack(kNiche, "func_hh_nishe", "func_open_niche")}}};
}

// The side names a pair of room pictures: for "right" the filled guard is shown and the empty one
// deleted. The filled pictures are the ones that the guards' joint later moves, so the names have
// to agree with it.
UseSpec GuardPart(const std::string& item, const std::string& side) {
  return ZoneUse({.event = "use_" + item,
                  .zone = kGuards,
                  .room_end = {Show("spr_crypt2_stoneguards_" + side),
                               Delete("spr_crypt2_stoneguards_empty_" + side)},
                  .reaction = {.sound = "", .also = {Sfx(kGlow)}}});
}

// The bracelet's end state is what makes the signs clickable, and the sign sequence names the same
// use in live_after. The bracelet depends on neither mask nor diadem, so the second lid can move
// before the niche opens.
std::vector<UseSpec> SarcophagusAndGuardUses() {
  return {
      NichePart("keepersmask", "necklace"),
      NichePart("keepersdiadem", "tiara"),
      {.event = "use_hintbracelet",
       .zone = kSarcophagus,
       .anim = "anm_sarcophagus_use_bracelet",
       .zone_end = {AtFrame("anm_sarcophagus_use_bracelet", 999), Enable(kSignClick),
                    Enable(kSignDecoy1), Enable(kSignDecoy2), Enable(kSignDecoy3)},
       .room_end = {Show("spr_crypt2_sarcophagus_bracelet"),
                    MoveTo("spr_crypt2_sarcophagus_cap2", 550, kLidY)},
       .reaction = {.anim = "anm_sarcophagus_bracelet_hh", .sound = "", .also = {Sfx(kGlow)}}},
      GuardPart("guardsnose", "right"),
      GuardPart("guardsmouth", "left"),
  };
}

// A joint runs when all its uses are done, in whatever order, and it finds them by event name, so
// each string must match the event of a row in uses. The guards' joint hides the two placed parts
// and the faces before the heads move, since the moving heads take their place; its end state then
// deletes them for good.
std::vector<JointSpec> Joints() {
  return {
      {.uses = {"use_stoneleg", "use_stonehand", "use_stonewing"},
       .room_end = {GateOn(kReliefGate)},
       .then = {Goto("mg_mgmovement")}},
      {.uses = {"use_keepersmask", "use_keepersdiadem"},
       .zone_end = {AtFrame(kNiche, 999), Enable("spr_sarcophagus_theresasportrait"),
                    Enable("spr_sarcophagus_ipoldstairs"), Disable(kClosedNiche)},
       .room_end = {Show("spr_crypt2_sarcophagus_cap1_open"),
                    Delete("spr_crypt2_sarcophagus_cap1")},
       .animate = {Play(kNiche, "aud_stone_slide")}},
      {.uses = {"use_guardsnose", "use_guardsmouth"},
       .zone_end = {Enable("spr_stoneguards_turpentine"),
                    Enable("spr_stoneguards_stainedglasspart56"),
                    Enable("spr_stoneguards_collect2"), AtFrame("anm_stoneguards_head_act", 300),
                    Delete("anm_stoneguards_use_guardsnose"),
                    Delete("anm_stoneguards_use_guardsmouth"), Delete("obj_stoneguards_faces")},
       .room_end = {MoveTo("spr_crypt2_stoneguards_left", 273, 420),
                    MoveTo("spr_crypt2_stoneguards_right", 315, 420)},
       .animate = {Set({Hide("anm_stoneguards_use_guardsmouth"),
                        Hide("anm_stoneguards_use_guardsnose"), Hide("obj_stoneguards_faces")}),
                   Play("anm_stoneguards_head_act", "aud_hide_open_stone_large")}},
  };
}

// The closed niche shakes; it answers until mask and diadem open it.
BindSpec ClosedNiche() {
  // The shake is an animation of its own: the first Set puts it in the niche's place and the last
  // one gives the place back, so that only one of the two is seen at a time.
  return {kClosedNiche,
          {Lock(), Set({Hide(kNiche), Show(kClosedNiche)}), Play(kClosedNiche, "aud_niche_hh"),
           Unlock(), Set({Show(kNiche), Hide(kClosedNiche)})}};
}

// The four signs in the order 3, 4, 1, 2; the decoys lie on signs 1, 2
// and 4, and each sign's lit light switches off the decoy on the sign
// that follows it.
ClickSequenceSpec SignSequence() {
  // Signs are numbered from 1, so lit[0] is sign 1.
  std::vector<std::string> lit;
  for (int n = 1; n <= 4; ++n) lit.push_back("spr_sarcophagus_sign_" + std::to_string(n));
  const std::vector<std::string> decoys = {kSignDecoy1, kSignDecoy2, kSignDecoy3};
  // The solved state is written out in full, with the wing open, all four lights on, the finds
  // enabled and the click objects gone, so it does not depend on what the single clicks left
  // behind.
  EndState solved = {AtFrame(kWing, 999)};
  for (const std::string& sign : lit) solved.push_back(Show(sign));
  // Two of these finds feed other joints: the stone hand is one of the relief's three stones and
  // the mouth one of the guards' two parts. Neither joint can be completed before the signs are
  // solved.
  for (const char* find :
       {"spr_sarcophagus_stonehand", "spr_sarcophagus_dresspiece", "spr_sarcophagus_guardsmouth"})
    solved.push_back(Enable(find));
  solved.push_back(Delete(kSignClick));
  for (const std::string& decoy : decoys) solved.push_back(Delete(decoy));
  // The lists in sign order can be checked against the click order 3, 4, 1, 2. Sign 3 is followed
  // by 4, which lies under decoy 3, so the third entry of switches_off is 3. Sign 4 is followed by
  // 1, under decoy 1, so the fourth is 1. Sign 1 is followed by 2, so the first is 2. Sign 2 comes
  // last and has nothing to uncover: 0. Sign 3 has no decoy because it is the first to click. A
  // new order means working out decoys and switches_off again.
  return {
      .event = "clk_signs",
      .zone = kSarcophagus,
      .live_after = "use_hintbracelet",
      .target = kSignClick,
      .lit = lit,
      .order = {3, 4, 1, 2},
      .places = {{95, 126}, {66, 135}, {129, 109}, {112, 117}},
      .decoys = {{kSignDecoy1, 1}, {kSignDecoy2, 2}, {kSignDecoy3, 4}},
      .switches_off = {2, 0, 3, 1},
      .sound = "audio/level2/aud_clk_ring",
      .sound_at = SequenceSound::OnClick,
      .opening = {Set({Disable(kSignClick)}), Lock(), Play(kWing, "aud_hide_open_stone"), Unlock()},
      .fire = SequenceFire::Event,
      .room_end = solved};
}

// Winning the relief takes away the room's three stone pictures that the uses had shown, together
// with the angel and the spirit.
std::vector<HandlerSpec> StoryHandlers() {
  return {{.event = "win_mgmovement",
           .end = {Hide("spr_crypt2_basrelief2_angel"), Hide("spr_crypt2_basrelief2_hand_stone"),
                   Hide("spr_crypt2_basrelief2_leg_stone"),
                   Hide("spr_crypt2_basrelief2_wing_stone"), Hide("spr_crypt2_basrelief2_spirit")},
           .while_done = true}};
}

// The second row names see_aftermgmovement as what is still to come and fires it itself. The two
// strings must stay equal, or the row would not settle and the music would start anew at later
// openings.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending("win_mgmovement", "see_aftermgmovement",
                  {Fire("see_aftermgmovement"), Music("audio/aud_danger_2_mus")})};
}

}  // namespace

// The bats are heard in two ways that end on the same event: the room's loop stops at
// use_ultrasoundwhistle, and the relief's hook checks that use before it plays. The stones stand
// as separate rows in uses because the relief's joint waits for each of them by name.
RoomSpec Crypt2::Describe() {
  return {
      .room = kRoom,
      // The bats' sound until the whistle drives them off.
      .ambience_by_event = AmbienceRow{.base = {"audio/level2/aud_crypt2_env"},
                                       .loops = {{.sound = "audio/level2/aud_bats_rm_env",
                                                  .until = {"use_ultrasoundwhistle"}}}},
      .zones = Zones(),
      .first_visit = {.from = "rm_forest2",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(
          WindowAndReliefUses(),
          std::vector<UseSpec>{Stone("stoneleg", "leg_stone"), Stone("stonehand", "hand_stone"),
                               Stone("stonewing", "wing_stone")},
          SarcophagusAndGuardUses()),
      .use_reactions = true,
      .joints = Joints(),
      .ordered_clicks = {SignSequence()},
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_stainedglass2_note"}},
      .binds = {ClosedNiche()},
      .collectibles = {.piece = PieceSpec{.number = 11, .zone = kGuards},
                       .item = CollectibleSpec{.event = "get_collect_item_2_3"}},
      .rewards = {{.gate = kReliefGate,
                   .rewards = {{"get_magiccollar", "spr_crypt2_basrelief2_collar"},
                               {"get_woodenpattern", "spr_crypt2_basrelief2_wooden_detail"}}}},
      .open_checks = OpenChecks(),
      .objects = {"grm_crypt2_forest2"},
      .texts = {"bbt_stainedglass2_note", "str_dialog_task_task2_10"},
  };
}

}  // namespace game::level2
