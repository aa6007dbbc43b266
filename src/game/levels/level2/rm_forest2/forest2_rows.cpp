// The forest's rows: four zones, the pick-ups and uses of each, the
// summoning joint, the duel's gate, the first visit and the music after
// Theresa's dialogue.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_forest2/forest2.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = Forest2::kRoom;
constexpr const char* kEntrance = "zz_cryptentrance2";
constexpr const char* kPlatform = "zz_summonplatform";
constexpr const char* kGraves = "zz_graves";
constexpr const char* kHouse = "zz_houseentrance2";
constexpr const char* kDuelGate = "gmg_forest2_mgrestriction";
// The thorns stay in the scene after they are cut, because the staff and the soul summoning hang
// on them until both are taken.
constexpr const char* kThorns = "anm_graves_use_secateurs";
constexpr const char* kSignPlace = "obj_graves_use_signplate";
constexpr const char* kStaffArea = "obj_graves_staff2_zone";
constexpr const char* kGlow = "audio/level1/aud_glow";
// These are the events that Summoning() builds from its item names. The joint waits for exactly
// these strings, so a renamed item has to change here too, or the duel would not be called.
const std::vector<std::string> kSummoning = {"use_soulsummoning", "use_memoryrune",
                                             "use_theresasportrait"};

std::vector<ZoneSpec> Zones() {
  return {{.zone = kEntrance, .frame = "under_frame"},
          {.zone = kPlatform, .frame = "under_frame"},
          {.zone = kGraves},
          {.zone = kHouse}};
}

// The sign plate's place waits for both finds under the thorns.
EndState ThornsGoAfter(const std::string& other) {
  // Each of the two finds asks for the other's event, so only the second one taken meets the
  // condition. If the staff goes first, get_soulsummoning is not done and the thorns stay; when
  // the soul summoning follows, get_staff2 is done and they are deleted.
  return {When(other, {Delete(kThorns), InputOn(kSignPlace)})};
}

// The list is set in two columns but counts row by row: 1 is the stained-glass part, 4 the staff
// and 5 the soul summoning. The lines below complete these rows by index, so a row put in before
// them would shift the changes to other items.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      CopiedGet(kEntrance, "spade2"),         CopiedGet(kPlatform, "stainedglasspart16"),
      CopiedGet(kPlatform, "secateursblade"), CopiedGet(kPlatform, "keepersmask"),
      CopiedGet(kGraves, "staff2"),           CopiedGet(kGraves, "soulsummoning"),
      CopiedGet(kGraves, "planks"),           CopiedGet(kGraves, "owlfigurine"),
  };
  gets[1].part = true;
  gets[4].zone_end = ThornsGoAfter("get_soulsummoning");
  // The staff's shadow and its wider click area go with the staff itself, whether or not the soul
  // summoning has been taken, so they stand outside the condition.
  gets[4].zone_end.push_back(Delete("spr_graves_shad_staff"));
  gets[4].zone_end.push_back(Delete(kStaffArea));
  gets[5].zone_end = ThornsGoAfter("get_staff2");
  return gets;
}

// One name gives the event, the room picture and the hint's sound: "memoryrune" makes
// use_memoryrune, spr_forest2_summonplatform_memoryrune and aud_memoryrune_hh. The call to the
// duel is left to the joint, so no item needs to know whether it is the third.
UseSpec Summoning(const std::string& item) {
  return ZoneUse({.event = "use_" + item,
                  .zone = kPlatform,
                  .room_end = {Show("spr_forest2_summonplatform_" + item)},
                  .reaction = {.sound = "aud_" + item + "_hh", .also = {Sfx(kGlow)}}});
}

std::vector<UseSpec> EntranceAndPlatformUses() {
  // The three places are opened only by the spade's end state, so no summoning item can be laid
  // down while the moss still covers the platform.
  const std::vector<std::string> places = {"obj_summonplatform_use_memoryrune",
                                           "obj_summonplatform_use_soulsummoning",
                                           "obj_summonplatform_use_theresasportrait"};
  EndState spade_end = {Enable("spr_summonplatform_secateursblade"),
                        Enable("spr_summonplatform_keepersmask"),
                        Enable("spr_summonplatform_text")};
  for (const std::string& place : places) {
    spade_end.push_back(Enable(place));
    spade_end.push_back(Visible(place, true));
  }
  // The staff opens the way to the crypt: the exit's gate and its glow are switched on in the end
  // state, while the entrance's animation runs along afterwards and has its end frame set there as
  // well. In the spade's row the glass part has to be taken first, because the moss it lies on is
  // deleted.
  return {
      // The staff's own hint animation stays as it is.
      {.event = "use_staff2",
       .zone = kEntrance,
       .room_end = {Show("spr_forest2_cryptentrance2_staff2"),
                    AtFrame("anm_forest2_cryptentrance", 999), GateOn("grm_forest2_crypt2"),
                    Glow("grm_forest2_crypt2_focus")},
       .then = {Play("anm_forest2_cryptentrance").Along()},
       .reaction = {.sound = "aud_staff2_hh"}},
      ZoneUse({.event = "use_spade2",
               .zone = kPlatform,
               .zone_end = spade_end,
               .room_end = {Delete("spr_forest2_summonplatform_moss")},
               // The stained-glass part lying on the moss is taken first.
               .first = {Take("get_stainedglasspart16")},
               .reaction = {.sound = "aud_xx_stone_grass"}}),
      Summoning("soulsummoning"),
      Summoning("memoryrune"),
      Summoning("theresasportrait"),
  };
}

std::vector<UseSpec> GravesAndHouseUses() {
  // The same attachment is used twice. As a step before the cut it makes the shadow and both finds
  // move with the thorns; appended to the zone's end state it keeps them attached once the cut is
  // over. Sharing one value keeps the two lists of pictures alike.
  const EndState carried = {AttachInOrder(
      kThorns, {"spr_graves_shad_staff", "spr_graves_staff2", "spr_graves_soulsummoning"})};
  // The staff's larger click area comes free with it.
  EndState secateurs_end = {Enable("spr_graves_staff2"), Enable(kStaffArea),
                            Enable("spr_graves_soulsummoning"), InputOn(kSignPlace)};
  secateurs_end.insert(secateurs_end.end(), carried.begin(), carried.end());
  // The sign plate frees the planks and the owl in the zone and shows their copies in the room,
  // where the tomb is moved aside. The rope ladder opens the tree house as the staff opens the
  // crypt, with a gate and its glow.
  return {
      ZoneUse({.event = "use_secateurs",
               .zone = kGraves,
               .zone_end = secateurs_end,
               .room_end = {Delete("spr_forest2_graves_secateurs")},
               // The cut thorns carry what lay under them.
               .before = {Set(carried)},
               .reaction = {.sound = "aud_xx_thorns"}},
              500),
      ZoneUse(
          {.event = "use_signplate",
           .zone = kGraves,
           .zone_end = {Enable("spr_graves_planks"), Enable("spr_graves_owlfigurine")},
           .room_end = {Show("spr_forest2_graves_signplate"),
                        MoveTo("spr_forest2_graves_tomb", 586, 395),
                        Show("spr_forest2_graves_planks"), Show("spr_forest2_graves_owlfigurine")},
           .reaction = {.sound = "", .also = {Sfx(kGlow)}}}),
      ZoneUse({.event = "use_ropeladder",
               .zone = kHouse,
               .room_end = {Show("spr_forest2_houseentrance2_ropeladder"),
                            GateOn("grm_forest2_treehouse"), Glow("grm_forest2_treehouse_focus")},
               .reaction = {.sound = "", .also = {Sfx(kGlow)}}}),
  };
}

// Whichever summoning item lies third flashes and calls Theresa.
std::vector<JointSpec> Joints() {
  // The hook named here waits: it reports back only when the flash has played, and the player is
  // sent to the duel after that. The name must match the one registered in the room's constructor.
  return {{.uses = kSummoning,
           .room_end = {GateOn(kDuelGate)},
           .animate = {Hook("summoning")},
           .then = {Goto("mg_mgrestriction")}}};
}

// The duel's gate goes once the sign plate is won; a reload replays the
// summoning's gate first, so this row's event stands after them. Its
// visible flag is the game modes' (sparkles), never the room's.
std::vector<HandlerSpec> StoryHandlers() {
  return {{.event = "get_signplate",
           .end = {WhenAll({"get_signplate", "win_mgrestriction"},
                           {Disable(kDuelGate), Hide(kDuelGate)})}}};
}

// The second row fires the event that it is itself waiting to see, which settles it after one
// opening; a different string in either place would let the music start again.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending("dlg_theresa1", "see_afterdlgtheresa1",
                  {Fire("see_afterdlgtheresa1"), Music("audio/aud_danger_3_mus")})};
}

}  // namespace

// The flash is listed among the objects because no row names it; only the hook plays it. The bind
// on the staff's wide area takes get_staff2, the same event as the staff's own picture, so a click
// on either runs one pick-up row and its end state.
RoomSpec Forest2::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/level2/aud_forest2_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_theresasroom",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_forest2_open",
                      .task = "task2_8",
                      .closes = {"rm_villagesquare", "rm_pharmacy", "rm_theresasroom"},
                      .then = {Music("audio/aud_tension1_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(EntranceAndPlatformUses(), GravesAndHouseUses()),
      .use_reactions = true,
      .joints = Joints(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_summonplatform_text"}},
      .binds = {{kStaffArea, {Take("get_staff2")}}},
      .collectibles = {.piece = PieceSpec{.number = 10,
                                          .zone = kGraves,
                                          .room_end = {Delete("spr_forest2_graves_collect2")}}},
      .open_checks = OpenChecks(),
      .objects = {kFlash, "grm_forest2_theresasroom", "grm_forest2_theresasroom_focus"},
      // The duel's and the tree house's first openings: their hints point at
      // this room's gate and exit.
      .events = {"win_mgrestriction", "dlg_theresa1", "opn_mgrestriction", "opn_treehouse"},
      .texts = {"bbt_summonplatform_text", "str_dialog_task_task2_8"},
  };
}

}  // namespace game::level2
