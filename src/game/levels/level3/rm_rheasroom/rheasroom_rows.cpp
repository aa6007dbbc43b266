// Rhea's room's rows: zones, pick-ups, uses and their reactions, the cap's
// opening, the balcony's door and clicks, the collectibles and the checks
// of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level3/rm_rheasroom/rheasroom.h"

namespace game::level3 {

namespace {

constexpr const char* kRoom = RheasRoom::kRoom;
constexpr const char* kBoudoir = "zz_boudoir";
constexpr const char* kBed = "zz_bed3";
// The sill's zone and the cap's event come from the puzzle class, so these rows and the puzzle's
// own save, set-up and hint work on the same names.
constexpr const char* kSill = RunesPuzzle::kZone;
constexpr const char* kBalcony = "zz_balcony";
constexpr const char* kCap = RunesPuzzle::kWinEvent;
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kTweezers = "anm_bed3_use_tweezers3";
constexpr const char* kDoor = "anm_balcony_door";
constexpr const char* kSpirit = "vid_balcony_spirit";
constexpr const char* kLight = "anm_balcony_func_light_fx";
constexpr const char* kDark = "anm_balcony_func_light_fx_dark";
constexpr const char* kOpenCap = "anm_windowsillofpotions_open_cap";
constexpr const char* kRuneSet = "obj_windowsillofpotions_runes";
// The four ingredients' rows swap these two gates: once all four are done the game's gate goes on
// and the sill's is disabled. The game's gate is deleted when both prizes are back.
constexpr const char* kGameGate = "gmg_rheasroom_mgpotion";
constexpr const char* kSillGate = "gzz_rheasroom_windowsillofpotions";
// Carries the same 14 as the piece's number in Describe; the balcony door's end state reads it to
// leave a piece already taken out of the zone.
constexpr const char* kPiece = "get_collect2_obj_14";
// Light crossing over while the spirit shows: eased both ways.
constexpr int kEase = 3;

// Built on the first call and shared by reference. KeepPotionGateShutInExpedition spells the same
// four names in its own list, so a change here needs one there too.
const std::vector<std::string>& Ingredients() {
  static const std::vector<std::string> events = {"use_blackthornbranch", "use_potionrecipe",
                                                  "use_scales", "use_corkedtimelessness"};
  return events;
}

// Keeps the list's order, so use_scales gives the branch, the recipe and the timelessness. A name
// not in the list drops nothing and gives all four back.
std::vector<std::string> Others(const std::string& event) {
  std::vector<std::string> others;
  for (const std::string& use : Ingredients())
    if (use != event) others.push_back(use);
  return others;
}

// The windowsill's callbacks capture the room, so these rows must not outlive it.
std::vector<ZoneSpec> Zones(ZoneHooks windowsill) {
  return {{.zone = kBoudoir, .check = ZoneCheck::ExpOnly},
          {.zone = kBed},
          {.zone = kSill, .also = {kCap}, .hooks = std::move(windowsill)},
          {.zone = kBalcony}};
}

// Sticks 35 and 45 keep their own items and events but count under one name, so both add to the
// same total.
GetSpec Stick(const std::string& zone, const std::string& stick) {
  GetSpec get = CopiedGet(zone, stick);
  get.counted = "chandelierstick55";
  return get;
}

// The shadow is a picture of its own, so the end state has to delete it or it would stay behind
// without its item.
GetSpec Shadowed(const std::string& zone, const std::string& item, const std::string& shadow) {
  GetSpec get = CopiedGet(zone, item);
  get.zone_end = {Delete(shadow)};
  return get;
}

// The later of the horn and the flute gives the key task.
GetSpec Instrument(const std::string& item, const std::string& copy, const std::string& other) {
  GetSpec get = CopiedGet(kBoudoir, item, copy);
  // With the horn taken first, get_flute3 is not done and nothing follows; the flute then finds
  // get_hornofwisdom done and gives task3_3. Either order gives it on the second pick-up.
  get.then = {IfDone(other, {KeyTask("task3_3")})};
  return get;
}

std::vector<GetSpec> PickUps() {
  GetSpec clot = CopiedGet(kBoudoir, "clotofmagic");
  // The clot lies in the zone as an animation, the one that the stone of soul's end state enables,
  // so the pick-up names that object.
  clot.pickup = "anm_boudoir_clotofmagic";
  GetSpec stick3 = Stick(kBed, "chandelierstick35");
  // A stick with a shadow needs both the shared count and the delete, so this adds by hand what
  // Shadowed does for the others.
  stick3.zone_end = {Delete("spr_bed3_chandelierstick35_under_shadow")};
  // This shard can also be collected without a click of its own: placing the set of runes takes it
  // first.
  GetSpec shard = ZoneGet(kSill, "mirrorshard24", {});
  shard.part = true;
  return {
      Instrument("hornofwisdom", "horn", "get_flute3"),
      Instrument("flute3", "flute", "get_hornofwisdom"),
      CopiedGet(kBoudoir, "headboard", "amulet"),
      std::move(clot),
      CopiedGet(kBoudoir, "tweezers3", "tweezers"),
      std::move(stick3),
      Shadowed(kBed, "hooksofstand", "spr_bed3_hooksofstand_shadow"),
      CopiedGet(kBed, "setofrunes"),
      Shadowed(kBed, "oldbowl", "spr_bed3_oldbowl_shadow"),
      std::move(shard),
      ZoneGet(kSill, "handsofstand", {}),
      ZoneGet(kSill, "balconyhandle", {}),
      CopiedGet(kBalcony, "standbase"),
      Stick(kBalcony, "chandelierstick45"),
  };
}

// The boudoir's reactions show their animation in the place of the use's.
std::vector<UseSpec> BoudoirUses() {
  // One animation is played by the use, set to its frame by the end state and replaced by the
  // box's own while the reaction shows, so all three must name the same object.
  const std::string box = "anm_boudoir_open_box";
  return {
      ZoneUse({.event = "use_pearlstand",
               .zone = kBoudoir,
               .sound = "aud_use_pearlstand",
               .zone_end = {Enable("spr_boudoir_hornofwisdom"), Enable("spr_boudoir_flute3")},
               .room_end = {Hide("spr_rheasroom_boudoir_cap")},
               .reaction = {.sound = "aud_xx_driver",
                            .in_place_of = "anm_boudoir_use_pearlstand"}},
              999),
      {.event = "use_stoneofsoul",
       .zone = kBoudoir,
       .anim = box,
       .sound = "aud_use_stoneofsoul",
       .hide = {"anm_boudoir_box_hh"},
       .zone_end = {AtFrame(box, 999), Enable("spr_boudoir_tweezers3"), Enable("spr_boudoir_note"),
                    Enable("anm_boudoir_clotofmagic"), Delete("anm_boudoir_box_hh")},
       .room_end = {Hide("spr_rheasroom_boudoir_drawer_close"),
                    Show("spr_rheasroom_boudoir_drawer_open"), Show("spr_rheasroom_boudoir_braclet"),
                    Show("spr_rheasroom_boudoir_tweezers")},
       .reaction = {.anim = "anm_boudoir_box_hh", .sound = "aud_xx_driver", .in_place_of = box}},
  };
}

// The bed opens in two stages: the headboard frees the hooks and the set of runes, the tweezers
// free the old bowl. The tweezers' row turns its reaction off because FunctionReactions binds one.
std::vector<UseSpec> BedUses() {
  return {
      ZoneUse({.event = "use_headboard",
               .zone = kBed,
               .sound = "aud_use_headboard",
               .zone_end = {Enable("spr_bed3_hooksofstand"), Enable("spr_bed3_setofrunes")},
               .room_end = {Visible("spr_rheasroom_bed3_headboard", true),
                            Delete("spr_rheasroom_bed3_close"),
                            Visible("spr_rheasroom_bed3_open", true)},
               .reaction = {.sound = kGlow}}),
      // Two functions of one animation: the use's and the reaction's (a bind row).
      {.event = "use_tweezers3",
       .zone = kBed,
       .zone_end = {FunctionAt(kTweezers, "func_use_tweezers", 300), Enable("spr_bed3_oldbowl")},
       .animate = {Set({Depth(kTweezers, 5)}),
                   PlayFunction(kTweezers, "func_use_tweezers", "aud_use_tweezers3")},
       .reacts = false},
  };
}

// An ingredient on the windowsill; the fourth enters the potion game before
// its end step, and from then on the windowsill leads into the game.
UseSpec Ingredient(const std::string& item, const std::string& shown, int frame) {
  // All names grow from the item: scales gives use_scales, anm_windowsillofpotions_use_scales and
  // aud_use_scales. The event must also stand in Ingredients, or neither check below would count
  // it properly.
  const std::string event = "use_" + item;
  const std::string anim = "anm_windowsillofpotions_" + event;
  // Each row carries the same two checks, so any ingredient may come last. The steps run before
  // the row's own event is done, hence Others: with branch, recipe and timelessness placed, the
  // scales find all three done and go to the game. The end step can ask for all four.
  return {.event = event,
          .zone = kSill,
          .zone_end = {AtFrame(anim, frame)},
          .room_end = {Show("spr_rheasroom_windowsillofpotions_" + shown),
                       WhenAll(Ingredients(), {GateOn(kGameGate), Disable(kSillGate)})},
          .animate = {Play(anim, "aud_" + event), IfAllDone(Others(event), {Goto("mg_mgpotion")})},
          .reaction = {.sound = kGlow}};
}

std::vector<UseSpec> SillUses() {
  // This animation only carries the set into place: it is hidden after playing, and the end state
  // shows the real set instead. The hook then makes the runes draggable at once; otherwise they
  // would wait for the next opening of the zone.
  const std::string runes = "anm_windowsillofpotions_use_setofrunes";
  std::vector<UseSpec> uses = {
      // The shard still lying there is taken first.
      {.event = "use_setofrunes",
       .zone = kSill,
       .zone_end = {Hide(runes), GateOn(kRuneSet)},
       .animate = {Play(runes, "aud_use_setofrunes"), Set({Hide(runes)})},
       .first = {Take("get_mirrorshard24")},
       .then = {Hook("runes_setup")},
       .reaction = {.sound = kGlow}},
      Ingredient("blackthornbranch", "branch", 999),
      Ingredient("potionrecipe", "recipe", 300),
      Ingredient("scales", "scales", 999),
      Ingredient("corkedtimelessness", "tube", 300),
  };
  return uses;
}

// The door's function, then the spirit in the zone while the lights cross.
UseSpec BalconyDoor() {
  // The music stops before the door moves, and the new track starts after the spirit. During the
  // video the dark light goes from 1.0 to 0.0 while the other goes from 0.0 to 1.0 over the same
  // span. The end state reaches the same picture without playing anything, and its Unless rows
  // keep a finished first click or a taken piece from being offered again.
  return {.event = "use_balconyhandle",
          .zone = kBalcony,
          .zone_end = {FunctionAt(kDoor, "func_open_door", 999), Show(kLight),
                       Unless("clk_balcony_1", {InputOn("obj_balcony_clk_1")}),
                       Unless(kPiece, {Enable("spr_balcony_collect2")}),
                       Delete("anm_balcony_func_spirit_anm"), Delete(kDark), Delete(kSpirit),
                       Delete("spr_balcony_spirit_over")},
          .room_end = {Delete("spr_rheasroom_balcony_door"),
                       Visible("spr_rheasroom_balcony_door_open", true)},
          .animate = {Hook("stop_music"),
                      PlayFunction(kDoor, "func_open_door", "aud_use_balconyhandle"),
                      Set({Delete("anm_balcony_func_spirit_anm"), Show(kSpirit)}),
                      Video(kSpirit).With({Fade(kDark, {{0.0, 1.0}, {5.0, 0.0}}).Curve(kEase).Along(),
                                           Fade(kLight, {{0.0, 0.0}, {5.0, 1.0}}).Curve(kEase).Along()})},
          .then = {Music("audio/aud_tension2_mus")},
          .reacts = false};
}

// Reactions that play a function of the use's own animation.
std::vector<BindSpec> FunctionReactions() {
  // Both uses have reacts off in their own rows, so these binds are their reactions. The lock
  // spans only the function, and the text comes after the unlock.
  return {
      {"obj_bed3_use_tweezers3",
       {Lock(), PlayFunction(kTweezers, "func_hh_old", "aud_xx_wood_stuff"), Unlock(),
        Say("bbt_bed3_use_tweezers3")}},
      {"obj_balcony_use_balconyhandle",
       {Lock(), PlayFunction(kDoor, "func_hh_door", "aud_xx_balcony_door"), Unlock(),
        Say("bbt_balcony_use_balconyhandle")}},
  };
}

// Plank, chest, suitcase: each click frees the next.
ClickSpec BalconyClick(int n, const std::string& anim) {
  // For 1 this gives clk_balcony_1, obj_balcony_clk_1 and aud_clk_balcony_1. ClickResult builds
  // the event and the place from the same number, so the two must keep one spelling.
  const std::string event = "clk_balcony_" + std::to_string(n);
  const std::string place = "obj_balcony_clk_" + std::to_string(n);
  return {.event = event,
          .place = place,
          .zone = kBalcony,
          .anim = anim,
          .sound = "aud_clk_balcony_" + std::to_string(n),
          .hint_place = place,
          .counts = false};
}

// The door's end state turns on place 1, and the results in StoryHandlers turn on places 2 and 3.
// Each animation named here is named there again for its final frame.
std::vector<ClickSpec> BalconyClicks() {
  return {BalconyClick(1, "anm_balcony_func_clk_plank"),
          BalconyClick(2, "anm_balcony_func_clk_chest"),
          BalconyClick(3, "anm_balcony_func_clk_suitcase")};
}

// The clicks' results, unowned: back at the chapter's first room entry.
HandlerSpec ClickResult(int n, const std::string& anim, EndState next, const std::string& copy) {
  // The animation is set first, then whatever the click frees, then the spent place and its
  // picture in the room go. For 1 that turns on place 2 and deletes obj_balcony_clk_1 and the
  // board.
  EndState end = {AtFrame(anim, 999)};
  end.insert(end.end(), next.begin(), next.end());
  end.push_back(Delete("obj_balcony_clk_" + std::to_string(n)));
  end.push_back(Delete("spr_rheasroom_balcony_" + copy));
  return {.event = "clk_balcony_" + std::to_string(n), .owner = "instant", .end = std::move(end)};
}

EndState CapOpenZone() {
  std::vector<std::string> places;
  // The two prizes under the cap are enabled only while not yet taken, so laying this state again
  // does not bring them back.
  EndState end = {Hide("spr_windowsillofpotions_cap"), AtFrame(kOpenCap, 999),
                  Unless("get_handsofstand", {Enable("spr_windowsillofpotions_handsofstand")}),
                  Unless("get_balconyhandle", {Enable("spr_windowsillofpotions_balconyhandle")})};
  // These four places ride the lid. A win means rune n lies on place n, so one number names both,
  // and 0.0, 0.0 is the same spot PutOn uses.
  for (int n : {1, 2, 7, 8}) {
    end.push_back(AttachInOrder(RunesPuzzle::Place(n), {RunesPuzzle::Rune(n)}));
    end.push_back(MoveTo(RunesPuzzle::Rune(n), 0.0, 0.0));
    places.push_back(RunesPuzzle::Place(n));
  }
  // The places go onto the lid together with the runes just attached to them, in the order OpenCap
  // uses.
  end.push_back(AttachInOrder(kOpenCap, places));
  // Rune 5 needs its own delete: the start layout has it on place 1, while the other seven start
  // in the set's holders.
  end.push_back(Delete(RunesPuzzle::Rune(5)));
  // The set goes only after runes 1, 2, 7 and 8 have left its holders for their places.
  end.push_back(Delete(kRuneSet));
  return {When(kCap, std::move(end))};
}

// The cap's event has two rows: one owned by the windowsill for the zone's objects, one for the
// picture in the room.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      ClickResult(1, "anm_balcony_func_clk_plank", {InputOn("obj_balcony_clk_2")}, "board"),
      ClickResult(2, "anm_balcony_func_clk_chest", {InputOn("obj_balcony_clk_3")}, "chest"),
      ClickResult(3, "anm_balcony_func_clk_suitcase",
                  {Enable("spr_balcony_standbase"), Enable("spr_balcony_chandelierstick45")},
                  "suitcase"),
      {.event = kCap, .owner = kSill, .end = CapOpenZone()},
      {.event = kCap,
       .end = {Hide("spr_rheasroom_windowsillofpotions_cap")},
       .check_zone = kSill},
  };
}

// The cap opens with places 1, 2, 7 and 8 riding its lid.
Steps OpenCap() {
  // The puzzle's win starts this through the open_cap sequence. The runes already lie on their
  // places, so only the places are attached. The event fires last, because its end state deletes
  // the rune set and sets the lid to its final frame, which must not happen while the lid still
  // plays.
  return {Set({Hide("spr_windowsillofpotions_cap"), Show(kOpenCap),
               AttachInOrder(kOpenCap, {RunesPuzzle::Place(1), RunesPuzzle::Place(2),
                                        RunesPuzzle::Place(7), RunesPuzzle::Place(8)}),
               Hide(kRuneSet), Disable(kRuneSet)}),
          Lock(), Play(kOpenCap, "aud_stash_open2"), Unlock(), Fire(kCap)};
}

}  // namespace

// Hook and sequence names here must match those in the constructor and RegisterHooks. The puzzle
// is passed as a pointer into this room. Of the two checks after the potion game, the second marks
// clk_aftermgpotion done itself, so its music does not start again on later visits.
RoomSpec RheasRoom::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/level3/aud_rheasroom_env"},
      .zones = Zones(WindowsillHooks()),
      .first_visit = {.from = "rm_plunderershall",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_1_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(BoudoirUses(), BedUses(), SillUses(), std::vector<UseSpec>{BalconyDoor()}),
      .use_reactions = true,
      .clicks = BalconyClicks(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_boudoir_note"}, {.picture = "spr_boudoir_engraving"}},
      .binds = FunctionReactions(),
      .collectibles = {.piece = PieceSpec{.number = 14,
                                          .zone = kBalcony,
                                          .room_end = {Delete("spr_rheasroom_balcony_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_3_2"}},
      .open_checks = {FirstVisitBlock(),
                      // Back from the potion game with both its prizes.
                      Pending("get_connectingrings", "",
                              {IfDone("get_materialitypotion", {Set({Delete(kGameGate)})})}),
                      Pending("get_connectingrings", "clk_aftermgpotion",
                              {IfDone("get_materialitypotion",
                                      {MarkDone("clk_aftermgpotion"),
                                       Music("audio/aud_before_action_mus")})})},
      .puzzles = {runes_.Puzzle()},
      .pre_open = {IfDone("get_materialitypotion",
                          {Set({Delete("spr_rheasroom_windowsillofpotions_pot")})})},
      .sequences = {{"open_cap", OpenCap()}},
      .objects = JoinRows(RunesPuzzle::Objects(), std::vector<std::string>{kGameGate, kSillGate}),
      .events = {kCap, "get_connectingrings", "get_materialitypotion", "clk_aftermgpotion"},
  };
}

}  // namespace game::level3
