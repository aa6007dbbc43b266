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
constexpr const char* kLockElement = "inv_lockelement33";
constexpr const char* kFireEnv = "audio/level1/aud_zz_fire_env";
constexpr const char* kRoomEnv = "audio/level1/aud_spiritsroom_env";

// The ritual trap's fire ambience, once the monocle is used.
std::vector<ZoneSpec> Zones(ZoneHooks organ_hooks) {
  return {
      {.zone = kWallMosaic},
      {.zone = kRitualTrap,
       .on_open = {IfDone("use_monocle", {Ambience(kFireEnv)})},
       .on_close = {IfDone("use_monocle", {Ambience(kRoomEnv)})}},
      {.zone = kDoorLattice},
      {.zone = kOrgan, .piece = 4, .hooks = std::move(organ_hooks)},
  };
}

std::vector<GetSpec> PickUps() {
  return {
      {.event = "get_oakum",
       .zone = kWallMosaic,
       .pickup = "spr_wallmosaic_oakum",
       .room_end = {Delete("spr_spiritsroom_wallmosaic_oakum")}},
      {.event = "get_flatstone",
       .zone = kRitualTrap,
       .pickup = "spr_ritualtrap_flatstone",
       .room_end = {Delete("spr_spiritsroom_ritualtrap_stone")}},
      {.event = "get_silverneedle",
       .zone = kRitualTrap,
       .pickup = "spr_ritualtrap_silverneedle",
       .linked = "get_woodengear"},
      {.event = "get_lockelement23",
       .zone = kRitualTrap,
       .pickup = "spr_ritualtrap_lockelement23",
       .item = kLockElement,
       .room_end = {Delete("spr_spiritsroom_ritualtrap_element_key")}},
      {.event = "get_brokensword",
       .zone = kRitualTrap,
       .pickup = "spr_ritualtrap_brokensword",
       .room_end = {Delete("spr_spiritsroom_ritualtrap_sword")}},
      {.event = "get_woodengear",
       .zone = kRitualTrap,
       .pickup = "spr_ritualtrap_woodengear",
       .room_end = {Delete("spr_spiritsroom_ritualtrap_gear")},
       .linked = "get_silverneedle"},
      {.event = "get_graterod", .zone = kDoorLattice, .pickup = "spr_doorlattice_graterod"},
      {.event = "get_notes",
       .zone = kDoorLattice,
       .pickup = "spr_doorlattice_notes",
       .zone_end = {Hide("spr_doorlattice_plug")},
       .room_end = {Delete("spr_spiritsroom_doorlattice_notes")}},
      {.event = "get_crownpommel",
       .zone = kOrgan,
       .pickup = "spr_organ_crownpommel",
       .room_end = {Delete("spr_spiritsroom_organ_crownpommel_2")}},
  };
}

std::vector<UseSpec> MosaicUses() {
  return {
      {.event = "use_graterod",
       .zone = kWallMosaic,
       .zone_end = {AtFrame("anm_wallmosaic_use_graterod", 300),
                    InputOn("obj_wallmosaic_use_flatstone"),
                    Delete("obj_wallmosaic_use_graterod")}},
      {.event = "use_flatstone",
       .zone = kWallMosaic,
       .hide = {"anm_wallmosaic_use_graterod"},
       .zone_end = {AtFrame("anm_wallmosaic_use_flatstone", 300), Delete(kClayReaction),
                    Delete("obj_wallmosaic_use_flatstone")}},
  };
}

std::vector<UseSpec> TrapUses() {
  return {
      {.event = "use_monocle",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_use_oakum"},
       .zone_end = {Enable("spr_ritualtrap_brokensword"), Enable("spr_ritualtrap_flatstone"),
                    Show("anm_ritualtrap_lit_fire"), Activate("anm_ritualtrap_lit_fire"),
                    AtFrame("anm_ritualtrap_shadow_gone", 999), Hide("anm_ritualtrap_shadow_gone"),
                    Enable("obj_ritualtrap_use_crownpetal"),
                    Enable("obj_ritualtrap_use_crownpommel"), Delete("obj_ritualtrap_use_monocle"),
                    Delete("anm_ritualtrap_use_monocle"), Delete("anm_ritualtrap_use_oakum")},
       .room_end = {AtFrame("anm_spiritsroom_ritualtrap_fire", 0),
                    Delete("spr_spiritsroom_ritualtrap_shadow_all")},
       // The shadows leave 2 s after the animation starts, ended or not.
       .animate = {Play("anm_ritualtrap_use_monocle", "aud_use_monocle_spiritsroom")
                       .With({Delay(2.0), Play("anm_ritualtrap_shadow_gone").Along()})},
       .then = {Ambience(kFireEnv)}},
      {.event = "use_oakum",
       .zone = kRitualTrap,
       .zone_end = {AtFrame("anm_ritualtrap_use_oakum", 300), Delete("obj_ritualtrap_use_oakum"),
                    When("use_monocle", {Enable("spr_ritualtrap_brokensword"),
                                         Enable("spr_ritualtrap_flatstone")})},
       .room_end = {Show("spr_spiritsroom_ritualtrap_tow")}},
      {.event = "use_crownpetal",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpetal_hh", "anm_ritualtrap_bright_eyes"},
       .zone_end = {When("use_crownpommel", {Show(kPetalAnim), Show(kPommel)}),
                    Unless("use_crownpommel", {AtFrame(kPetalAnim, 999)}),
                    Hide("anm_ritualtrap_crownpetal_hh"), Hide("anm_ritualtrap_bright_eyes"),
                    Show("vid_ritualtrap_crown_loop_2"), Delete("vid_ritualtrap_crown_loop_1"),
                    Delete("obj_ritualtrap_use_crownpetal")},
       .room_end = {Show("spr_spiritsroom_ritualtrap_petal")}},
      {.event = "use_crownpommel",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpommel_hh", "vid_ritualtrap_crown_loop_1",
                "vid_ritualtrap_crown_loop_2"},
       .zone_end = {Show(kPommel), Delete("anm_ritualtrap_crownpommel_hh"),
                    Delete("obj_ritualtrap_use_crownpommel"), Delete("vid_ritualtrap_crown_loop_1"),
                    Delete("vid_ritualtrap_crown_loop_2"), Delete("vid_ritualtrap_crown_end")},
       .room_end = {Show("spr_spiritsroom_ritualtrap_pommel")},
       // The pommel's use is a video, with its sound played alongside.
       .animate = {Sfx("audio/level1/aud_use_crownpommel_spiritsroom"), Video(kCrownVideo)},
       .before = {Set({Show(kCrownVideo)})}},
  };
}

std::vector<UseSpec> LatticeAndOrganUses() {
  return {
      {.event = "use_lockelement33",
       .zone = kDoorLattice,
       .item = kLockElement,
       .hide = {"anm_doorlattice_use_brokensword"},
       .zone_end = {AtFrame("anm_doorlattice_use_lockelement33", 300),
                    Delete("anm_doorlattice_lockelement33_hh"),
                    Delete("anm_doorlattice_use_brokensword"),
                    Delete("obj_doorlattice_use_lockelement33")},
       .room_end = {GateOn("grm_spiritsroom_basementcorridor"),
                    Show("spr_spiritsroom_doorlattice_open_door"),
                    Glow("grm_spiritsroom_basementcorridor_focus"),
                    Delete("spr_spiritsroom_doorlattice_close_door")}},
      ZoneUse({.event = "use_brokensword",
               .zone = kDoorLattice,
               .zone_end = {Enable("spr_doorlattice_graterod")},
               .room_end = {Delete("spr_spiritsroom_doorlattice_rod")},
               .before = {Take("get_notes")},
               .then = {Take("get_graterod")}}),
      {.event = "use_notes",
       .zone = kOrgan,
       .zone_end = {AtFrame("anm_organ_use_notes", 300), Delete("obj_organ_use_notes")},
       .room_end = {Show("spr_spiritsroom_organ_note_big")}},
      ZoneUse({.event = "use_whitekey",
               .zone = kOrgan,
               .room_end = {Show("spr_spiritsroom_organ_white_key")}}),
  };
}

// The second wall-mosaic use opens the wall at once (the clay never waits
// for a replay) and leads into the stash; the second crown use raises the
// crown; the organ's melody starts once the notes and the key are in.
std::vector<JointSpec> Joints() {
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

std::vector<ReactionSpec> Reactions() {
  return {
      {.place = "obj_wallmosaic_use_graterod", .anim = kClayReaction, .sound = "aud_xx_debris"},
      {.place = "obj_wallmosaic_use_flatstone", .anim = kClayReaction, .sound = "aud_xx_debris"},
      {.place = "obj_ritualtrap_use_monocle", .sound = "aud_monocle_hh"},
      {.place = "obj_ritualtrap_use_oakum", .sound = "aud_oakum_hh"},
      {.place = "obj_ritualtrap_use_crownpetal"},
      {.place = "obj_ritualtrap_use_crownpommel", .sound = "aud_crownpommel_hh"},
      {.place = "obj_doorlattice_use_lockelement33"},
      {.place = "obj_doorlattice_use_brokensword", .sound = "aud_xx_lattice"},
      {.place = "obj_organ_use_notes"},
      {.place = "obj_organ_use_whitekey"},
  };
}

// The stash mini-game's events: a reward left there shows in the wall, and
// the gate stays until both are taken.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "get_collect_item_1_2",
       .end = {Delete("spr_spiritsroom_collect"), Delete("spr_spiritsroom_collect_patch")}},
      {.event = "get_lockelement33",
       .end = {Delete("spr_spiritsroom_wallmosaic_lockelement33"),
               When("get_ipspellofpresence", {Delete(kStashGate)})}},
      {.event = "get_ipspellofpresence",
       .end = {Delete("spr_spiritsroom_wallmosaic_ipspellofpresence"),
               When("get_lockelement33", {Delete(kStashGate)})}},
      {.event = "win_mgstash",
       .end = {When("win_mgstash", {Delete("spr_spiritsroom_wallmosaic_mmg"),
                                    Show("spr_spiritsroom_wallmosaic_ipspellofpresence"),
                                    Show("spr_spiritsroom_wallmosaic_lockelement33")})}},
  };
}

std::vector<BindSpec> Binds() {
  std::vector<BindSpec> binds = {{"spr_spiritsroom_collect", {Hook("collect")}}};
  for (int key = 2; key <= 10; ++key) {
    const std::string name = "spr_mmg_music_key" + std::to_string(key);
    binds.push_back({name, {Hook(name)}});
  }
  return binds;
}

// The pommel rises while the petal's object plays the crown's own frames.
std::vector<std::pair<std::string, Steps>> Sequences() {
  return {{"crown_rise",
           {Set({Show(kPommel), Hide(kCrownVideo)}), Tracks(kPommel, "rise").Along(),
            Set({Show(kPetalAnim)}), Sfx("audio/level1/aud_crown_rise"),
            Action(kPetalAnim, "act_crown")}}};
}

std::vector<std::string> Objects() {
  std::vector<std::string> objects = {"obj_mmg_music",
                                      "anm_organ_mmgmusic_win",
                                      "anm_organ_notes_hh",
                                      "spr_organ_crownpommel",
                                      "spr_spiritsroom_organ_crownpommel_1",
                                      "spr_spiritsroom_organ_crownpommel_2",
                                      "spr_lockelement23",
                                      "grm_spiritsroom_castlekitchen_focus"};
  for (int key = 2; key <= 10; ++key) objects.push_back("anm_organ_key" + std::to_string(key));
  for (int n = 1; n <= SpiritsRoom::kMelodyLength; ++n)
    objects.push_back("spr_mmg_music_targets_add" + std::to_string(n));
  return objects;
}

}  // namespace

RoomSpec SpiritsRoom::Describe() {
  return {
      .room = kRoom,
      .ambience = {kRoomEnv},
      .zones = Zones(OrganHooks()),
      .first_visit = {.from = "rm_castlekitchen",
                      .text = "bbt_spiritsroom_open",
                      .task = "task1_10",
                      .end = {Delete("grm_spiritsroom_castlekitchen"), MapLock("abandonedhall"),
                              MapLock("castlekitchen")}},
      .gets = PickUps(),
      .uses = JoinRows(MosaicUses(), TrapUses(), LatticeAndOrganUses()),
      .joints = Joints(),
      .reactions = Reactions(),
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .piece = PieceSpec{.number = 4,
                         .zone = kOrgan,
                         .room_end = {Delete("spr_organ_collect2_patch"),
                                      Delete("spr_spiritsroom_organ_collect2")}},
      .puzzles = {&melody_puzzle_},
      .sequences = Sequences(),
      .objects = Objects(),
      .events = {kMelodyWin, "get_collect_item_1_2"},
      .texts = {"bbt_organ_mmg_wrongkey"},
  };
}

}  // namespace game::level1
