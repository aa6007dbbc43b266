// The pharmacy's rows: zones, pick-ups, uses and their reactions, the desk's
// two clicks and the checks of Open; the pharmacist's and the fridge's story
// rows are in pharmacy_story_rows.cpp.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/levels/level2/rm_pharmacy/pharmacy_story_rows.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = Pharmacy::kRoom;
constexpr const char* kCounter = "zz_pharmacycounter";
// The zone here and the win event below are taken from the lock, so the rows and the lock cannot
// name different ones.
constexpr const char* kFridge = FridgeGearLock::kZone;
constexpr const char* kDesk = "zz_desk2";
constexpr const char* kCoctory = "zz_coctory";
constexpr const char* kWinFridge = FridgeGearLock::kWinEvent;
constexpr const char* kWinGame = "win_mgpharmacistapprentice";
// Switched on by use_inheritancetitle, which then goes straight to the mini-game.
constexpr const char* kGameGate = "gmg_pharmacy_mgpharmacistapprentice";
// Carries the functions use_glasses and static_with_glasses. It is hidden when the title is handed
// over, and kStatic3 stands in its place afterwards.
constexpr const char* kStatic = "anm_pharmacy_pharmacist_static";
constexpr const char* kStatic2 = "anm_pharmacy_pharmacist_static_2";
constexpr const char* kStatic3 = "anm_pharmacy_pharmacist_static_3";
constexpr const char* kUseNote = "anm_pharmacy_pharmacist_use_note";
// One animation serves three steps at the desk: use_roller, print_roller and use_paper.
// use_cardboard deletes it at its end, so a step that still needs it has to come before the
// cardboard.
constexpr const char* kPrint = "anm_desk2_print";
// Played in two parts: use_ink2 runs use_ink_bottle, and clk_ink2 goes on with
// open_stooper_use_ink.
constexpr const char* kInkAnim = "anm_desk2_use_ink2";
constexpr const char* kIce = "anm_fridge2_ice";
constexpr const char* kGlow = "audio/level1/aud_glow";
// The bowl as the room shows it. use_pestle gives this same sprite the picture kBowlFull, so there
// is no second sprite to show or hide.
constexpr const char* kBowl = "spr_pharmacy_coctory_bowl";
constexpr const char* kBowlFull = "assets/levels/level2/rm_pharmacy/layers/zz_coctory/bowl_full";
constexpr const char* kMoonflowerHint = "anm_coctory_moonflower_hh";

// The hooks come in by value because they are moved into the fridge's row; the other three zones
// have none.
std::vector<ZoneSpec> Zones(ZoneHooks fridge_hooks) {
  return {{.zone = kCounter},
          {.zone = kFridge, .also = {kWinFridge}, .hooks = std::move(fridge_hooks)},
          {.zone = kDesk},
          {.zone = kCoctory}};
}

// The counter's five items share one naming pattern, so a loop makes their rows: redcontroller
// deletes spr_pharmacy_pharmacycounter_redcontroller. The fridge's items differ in what they leave
// behind and are written out one by one.
std::vector<GetSpec> CounterAndFridgeGets() {
  std::vector<GetSpec> gets;
  for (const char* item :
       {"redcontroller", "paintroller", "controllerhandle", "submissionballs", "fridgehandle"})
    gets.push_back(
        ZoneGet(kCounter, item, {Delete(std::string("spr_pharmacy_pharmacycounter_") + item)}));
  gets.push_back(ZoneGet(kFridge, "handbagsupperplaque", {}));
  gets.push_back(ZoneGet(kFridge, "cardboard", {Delete("spr_pharmacy_fridge2_cardboard")}));
  // back() is the row just pushed, so a zone_end line has to stay directly under its own ZoneGet.
  // With another row pushed between them, the shadows would be removed by the wrong pick-up.
  gets.back().zone_end = {Delete("spr_fridge2_cardboard_tr1"), Delete("spr_fridge2_cardboard_tr2")};
  gets.push_back(ZoneGet(kFridge, "screwdriver2", {}));
  gets.push_back(ZoneGet(kFridge, "moonflower", {Hide("spr_pharmacy_fridge2_moonflower")}));
  gets.back().zone_end = {Hide("spr_fridge2_moonflower_shadow"),
                          Hide("spr_fridge2_moonflower_lghit")};
  gets.push_back(ZoneGet(kFridge, "cream2", {Hide("spr_pharmacy_fridge2_cream2")}));
  gets.back().zone_end = {Hide("spr_fridge2_cream_shadow")};
  return gets;
}

std::vector<GetSpec> DeskAndRoomGets() {
  // The title's row is not bound to a click; the note's on_close in Describe takes it by its event
  // name, so the two names must match. Its room step removes the cardboard that use_cardboard
  // showed on the desk.
  std::vector<GetSpec> gets = {
      CopiedGet(kDesk, "glasses2"),
      // Taken when the printed sheet closes, not by a click.
      {.event = "get_inheritancetitle",
       .zone = kDesk,
       .pickup = "spr_desk2_inheritancetitle",
       .room_end = {Delete("spr_pharmacy_desk2_cardboard")},
       .then = {KeyTask("task2_6")},
       .bind = false},
      CopiedGet(kCoctory, "bluepowder", "bowl"),
      {.event = "get_bluecontroller", .pickup = "spr_pharmacy_bluecontroller"},
      {.event = "get_handbagslowerplaque", .pickup = "spr_pharmacy_handbagslowerplaque"},
  };
  // Index 2 is the blue powder's row, after the glasses and the title. A row added above it shifts
  // the index, and the bowl's sprites would then go with another item.
  gets[2].zone_end = {Hide("spr_coctory_powder_bowl"), Hide("spr_coctory_bowl"),
                      Hide("spr_coctory_shad_bowl")};
  return gets;
}

// The hint animations and the ice the controllers' places play.
ReactionSpec ControllerReaction() {
  return {
      .anim = "anm_fridge2_hh_controllers", .sound = "aud_xx_ice", .also = {Play(kIce).Along()}};
}

// Names everything after the colour: blue gives the event use_bluecontroller, the animation
// anm_fridge2_use_bluecontroller and the sound aud_use_bluecontroller_pharmacy. The last step asks
// for the other controller, so the first one used starts nothing more, and the second runs
// fridge2_start, which sets up the lock and shows its frame. Either colour may therefore come
// first.
UseSpec Controller(const std::string& colour, const std::string& other) {
  const std::string event = "use_" + colour + "controller";
  const std::string anim = "anm_fridge2_" + event;
  return {.event = event,
          .zone = kFridge,
          .zone_end = {Visible("obj_" + colour + "controller", true)},
          .room_end = {Show("spr_pharmacy_fridge2_" + colour + "controller")},
          .animate = {Play(anim, "aud_" + event + "_pharmacy"), Set({Hide(anim)})},
          .then = {IfDone("use_" + other + "controller", {Hook("fridge2_start")})},
          .reaction = ControllerReaction()};
}

// What these uses enable is what CounterAndFridgeGets lets the player pick up: the pendulum gives
// the paint roller and the controller handle, the seal the fridge handle and the submission balls,
// and the fridge handle the moonflower and the cream. A lost Enable here would hold up the steps
// that need the item, such as use_paintroller at the desk.
std::vector<UseSpec> CounterAndFridgeUses() {
  // Both names serve the pendulum's animate and zone_end lists: the animation is hidden as the
  // video is shown, and both are deleted at the end.
  const std::string video = "vid_pharmacycounter_use_pendulum";
  const std::string pendulum = "anm_pharmacycounter_use_pendulum";
  return {
      // The pendulum's animation, then the cache's video in the zone.
      {.event = "use_pendulum",
       .zone = kCounter,
       .hide = {"anm_pharmacycounter_pendulum_hh"},
       .zone_end = {Show("anm_pharmacycounter_open_chache"),
                    Enable("spr_pharmacycounter_paintroller"),
                    Enable("spr_pharmacycounter_controllerhandle"),
                    Delete("anm_pharmacycounter_pendulum_hh"), Delete(pendulum), Delete(video)},
       .room_end = {Delete("spr_pharmacy_pharmacycounter_shelf")},
       .animate = {Play(pendulum, "aud_use_pendulum_pharmacy"), Set({Hide(pendulum), Show(video)}),
                   Video(video)},
       .reaction = {.sound = "aud_glow_met"}},
      ZoneUse({.event = "use_pharmacistsseal",
               .zone = kCounter,
               .zone_end = {Enable("spr_pharmacycounter_fridgehandle"),
                            Enable("spr_pharmacycounter_submissionballs")},
               .room_end = {Delete("spr_pharmacy_pharmacycounter_door_closed"),
                            Show("spr_pharmacy_pharmacycounter_door_open")},
               .reaction = {.sound = "aud_xx_door1"}}),
      Controller("blue", "red"),
      Controller("red", "blue"),
      HeldUse({.event = "use_fridgehandle",
               .zone = kFridge,
               .zone_end = {Enable("spr_fridge2_moonflower"), Enable("spr_fridge2_cream2")},
               .room_end = {Show("spr_pharmacy_fridge2_small_open_door"),
                            Delete("spr_pharmacy_fridge2_small_close_door")},
               .reaction = {.sound = kGlow}}),
  };
}

// The ink's and the roller's places hand the click to the desk's click rows
// once both are in; the cardboard's and the screwdriver's answer at once.
ReactionSpec InkReaction() {
  // While the ink or the roller is still missing, the case does not hold and the place has just
  // its text to give.
  return {.text = "bbt_desk2_use_ink2",
          .at_once = true,
          .cases = {{.done = {"use_ink2", "use_paintroller"}, .click = "clk_ink2"}}};
}

ReactionSpec RollerReaction() {
  // With both events done both cases hold, so the one that hands on the click is listed first. The
  // second covers the roller standing in without the ink and names no click.
  return {
      .anim = "anm_desk2_paintroller_hh",
      .sound = kGlow,
      .cases = {
          {.done = {"use_ink2", "use_paintroller"}, .click = "clk_paintroller", .parents = true},
          {.done = {"use_paintroller"}}}};
}

std::vector<UseSpec> DeskUses() {
  // The ink and the roller keep their places because the rows in DeskClicks still need them and
  // delete them at their own end. After the printing, the cardboard plays the last part of kPrint,
  // deletes it and brings up the note, whose closing gives the title. The screwdriver stands apart
  // from this chain: it enables the glasses that use_glasses2 needs.
  return {
      {.event = "use_ink2",
       .zone = kDesk,
       .zone_end = {AtFrame(kInkAnim, 999)},
       .room_end = {Show("spr_pharmacy_desk2_ink2")},
       .animate = {PlayFunction(kInkAnim, "use_ink_bottle", "aud_use_ink2_pharmacy")},
       .reaction = InkReaction(),
       // Its click comes next, in the desk's click rows.
       .keep_place = true},
      {.event = "use_paintroller",
       .zone = kDesk,
       .zone_end = {AtFrame(kPrint, 999)},
       .room_end = {Show("spr_pharmacy_desk2_paintroller")},
       .animate = {PlayFunction(kPrint, "use_roller", "aud_use_paintroller_pharmacy")},
       .reaction = RollerReaction(),
       .keep_place = true},
      {.event = "use_cardboard",
       .zone = kDesk,
       // Shown and active; its input is the note's, which the expedition keeps off.
       .zone_end = {Delete(kPrint), GateOn(Pharmacy::kNote)},
       .room_end = {Show("spr_pharmacy_desk2_cardboard")},
       .animate = {PlayFunction(kPrint, "use_paper", "aud_use_cardboard_pharmacy")},
       .reaction = {.at_once = true}},
      // The video, its sound started at once beside it, then the animation.
      {.event = "use_screwdriver2",
       .zone = kDesk,
       .zone_end = {AtFrame("anm_desk2_use_screwdriver2", 300), Enable("spr_desk2_glasses2"),
                    Delete("vid_desk2_screwdriver")},
       .room_end = {Delete("spr_pharmacy_desk2_glass_close")},
       .animate = {Video("vid_desk2_screwdriver")
                       .With({Sfx("audio/level2/aud_use_screwdriver2_pharmacy")}),
                   Play("anm_desk2_use_screwdriver2")},
       .reaction = {.at_once = true}},
  };
}

// Two chains meet here. At the bowl, the moonflower turns on the input of the pestle's place, and
// the pestle enables the blue powder and clears the flower from the room. At the pharmacist, the
// glasses lead to his second dialogue, and the title leads to the apprentice's game.
std::vector<UseSpec> CoctoryAndPharmacistUses() {
  // The pestle's animation is hidden before the powder's own one plays, and deleted at the end.
  const std::string pestle = "anm_coctory_use_pestle";
  return {
      {.event = "use_moonflower",
       .zone = kCoctory,
       .hide = {kMoonflowerHint},
       .zone_end = {Show("anm_coctory_pestle_hh"), InputOn("obj_coctory_use_pestle"),
                    Delete(kMoonflowerHint), Delete("anm_coctory_use_moonflower")},
       .room_end = {Show("spr_pharmacy_coctory_flower")},
       .reacts = false},
      {.event = "use_pestle",
       .zone = kCoctory,
       .hide = {"anm_coctory_pestle_hh"},
       .zone_end = {AtFrame("anm_coctory_act_powder", 900), Enable("spr_coctory_bluepowder"),
                    Delete(pestle), Delete("anm_coctory_pestle_hh")},
       .room_end = {Delete("spr_pharmacy_coctory_flower"), Picture(kBowl, kBowlFull)},
       .animate = {Play(pestle, "aud_use_pestle_pharmacy"), Set({Hide(pestle)}),
                   Play("anm_coctory_act_powder")},
       .reaction = {.sound = "aud_xx_ceramic"}},
      {.event = "use_glasses2",
       .room_end = {LoopFunction(kStatic, "static_with_glasses")},
       .animate = {PlayFunction(kStatic, "use_glasses", "aud_use_glasses2_pharmacy")},
       .then = {Dialogue("pharmacist2")},
       .reaction = {.sound = "aud_glasses2_hh"}},
      {.event = "use_inheritancetitle",
       .room_end = {Hide(kStatic), Show(kStatic3), Hide(kUseNote), GateOn(kGameGate)},
       .animate = {Set({Hide(kStatic), Show(kUseNote)}),
                   Play(kUseNote, "aud_use_inheritancetitle_pharmacy")},
       .then = {Goto("mg_mgpharmacistapprentice")},
       .reaction = {.sound = "aud_inheritancetitle_hh"}},
  };
}

// The desk's clicks, which their places' reactions hand the click to.
std::vector<ClickSpec> DeskClicks() {
  // The clicks arrive through the cases of InkReaction and RollerReaction, so the click names
  // there must match the events here. At the end each row leaves its animation at frame 999 of the
  // function it played and deletes its place, so the same click cannot come again. It also removes
  // the room sprite that the matching use showed: use_ink2 shows spr_pharmacy_desk2_ink2, and
  // clk_ink2 deletes it.
  return {
      {.event = "clk_ink2",
       .place = "obj_desk2_use_ink2",
       .zone = kDesk,
       .anim = kInkAnim,
       .sound = "aud_clk_ink",
       .function = "open_stooper_use_ink",
       .room_end = {Delete("anm_desk2_paintroller_hh"),
                    FunctionAt(kInkAnim, "open_stooper_use_ink", 999), Delete("obj_desk2_use_ink2"),
                    Delete("spr_pharmacy_desk2_ink2")},
       .hint_place = "obj_desk2_use_ink2",
       .bind = false,
       .counts = false},
      {.event = "clk_paintroller",
       .place = "obj_desk2_use_paintroller",
       .zone = kDesk,
       .anim = kPrint,
       .sound = "aud_clk_paintroller",
       .function = "print_roller",
       .room_end = {FunctionAt(kPrint, "print_roller", 999), Delete("obj_desk2_use_paintroller"),
                    Delete("spr_pharmacy_desk2_paintroller"), Show("spr_pharmacy_desk2_ink_mat")},
       .hint_place = "obj_desk2_use_paintroller",
       .bind = false,
       .counts = false}};
}

}  // namespace

// Gathers the rows above, the story rows and the lock into one description. The puzzle is handed
// over as a pointer to a member of fridge_, so it is valid only as long as this room object lives.
RoomSpec Pharmacy::Describe() {
  // The open checks pair an event with the one that should follow it: use_glasses2 with the second
  // dialogue, and the game's win with the door's animation. They let a follow-up that did not
  // happen be made up for when the room opens, so a renamed event has to be changed here too.
  return {
      .room = kRoom,
      .ambience = {"audio/level2/aud_pharmacy_env"},
      .zones = Zones(fridge_.Hooks()),
      .first_visit = {.from = "rm_villagesquare",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = JoinRows(CounterAndFridgeGets(), DeskAndRoomGets()),
      .uses = JoinRows(CounterAndFridgeUses(), DeskUses(), CoctoryAndPharmacistUses()),
      .use_reactions = true,
      .clicks = DeskClicks(),
      .handlers = pharmacy_story::StoryHandlers(),
      // The title comes at the sheet's first close; its text at every close.
      .notes = {{.picture = Pharmacy::kNote,
                 .on_close = {Take("get_inheritancetitle"), Say("bbt_desk2_note")}}},
      .binds = pharmacy_story::Binds(),
      .collectibles = {.piece = PieceSpec{.number = 8,
                                          .zone = kCoctory,
                                          .room_end = {Delete("spr_coctory_collect2_over"),
                                                       Delete("spr_pharmacy_coctory_collect2")}}},
      .open_checks = {FirstVisitBlock(),
                      Pending("use_glasses2", "dlg_pharmacist2", {Dialogue("pharmacist2")}),
                      Pending(kWinGame, "see_animdoorpharmacy",
                              {Sequence("see_animdoorpharmacy")})},
      .puzzles = {fridge_.Puzzle()},
      .puzzle_wins = {{.event = FridgeGearLock::kWinEvent,
                       .zone = FridgeGearLock::kZone,
                       .in_room = {Sequence("fridge_open_room")},
                       .in_zone = {Sequence("fridge_open_zone")}}},
      .expedition_gates = {{.object = Pharmacy::kFridgeGate}},
      .dialogues = pharmacy_story::Dialogues(),
      .sequences = pharmacy_story::Sequences(),
      .objects = JoinRows(FridgeGearLock::Objects(),
                          std::vector<std::string>{kStatic2, "obj_pharmacy_anim", kFridgeGate}),
      // The next room's first visit is hinted at this room's exit.
      .events = {kWinFridge, "see_animdoorpharmacy", "get_inheritancetitle", "opn_theresasroom"},
      .texts = {"ifo_fridge2"},
  };
}

}  // namespace game::level2
