// The spirits room's rows: zones, pick-ups, uses, reactions, the story
// events' handlers, the crown's rise and the clicks bound to hooks.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"

namespace game::level1 {

namespace {

constexpr const char* kRoom = SpiritsRoom::kRoom;
constexpr const char* kCrownVideo = "vid_ritualtrap_crown_end";
constexpr const char* kWallMosaic = "zz_wallmosaic";
constexpr const char* kRitualTrap = "zz_ritualtrap";
constexpr const char* kDoorLattice = "zz_doorlattice";
constexpr const char* kOrgan = "zz_organ";
constexpr const char* kStashGate = "gmg_spiritsroom_mgstash";
constexpr const char* kClayReaction = "anm_wallmosaic_clay_hh";
constexpr const char* kPetalAnim = "anm_ritualtrap_use_crownpetal";
constexpr const char* kPommel = "spr_ritualtrap_pommel";
constexpr const char* kFireEnv = "audio/level1/aud_zz_fire_env";
constexpr const char* kRoomEnv = "audio/level1/aud_spiritsroom_env";

// The ritual trap's fire ambience, once the monocle is used.
std::vector<ZoneSpec> Zones(ZoneHooks organ_hooks) {
  // The trap's ambience follows the zone only after use_monocle is done: opening it brings the
  // fire, and closing it brings the room's sound back. Before that neither step runs, so the
  // room's ambience carries on. The organ's hooks come in by value and go to one row, hence the
  // move.
  return {
      {.zone = kWallMosaic},
      {.zone = kRitualTrap,
       .on_open = {IfDone("use_monocle", {Ambience(kFireEnv)})},
       .on_close = {IfDone("use_monocle", {Ambience(kRoomEnv)})}},
      {.zone = kDoorLattice},
      {.zone = kOrgan, .hooks = std::move(organ_hooks)},
  };
}

// What is found in one zone is mostly used in another, so removing a row here can block a use
// below. Oakum goes from the mosaic to the trap, the broken sword from the trap to the lattice,
// and the grate rod from the lattice to the mosaic. The notes go from the lattice to the organ,
// and the crown pommel from the organ to the trap. The lines after the list address rows by
// position, counted from 0, so inserting or reordering a row means renumbering them.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      CopiedGet(kWallMosaic, "oakum"),
      CopiedGet(kRitualTrap, "flatstone", "stone"),
      ZoneGet(kRitualTrap, "silverneedle", {}),
      CopiedGet(kRitualTrap, "lockelement23", "element_key"),
      CopiedGet(kRitualTrap, "brokensword", "sword"),
      CopiedGet(kRitualTrap, "woodengear", "gear"),
      ZoneGet(kDoorLattice, "graterod", {}),
      CopiedGet(kDoorLattice, "notes"),
      CopiedGet(kOrgan, "crownpommel", "crownpommel_2"),
  };
  // The needle and the gear lie together: either click takes both.
  gets[2].linked = "get_woodengear";
  // Index 2 is the needle and index 5 the gear. The link has to be set on both rows, since each
  // names only the other's event.
  gets[5].linked = "get_silverneedle";
  // Index 3 is lockelement23, the one pick-up marked as a part.
  gets[3].part = true;
  // Index 7 is the notes; once they are taken the lattice's plug is hidden too.
  gets[7].zone_end = {Hide("spr_doorlattice_plug")};
  return gets;
}

// The grate rod's end turns on the input of the flat stone's object, and the stone hides the rod's
// animation in its turn. Both react with the same clay animation, which the stone's end deletes.
// What follows once both are done stands in Joints(), not here. The fields in each row follow the
// declaration order of UseSpec, as C++ demands of designated initialisers, so their order in the
// text does not tell when each list runs.
std::vector<UseSpec> MosaicUses() {
  return {
      HeldUse({.event = "use_graterod",
               .zone = kWallMosaic,
               .zone_end = {InputOn("obj_wallmosaic_use_flatstone")},
               .reaction = {.anim = kClayReaction, .sound = "aud_xx_debris"}}),
      HeldUse({.event = "use_flatstone",
               .zone = kWallMosaic,
               .hide = {"anm_wallmosaic_use_graterod"},
               .zone_end = {Delete(kClayReaction)},
               .reaction = {.anim = kClayReaction, .sound = "aud_xx_debris"}}),
  };
}

// Several rows depend on what was done before them. Oakum enables the sword and the flat stone
// only if the monocle is already done, while the monocle's own end enables them unconditionally.
// The petal swaps the first crown loop for the second, and the pommel deletes both. With the petal
// in first, its animation is put at frame 999 here; with the pommel already in, both objects are
// shown instead and the joint in Joints() sets that frame. The monocle's end also enables the
// objects that accept the two crown parts.
std::vector<UseSpec> TrapUses() {
  return {
      {.event = "use_monocle",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_use_oakum"},
       .zone_end = {Enable("spr_ritualtrap_brokensword"), Enable("spr_ritualtrap_flatstone"),
                    Show("anm_ritualtrap_lit_fire"), Activate("anm_ritualtrap_lit_fire"),
                    AtFrame("anm_ritualtrap_shadow_gone", 999), Hide("anm_ritualtrap_shadow_gone"),
                    Enable("obj_ritualtrap_use_crownpetal"),
                    Enable("obj_ritualtrap_use_crownpommel"), Delete("anm_ritualtrap_use_monocle"),
                    Delete("anm_ritualtrap_use_oakum")},
       .room_end = {AtFrame("anm_spiritsroom_ritualtrap_fire", 0),
                    Delete("spr_spiritsroom_ritualtrap_shadow_all")},
       // The shadows leave 2 s after the animation starts, ended or not.
       .animate = {Play("anm_ritualtrap_use_monocle", "aud_use_monocle_spiritsroom")
                       .With({Delay(2.0), Play("anm_ritualtrap_shadow_gone").Along()})},
       .then = {Ambience(kFireEnv)},
       .reaction = {.sound = "aud_monocle_hh"}},
      {.event = "use_oakum",
       .zone = kRitualTrap,
       .zone_end = {AtFrame("anm_ritualtrap_use_oakum", 300),
                    When("use_monocle", {Enable("spr_ritualtrap_brokensword"),
                                         Enable("spr_ritualtrap_flatstone")})},
       .room_end = {Show("spr_spiritsroom_ritualtrap_tow")},
       .reaction = {.sound = "aud_oakum_hh"}},
      {.event = "use_crownpetal",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpetal_hh", "anm_ritualtrap_bright_eyes"},
       .zone_end = {When("use_crownpommel", {Show(kPetalAnim), Show(kPommel)}),
                    Unless("use_crownpommel", {AtFrame(kPetalAnim, 999)}),
                    Hide("anm_ritualtrap_crownpetal_hh"), Hide("anm_ritualtrap_bright_eyes"),
                    Show("vid_ritualtrap_crown_loop_2"), Delete("vid_ritualtrap_crown_loop_1")},
       .room_end = {Show("spr_spiritsroom_ritualtrap_petal")}},
      {.event = "use_crownpommel",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpommel_hh", "vid_ritualtrap_crown_loop_1",
                "vid_ritualtrap_crown_loop_2"},
       .zone_end = {Show(kPommel), Delete("anm_ritualtrap_crownpommel_hh"),
                    Delete("vid_ritualtrap_crown_loop_1"), Delete("vid_ritualtrap_crown_loop_2"),
                    Delete("vid_ritualtrap_crown_end")},
       .room_end = {Show("spr_spiritsroom_ritualtrap_pommel")},
       // The pommel's use is a video, with its sound played alongside.
       .animate = {Sfx("audio/level1/aud_use_crownpommel_spiritsroom"), Video(kCrownVideo)},
       .before = {Set({Show(kCrownVideo)})},
       .reaction = {.sound = "aud_crownpommel_hh"}},
  };
}

// The sword's use takes the notes before it and the grate rod after it, and its end enables the
// rod's sprite. The lock element hides and then deletes the sword's animation, swaps the closed
// door for the open one and turns on the gate to the basement corridor. The two organ rows only
// show their picture in the room, because the melody starts from the joint that needs them both.
std::vector<UseSpec> LatticeAndOrganUses() {
  return {
      {.event = "use_lockelement33",
       .zone = kDoorLattice,
       .hide = {"anm_doorlattice_use_brokensword"},
       .zone_end = {AtFrame("anm_doorlattice_use_lockelement33", 300),
                    Delete("anm_doorlattice_lockelement33_hh"),
                    Delete("anm_doorlattice_use_brokensword")},
       .room_end = {GateOn("grm_spiritsroom_basementcorridor"),
                    Show("spr_spiritsroom_doorlattice_open_door"),
                    Glow("grm_spiritsroom_basementcorridor_focus"),
                    Delete("spr_spiritsroom_doorlattice_close_door")}},
      ZoneUse({.event = "use_brokensword",
               .zone = kDoorLattice,
               .zone_end = {Enable("spr_doorlattice_graterod")},
               .room_end = {Delete("spr_spiritsroom_doorlattice_rod")},
               .before = {Take("get_notes")},
               .then = {Take("get_graterod")},
               .reaction = {.sound = "aud_xx_lattice"}}),
      HeldUse({.event = "use_notes",
               .zone = kOrgan,
               .room_end = {Show("spr_spiritsroom_organ_note_big")}}),
      ZoneUse({.event = "use_whitekey",
               .zone = kOrgan,
               .room_end = {Show("spr_spiritsroom_organ_white_key")}}),
  };
}

// The second wall-mosaic use opens the wall at once (the clay never waits
// for a replay) and leads into the stash; the second crown use raises the
// crown; the organ's melody starts once the notes and the key are in.
std::vector<JointSpec> Joints() {
  // Each joint names two uses and holds what must wait for both, so neither use row has to know
  // which came last. The wall's joint hides the clay before anything else and deletes it at the
  // end. The crown's joint plays the rise, and its end state sets the result directly: the petal
  // at frame 999 and the pommel at 152, 24, the same point where the pommel's track in CrownRise()
  // ends after starting from 152, 34.
  return {{.uses = {"use_graterod", "use_flatstone"},
           .zone_end = {Delete(kClayReaction)},
           .room_end = {Delete("spr_spiritsroom_wallmosaic_clay"),
                        Show("spr_spiritsroom_wallmosaic_mmg"), GateOn(kStashGate)},
           .before = {Set({Hide(kClayReaction)})},
           .then = {Goto("mg_mgstash")}},
          {.uses = {"use_crownpetal", "use_crownpommel"},
           .zone_end = {Enable("spr_ritualtrap_silverneedle"), Enable("spr_ritualtrap_woodengear"),
                        AtFrame(kPetalAnim, 999), MoveTo(kPommel, 152, 24)},
           .animate = {Sequence("crown_rise")}},
          {.uses = {"use_notes", "use_whitekey"}, .then = {Hook("organ_start")}}};
}

// The stash mini-game's win: its rewards show in the wall.
std::vector<HandlerSpec> StoryHandlers() {
  // The sprite deleted here is the one the wall's joint showed when it opened the stash. The two
  // shown in its place are the objects that the rewards in Describe() tie to their pick-up events,
  // so the names must agree in both places.
  return {
      {.event = "win_mgstash",
       .end = {Delete("spr_spiritsroom_wallmosaic_mmg"),
               Show("spr_spiritsroom_wallmosaic_ipspellofpresence"),
               Show("spr_spiritsroom_wallmosaic_lockelement33")},
       .while_done = true},
  };
}

std::vector<BindSpec> Binds() {
  std::vector<BindSpec> binds;
  // One name serves as both the clicked object and the hook, so key 2 binds spr_mmg_music_key2 to
  // the hook of the same name. RegisterHooks() builds its names the same way, and a change to the
  // prefix or the range has to be made in both.
  for (int key = 2; key <= 10; ++key) {
    const std::string name = "spr_mmg_music_key" + std::to_string(key);
    binds.push_back({name, {Hook(name)}});
  }
  return binds;
}

// The pommel rises while the petal's object plays the crown's own frames.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // The pommel appears in the same step that hides the video, so one takes the other's place. Its
  // track is marked Along, which lets the following steps start while it still moves; without that
  // the petal would wait for the rise to finish. The crown's action comes last.
  return {{"crown_rise",
           {Set({Show(kPommel), Hide(kCrownVideo)}), Tracks(kPommel, "rise").Along(),
            Set({Show(kPetalAnim)}), Sfx("audio/level1/aud_crown_rise"),
            Action(kPetalAnim, "act_crown")}}};
}

}  // namespace

// Gathers the row builders into the room's description. The organ's zone hooks, its puzzle and its
// objects come from the melody's own code, so that changes there need no edit here. The three
// lists of uses are kept apart by zone and joined here, while the joints refer to them by event
// name alone, so an event renamed in a row must be renamed in Joints() and in the conditions as
// well.
RoomSpec SpiritsRoom::Describe() {
  return {
      .room = kRoom,
      .ambience = {kRoomEnv},
      .zones = Zones(melody_.Hooks()),
      .first_visit = {.from = "rm_castlekitchen",
                      .text = "bbt_spiritsroom_open",
                      .task = "task1_10",
                      .end = {Delete("grm_spiritsroom_castlekitchen")},
                      .closes = {"rm_abandonedhall", "rm_castlekitchen"}},
      .gets = PickUps(),
      .uses = JoinRows(MosaicUses(), TrapUses(), LatticeAndOrganUses()),
      .use_reactions = true,
      .joints = Joints(),
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .collectibles = {.piece = PieceSpec{.number = 4,
                                          .zone = kOrgan,
                                          .room_end = {Delete("spr_organ_collect2_patch"),
                                                       Delete("spr_spiritsroom_organ_collect2")}},
                       .item =
                           CollectibleSpec{.event = "get_collect_item_1_2",
                                           .room_end = {Delete("spr_spiritsroom_collect_patch")}}},
      .rewards = {{.gate = kStashGate,
                   .rewards = {{"get_lockelement33", "spr_spiritsroom_wallmosaic_lockelement33"},
                               {"get_ipspellofpresence",
                                "spr_spiritsroom_wallmosaic_ipspellofpresence"}}}},
      .puzzles = {melody_.Puzzle()},
      .sequences = Sequences(),
      .objects = JoinRows(OrganMelody::Objects(),
                          std::vector<std::string>{"grm_spiritsroom_castlekitchen_focus"}),
      .events = {kMelodyWin},
      .texts = {"bbt_organ_mmg_wrongkey"},
  };
}

}  // namespace game::level1
