// The kitchen's tables: zones, pick-ups, uses, reactions, the stone's
// click record, the story events' handlers and the checks of Open.
#include <string>
#include <vector>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kStone = CastleKitchen::kStoneZone;
constexpr const char* kFireplace = "zz_fireplace";
constexpr const char* kStatue = "zz_lionstatue";
constexpr const char* kBasket = "zz_basket";
// The gate into the basket's zone. The end state of use_sharpstar enables it, in the same list
// that swaps the hanging basket's animation for the fallen one.
constexpr const char* kBasketGate = "gzz_castlekitchen_basket";
constexpr const char* kLighterAmbience = "audio/level1/aud_zz_fireplace_env";

}  // namespace

// The stone's zone takes its hooks from Agatha's puzzle, which stands in that zone, while the
// fireplace only switches its ambience on opening and closing. The fireplace's lambdas hold
// `this`, so the table must not outlive the room.
std::vector<ZoneSpec> CastleKitchen::Zones() {
  return {
      {.zone = kStone,
       .events = {"get_curlyhandle", "get_lockelement13", "use_magicturn", "win_agathapower"},
       .hooks = agatha_.Hooks()},
      {.zone = kFireplace,
       .events = {"get_livecoal", "get_monocle", "get_bearsgreeneye", "get_ipritualbox",
                  "use_curlyhandle", "use_lighter", "use_firetongs"},
       .piece = 3,
       .hooks = {.Open = [this] { FireplaceAmbience(true); },
                 .Close = [this] { FireplaceAmbience(false); }}},
      {.zone = kStatue,
       .events = {"get_chalk", "get_sharpstar", "get_lighter", "use_bearsblueeye",
                  "use_bearsgreeneye"},
       .frame = "not_frame"},
      {.zone = kBasket, .events = {"get_firetongs", "get_boxhandle", "use_file"}},
  };
}

// In each row `pickup` is the object in the close view and `room_end` deletes the matching one in
// the room view, so that a taken item vanishes from both. The names do not always follow the item:
// get_firetongs deletes spr_castlekitchen_bascet_firetong, so copy them exactly. The chalk alone
// has a second object in its zone, spr_lionstatue_chalk_sh, which needs a deletion of its own.
std::vector<GetSpec> CastleKitchen::PickUps() {
  return {
      {.event = "get_curlyhandle",
       .zone = kStone,
       .pickup = "spr_firststone_curlyhandle",
       .room_end = {Delete("spr_castlekitchen_firststone_handle")}},
      {.event = "get_livecoal",
       .zone = kFireplace,
       .pickup = "spr_fireplace_livecoal",
       .room_end = {Delete("spr_castlekitchen_fireplace_livecoal")}},
      {.event = "get_monocle",
       .zone = kFireplace,
       .pickup = "spr_fireplace_monocle",
       .room_end = {Delete("spr_castlekitchen_fireplace_monocle")}},
      {.event = "get_bearsgreeneye",
       .zone = kFireplace,
       .pickup = "spr_fireplace_bearsgreeneye",
       .room_end = {Delete("spr_castlekitchen_fireplace_bearsgreeneye")}},
      {.event = "get_ipritualbox",
       .zone = kFireplace,
       .pickup = "spr_fireplace_ipritualbox",
       .room_end = {Delete("spr_castlekitchen_fireplace_ipritualbox")}},
      {.event = "get_chalk",
       .zone = kStatue,
       .pickup = "spr_lionstatue_chalk",
       .zone_end = {Delete("spr_lionstatue_chalk_sh")},
       .room_end = {Delete("spr_castlekitchen_lionstatue_chalk")}},
      {.event = "get_sharpstar",
       .zone = kStatue,
       .pickup = "spr_lionstatue_sharpstar",
       .room_end = {Delete("spr_castlekitchen_lionstatue_sharpstar")}},
      {.event = "get_lighter",
       .zone = kStatue,
       .pickup = "spr_lionstatue_lighter",
       .room_end = {Delete("spr_castlekitchen_lionstatue_lighter")}},
      {.event = "get_firetongs",
       .zone = kBasket,
       .pickup = "spr_basket_firetongs",
       .room_end = {Delete("spr_castlekitchen_bascet_firetong")}},
      {.event = "get_boxhandle",
       .zone = kBasket,
       .pickup = "spr_basket_boxhandle",
       .room_end = {Delete("spr_castlekitchen_bascet_handle")}},
      // No zone here: its room handler asks no completion check, which the
      // step makes itself once the falling video has started.
      {.event = "get_lockelement13",
       .pickup = "spr_firststone_lockelement13",
       .room_end = {Delete("spr_castlekitchen_firststone_key")},
       .then = [this] { TakeLockElement(); },
       .no_item = true},
  };
}

// The fireplace rows build on one another. The curly handle enables the green eye and the ritual
// box and takes the monocle through `before`. The lighter shows the burnt logs and turns on input
// for the place of the fire tongs, and the tongs delete those logs and go on to get_livecoal.
// Without the lighter's InputOn step the tongs would have no place to be used on. The magic turn
// belongs to the stone instead: it opens the gate of obj_firststone_clk, the place of the three
// clicks.
std::vector<UseSpec> CastleKitchen::FireplaceUses() {
  return {
      {.event = "use_magicturn",
       .zone = kStone,
       .hide = {"anm_firststone_magicturn_hh"},
       .zone_end = {AtFrame("anm_firststone_use_magicturn", 900), GateOn("obj_firststone_clk"),
                    Delete("anm_firststone_magicturn_hh"), Delete("obj_firststone_use_magicturn")},
       .room_end = {Show("spr_castlekitchen_firststone_spiral")}},
      {.event = "use_curlyhandle",
       .zone = kFireplace,
       .hide = {"anm_fireplace_curlyhandle_hh"},
       .zone_end = {AtFrame("anm_fireplace_use_curlyhandle", 300),
                    Enable("spr_fireplace_bearsgreeneye"), Enable("spr_fireplace_ipritualbox"),
                    Delete("anm_fireplace_curlyhandle_hh"),
                    Delete("obj_fireplace_use_curlyhandle")},
       .room_end = {Hide("spr_castlekitchen_fireplace_cap"),
                    Show("spr_castlekitchen_fireplace_cap_open")},
       .before = Gets({"get_monocle"})},
      {.event = "use_lighter",
       .zone = kFireplace,
       .zone_end = {Show("spr_fireplace_burntlogs"), InputOn("obj_fireplace_use_firetongs"),
                    Show("vid_fireplace_crop_fireplace_loop"),
                    Delete("vid_fireplace_crop_fireplace_start"),
                    Delete("anm_fireplace_use_lighter"), Delete("obj_fireplace_use_lighter"),
                    Delete("anm_fireplace_anim_fire")},
       .room_end = {Show("spr_castlekitchen_fireplace_logs2"),
                    Show("spr_castlekitchen_fireplace_livecoal"),
                    Show("vid_castlekitchen_fireplace_fireplace_loc")},
       .animate = LighterStages(),
       .then = [this] { hubs().common_impl.EnvPlay({kLighterAmbience}, 1.0, std::nullopt); }},
      {.event = "use_firetongs",
       .zone = kFireplace,
       .hide = {"spr_fireplace_burntlogs"},
       .zone_end = {AtFrame("anm_fireplace_use_firetongs", 300), Delete("spr_fireplace_burntlogs"),
                    Delete("obj_fireplace_use_firetongs")},
       .then = Gets({"get_livecoal"})},
  };
}

// Whichever eye goes in second opens the lion's mouth.
UseSpec CastleKitchen::Eye(const std::string& event, const std::string& other,
                           const std::string& side) {
  // Cuts the four characters of "use_", so "use_bearsblueeye" gives "bearsblueeye" and the room
  // object spr_castlekitchen_lionstatue_bearsblueeye. The event must start with a prefix of that
  // length, or the object names come out wrong.
  const std::string bare = event.substr(4);
  // Each eye's row names the other eye as its condition, so the order of use is free. With the
  // blue eye first, green is not done and both When lists add nothing; when green follows, blue is
  // done and the star and the lighter are enabled. Once both are done the condition holds in both
  // rows, so the steps inside must bear being applied twice.
  return {.event = event,
          .zone = kStatue,
          .zone_end = {AtFrame("anm_lionstatue_" + event, 999),
                       Delete("obj_lionstatue_star_" + side), Delete("obj_lionstatue_" + event),
                       When(other,
                            {Enable("spr_lionstatue_sharpstar"), Enable("spr_lionstatue_lighter"),
                             AtFrame("anm_lionstatue_use_eyes", 999)})},
          .room_end = {Show("spr_castlekitchen_lionstatue_" + bare),
                       Delete("spr_castlekitchen_lionstatue_open_" + side),
                       When(other, {Show("spr_castlekitchen_lionstatue_open_mouth"),
                                    Delete("spr_castlekitchen_lionstatue_close_over_object"),
                                    Delete("spr_castlekitchen_lionstatue_close_star"),
                                    Delete("spr_castlekitchen_lionstatue_close_match")})},
          .animate = EyeStage(event, other)};
}

// The sides are fixed by colour: blue clears the right star and socket, green the left. Each pair
// of event names has to be mirrored in the other row, or one order of use would leave the mouth
// shut. The file then enables the box handle in the basket, whose zone is reached only after the
// sharp star has enabled the gate.
std::vector<UseSpec> CastleKitchen::StatueAndBasketUses() {
  return {
      Eye("use_bearsblueeye", "use_bearsgreeneye", "right"),
      Eye("use_bearsgreeneye", "use_bearsblueeye", "left"),
      {.event = "use_file",
       .zone = kBasket,
       .hide = {"anm_basket_file_hh"},
       .zone_end = {AtFrame("anm_basket_use_file", 300), Enable("spr_basket_boxhandle"),
                    Delete("anm_basket_file_hh"), Delete("obj_basket_use_file")}},
      // A room-view use: the basket falls a second after the star goes in.
      {.event = "use_sharpstar",
       .hide = {"anm_castlekitchen_backet"},
       .room_end = {Show("anm_castlekitchen_bascet"), Enable(kBasketGate),
                    Delete("anm_castlekitchen_backet"), Delete("obj_castlekitchen_use_sharpstar"),
                    Delete("anm_castlekitchen_use_sharpstar")},
       .before =
           [this] {
             // The wait is started from `before`, so the second counts from the start of the use
             // and not from the end of its animation. The callback keeps a bare `this`, and the
             // room must still exist when it fires.
             hubs().cmn.DelayFunc(
                 1.0, [this] { SkeletonFall(); }, std::nullopt, std::nullopt);
           }},
  };
}

// One row for each place where an item is used. The two eyes share an animation and a sound but
// keep texts of their own, since the text is built from the place.
std::vector<ReactionSpec> CastleKitchen::Reactions() const {
  const auto row = [](std::string place, std::string anim, std::string sound) {
    // Swaps the "obj_" prefix for "bbt_": obj_basket_use_file asks for the text
    // bbt_basket_use_file. A place with a prefix of another length would give a wrong text name.
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  return {
      row("obj_firststone_use_magicturn", "anm_firststone_magicturn_hh", "aud_stone_disk"),
      row("obj_fireplace_use_curlyhandle", "anm_fireplace_curlyhandle_hh", "aud_xx_hatch_glow"),
      row("obj_fireplace_use_lighter", "anm_fireplace_lighter_hh", "aud_lighter_hh"),
      row("obj_fireplace_use_firetongs", "anm_fireplace_firetongs_hh", "aud_firetongs_hh"),
      row("obj_lionstatue_use_bearsblueeye", "anm_lionstatue_eyes_hh", "aud_glow"),
      row("obj_lionstatue_use_bearsgreeneye", "anm_lionstatue_eyes_hh", "aud_glow"),
      row("obj_basket_use_file", "anm_basket_file_hh", "aud_xx_box_handle"),
      row("obj_castlekitchen_use_sharpstar", "anm_castlekitchen_sharpstar_hh", "aud_sharpstar_hh"),
  };
}

// The stone's click step is code of its own (three clicks, one event); the
// row gives its hint record and the room view once it is done.
std::vector<ClickSpec> CastleKitchen::Clicks() const {
  // `bind` is false because Binds ties obj_firststone_clk to ClickStone itself. The When keeps the
  // puzzle's picture out of the room view until the stone's event is done, so one or two clicks do
  // not show it.
  return {{.event = kStoneEvent,
           .place = "obj_firststone_clk",
           .zone = kStone,
           .room_end = {When(kStoneEvent, {Show("spr_castlekitchen_firststone_mmg")})},
           .hint_obj = "obj_firststone_clk",
           .bind = false}};
}

// The collectible's end state deletes both the item and its patch. The row of see_falling has no
// end steps, so the fall changes no object through this table.
std::vector<HandlerSpec> CastleKitchen::StoryHandlers() const {
  return {
      {.event = "get_collect_item_1_1",
       .end = {Delete("spr_castlekitchen_collect"), Delete("spr_castlekitchen_collect_patch")}},
      {.event = "see_falling"},
  };
}

// Ties clicks to code that no row describes: the stone, the collectible and the puzzle's signs.
// The collectible's click only starts get_collect_item_1_1; its pictures are removed by the end
// steps in StoryHandlers.
std::vector<BindSpec> CastleKitchen::Binds() {
  std::vector<BindSpec> binds = {
      {"obj_firststone_clk", [this] { ClickStone(); }},
      {"spr_castlekitchen_collect",
       [this] { hubs().common_impl.GetCollectItem("get_collect_item_1_1"); }},
  };
  // The sign number is captured by value, as the lambdas are called long after the loop variable
  // is gone. Sign 2, for example, is the object spr_mmg_agathapower_choice2 and calls
  // ChoiceClick(2).
  for (int k = 1; k <= AgathaPowerState::kSigns; ++k)
    binds.push_back({agathapower_names::Sign(k), [this, k] { agatha_.ChoiceClick(k); }});
  return binds;
}

// Gathers the tables above into one description of the room. The use rows and the object names are
// put together in locals first, since each comes from two sources, and are then moved into the
// result.
RoomSpec CastleKitchen::Describe() {
  std::vector<UseSpec> uses = FireplaceUses();
  // The temporary vector lives until the loop ends, so moving its rows out one by one is sound and
  // spares copying their step lists and callbacks.
  for (UseSpec& use : StatueAndBasketUses()) uses.push_back(std::move(use));
  std::vector<std::string> objects = AgathaPower::Objects();
  // These names come on top of the puzzle's own objects. Some are used from code and not from a
  // row, such as anm_firststone_static, which the stone's zone handler sets to a frame, so a new
  // object used only in code belongs here as well.
  for (const char* name :
       {"anm_firststone_turn_stone", "spr_firststone_note_big", "vid_firststone_monster_show",
        "anm_firststone_anim_spirit", "anm_firststone_static", "anm_castlekitchen_monster",
        "vid_castlekitchen_falling", "vid_fireplace_crop_fireplace_start",
        "anm_fireplace_anim_fire", "anm_lionstatue_use_eyes", "spr_lockelement13",
        "grm_abandonedhall_castlekitchen"})
    objects.emplace_back(name);
  // The tables must agree on names: an event here is matched by its text with the zone, use and
  // handler rows, and a misspelt one still compiles. The puzzle is handed over as a pointer into
  // agatha_, a member of the room, so the description must not be used after the room is gone.
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_castlekitchen_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_abandonedhall",
                      .text = "bbt_castlekitchen_open",
                      .then =
                          [this] {
                            hubs().cmn.PlayMusEnv(std::string("audio/aud_danger_2_mus"),
                                                  std::nullopt);
                            Tutorial("tutorial_map_1");
                          }},
      .gets = PickUps(),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .binds = Binds(),
      .piece = PieceSpec{.number = 3,
                         .zone = kFireplace,
                         .room_end = {Delete("spr_castlekitchen_fireplace_collect2")}},
      .open_checks = {FirstVisitBlock(),
                      Pending("get_lockelement13", "see_falling", [this] { Falling(); })},
      .puzzles = {agatha_.Puzzle()},
      .pre_open = [this] { PreOpenSteps(); },
      .objects = std::move(objects),
      .events = {"get_collect_item_1_1", "win_agathapower", "see_falling"},
      .texts = {"bbt_firststone_click_1", "bbt_firststone_picture", "bbt_firststone_click_2",
                "bbt_castlekitchen_skeleton_fall"},
  };
}

}  // namespace game::level1
