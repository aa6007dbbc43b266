// The chamber's rows: zones, pick-ups, uses, reactions, the mini-game's
// aftermath, the collectible, the crack's win, the entrance, the outro and
// the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level1/rm_torturechamber/torturechamber.h"

namespace game::level1 {

namespace {

// The tables here are free functions, not members, so the room's name needs an alias to be used
// without the class in front.
constexpr const char* kRoom = TortureChamber::kRoom;
// ChairUses writes the same video name out in its zone_end; the two have to stay equal.
constexpr const char* kValveVideo = "vid_interrogationchair_use_valve";
constexpr const char* kRack = "zz_rack";
constexpr const char* kCrack = CrackInTheWall::kZone;
constexpr const char* kGuillotine = "zz_guillotine";
constexpr const char* kChair = "zz_interrogationchair";
constexpr const char* kMechanismGate = "gmg_torturechamber_mgturningmechanism";
constexpr const char* kWin = CrackInTheWall::kWin;

// Used twice: by the win's handler row and by the "crack_zone_won" sequence, so the live win and
// the restored one end in the same picture. The condition on kWin keeps it without effect before
// the win.
EndState CrackZoneWon() {
  return {When(
      kWin, {Delete("spr_crackinthewall_ower_wall"), Delete("anm_crackinthewall_use_hanging_ball"),
             Delete(CrackInTheWall::kLayer), AtFrame("anm_crackinthewall_crash_wall", 999)})};
}

// The room's half of the win, used the same way by its handler row and by "crack_room_won".
EndState CrackRoomWon() { return {When(kWin, {Show("spr_torturechamber_crackinthewall_break")})}; }

// The crack's hooks come in as a parameter because a free function can't reach the room's crack_
// member. The win belongs to no pick-up or use row of the zone, so it is named in `also`.
std::vector<ZoneSpec> Zones(ZoneHooks crack_hooks) {
  return {
      {.zone = kRack},
      {.zone = kCrack, .also = {kWin}, .hooks = std::move(crack_hooks)},
      {.zone = kGuillotine},
      {.zone = kChair},
  };
}

// `pickup` is the item's sprite in the zone, while room_end removes its picture from the room, two
// of them for the valve. The valve, thorns44, acid and irontongs sprites are enabled by uses
// further down, so their names must match those zone_end lists.
std::vector<GetSpec> PickUps() {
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

// The hanging ball's end state shows the puzzle's layer and turns its input on before `then` runs
// the "crack_start" hook. The TortureChamber constructor registers that hook to call
// crack_.Start(), and the two are tied only by the string.
std::vector<UseSpec> RackAndCrackUses() {
  return {
      ZoneUse({.event = "use_ironbeam",
               .zone = kRack,
               .zone_end = {Enable("spr_rack_valve"), Enable("spr_rack_thorns44")},
               .room_end = {Show("spr_torturechamber_rack_iron_brunch")}}),
      ZoneUse({.event = "use_hanging_ball",
               .zone = kCrack,
               .zone_end = {Show(CrackInTheWall::kLayer), InputOn(CrackInTheWall::kLayer)},
               .room_end = {Show("spr_torturechamber_crackinthewall_hanging_ball")},
               .then = {Hook("crack_start")},
               .reaction = {.sound = "aud_xx_hook"}},
              999),
  };
}

// The hemp comes before the blade: its zone_end enables the blade's target and shows its hint
// animation. The room's plates show the progress: the hemp replaces plate 1 with plate 2, the
// blade replaces plate 2 with plate 3. The hemp's own animation is deleted at the end, while the
// blade's stays on its frame with input on.
std::vector<UseSpec> GuillotineUses() {
  return {
      {.event = "use_hemp",
       .zone = kGuillotine,
       .hide = {"anm_guillotine_hemp_hh"},
       .zone_end = {Enable("obj_guillotine_use_guillotine_blade"),
                    Show("anm_guillotine_guillotine_blade_hh"), Delete("anm_guillotine_hemp_hh"),
                    Delete("anm_guillotine_use_hemp")},
       .room_end = {Show("spr_torturechamber_guillotine_wood_plate_2"),
                    Delete("spr_torturechamber_guillotine_wood_plate_1")},
       // The lead lies on the hemp's place: it goes into the bar first.
       .first = {Take("get_iplead")},
       .reaction = {.sound = "aud_xx_ring_rope"}},
      {.event = "use_guillotine_blade",
       .zone = kGuillotine,
       .hide = {"anm_guillotine_guillotine_blade_hh"},
       .zone_end = {AtFrame("anm_guillotine_use_guillotine_blade", 300),
                    InputOn("anm_guillotine_use_guillotine_blade"), Enable("spr_guillotine_acid"),
                    Delete("anm_guillotine_guillotine_blade_hh")},
       .room_end = {Show("spr_torturechamber_guillotine_wood_plate_3"),
                    Show("spr_torturechamber_guillotine_board"),
                    Show("spr_torturechamber_guillotine_inv_acid"),
                    Delete("spr_torturechamber_guillotine_wood_box"),
                    Delete("spr_torturechamber_guillotine_wood_plate_2")},
       .reaction = {.sound = "aud_xx_zz_guillotine_second"}},
  };
}

// The valve turns in its video, then the door opens in the animation.
Steps ValveStage() {
  // The video is made visible before it is played, and the closed door is deleted only after it,
  // just before the opening animation takes the door's place. Moving that deletion forward would
  // make the door vanish while the valve still turns.
  return {Set({Show(kValveVideo)}), Sfx("audio/level1/aud_use_valve_torturechamber"),
          Video(kValveVideo), Set({Delete("spr_interrogationchair_closedoor")}),
          Play("anm_interrogationchair_use_valve")};
}

// use_valve's end state deletes the closed door just as ValveStage does, so it holds by itself
// when the stage isn't played. It also switches on the mini-game's gate, the same one that the
// rewards in Describe name, before `then` goes to the mini-game. use_acid only frees the irontongs
// for their pick-up.
std::vector<UseSpec> ChairUses() {
  return {
      ZoneUse({.event = "use_valve",
               .zone = kChair,
               .zone_end = {Show("vid_interrogationchair_use_valve"),
                            Enable("spr_interrogationchair_key"),
                            Delete("spr_interrogationchair_closedoor")},
               .room_end = {Delete("spr_torturechamber_interrogationchair_close_door"),
                            GateOn(kMechanismGate),
                            Show("spr_torturechamber_interrogationchair_use_valve"),
                            Show("spr_torturechamber_interrogationchair_mmg")},
               .animate = ValveStage(),
               .then = {Goto("mg_mgturningmechanism")}},
              999),
      ZoneUse({.event = "use_acid",
               .zone = kChair,
               .zone_end = {Enable("spr_interrogationchair_irontongs")},
               .room_end = {Delete("spr_torturechamber_interrogationchair_acid")},
               .reaction = {.sound = "aud_xx_tongs"}},
              999),
  };
}

// The win is handled once for the zone, with its end state and hint, and once for the room, which
// then has the zone checked. The mini-game's two rewards have no rows here; they are described by
// `rewards` in the spec.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "win_mgturningmechanism",
       .end = {Delete("spr_torturechamber_interrogationchair_mg")}},
      {.event = kWin, .owner = kCrack, .end = CrackZoneWon(), .hint = WinHint(kRoom, kCrack)},
      {.event = kWin, .end = CrackRoomWon(), .check_zone = kCrack},
  };
}

// The first visit is the room's own (its animation comes first): see Open.
std::vector<OpenCheck> OpenChecks() {
  // Resumes the ending where it stopped: after the win but before see_outro the cut scene plays,
  // and after see_outro the chapter ends at once. "outro" must be the name given in the Outro row,
  // which Init also uses for the puzzle's win.
  return {Pending(kWin, "see_outro", {CutScene("outro")}),
          Pending("see_outro", "",
                  {EndChapter(TortureChamber::kNextChapter, TortureChamber::kNextRoom)})};
}

// Steps that the spec refers to by name: "entrance" from first_visit, the two crack sequences from
// puzzle_wins. A name changed here has to change there too.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // Lock and Unlock enclose the animation, so the player can't act while it runs. The event is
  // fired after it, and the line of text comes last.
  return {{"entrance",
           {Lock(), Play("anm_torturechamber_open", "aud_boo_ghosts"), Unlock(),
            Fire("opn_torturechamber"), Say("bbt_torturechamber_open")}},
          // The crack's win steps, fired by the puzzle alone: no rows of their own.
          {"crack_zone_won", {Set(CrackZoneWon())}},
          {"crack_room_won", {Set(CrackRoomWon()), CheckZone(kCrack)}}};
}

// The end of chapter 1: the outro over the dark room, then chapter 2.
CutSceneRow Outro() {
  // see_outro is the event that OpenChecks looks for, which links the two. The room's colour goes
  // to 0 once the video is done, and `then` ends the chapter with the same target as the open
  // check.
  return {.name = "outro",
          .spec = {.event = "see_outro",
                   .video = "vid_torturechamber_outro",
                   .tracks = {{"sfx", "audio/level1/aud_outro"}},
                   .ambience = {"audio/level1/aud_torturechamber_env"}},
          .after_done = {Colour(kRoom, 0.0)},
          .then = {EndChapter(TortureChamber::kNextChapter, TortureChamber::kNextRoom)}};
}

// Begins with the puzzle's own object names and adds those of the entrance, the outro, the piece
// and the passage to the corridor.
std::vector<std::string> Objects() {
  std::vector<std::string> objects = CrackInTheWall::Objects();
  for (const char* o :
       {"anm_torturechamber_open", "vid_torturechamber_outro",
        "spr_torturechamber_guillotine_collect2", "grm_torturechamber_basementcorridor"})
    objects.emplace_back(o);
  return objects;
}

}  // namespace

// Only the hooks and the puzzle come from the room's own crack_; the rest is data from the
// functions above, tied together by names. The gate in `rewards` lists both pick-ups of the
// mini-game, each with its picture in the room. puzzle_wins gives the win separate steps for the
// room and the zone, through the sequences "crack_room_won" and "crack_zone_won".
RoomSpec TortureChamber::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_torturechamber_env"},
      .zones = Zones(crack_.Hooks()),
      // The entrance's event is set only when its animation ends.
      .first_visit = {.from = "rm_basementcorridor",
                      .end = {Delete("anm_torturechamber_open")},
                      .entrance = {Sequence("entrance")}},
      .gets = PickUps(),
      .uses = JoinRows(RackAndCrackUses(), GuillotineUses(), ChairUses()),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .collectibles = {.piece = PieceSpec{.number = 6,
                                          .zone = kGuillotine,
                                          .room_end = {Delete(
                                              "spr_torturechamber_guillotine_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_1_3"}},
      .rewards = {{.gate = kMechanismGate,
                   .rewards = {{"get_ceiling_hook",
                                "spr_torturechamber_interrogationchair_ceiling_hook"},
                               {"get_ipglove", "spr_torturechamber_interrogationchair_ipglove"}}}},
      .open_checks = OpenChecks(),
      .puzzles = {crack_.Puzzle()},
      .puzzle_wins = {{.event = CrackInTheWall::kWin,
                       .zone = CrackInTheWall::kZone,
                       .in_room = {Sequence("crack_room_won")},
                       .in_zone = {Sequence("crack_zone_won")}}},
      .cut_scenes = {Outro()},
      .sequences = Sequences(),
      .objects = Objects(),
      .events = {"see_outro"},
      .texts = {"bbt_torturechamber_open"},
  };
}

}  // namespace game::level1
