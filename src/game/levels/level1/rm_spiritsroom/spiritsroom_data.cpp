// The spirits room's tables: zones, pick-ups, uses, reactions, the story
// events' handlers and the clicks bound to code.
#include <string>
#include <vector>

#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kWallMosaic = "zz_wallmosaic";
constexpr const char* kRitualTrap = "zz_ritualtrap";
constexpr const char* kDoorLattice = "zz_doorlattice";
constexpr const char* kOrgan = "zz_organ";
// The gate to the stash mini-game: turned on when both mosaic uses are done, deleted when both
// rewards are taken.
constexpr const char* kStashGate = "gmg_spiritsroom_mgstash";
constexpr const char* kClayReaction = "anm_wallmosaic_clay_hh";
constexpr const char* kPetalAnim = "anm_ritualtrap_use_crownpetal";
constexpr const char* kPommel = "spr_ritualtrap_pommel";
// Shared by the pick-up get_lockelement23 and the use use_lockelement33. The numbers in the two
// event names differ, so the item is given explicitly in both rows.
constexpr const char* kLockElement = "inv_lockelement33";
// The fire's sound belongs to the trap zone while it is open; closing the zone brings back the
// room's own.
constexpr const char* kFireEnv = "audio/level1/aud_zz_fire_env";
constexpr const char* kRoomEnv = "audio/level1/aud_spiritsroom_env";

// Whichever wall-mosaic use comes second opens the wall at once, so the
// clay never waits for a replay.
EndState WallOpen() {
  // Both mosaic uses hold this list inside a When on the other one, so the first use alone leaves
  // the wall closed, whichever it is.
  return {Delete("spr_spiritsroom_wallmosaic_clay"), Show("spr_spiritsroom_wallmosaic_mmg"),
          GateOn(kStashGate)};
}

// The risen crown: set by the zone handler of whichever crown use is second.
EndState CrownEnd() {
  // The needle and the gear are enabled nowhere else in these tables, so their pick-ups depend on
  // both crown uses.
  return {Enable("spr_ritualtrap_silverneedle"), Enable("spr_ritualtrap_woodengear"),
          AtFrame(kPetalAnim, 999), MoveTo(kPommel, 152, 24)};
}

// The petal's end depends on the pommel. With use_crownpommel done it is the risen crown, with the
// animation and the pommel shown; without it the animation is only set to its frame. The Hide,
// Show and Delete entries after the two conditions apply in both cases.
EndState PetalZoneEnd() {
  // CrownEnd returns a fresh list, so the two entries added here do not reach the copy used by
  // use_crownpommel.
  EndState risen = CrownEnd();
  risen.push_back(Show(kPetalAnim));
  risen.push_back(Show(kPommel));
  return {When("use_crownpommel", std::move(risen)),
          Unless("use_crownpommel", {AtFrame(kPetalAnim, 999)}),
          Hide("anm_ritualtrap_crownpetal_hh"),
          Hide("anm_ritualtrap_bright_eyes"),
          Show("vid_ritualtrap_crown_loop_2"),
          Delete("vid_ritualtrap_crown_loop_1"),
          Delete("obj_ritualtrap_use_crownpetal")};
}

}  // namespace

// Each get_ and use_ event listed here has its own row in the pick-up or use tables, and the
// `zone` in that row names the zone that lists it. A new event has to be entered in both places.
// The organ's piece number 4 is likewise repeated in the PieceSpec of Describe.
std::vector<ZoneSpec> SpiritsRoom::Zones() {
  return {
      {.zone = kWallMosaic, .events = {"get_oakum", "use_graterod", "use_flatstone"}},
      {.zone = kRitualTrap,
       .events = {"get_flatstone", "get_silverneedle", "get_lockelement23", "get_brokensword",
                  "get_woodengear", "use_monocle", "use_oakum", "use_crownpetal",
                  "use_crownpommel"},
       .hooks = {.Open = [this] { TrapAmbience(kFireEnv); },
                 .Close = [this] { TrapAmbience(kRoomEnv); }}},
      {.zone = kDoorLattice,
       .events = {"get_graterod", "get_notes", "use_lockelement33", "use_brokensword"}},
      {.zone = kOrgan,
       .events = {"get_crownpommel", "use_notes", "use_whitekey"},
       .piece = 4,
       .hooks = OrganHooks()},
  };
}

// `pickup` names the object in the zone's close view, while `room_end` removes its counterpart
// from the room view. The needle and the gear link to each other, and only the gear's row deletes
// something from the room. Some pick-ups wait for a use that enables them: the sword and the flat
// stone for use_monocle, graterod for use_brokensword. The organ's pommel is enabled by the
// melody's end picture.
std::vector<GetSpec> SpiritsRoom::PickUps() {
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

// The two rows mirror each other: each names the other event in its conditions, its `before` and
// its `then`, so the step that needs both runs with the second use. When one row's event is
// renamed, the other row has to follow.
std::vector<UseSpec> SpiritsRoom::MosaicUses() {
  // Builds a `before` hook for one use from the name of the other. If use_flatstone is already
  // done when use_graterod is played, the clay's alpha goes to 0; if use_graterod comes first, the
  // hook changes nothing. The captured pointer outlives this function because the callers pass
  // string literals.
  const auto hide_clay_when = [this](const char* other) {
    return [this, other] {
      if (Done(other)) world().platform().scene().SetNum(kClayReaction, platform::Num::alp, 0.0);
    };
  };
  // use_graterod turns on the input of the flat stone's place. use_flatstone deletes the clay
  // reaction outright, use_graterod only if the other use is done, since the flat stone's place
  // still answers clicks with that animation.
  return {
      {.event = "use_graterod",
       .zone = kWallMosaic,
       .zone_end = {AtFrame("anm_wallmosaic_use_graterod", 300),
                    InputOn("obj_wallmosaic_use_flatstone"),
                    When("use_flatstone", {Delete(kClayReaction)}),
                    Delete("obj_wallmosaic_use_graterod")},
       .room_end = {When("use_flatstone", WallOpen())},
       .before = hide_clay_when("use_flatstone"),
       .then = ToStashWhen("use_flatstone")},
      {.event = "use_flatstone",
       .zone = kWallMosaic,
       .hide = {"anm_wallmosaic_use_graterod"},
       .zone_end = {AtFrame("anm_wallmosaic_use_flatstone", 300), Delete(kClayReaction),
                    Delete("obj_wallmosaic_use_flatstone")},
       .room_end = {When("use_graterod", WallOpen())},
       .before = hide_clay_when("use_graterod"),
       .then = ToStashWhen("use_graterod")},
  };
}

// Two pairs of uses work together here. use_monocle enables the sword and the flat stone, and
// use_oakum enables them again when the monocle is done. The crown uses test each other, so
// CrownEnd is applied by the second of them: petal first and then pommel reaches it through the
// pommel's row, the other order through PetalZoneEnd.
std::vector<UseSpec> SpiritsRoom::TrapUses() {
  // The monocle's end removes the monocle and oakum animations along with the monocle's place, and
  // enables the places of both crown uses. Its `then` starts the fire's sound at once, because the
  // zone is already open and its Open hook has run before the fire was lit.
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
       .animate = MonocleStage(),
       .then = [this] { hubs().common_impl.EnvPlay({kFireEnv}, 1.0, std::nullopt); }},
      {.event = "use_oakum",
       .zone = kRitualTrap,
       .zone_end = {AtFrame("anm_ritualtrap_use_oakum", 300), Delete("obj_ritualtrap_use_oakum"),
                    When("use_monocle", {Enable("spr_ritualtrap_brokensword"),
                                         Enable("spr_ritualtrap_flatstone")})},
       .room_end = {Show("spr_spiritsroom_ritualtrap_tow")}},
      {.event = "use_crownpetal",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpetal_hh", "anm_ritualtrap_bright_eyes"},
       .zone_end = PetalZoneEnd(),
       .room_end = {Show("spr_spiritsroom_ritualtrap_petal")},
       .animate = CrownPetalStage()},
      {.event = "use_crownpommel",
       .zone = kRitualTrap,
       .hide = {"anm_ritualtrap_crownpommel_hh", "vid_ritualtrap_crown_loop_1",
                "vid_ritualtrap_crown_loop_2"},
       .zone_end = {When("use_crownpetal", CrownEnd()), Show(kPommel),
                    Delete("anm_ritualtrap_crownpommel_hh"),
                    Delete("obj_ritualtrap_use_crownpommel"), Delete("vid_ritualtrap_crown_loop_1"),
                    Delete("vid_ritualtrap_crown_loop_2"), Delete("vid_ritualtrap_crown_end")},
       .room_end = {Show("spr_spiritsroom_ritualtrap_pommel")},
       .animate = CrownPommelStage(),
       .before =
           [this] {
             // Makes the crown's closing video visible for this use; `zone_end` deletes it
             // afterwards together with both loops.
             world().platform().scene().SetNum("vid_ritualtrap_crown_end", platform::Num::alp, 1.0);
           }},
  };
}

// The sword's row ties two pick-ups to one use: get_notes is named in `before`, and get_graterod
// is run in `then`, after `zone_end` has listed its object as enabled. The organ's two uses each
// pass the other's event to OrganStart, so the melody can begin after either order.
std::vector<UseSpec> SpiritsRoom::LatticeAndOrganUses() {
  // The room view swaps the closed door for the open one and turns on the gate and its glow in the
  // same list, so the picture and the way through agree.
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
      {.event = "use_brokensword",
       .zone = kDoorLattice,
       .hide = {"anm_doorlattice_brokensword_hh"},
       .zone_end = {AtFrame("anm_doorlattice_use_brokensword", 300),
                    Enable("spr_doorlattice_graterod"), Delete("anm_doorlattice_brokensword_hh"),
                    Delete("obj_doorlattice_use_brokensword")},
       .room_end = {Delete("spr_spiritsroom_doorlattice_rod")},
       .before = Gets({"get_notes"}),
       .then = [this] { RunGet("get_graterod"); }},
      {.event = "use_notes",
       .zone = kOrgan,
       .zone_end = {AtFrame("anm_organ_use_notes", 300), Delete("obj_organ_use_notes")},
       .room_end = {Show("spr_spiritsroom_organ_note_big")},
       .then = [this] { OrganStart("use_whitekey"); }},
      {.event = "use_whitekey",
       .zone = kOrgan,
       .hide = {"anm_organ_whitekey_hh"},
       .zone_end = {AtFrame("anm_organ_use_whitekey", 300), Delete("anm_organ_whitekey_hh"),
                    Delete("obj_organ_use_whitekey")},
       .room_end = {Show("spr_spiritsroom_organ_white_key")},
       .then = [this] { OrganStart("use_notes"); }},
  };
}

// One row for each place where a use is due. Both mosaic places share the clay animation, which is
// why the mosaic uses have to hide or delete it between them.
std::vector<ReactionSpec> SpiritsRoom::Reactions() const {
  const auto row = [](std::string place, std::string anim, std::string sound) {
    // Drops the four characters of "obj_" and puts "bbt_" in front: "obj_organ_use_notes" gives
    // "bbt_organ_use_notes". A place with another prefix length would give a wrong text name, and
    // one shorter than four characters makes substr throw.
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  return {
      row("obj_wallmosaic_use_graterod", kClayReaction, "aud_xx_debris"),
      row("obj_wallmosaic_use_flatstone", kClayReaction, "aud_xx_debris"),
      row("obj_ritualtrap_use_monocle", "anm_ritualtrap_monocle_hh", "aud_monocle_hh"),
      row("obj_ritualtrap_use_oakum", "anm_ritualtrap_oakum_hh", "aud_oakum_hh"),
      row("obj_ritualtrap_use_crownpetal", "anm_ritualtrap_crownpetal_hh", "aud_glow"),
      row("obj_ritualtrap_use_crownpommel", "anm_ritualtrap_crownpommel_hh", "aud_crownpommel_hh"),
      row("obj_doorlattice_use_lockelement33", "anm_doorlattice_lockelement33_hh", "aud_glow"),
      row("obj_doorlattice_use_brokensword", "anm_doorlattice_brokensword_hh", "aud_xx_lattice"),
      row("obj_organ_use_notes", "anm_organ_notes_hh", "aud_glow"),
      row("obj_organ_use_whitekey", "anm_organ_whitekey_hh", "aud_glow"),
  };
}

// The stash mini-game's events: a reward left there shows in the wall, and
// the gate stays until both are taken.
std::vector<HandlerSpec> SpiritsRoom::StoryHandlers() const {
  // The two reward rows test each other, so the gate is deleted by whichever reward is taken
  // second. The win's row tests its own event: if its handler runs before the win is done, the
  // wall stays as it is.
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

std::vector<BindSpec> SpiritsRoom::Binds() {
  // The event name passed on click is the one that has a row in StoryHandlers and an entry in the
  // `events` of Describe; the three must stay equal.
  std::vector<BindSpec> binds = {{"spr_spiritsroom_collect", [this] {
                                    hubs().common_impl.GetCollectItem("get_collect_item_1_2");
                                  }}};
  // The numbers match the keys the melody's model accepts, 2 to 10. `key` is captured by value, as
  // the loop variable is long gone when a click arrives.
  for (int key = 2; key <= 10; ++key)
    binds.push_back(
        {"spr_mmg_music_key" + std::to_string(key), [this, key] { MusicKeyClick(key); }});
  return binds;
}

// Joins the tables into the one description of the room. The zones, pick-ups, reactions and
// handlers go in as they are built, while the uses are first gathered from three functions.
RoomSpec SpiritsRoom::Describe() {
  std::vector<UseSpec> uses = MosaicUses();
  // The temporary list lives until its loop ends, so its rows can be moved out instead of copied.
  for (UseSpec& use : TrapUses()) uses.push_back(std::move(use));
  for (UseSpec& use : LatticeAndOrganUses()) uses.push_back(std::move(use));
  // Object names used inside lambdas cannot be read from the tables, so names that code touches
  // are listed by hand. A new one belongs here too.
  std::vector<std::string> objects = {"obj_mmg_music",
                                      "anm_organ_mmgmusic_win",
                                      "anm_organ_notes_hh",
                                      "spr_organ_crownpommel",
                                      "spr_spiritsroom_organ_crownpommel_1",
                                      "spr_spiritsroom_organ_crownpommel_2",
                                      "anm_ritualtrap_shadow_gone",
                                      "vid_ritualtrap_crown_end",
                                      "spr_lockelement23",
                                      "grm_spiritsroom_castlekitchen_focus"};
  // The key animations are played under names put together from a number, so the same pattern is
  // spelled out here for each key.
  for (int key = 2; key <= 10; ++key) objects.push_back("anm_organ_key" + std::to_string(key));
  for (int n = 1; n <= kMelodyLength; ++n)
    objects.push_back("spr_mmg_music_targets_add" + std::to_string(n));
  // The wrong-key text is listed separately because no reaction row produces it: the melody's code
  // says it directly. The two entries in `events` are likewise absent from the zones' lists. The
  // first visit, from the castle kitchen, deletes the way back and locks two rooms on the map.
  return {
      .room = kRoom,
      .ambience = {kRoomEnv},
      .zones = Zones(),
      .first_visit = {.from = "rm_castlekitchen",
                      .text = "bbt_spiritsroom_open",
                      .task = "task1_10",
                      .end = {Delete("grm_spiritsroom_castlekitchen"), MapLock("abandonedhall"),
                              MapLock("castlekitchen")}},
      .gets = PickUps(),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .piece = PieceSpec{.number = 4,
                         .zone = kOrgan,
                         .room_end = {Delete("spr_organ_collect2_patch"),
                                      Delete("spr_spiritsroom_organ_collect2")}},
      .puzzles = {&melody_puzzle_},
      .objects = std::move(objects),
      .events = {kMelodyWin, "get_collect_item_1_2"},
      .texts = {"bbt_organ_mmg_wrongkey"},
  };
}

}  // namespace game::level1
