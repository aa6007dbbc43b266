// The tower's rows: four zones, their pick-ups and uses, the place
// reactions, the earth clicks and the chalk signs, the staircase's three
// parts, the swap game's win, the two cut-scenes and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_tower/tower.h"

namespace game::level3 {

namespace {

// The names shared with the class are taken from it here, so the hooks and these rows cannot drift
// apart.
constexpr const char* kRoom = Tower::kRoom;
constexpr const char* kStone = Tower::kStone;
constexpr const char* kBedding = "zz_mediumsbedding";
constexpr const char* kBoard = "zz_mediumsblackboard";
constexpr const char* kStairs = "zz_ghostlystaircase3";
// This one string names the win event, the sequence played in Sequences, the puzzle win in
// Describe and the zone's also entry. The constructor's callback and the win operation run the
// sequence by the same name, so the uses must stay equal.
constexpr const char* kWin = Tower::kSwapWin;
// The gate to the immersion: the row of see_agathaliesdown turns it on and the row of kSceneWin
// deletes it, so it serves only between those two events.
constexpr const char* kSceneGate = "gho_tower_hoimmersion";
constexpr const char* kSceneWin = "win_hoimmersion";
// Staircase also builds the glow's name from this one by adding "_focus", so renaming the gate
// renames both.
constexpr const char* kExit = "grm_tower_skysquare";
constexpr const char* kStoneAnim = "anm_ghostlystone3_stone";
// The chalk lying at the board between two drawings. DrawSign hides it and shows it again, and the
// end state of ChalkSigns deletes it.
constexpr const char* kRestingChalk = "anm_mediumsblackboard_use_chalk";
// Enabled by the use of the chalk, then the target of the sign clicks, and deleted once the third
// sign is drawn.
constexpr const char* kSignsClick = "obj_mediumsblackboard_signs_clk";
constexpr const char* kDoorHint = "anm_ghostlystaircase3_hh_door";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kAmbience = "audio/level3/aud_tower_env";
constexpr const char* kHandStatic = "vid_ghostlystone3_hand_static";
constexpr const char* kHandUse = "vid_ghostlystone3_hand_use";
constexpr const char* kSkeleton = "vid_ghostlystaircase3_skeleton";

// The hooks come in as a parameter because this free function cannot reach the tower's swap game.
// Only the stone's row carries them.
std::vector<ZoneSpec> Zones(ZoneHooks stone_hooks) {
  return {{.zone = kStone, .also = {kWin}, .frame = "under_frame", .hooks = std::move(stone_hooks)},
          {.zone = kBedding},
          {.zone = kBoard},
          {.zone = kStairs}};
}

// The scheme and the bottle are built ahead of the list because each gets a field that the ZoneGet
// call does not fill here: an extra end state in the zone for the scheme, a spoken line afterwards
// for the bottle.
std::vector<GetSpec> PickUps() {
  GetSpec scheme = ZoneGet(kBoard, "schemeofdangers", {Delete("spr_tower_mediumsblackboard_note")});
  // ChalkSigns shows this picture together with the scheme when the signs are done, so taking the
  // scheme has to remove it as well.
  scheme.zone_end = {Delete("spr_mediumsblackboard_schemeofdangers_sh")};
  GetSpec bottle = ZoneGet(kBoard, "bottleofoblivion", {Delete("spr_tower_mediumsblackboard_bottle")});
  bottle.then = {Say("bbt_mediumsblackboard_get_bottleofoblivion")};
  return {
      CopiedGet(kStone, "scraper3"),
      ZoneGet(kStone, "ipweapon3", {}),
      CopiedGet(kStone, "signofinfinity"),
      ZoneGet(kStone, "framepart", {}),
      ZoneGet(kStone, "diamondring", {}),
      CopiedGet(kBedding, "innerring"),
      ZoneGet(kBedding, "chalk3", {}),
      std::move(scheme),
      CopiedGet(kBoard, "ribs"),
      std::move(bottle),
      ZoneGet(kBoard, "whipfastening", {Delete("spr_tower_mediumsblackboard_tape")}),
  };
}

// Gives two ops for one object, first Enable and then Visible with true. A caller that adds them
// to a longer list therefore loops over the result instead of pushing it back once.
EndState Shown(const std::string& object) { return {Enable(object), Visible(object, true)}; }

// The two uses are steps of one chain. The scheme starts the swap game through the stone_start
// hook, the win's end state reveals the place where the heart is used, and the heart then frees
// the frame part and the diamond ring for PickUps.
std::vector<UseSpec> StoneUses() {
  // What the heart's use leaves in the zone: the two freed objects enabled and visible, and both
  // hand videos deleted, the resting one and the one that was just played. The frame part is next
  // needed by use_framepart at the blackboard.
  EndState freed = Shown("spr_ghostlystone3_framepart");
  for (const EndOp& op : Shown("spr_ghostlystone3_diamondring")) freed.push_back(op);
  freed.push_back(Delete(kHandStatic));
  freed.push_back(Delete(kHandUse));
  return {
      // The game opens as soon as the scheme is in place.
      HeldUse({.event = "use_schemeofdangers",
               .zone = kStone,
               .sound = "aud_use_schemeofdangers",
               .zone_end = {InputOn("spr_ghostlystone3_note")},
               .room_end = {Show("spr_tower_ghostlystone3_schemeofdangers")},
               .then = {Hook("stone_start")},
               .reaction = {.anim = kStoneAnim, .sound = "aud_xx_stone"}},
              999),
      // The hand takes the heart in a video, in front of the stone.
      {.event = "use_heartofdarkness",
       .zone = kStone,
       .zone_end = freed,
       .room_end = {Hide("spr_tower_ghostlystone3_hand")},
       .animate = {Set({Depth(kStoneAnim, 30), Deactivate(kHandStatic), Visible(kHandStatic, false),
                        Activate(kHandUse), Visible(kHandUse, true)}),
                   Video(kHandUse).With({Sfx("audio/level3/aud_use_heartofdarkness")})},
       .reaction = {.sound = kGlow}},
  };
}

// The rows do not stand in playing order. The scraper's end state reveals the place for the cloth,
// the cloth reveals the first earth click, the second earth click reveals the place for the sign,
// and the sign closes the zone and starts the cut-scene.
std::vector<UseSpec> BeddingUses() {
  // Both heaps of earth appear together, but only the first gets its click place here. The second
  // place is revealed by the end of clk_earth1, which keeps the two clicks in order.
  EndState earth = {Hide("anm_mediumsbedding_use_clotofmagic"), Show("anm_mediumsbedding_earth_1"),
                    Show("anm_mediumsbedding_earth_2")};
  for (const EndOp& op : Shown("obj_mediumsbedding_clk_earth1")) earth.push_back(op);
  for (const EndOp& op : Shown("anm_mediumsbedding_static_magic")) earth.push_back(op);
  // Scraping uncovers the place where the cloth is used and the note, which Describe lists among
  // its notes.
  EndState scraped = Shown("obj_mediumsbedding_use_clotofmagic");
  for (const EndOp& op : Shown("spr_mediumsbedding_note")) scraped.push_back(op);
  return {
      ZoneUse({.event = "use_clotofmagic",
               .zone = kBedding,
               .sound = "aud_use_clotofmagic",
               .zone_end = earth,
               .room_end = {Show("spr_tower_mediumsbedding_clotofmagic")},
               .reaction = {.sound = "aud_xx_sign"}}),
      // The inner ring, still lying there, comes along under the lock.
      ZoneUse({.event = "use_scraper3",
               .zone = kBedding,
               .sound = "aud_use_scraper3",
               .zone_end = scraped,
               .room_end = {Hide("spr_tower_mediumsbedding_moss")},
               .before = {Take("get_innerring")},
               .reaction = {.sound = "aud_xx_plant"}},
              999),
      ZoneUse({.event = "use_signofinfinity",
               .zone = kBedding,
               .sound = "aud_use_signofinfinity",
               .then = {CloseZone(), CutScene("agathaliesdown")},
               .reaction = {.sound = kGlow}}),
  };
}

// The frame part opens the board's door, so its end state enables the bottle and the whip
// fastening for PickUps. The chalk's end state enables the signs' click place, without which
// ChalkSigns has no target to work on.
std::vector<UseSpec> BoardUses() {
  return {
      HeldUse({.event = "use_framepart",
               .zone = kBoard,
               .sound = "aud_use_framepart",
               .zone_end = {Enable("spr_mediumsblackboard_bottleofoblivion"),
                            Enable("spr_mediumsblackboard_whipfastening")},
               .room_end = {Show("spr_tower_mediumsblackboard_framepart"),
                            Hide("spr_tower_mediumsblackboard_door")},
               .reaction = {.sound = kGlow}}),
      // The ribs, still lying there, are taken before the chalk is spent.
      {.event = "use_chalk3",
       .zone = kBoard,
       .anim = kRestingChalk,
       .sound = "aud_use_chalk3",
       .zone_end = {AtFrame(kRestingChalk, 999), Enable(kSignsClick)},
       .first = {Take("get_ribs")},
       .reaction = {.anim = "anm_mediumsblackboard_chalk_hh", .sound = "aud_xx_sign"}},
  };
}

// A skeleton part goes back into the staircase; the joint below opens the
// door with the third, whichever it is.
UseSpec SkeletonPart(const std::string& part) {
  // Object, event and sound names are all built from the part's name. For "skull" they are
  // anm_ghostlystaircase3_use_skull, use_skull and aud_use_skull, so a new part needs objects that
  // follow this pattern.
  const std::string placing = "anm_ghostlystaircase3_use_" + part;
  // The placing animation is hidden once it has played, and the part's pictures in the end states,
  // one in the zone and one in the room, stand for it from then on.
  return {.event = "use_" + part,
          .zone = kStairs,
          .zone_end = {Show("spr_ghostlystaircase3_" + part + "_tr")},
          .room_end = {Show("spr_tower_ghostlystaircase3_" + part)},
          .animate = {Play(placing, "aud_use_" + part), Set({Hide(placing)})},
          .reaction = {.anim = kDoorHint, .sound = "aud_xx_lattice2"}};
}

// Ties the three parts together. The names in its uses list must match the events that
// SkeletonPart builds, or the joint would wait for an event that no row raises.
JointSpec Staircase() {
  // Besides opening the door, the room's end state turns on the exit's gate and its glow, so the
  // way to the sky square depends on this joint.
  EndState room_open = {AtFrame("anm_tower_door_open", 999), GateOn(kExit),
                        Glow(std::string(kExit) + "_focus")};
  // The red door is deleted here but is not among the pictures hidden below, because ArmyDone has
  // already hidden it and shown the blue one in its place.
  for (const char* gone : {"door_blue", "door_red", "skull", "handbones3", "ribs"})
    room_open.push_back(Delete(std::string("spr_tower_ghostlystaircase3_") + gone));
  // These pictures are hidden as a step of the animation, after the zone closes and before the
  // room's door plays. Their deletion is left to room_open.
  EndState room_hidden;
  for (const char* hidden : {"door_blue", "skull", "handbones3", "ribs"})
    room_hidden.push_back(Hide(std::string("spr_tower_ghostlystaircase3_") + hidden));
  // The steps run from the zone out to the room: the skeleton's video, the zone's door, the
  // closing of the zone, then the room's door. Both door animations are also set to frame 999 in
  // the end states, so a change to one of them has to be made in both places.
  return {.uses = {"use_skull", "use_handbones3", "use_ribs"},
          .zone_end = {Hide(kDoorHint), AtFrame("anm_ghostlystaircase3_door_open", 999)},
          .room_end = room_open,
          .animate = {Set({Show(kSkeleton), Activate(kSkeleton)}),
                      Video(kSkeleton).With({Sfx("audio/level3/aud_see_skeleton")}),
                      Set({Hide(kSkeleton), Hide(kDoorHint)}),
                      Play("anm_ghostlystaircase3_door_open", ""), CloseZone(), Set(room_hidden),
                      Play("anm_tower_door_open", "")}};
}

// Two clicks chained through their end states. Each deletes its own click place, so it cannot be
// clicked twice, and reveals what comes next.
std::vector<ClickSpec> EarthClicks() {
  constexpr const char* kFirst = "obj_mediumsbedding_clk_earth1";
  constexpr const char* kSecond = "obj_mediumsbedding_clk_earth2";
  // The second click ends the digging: the chalk can be picked up, and the place where the sign of
  // infinity is used appears.
  EndState second = {Delete(kSecond), AtFrame("anm_mediumsbedding_earth_2", 999)};
  for (const char* freed : {"spr_mediumsbedding_chalk3", "obj_mediumsbedding_use_signofinfinity"})
    for (const EndOp& op : Shown(freed)) second.push_back(op);
  // The first click sets its heap to frame 999 and only then brings the click place of the second,
  // which BeddingUses left out.
  EndState first = {Delete(kFirst), AtFrame("anm_mediumsbedding_earth_1", 999)};
  for (const EndOp& op : Shown(kSecond)) first.push_back(op);
  // The place and the hint object are the same constant in each row, so a hint points at exactly
  // what has to be clicked.
  return {{.event = "clk_earth1",
           .place = kFirst,
           .zone = kBedding,
           .anim = "anm_mediumsbedding_earth_1",
           .sound = "aud_clk_earth1",
           .room_end = first,
           .hint_obj = kFirst},
          {.event = "clk_earth2",
           .place = kSecond,
           .zone = kBedding,
           .anim = "anm_mediumsbedding_earth_2",
           .sound = "aud_clk_earth2",
           .room_end = second,
           .hint_obj = kSecond}};
}

// Sign(2) gives "anm_mediumsblackboard_sign_2". The rows use the numbers 1 to 3, and the drawing
// chalks and the drawing sounds are numbered in the same way.
std::string Sign(int n) { return "anm_mediumsblackboard_sign_" + std::to_string(n); }
std::string DrawingChalk(int n) { return "anm_mediumsblackboard_use_chalk_" + std::to_string(n); }

// One sign drawn: the resting chalk gives way to the drawing one while the
// sign appears beside it; the third brings the scheme out of the dust.
Steps DrawSign(int n, Steps after_chalk = {}) {
  // One drawing chalk belongs to each sign, so its motion and the sign it draws are picked by the
  // same number.
  const std::string chalk = DrawingChalk(n);
  // The sign is attached to the chalk's animation with Along, so the two run together. Input is
  // locked first, so no other sign can be clicked during the drawing.
  Steps steps = {Lock(), Set({Hide(kRestingChalk), Show(chalk)}),
                 Play(chalk, "").With({Play(Sign(n), "aud_draw_symbols_" + std::to_string(n)).Along()})};
  // Extra steps go in before the unlock, so the dust that reveals the scheme after the third sign
  // still plays under the lock. For signs 1 and 2 the list is empty and the unlock follows
  // directly.
  steps = steps + after_chalk;
  // Showing the resting chalk again undoes the swap made at the start, which leaves the board
  // ready for the next sign.
  return steps + Steps{Unlock(), Set({Show(kRestingChalk), Hide(chalk)})};
}

// Three places are clicked in the order 1, 2, 3. The first two have their own steps in the each
// list, while the third sign's steps stand in opening, because they also bring out the scheme.
ClickSequenceSpec ChalkSigns() {
  // The state after the third sign: the dust animation gives way to the still picture, the scheme
  // is enabled for PickUps, and the chalk and the click place go, so the drawing cannot start
  // again.
  EndState drawn = {Hide("anm_mediumsblackboard_scheme"), Show("spr_mediumsblackboard_schemeofdangers_sh"),
                    Enable("spr_mediumsblackboard_schemeofdangers"), Delete(kRestingChalk),
                    Delete(kSignsClick)};
  // Puts the signs right behind the first op and keeps their order: sign 1 goes to index 1, sign 2
  // to index 2 and sign 3 to index 3, and the Show that stood at index 1 ends up at index 4.
  for (int n = 1; n <= 3; ++n) drawn.insert(drawn.begin() + n, AtFrame(Sign(n), 999));
  // The sequence goes live after use_chalk3, the same event whose end state enables the target.
  // Changing one without the other would leave the signs without a click place or without a start.
  return {.event = "clk_signs3",
          .zone = kBoard,
          .live_after = "use_chalk3",
          .target = kSignsClick,
          .lit = {Sign(1), Sign(2), Sign(3)},
          .order = {1, 2, 3},
          .places = {{-150, 40, platform::Rect{-80, -80, 160, 160}},
                     {4, 44, platform::Rect{-80, -80, 160, 160}},
                     {142, -64, platform::Rect{-60, -60, 120, 120}}},
          .each = {DrawSign(1), DrawSign(2)},
          .opening = DrawSign(3, {Play("anm_mediumsblackboard_scheme", "aud_see_dust")}),
          .zone_end = drawn,
          .room_end = {Show("spr_tower_mediumsblackboard_note"),
                       Show("spr_tower_mediumsblackboard_signs")},
          .saved = false};
}

// The army's cut-scene is what makes the staircase reachable: its end turns on the gate of that
// zone, puts away the speech area and the magic that covered it, and swaps the red door for the
// blue. It also removes the cloth that use_clotofmagic had shown in the room.
EndState ArmyDone() {
  constexpr const char* kBbtArea = "obj_tower_bbt_ghostlystaircase3";
  constexpr const char* kMagic = "anm_tower_door_magic";
  return {GateOn("gzz_tower_ghostlystaircase3"),
          Disable(kBbtArea),
          Visible(kBbtArea, false),
          LoopFunction("anm_tower_func_light", "func_blue_light"),
          Show("spr_tower_ghostlystaircase3_door_blue"),
          Hide("spr_tower_ghostlystaircase3_door_red"),
          Disable(kMagic),
          Visible(kMagic, false),
          Delete("spr_tower_mediumsbedding_clotofmagic")};
}

// Used twice, by the win's handler and by the stone_risen_zone sequence, so both leave the zone in
// the same state. It matches the last picture of the win sequence: the stone's function and the
// spikes that were played there stand at frame 999 here.
EndState StoneRisenZone() {
  EndState risen = {FunctionAt(kStoneAnim, "func_stone", 999)};
  // The spikes are numbered 1 to 3 as in Sequences; a spike added to one loop has to be added to
  // the other.
  for (int n = 1; n <= 3; ++n)
    risen.push_back(AtFrame("anm_ghostlystone3_spike_" + std::to_string(n), 999));
  risen.push_back(Enable("spr_ghostlystone3_ipweapon3"));
  risen.push_back(Enable("spr_ghostlystone3_signofinfinity"));
  // The heart's place appears only with the risen stone, so use_heartofdarkness cannot come before
  // the win.
  for (const EndOp& op : Shown("obj_ghostlystone3_use_heartofdarkness")) risen.push_back(op);
  return risen;
}

// The room's side of the same win. The hand shown here is hidden again by the use of the heart.
EndState StoneRisenRoom() {
  return {Show("spr_tower_ghostlystone3_stone"), Show("spr_tower_ghostlystone3_hand"),
          Show("spr_tower_ghostlystone3_signofinfinity")};
}

// The win has two rows, one owned by the stone for the zone's objects and one without an owner for
// the room's, since each end state names objects of its own side only.
std::vector<HandlerSpec> StoryHandlers() {
  return {{.event = kWin,
           .owner = kStone,
           .end = StoneRisenZone(),
           .while_done = true,
           .hint = WinHint(kRoom, kStone)},
          {.event = kWin, .end = StoneRisenRoom(), .while_done = true, .check_zone = kStone},
          {.event = kSceneWin, .end = {Delete(kSceneGate)}, .while_done = true},
          {.event = "see_agathaliesdown", .end = {GateOn(kSceneGate)}},
          {.event = "see_armysubjugation", .end = ArmyDone()}};
}

// The row names are what the CutScene steps ask for, and the events are what StoryHandlers and
// OpenChecks wait for. The first scene leads on into the immersion. The second stays in the tower
// and sets the room's colour to 1.0, which lifts the darkness that pre_open laid over it.
std::vector<CutSceneRow> CutScenes() {
  return {{.name = "agathaliesdown",
           .spec = {.event = "see_agathaliesdown",
                    .video = "vid_tower_agathaliesdown",
                    .tracks = {{"sfx", "audio/level3/aud_tower_agathaliesdown"}},
                    .fire = true,
                    .ambience = {kAmbience}},
           .after_done = {Colour(kRoom, 1.0)},
           .then = {Goto("ho_hoimmersion")}},
          {.name = "armysubjugation",
           .spec = {.event = "see_armysubjugation",
                    .video = "vid_tower_armysubjugation",
                    .tracks = {{"sfx", "audio/level3/aud_armysubjugation"}},
                    .fire = true,
                    .ambience = {kAmbience},
                    .music = "audio/aud_tension2_mus"},
           .after_done = {Colour(kRoom, 1.0)},
           .then = {Say("bbt_tower_after_see_armysubjugation"), KeyTask("task3_6")}}};
}

// The two short sequences apply the win's end states from the puzzle win row in Describe. The
// third is the live performance, run by the swap game's callback and by the puzzle's win
// operation.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // Each spike is marked Along and the list is attached to the stone's rise, so the stone and its
  // spikes move at the same time and the unlock waits behind them.
  Steps spikes;
  for (int n = 1; n <= 3; ++n) spikes.push_back(Play("anm_ghostlystone3_spike_" + std::to_string(n), "").Along());
  // In the win sequence the game is hidden and the stone set to frame 0 before it rises. The
  // stone_done hook, which calls SetWonLive, comes after the rise and the unlock, and the voice
  // comes last.
  return {
      {"stone_risen_zone", {Set({When(kWin, StoneRisenZone())})}},
      {"stone_risen_room", {Set({When(kWin, StoneRisenRoom())}), CheckZone(kStone)}},
      // The swap game's end: the stone rises with its spikes and frees what it held.
      {kWin,
       {Lock(), Hook("stone_hide"), Set({FunctionAt(kStoneAnim, "func_stone", 0)}),
        PlayFunction(kStoneAnim, "func_stone", "aud_stone_rise").With(spikes), Unlock(),
        Hook("stone_done"), Say("bbt_ghostlystone3_voice_agatha3"),
        Voice("audio/level3/aud_agatha_3_voc")}},
  };
}

// Each Pending row pairs an event with the cut-scene that should follow it, so a scene that was
// due but not seen is caught up on opening. For the army's scene this is the only start in these
// rows: it plays on the return from the immersion.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending("use_signofinfinity", "see_agathaliesdown", {CutScene("agathaliesdown")}),
          Pending(kSceneWin, "see_armysubjugation", {CutScene("armysubjugation")})};
}

// No other row here spells out these two names, so they have to be listed by hand.
std::vector<std::string> Texts() {
  return {"bbt_mediumsbedding_note", "ifo_ghostlystone3"};
}

}  // namespace

// Gathers the rows into one description. Only this member can reach the swap game, so it passes
// the game's hooks to Zones and adds its puzzle and its objects here. The rows refer to one
// another by plain strings, so a renamed event must be changed in the uses, joints, handlers and
// checks alike.
RoomSpec Tower::Describe() {
  return {
      .room = kRoom,
      .ambience = {kAmbience},
      .zones = Zones(swap_.Hooks()),
      // The way back closes and the earlier rooms lock on the map.
      .first_visit = {.from = "rm_mediumsroom3",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_tower_open",
                      .end = {Delete("grm_tower_mediumsroom3")},
                      .closes = {"rm_plunderershall", "rm_rheasroom", "rm_mediumsroom3"},
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(StoneUses(), BeddingUses(), BoardUses(),
                       std::vector<UseSpec>{SkeletonPart("skull"), SkeletonPart("handbones3"),
                                            SkeletonPart("ribs")}),
      .use_reactions = true,
      .joints = {Staircase()},
      .clicks = EarthClicks(),
      .ordered_clicks = {ChalkSigns()},
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_mediumsbedding_note"},
                {.picture = "spr_ghostlystone3_note", .text = false}},
      .collectibles = {.piece = PieceSpec{.number = 17,
                                          .zone = kBoard,
                                          .room_end = {Delete("spr_mediumsblackboard_collect2_patch"),
                                                       Delete("spr_tower_mediumsblackboard_collect2")}}},
      .open_checks = OpenChecks(),
      .puzzles = {swap_.Puzzle()},
      .puzzle_wins = {{.event = kWin,
                       .zone = Tower::kStone,
                       .in_room = {Sequence("stone_risen_room")},
                       .in_zone = {Sequence("stone_risen_zone")}}},
      // Back from the immersion, the room stays dark until the army's cut-scene.
      .pre_open = {IfDone(kSceneWin, {IfNotDone("see_armysubjugation", {Colour(kRoom, 0.0)})})},
      .cut_scenes = CutScenes(),
      .sequences = Sequences(),
      .objects = JoinRows(GhostlyStoneSwap::Objects(),
                          std::vector<std::string>{"obj_tower_anim", "gzz_tower_ghostlystaircase3",
                                                   "spr_ghostlystone3_note_big", kHandStatic}),
      // The scene's entry stands in the tower's rows.
      .events = {kWin, kSceneWin, "see_agathaliesdown", "see_armysubjugation", "opn_tower",
                 "opn_hoimmersion"},
      .texts = Texts(),
  };
}

}  // namespace game::level3
