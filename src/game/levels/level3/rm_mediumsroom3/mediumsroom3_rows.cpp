// The medium's room's rows: zones, pick-ups, uses and their reactions, the
// spirit's binding, the fountain's stop, the ghostly army, Neil's dialogue,
// the pairs game's end and the crumble, the collectibles and the checks of
// Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_mediumsroom3/mediumsroom3.h"

namespace game::level3 {

namespace {

// The room, the thorn zone and the game's root take their names from the classes that own them, so
// a rename there reaches these rows. The other names are spelled here and must match the room's
// content.
constexpr const char* kRoom = MediumsRoom3::kRoom;
constexpr const char* kTable = "zz_mediumstable3";
constexpr const char* kFountain = "zz_fountain3";
constexpr const char* kThorn = BlackthornPairs::kZone;
constexpr const char* kMirror = "zz_mirror3";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kBracelet = "use_shacklesbracelet";
constexpr const char* kRings = "use_connectingrings";
constexpr const char* kIdleSpirit = "anm_mediumstable3_func_static_spirite";
constexpr const char* kKill = "anm_mediumstable3_spirite_kill";
constexpr const char* kBraceletAnim = "anm_mediumstable3_use_shacklesbracelet";
constexpr const char* kRingsAnim = "anm_mediumstable3_use_connectingrings";
constexpr const char* kOpenTable = "anm_mediumsroom3_mediumstable3_open";
constexpr const char* kHead = "anm_fountain3_head";
// The three water videos follow one another in Recipe: the first still loop gives way to the
// ending, and the ending to the second still loop.
constexpr const char* kStill1 = "vid_fountain3_water_static1";
constexpr const char* kStill2 = "vid_fountain3_water_static2";
constexpr const char* kWaterEnd = "vid_fountain3_water_end";
constexpr const char* kNeil = "anm_mediumsroom3_neil";
// Both this object and the talk area start the same dialogue. The end of see_ghostlyarmy enables
// this one and the end of dlg_neil2 deletes it, while the area is the place the dialogue's hint
// points to.
constexpr const char* kNeilTalk = "obj_mediumsroom3_dlg_neil2";
constexpr const char* kNeilArea = "obj_mediumsroom3_dlg_neil2_talk";
constexpr const char* kBraceletPick = "spr_mediumsroom3_shacklesbracelet";
constexpr const char* kArmy = "vid_mediumsroom3_ghostlyarmy";
// The use of the all-seeing solution opens this gate unless win_firstvictim is done, and the end
// of win_firstvictim deletes it.
constexpr const char* kSceneGate = "gho_mediumsroom3_firstvictim";
// The end of see_blackthorncrumblesdown also builds the name of the glow from this one by adding
// "_focus". Describe lists that full name as a literal, so the two have to change together.
constexpr const char* kTower = "grm_mediumsroom3_tower";
constexpr const char* kGameRoot = BlackthornPairs::kRoot;
constexpr const char* kFolder = "anm_mediumstable3_folder";

// The hooks come by value and are moved into their rows: the fountain's are made by the room, the
// thorn's by the pairs game. The thorn row also names the win event, since that zone is tied to
// the game as well as to its own pick-ups and uses.
std::vector<ZoneSpec> Zones(ZoneHooks fountain, ZoneHooks thorn) {
  return {{.zone = kTable, .check = ZoneCheck::ExpOnly},
          {.zone = kFountain, .hooks = std::move(fountain)},
          {.zone = kThorn, .also = {BlackthornPairs::kWinEvent}, .hooks = std::move(thorn)},
          {.zone = kMirror, .frame = "under_frame"}};
}

// Assigns `zone_end` as a whole, so whatever CopiedGet put there is replaced by the given shades.
// Pass every zone change the pick-up needs.
GetSpec Shaded(const std::string& zone, const std::string& item, EndState shades) {
  GetSpec get = CopiedGet(zone, item);
  get.zone_end = std::move(shades);
  return get;
}

// A shaded pick-up that is also marked as a part, used for the two mirror shards. An empty
// `shades` is fine for a shard with no shadow to hide, as with mirrorshard44.
GetSpec Shard(const std::string& zone, const std::string& shard, EndState shades) {
  GetSpec get = Shaded(zone, shard, std::move(shades));
  get.part = true;
  return get;
}

// The water stops: the head turns, the last water plays, the still water stays.
GetSpec Recipe() {
  GetSpec get = CopiedGet(kFountain, "potionrecipe");
  // The settled picture after the pick-up, which has to agree with where the live steps in `then`
  // stop: the ending video off and hidden, the second still loop on and shown. A change to one
  // list needs the same change in the other.
  get.zone_end = {AtFrame(kHead, 999), Delete(kStill1), Deactivate(kWaterEnd),
                  Visible(kWaterEnd, false), Activate(kStill2), Visible(kStill2, true),
                  Show(kStill2)};
  get.room_end = {Show("spr_mediumsroom3_fountain3_head1"), Hide("spr_mediumsroom3_fountain3_head2"),
                  Delete("vid_mediumsroom3_fountain")};
  // The lock spans the head's turn and the whole video, so no click lands between the swaps. The
  // ambience drops to the room's track alone, the same choice FountainHooks makes by not adding
  // the fountain's sound once the recipe is taken. Each Set switches one video off and the next on
  // in a single step around the ending video.
  get.then = {Lock(),
              Play(kHead, "aud_dragon_head"),
              Ambience("audio/level3/aud_mediumsroom3_env"),
              Set({Deactivate(kStill1), Visible(kStill1, false), Activate(kWaterEnd),
                   Visible(kWaterEnd, true), Show(kWaterEnd), Deactivate(kStill2),
                   Visible(kStill2, false)}),
              Video(kWaterEnd),
              Set({Deactivate(kWaterEnd), Visible(kWaterEnd, false), Hide(kWaterEnd),
                   Activate(kStill2), Visible(kStill2, true), Show(kStill2)}),
              Unlock()};
  return get;
}

std::vector<GetSpec> PickUps() {
  // The gloves' click takes the skull first (a bind row).
  GetSpec gloves = CopiedGet(kTable, "alpinistsgloves");
  // Binds gives the gloves' sprite its own click row, so the pick-up must not bind the same object
  // too.
  gloves.bind = false;
  // The bracelet's row names no zone because its object lies in the room. The end of dlg_neil2
  // enables that object, and the dialogue's closing steps take it.
  return {
      ZoneGet(kTable, "stoneofsoul", {}),
      ZoneGet(kTable, "corkedtimelessness", {}),
      CopiedGet(kTable, "frog"),
      std::move(gloves),
      Recipe(),
      Shaded(kFountain, "pruner3",
             {Hide("spr_fountain3_pruner3_sh1"), Hide("spr_fountain3_pruner3_sh2"),
              Hide("spr_fountain3_pruner3_sh3")}),
      Shard(kFountain, "mirrorshard34", {Hide("spr_fountain3_mirrorshard34_sh")}),
      Shaded(kThorn, "blackthornbranch", {Hide("spr_blackthorn_blackthornbranch_sh")}),
      Shard(kThorn, "mirrorshard44", {}),
      CopiedGet(kTable, "skull"),
      {.event = "get_shacklesbracelet", .pickup = kBraceletPick},
  };
}

// Enabled unless its pick-up took it already.
EndOp Free(const std::string& get, const std::string& object) {
  // The guard matters because an end state may be applied when the pick-up is already done.
  // Free("get_skull", ...) then enables nothing, where a plain Enable would bring back an object
  // the player already holds.
  return Unless(get, {Enable(object)});
}

// The ball comes first: its end state frees the two stones and turns on input for the bracelet's
// and the rings' places, the engraving and the folder. The bracelet and the rings may then be used
// in either order, and SpiritKill takes over when both are done.
std::vector<UseSpec> TableUses() {
  const std::string ball = "anm_mediumstable3_use_rheasball";
  // The bracelet and the rings each hold their own animation at frame 300 only while the other use
  // is not done. With the rings used first, their animation is held; once the bracelet follows,
  // both guards fail and SpiritKill deletes both animations, so neither end state touches an
  // object the joint has removed.
  return {
      {.event = "use_rheasball",
       .zone = kTable,
       .hide = {"anm_mediumstable3_rheasball_hh"},
       .zone_end = {AtFrame(ball, 300), AtFrame(kIdleSpirit, 0),
                    Free("get_corkedtimelessness", "spr_mediumstable3_corkedtimelessness"),
                    Free("get_stoneofsoul", "spr_mediumstable3_stoneofsoul"),
                    InputOn("obj_mediumstable3_use_shacklesbracelet"),
                    InputOn("obj_mediumstable3_use_connectingrings"),
                    InputOn("spr_mediumstable3_engraving"), InputOn("spr_mediumstable3_folder"),
                    Delete("anm_mediumstable3_rheasball_hh"),
                    Delete("anm_mediumstable3_func_spirite")},
       .room_end = {Delete("spr_mediumsroom3_mediumstable3_close"), AtFrame(kOpenTable, 0)},
       .animate = {Play(ball, "aud_use_rheasball"), Play("anm_mediumstable3_func_spirite")},
       .reaction = {.sound = kGlow}},
      {.event = kBracelet,
       .zone = kTable,
       .hide = {"anm_mediumstable3_shacklesbracelet_hh"},
       .zone_end = {Unless(kRings, {AtFrame(kBraceletAnim, 300)}),
                    Delete("anm_mediumstable3_shacklesbracelet_hh")},
       .reaction = {.sound = kGlow}},
      {.event = kRings,
       .zone = kTable,
       .zone_end = {Unless(kBracelet, {AtFrame(kRingsAnim, 300)})},
       .reaction = {.sound = kGlow}},
  };
}

// The second binding kills the spirit, whichever it is.
JointSpec SpiritKill() {
  // Runs on the pair of uses, not on either alone, so nothing here may depend on which came
  // second. The end state frees the gloves and the skull in the zone, and in the room it replaces
  // the opening animation with still sprites. The sprites of the skull and the gloves are guarded
  // by their pick-ups, so a taken item does not show on the table again.
  return {.uses = {kBracelet, kRings},
          .zone_end = {Delete(kBraceletAnim), Delete(kRingsAnim), Delete(kIdleSpirit), Delete(kKill),
                       Free("get_alpinistsgloves", "spr_mediumstable3_alpinistsgloves"),
                       Free("get_skull", "spr_mediumstable3_skull")},
          .room_end = {Delete(kOpenTable), Visible("spr_mediumsroom3_mediumstable3_open", true),
                       Unless("get_skull", {Visible("spr_mediumsroom3_mediumstable3_skull", true)}),
                       Unless("get_alpinistsgloves",
                              {Visible("spr_mediumsroom3_mediumstable3_alpinistsgloves", true)}),
                       Visible("spr_mediumsroom3_mediumstable3_patch", true)},
          .animate = {Set({Delete(kRingsAnim), Delete(kIdleSpirit)}), Play(kKill, "aud_monster_expl")}};
}

std::vector<UseSpec> FountainAndThornUses() {
  // Kept as a std::string so that "_smoke" can be added to it for the name of the second video.
  const std::string potion = "vid_fountain3_use_materialitypotion";
  // Closing the zone after the potion is what starts the ghostly army: FountainHooks' Close runs
  // that sequence when the potion is used and the army not yet seen. The zone_open test skips the
  // close when the player is not in a zone. The frog and the pruner free the pick-ups behind them,
  // each guarded by Free. The pruner's refusal points at the gloves' place and has its own text.
  return {
      ZoneUse({.event = "use_frog",
               .zone = kFountain,
               .sound = "aud_use_frog",
               .zone_end = {Free("get_pruner3", "spr_fountain3_pruner3"),
                            Free("get_mirrorshard34", "spr_fountain3_mirrorshard34")},
               .room_end = {Hide("spr_mediumsroom3_fountain3_leg1"),
                            Show("spr_mediumsroom3_fountain3_leg2"),
                            Show("spr_mediumsroom3_fountain3_frog")},
               .reaction = {.sound = "aud_xx_wood_small"}},
              999),
      // Two videos together; the first one's end is the use's end.
      {.event = "use_materialitypotion",
       .zone = kFountain,
       .animate = {Video(potion).With({Video(potion + "_smoke").Along(),
                                       Sfx("audio/level3/aud_use_materialitypotion")})},
       .then = {IfTest("zone_open", {CloseZone()})},
       .reaction = {.sound = "aud_xx_rock_large"}},
      // The game's root fades in while the game is built and entered.
      ZoneUse({.event = "use_alpinistsgloves",
               .zone = kThorn,
               .zone_end = {Show(kGameRoot), InputOn(kGameRoot)},
               .animate = {Play("anm_blackthorn_use_alpinistsgloves", "aud_use_alpinistsgloves"),
                           Fade(kGameRoot, 0.0, 1.0, 0.2)
                               .With({Hook("blackthorn_init"), Hook("blackthorn_show")})},
               .reaction = {.sound = kGlow}}),
      ZoneUse({.event = "use_pruner3",
               .zone = kThorn,
               .sound = "aud_use_pruner3",
               .zone_end = {Free("get_blackthornbranch", "spr_blackthorn_blackthornbranch"),
                            Free("get_mirrorshard44", "spr_blackthorn_mirrorshard44")},
               .room_end = {Show("spr_mediumsroom3_blackthorn_blackthornbranch")},
               .refuse_place = "obj_blackthorn_use_alpinistsgloves",
               .refuse_text = "bbt_blackthorn_wrong_use_alpinistsgloves",
               .reaction = {.sound = "aud_xx_branch"}}),
  };
}

// A chain of two: the shard's end state enables and shows the place where the solution is dropped,
// so the solution cannot be used before the mirror is whole.
std::vector<UseSpec> MirrorUses() {
  const std::string shard = "anm_mirror3_use_mirrorshard44";
  const std::string solution = "anm_mirror3_use_allseeingsolution";
  const std::string second = "obj_mirror3_use_allseeingsolution";
  // The solution's event and item end in 3 but its place and animation do not, so the row spells
  // out each name. The predicate use_allseeingsolution in the room's operations bridges the same
  // difference. Its room end opens the scene's gate only while win_firstvictim is not done,
  // because that event's own end deletes the gate.
  return {
      {.event = "use_mirrorshard44",
       .zone = kMirror,
       .zone_end = {AtFrame(shard, 999), Depth(shard, 1), Enable(second), Visible(second, true),
                    Delete("anm_mirror3_mirrorshard44_hh")},
       .room_end = {Show("spr_mediumsroom3_mirror3_mirrorshard44")},
       .reaction = {.sound = kGlow}},
      {.event = "use_allseeingsolution3",
       .zone = kMirror,
       .item = "inv_allseeingsolution3",
       .place = second,
       .anim = solution,
       .sound = "aud_use_allseeingsolution",
       .zone_end = {AtFrame(solution, 999), Delete("anm_mirror3_allseeingsolution_hh")},
       .room_end = {Activate("anm_mediumsroom3_mediumstable3_mirror"),
                    Visible("anm_mediumsroom3_mediumstable3_mirror", true),
                    Unless("win_firstvictim", {GateOn(kSceneGate), Visible(kSceneGate, true)})},
       .reaction = {.anim = "anm_mirror3_allseeingsolution_hh", .sound = "aud_xx_mirror"}},
  };
}

// The story's lasting marks on the room. The army's end brings Neil and his talk object in; the
// dialogue's end takes both away and offers the bracelet unless it is already taken. The end of
// opn_tower sets the room's tint back to 1.0, which undoes the darkening by the "crumble"
// sequence.
std::vector<HandlerSpec> StoryHandlers() {
  // The glow's name is built through std::string because a const char pointer and a literal cannot
  // be joined with a plus sign.
  return {
      {.event = "dlg_neil2",
       .end = {Deactivate(kNeil), Visible(kNeil, false),
               Unless("get_shacklesbracelet", {Enable(kBraceletPick), Visible(kBraceletPick, true)}),
               Delete(kNeilTalk)},
       .hint = ClickHint(kRoom, kNeilArea)},
      {.event = BlackthornPairs::kWinEvent,
       .while_done = true,
       .check_zone = kThorn,
       .hint = WinHint(kRoom, kThorn)},
      {.event = "see_ghostlyarmy",
       .end = {Enable(kNeilTalk), Visible(kNeilTalk, true), Activate(kNeil), Visible(kNeil, true),
               Show(kNeil)}},
      {.event = "see_blackthorncrumblesdown",
       .end = {GateOn(kTower), Visible(kTower, true), Glow(std::string(kTower) + "_focus")}},
      {.event = "win_firstvictim", .end = {Delete(kSceneGate)}, .while_done = true},
      {.event = "opn_tower", .end = {Tint(kRoom, 1.0)}},
  };
}

// The gloves' click takes the skull and then the gloves, which is why PickUps turns off the
// gloves' own binding. Neil's two objects share one list of steps, so both clicks behave the same.
std::vector<BindSpec> Binds() {
  // Along lets the dialogue start while Neil's room figure is still fading out, instead of after
  // it.
  const Steps talk = {Fade(kNeil, 1.0, 0.0, 0.2).Along(), Dialogue("neil2")};
  return {{"spr_mediumstable3_alpinistsgloves", {Take("get_skull"), Take("get_alpinistsgloves")}},
          {kNeilTalk, talk},
          {kNeilArea, talk}};
}

// The first phrase needs nothing special; the second changes the pose and runs neil_smoke as it
// starts, which attaches both smoke animations under that pose's object. The bracelet is taken in
// the closing steps, and if that has not happened, the end of dlg_neil2 still leaves it in the
// room to be picked up.
std::vector<DialogueRow> Dialogues() {
  return {{.name = "neil2",
           .phrases = {{},
                       {.pose = "get",
                        .start = {Hook("neil_smoke"), Sfx("audio/level3/aud_give_us")}}},
           .then = {Say("bbt_mediumsroom3_after_dlg_neil2"), Take("get_shacklesbracelet"),
                    KeyTask("task3_5"), Music("audio/aud_danger_3_mus")}}};
}

// The row's name has no "see_" and is what the "crumble" sequence passes to CutScene; the event
// inside the spec has it and is what the handlers and open checks use. The ambience is set before
// the move to the tower, as Goto leaves this room.
CutSceneRow Crumble() {
  return {.name = "blackthorncrumblesdown",
          .spec = {.event = "see_blackthorncrumblesdown",
                   .video = "vid_mediumsroom3_blackthorncrumblesdown",
                   .tracks = {{"sfx", "audio/level3/aud_blackthorncrumblesdown"}},
                   .fire = true},
          .then = {Hook("room_ambience"), Goto("rm_tower")}};
}

// Steps that more than one place starts. The army runs from the fountain zone's close or from an
// open check, the win from the pairs game or from the puzzle's win operation, and "crumble" from
// the win or from an open check.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // In the army's sequence Neil is made active but hidden before the fade, so he does not flash at
  // full strength when the video goes. The event is fired only after the fade, so a run cut short
  // leaves it not done and the open check can start it again. In the win, the game is hidden under
  // the lock and the win recorded before the zone closes and the crumble begins.
  return {
      // In the room, not skippable: Neil comes out of the army.
      {"see_ghostlyarmy",
       {Lock(), Hook("stop_all"), Sfx("audio/level3/aud_see_ghostlyarmy"), Set({Show(kArmy)}),
        Video(kArmy), Set({Delete(kArmy), Activate(kNeil), Visible(kNeil, true), Hide(kNeil)}),
        Fade(kNeil, 0.0, 1.0, 0.4), Unlock(), Fire("see_ghostlyarmy"), Hook("room_ambience"),
        Hook("random_music"), Say("bbt_mediumsroom3_after_see_ghostlyarmy")}},
      // The room darkens under the video; the tower's first entry lights it.
      {"crumble", {Colour(kRoom, 0.0), CutScene("blackthorncrumblesdown")}},
      {"win_blackthorn",
       {Lock(), Hook("blackthorn_hide"), Unlock(), Hook("blackthorn_done"),
        IfTest("zone_open", {CloseZone()}), Sequence("crumble")}},
  };
}

}  // namespace

// Gathers the rows above into the one description the room is built from. The puzzle is passed as
// a pointer into `pairs_`, a member of this room, so the description must not be used after the
// room is gone.
RoomSpec MediumsRoom3::Describe() {
  // The open checks pick up a story that stopped between two events: potion used but army not
  // seen, or game won but crumble not seen, each starting the missing sequence. `objects` includes
  // names found in no row as literals, such as Neil's smoke, used by a hook, and the tower's glow,
  // whose name is put together in StoryHandlers. Add a name there when a new hook starts to use
  // one.
  return {
      .room = kRoom,
      // The fountain's sound while it runs.
      .ambience_by_event = AmbienceRow{.base = {"audio/level3/aud_mediumsroom3_env"},
                                       .loops = {{.sound = "audio/level3/aud_rm_fountain_env",
                                                  .until = {"get_potionrecipe"}}}},
      .zones = Zones(FountainHooks(), pairs_.Hooks()),
      .first_visit = {.from = "rm_plunderershall",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(TableUses(), FountainAndThornUses(), MirrorUses()),
      .use_reactions = true,
      .joints = {SpiritKill()},
      .handlers = StoryHandlers(),
      // The folder opens and shuts by its own animation under the lock; the
      // toolkit's paper sounds play, and under the expedition it stays shut.
      .notes = {{.picture = "spr_mediumstable3_engraving"},
                {.picture = "spr_mediumstable3_folder",
                 .on_close = {Lock(), PlayFunction(kFolder, "func_close_folder", "aud_close_folder"),
                              Unlock()},
                 .on_open = {Lock(), PlayFunction(kFolder, "func_open_folder", "aud_clk_folder"),
                             Unlock()}}},
      .binds = Binds(),
      .collectibles = {.piece = PieceSpec{.number = 15,
                                          .zone = kFountain,
                                          .room_end = {Delete("spr_mediumsroom3_fountain3_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_3_3"}},
      .open_checks = {FirstVisitBlock(),
                      Pending("win_firstvictim", "clk_afterfirstvictim",
                              {MarkDone("clk_afterfirstvictim"), Say("bbt_firstvictim_after_win"),
                               KeyTask("task3_4"), Music("audio/aud_danger_2_mus")}),
                      Pending("use_materialitypotion", "see_ghostlyarmy",
                              {Sequence("see_ghostlyarmy")}),
                      Pending(BlackthornPairs::kWinEvent, "see_blackthorncrumblesdown",
                              {Sequence("crumble")})},
      .puzzles = {pairs_.Puzzle()},
      // The win's live room step; its zone step changes nothing.
      .puzzle_wins = {{.event = BlackthornPairs::kWinEvent,
                       .zone = BlackthornPairs::kZone,
                       .in_room = {CheckZone(BlackthornPairs::kZone)}}},
      .expedition_gates = {{.object = MediumsRoom3::kBlackthornGate}},
      .cut_scenes = {Crumble()},
      .dialogues = Dialogues(),
      .sequences = Sequences(),
      .objects = JoinRows(BlackthornPairs::Objects(),
                          std::vector<std::string>{kBlackthornGate, "grm_mediumsroom3_tower_focus",
                                                   "anm_mediumsroom3_neil2_static_1",
                                                   "anm_mediumsroom3_neil2_static_2",
                                                   "obj_mediumsroom3_neil2_get",
                                                   "spr_mediumstable3_folder_big"}),
      .events = {BlackthornPairs::kWinEvent, "see_ghostlyarmy", "see_blackthorncrumblesdown",
                 "win_firstvictim", "opn_tower", "clk_afterfirstvictim", "dlg_neil2"},
      .texts = {"bbt_firstvictim_after_win", "bbt_mediumsroom3_after_see_ghostlyarmy",
                "bbt_mediumsroom3_after_dlg_neil2", "bbt_blackthorn_wrong_use_alpinistsgloves"},
  };
}

}  // namespace game::level3
