// The pharmacy hall's rows: its three zones, the pick-ups, the cauldron's
// two clicks and four ingredients, the amulets' niche, the chalk on
// Theresa's door, the pharmacist's dialogue, the door scene after the chalk
// figure and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall.h"

namespace game::levelext {

namespace {

// Describes a room of three zones as tables that Describe joins into one RoomSpec. Progress runs
// in chains: the end state of one event enables the object that the next one needs, as with the
// cauldron, where each ingredient opens the place for the following one. Some events are not
// completed by a plain click but by a step, such as a Take when a note closes or a Fire at the end
// of a dialogue, and those rows switch off their own binding. Steps play live and the end lists
// record the result, so a change to one usually needs the same change in the other.
constexpr const char* kRoom = PharmacyHall::kRoom;
constexpr const char* kCoct = "zz_coctorium";
constexpr const char* kModel = "zz_humanmodel";
constexpr const char* kDoor = "zz_theresasdoor";
constexpr const char* kGlow = "audio/level1/aud_glow";
// The shared nudge of the four cauldron uses; each adds its own sound.
constexpr const char* kCauldronHint = "anm_coctorium_cauldron_hh";
constexpr const char* kSmoke = "anm_coctorium_use_cauldron_smoke";
// Filled by clk_bank and hidden again by use_marauderprints.
constexpr const char* kWater = "anm_coctorium_water";
constexpr const char* kFog = "anm_coctorium_fog";
// Shown by clk_bank and deleted when the finished potion is taken.
constexpr const char* kRoomFog = "anm_pharmacyhall_fog_zz_coctorium";
constexpr const char* kNiche = "anm_humanmodel_open_nishe";
constexpr const char* kGame = "mg_mgmagicopening";
// On from use_chalk4 until DoorOpen turns it off, so the game can be entered again if it was left
// unfinished.
constexpr const char* kGameGate = "gmg_pharmacyhall_mgmagicopening";
constexpr const char* kDoorGate = "gzz_pharmacyhall_theresasdoor";
constexpr const char* kSign = "spr_pharmacyhall_theresasdoor_magic";
constexpr const char* kDoorAnim = "anm_pharmacyhall_door";
constexpr const char* kExit = "grm_pharmacyhall_privateroom";
constexpr const char* kPharmacist = "anm_pharmacyhall_pharmacist";
constexpr const char* kAfter = "anm_pharmacyhall_pharmacist_after";
constexpr const char* kDialogue = "obj_pharmacyhall_dlg_pharmacist";
// One name serves as event, sequence and operation, so the three must stay equal.
constexpr const char* kDoorScene = PharmacyHall::kDoorScene;

std::vector<ZoneSpec> Zones() { return {{.zone = kCoct}, {.zone = kModel}, {.zone = kDoor}}; }

// The two rows with bind set to false are completed by Take steps instead: the note's from its
// on_close, the tweezers' from the pharmacist's dialogue. A click binding as well would let them
// be taken early.
std::vector<GetSpec> PickUps() {
  // The offering is clicked through obj_humanmodel_offeringforspirit, the object that Joints
  // enables when the niche opens; the two names have to match.
  return {
      ZoneGet(kCoct, "amuletthistle", {}),
      // Taken as its big picture closes, not by a click.
      {.event = "get_maraudersnote",
       .zone = kCoct,
       .pickup = PharmacyHall::kNote,
       .zone_end = {Visible(PharmacyHall::kNote, false)},
       .bind = false},
      ZoneGet(kCoct, "imprintpotion",
              {Delete("spr_pharmacyhall_coctorium_potion"),
               Delete("spr_pharmacyhall_coctorium_potion_win"), Delete(kRoomFog)}),
      ZoneGet(kModel, "starfish", {Delete("spr_pharmacyhall_humanmodel_starfish")}),
      WithThen(WithZoneEnd(ZoneGet(kModel, "ipspiritsbowl",
                                   {Delete("spr_pharmacyhall_humanmodel_ipspiritsbowl")}),
                           {Delete("spr_humanmodel_ipspiritsbowl_patch")}),
               {Say("bbt_humanmodel_get_ipspiritsbowl")}),
      ZoneGet(kModel, "chalk4", {Delete("spr_pharmacyhall_humanmodel_chalk")}),
      WithPickup(WithZoneEnd(ZoneGet(kModel, "offeringforspirit",
                                     {Delete("spr_pharmacyhall_humanmodel_spirit")}),
                             {Delete("anm_humanmodel_static")}),
                 "obj_humanmodel_offeringforspirit"),
      ZoneGet(kModel, "protectionrune", {Delete("spr_pharmacyhall_humanmodel_rune")}),
      // Handed over at the dialogue's end; its picture takes no click.
      {.event = "get_medicaltweezers", .pickup = "spr_pharmacyhall_tweezers", .bind = false},
  };
}

// An ingredient into the cauldron: its animation, the smoke, the next place.
UseSpec Ingredient(const std::string& item, const std::string& anim, const std::string& next,
                   const std::string& hint_sound) {
  // For starfish this gives the event use_starfish, the sound aud_use_starfish_pharmacyhall, and
  // an end state that enables obj_coctorium_use_marauderprints. The item must therefore be spelled
  // as in the event and sound names, while the animation is passed separately because it is
  // shortened to anm_coctorium_use_star.
  return {.event = "use_" + item,
          .zone = kCoct,
          .zone_end = {AtFrame(anim, 999), Enable(next)},
          // The smoke clears when it ends, as a reload leaves the cauldron.
          .animate = {Play(anim, "aud_use_" + item + "_pharmacyhall"), Play(kSmoke),
                      Set({Hide(kSmoke)})},
          .reaction = {.anim = kCauldronHint, .sound = hint_sound}};
}

// The brewing order is kept by enabling one place at a time: clk_bank opens the herbs, the herbs
// open the claw, the claw the starfish, and the starfish the prints. The tweezers stand outside
// this chain; they free the thistle amulet and the marauder's note.
std::vector<UseSpec> CoctoriumUses() {
  const std::string tweezers = "anm_coctorium_use_tweezers";
  const std::string stone = "anm_coctorium_use_stone";
  const std::string potion = "anm_coctorium_potion_win";
  const std::string glow = "gfx_coctorium_imprintpotion";
  // The last ingredient is written out in full because it opens no further place. It plays the
  // stone, hides the water and then plays the potion; its zone_end repeats the hidden water, and
  // also enables the potion and switches its glow on.
  return {
      Ingredient("livingherbs", "anm_coctorium_use_herbs", "obj_coctorium_use_bloodhoundsclaw",
                 kGlow),
      {.event = "use_medicaltweezers",
       .zone = kCoct,
       .anim = tweezers,
       .sound = "aud_use_medicaltweezers_pharmacyhall",
       .hide = {"anm_coctorium_note_hh"},
       .zone_end = {AtFrame(tweezers, 999), Enable("spr_coctorium_amuletthistle"),
                    Enable(PharmacyHall::kNote), Delete("anm_coctorium_note_hh")},
       .room_end = {Delete("spr_pharmacyhall_coctorium_note")},
       .reaction = {.anim = "anm_coctorium_note_hh", .sound = "aud_xx_paper"}},
      Ingredient("bloodhoundsclaw", "anm_coctorium_use_claw", "obj_coctorium_use_starfish",
                 "aud_bloodhoundsclaw_hh"),
      Ingredient("starfish", "anm_coctorium_use_star", "obj_coctorium_use_marauderprints",
                 "aud_starfish_hh"),
      // The stone, then the potion brews with the water gone.
      {.event = "use_marauderprints",
       .zone = kCoct,
       .zone_end = {Hide(stone), Hide(kWater), Hide("anm_coctorium_patch_over"),
                    AtFrame(potion, 999), Enable("spr_coctorium_imprintpotion"), Show(glow),
                    Visible(glow, true), Activate(glow)},
       .room_end = {Hide("spr_pharmacyhall_coctorium_water"),
                    Show("spr_pharmacyhall_coctorium_potion_win")},
       .animate = {Play(stone, "aud_use_marauderprints_pharmacyhall"), Set({Hide(kWater)}),
                   Play(potion)},
       .reaction = {.anim = kCauldronHint, .sound = "aud_marauderprints_hh"}},
  };
}

// An amulet in its place; the second one opens the niche under the lock.
UseSpec Amulet(const std::string& item, const std::string& short_name, const std::string& other) {
  // The two names differ in use: item makes the event and the sound, short_name the pictures.
  // Amulet("amuletclover", "clover", "amuletthistle") gives use_amuletclover, but
  // anm_humanmodel_use_clover and anm_humanmodel_clover_hh.
  const std::string anim = "anm_humanmodel_use_" + short_name;
  const std::string hint = "anm_humanmodel_" + short_name + "_hh";
  // Placed first, the clover finds use_amuletthistle undone and its locked steps do nothing; the
  // thistle then finds use_amuletclover done and opens the niche. These steps run under the use's
  // lock, so the player cannot act on a half-open niche. What the niche gives is left to Joints.
  return {.event = "use_" + item,
          .zone = kModel,
          .anim = anim,
          .sound = "aud_use_" + item + "_pharmacyhall",
          .zone_end = {AtFrame(anim, 999), Delete(hint)},
          .room_end = {Show("spr_pharmacyhall_humanmodel_" + short_name)},
          .end = UseEnd::DoneUnderLock,
          .locked = {IfDone("use_" + other,
                            {Play(kNiche, "aud_hide_open"), Set({AtFrame(kNiche, 999)})})},
          .reaction = {.anim = hint, .sound = kGlow}};
}

// The two amulet rows name each other as the partner, which lets them be placed in either order.
std::vector<UseSpec> ModelAndDoorUses() {
  const std::string holder = "anm_humanmodel_use_holder";
  const std::string holder_hint = "anm_humanmodel_holder_hh";
  // The skeleton stand enables the rune and the starfish, and the starfish is the cauldron's third
  // ingredient, so the brew cannot be finished without this use. The chalk turns on the game's
  // gate in place of the door's zone gate, then goes straight to the game.
  return {
      Amulet("amuletclover", "clover", "amuletthistle"),
      Amulet("amuletthistle", "thistle", "amuletclover"),
      {.event = "use_skeletonstand",
       .zone = kModel,
       .anim = holder,
       .sound = "aud_use_skeletonstand_pharmacyhall",
       .hide = {holder_hint},
       .zone_end = {Hide(holder_hint), AtFrame(holder, 300), Enable("spr_humanmodel_protectionrune"),
                    Enable("spr_humanmodel_starfish"), Delete(holder_hint)},
       .room_end = {Hide("spr_pharmacyhall_humanmodel_skeleton_before"),
                    Show("spr_pharmacyhall_humanmodel_skeleton_after"),
                    Show("spr_pharmacyhall_humanmodel_starfish"),
                    Show("spr_pharmacyhall_humanmodel_rune")},
       .reaction = {.anim = holder_hint, .sound = "aud_xx_skeleton"}},
      // The chalk's sign and the game's gate; its completion closes the zone.
      {.event = "use_chalk4",
       .zone = kDoor,
       .anim = "anm_theresasdoor_use_chalk",
       .sound = "aud_use_chalk4_pharmacyhall",
       .room_end = {GateOn(kGameGate), Visible(kGameGate, true), Hide(kDoorGate),
                    Disable(kDoorGate), Show(kSign)},
       .then = {Goto(kGame)},
       .reaction = {.anim = "anm_theresasdoor_door_hh", .sound = "aud_xx_door"}},
  };
}

// Holds the result that belongs to both amulets together, not to either one: the open niche with
// the offering and the chalk enabled. The pose, kNiche at 999, is the one the second amulet's
// locked steps end on.
std::vector<JointSpec> Joints() {
  return {{.uses = {"use_amuletclover", "use_amuletthistle"},
           .zone_end = {AtFrame(kNiche, 999), Enable("obj_humanmodel_offeringforspirit"),
                        Enable("spr_humanmodel_chalk4")},
           .room_end = {Hide("spr_pharmacyhall_humanmodel_niche")}}};
}

// The recipe's and the bank's after-states; the clicks count for no zone.
std::vector<ClickSpec> CauldronClicks() {
  // The recipe's click enables the bank, and the bank's click enables the place for the herbs, so
  // these two clicks start the brewing chain.
  const std::string recipe = "anm_coctorium_clk_recept";
  const std::string bank = "anm_coctorium_clk_bank";
  // The bank has bind set to false because its steps are in Binds and finish with
  // Fire("clk_bank"); this row supplies the end state and the hint. Each click deletes its own
  // place last, so it cannot be repeated.
  return {
      {.event = "clk_recept",
       .place = "obj_coctorium_clk_recept",
       .zone = kCoct,
       .anim = recipe,
       .sound = "aud_clk_recept",
       .zone_end = {AtFrame(recipe, 999), Enable("spr_coctorium_recept"),
                    Enable("obj_coctorium_clk_bank"), Visible("obj_coctorium_clk_bank", true),
                    Show("obj_coctorium_clk_bank"), Delete("obj_coctorium_clk_recept")},
       .room_end = {Hide("spr_pharmacyhall_coctorium_recept_before"),
                    Show("spr_pharmacyhall_coctorium_recept_after")},
       .hint_place = "obj_coctorium_clk_recept",
       .counts = false},
      {.event = "clk_bank",
       .place = "obj_coctorium_clk_bank",
       .zone = kCoct,
       .zone_end = {Hide(bank), Hide("anm_coctorium_use_water"), AtFrame(kWater, 999),
                    Enable("obj_coctorium_use_livingherbs"), Activate(kFog), Visible(kFog, true),
                    Show(kFog), Delete("obj_coctorium_clk_bank")},
       .room_end = {Hide("spr_pharmacyhall_coctorium_bank"),
                    Show("spr_pharmacyhall_coctorium_water"), Show(kRoomFog)},
       .hint_place = "obj_coctorium_clk_bank",
       .bind = false,
       .counts = false},
  };
}

std::vector<BindSpec> Binds() {
  // Shared by the pharmacist's two click objects, so that both start the same talk. His picture
  // fades from 1 to 0 in 0.2 seconds while the dialogue begins, without delaying it.
  const Steps talk = {Fade(kPharmacist, 1.0, 0.0, 0.2).Along(), Dialogue("pharmacist")};
  // The fog fades in over half a second beside the pour. The stream is started with Along, so the
  // lock waits for the filling water and not for the stream; the event is fired last, after the
  // unlock.
  return {
      // The pour runs beside the water and ends on its own.
      {"obj_coctorium_clk_bank",
       {Lock(), Play("anm_coctorium_clk_bank", "aud_clk_bank").With({Fade(kFog, 0.0, 1.0, 0.5)}),
        Set({Hide("anm_coctorium_clk_bank")}), Play("anm_coctorium_use_water").Along(),
        Play(kWater), Unlock(), Fire("clk_bank")}},
      {kDialogue, talk},
      {PharmacyHall::kTalk, talk},
  };
}

// The state after the door scene: the sign and the game's gate are gone and the exit is open. The
// door's zone gate is missing from the list because use_chalk4 has already hidden and disabled it.
EndState DoorOpen() {
  // The glow's object is the exit's name with a suffix, grm_pharmacyhall_privateroom_focus; the
  // std::string is needed because two character pointers cannot be added.
  return {AtFrame(kDoorAnim, 999),  Hide(kSign),   Disable(kGameGate),   Visible(kGameGate, false),
          Hide(kGameGate),          GateOn(kExit), Visible(kExit, true), Glow(std::string(kExit) + "_focus")};
}

// The dialogue's end state leaves the after-picture shown and the first one deleted, matching the
// fades that Binds and Dialogues play live.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "dlg_pharmacist",
       .end = {Delete(kPharmacist), Show(kAfter), Delete(kDialogue)},
       .hint = ClickHint(kRoom, PharmacyHall::kTalk)},
      {.event = kDoorScene, .end = DoorOpen()},
  };
}

// One phrase; the tweezers come as the after-picture fades in, the event
// once it has.
std::vector<DialogueRow> Dialogues() {
  // With set_event false the dialogue does not complete dlg_pharmacist itself; the Fire step does
  // so after the fade. Completing it earlier would apply its end state, with the after-picture
  // fully shown, before the fade had run.
  return {{.name = "pharmacist",
           .phrases = {{.pose = "get"}},
           .set_event = false,
           .then = {Fade(kAfter, 0.0, 1.0, 0.2).With({Take("get_medicaltweezers")}),
                    Fire("dlg_pharmacist"), Say("bbt_pharmacyhall_dlg_pharmacist"),
                    Music("audio/aud_danger_1_mus")}}};
}

std::vector<std::pair<std::string, Steps>> Sequences() {
  // The sign is hidden before the door moves, and the event is fired after the unlock. Until then
  // it counts as undone, so a scene cut short is started again by the Pending check of Open.
  return {{kDoorScene,
           {Lock(), Set({Hide(kSign)}), Play(kDoorAnim, "aud_door_open"), Unlock(),
            Fire(kDoorScene), KeyTask("task4_7")}}};
}

}  // namespace

// Leads back from the game to the door: when the room opens with win_mgmagicopening done and the
// door scene's event undone, Pending runs the sequence; once the event is fired, later openings
// skip it.
RoomSpec PharmacyHall::Describe() {
  // Inside this member kRoom and kNote are found in the class before the file's constants, so
  // kNote needs no qualifier here, unlike in the free functions above.
  return {
      .room = kRoom,
      .ambience = {"audio/levelext/aud_pharmacyhall_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_castlevillage",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_moment2_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(CoctoriumUses(), ModelAndDoorUses()),
      .use_reactions = true,
      .joints = Joints(),
      .clicks = CauldronClicks(),
      .handlers = StoryHandlers(),
      // The note is taken as it closes; the recipe only reads.
      .notes = {{.picture = kNote, .on_close = {Take("get_maraudersnote")}},
                {.picture = "spr_coctorium_recept"}},
      .binds = Binds(),
      .open_checks = {FirstVisitBlock(),
                      Pending("win_mgmagicopening", kDoorScene, {Sequence(kDoorScene)})},
      .dialogues = Dialogues(),
      .sequences = Sequences(),
      .objects = {"obj_pharmacyhall_anim", "grm_pharmacyhall_castlevillage",
                  "grm_pharmacyhall_castlevillage_focus", std::string(kNote) + "_big",
                  "spr_coctorium_recept_big"},
      .events = {"win_mgmagicopening", "opn_privateroom"},
  };
}

}  // namespace game::levelext
