// The timelessness room's rows: its four zones, eight pick-ups, nine uses in
// three pairs and three single ones, the handlers of the two wins, the
// note, the collectibles and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_timelessness/timelessness.h"

namespace game::levelext {

namespace {

constexpr const char* kRoom = Timelessness::kRoom;
constexpr const char* kPortal = "zz_portalofdeath";
constexpr const char* kDebris = "zz_debris";
// Taken from SilverwaterfallPath, as kWinPath is below, so these rows name the same zone and event
// that WinPath reports as won.
constexpr const char* kWaterfall = SilverwaterfallPath::kZone;
constexpr const char* kCerberus = "zz_cerberus";
constexpr const char* kWinPath = SilverwaterfallPath::kWinEvent;
constexpr const char* kWinScene = "win_hodeathfunnel";
constexpr const char* kGlow = "audio/level1/aud_glow";
// One slot serves three pieces: GlassPiece puts this item in the rows of glass 13, 23 and 33
// alike.
constexpr const char* kGlass = "inv_pieceofglass33";
// Also the stem of a second object's name: the cerberus joint opens this gate and glows
// "grm_timelessness_hideout_focus", so the two must be renamed together.
constexpr const char* kExit = "grm_timelessness_hideout";
constexpr const char* kPortalVideo = "vid_portalofdeath_transition";
constexpr const char* kEye = "anm_portalofdeath_eye";
constexpr const char* kSpiderAnim = "anm_portalofdeath_use_otherworldspider";
constexpr const char* kLockAnim = "anm_portalofdeath_use_lock4";
constexpr const char* kFluteAnim = "anm_cerberus_use_flute4";
constexpr const char* kNotesAnim = "anm_cerberus_use_notes4";
constexpr const char* kPickaxeAnim = "anm_debris_use_pickaxe";
// The silver waterfall's baked animations stand at this frame when done.
constexpr int kWaterfallFrame = 300;
// Passed with the portal, debris and cerberus uses, where the waterfall's uses pass
// kWaterfallFrame; it is also the frame at which the opened eye and the won toy are set.
constexpr int kLastFrame = 999;

// Both parameters have the same type, so swapped arguments would still compile and give the
// cerberus the puzzle's frame; Describe must pass the cerberus's hooks first. They are taken by
// value and moved into their rows. The portal and the debris have no hooks.
std::vector<ZoneSpec> Zones(ZoneHooks cerberus, ZoneHooks waterfall) {
  return {{.zone = kPortal},
          {.zone = kDebris},
          {.zone = kWaterfall, .also = {kWinPath}, .hooks = std::move(waterfall)},
          {.zone = kCerberus, .frame = "under_frame", .hooks = std::move(cerberus)}};
}

// A glass piece: the one slot, whose picture some pieces switch before they
// come in, counted after.
GetSpec GlassPiece(const std::string& zone, const std::string& piece, bool copied,
                   std::string picture = {}) {
  // The common zone row comes first and the fields below overwrite parts of it, so the order
  // matters: setting the item before this call would lose it.
  GetSpec get = ZoneGet(zone, piece, {});
  get.item = kGlass;
  // Glass 13 gets the shared item, the copy "pieceofglass13" and an empty slot picture. Glass 33,
  // whose number the slot already carries, passes false and keeps the copy field as ZoneGet left
  // it, but names a picture.
  if (copied) get.copy = piece;
  get.slot_picture = std::move(picture);
  get.counted_in_slot = true;
  return get;
}

// Several pick-ups depend on steps in the other tables. The pickaxe's use enables the overlays and
// glass 13, the pendant's use enables the magnetized arrows and glass 33, the use of the overlays
// enables the notes, and the path win turns on the toy's input. A sprite renamed in the scene must
// be followed in those rows too.
std::vector<GetSpec> Gets() {
  return {
      CopiedGet(kPortal, "pickaxe"),
      ZoneGet(kDebris, "overlays", {}),
      GlassPiece(kDebris, "pieceofglass13", true),
      ZoneGet(kDebris, "magnetizedarrows", {}),
      GlassPiece(kDebris, "pieceofglass33", false,
                 "assets/levels/levelext/rm_timelessness/zz_debris/inv/inv_pieceofglass33"),
      GlassPiece(
          kWaterfall, "pieceofglass23", true,
          "assets/levels/levelext/rm_timelessness/zz_silverwaterfall/inv/inv_pieceofglass23"),
      ZoneGet(kWaterfall, "notes4", {}),
      // The toy is taken from its input area, not a sprite.
      {.event = "get_conductorstoy",
       .zone = kWaterfall,
       .pickup = "obj_silverwaterfall_conductorstoy"},
  };
}

// The two portal uses are independent and have no zone end of their own; their joint hides both
// animations and opens the eye. The debris uses form a chain: the pickaxe's zone end opens the
// gate of the pendant's use, so the pendant cannot come first.
std::vector<UseSpec> PortalAndDebrisUses() {
  // The events named in the pendant's first steps must match rows in Gets. They are the overlays
  // and glass 13, which the pickaxe uncovered; without taking them first, a player who left them
  // lying would go on to the opened box with them still on the stones.
  return {
      ZoneUse({.event = "use_otherworldspider",
               .zone = kPortal,
               .room_end = {Show("spr_timelessness_portalofdeath_otherworldspider"),
                            Show("spr_timelessness_portalofdeath_web2")},
               .reaction = {.sound = kGlow}},
              kLastFrame),
      ZoneUse({.event = "use_lock4",
               .zone = kPortal,
               .room_end = {Show("spr_timelessness_portalofdeath_lock4"),
                            Hide("spr_timelessness_portalofdeath_chain")},
               .reaction = {.sound = "aud_xx_chain"}},
              kLastFrame),
      ZoneUse({.event = "use_pickaxe",
               .zone = kDebris,
               .zone_end = {Enable("spr_debris_overlays"), Enable("spr_debris_pieceofglass13"),
                            Enable("spr_debris_collect2"), GateOn("obj_debris_use_diamondpendant")},
               .room_end = {Hide("spr_timelessness_debris_debris1"),
                            Show("spr_timelessness_debris_debris2"),
                            Show("spr_timelessness_debris_debris2_back")},
               .reaction = {.sound = "aud_xx_stones"}},
              kLastFrame),
      // The pendant takes along what still lies on the stones, and its
      // animation covers the pickaxe's.
      ZoneUse(
          {.event = "use_diamondpendant",
           .zone = kDebris,
           .hide = {"anm_debris_diamondpendant_hh", kPickaxeAnim},
           .zone_end = {Enable("spr_debris_magnetizedarrows"), Enable("spr_debris_pieceofglass33"),
                        Hide(kPickaxeAnim)},
           .room_end = {Hide("spr_timelessness_debris_box1"), Show("spr_timelessness_debris_box2")},
           .first = {Take("get_overlays"), Take("get_pieceofglass13")},
           .reaction = {.sound = "aud_xx_casket"}},
          kLastFrame),
  };
}

// The overlays come first here: their zone end opens the gates for the compass and the dungeon map
// and uncovers the notes that the cerberus needs. The compass and the map change nothing by
// themselves; what follows from them is in their joint. The flute and the notes may be used in
// either order.
std::vector<UseSpec> WaterfallAndCerberusUses() {
  // Each instrument sets both depths, because the other may already have been used. With the flute
  // first, the flute stands at 22 and the notes at 21; the later use of the notes swaps them to 21
  // and 22, so the notes' animation covers the flute's.
  return {
      // The waterfall's nudge animations stay after their uses.
      HeldUse({.event = "use_overlays",
               .zone = kWaterfall,
               .zone_end = {Enable("spr_silverwaterfall_notes4"),
                            GateOn("obj_silverwaterfall_use_compass"),
                            GateOn("obj_silverwaterfall_use_dungeonmap")},
               .room_end = {Show("spr_timelessness_silverwaterfall_overlays")},
               .reaction = {.sound = "aud_xx_boards"}},
              kWaterfallFrame),
      HeldUse({.event = "use_compass", .zone = kWaterfall, .reaction = {.sound = kGlow}},
              kWaterfallFrame),
      HeldUse({.event = "use_dungeonmap", .zone = kWaterfall, .reaction = {.sound = kGlow}},
              kWaterfallFrame),
      // The instrument used last plays above the other.
      ZoneUse({.event = "use_flute4",
               .zone = kCerberus,
               .room_end = {Show("spr_timelessness_cerberus_flute4")},
               .before = {Set({Depth(kFluteAnim, 22), Depth(kNotesAnim, 21)})},
               .reaction = {.sound = "aud_xx_harp"}},
              kLastFrame),
      ZoneUse({.event = "use_notes4",
               .zone = kCerberus,
               .room_end = {Show("spr_timelessness_cerberus_notes4")},
               .before = {Set({Depth(kFluteAnim, 21), Depth(kNotesAnim, 22)})},
               .reaction = {.sound = kGlow}},
              kLastFrame),
  };
}

// What follows when both uses of a pair are done. The use names must match the events in the two
// use tables, and the hook names must match those added in RegisterHooks, since they are joined by
// plain strings. The end lists hold the lasting result, while the animate list plays the way
// there, so a change to one usually needs the same change in the other.
std::vector<JointSpec> Joints() {
  // In the path's joint the build hook runs path_.Init() before the fade, so the board is set up
  // before it starts to show, and the mini-game frame comes last. In the cerberus's joint the
  // quiet hook stops the zone's loop; CerberusHooks tests the same two uses, so opening the zone
  // later does not start that loop again.
  return {
      // The eye opens, the passage plays in the zone, then the death funnel.
      {.uses = {"use_otherworldspider", "use_lock4"},
       .zone_end = {Hide(kSpiderAnim), Hide(kLockAnim), AtFrame(kEye, kLastFrame)},
       .room_end = {GateOn(Timelessness::kSceneGate),
                    Hide("spr_timelessness_portalofdeath_eye_close"),
                    Show("spr_timelessness_portalofdeath_eye_open")},
       .animate = {Set({Hide(kSpiderAnim), Hide(kLockAnim)}), Play(kEye, "aud_portal_opening"),
                   Set({Show(kPortalVideo)}), Video(kPortalVideo)},
       .then = {Goto("ho_hodeathfunnel")}},
      // The path puzzle fades in; the mini-game frame follows the end step.
      {.uses = {"use_compass", "use_dungeonmap"},
       .zone_end = {Show(SilverwaterfallPath::kRoot), InputOn(SilverwaterfallPath::kRoot)},
       .animate = {Hook("path_build"), Fade(SilverwaterfallPath::kRoot, 0.0, 1.0, 0.2)},
       .then = {Hook("path_show")}},
      // The lyre plays and the cerberus falls asleep: the way to the hideout.
      {.uses = {"use_flute4", "use_notes4"},
       .room_end = {GateOn(kExit), Glow(std::string(kExit) + "_focus"),
                    LoopFunction("anm_timelessness_cerberus", "func_cerberus_sleep")},
       .animate = {PlayFunction(kFluteAnim, "func_lira_music").Along(),
                   Set({Hide("vid_cerberus_sitting"), Show("vid_cerberus_sleeping")}),
                   Video("vid_cerberus_sleeping")
                       .With({Hook("cerberus_quiet"), Sfx("audio/levelext/aud_play_harp")})}},
  };
}

// The order of these rows is relied on: Describe takes the end steps of the row at index 1 for the
// sequence "path_won_zone". A row inserted before it would make a live win run another event's
// steps.
std::vector<HandlerSpec> Handlers() {
  // The first row removes the scene gate that the portal's joint opened. The path win has two
  // rows: one turns the board off, hides the map and makes the toy ready to take, and the other
  // names the waterfall as the zone to check.
  return {
      // The scene's own record; entered and left unfinished it changes nothing.
      {.event = kWinScene, .end = {Delete(Timelessness::kSceneGate)}, .while_done = true},
      {.event = kWinPath,
       .owner = kWaterfall,
       .end = {Disable(SilverwaterfallPath::kRoot), Hide(SilverwaterfallPath::kMap),
               InputOn("obj_silverwaterfall_conductorstoy"),
               AtFrame(SilverwaterfallPath::kToyAnim, kLastFrame),
               Activate("gfx_silverwaterfall_conductorstoy")},
       .while_done = true,
       .hint = WinHint(kRoom, kWaterfall)},
      {.event = kWinPath, .while_done = true, .check_zone = kWaterfall},
  };
}

}  // namespace

// Gathers the tables above into the room's description. The zone hooks made here capture this
// room, so they must not be called after it is gone. A path win passes from WinPath to the
// puzzle_wins row with the same event, whose two steps name the sequences "path_won_zone" and
// "path_won_room"; those names must match the keys under sequences.
RoomSpec Timelessness::Describe() {
  // Handlers() is called twice and builds a new list each time, so the sequence holds its own copy
  // of the end steps. The check for the won death funnel marks "clk_afterhodeathfunnel" done in
  // its own steps, which is what keeps the task and the music from coming again on a later
  // opening.
  return {
      .room = kRoom,
      // The cerberus's loop while it is awake.
      .ambience_by_event = AmbienceRow{.base = {"audio/levelext/aud_timelessness_env",
                                                "audio/levelext/aud_rm_waterfall_env"},
                                       .loops = {{.sound = "audio/levelext/aud_rm_cerberus_env",
                                                  .until = {"use_flute4", "use_notes4"}}}},
      .zones = Zones(CerberusHooks(), WaterfallHooks()),
      .first_visit = {.from = "rm_astralground",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_timelessness_open",
                      .task = "task4_15",
                      .closes = {"rm_astralground"},
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = Gets(),
      .uses = JoinRows(PortalAndDebrisUses(), WaterfallAndCerberusUses()),
      .use_reactions = true,
      .joints = Joints(),
      .handlers = Handlers(),
      .notes = {{.picture = "spr_portalofdeath_note"}},
      .collectibles = {.piece = PieceSpec{.number = 22,
                                          .zone = kDebris,
                                          .room_end = {Delete("spr_timelessness_debris_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_4_2",
                                               .room_end = {Delete("anm_timelessness_collect")}}},
      // Back from the death funnel won: the next task and its music, once.
      .open_checks = {FirstVisitBlock(),
                      Pending(kWinScene, "clk_afterhodeathfunnel",
                              {MarkDone("clk_afterhodeathfunnel"), KeyTask("task4_16"),
                               Music("audio/aud_danger_2_mus")})},
      .puzzles = {path_.Puzzle()},
      .puzzle_wins = {{.event = SilverwaterfallPath::kWinEvent,
                       .zone = SilverwaterfallPath::kZone,
                       .in_room = {Sequence("path_won_room")},
                       .in_zone = {Sequence("path_won_zone")}}},
      .expedition_gates = {{.object = Timelessness::kSceneGate}},
      .sequences = {{"path_won_zone", {Set(Handlers()[1].end)}},
                    {"path_won_room", {CheckZone(kWaterfall)}}},
      .objects =
          JoinRows(SilverwaterfallPath::Objects(),
                   std::vector<std::string>{"obj_timelessness_anim", "vid_cerberus_sitting"}),
      .events = {kWinPath, kWinScene, "clk_afterhodeathfunnel", "opn_hideout"},
      .texts = {"ifo_silverwaterfall"},
  };
}

}  // namespace game::levelext
