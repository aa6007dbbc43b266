// The sky square's rows: three zones, their pick-ups and uses, the place
// reactions, the spirit taken from the tree, the whip into the fight,
// Theresa's dialogue, the checks of Open and the outro that ends the story.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_skysquare/skysquare.h"

namespace game::level3 {

namespace {

// The rows below are built by free functions outside the class, so they need these short names;
// inside Describe an unqualified kRoom finds the class's own constant, which has the same value.
constexpr const char* kRoom = SkySquare::kRoom;
constexpr const char* kTheresa = "zz_theresa";
constexpr const char* kClock = "zz_astronomicalclock";
constexpr const char* kTree = SkySquare::kTree;
constexpr const char* kWin = TreeOfLifeSearch::kWinEvent;
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kAmbience = "audio/level3/aud_skysquare_env";
constexpr const char* kClockFunc = "anm_astronomicalclock_func";
constexpr const char* kRing = "anm_theresa_use_ring";
constexpr const char* kBottle = "anm_theresa_use_bottle";
constexpr const char* kAppearance = "anm_skysquare_spirit_appearance";
constexpr const char* kSpirit = "anm_skysquare_spirit_static";

std::vector<ZoneSpec> Zones() {
  return {{.zone = kTheresa, .frame = "not_frame"},
          {.zone = kClock, .frame = "under_frame"},
          {.zone = kTree, .also = {kWin}}};
}

// Enabling and making visible are two separate operations, and the whip's place needs both. The
// result is a list, so a caller appends its entries to an end state one by one.
EndState Shown(const std::string& object) { return {Enable(object), Visible(object, true)}; }

// The spirit leaves the tree for the square; the zone closes once, and the
// whip's place waits in the square.
GetSpec AgathasStrength() {
  // The end state describes the square once the spirit is out: the appearance hidden, the resting
  // spirit looping, the whip's place ready. The steps in `then` only play the way there, so both
  // must finish on the same picture.
  GetSpec get = ZoneGet(kTree, "agathasstrength3", {Hide(kAppearance), Loop(kSpirit)});
  for (const EndOp& op : Shown(SkySquare::kWhipPlace)) get.room_end.push_back(op);
  get.room_end.push_back(Show(SkySquare::kWhipPlace));
  // The order matters. The zone closes first so that the square is in view, and the resting spirit
  // is hidden while its appearance plays, or two spirits would show at once. Lock and Unlock
  // enclose just the animation, and the last Set swaps the pictures back to what the end state
  // says. The task and the line of text come after input is free again.
  get.then = {Hook("tree_close_once"),
              Set({Hide(kSpirit)}),
              Lock(),
              Play(kAppearance, "aud_see_spiritappearance3"),
              Unlock(),
              Set({Show(kSpirit), Hide(kAppearance)}),
              KeyTask("task3_7"),
              Say("bbt_skysquare_spirit_appearance"),
              Hook("room_ambience")};
  return get;
}

// Two of these are also taken by the script: the dialogue's end takes get_emptyamuletofstrength
// and the amulet's use on the tree takes get_agathasstrength3. Those strings are "get_" plus the
// item name given here, so renaming an item means changing them too.
std::vector<GetSpec> PickUps() {
  // The handle is built ahead of the list because its shadow is a separate object in the zone,
  // which has to be deleted along with it.
  GetSpec handle = CopiedGet(kClock, "stashhandle3");
  handle.zone_end = {Delete("spr_astronomicalclock_stashhandle_shadow")};
  return {
      ZoneGet(kTheresa, "clockhands3", {Delete("spr_skysquare_theresa_clock_hands")}),
      ZoneGet(kTheresa, "emptyamuletofstrength", {}),
      CopiedGet(kClock, "weaponthorns"),
      std::move(handle),
      ZoneGet(kTree, "leathercord", {Delete("spr_skysquare_treeoflife3_cord")}),
      AgathasStrength(),
  };
}

// The three uses form a chain, since each end state enables the place of the next: the ring
// enables the bottle's place, the bottle enables the amulet's, and the amulet runs the outro. The
// bottle also clears away what the ring left: kRing is hidden before kBottle plays, and again in
// the end state. Its dialogue runs in the square, so the zone is closed before it, and IfNotDone
// keeps a finished dialogue from starting again.
std::vector<UseSpec> TheresaUses() {
  return {
      {.event = "use_diamondring",
       .zone = kTheresa,
       .anim = kRing,
       .sound = "aud_use_diamondring",
       .zone_end = {AtFrame(kRing, 999), Enable("obj_theresa_use_bottleofoblivion")},
       .room_end = {Hide("spr_skysquare_theresa_cap_2"), Show("spr_skysquare_theresa_cap_3")},
       .reaction = {.anim = "anm_theresa_cap_hh", .sound = "aud_xx_cover2"}},
      // The bottle makes her forget: the dialogue follows, once.
      {.event = "use_bottleofoblivion",
       .zone = kTheresa,
       .anim = kBottle,
       .sound = "aud_use_bottleofoblivion",
       .zone_end = {Show("anm_theresa_static"), Hide(kRing), AtFrame(kBottle, 999),
                    Enable("obj_theresa_use_hostesssamulet"),
                    Delete("anm_theresa_bottleofoblivion_hh")},
       .room_end = {Hide("spr_skysquare_theresa_eyes")},
       .before = {Set({Hide(kRing), Show(kBottle)})},
       .then = {IfNotDone("dlg_theresa2", {CloseZone(), Dialogue("theresa2")})},
       .reaction = {.anim = "anm_theresa_bottle_hh", .sound = "aud_xx_theresa"}},
      {.event = "use_hostesssamulet",
       .zone = kTheresa,
       .anim = "anm_theresa_use_hostesssamulet",
       .then = {Sequence("outro")},
       .reaction = {.anim = "anm_theresa_amulet_hh", .sound = "aud_xx_sign"}},
  };
}

// The clock's places also stir its mechanism when clicked.
ReactionSpec ClockReaction() {
  // Both of the clock's uses share this reaction, so the mechanism stirs the same way whether the
  // ring or the hands are still to be placed.
  return {.sound = kGlow, .also = {PlayFunction(kClockFunc, "func_hh_inventory", "").Along()}};
}

// The ring comes first: its end state turns on the input of the hands' place. Placing the hands
// then enables the two items inside the clock, the thorns and the stash handle, which PickUps
// lists as gets of this zone.
std::vector<UseSpec> ClockUses() {
  EndState clock_room;
  // The four pictures of the hands share one prefix, so "clockhands3_1" becomes
  // "spr_skysquare_astronomicalclock_clockhands3_1". A name added here must follow that pattern.
  for (const char* hands :
       {"clockhands3_1", "clockhands3_1_sh", "clockhands3_2", "over_clockhands3"})
    clock_room.push_back(Visible(std::string("spr_skysquare_astronomicalclock_") + hands, true));
  // The square shows its own pictures of the two items, apart from the ones enabled in the zone,
  // and they move to where the turned mechanism leaves them.
  clock_room.push_back(MoveTo("spr_skysquare_astronomicalclock_stashhandle3", 878, 398));
  clock_room.push_back(MoveTo("spr_skysquare_astronomicalclock_weaponthorns", 870, 400));
  return {
      ZoneUse({.event = "use_innerring",
               .zone = kClock,
               .sound = "aud_use_innerring",
               .zone_end = {InputOn("obj_astronomicalclock_use_clockhands3")},
               .room_end = {Visible("spr_skysquare_astronomicalclock_innerring", true)},
               .reaction = ClockReaction()}),
      // The mechanism turns between the hands' placing and the end step.
      {.event = "use_clockhands3",
       .zone = kClock,
       .hide = {"anm_astronomicalclock_clockhands3_hh"},
       .zone_end = {FunctionAt(kClockFunc, "func_static_clock", 999),
                    Enable("spr_astronomicalclock_weaponthorns"),
                    Enable("spr_astronomicalclock_stashhandle3"),
                    Delete("anm_astronomicalclock_use_clockhands3"),
                    Delete("anm_astronomicalclock_clockhands3_hh")},
       .room_end = clock_room,
       .animate = {Play("anm_astronomicalclock_use_clockhands3", "aud_use_clockhands3"),
                   PlayFunction(kClockFunc, "func_use_inventory", "")},
       .then = {Set({LoopFunction(kClockFunc, "func_static_clock")})},
       .reaction = ClockReaction()},
  };
}

// The two uses serve different threads. The empty amulet enables the strength's sprite and at once
// takes it, which leads into the steps of AgathasStrength. The stash handle opens the cap and
// fires tree_start, the hook name that Describe gives to the search, so the two strings must stay
// equal.
std::vector<UseSpec> TreeUses() {
  return {
      {.event = "use_emptyamuletofstrength",
       .zone = kTree,
       .sound = "aud_use_emptyamuletofstrength",
       .zone_end = {Hide("anm_treeoflife3_use_emptyamuletofstrength"),
                    Enable("spr_treeoflife3_agathasstrength3")},
       .then = {Take("get_agathasstrength3")},
       .reaction = {.sound = "aud_xx_sign"}},
      // The cap opens on the tree's search, which starts at once.
      {.event = "use_stashhandle3",
       .zone = kTree,
       .anim = "anm_treeoflife3_open_cap",
       .sound = "aud_use_stashhandle3",
       .zone_end = {AtFrame("anm_treeoflife3_open_cap", 999), Enable("obj_treeoflife3_mho"),
                    InputOn("spr_treeoflife3_obj1"), Depth("spr_treeoflife3_obj1", 21)},
       .room_end = {Delete("spr_skysquare_treeoflife3_cap"),
                    Show("spr_skysquare_treeoflife3_cap_2")},
       .then = {Hook("tree_start")},
       .reaction = {.anim = "anm_treeoflife3_cap_hh", .sound = kGlow}},
  };
}

// The whip in the square itself: no lock held, no animation, straight into the fight.
UseSpec MagicalWhip() {
  // The end state trades the whip's place for the fight's gate: the place is disabled, so the whip
  // is not used twice, and the gate is enabled and shown. Describe lists both under
  // gone_once_done, which clears them after the fight is won.
  return {.event = "use_magicalwhip",
          .room_end = {Disable(SkySquare::kWhipPlace), Enable(SkySquare::kFightGate),
                       Show(SkySquare::kFightGate)},
          .animate = {Sfx("audio/level3/aud_use_magicalwhip")},
          .then = {Goto("mg_mgfight3")},
          .reaction = {.sound = "aud_magicalwhip_hh"},
          .keep_place = true};
}

std::vector<HandlerSpec> StoryHandlers() {
  // One win event needs two rows because its pictures live in two places. The first row has no
  // owner and deletes the square's own sprite; the second belongs to the tree's zone and puts away
  // the search's objects there, hiding and disabling each so that none is left to click.
  return {{.event = kWin,
           .end = {When(kWin, {Delete("spr_skysquare_treeoflife3_mho")})},
           .check_zone = kTree,
           .hint = WinHint(kRoom, kTree)},
          {.event = kWin,
           .owner = kTree,
           .end = {When(kWin, {Hide("obj_treeoflife3_mho"), Disable("obj_treeoflife3_mho"),
                               Hide("spr_treeoflife3_obj1"), Disable("spr_treeoflife3_obj1")})}}};
}

std::vector<DialogueRow> Dialogues() {
  // The name "theresa2" is what Dialogue() is called with, while its event is "dlg_theresa2",
  // which IfNotDone, the opening check and the hint refer to. The empty amulet is handed over
  // after the last phrase, so a dialogue cut short has not given it yet.
  return {{.name = "theresa2",
           .phrases = {{}, {.pose = "get", .start = {Sfx("audio/level3/aud_give_us")}}},
           .location = "anm_theresa_static",
           .then = {Say("bbt_skysquare_dlg_theresa2"), Take("get_emptyamuletofstrength"),
                    Music("audio/aud_danger_3_mus")}}};
}

// The story's end: the square goes black and stays so; the credits follow.
CutSceneRow Outro() {
  // This cut scene shares the name "outro" with a sequence in Describe. Other rows start the
  // sequence, which first turns the room black and then plays this, so starting the cut scene
  // directly would skip the blackout. In `then`, the finished game is reported and unused content
  // released before Goto leaves the room.
  return {
      .name = "outro",
      .spec = {.event = "see_outro3",
               .video = "vid_skysquare_outro3",
               .tracks = {{"sfx", "audio/level3/aud_outro"}, {"voc", "audio/level3/aud_outro_voc"}},
               .fire = true,
               .ambience = {kAmbience}},
      .then = {Report("main_game_finished"), Hook("release_unused"), Goto("rm_credits")}};
}

std::vector<OpenCheck> OpenChecks() {
  // Each Pending row picks up a story step that was cut off: its first event is done, its second
  // is not. If the player quit after the bottle but before the dialogue ended,
  // use_bottleofoblivion is done and dlg_theresa2 is not, so the dialogue starts at the next
  // opening. After the fight, clk_aftermgfight3 has no action of its own to complete it, so the
  // row marks it done itself; without that the music would start again at later openings.
  return {FirstVisitBlock(),
          Pending("use_bottleofoblivion", "dlg_theresa2", {Dialogue("theresa2")}),
          Pending(SkySquare::kFightWin, "clk_aftermgfight3",
                  {MarkDone("clk_aftermgfight3"), Music("audio/aud_alive_mus")}),
          Pending("use_hostesssamulet", "see_outro3", {Sequence("outro")})};
}

}  // namespace

RoomSpec SkySquare::Describe() {
  // The spec points into this room: search_ supplies its puzzle and is also passed by address
  // under searches, so the room object must stay in place while the spec is in use. MagicalWhip is
  // a single row and is wrapped in a vector because JoinRows joins lists. The monster's loop is
  // bounded by two events, from get_agathasstrength3 until the fight's win.
  return {
      .room = kRoom,
      // The monster's while the spirit waits for the whip.
      .ambience_by_event = AmbienceRow{.base = {kAmbience},
                                       .loops = {{.sound = "audio/level3/aud_monster_env",
                                                  .after = {"get_agathasstrength3"},
                                                  .until = {SkySquare::kFightWin},
                                                  .in_expedition = false}}},
      .zones = Zones(),
      .first_visit = {.from = "rm_tower",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_skysquare_open",
                      .then = {Music("audio/aud_tension1_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(TheresaUses(), ClockUses(), TreeUses(), std::vector<UseSpec>{MagicalWhip()}),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .collectibles = {.piece =
                           PieceSpec{
                               .number = 18,
                               .zone = kClock,
                               .room_end = {Delete("spr_astronomicalclock_collect2_patch"),
                                            Delete("spr_skysquare_astronomicalclock_collect2")}}},
      .open_checks = OpenChecks(),
      .puzzles = {search_.Puzzle()},
      // The whip's place and the fight's gate, after the fight.
      .gone_once_done = {{.event = SkySquare::kFightWin, .objects = {kWhipPlace, kFightGate}}},
      .searches = {{.search = &search_,
                    .start_hook = "tree_start",
                    .item = "inv_heartofdarkness",
                    .from = "spr_treeoflife3_heartofdarkness"}},
      .cut_scenes = {Outro()},
      .dialogues = Dialogues(),
      .sequences = {{"outro", {Colour(kRoom, 0.0), CutScene("outro")}}},
      .objects = JoinRows(
          TreeOfLifeSearch::Objects(),
          std::vector<std::string>{"obj_skysquare_anim", kFightGate,
                                   "spr_treeoflife3_heartofdarkness", "grm_skysquare_tower"}),
      // The fight's reward stands in the square's rows: the amulet's use waits for it.
      .events = {kWin, kFightWin, "dlg_theresa2", "see_outro3", "clk_aftermgfight3",
                 "opn_skysquare", "get_hostesssamulet"},
      .texts = {"bbt_skysquare_dlg_theresa2", "bbt_skysquare_spirit_appearance"},
  };
}

}  // namespace game::level3
