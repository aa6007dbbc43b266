// The corridor's tables: zones, pick-ups, uses, reactions and the handlers
// of the portraits, the family-history scene and its thorns part.
#include <string>
#include <vector>

#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

// Builds the corridor's tables and joins them into the one RoomSpec that Describe returns. A row
// ties an event to the objects it changes, mostly as lists of actions on named objects for the
// zone and for the room view. The rows depend on each other through these names: the end of one
// use enables the pictures that later pick-ups take, or turns on the input of the next use. The
// names are plain strings, so the compiler does not notice when one is changed in one table and
// not in the others.
constexpr const char* kBench = "zz_guardsbench";
constexpr const char* kRiver = "zz_undergroundriver";
constexpr const char* kThorns = "thorns44";
constexpr const char* kSceneGate = "gho_basementcorridor_hofamilyhistory";
constexpr const char* kSceneWin = "win_hofamilyhistory";
constexpr const char* kSceneThorns = "get_thorns34";
constexpr const char* kHatchExit = "grm_basementcorridor_torturechamber";

// The scene's gate goes once both its win and its thorns part are done.
EndState SceneGateEnd() { return {When(kSceneWin, {When(kSceneThorns, {Delete(kSceneGate)})})}; }

// An empty room_pic means the pick-up has no picture in the room view, and room_end then stays
// empty instead of holding a Delete with no name. The river's pick-ups use this form.
GetSpec Get(std::string event, std::string zone, std::string pickup, std::string room_pic = {}) {
  GetSpec get{.event = std::move(event), .zone = std::move(zone), .pickup = std::move(pickup)};
  if (!room_pic.empty()) get.room_end = {Delete(std::move(room_pic))};
  return get;
}

// Both thorns of this room are counted under the shared name thorns44, while each keeps its own
// event and picture: get_thorns14 and get_thorns24 add to the same count.
GetSpec Thorns(std::string event, std::string zone, std::string pickup, std::string room_pic) {
  GetSpec get = Get(std::move(event), std::move(zone), std::move(pickup), std::move(room_pic));
  get.counted = kThorns;
  return get;
}

// The search leads the hint to the false wall's gate while its zone is shut.
HintRecord SearchHint() {
  // StoryHandlers attaches this record to the search's win event, next to the check of the same
  // zone.
  HintRecord hint;
  hint.type = "win";
  hint.room = BasementCorridor::kRoom;
  hint.zz = BasementCorridor::kFakewall;
  hint.zz_gate = "gzz_basementcorridor_fakewall";
  return hint;
}

}  // namespace

// The event lists must name the same events as the rows of PickUps and the two use tables. The
// bench also carries piece 5, the number that Describe gives to its PieceSpec. The river is the
// one zone with hooks, and they capture this, so they must not outlive the room.
std::vector<ZoneSpec> BasementCorridor::Zones() {
  return {
      {.zone = kFakewall,
       .events = {kSearchWin, "get_detectivestoken", "get_stashhandle", "get_thorns24",
                  "use_woodengear", "use_irontongs"}},
      {.zone = kBench,
       .events = {"get_alcohol", "get_raysportrait", "get_grandfathersportrait", "get_thorns14",
                  "get_magnet", "use_detectivestoken", "use_stashhandle"},
       .piece = 5},
      {.zone = kRiver,
       .events = {"get_crownpetal", "get_whitekey", "get_ancestorsportrait", "get_ironbeam",
                  "use_eternalpresence", "use_magnet"},
       .hooks = {.Open = [this] { RiverOpened(); }, .Close = [this] { RiverClosed(); }}},
  };
}

std::vector<GetSpec> BasementCorridor::PickUps() {
  // The beam is built apart from the list because it is the one pick-up with a follow-up, which
  // Get has no parameter for.
  GetSpec beam = Get("get_ironbeam", kRiver, "spr_undergroundriver_ironbeam");
  // The text and the key task belong to the click; a replay shows neither.
  beam.then = [this] {
    Bbt("bbt_undergroundriver_get_ironbeam");
    KeyTask("task1_12");
  };
  // Many of these pictures are enabled by the end state of a use. The gear does it for the stash
  // handle and thorns24, the detective's token for Ray's portrait and the magnet, the stash handle
  // for the grandfather's portrait and the alcohol, the magnet for the white key and the
  // ancestor's portrait, and the eternal presence for the beam. When a picture is renamed here,
  // its Enable in the use tables has to follow.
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

// The wall's two uses form a chain: the gear's end state turns on the input of the tongs' place
// and shows the tongs' own animation, and the tongs' follow-up starts the search. The bench's two
// uses do not refer to each other; each enables its own two pictures. The _hh animations in the
// hide lists are the ones Reactions plays at the same places, so a use takes its reaction's
// animation off the screen.
std::vector<UseSpec> BasementCorridor::WallAndBenchUses() {
  return {
      {.event = "use_woodengear",
       .zone = kFakewall,
       .hide = {"anm_fakewall_woodengear_hh"},
       .zone_end = {Show("anm_fakewall_irontongs_hh"), Enable("spr_fakewall_stashhandle"),
                    Enable("spr_fakewall_thorns24"), InputOn("obj_fakewall_use_irontongs"),
                    Delete("anm_fakewall_use_woodengear"), Delete("anm_fakewall_woodengear_hh"),
                    Delete("obj_fakewall_use_woodengear")},
       .room_end = {Delete("spr_basementcorridor_fakewall_gear"),
                    Delete("spr_basementcorridor_fakewall_lock")}},
      {.event = "use_irontongs",
       .zone = kFakewall,
       // The gear's animation is gone already: the gear's own end deletes it.
       .hide = {"anm_fakewall_irontongs_hh"},
       .zone_end = {AtFrame("anm_fakewall_use_irontongs", 999),
                    InputOn("anm_fakewall_use_irontongs"), Delete("anm_fakewall_irontongs_hh"),
                    Delete("obj_fakewall_use_irontongs")},
       .room_end = {Delete("spr_basementcorridor_fakewall_lattence")},
       // What still lies in the wall comes out before the tongs go in.
       .first = Gets({"get_stashhandle", "get_thorns24"}),
       .then = [this] { MiniHoStart(); }},
      {.event = "use_detectivestoken",
       .zone = kBench,
       .hide = {"anm_guardsbench_detectivestoken_hh", "spr_guardsbench_static_bolts"},
       .zone_end = {AtFrame("anm_guardsbench_use_detectivestoken", 300),
                    Enable("anm_guardsbench_use_detectivestoken"),
                    Enable("spr_guardsbench_raysportrait"), Enable("spr_guardsbench_magnet"),
                    Delete("spr_guardsbench_static_bolts"),
                    Delete("vid_guardsbench_use_detectivestoken"),
                    Delete("anm_guardsbench_detectivestoken_hh"),
                    Delete("obj_guardsbench_use_detectivestoken")},
       .room_end = {Delete("spr_basementcorridor_guardsbench_bench_back")},
       .animate = TokenIntoBench()},
      {.event = "use_stashhandle",
       .zone = kBench,
       .hide = {"anm_guardsbench_stashhandle_hh"},
       .zone_end = {AtFrame("anm_guardsbench_use_stashhandle", 300),
                    Enable("anm_guardsbench_use_stashhandle"),
                    Enable("spr_guardsbench_grandfathersportrait"),
                    Enable("spr_guardsbench_alcohol"), Hide("anm_guardsbench_stashhandle_hh"),
                    Delete("obj_guardsbench_use_stashhandle")},
       .room_end = {Show("spr_basementcorridor_guardsbench_cap_open"),
                    Delete("spr_basementcorridor_guardsbench_cap_closed")}},
  };
}

// The water is handed on from video to video, and the end states expect the magnet first although
// its row stands second. The magnet deletes static1 and shows static2; the eternal presence
// deletes static2 and shows static3. Run the other way round, the magnet's end would name a
// static2 that had already been deleted. The hatch ring belongs to no zone: its changes are all in
// the room view, where it turns on the gate to the torture chamber.
std::vector<UseSpec> BasementCorridor::RiverAndHatchUses() {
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
                    Delete("anm_undergroundriver_eternalpresence_hh"),
                    Delete("obj_undergroundriver_use_eternalpresence")},
       .room_end = {Show("spr_basementcorridor_undergroundriver_bottle")},
       .animate = WaterMagic()},
      {.event = "use_magnet",
       .zone = kRiver,
       .hide = {"anm_undergroundriver_magnet_hh"},
       .zone_end =
           {Show("vid_undergroundriver_water_static2"),
            Activate("vid_undergroundriver_water_static2"), Enable("spr_undergroundriver_whitekey"),
            Enable("spr_undergroundriver_ancestorsportrait"),
            Delete("vid_undergroundriver_water_static1"), Delete("vid_undergroundriver_use_magnet"),
            Delete("anm_undergroundriver_magnet_hh"), Delete("obj_undergroundriver_use_magnet")},
       .animate = MagnetIntoRiver(),
       // Both come up with the magnet, after the unlock.
       .then =
           [this] {
             // RunGet finds both pick-ups by event name, so their rows in PickUps are still needed
             // although the magnet collects them. The magnet's zone_end enables the two pictures.
             RunGet("get_whitekey");
             RunGet("get_ancestorsportrait");
           }},
      {.event = "use_hatchring",
       .room_end = {AtFrame("anm_basementcorridor_use_hatchring", 500), GateOn(kHatchExit),
                    Glow("grm_basementcorridor_torturechamber_focus"),
                    Delete("obj_basementcorridor_use_hatchring")}},
  };
}

// Each row answers at a place that one of the use tables deletes in its end state, so the place
// goes together with its use. The animations are the same ones that the uses hide.
std::vector<ReactionSpec> BasementCorridor::Reactions() const {
  const auto row = [](std::string place, std::string anim, std::string sound) {
    // The text's name is the place's name with its first four characters, "obj_", replaced:
    // obj_fakewall_use_woodengear gives bbt_fakewall_use_woodengear. A place must therefore begin
    // with a four-character prefix; substr throws on a string shorter than four.
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  return {
      row("obj_fakewall_use_woodengear", "anm_fakewall_woodengear_hh", "aud_xx_wood_gears"),
      row("obj_fakewall_use_irontongs", "anm_fakewall_irontongs_hh", "aud_xx_lattice2"),
      row("obj_guardsbench_use_detectivestoken", "anm_guardsbench_detectivestoken_hh", "aud_glow"),
      row("obj_guardsbench_use_stashhandle", "anm_guardsbench_stashhandle_hh", "aud_xx_hatch2"),
      row("obj_undergroundriver_use_eternalpresence", "anm_undergroundriver_eternalpresence_hh",
          "aud_glow"),
      row("obj_undergroundriver_use_magnet", "anm_undergroundriver_magnet_hh", "aud_magnet_hh"),
      row("obj_basementcorridor_use_hatchring", "anm_basementcorridor_hatchring_hh",
          "aud_hatchring_hh"),
  };
}

// The three portrait events have no row in this room's use tables; the corridor only answers them
// by showing the matching picture. The other three events are the search's win, the scene's win
// and the scene's thorns part.
std::vector<HandlerSpec> BasementCorridor::StoryHandlers() const {
  // The scene's win and its thorns part can come in either order, so both handlers carry the
  // gate's condition. If the win comes first, the thorns condition still fails and the gate stays;
  // the thorns handler then finds both done and deletes it. In the other order the win's handler
  // does it. The index 0 takes the single action SceneGateEnd returns, so an action added there
  // would reach the thorns handler but not the win's.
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
       .hint = SearchHint()},
      {.event = kSceneWin,
       .end = {When(kSceneWin, {Delete("spr_basementcorridor_hofamilyhistory_uroboros")}),
               SceneGateEnd()[0]}},
      {.event = kSceneThorns, .end = SceneGateEnd()},
  };
}

RoomSpec BasementCorridor::Describe() {
  std::vector<UseSpec> uses = WallAndBenchUses();
  // The list returned by the call lives until the loop ends, so its rows can be moved out instead
  // of copied. The river and hatch rows come after those of the wall and the bench.
  for (UseSpec& use : RiverAndHatchUses()) uses.push_back(std::move(use));
  std::vector<std::string> objects = {"spr_fakewall_over_map",
                                      "spr_fakewall_win",
                                      "vid_guardsbench_use_detectivestoken",
                                      "anm_guardsbench_use_detectivestoken",
                                      "anm_undergroundriver_use_eternalpresence",
                                      "vid_undergroundriver_use_eternalpresence",
                                      "vid_undergroundriver_use_magnet",
                                      "vid_undergroundriver_water_static1",
                                      "grm_basementcorridor_spiritsroom",
                                      "grm_basementcorridor_spiritsroom_focus",
                                      kSceneGate};
  // Each search task adds one object here and one text below, both taken from SearchTasks, so a
  // task added there is declared in both lists without a change here.
  for (const std::string& task : SearchTasks()) objects.push_back(SearchObject(task));
  // The beam's text is named by hand because it appears only inside the callback in PickUps, where
  // no reader of the table can see it.
  std::vector<std::string> texts = {"bbt_undergroundriver_water_magic",
                                    "bbt_undergroundriver_get_ironbeam"};
  for (const std::string& task : SearchTasks()) texts.push_back("tsk_fakewall_" + task);
  // The puzzle list holds the address of the member search_, so the spec must not be used after
  // the room is gone. The events list repeats the six events of StoryHandlers, and a handler added
  // there needs its event here as well. The three local lists are moved into the spec and are not
  // read again.
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_basementcorridor_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_spiritsroom"},
      .gets = PickUps(),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .handlers = StoryHandlers(),
      .piece = PieceSpec{.number = 5,
                         .zone = kBench,
                         .room_end = {Delete("spr_guardsbench_collect2_patch"),
                                      Delete("spr_basementcorridor_guardsbench_collect2"),
                                      Delete("spr_basementcorridor_guardsbench_collect2_patch")}},
      .puzzles = {&search_},
      .objects = std::move(objects),
      .events = {kSearchWin, kSceneWin, kSceneThorns, "use_raysportrait",
                 "use_grandfathersportrait", "use_ancestorsportrait"},
      .texts = std::move(texts),
  };
}

}  // namespace game::level1
