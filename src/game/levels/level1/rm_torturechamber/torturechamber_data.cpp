// The chamber's tables: zones, pick-ups, uses, reactions, the mini-game's
// aftermath, the collectible, the crack's win and the checks of Open.
#include <string>
#include <vector>

#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

// Names used by several tables below. The crack's zone and win event are taken from
// CrackInTheWall, so the rows here and the puzzle that fires the win use the same strings.
constexpr const char* kRack = "zz_rack";
constexpr const char* kCrack = CrackInTheWall::kZone;
constexpr const char* kGuillotine = "zz_guillotine";
constexpr const char* kChair = "zz_interrogationchair";
constexpr const char* kMechanismGate = "gmg_torturechamber_mgturningmechanism";
constexpr const char* kWin = CrackInTheWall::kWin;

// The gate to the mini-game stays until both rewards are taken.
EndState Reward(const std::string& picture, const std::string& other) {
  // Each reward's row passes the other reward's event. If get_ipglove comes first, its picture
  // goes but get_ceiling_hook is still open, so the gate stays; when get_ceiling_hook follows, its
  // condition is met and the gate goes. The opposite order works the same way.
  return {Delete(picture), When(other, {Delete(kMechanismGate)})};
}

EndState CrackZoneWon() {
  // The condition on kWin makes this state harmless before the win. The handler row in
  // StoryHandlers and the live step in RegisterCrackSteps both use it, so a change here reaches
  // both. It removes the layer that use_hanging_ball shows for the puzzle.
  return {When(
      kWin, {Delete("spr_crackinthewall_ower_wall"), Delete("anm_crackinthewall_use_hanging_ball"),
             Delete(CrackInTheWall::kLayer), AtFrame("anm_crackinthewall_crash_wall", 999)})};
}

// The room's side of the win, kept apart from the zone's because the two are applied under
// different owners: this one for the room, the other for kCrack.
EndState CrackRoomWon() { return {When(kWin, {Show("spr_torturechamber_crackinthewall_break")})}; }

// Goes with the zone's win row in StoryHandlers; its type is "win" because neither a pick-up nor a
// use leads to that event.
HintRecord CrackHint() {
  HintRecord hint;
  hint.type = "win";
  hint.room = TortureChamber::kRoom;
  hint.zz = kCrack;
  hint.zz_gate = "gzz_torturechamber_crackinthewall";
  return hint;
}

}  // namespace

// The events listed for a zone have to match the rows that name it: zz_rack has three pick-ups in
// PickUps and one use in RackAndCrackUses. The crack's list also holds kWin, which the puzzle
// fires. The guillotine's piece number, 6, is the same as the PieceSpec in Describe, so the two
// change together.
std::vector<ZoneSpec> TortureChamber::Zones() {
  return {
      {.zone = kRack, .events = {"get_hemp", "get_thorns44", "get_valve", "use_ironbeam"}},
      {.zone = kCrack,
       .events = {"get_guillotine_blade", "use_hanging_ball", kWin},
       .hooks = crack_.Hooks()},
      {.zone = kGuillotine,
       .events = {"get_iplead", "get_acid", "use_hemp", "use_guillotine_blade"},
       .piece = 6},
      {.zone = kChair, .events = {"get_irontongs", "use_valve", "use_acid"}},
  };
}

// An item has two pictures: `pickup` in the zone and the one in the room that room_end deletes, or
// two for the valve. Some pick-ups wait for a use to enable them: the valve and thorns44 for
// use_ironbeam, the acid for use_guillotine_blade, the irontongs for use_acid. Renaming such a
// sprite means changing that use's zone_end as well.
std::vector<GetSpec> TortureChamber::PickUps() const {
  return {
      {.event = "get_hemp",
       .zone = kRack,
       .pickup = "spr_rack_hemp",
       .room_end = {Delete("spr_torturechamber_rack_rope")}},
      {.event = "get_thorns44",
       .zone = kRack,
       .pickup = "spr_rack_thorns44",
       .room_end = {Delete("spr_torturechamber_rack_spike")},
       .counted = "thorns44"},
      {.event = "get_valve",
       .zone = kRack,
       .pickup = "spr_rack_valve",
       .room_end = {Delete("spr_torturechamber_rack_valve"),
                    Delete("spr_torturechamber_rack_over_nail")}},
      {.event = "get_guillotine_blade",
       .zone = kCrack,
       .pickup = "spr_crackinthewall_guillotine_blade",
       .room_end = {Delete("spr_torturechamber_crackinthewall_guillotine_blade")}},
      {.event = "get_iplead",
       .zone = kGuillotine,
       .pickup = "spr_guillotine_iplead",
       .room_end = {Delete("spr_torturechamber_guillotine_ball")}},
      {.event = "get_acid",
       .zone = kGuillotine,
       .pickup = "spr_guillotine_acid",
       .room_end = {Delete("spr_torturechamber_guillotine_inv_acid")}},
      {.event = "get_irontongs",
       .zone = kChair,
       .pickup = "spr_interrogationchair_irontongs",
       .room_end = {Delete("spr_torturechamber_interrogationchair_irontongs")}},
  };
}

// Both rows clear away the hint animation and the target object of the use, so neither is left
// once it is done. For the hanging ball, zone_end brings in the puzzle's layer with its input on,
// and `then` starts the puzzle on it; CrackZoneWon deletes that layer again.
std::vector<UseSpec> TortureChamber::RackAndCrackUses() {
  return {
      {.event = "use_ironbeam",
       .zone = kRack,
       .hide = {"anm_rack_ironbeam_hh"},
       .zone_end = {AtFrame("anm_rack_use_ironbeam", 300), Enable("spr_rack_valve"),
                    Enable("spr_rack_thorns44"), Delete("anm_rack_ironbeam_hh"),
                    Delete("obj_rack_use_ironbeam")},
       .room_end = {Show("spr_torturechamber_rack_iron_brunch")}},
      {.event = "use_hanging_ball",
       .zone = kCrack,
       .hide = {"anm_crackinthewall_hanging_ball_hh"},
       .zone_end = {AtFrame("anm_crackinthewall_use_hanging_ball", 999),
                    Show(CrackInTheWall::kLayer), InputOn(CrackInTheWall::kLayer),
                    Delete("anm_crackinthewall_hanging_ball_hh"),
                    Delete("obj_crackinthewall_use_hanging_ball")},
       .room_end = {Show("spr_torturechamber_crackinthewall_hanging_ball")},
       .then = [this] { crack_.Start(); }},
  };
}

// The two uses form a chain. use_hemp enables the blade's target and shows its hint animation, so
// the blade has nowhere to go before the hemp. The room's plates follow the same order: the hemp
// swaps plate 1 for plate 2, the blade swaps plate 2 for plate 3, and only then is the acid
// enabled.
std::vector<UseSpec> TortureChamber::GuillotineUses() {
  return {
      {.event = "use_hemp",
       .zone = kGuillotine,
       .hide = {"anm_guillotine_hemp_hh"},
       .zone_end = {Enable("obj_guillotine_use_guillotine_blade"),
                    Show("anm_guillotine_guillotine_blade_hh"), Delete("anm_guillotine_hemp_hh"),
                    Delete("obj_guillotine_use_hemp"), Delete("anm_guillotine_use_hemp")},
       .room_end = {Show("spr_torturechamber_guillotine_wood_plate_2"),
                    Delete("spr_torturechamber_guillotine_wood_plate_1")},
       // The lead lies on the hemp's place: it goes into the bar first.
       .first = Gets({"get_iplead"})},
      {.event = "use_guillotine_blade",
       .zone = kGuillotine,
       .hide = {"anm_guillotine_guillotine_blade_hh"},
       .zone_end = {AtFrame("anm_guillotine_use_guillotine_blade", 300),
                    InputOn("anm_guillotine_use_guillotine_blade"), Enable("spr_guillotine_acid"),
                    Delete("anm_guillotine_guillotine_blade_hh"),
                    Delete("obj_guillotine_use_guillotine_blade")},
       .room_end = {Show("spr_torturechamber_guillotine_wood_plate_3"),
                    Show("spr_torturechamber_guillotine_board"),
                    Show("spr_torturechamber_guillotine_inv_acid"),
                    Delete("spr_torturechamber_guillotine_wood_box"),
                    Delete("spr_torturechamber_guillotine_wood_plate_2")}},
  };
}

// use_valve is the way into the mini-game: it switches on the gate that Reward later deletes,
// plays ValveStage as its animation and then goes to the mini-game's room. Its zone_end repeats
// the removal of the closed door, so the end state is complete without the stage having been
// played.
std::vector<UseSpec> TortureChamber::ChairUses() {
  return {
      {.event = "use_valve",
       .zone = kChair,
       .hide = {"anm_interrogationchair_valve_hh"},
       .zone_end = {AtFrame("anm_interrogationchair_use_valve", 999),
                    Show("vid_interrogationchair_use_valve"), Enable("spr_interrogationchair_key"),
                    Delete("spr_interrogationchair_closedoor"),
                    Delete("anm_interrogationchair_valve_hh"),
                    Delete("obj_interrogationchair_use_valve")},
       .room_end = {Delete("spr_torturechamber_interrogationchair_close_door"),
                    GateOn(kMechanismGate), Show("spr_torturechamber_interrogationchair_use_valve"),
                    Show("spr_torturechamber_interrogationchair_mmg")},
       .animate = ValveStage(),
       .then =
           [this] { hubs().cmn.GotoRoom("mg_mgturningmechanism", std::nullopt, std::nullopt); }},
      {.event = "use_acid",
       .zone = kChair,
       .hide = {"anm_interrogationchair_acid_hh"},
       .zone_end = {AtFrame("anm_interrogationchair_use_acid", 999),
                    Enable("spr_interrogationchair_irontongs"),
                    Delete("anm_interrogationchair_acid_hh"),
                    Delete("obj_interrogationchair_use_acid")},
       .room_end = {Delete("spr_torturechamber_interrogationchair_acid")}},
  };
}

std::vector<ReactionSpec> TortureChamber::Reactions() const {
  const auto row = [](std::string place, std::string anim, std::string sound) {
    // Swaps the four characters of "obj_" for "bbt_": "obj_rack_use_ironbeam" gives
    // "bbt_rack_use_ironbeam". A place needs a four-character prefix, as substr throws on a
    // shorter string.
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  // Place and animation are the target and the hint animation that the matching use deletes in its
  // zone_end, so each row here pairs with one UseSpec and shares its names.
  return {
      row("obj_rack_use_ironbeam", "anm_rack_ironbeam_hh", "aud_glow"),
      row("obj_crackinthewall_use_hanging_ball", "anm_crackinthewall_hanging_ball_hh",
          "aud_xx_hook"),
      row("obj_guillotine_use_hemp", "anm_guillotine_hemp_hh", "aud_xx_ring_rope"),
      row("obj_guillotine_use_guillotine_blade", "anm_guillotine_guillotine_blade_hh",
          "aud_xx_zz_guillotine_second"),
      row("obj_interrogationchair_use_valve", "anm_interrogationchair_valve_hh", "aud_glow"),
      row("obj_interrogationchair_use_acid", "anm_interrogationchair_acid_hh", "aud_xx_tongs"),
  };
}

// The crack's win has two rows: one owned by the zone, with the zone's end state and the hint, and
// one for the room, which also has the zone checked. The two reward rows name each other's event;
// see Reward.
std::vector<HandlerSpec> TortureChamber::StoryHandlers() const {
  return {
      {.event = "get_collect_item_1_3", .end = {Delete("spr_torturechamber_collect")}},
      {.event = "win_mgturningmechanism",
       .end = {Delete("spr_torturechamber_interrogationchair_mg")}},
      {.event = "get_ceiling_hook",
       .end = Reward("spr_torturechamber_interrogationchair_ceiling_hook", "get_ipglove")},
      {.event = "get_ipglove",
       .end = Reward("spr_torturechamber_interrogationchair_ipglove", "get_ceiling_hook")},
      {.event = kWin, .owner = kCrack, .end = CrackZoneWon(), .hint = CrackHint()},
      {.event = kWin, .end = CrackRoomWon(), .check_zone = kCrack},
  };
}

// The win's live steps, fired by the puzzle alone: no rows of their own.
void TortureChamber::RegisterCrackSteps() {
  // The suffixes "_zz" and "_loc" keep the zone's and the room's steps apart as two events, each
  // subscribed under its own owner. Both reuse the handlers' end states, so a win seen live and
  // one restored later look alike.
  hubs().cmn.AddSubscriber(
      std::string(kWin) + "_zz", [this] { ApplyEndState(world(), CrackZoneWon()); },
      std::string(kCrack));
  hubs().cmn.AddSubscriber(
      std::string(kWin) + "_loc",
      [this] {
        // The room's picture is changed first, so the zone is checked with the win already
        // applied.
        ApplyEndState(world(), CrackRoomWon());
        hubs().cmn.CheckZz(kRoom, kCrack, std::nullopt);
      },
      std::string(kRoom));
}

// The first visit is the room's own (its animation comes first): see Open.
std::vector<OpenCheck> TortureChamber::OpenChecks() {
  // Picks up an ending that was cut short. A win without see_outro plays the outro; see_outro
  // already set, with no later event to wait for, goes straight to the next chapter.
  return {Pending(kWin, "see_outro", [this] { Outro(); }),
          Pending("see_outro", "", [this] { SwitchToNextChapter(); })};
}

// Gathers the tables into the one spec that the room base works from. Rows that call back into the
// room capture `this`, so the spec must not outlive the chamber.
RoomSpec TortureChamber::Describe() {
  std::vector<UseSpec> uses = RackAndCrackUses();
  // The returned vector lives until its loop ends, so its rows can be moved out instead of copied.
  for (UseSpec& use : GuillotineUses()) uses.push_back(std::move(use));
  for (UseSpec& use : ChairUses()) uses.push_back(std::move(use));
  // The puzzle names its own objects; the room's further names are added to that list, which is
  // then moved into the spec.
  std::vector<std::string> objects = CrackInTheWall::Objects();
  for (const char* o :
       {"anm_torturechamber_open", "spr_torturechamber_collect", "vid_torturechamber_outro",
        "spr_torturechamber_guillotine_collect2", "grm_torturechamber_basementcorridor"})
    objects.emplace_back(o);
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_torturechamber_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_basementcorridor", .end = {Delete("anm_torturechamber_open")}},
      .gets = PickUps(),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .handlers = StoryHandlers(),
      .binds = {{"spr_torturechamber_collect",
                 [this] { hubs().common_impl.GetCollectItem("get_collect_item_1_3"); }}},
      .piece = PieceSpec{.number = 6,
                         .zone = kGuillotine,
                         .room_end = {Delete("spr_torturechamber_guillotine_collect2")}},
      .open_checks = OpenChecks(),
      .puzzles = {crack_.Puzzle()},
      .objects = std::move(objects),
      .events = {"see_outro", "get_collect_item_1_3"},
      .texts = {"bbt_torturechamber_open"},
  };
}

}  // namespace game::level1
