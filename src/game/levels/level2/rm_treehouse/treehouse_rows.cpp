// The tree house's rows: four zones, their pick-ups and uses, the place
// reactions, the nest box's gate, the collectibles, the dark first entry,
// the checks of Open and the outro that ends the chapter.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_treehouse/treehouse.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = TreeHouse::kRoom;
constexpr const char* kStove = "zz_stove2";
constexpr const char* kCells = "zz_cells2";
constexpr const char* kSleeping = "zz_sleepingplace2";
// Both names come from SymbolPairs by way of the class, so the rows and the pairs' own code share
// one zone and one win event.
constexpr const char* kTrunk = TreeHouse::kTrunk;
constexpr const char* kWin = TreeHouse::kPairsWin;
// Turned on by use_birdsleg and deleted by the handler of win_honest: the two rows must name the
// same gate.
constexpr const char* kSceneGate = "gho_treehouse_honest";
constexpr const char* kSceneWin = "win_honest";
// Entrance shows, activates and plays this video, and the first visit's end state in Describe
// deletes it.
constexpr const char* kOpening = "vid_treehouse_open";
// One animation with two functions: use_forcers belongs to the tongs' use, xx_case to the cage's
// reaction in OwnReactions.
constexpr const char* kCage = "anm_cells2_use_dentiststongs";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kNote = "spr_sleepingplace2_note";

// The trunk's row names the win in `also`, because none of the pick-up or use rows below carries
// that event.
std::vector<ZoneSpec> Zones() {
  return {{.zone = kStove},
          {.zone = kCells},
          // In the story its gate stays: the note can always be read again.
          {.zone = kSleeping, .check = ZoneCheck::ExpOnly},
          {.zone = kTrunk, .also = {kWin}, .frame = "under_frame"}};
}

// A copied pick-up with the part flag set on top. The three glass parts of this room, 26, 36 and
// 46, go through here, so that the flag is not forgotten on one of them.
GetSpec GlassPart(const std::string& zone, const std::string& item) {
  GetSpec get = CopiedGet(zone, item);
  get.part = true;
  return get;
}

std::vector<GetSpec> PickUps() {
  // Built ahead of the list because it needs a `then`, which is set on the finished row. The magic
  // collar's hook runs this same get_woodspirit by name.
  GetSpec spirit = ZoneGet(kStove, "woodspirit", {});
  spirit.then = {Say("bbt_treetrunk2_get_woodspirit")};
  // The braces make an initializer list, whose elements are copied into the vector; the move saves
  // only the copy into the list.
  return {
      CopiedGet(kStove, "dentiststongs", "forceps"),
      std::move(spirit),
      ZoneGet(kStove, "rightlever", {}),
      CopiedGet(kCells, "stonewing"),
      GlassPart(kCells, "stainedglasspart26"),
      CopiedGet(kCells, "sharpclaw"),
      ZoneGet(kSleeping, "ovenhandle", {}),
      GlassPart(kSleeping, "stainedglasspart36"),
      CopiedGet(kSleeping, "squirrelfigurine"),
      CopiedGet(kSleeping, "guardsnose"),
      CopiedGet(kTrunk, "birdsleg"),
      CopiedGet(kTrunk, "iptar"),
      GlassPart(kTrunk, "stainedglasspart46"),
  };
}

// The oven handle and the collar each enable the wood spirit under a test of the other, so its
// sprite needs both uses done, whichever end state is applied first. With the handle alone, the
// collar's place and the right lever are enabled but the spirit is not. The bird's leg turns on
// the scene's gate as it deletes gzz_treehouse_cells2, and then takes stained glass part 26, so
// that this pick-up is not left behind in the zone.
std::vector<UseSpec> StoveAndCellsUses() {
  // The collar's animation shows and activates this video and its end state hides it again, so the
  // name has to stay the same in both places.
  constexpr const char* kCollarVideo = "vid_stove2_use_magiccollar";
  return {
      {.event = "use_ovenhandle",
       .zone = kStove,
       .anim = "anm_stove2_open_door",
       .zone_end = {Delete("gfx_stove2_use_ovenhandle"), AtFrame("anm_stove2_open_door", 999),
                    Enable("obj_stove2_use_magiccollar"),
                    When("use_magiccollar", {Enable("spr_stove2_woodspirit")}),
                    Enable("spr_stove2_rightlever")},
       .room_end = {Delete("spr_treehouse_stove2_close_door"),
                    Show("spr_treehouse_stove2_open_door")},
       .reaction = {.anim = "anm_stove2_door_hh", .sound = "", .also = {Sfx(kGlow)}}},
      // The lizard's own reaction swaps it with its rest pose: a bind row.
      {.event = "use_magiccollar",
       .zone = kStove,
       .hide = {"anm_stove2_idle_lizard"},
       // The lizard left with the collar, and the video is over: a reload
       // shows the stove as play left it.
       .zone_end = {When("use_ovenhandle", {Enable("spr_stove2_woodspirit")}),
                    Hide("anm_stove2_idle_lizard"), Hide(kCollarVideo)},
       .room_end = {Delete("spr_treehouse_stove2_lizard")},
       .animate = {Set({Show(kCollarVideo), Activate(kCollarVideo)}),
                   Sfx("audio/level2/aud_use_magiccollar_treehouse"), Video(kCollarVideo)},
       .first = {Take("get_rightlever")},
       .then = {Hook("take_woodspirit")},
       .reacts = false},
      // The cage's reaction plays a function of the use's own animation.
      {.event = "use_dentiststongs",
       .zone = kCells,
       .zone_end = {FunctionAt(kCage, "use_forcers", 999), Enable("spr_cells2_stonewing"),
                    Enable("spr_cells2_sharpclaw")},
       .room_end = {Delete("spr_treehouse_cells2_left_cell_close"),
                    Show("spr_treehouse_cells2_left_cell_open"),
                    MoveTo("spr_treehouse_cells2_stonewing", 773, 450),
                    MoveTo("spr_treehouse_cells2_sharpclaw", 779, 445)},
       .animate = {PlayFunction(kCage, "use_forcers", "aud_use_dentiststongs_treehouse")},
       .reacts = false},
      // The cell door opens on the nest box: the zone is left for its scene.
      ZoneUse({.event = "use_birdsleg",
               .zone = kCells,
               .room_end = {Delete("spr_treehouse_cells2_birdsleg_empty"),
                            Delete("spr_treehouse_cells2_close_door"),
                            Show("spr_treehouse_cells2_open_door"), Delete("gzz_treehouse_cells2"),
                            GateOn(kSceneGate)},
               .then = {Take("get_stainedglasspart26")},
               .reaction = {.sound = "", .also = {Sfx(kGlow)}}},
              999),
  };
}

// Both uses feed other zones. The wooden pattern enables the oven handle, which use_ovenhandle
// needs at the stove; the sharp claw, itself enabled by the tongs' use in the cells, enables the
// squirrel figurine, one of the two the trunk needs. Renaming an item here means following it into
// those rows.
std::vector<UseSpec> SleepingPlaceUses() {
  return {
      ZoneUse({.event = "use_sharpclaw",
               .zone = kSleeping,
               .zone_end = {Enable("spr_sleepingplace2_squirrelfigurine"),
                            Enable("spr_sleepingplace2_guardsnose")},
               .room_end = {Visible("spr_treehouse_sleepingplace2_split", true),
                            Visible("spr_treehouse_sleepingplace2_guardsnose", true),
                            Visible("spr_treehouse_sleepingplace2_squirrelfigurine", true)},
               .reaction = {.sound = "aud_xx_fabric"}}),
      ZoneUse({.event = "use_woodenpattern",
               .zone = kSleeping,
               .zone_end = {Enable("spr_sleepingplace2_ovenhandle"),
                            Enable("spr_sleepingplace2_collect2"), InputOn(kNote)},
               .room_end = {Visible("spr_treehouse_sleepingplace2_open", true),
                            Visible("spr_treehouse_sleepingplace2_collect2", true)},
               .reaction = {.sound = "aud_xx_wood_stash"}}),
  };
}

// The second figurine, with the tar still in the trunk, takes the tar first
// and opens the lever after its own animation.
UseSpec Figurine(const std::string& item, const std::string& other) {
  // For the item "owlfigurine" with the other "squirrelfigurine", the event is use_owlfigurine and
  // this name is use_squirrelfigurine; the second call swaps them.
  const std::string other_use = "use_" + other;
  constexpr const char* kLever = "anm_treetrunk2_open_lever";
  // Every step that belongs to the pair of figurines hangs on `other_use`, and the two calls
  // mirror each other, so either order ends alike. The first figurine in shows only itself in the
  // room; the second also brings the lever, the bird's leg and stained glass part 46. Without the
  // tests, one figurine alone would open the lever and take the tar.
  return ZoneUse(
      {.event = "use_" + item,
       .zone = kTrunk,
       .zone_end = {When(other_use,
                         {Enable("spr_treetrunk2_birdsleg"),
                          Enable("spr_treetrunk2_stainedglasspart46"), AtFrame(kLever, 300)})},
       .room_end = {When(other_use, {Show("spr_treehouse_treetrunk2_lever"),
                                     Show("spr_treehouse_treetrunk2_birdsleg"),
                                     Show("spr_treehouse_treetrunk2_stainedglasspart46")}),
                    Show("spr_treehouse_treetrunk2_" + item)},
       .animate = {Play("anm_treetrunk2_use_" + item, "aud_use_" + item + "_treehouse"),
                   IfDone(other_use, {Play(kLever, "aud_chain_stuff")})},
       .first = {IfDone(other_use, {Take("get_iptar")})},
       .reaction = {.sound = "aud_xx_metal_squeak"}});
}

std::vector<UseSpec> TrunkUses() {
  // The wood spirit's `then` runs the hook pairs_start, which TreeHouse registers under that exact
  // string and which starts the symbol pairs. The bird's leg that the figurines release goes on to
  // the cell door's use in StoveAndCellsUses.
  return {
      Figurine("owlfigurine", "squirrelfigurine"),
      ZoneUse({.event = "use_woodspirit",
               .zone = kTrunk,
               .room_end = {Show("spr_treehouse_treetrunk2_woodspirit")},
               .then = {Hook("pairs_start")},
               .reaction = {.sound = "", .also = {Sfx(kGlow)}}}),
      Figurine("squirrelfigurine", "owlfigurine"),
  };
}

// These two stand in for the ready-made reactions: the uses of the collar and the tongs set
// `reacts` to false. Putting that back to true while these rows stay would give those places two
// reactions.
std::vector<BindSpec> OwnReactions() {
  constexpr const char* kLizard = "anm_stove2_lizard_hh";
  constexpr const char* kResting = "anm_stove2_idle_lizard";
  // The lizard's two poses are swapped in one Set before the animation and swapped back in another
  // after it, so that they are not seen together. The text follows Unlock, outside the locked
  // stretch.
  return {
      {"obj_stove2_use_magiccollar",
       {Set({Show(kLizard), Hide(kResting)}), Lock(), Play(kLizard, "aud_xx_lizard"),
        Set({Hide(kLizard), Show(kResting)}), Unlock(), Say("bbt_stove2_use_magiccollar")}},
      // The cage keeps this function until the tongs' use plays its own.
      {"obj_cells2_use_dentiststongs",
       {Lock(), PlayFunction(kCage, "xx_case", "aud_xx_cage"), Unlock(),
        Say("bbt_cells2_use_dentiststongs")}},
  };
}

std::vector<HandlerSpec> StoryHandlers() {
  // The gate goes only while win_honest is done, so entering the nest box's scene without winning
  // it does not take the gate away.
  return {{.event = kWin, .check_zone = kTrunk, .hint = WinHint(kRoom, kTrunk)},
          {.event = kWin, .owner = kTrunk},
          {.event = kSceneWin, .end = {Delete(kSceneGate)}, .while_done = true}};
}

// The first entry: the room dark until the video plays in place, without
// skip, while its colour comes up.
Steps Entrance() {
  // The picture is shown and activated before Video plays it, and the light's track runs
  // alongside, so that the colour rises during the video and not ahead of it. The event
  // opn_treehouse is fired last: Describe darkens the room for as long as it is not done, so an
  // entrance that stops early has not yet fired it.
  return {Lock(),
          Set({Show(kOpening), Activate(kOpening)}),
          Sfx("audio/level2/aud_see_crows"),
          Music("audio/aud_danger_moment1_mus"),
          Tracks(kRoom, "light_up").Along(),
          Video(kOpening),
          Unlock(),
          Fire("opn_treehouse")};
}

// A chapter end cut short plays again at the next entry.
std::vector<OpenCheck> OpenChecks() {
  // Each check pairs an event that has happened with the one that should follow. The first marks
  // see_afterhonest itself, so the change of music comes once; the second leaves see_outro2 to the
  // cut scene, whose own spec carries that event.
  return {Pending(kSceneWin, "see_afterhonest",
                  {MarkDone("see_afterhonest"), Music("audio/aud_danger_1_mus")}),
          Pending(kWin, "see_outro2", {CutScene("outro")})};
}

CutSceneRow Outro() {
  // The name is what CutScene("outro") looks for, both in the steps that TreeHouse::Init hands to
  // the symbol pairs and in the check of Open. The room's colour goes to 0 before the chapter
  // ends, so that the lit room does not stay behind the finished video.
  return {
      .name = "outro",
      .spec = {.event = "see_outro2",
               .video = "vid_treehouse_outro",
               .tracks = {{"sfx", "audio/level2/aud_outro"}, {"voc", "audio/level2/aud_outro_voc"}},
               .ambience = {"audio/level2/aud_treehouse_env"}},
      .after_done = {Colour(kRoom, 0.0)},
      .then = {EndChapter(TreeHouse::kNextChapter, TreeHouse::kNextRoom)}};
}

std::vector<std::string> Objects() {
  std::vector<std::string> objects = {"grm_treehouse_forest2",      "gzz_treehouse_treetrunk2",
                                      "spr_treetrunk2_mho",         "spr_treetrunk2_crop_black",
                                      "obj_treetrunk2_anims",       "anm_treehouse_collect",
                                      "spr_treehouse_collect_patch"};
  // Six pairs with two suffixes give twelve sprites. The names come from SymbolPairs, so this list
  // follows the puzzle's count and naming by itself.
  for (int pair = 1; pair <= SymbolPairs::kPairs; ++pair)
    for (int suffix : {1, 2}) objects.push_back(SymbolPairs::Sprite(pair, suffix));
  // Gives miniho1 to miniho7, one more than there are pairs, so this bound cannot be replaced by
  // kPairs.
  for (int step = 1; step <= 7; ++step)
    objects.push_back("anm_treetrunk2_miniho" + std::to_string(step));
  return objects;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  // Gives tsk_treetrunk2_1 to tsk_treetrunk2_6, one text for each pair.
  for (int pair = 1; pair <= SymbolPairs::kPairs; ++pair)
    texts.push_back("tsk_treetrunk2_" + std::to_string(pair));
  // The note's row in Describe names only its picture, so its text is listed here.
  texts.push_back("bbt_sleepingplace2_note");
  return texts;
}

}  // namespace

RoomSpec TreeHouse::Describe() {
  // The fields must keep the order in which RoomSpec declares them, as designated initializers
  // require. The puzzle goes in as a pointer into this room's `pairs_` member, so the spec's
  // puzzle entry is good only as long as the room lives.
  return {
      .room = kRoom,
      .ambience = {"audio/level2/aud_treehouse_env"},
      .zones = Zones(),
      // The dark first entry.
      .first_visit = {.from = "rm_forest2",
                      .hint = OpeningHint::AtExit,
                      .end = {Delete(kOpening)},
                      .entrance = {Sequence("entrance")}},
      .gets = PickUps(),
      .uses = JoinRows(StoveAndCellsUses(), SleepingPlaceUses(), TrunkUses()),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .notes = {{.picture = kNote}},
      .binds = OwnReactions(),
      .collectibles = {.piece =
                           PieceSpec{.number = 12,
                                     .zone = kSleeping,
                                     .room_end = {Delete("spr_treehouse_sleepingplace2_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_2_2",
                                               .room_end = {Delete("spr_treehouse_collect_patch"),
                                                            Delete("anm_treehouse_collect")}}},
      .open_checks = OpenChecks(),
      .puzzles = {pairs_.Puzzle()},
      // The win's own room step, which no walkthrough row names.
      .puzzle_wins = {{.event = kPairsWin, .zone = kTrunk, .in_room = {CheckZone(kTrunk)}}},
      .pre_open = {IfNotDone("opn_treehouse", {Colour(kRoom, 0.0)})},
      .cut_scenes = {Outro()},
      .sequences = {{"entrance", Entrance()}},
      .objects = Objects(),
      .events = {kSceneWin, "see_outro2"},
      .texts = Texts(),
  };
}

}  // namespace game::level2
