// The kitchen's rows: zones, pick-ups, uses, reactions, the stone's click
// record, the story events' handlers, its sequences and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"

namespace game::level1 {

namespace {

// The strings that the hooks use too are taken from the class, so the free functions below and
// handlers such as StoneZoneHandler cannot drift apart on a name.
constexpr const char* kRoom = CastleKitchen::kRoom;
constexpr const char* kStone = CastleKitchen::kStoneZone;
constexpr const char* kStoneEvent = CastleKitchen::kStoneEvent;
constexpr const char* kFireplace = "zz_fireplace";
constexpr const char* kStatue = "zz_lionstatue";
constexpr const char* kBasket = "zz_basket";
constexpr const char* kBasketGate = "gzz_castlekitchen_basket";
constexpr const char* kKitchenAmbience = "audio/level1/aud_castlekitchen_env";
// Once the fire burns there are two ambiences, one for the room view and one for the close view of
// the fireplace; before that the plain kitchen ambience plays in both.
constexpr const char* kRoomFireAmbience = "audio/level1/aud_rm_fireplace_env";
constexpr const char* kZoneFireAmbience = "audio/level1/aud_zz_fireplace_env";
constexpr const char* kTurnStone = "anm_firststone_turn_stone";
constexpr const char* kNote = CastleKitchen::kStoneNote;
constexpr const char* kMonsterVideo = "vid_firststone_monster_show";
constexpr const char* kFireStart = "vid_fireplace_crop_fireplace_start";

// A free function cannot reach agatha_, so Describe passes the puzzle's hooks in. The fireplace's
// ambience depends on use_lighter: with the fire unlit, opening changes nothing and closing sets
// the kitchen ambience; with it lit, opening sets the zone's fire and closing the room's fire.
std::vector<ZoneSpec> Zones(ZoneHooks stone_hooks) {
  return {
      {.zone = kStone,
       .events = {"get_curlyhandle", "get_lockelement13", "use_magicturn", "win_agathapower"},
       .hooks = std::move(stone_hooks)},
      {.zone = kFireplace,
       .on_open = {IfDone("use_lighter", {Ambience(kZoneFireAmbience)})},
       .on_close = {IfDone("use_lighter", {Ambience(kRoomFireAmbience)})
                        .Else({Ambience(kKitchenAmbience)})}},
      {.zone = kStatue, .frame = "not_frame"},
      {.zone = kBasket},
  };
}

// ZoneGet rows spell out their room object, because those names do not follow from the item:
// firetongs goes with spr_castlekitchen_bascet_firetong. CopiedGet rows give just the zone and the
// item. In the lock element's row, Unlock must stay between the delay of 1.2 seconds and the
// falling sequence, which has no Unlock of its own.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      ZoneGet(kStone, "curlyhandle", {Delete("spr_castlekitchen_firststone_handle")}),
      CopiedGet(kFireplace, "livecoal"),
      CopiedGet(kFireplace, "monocle"),
      CopiedGet(kFireplace, "bearsgreeneye"),
      CopiedGet(kFireplace, "ipritualbox"),
      CopiedGet(kStatue, "chalk"),
      CopiedGet(kStatue, "sharpstar"),
      CopiedGet(kStatue, "lighter"),
      ZoneGet(kBasket, "firetongs", {Delete("spr_castlekitchen_bascet_firetong")}),
      ZoneGet(kBasket, "boxhandle", {Delete("spr_castlekitchen_bascet_handle")}),
      // No zone here: its room handler asks no completion check, which the
      // step makes itself once the falling video has started. The hand-over
      // locks input until then.
      {.event = "get_lockelement13",
       .pickup = "spr_firststone_lockelement13",
       .room_end = {Delete("spr_castlekitchen_firststone_key")},
       .then = {Lock(), Delay(1.2), Unlock(), Sequence("falling"), CheckZone(kStone)},
       .part = true},
  };
  // Index 5 is the chalk, counting from curlyhandle at 0. A row added or moved above it shifts the
  // index, and the deletion of spr_lionstatue_chalk_sh would then hang on another item.
  gets[5].zone_end = {Delete("spr_lionstatue_chalk_sh")};
  return gets;
}

// The rows lean on each other's end states: the lighter's row turns on the place where the fire
// tongs are used, and the tongs' row takes the live coal. In the lighter's `animate` the start
// video is shown before it plays, then hidden as the loop appears, and `zone_end` brings the same
// picture about without playing anything: loop shown, start video deleted.
std::vector<UseSpec> FireplaceUses() {
  return {
      ZoneUse({.event = "use_magicturn",
               .zone = kStone,
               .zone_end = {GateOn("obj_firststone_clk")},
               .room_end = {Show("spr_castlekitchen_firststone_spiral")},
               .reaction = {.sound = "aud_stone_disk"}},
              900),
      ZoneUse(
          {.event = "use_curlyhandle",
           .zone = kFireplace,
           .zone_end = {Enable("spr_fireplace_bearsgreeneye"), Enable("spr_fireplace_ipritualbox")},
           .room_end = {Hide("spr_castlekitchen_fireplace_cap"),
                        Show("spr_castlekitchen_fireplace_cap_open")},
           .before = {Take("get_monocle")},
           .reaction = {.sound = "aud_xx_hatch_glow"}}),
      // The lighter's use, then the fire's start video, then the flames.
      {.event = "use_lighter",
       .zone = kFireplace,
       .zone_end = {Show("spr_fireplace_burntlogs"), InputOn("obj_fireplace_use_firetongs"),
                    Show("vid_fireplace_crop_fireplace_loop"), Delete(kFireStart),
                    Delete("anm_fireplace_use_lighter"), Delete("anm_fireplace_anim_fire")},
       .room_end = {Show("spr_castlekitchen_fireplace_logs2"),
                    Show("spr_castlekitchen_fireplace_livecoal"),
                    Show("vid_castlekitchen_fireplace_fireplace_loc")},
       .animate = {Play("anm_fireplace_use_lighter", "aud_use_lighter_castlekitchen"),
                   Set({Show(kFireStart)}), Video(kFireStart),
                   Set({Hide(kFireStart), Show("vid_fireplace_crop_fireplace_loop")}),
                   Play("anm_fireplace_anim_fire")},
       .then = {Ambience(kZoneFireAmbience)},
       .reaction = {.sound = "aud_lighter_hh"}},
      {.event = "use_firetongs",
       .zone = kFireplace,
       .hide = {"spr_fireplace_burntlogs"},
       .zone_end = {AtFrame("anm_fireplace_use_firetongs", 300), Delete("spr_fireplace_burntlogs")},
       .then = {Take("get_livecoal")},
       .reaction = {.sound = "aud_firetongs_hh"}},
  };
}

// Holds just what one eye changes by itself, its own socket and star. substr(4) drops "use_", so
// use_bearsgreeneye shows spr_castlekitchen_lionstatue_bearsgreeneye. The reaction names its
// animation because both eyes share one.
UseSpec Eye(const std::string& event, const std::string& side) {
  return {
      .event = event,
      .zone = kStatue,
      .zone_end = {AtFrame("anm_lionstatue_" + event, 999), Delete("obj_lionstatue_star_" + side)},
      .room_end = {Show("spr_castlekitchen_lionstatue_" + event.substr(4)),
                   Delete("spr_castlekitchen_lionstatue_open_" + side)},
      .reaction = {.anim = "anm_lionstatue_eyes_hh"}};
}

// Whichever eye goes in second opens the lion's mouth.
JointSpec Eyes() {
  // What needs both eyes is kept here and out of Eye: there, the first eye alone would already
  // free the star and the lighter. The two events must be spelt as in the rows of
  // StatueAndBasketUses.
  return {.uses = {"use_bearsblueeye", "use_bearsgreeneye"},
          .zone_end = {Enable("spr_lionstatue_sharpstar"), Enable("spr_lionstatue_lighter"),
                       AtFrame("anm_lionstatue_use_eyes", 999)},
          .room_end = {Show("spr_castlekitchen_lionstatue_open_mouth"),
                       Delete("spr_castlekitchen_lionstatue_close_over_object"),
                       Delete("spr_castlekitchen_lionstatue_close_star"),
                       Delete("spr_castlekitchen_lionstatue_close_match")},
          .animate = {Play("anm_lionstatue_use_eyes", "aud_zz_lionstatue_open_stone")}};
}

// The sharp star comes from the statue and its use enables the basket's gate, so the file's row
// can only come into play after it. The star's second of waiting is the Delay at the head of the
// skeleton_fall sequence, not a value in this row.
std::vector<UseSpec> StatueAndBasketUses() {
  return {
      Eye("use_bearsblueeye", "right"),
      Eye("use_bearsgreeneye", "left"),
      ZoneUse({.event = "use_file",
               .zone = kBasket,
               .zone_end = {Enable("spr_basket_boxhandle")},
               .reaction = {.sound = "aud_xx_box_handle"}}),
      // A room-view use: the basket falls a second after the star goes in.
      {.event = "use_sharpstar",
       .hide = {"anm_castlekitchen_backet"},
       .room_end = {Show("anm_castlekitchen_bascet"), Enable(kBasketGate),
                    Delete("anm_castlekitchen_backet"), Delete("anm_castlekitchen_use_sharpstar")},
       .before = {Sequence("skeleton_fall").Along()},
       .reaction = {.sound = "aud_sharpstar_hh"}},
  };
}

// A bind names a hook by text, and the hook of that name is added in RegisterHooks. For the signs
// one string serves as both object and hook: spr_mmg_agathapower_choice3 calls ChoiceClick(3).
// Both loops run to kSigns, so each bound sign has its hook.
std::vector<BindSpec> Binds() {
  std::vector<BindSpec> binds = {{"obj_firststone_clk", {Hook("stone_click")}}};
  for (int k = 1; k <= AgathaPowerModel::kSigns; ++k)
    binds.push_back({agathapower_names::Sign(k), {Hook(agathapower_names::Sign(k))}});
  return binds;
}

// ClickStone builds the name from the saved count plus one: with one click stored it runs
// stone_click_2, whose stone_clicked hook stores 2. Renaming a sequence here means changing that
// code too. The count rises only at this hook, so a sequence cut short before it leaves the old
// count.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // In the third click stone_done has to come before stone_clicked: the latter leads to the zone
  // handler, which starts the puzzle and drops the stored count, and from then on only the done
  // event tells that the stone is finished. Each Lock is paired with an Unlock in its own
  // sequence. The note faded in by the second click stays open until the third fades it out.
  return {
      {"stone_click_1",
       {Lock(), Play(kTurnStone, "aud_clk_stone"), Say("bbt_firststone_click_1"), Unlock(),
        Hook("stone_clicked")}},
      {"stone_click_2",
       {Lock(), Say("bbt_firststone_picture"), Voice("audio/level1/aud_agatha_4_voc"),
        Fade(kNote, 0.0, 1.0, 0.25).With({Sfx("audio/aud_paperzoom")}), Unlock(),
        Hook("stone_clicked")}},
      {"stone_click_3",
       {Lock(), Fade(kNote, 1.0, 0.0, 0.25).With({Sfx("audio/aud_paperzoom_out")}),
        Set({Show(kMonsterVideo)}),
        Video(kMonsterVideo).With({Sfx("audio/level1/aud_see_monster_appear")}),
        Say("bbt_firststone_click_2"), Hook("stone_done"), Unlock(), Hook("stone_clicked"),
        Set({Loop("anm_castlekitchen_monster")})}},
      {"falling", {CutScene("falling"), Colour(kRoom, 0.0)}},
      // The basket falls with a skeleton: the room view zooms onto it and back.
      {"skeleton_fall",
       {Delay(1.0), Lock(), Tracks(kRoom, "skeleton_fall"), Say("bbt_castlekitchen_skeleton_fall"),
        Unlock()}},
  };
}

// The name is what the CutScene step of the "falling" sequence asks for, so the two must match.
// The travel to the next room hangs on the fall_into_spirits hook, which leaves the player here
// and writes a trace when that room's module does not exist.
CutSceneRow Falling() {
  return {.name = "falling",
          .spec = {.event = "see_falling",
                   .video = "vid_castlekitchen_falling",
                   .tracks = {{"sfx", "audio/level1/aud_castlekitchen_vidfall"},
                              {"voc", "audio/level1/aud_evil_gloamveil_spirit_voc"}},
                   .fire = true,
                   .ambience = {kRoomFireAmbience},
                   .music = "audio/aud_danger_moment1_mus"},
          .then = {Hook("fall_into_spirits")}};
}

FirstVisitSpec FirstVisit() {
  return {.from = "rm_abandonedhall",
          .text = "bbt_castlekitchen_open",
          .then = {Music("audio/aud_danger_2_mus"), Tutorial("tutorial_map_1")}};
}

// Adds names that no row in these tables mentions. The two anm_firststone objects are used by
// StoneZoneHandler, in code, so dropping them here would leave them undeclared by this room's
// tables.
std::vector<std::string> Objects() {
  std::vector<std::string> objects = AgathaPower::Objects();
  for (const char* name :
       {"anm_firststone_anim_spirit", "anm_firststone_static", "grm_abandonedhall_castlekitchen"})
    objects.emplace_back(name);
  return objects;
}

}  // namespace

RoomSpec CastleKitchen::Describe() {
  // The stone's click row has `bind` off because Binds already ties that place to the stone_click
  // hook. The falling sequence is reached from two sides, the lock element's steps and the Pending
  // check on opening. Before opening, stone_restore calls the stone's event only when a click
  // count is saved, which brings back a half-clicked stone.
  return {
      .room = kRoom,
      .ambience = {kKitchenAmbience},
      .zones = Zones(agatha_.Hooks()),
      .first_visit = FirstVisit(),
      .gets = PickUps(),
      .uses = JoinRows(FireplaceUses(), StatueAndBasketUses()),
      .use_reactions = true,
      .joints = {Eyes()},
      // The stone's click step is code of its own (three clicks, one event);
      // the row gives its hint record and the room view once it is done.
      .clicks = {{.event = kStoneEvent,
                  .place = "obj_firststone_clk",
                  .zone = kStone,
                  .room_end = {When(kStoneEvent, {Show("spr_castlekitchen_firststone_mmg")})},
                  .hint_obj = "obj_firststone_clk",
                  .bind = false}},
      .handlers = {{.event = "see_falling"}},
      .binds = Binds(),
      .collectibles =
          {.piece = PieceSpec{.number = 3,
                              .zone = kFireplace,
                              .room_end = {Delete("spr_castlekitchen_fireplace_collect2")}},
           .item = CollectibleSpec{.event = "get_collect_item_1_1",
                                   .room_end = {Delete("spr_castlekitchen_collect_patch")}}},
      .open_checks = {FirstVisitBlock(),
                      Pending("get_lockelement13", "see_falling", {Sequence("falling")})},
      .puzzles = {agatha_.Puzzle()},
      .pre_open = {IfDone("use_lighter", {Ambience(kRoomFireAmbience)}), Hook("stone_restore")},
      .cut_scenes = {Falling()},
      .sequences = Sequences(),
      .objects = Objects(),
      .events = {"win_agathapower", "see_falling"},
  };
}

}  // namespace game::level1
