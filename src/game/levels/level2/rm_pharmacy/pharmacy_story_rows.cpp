// The pharmacy's story rows: the clicks bound to steps, the handlers of the
// dialogues, the door scene, the apprentice's game and the gear lock's win,
// the two dialogues and the named sequences.
#include "game/levels/level2/rm_pharmacy/pharmacy_story_rows.h"

#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_pharmacy/pharmacy.h"

namespace game::level2::pharmacy_story {

constexpr const char* kRoom = Pharmacy::kRoom;
constexpr const char* kFridge = FridgeGearLock::kZone;
constexpr const char* kWinFridge = FridgeGearLock::kWinEvent;
constexpr const char* kWinGame = "win_mgpharmacistapprentice";
constexpr const char* kGameGate = "gmg_pharmacy_mgpharmacistapprentice";
constexpr const char* kExit = "grm_pharmacy_theresasroom";
constexpr const char* kStatic = "anm_pharmacy_pharmacist_static";
constexpr const char* kStatic2 = "anm_pharmacy_pharmacist_static_2";
constexpr const char* kStatic3 = "anm_pharmacy_pharmacist_static_3";
constexpr const char* kOpenDoor = "anm_pharmacy_pharmacist_opendoor";
constexpr const char* kDoorClosed = "spr_pharmacy_door_closed";
constexpr const char* kIce = "anm_fridge2_ice";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kMoonflowerHint = "anm_coctory_moonflower_hh";

std::vector<BindSpec> Binds() {
  const Steps talk = {IfNotDone("dlg_pharmacist1", {Dialogue("pharmacist1")})};
  return {
      // The hint plays without a sound of its own; the glow sounds beside it.
      {"obj_coctory_use_moonflower",
       {Lock(), Play(kMoonflowerHint).With({Sfx(kGlow)}), Unlock(),
        Say("bbt_coctory_use_moonflower")}},
      // Dialogue 1 is a one-time step: its end hands over the blue controller.
      {"obj_pharmacy_dlg_pharmacist1", talk},
      {"obj_pharmacy_dlg_pharmacist1_talk", talk},
  };
}

EndState FridgeOpenZone() {
  return {When(kWinFridge,
               {Disable("obj_fridge2_door"), Visible("obj_fridge2_door", false),
                AtFrame("anm_fridge2_door1", 999), FunctionAt(kIce, "func_use_ice", 999),
                GateOn("spr_fridge2_screwdriver2"), GateOn("spr_fridge2_handbagsupperplaque"),
                GateOn("obj_fridge2_use_fridgehandle")})};
}

EndState FridgeOpenRoom() {
  EndState open;
  for (const char* gone : {"bluecontroller", "redcontroller", "ice", "close"})
    open.push_back(Delete(std::string("spr_pharmacy_fridge2_") + gone));
  for (const char* shown : {"water", "open", "cream2", "moonflower", "small_close_door"})
    open.push_back(Show(std::string("spr_pharmacy_fridge2_") + shown));
  return {When(kWinFridge, std::move(open))};
}

std::vector<HandlerSpec> StoryHandlers() {
  const EndState door_open = {Visible(kStatic3, false),
                              Deactivate(kStatic3),
                              Visible(kOpenDoor, false),
                              Deactivate(kOpenDoor),
                              Visible(kStatic2, true),
                              Activate(kStatic2),
                              Hide(kDoorClosed),
                              Show("spr_pharmacy_door_opened"),
                              Show("spr_pharmacy_door_opened_sh")};
  return {
      {.event = "dlg_pharmacist1",
       .end = {GateOn("spr_pharmacy_bluecontroller"), Delete("obj_pharmacy_dlg_pharmacist1")},
       .hint = ClickHint(kRoom, "obj_pharmacy_dlg_pharmacist1_talk")},
      {.event = "dlg_pharmacist2",
       .end = {GateOn("spr_pharmacy_handbagslowerplaque"),
               GateOn("obj_pharmacy_use_inheritancetitle")}},
      {.event = kWinGame,
       .end = {GateOn(kExit), Glow(std::string(kExit) + "_focus"), Delete(kGameGate)},
       .while_done = true},
      {.event = kWinGame},
      {.event = "see_animdoorpharmacy", .end = door_open},
      // Its live-only "_zz" and "_loc" steps run the same, as sequences.
      {.event = kWinFridge,
       .owner = kFridge,
       .end = FridgeOpenZone(),
       .hint = WinHint(kRoom, kFridge)},
      {.event = kWinFridge, .end = FridgeOpenRoom(), .check_zone = kFridge},
  };
}

std::vector<DialogueRow> Dialogues() {
  const std::vector<PhraseRow> phrases = {
      {}, {.pose = "get", .start = {Sfx("audio/level2/aud_give_us")}}};
  return {
      {.name = "pharmacist1",
       .phrases = phrases,
       .location = kStatic,
       .then = {Take("get_bluecontroller"), KeyTask("task2_4"),
                Say("bbt_pharmacy_after_dlg_pharmacist1"), Music("audio/aud_danger_1_mus")}},
      {.name = "pharmacist2",
       .phrases = phrases,
       .location = kStatic,
       .then = {Take("get_handbagslowerplaque"), KeyTask("task2_5"),
                Say("bbt_pharmacy_after_dlg_pharmacist2"), Music("audio/aud_danger_2_mus")}},
  };
}

std::vector<std::pair<std::string, Steps>> Sequences() {
  return {
      {"fridge_open_zone", {Set(FridgeOpenZone())}},
      {"fridge_open_room", {Set(FridgeOpenRoom()), CheckZone(kFridge)}},
      // The pharmacist opens the door; the exit is in play already, input
      // waits for the animation's end.
      {"see_animdoorpharmacy",
       {Lock(), Set({Hide(kDoorClosed), Visible(kStatic3, false), Deactivate(kStatic3)}),
        Play(kOpenDoor, "aud_pharmacist_animdoorpharmacy"), Unlock(), Fire("see_animdoorpharmacy"),
        KeyTask("task2_7"), Say("bbt_pharmacy_after_see_animdoorpharmacy")}},
      // The gear lock's end: the ice melts, the items still inside come out,
      // the door opens.
      {"win_fridge2",
       {Lock(), Hook("fridge2_hide"), Take("get_cardboard"),
        Set({FunctionAt(kIce, "func_use_ice", 0)}),
        PlayFunction(kIce, "func_use_ice", "aud_open_fridge"), Take("get_screwdriver2"),
        Take("get_handbagsupperplaque"),
        Set({Disable("obj_fridge2_door"), Visible("obj_fridge2_door", false)}),
        Play("anm_fridge2_door1"), Unlock(), Hook("fridge2_done")}},
  };
}

}  // namespace game::level2::pharmacy_story
