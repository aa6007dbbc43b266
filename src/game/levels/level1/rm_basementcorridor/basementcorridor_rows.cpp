// The corridor's rows: zones, pick-ups, uses, reactions and the handlers
// of the portraits, the family-history scene and its thorns part.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"

namespace game::level1 {

namespace {

// The tables below take the zone and event ids from the class, so a renamed id changes in one
// place for the rows, the search and the room.
constexpr const char* kRoom = BasementCorridor::kRoom;
constexpr const char* kFakewall = BasementCorridor::kFakewall;
constexpr const char* kSearchWin = BasementCorridor::kSearchWin;
// Closing the river zone brings this back after the stream's sound. Describe() spells the same
// path out for the room itself, so a change to one needs the other, or the room would sound
// different once the river had been visited.
constexpr const char* kAmbience = "audio/level1/aud_basementcorridor_env";
constexpr const char* kFirstWater = BasementCorridor::kFirstWater;
constexpr const char* kBench = "zz_guardsbench";
constexpr const char* kRiver = "zz_undergroundriver";
// Both pick-ups made by Thorns() name this one counter, so they add up together although they lie
// in different zones.
constexpr const char* kThorns = "thorns44";
constexpr const char* kSceneGate = "gho_basementcorridor_hofamilyhistory";
constexpr const char* kSceneWin = "win_hofamilyhistory";
constexpr const char* kSceneThorns = "get_thorns34";
// The end of use_hatchring turns this gate on; no other row here does.
constexpr const char* kHatchExit = "grm_basementcorridor_torturechamber";

// The scene's gate goes once both its win and its thorns part are done.
EndState SceneGateEnd() { return {When(kSceneWin, {When(kSceneThorns, {Delete(kSceneGate)})})}; }

// Builds the row that the pick-ups share. `pickup` is the picture in the zone, while `room_pic` is
// the one that goes from the room and may be left out; room_end then stays empty and the pick-up
// changes nothing in the room. The four river pick-ups are made that way.
GetSpec Get(std::string event, std::string zone, std::string pickup, std::string room_pic = {}) {
  GetSpec get{.event = std::move(event), .zone = std::move(zone), .pickup = std::move(pickup)};
  // Without this test a row with no room picture would ask for the deletion of an object with an
  // empty name.
  if (!room_pic.empty()) get.room_end = {Delete(std::move(room_pic))};
  return get;
}

// An ordinary pick-up that also names the thorns counter. `room_pic` has no default here, so a
// thorns row must say which picture leaves the room.
GetSpec Thorns(std::string event, std::string zone, std::string pickup, std::string room_pic) {
  GetSpec get = Get(std::move(event), std::move(zone), std::move(pickup), std::move(room_pic));
  get.counted = kThorns;
  return get;
}

// A video in place, shown and running for its length.
Steps InPlace(const std::string& video) {
  // Set comes before Video so that the object is already shown and active when playback begins;
  // the other way round, its start could run unseen. The result joins onto other steps with +, as
  // in the token's use: sound, video, then the bench's animation.
  return {Set({Show(video), Activate(video)}), Video(video)};
}

// The first water video runs only while the zone is open (the magnet takes it).
std::vector<ZoneSpec> Zones() {
  // Opening the river swaps the room's ambience for the stream and sets the first water going;
  // closing it undoes both. The closing hook writes only `active`, so the video stops but keeps
  // its alpha and can go on at the next opening. Hiding it altogether is left to the magnet's own
  // hook.
  return {
      {.zone = kFakewall, .also = {kSearchWin}},
      {.zone = kBench},
      {.zone = kRiver,
       .on_open = {Ambience("audio/level1/aud_smal_stream_zz_env"), Set({Activate(kFirstWater)})},
       .on_close = {Ambience(kAmbience), Hook("first_water_still")}},
  };
}

// The uses refer to some of these rows by event name: the tongs take get_stashhandle and
// get_thorns24, the magnet takes get_whitekey and get_ancestorsportrait. Renaming such a row means
// renaming it there too. Some pictures are enabled by the end of a use, for example
// spr_guardsbench_magnet by the detective's token.
std::vector<GetSpec> PickUps() {
  // Built apart from the list because Get() has no parameter for follow-up steps.
  GetSpec beam = Get("get_ironbeam", kRiver, "spr_undergroundriver_ironbeam");
  // The text and the key task belong to the click; a replay shows neither.
  beam.then = {Say("bbt_undergroundriver_get_ironbeam"), KeyTask("task1_12")};
  return {
      Get("get_detectivestoken", kFakewall, "spr_fakewall_detectivestoken",
          "spr_basementcorridor_fakewall_detectivestoken"),
      Get("get_stashhandle", kFakewall, "spr_fakewall_stashhandle",
          "spr_basementcorridor_fakewall_stashhandle"),
      Thorns("get_thorns24", kFakewall, "spr_fakewall_thorns24",
             "spr_basementcorridor_fakewall_thorns24"),
      Get("get_alcohol", kBench, "spr_guardsbench_alcohol",
          "spr_basementcorridor_guardsbench_alcohol"),
      Get("get_raysportrait", kBench, "spr_guardsbench_raysportrait",
          "spr_basementcorridor_guardsbench_portrait_reya"),
      Get("get_grandfathersportrait", kBench, "spr_guardsbench_grandfathersportrait",
          "spr_basementcorridor_guardsbench_portrait"),
      Thorns("get_thorns14", kBench, "spr_guardsbench_thorns14",
             "spr_basementcorridor_guardsbench_thorn"),
      Get("get_magnet", kBench, "spr_guardsbench_magnet",
          "spr_basementcorridor_guardsbench_magnet"),
      Get("get_crownpetal", kRiver, "spr_undergroundriver_crownpetal"),
      Get("get_whitekey", kRiver, "spr_undergroundriver_whitekey"),
      Get("get_ancestorsportrait", kRiver, "spr_undergroundriver_ancestorsportrait"),
      std::move(beam),
  };
}

// The wall's uses form a chain: the gear's end shows the tongs' place and turns its input on, and
// the tongs start the search. The gear also enables the stash handle and the thorns, which the
// tongs' first steps take if they are still there, so neither is left behind when the search
// begins. The stash handle is then used on the bench, where it enables one portrait and the
// alcohol; the token enables the other portrait and the magnet.
std::vector<UseSpec> WallAndBenchUses() {
  // What a row lists under `hide`, its zone_end or the end of the use before it also deletes or
  // hides, so the end state gives the finished picture even when no animation has run. AtFrame
  // serves the same purpose by putting the bench's animations at frame 300. Keep both lists in
  // step when adding an object.
  return {
      {.event = "use_woodengear",
       .zone = kFakewall,
       .hide = {"anm_fakewall_woodengear_hh"},
       .zone_end = {Show("anm_fakewall_irontongs_hh"), Enable("spr_fakewall_stashhandle"),
                    Enable("spr_fakewall_thorns24"), InputOn("obj_fakewall_use_irontongs"),
                    Delete("anm_fakewall_use_woodengear"), Delete("anm_fakewall_woodengear_hh")},
       .room_end = {Delete("spr_basementcorridor_fakewall_gear"),
                    Delete("spr_basementcorridor_fakewall_lock")},
       .reaction = {.sound = "aud_xx_wood_gears"}},
      ZoneUse({.event = "use_irontongs",
               .zone = kFakewall,
               // The gear's animation is gone already: the gear's own end deletes it.
               .zone_end = {InputOn("anm_fakewall_use_irontongs")},
               .room_end = {Delete("spr_basementcorridor_fakewall_lattence")},
               // What still lies in the wall comes out before the tongs go in.
               .first = {Take("get_stashhandle"), Take("get_thorns24")},
               .then = {Hook("search_start")},
               .reaction = {.sound = "aud_xx_lattice2"}},
              999),
      {.event = "use_detectivestoken",
       .zone = kBench,
       .hide = {"anm_guardsbench_detectivestoken_hh", "spr_guardsbench_static_bolts"},
       .zone_end = {AtFrame("anm_guardsbench_use_detectivestoken", 300),
                    Enable("anm_guardsbench_use_detectivestoken"),
                    Enable("spr_guardsbench_raysportrait"), Enable("spr_guardsbench_magnet"),
                    Delete("spr_guardsbench_static_bolts"),
                    Delete("vid_guardsbench_use_detectivestoken"),
                    Delete("anm_guardsbench_detectivestoken_hh")},
       .room_end = {Delete("spr_basementcorridor_guardsbench_bench_back")},
       .animate = Steps{Sfx("audio/level1/aud_use_detectivestoken_basementcorridor")} +
                  InPlace("vid_guardsbench_use_detectivestoken") +
                  Steps{Play("anm_guardsbench_use_detectivestoken")}},
      {.event = "use_stashhandle",
       .zone = kBench,
       .hide = {"anm_guardsbench_stashhandle_hh"},
       .zone_end = {AtFrame("anm_guardsbench_use_stashhandle", 300),
                    Enable("anm_guardsbench_use_stashhandle"),
                    Enable("spr_guardsbench_grandfathersportrait"),
                    Enable("spr_guardsbench_alcohol"), Hide("anm_guardsbench_stashhandle_hh")},
       .room_end = {Show("spr_basementcorridor_guardsbench_cap_open"),
                    Delete("spr_basementcorridor_guardsbench_cap_closed")},
       .reaction = {.sound = "aud_xx_hatch2"}},
  };
}

// The river's water changes video by video. The magnet's end deletes water_static1 and shows
// water_static2; the end of the eternal presence deletes that one, shows water_static3 and enables
// the iron beam. The second row is thus written for the state the magnet leaves, and a change to
// the video in one needs a look at the other.
std::vector<UseSpec> RiverAndHatchUses() {
  // For the eternal presence, the Set step changes the cap and the _tr object before the video
  // starts, and the end repeats those changes for when no animation plays. The magnet begins with
  // the hook that clears the first water, so that its own video does not run over it. The hatch
  // ring names no zone: its end changes the room alone, with the hatch at frame 500, the exit's
  // gate on and its glow lit.
  return {
      {.event = "use_eternalpresence",
       .zone = kRiver,
       .hide = {"anm_undergroundriver_eternalpresence_hh"},
       .zone_end = {Show("vid_undergroundriver_water_static3"),
                    Activate("vid_undergroundriver_water_static3"),
                    Enable("spr_undergroundriver_ironbeam"), Show("spr_undergroundriver_ironbeam"),
                    Show("obj_undergroundriver_use_eternalpresence_tr"),
                    Delete("spr_undergroundriver_cap_static"),
                    Delete("vid_undergroundriver_use_eternalpresence"),
                    Delete("vid_undergroundriver_water_static2"),
                    Delete("anm_undergroundriver_use_eternalpresence"),
                    Delete("anm_undergroundriver_eternalpresence_hh")},
       .room_end = {Show("spr_basementcorridor_undergroundriver_bottle")},
       .animate =
           Steps{Say("bbt_undergroundriver_water_magic"), Voice("audio/level1/aud_agatha_5_voc"),
                 Play("anm_undergroundriver_use_eternalpresence",
                      "aud_use_eternalpresence_basementcorridor"),
                 Set({Hide("anm_undergroundriver_use_eternalpresence"),
                      Show("obj_undergroundriver_use_eternalpresence_tr"),
                      Hide("spr_undergroundriver_cap_static")})} +
           InPlace("vid_undergroundriver_use_eternalpresence")},
      {.event = "use_magnet",
       .zone = kRiver,
       .hide = {"anm_undergroundriver_magnet_hh"},
       .zone_end = {Show("vid_undergroundriver_water_static2"),
                    Activate("vid_undergroundriver_water_static2"),
                    Enable("spr_undergroundriver_whitekey"),
                    Enable("spr_undergroundriver_ancestorsportrait"),
                    Delete("vid_undergroundriver_water_static1"),
                    Delete("vid_undergroundriver_use_magnet"),
                    Delete("anm_undergroundriver_magnet_hh")},
       .animate =
           Steps{Hook("first_water_away"), Sfx("audio/level1/aud_use_magnet_basementcorridor")} +
           InPlace("vid_undergroundriver_use_magnet"),
       // Both come up with the magnet, after the unlock.
       .then = {Take("get_whitekey"), Take("get_ancestorsportrait")},
       .reaction = {.sound = "aud_magnet_hh"}},
      {.event = "use_hatchring",
       .room_end = {AtFrame("anm_basementcorridor_use_hatchring", 500), GateOn(kHatchExit),
                    Glow("grm_basementcorridor_torturechamber_focus")},
       .reaction = {.sound = "aud_hatchring_hh"}},
  };
}

// The scene's gate goes whichever part is finished last. If the win comes first, its end finds the
// thorns not done and leaves the gate; the thorns' end later finds both done and deletes it. If
// the thorns come first, SceneGateEnd() finds no win, and the win's end does the deletion. With
// only one of the two handlers, one of these orders would leave the gate standing.
std::vector<HandlerSpec> StoryHandlers() {
  // Each portrait shows a picture of its own, so the three can be used in any order. The search's
  // end is wrapped in When(), so a run of the handler before the win leaves
  // spr_basementcorridor_fakewall_mho in place.
  return {
      {.event = "use_raysportrait",
       .end = {Show("spr_basementcorridor_hofamilyhistory_picture_grangmater")}},
      {.event = "use_grandfathersportrait",
       .end = {Show("spr_basementcorridor_hofamilyhistory_picture_greatgrandfather")}},
      {.event = "use_ancestorsportrait",
       .end = {Show("spr_basementcorridor_hofamilyhistory_picture_ancestor")}},
      {.event = kSearchWin,
       .end = {When(kSearchWin, {Delete("spr_basementcorridor_fakewall_mho")})},
       .check_zone = kFakewall,
       .hint = WinHint(kRoom, kFakewall)},
      {.event = kSceneWin,
       .end = {Delete("spr_basementcorridor_hofamilyhistory_uroboros"),
               When(kSceneThorns, {Delete(kSceneGate)})},
       .while_done = true},
      {.event = kSceneThorns, .end = SceneGateEnd()},
  };
}

std::vector<std::string> Objects() {
  // The static Spec() supplies the search's names, so the list needs no room or search instance.
  std::vector<std::string> objects = OrderedSearch::Objects(FakewallSearch::Spec());
  for (const char* object : {"spr_fakewall_win", "grm_basementcorridor_spiritsroom",
                             "grm_basementcorridor_spiritsroom_focus", kSceneGate})
    objects.push_back(object);
  return objects;
}

}  // namespace

// Joins the tables into the room's one description. It holds a pointer to search_, so it must not
// outlive the room. The rows meet through event names: the six under .events are the six that
// StoryHandlers() handles, so a handler added there should be matched here.
RoomSpec BasementCorridor::Describe() {
  // Designated initialisers must follow the order in which RoomSpec declares its fields; a field
  // moved out of that order does not compile.
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_basementcorridor_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_spiritsroom"},
      .gets = PickUps(),
      .uses = JoinRows(WallAndBenchUses(), RiverAndHatchUses()),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .collectibles =
          {.piece =
               PieceSpec{.number = 5,
                         .zone = kBench,
                         .room_end = {Delete("spr_guardsbench_collect2_patch"),
                                      Delete("spr_basementcorridor_guardsbench_collect2"),
                                      Delete("spr_basementcorridor_guardsbench_collect2_patch")}}},
      .puzzles = {search_.Puzzle()},
      .searches = {{.search = &search_, .item = "inv_landmap", .from = "spr_fakewall_win"}},
      .objects = Objects(),
      .events = {kSearchWin, kSceneWin, kSceneThorns, "use_raysportrait",
                 "use_grandfathersportrait", "use_ancestorsportrait"},
      .texts = OrderedSearch::Texts(FakewallSearch::Spec()),
  };
}

}  // namespace game::level1
