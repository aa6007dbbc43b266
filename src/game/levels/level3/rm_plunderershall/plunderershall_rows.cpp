// The hall's rows: its four zones, the pick-ups with the shard and the
// sticks, the uses with the passage's, the shield's and the door's joints,
// the reactions, the story events' handlers and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_plunderershall/plunderershall.h"

namespace game::level3 {

namespace {

constexpr const char* kRoom = PlunderersHall::kRoom;
constexpr const char* kChandelier = "zz_chandelier3";
constexpr const char* kPassage = "zz_secretpassage3";
constexpr const char* kTapestry = "zz_tapestry";
constexpr const char* kInstruments = MusicInstrumentsSearch::kZone;
constexpr const char* kWinSearch = MusicInstrumentsSearch::kWinEvent;
constexpr const char* kWinGame = "win_mgsymbolsmovement";
// Life of the gate: the shield's joint turns it on, and the handler of kWinGame deletes it, so the
// symbol game is entered from the room only between the two.
constexpr const char* kGameGate = "gmg_plunderershall_mgsymbolsmovement";
// Shown by the shield's joint when the mosaic goes, then played once the game is won. After the
// win it has to be hidden again, which both OpeningAnimation and the pre_open step in Describe do.
constexpr const char* kOpenGame = "anm_plunderershall_func_open_mg";
constexpr const char* kMosaic = "spr_plunderershall_secretpassage3_mosaic";
// One animation holds both the hint segment func_hh_rip and the use segment func_use_rip. The
// door's joint deletes it, so nothing may play it after the door is open.
constexpr const char* kRipper = "anm_tapestry_use_seamripper";
// Shared by the pegs, the strings and the flute, each with its own functions. The end state of a
// later use therefore replaces the frame an earlier one left.
constexpr const char* kInstrument = "anm_musicinstruments3_use";
constexpr const char* kInstrumentHint = "anm_musicinstruments3_hh";
// This place and the horn's are gated on only by use_seamripper, so the door's two items cannot go
// in before the cloth is ripped.
constexpr const char* kApplePlace = "obj_tapestry_use_sacredapple";
constexpr const char* kHornPlace = "obj_tapestry_use_hornofwisdom";
constexpr const char* kGlow = "audio/level1/aud_glow";
// The counted slot the sticks add up in. The same text stands in
// MusicInstrumentsSearch::kRewardSlot and inside the event name use_chandelierstick55, so a change
// here has to be made in both.
constexpr const char* kSticks = "chandelierstick55";

std::vector<ZoneSpec> Zones() {
  return {// In the story the chandelier keeps its gate, so its note stays readable.
          {.zone = kChandelier, .check = ZoneCheck::ExpOnly, .frame = "under_frame"},
          {.zone = kPassage},
          {.zone = kTapestry},
          {.zone = kInstruments, .also = {kWinSearch}, .frame = "under_frame"}};
}

// The item and its copy in the room view are named apart because they often differ:
// rheassignetring lies in the room as "musicinstruments3_glove", which makes the deleted object
// spr_plunderershall_musicinstruments3_glove. zone_end is for what else must go in the zone, such
// as the item's shadow.
GetSpec Get(const char* zone, const char* item, const std::string& copy, EndState zone_end = {}) {
  GetSpec get = ZoneGet(zone, item, {Delete("spr_plunderershall_" + copy)});
  // Assigned, not appended: it replaces any zone_end the row already has, also when the caller
  // passes none.
  get.zone_end = std::move(zone_end);
  return get;
}

GetSpec Stick(const char* zone, const char* item, const std::string& copy) {
  GetSpec get = Get(zone, item, copy);
  // The item keeps its own name and get event but counts into the shared slot: chandelierstick15
  // and chandelierstick25 both go to chandelierstick55, as does the search's reward.
  get.counted = kSticks;
  return get;
}

std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      Get(kChandelier, "chain", "chandelier3_chain", {Delete("anm_chandelier3_chain")}),
      Get(kChandelier, "sacredapple", "chandelier3_apple"),
      Get(kChandelier, "newbowl3", "chandelier3_bowl", {Delete("spr_chandelier3_newbowl3_shadow")}),
      Get(kPassage, "mirrorshard14", "secretpassage3_mirror"),
      Get(kPassage, "tuningpegset", "secretpassage3_pegs",
          {Delete("spr_secretpassage3_tuningpegset_sh")}),
      Get(kPassage, "seamripper", "secretpassage3_seamripper"),
      Stick(kTapestry, "chandelierstick15", "tapestry_horn_15"),
      ZoneGet(kTapestry, "strings", {}),
      Get(kTapestry, "ipscalebase", "tapestry_ipscalebase"),
      Get(kInstruments, "rheassignetring", "musicinstruments3_glove"),
      Get(kInstruments, "ipdecorationstand", "musicinstruments3_dress",
          {Delete("spr_musicinstruments3_ipdecorationstand_sh")}),
      Stick(kInstruments, "chandelierstick25", "musicinstruments3_horn_2"),
  };
  // The rows are patched by position, counted from zero: 3 is mirrorshard14 and 7 is strings. A
  // row put in or taken out above them shifts both, and the flags would then land on other items
  // without any error.
  gets[3].part = true;
  // The strings come with the seam ripper's end, not by a click.
  gets[7].bind = false;
  return gets;
}

// The chandelier's row enables the bowl and the apple, so the tapestry's door, which needs the
// apple, waits for the sticks. The passage's four uses form two pairs, pedal with chain and
// medallion with signet ring; what follows when a pair is complete stands in Joints, and the rows
// here cover one item alone. The 999 of the second pair is the same frame at which its joint
// leaves the two animations.
std::vector<UseSpec> ChandelierAndPassageUses() {
  return {
      ZoneUse(
          {.event = "use_chandelierstick55",
           .zone = kChandelier,
           .zone_end = {Enable("spr_chandelier3_newbowl3"), Enable("spr_chandelier3_sacredapple"),
                        Enable("spr_chandelier3_note"), Enable("spr_chandelier3_collect2")},
           .room_end = {Hide("spr_plunderershall_chandelier3_cap"),
                        Show("spr_plunderershall_chandelier3_horns")},
           .reaction = {.sound = "aud_xx_chandelier"}}),
      HeldUse({.event = "use_pedal",
               .zone = kPassage,
               .room_end = {Show("spr_plunderershall_secretpassage3_pedal")},
               .reaction = {.sound = kGlow}}),
      // Its place squeaks in a bind row.
      HeldUse({.event = "use_chain",
               .zone = kPassage,
               .room_end = {Show("spr_plunderershall_secretpassage3_chain")},
               .reacts = false}),
      // The second of the two takes the shard along when it still lies there.
      HeldUse({.event = "use_rheasmedallion",
               .zone = kPassage,
               .first = {IfDone("use_rheassignetring", {Take("get_mirrorshard14")})},
               .reaction = {.anim = "anm_secretpassage3_rei_hh", .sound = kGlow}},
              999),
      HeldUse({.event = "use_rheassignetring",
               .zone = kPassage,
               .first = {IfDone("use_rheasmedallion", {Take("get_mirrorshard14")})},
               .reaction = {.anim = "anm_secretpassage3_rei_hh", .sound = kGlow}},
              999),
  };
}

// A click on an instrument's or the tapestry's place before its item: a
// segment of the shared hint animation, then its text.
BindSpec SegmentHint(const std::string& place, const std::string& event, const std::string& anim,
                     const std::string& function, const std::string& sound,
                     const std::string& text) {
  // The event is tested at the click, so once the item is used this row does nothing. Input is
  // locked only for the animation, and the text comes after Unlock.
  return {place,
          {IfNotDone(event, {Lock(), PlayFunction(anim, function, sound), Unlock(), Say(text)})}};
}

// Each place bound here belongs to a use row with reacts set to false: chain, seam ripper, pegs,
// strings and flute. The two go together: a use that gets its row here should keep the flag off,
// or the place has two answers to one click. The name chain_squeak must match the hook added in
// PlunderersHall::RegisterHooks.
std::vector<BindSpec> Binds() {
  return {
      // The chain's place squeaks one of three squeaks, at random.
      {"obj_secretpassage3_use_chain",
       {IfNotDone("use_chain",
                  {Lock(), Play("anm_secretpassage3_chain_hh").With({Hook("chain_squeak")}),
                   Unlock(), Say("bbt_secretpassage3_use_chain")})}},
      SegmentHint("obj_tapestry_use_seamripper", "use_seamripper", kRipper, "func_hh_rip",
                  "aud_xx_cloth", "bbt_tapestry_use_seamripper"),
      SegmentHint("obj_musicinstruments3_use_tuningpegset", "use_tuningpegset", kInstrumentHint,
                  "func_hh_pegs", kGlow, "bbt_musicinstruments3_use_tuningpegset"),
      SegmentHint("obj_musicinstruments3_use_strings", "use_strings", kInstrumentHint,
                  "func_hh_string", kGlow, "bbt_musicinstruments3_use_strings"),
      SegmentHint("obj_musicinstruments3_use_flute3", "use_flute3", kInstrumentHint,
                  "func_hh_flute", kGlow, "bbt_musicinstruments3_use_flute3"),
  };
}

// The apple or the horn alone stands in its place; the second opens the door.
UseSpec DoorItem(const std::string& item, const std::string& other) {
  // The name is built from the item, so the animation, the event and the room picture must all
  // follow the same pattern: sacredapple gives anm_tapestry_use_sacredapple, use_sacredapple and
  // spr_plunderershall_tapestry_sacredapple.
  const std::string anim = "anm_tapestry_use_" + item;
  // The frame is set only while the other item is missing. With both used, the door's joint has
  // deleted the two animations, so neither row may touch its own. With the apple alone in,
  // use_hornofwisdom is not done and the apple's animation is put at frame 300.
  return {.event = "use_" + item,
          .zone = kTapestry,
          .zone_end = {Unless("use_" + other, {AtFrame(anim, 300)})},
          .room_end = {Show("spr_plunderershall_tapestry_" + item)},
          .reaction = {.anim = "anm_tapestry_hh_apple_horn", .sound = kGlow}};
}

// The instruments open one another in a fixed order: the pegs turn on the input of the strings'
// place, the strings that of the flute's place, and the flute the search's gate and note. The
// strings come from the tapestry, taken as the last step of use_seamripper. Each zone_end names
// the last function its animate list plays, so a finished use and a restored one look alike;
// use_strings plays two and therefore ends on func_open_vulture, not on func_use_string.
std::vector<UseSpec> TapestryAndInstrumentUses() {
  return {
      {.event = "use_seamripper",
       .zone = kTapestry,
       .zone_end = {FunctionAt(kRipper, "func_use_rip", 300), Enable("spr_tapestry_ipscalebase"),
                    GateOn(kApplePlace), GateOn(kHornPlace)},
       .room_end = {Delete("spr_plunderershall_tapestry_patch"),
                    Show("spr_plunderershall_tapestry_patch_open")},
       .animate = {PlayFunction(kRipper, "func_use_rip", "aud_use_seamripper")},
       .then = {Take("get_strings")},
       .reacts = false},
      DoorItem("sacredapple", "hornofwisdom"),
      DoorItem("hornofwisdom", "sacredapple"),
      {.event = "use_tuningpegset",
       .zone = kInstruments,
       .zone_end = {FunctionAt(kInstrument, "func_use_pegs", 300),
                    InputOn("obj_musicinstruments3_use_strings")},
       .animate = {PlayFunction(kInstrument, "func_use_pegs", "aud_use_tuningpegset")},
       .reacts = false},
      {.event = "use_strings",
       .zone = kInstruments,
       .zone_end = {FunctionAt(kInstrument, "func_open_vulture", 300),
                    InputOn("obj_musicinstruments3_use_flute3"),
                    Enable("spr_musicinstruments3_rheassignetring"),
                    Enable("spr_musicinstruments3_chandelierstick25")},
       .room_end = {Hide("spr_plunderershall_musicinstruments3_cap_close"),
                    Hide("spr_plunderershall_musicinstruments3_vulture_down"),
                    Show("spr_plunderershall_musicinstruments3_cap_open"),
                    Show("spr_plunderershall_musicinstruments3_vulture_up")},
       .animate = {PlayFunction(kInstrument, "func_use_string", "aud_use_strings"),
                   PlayFunction(kInstrument, "func_open_vulture", "aud_chello_open")},
       .reacts = false},
      {.event = "use_flute3",
       .zone = kInstruments,
       .zone_end = {FunctionAt(kInstrument, "func_use_flute_open_mg", 300),
                    GateOn("obj_musicinstruments3_mho"), Enable(MusicInstrumentsSearch::kNote)},
       .room_end = {Hide("spr_plunderershall_musicinstruments3_niche_close")},
       .animate = {PlayFunction(kInstrument, "func_use_flute_open_mg", "aud_use_flute3")},
       .then = {Hook("search_start")},
       .reacts = false},
  };
}

// A joint belongs to a pair of uses that may come in either order. Its animate steps first hide or
// delete the single items' animations, so that they don't show under the joint's own, and its
// zone_end and room_end then give the lasting state. Gates opened here carry the story on: the
// brick frees the pegs and the seam ripper, the shield opens the symbol game, and the door opens
// the way to mediumsroom3.
std::vector<JointSpec> Joints() {
  return {
      // The brick opens once both are in.
      {.uses = {"use_pedal", "use_chain"},
       // Both in their places, the push gone: as a replay leaves it.
       .zone_end = {AtFrame("anm_secretpassage3_use_pedal", 300),
                    AtFrame("anm_secretpassage3_use_chain", 300), Hide("anm_secretpassage3_push"),
                    AtFrame("anm_secretpassage3_open_brick", 300),
                    GateOn("spr_secretpassage3_tuningpegset"),
                    GateOn("spr_secretpassage3_seamripper"), Enable("spr_secretpassage3_note")},
       .room_end = {MoveTo("spr_plunderershall_secretpassage3_cap", 577, 638)},
       .animate = {Set({Show("anm_secretpassage3_push"), Hide("anm_secretpassage3_use_pedal"),
                        Hide("anm_secretpassage3_use_chain")}),
                   Play("anm_secretpassage3_push", "aud_see_mechanism"),
                   Play("anm_secretpassage3_open_brick")}},
      // The shield bursts into the symbol ring.
      {.uses = {"use_rheasmedallion", "use_rheassignetring"},
       .zone_end = {AtFrame("anm_secretpassage3_use_rheasmedallion", 999),
                    AtFrame("anm_secretpassage3_use_rheassignetring", 999),
                    Hide("anm_secretpassage3_rei_hh"), Hide("anm_secretpassage3_shield_boom")},
       .room_end = {GateOn(kGameGate), Hide(kMosaic), Show(kOpenGame)},
       .animate = {Set({Hide("anm_secretpassage3_use_rheasmedallion"),
                        Hide("anm_secretpassage3_use_rheassignetring"),
                        Hide("anm_secretpassage3_rei_hh")}),
                   Play("anm_secretpassage3_shield_boom", "aud_glass_crash")},
       .then = {Goto("mg_mgsymbolsmovement")}},
      // The demon's door to the medium's room.
      {.uses = {"use_sacredapple", "use_hornofwisdom"},
       .zone_end = {AtFrame("anm_tapestry_open_door", 999), Delete("anm_tapestry_hh_apple_horn"),
                    Delete(kRipper), Delete("anm_tapestry_use_sacredapple"),
                    Delete("anm_tapestry_use_hornofwisdom")},
       .room_end = {Delete("spr_plunderershall_tapestry_door_close"),
                    Show("spr_plunderershall_tapestry_door_open"),
                    GateOn("grm_plunderershall_mediumsroom3"),
                    Glow("grm_plunderershall_mediumsroom3_focus")},
       .animate = {Set({Delete(kRipper), Delete("anm_tapestry_hh_apple_horn"),
                        Delete("anm_tapestry_use_hornofwisdom"),
                        Delete("anm_tapestry_use_sacredapple")}),
                   Play("anm_tapestry_open_door", "aud_anim_demon_door")}},
  };
}

// The search's win has a second part outside these rows: DeleteFinds, subscribed to the same event
// in Init before the rows' handlers are laid. The symbol game's win opens the way to Rhea's room
// and drops the game's gate.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = kWinGame,
       .end = {Delete(kGameGate), GateOn("grm_plunderershall_rheasroom"),
               Glow("grm_plunderershall_rheasroom_focus")},
       .while_done = true},
      {.event = kWinSearch, .check_zone = kInstruments, .hint = WinHint(kRoom, kInstruments)},
  };
}

// From the symbol ring's win until Rhea's room is first entered.
Steps OpeningAnimation() {
  // The picture must be shown first, since pre_open hides it once the game is won, and hidden
  // last, so that the open ring doesn't stay over the room. Lock and Unlock enclose just the
  // playing.
  return {Set({Show(kOpenGame)}), Lock(), Play(kOpenGame, "aud_win_mgsymbolsmovement"),
          Set({Hide(kOpenGame)}), Unlock()};
}

}  // namespace

// Gathers the tables above into one description of the room. The search is passed by address and
// is a member of this room, so the description must not outlive it. Its objects and texts come
// from static functions, which need no running search. In pre_open the mosaic and the opening
// animation are hidden after the win, because the shield's joint leaves the animation shown; the
// pending check on opn_rheasroom can still play it. The reward's slot and picture are taken from
// the search's constants to keep them equal to its own.
RoomSpec PlunderersHall::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/level3/aud_plunderershall_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_castlewall",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_plunderershall_open",
                      .closes = {"rm_castlewall"},
                      .then = {Music("audio/aud_danger_3_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(ChandelierAndPassageUses(), TapestryAndInstrumentUses()),
      .use_reactions = true,
      .joints = Joints(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_secretpassage3_note"}, {.picture = "spr_chandelier3_note"}},
      .binds = Binds(),
      .collectibles =
          {.piece = PieceSpec{.number = 16,
                              .zone = kChandelier,
                              .room_end = {Delete("spr_plunderershall_chandelier3_collect2")}},
           .item = CollectibleSpec{.event = "get_collect_item_3_1",
                                   .room_end = {Delete("spr_plunderershall_collect_patch")}}},
      .open_checks = {FirstVisitBlock(), Pending(kWinGame, "opn_rheasroom", OpeningAnimation())},
      .pre_open = {IfDone(kWinGame, {Set({Hide(kMosaic), Hide(kOpenGame)})})},
      .searches = {{.search = &search_,
                    .counted = MusicInstrumentsSearch::kRewardSlot,
                    .from = MusicInstrumentsSearch::kRewardPicture}},
      .objects = JoinRows(
          MusicInstrumentsSearch::Objects(),
          std::vector<std::string>{"obj_plunderershall_gates", "grm_plunderershall_castlewall",
                                   "grm_plunderershall_castlewall_focus"}),
      .events = {"opn_rheasroom", kWinGame},
      .texts = OrderedSearch::Texts(MusicInstrumentsSearch::Spec()),
  };
}

}  // namespace game::level3
