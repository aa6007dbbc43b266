// The study's tables: zones, pick-ups, uses, reactions, clicks, the story
// events' handlers and the checks of Open.
#include <string>
#include <vector>

#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy_names.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kToolStand = "zz_toolstand";
constexpr const char* kLaboratory = "zz_laboratory";
constexpr const char* kFileCabinet = "zz_filecabinet";
constexpr const char* kReagentCabinet = "zz_reagentcabinet";

// The box place of the file cabinet: its click place, symbol and six caps.
EndState OpenBoxPlace() {
  // Both use_letter and use_scrollofknowledge carry these steps under When for the other event, so
  // the box place opens with whichever of the two comes second.
  EndState ops = {Enable("obj_filecabinet_open_box"), Show("spr_filecabinet_open_symbol")};
  // The caps are numbered from 1 to 6 here, in DeleteCaps and in Binds. The three loops must
  // agree, since a cap enabled here without a bind there would have no call to Cap.
  for (int i = 1; i <= 6; ++i) {
    ops.push_back(Enable("obj_filecabinet_cap" + std::to_string(i) + "_hh"));
    ops.push_back(Show("spr_filecabinet_" + std::to_string(i) + "_symbol"));
  }
  return ops;
}

// End state of clk_box: it takes away the click places that OpenBoxPlace enabled, so neither the
// box nor a cap can be clicked again, and turns on the gate object that the box was in front of.
EndState DeleteCaps() {
  EndState ops = {Delete("obj_filecabinet_open_box")};
  for (int i = 1; i <= 6; ++i)
    ops.push_back(Delete("obj_filecabinet_cap" + std::to_string(i) + "_hh"));
  ops.push_back(GateOn("gho_mediumsstudy_homediumagatha"));
  return ops;
}

// The jar's room view once both of its uses are in.
EndState JarRoomView(const std::string& other, const std::string& own_picture) {
  // The first entry depends on the other use, the second does not. After use_herbalinfusion alone
  // the room only gains spr_mediumsstudy_laboratory_water; when use_allseeingball is done as well,
  // the jar2 picture takes the place of the plain jar.
  return {When(other, {Show("spr_mediumsstudy_laboratory_jar2"),
                       Delete("spr_mediumsstudy_laboratory_jar")}),
          Show(own_picture)};
}

// Either of the two jar uses may come first. Each clears its own animation and use place, and the
// one that finds the other done also deletes the jar and enables spr_laboratory_allseeingbasis,
// the pick-up of get_allseeingbasis.
EndState JarZone(const std::string& event, const std::string& other) {
  // Cuts the four characters of use_, so use_herbalinfusion gives herbalinfusion and the name
  // anm_laboratory_herbalinfusion_hh. The event must start with a prefix of that length; a string
  // shorter than four characters makes substr throw.
  const std::string item = event.substr(4);
  return {AtFrame("anm_laboratory_" + event, 300), Delete("anm_laboratory_" + item + "_hh"),
          Delete("obj_laboratory_" + event),
          When(other, {Delete(study::kJar), Enable("spr_laboratory_allseeingbasis"),
                       AtFrame(study::kBurner, 999)})};
}

}  // namespace

std::vector<ZoneSpec> MediumsStudy::Zones() {
  using study::kAmbience;
  using study::kMonsterAmbience;
  // Builds an open or close hook for the tool stand. The hook asks Done when it runs, not when the
  // table is built, so the same table serves before and after the solution is used; until then it
  // leaves the ambience as it is.
  const auto ambience = [this](const char* path) {
    return [this, path] {
      if (Done(study::kUseSolution)) hubs().common_impl.EnvPlay({path}, 1.0, std::nullopt);
    };
  };
  return {
      {.zone = kToolStand,
       .events = {"get_allseeingball", "get_scrollofknowledge", "get_corks", "get_sunkey",
                  "get_roaddescription", "get_chamomile", "use_keycard", "use_allseeingsolution",
                  "use_treat", "use_halfroaddescription"},
       .check = ZoneCheck::ExpOnly,
       .frame = "under_frame",
       .hooks = {.Open = ambience(kMonsterAmbience), .Close = ambience(kAmbience)}},
      {.zone = kLaboratory,
       .events = {"get_keycard", "get_allseeingbasis", "get_ipsedativesachet", "use_herbalinfusion",
                  "use_allseeingball"},
       .hooks = {.Open = [this] { Tutorial("tutorial_page_2"); },
                 .Close =
                     [this] {
                       if (Done(study::kGetKeycard)) Tutorial("tutorial_page_3_1");
                     }}},
      {.zone = kFileCabinet,
       .events = {"get_treat", "use_letter", "use_scrollofknowledge", "clk_box"}},
      {.zone = kReagentCabinet,
       .events = {"get_herbalinfusion", "get_ipemptyvessels", "use_topazlilyofthevalley"},
       .piece = 1,
       .check = ZoneCheck::ExpOnly,
       .frame = "not_frame"},
  };
}

// Here room_end deletes the item's copy in the room view, while zone_end clears what belongs to
// the item in the zone itself. The scroll, corks and chamomile are enabled by use_keycard, the sun
// key and road description by use_halfroaddescription, so the pick-up names must match those in
// ToolStandUses.
std::vector<GetSpec> MediumsStudy::ToolStandGets() {
  return {
      {.event = "get_allseeingball",
       .zone = kToolStand,
       .pickup = "spr_toolstand_allseeingball",
       .zone_end = {Delete("anm_toolstand_anim_light_boll")},
       .room_end = {Delete("spr_mediumsstudy_toolstand_allseeingball")},
       .then = [this] { Bbt("bbt_toolstand_get_allseeingball"); }},
      {.event = "get_scrollofknowledge",
       .zone = kToolStand,
       .pickup = "spr_toolstand_scrollofknowledge",
       .room_end = {Delete("spr_mediumsstudy_toolstand_scrollofknowledge")}},
      {.event = "get_corks",
       .zone = kToolStand,
       .pickup = "spr_toolstand_corks",
       .room_end = {Delete("spr_mediumsstudy_toolstand_corks")}},
      {.event = "get_chamomile",
       .zone = kToolStand,
       .pickup = "spr_toolstand_chamomile",
       .room_end = {Delete("spr_mediumsstudy_toolstand_chamomile")}},
      {.event = "get_sunkey",
       .zone = kToolStand,
       .pickup = "spr_toolstand_sunkey",
       .zone_end = {Delete("spr_toolstand_sunkey_part1"), Delete("spr_toolstand_sunkey_part2"),
                    Delete("spr_toolstand_shadow")},
       .room_end = {Delete("spr_mediumsstudy_toolstand_sunkey"),
                    Delete("spr_mediumsstudy_toolstand_sunkey_shadow"),
                    InputOn("obj_mediumsstudy_use_roaddescription")},
       .then = [this] { Bbt("bbt_toolstand_get_sunkey"); }},
      {.event = "get_roaddescription",
       .zone = kToolStand,
       .pickup = study::kRoadPickup,
       .fly_from = "spr_toolstand_roaddescription_final",
       .zone_end = {Delete(study::kRoadPickup)},
       .room_end = {Delete("spr_mediumsstudy_toolstand_roaddescription")},
       .then = [this] { KeyTask("task1_6"); },
       .bind = false},
  };
}

// The rows with no zone, kGetEnvelope and get_halfroaddescription, are taken in the room view
// itself, so they have no second copy to delete. StoryHandlers makes their pictures available: the
// envelope with kDlgEthan2, the castle road picture with kDlgEthan3.
std::vector<GetSpec> MediumsStudy::OtherGets() {
  return {
      {.event = "get_keycard",
       .zone = kLaboratory,
       .pickup = "spr_laboratory_keycard",
       .room_end = {Delete("spr_mediumsstudy_laboratory_card")},
       .then =
           [this] {
             // While the tutorial is not done, taking the keycard also closes the zone; afterwards
             // the player stays in the laboratory.
             if (!hubs().common_impl.IsTutorialDone()) hubs().common.CloseSubRoom();
           }},
      {.event = "get_ipsedativesachet",
       .zone = kLaboratory,
       .pickup = "spr_laboratory_ipsedativesachet",
       .room_end = {Delete("spr_mediumsstudy_laboratory_ipsedativesachet")},
       .then =
           [this] {
             Bbt("bbt_laboratory_get_ipsedativesachet");
             Tutorial("tutorial_deploy");
           }},
      {.event = "get_lavender",
       .zone = kReagentCabinet,
       .pickup = "spr_reagentcabinet_lavender",
       .room_end = {Delete("spr_mediumsstudy_reagentcabinet_lavender")}},
      {.event = "get_melissa",
       .zone = kFileCabinet,
       .pickup = "spr_filecabinet_melissa",
       .room_end = {Delete("spr_mediumsstudy_filecabinet_melissa")}},
      {.event = study::kGetEnvelope, .pickup = "spr_mediumsstudy_ipenvelope"},
      {.event = "get_treat",
       .zone = kFileCabinet,
       .pickup = "spr_filecabinet_treat",
       .room_end = {Delete("spr_mediumsstudy_filecabinet_treat")}},
      {.event = "get_halfroaddescription",
       .pickup = study::kCastleRoadPicture,
       .then = [this] { KeyTask("task1_4"); }},
      {.event = "get_herbalinfusion",
       .zone = kReagentCabinet,
       .pickup = "spr_reagentcabinet_herbalinfusion",
       .room_end = {Delete("spr_mediumsstudy_reagentcabinet_infusionherbs")}},
      {.event = "get_ipemptyvessels",
       .zone = kReagentCabinet,
       .pickup = "spr_reagentcabinet_ipemptyvessels",
       .room_end = {Delete("spr_mediumsstudy_reagentcabinet_bottle")}},
      {.event = "get_allseeingbasis",
       .zone = kLaboratory,
       .pickup = "spr_laboratory_allseeingbasis",
       .zone_end = {Hide("spr_use_laboratory_jar"), Hide("spr_use_laboratory_water"),
                    Hide("spr_use_laboratory_stopper"), Hide("spr_use_laboratory_sh_stop"),
                    Hide("spr_use_laboratory_over_jar"), Hide("spr_use_laboratory_sh_jar")},
       .room_end = {Delete("spr_mediumsstudy_laboratory_jar2")},
       .then = [this] { KeyTask("task1_5"); }},
  };
}

// The four uses form a chain, each switching on the place of the next: the keycard enables the
// solution's place, the solution turns on input for the treat's, the treat for the half road
// description's, and the last brings out the sun key and the road pick-up. The pictures follow the
// same order: use_treat deletes the monster animations that the solution showed.
std::vector<UseSpec> MediumsStudy::ToolStandUses() {
  return {
      {.event = "use_keycard",
       .zone = kToolStand,
       .hide = {"anm_toolstand_keycard_hh"},
       .zone_end = {AtFrame("anm_toolstand_use_keycard", 300),
                    Enable("spr_toolstand_scrollofknowledge"), Enable("spr_toolstand_corks"),
                    Enable("spr_toolstand_chamomile"),
                    Enable("obj_toolstand_use_allseeingsolution"), InputOn("spr_toolstand_note_2"),
                    Delete("anm_toolstand_keycard_hh"), Delete("obj_toolstand_use_keycard")},
       .room_end = {Show("spr_mediumsstudy_toolstand_door_open"),
                    Hide("spr_mediumsstudy_toolstand_door_closed")}},
      {.event = study::kUseSolution,
       .zone = kToolStand,
       .keep_item = true,
       .zone_end = {Show("anm_toolstand_monster_anim"), InputOn("obj_toolstand_use_treat"),
                    Delete("anm_toolstand_use_allseeingsolution"),
                    Delete("anm_toolstand_allseeingsolution_hh"),
                    Delete("obj_toolstand_use_allseeingsolution")},
       .room_end = {Show("spr_mediumsstudy_toolstand_monster"),
                    Show("spr_mediumsstudy_toolstand_light_mirror_add"),
                    Show("anm_mediumsstudy_toolstand_monster_evil"),
                    Activate("anm_mediumsstudy_toolstand_monster_evil")},
       .animate = Monster("use_allseeingsolution", true),
       .then =
           [this] {
             Bbt("bbt_toolstand_allseeingsolution_after");
             // The tool stand's open hook in Zones changes nothing while this event is not done,
             // so the monster's ambience has to be started here for the visit in progress.
             hubs().common_impl.EnvPlay({study::kMonsterAmbience}, 1.0, std::nullopt);
           }},
      {.event = "use_treat",
       .zone = kToolStand,
       .zone_end = {Show("anm_toolstand_monster_anim_good"),
                    InputOn("obj_toolstand_use_halfroaddescription"),
                    Delete("anm_toolstand_monster_anim"), Delete("anm_toolstand_use_treat"),
                    Delete("obj_toolstand_use_treat")},
       .room_end = {Show("anm_mediumsstudy_toolstand_monster_good"),
                    Activate("anm_mediumsstudy_toolstand_monster_good"),
                    Delete("anm_mediumsstudy_toolstand_monster_evil")},
       .animate = Monster("use_treat", false),
       .then = [this] { world().log().Write("use_treat"); }},
      {.event = "use_halfroaddescription",
       .zone = kToolStand,
       .zone_end = {Enable("spr_toolstand_sunkey"), Show("spr_toolstand_sunkey"),
                    Enable(study::kRoadPickup), Show(study::kRoadPickup),
                    Show("spr_toolstand_shadow"), Show("spr_toolstand_sunkey_part1"),
                    Show("spr_toolstand_sunkey_part2"),
                    Delete("anm_toolstand_use_halfroaddescription"),
                    Delete("obj_toolstand_use_halfroaddescription")},
       .room_end = {Show("anm_mediumsstudy_toolstand_note_key")},
       .animate = HalfRoad()},
  };
}

// Two pairs here may be done in either order: the letter with the scroll, and the infusion with
// the ball. Both rows of a pair carry the shared result under When for the other event, so it
// comes only once both are done, and a change to it has to reach both rows.
std::vector<UseSpec> MediumsStudy::OtherUses() {
  return {
      {.event = study::kUseSedative,
       .anim = "anm_mediumsstudy_ethan_use_sedative",
       .sound = "aud_give_stuff",
       .room_end = {Hide("anm_mediumsstudy_ethan_use_sedative"),
                    Delete("obj_mediumsstudy_use_sedative")},
       .then = [this] { dlg_ethan2(); }},
      {.event = "use_letter",
       .zone = kFileCabinet,
       .zone_end = {AtFrame("anm_filecabinet_use_letter", 300),
                    InputOn("anm_filecabinet_use_letter"), Delete("obj_filecabinet_use_letter"),
                    When("use_scrollofknowledge", OpenBoxPlace())},
       .room_end = {Show("spr_mediumsstudy_filecabinet_letter"),
                    When("use_scrollofknowledge", {Show("spr_mediumsstudy_filecabinet_symbols")})},
       .then =
           [this] {
             // The sound belongs to the opening of the box place, so it plays here only if the
             // scroll is already in; with the letter first it is left to the scroll's own then.
             if (Done("use_scrollofknowledge")) Sfx(study::kSignsSound);
           }},
      {.event = "use_scrollofknowledge",
       .zone = kFileCabinet,
       .hide = {"anm_filecabinet_scrollofknowledge_hh"},
       .zone_end = {AtFrame("anm_filecabinet_use_scrollofknowledge", 300),
                    Delete("anm_filecabinet_scrollofknowledge_hh"),
                    Delete("obj_filecabinet_use_scrollofknowledge"),
                    When("use_letter", OpenBoxPlace())},
       .room_end = {Hide("spr_mediumsstudy_filecabinet_slot"),
                    Hide("spr_mediumsstudy_filecabinet_down_box"),
                    When("use_letter", {Show("spr_mediumsstudy_filecabinet_symbols")})},
       .then =
           [this] {
             // Gets returns a function, and the second pair of parentheses calls it at once.
             Gets({"get_treat"})();
             if (Done("use_letter")) Sfx(study::kSignsSound);
           }},
      {.event = "use_topazlilyofthevalley",
       .zone = kReagentCabinet,
       .hide = {"anm_reagentcabinet_topazlilyofthevalley_hh"},
       .zone_end = {AtFrame("anm_reagentcabinet_use_topazlilyofthevalley", 300),
                    Enable("spr_reagentcabinet_herbalinfusion"),
                    Enable("spr_reagentcabinet_ipemptyvessels"),
                    Enable("spr_reagentcabinet_collect2"), InputOn("spr_reagentcabinet_note"),
                    Delete("anm_reagentcabinet_topazlilyofthevalley_hh"),
                    Delete("obj_reagentcabinet_use_topazlilyofthevalley")},
       .room_end = {Show("spr_mediumsstudy_reagentcabinet_door_open"),
                    Hide("spr_mediumsstudy_reagentcabinet_door_closed")}},
      {.event = "use_herbalinfusion",
       .zone = kLaboratory,
       .hide = {"anm_laboratory_herbalinfusion_hh"},
       .zone_end = JarZone("use_herbalinfusion", "use_allseeingball"),
       .room_end = JarRoomView("use_allseeingball", "spr_mediumsstudy_laboratory_water"),
       .animate = Jar("use_herbalinfusion", "use_allseeingball")},
      {.event = "use_allseeingball",
       .zone = kLaboratory,
       .hide = {"anm_laboratory_allseeingball_hh"},
       .zone_end = JarZone("use_allseeingball", "use_herbalinfusion"),
       .room_end = JarRoomView("use_herbalinfusion", "spr_mediumsstudy_laboratory_ball"),
       .animate = Jar("use_allseeingball", "use_herbalinfusion")},
      {.event = study::kUseRoad,
       .room_end = {AtFrame("anm_mediumsstudy_use_roaddescription", 300),
                    Delete("obj_mediumsstudy_use_roaddescription")},
       .then = [this] { see_castleroad(); }},
  };
}

std::vector<ReactionSpec> MediumsStudy::Reactions() const {
  const auto row = [](std::string place, std::string anim, std::string sound) {
    // Swaps the obj_ prefix for bbt_: obj_toolstand_use_keycard gives the text
    // bbt_toolstand_use_keycard. A place whose prefix has another length would give a wrong text
    // name with no error here.
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  std::vector<ReactionSpec> rows = {
      row("obj_toolstand_use_keycard", "anm_toolstand_keycard_hh", "aud_glow"),
      row("obj_toolstand_use_allseeingsolution", "anm_toolstand_monster_hh", "aud_xx_monster"),
      row("obj_laboratory_use_herbalinfusion", "anm_laboratory_herbalinfusion_hh",
          "aud_xx_cork_screw"),
      row("obj_laboratory_use_allseeingball", "anm_laboratory_allseeingball_hh", "aud_glow"),
      row("obj_filecabinet_use_letter", "anm_filecabinet_letter_hh", "aud_glow"),
      row("obj_filecabinet_use_scrollofknowledge", "anm_filecabinet_scrollofknowledge_hh",
          "aud_glow"),
      row("obj_reagentcabinet_use_topazlilyofthevalley",
          "anm_reagentcabinet_topazlilyofthevalley_hh", "aud_glow"),
      row("obj_mediumsstudy_use_roaddescription", "anm_mediumsstudy_roaddescription_hh",
          "aud_glow"),
      row("obj_mediumsstudy_use_sedative", "anm_mediumsstudy_sedative_hh", "aud_glow"),
  };
  // Index 4, counted from 0, is the fifth row, obj_filecabinet_use_letter, which gets a second
  // sound. The index relies on the order of the list above: a row added or removed before it moves
  // the sound to another place.
  rows[4].also = [this] { Sfx(study::kCabinetSound); };
  return rows;
}

// The box can be clicked only after OpenBoxPlace has enabled its place, and its end state is
// DeleteCaps, so the caps go with it. The tutorial check deletes its own click place and goes on
// in clk_tutorialcheck.
std::vector<ClickSpec> MediumsStudy::Clicks() {
  return {
      {.event = "clk_box",
       .place = "obj_filecabinet_open_box",
       .zone = kFileCabinet,
       .anim = "anm_filecabinet_open_box",
       .sound = "aud_open_cabinet",
       .room_end = DeleteCaps(),
       .more_room_ends = {{Show("spr_mediumsstudy_filecabinet_open_box")}},
       .then = [this] { Tutorial("tutorial_ho"); },
       .hint_obj = "obj_filecabinet_open_box"},
      {.event = study::kTutorialCheck,
       .place = study::kTutorialPlace,
       .room_end = {Delete(study::kTutorialPlace)},
       .then = [this] { clk_tutorialcheck(); }},
  };
}

std::vector<HandlerSpec> MediumsStudy::StoryHandlers() const {
  // This hint goes with kDlgEthan1. It points at kEthanTalkPlace, which Binds ties to dlg_ethan1,
  // so the hinted place starts the very dialogue the event stands for.
  HintRecord talk;
  talk.type = "click";
  talk.clk_place = study::kEthanTalkPlace;
  talk.room = kRoom;
  // The end states follow Ethan through the story: kSeeEthan swaps his entrance for the static
  // figure and turns on kEthanPlace, kDlgEthan1 deletes that place and turns on input for the
  // sedative's, and kDlgEthan3 deletes the figure and leaves the castle road picture, which is the
  // pick-up of get_halfroaddescription.
  return {
      {.event = study::kSeeEthan,
       .end = {Show(study::kEthanStatic), Activate(study::kEthanStatic), Delete(study::kEthanEnter),
               GateOn(study::kEthanPlace)}},
      {.event = study::kDlgEthan1,
       .end = {InputOn("obj_mediumsstudy_use_sedative"), Delete(study::kEthanPlace)},
       .hint = talk},
      // Ethan's talking pose belongs to the dialogue: the study shows only his figure after it.
      {.event = study::kDlgEthan2,
       .end = {GateOn("spr_mediumsstudy_ipenvelope"), Hide(study::kTalkAnim)}},
      {.event = study::kDlgEthan3,
       .end = {Show(study::kCastleRoadPicture), InputOn(study::kCastleRoadPicture),
               Delete(study::kEthanStatic)}},
      {.event = study::kWinBook,
       .end = {When(study::kWinBook, {Hide("spr_mediumsstudy_filecabinet_book"),
                                      Delete("gho_mediumsstudy_homediumagatha")}),
               When(study::kWinBook,
                    {Show("spr_mediumsstudy_filecabinet_open_box"),
                     Show("spr_mediumsstudy_filecabinet_book")},
                    true)}},
      {.event = study::kWinBook, .end = {Hide("spr_mediumsstudy_filecabinet_book")}},
  };
}

std::vector<BindSpec> MediumsStudy::Binds() {
  // The road pick-up is bound here because its row in ToolStandGets sets bind to false; a click on
  // it runs TakeRoadDescription. Both of Ethan's places start the same dialogue.
  std::vector<BindSpec> binds = {
      {study::kRoadPickup, [this] { TakeRoadDescription(); }},
      {study::kEthanPlace, [this] { dlg_ethan1(); }},
      {study::kEthanTalkPlace, [this] { dlg_ethan1(); }},
  };
  // The number is captured by value, so cap 3 still calls Cap(3) after the loop has ended; a
  // captured reference would dangle by then.
  for (int i = 1; i <= 6; ++i)
    binds.push_back({"obj_filecabinet_cap" + std::to_string(i) + "_hh", [this, i] { Cap(i); }});
  return binds;
}

std::vector<OpenCheck> MediumsStudy::OpenChecks() {
  // Each Pending names an event, the story step that follows it and the method that starts that
  // step. Those for kUseSedative and kUseRoad call the same methods as the then of these uses,
  // which gives the room a second place to start the step.
  return {Pending(study::kWinBook, study::kDlgEthan3, [this] { dlg_ethan3(); }), FirstVisitBlock(),
          Pending(study::kGetSedative, study::kSeeEthan, [this] { see_ethan_start(); }),
          Pending(study::kUseSedative, study::kDlgEthan2, [this] { dlg_ethan2(); }),
          Pending(study::kUseRoad, study::kSeeCastleRoad, [this] { see_castleroad(); })};
}

// Gathers the tables into one value. Many of the functions in it capture this, so they must not be
// run after the room object is gone.
RoomSpec MediumsStudy::Describe() {
  std::vector<GetSpec> gets = OtherGets();
  // The range-for keeps the returned vector alive for the whole loop, so its elements can be moved
  // out. The tool stand's pick-ups come after the others, while its uses come first.
  for (GetSpec& get : ToolStandGets()) gets.push_back(std::move(get));
  std::vector<UseSpec> uses = ToolStandUses();
  for (UseSpec& use : OtherUses()) uses.push_back(std::move(use));
  // Designated initialisers have to stand in the order in which RoomSpec declares its members, so
  // a new table goes in at its declared place.
  return {
      .room = kRoom,
      .zones = Zones(),
      .first_visit = {.from = study::kAbandonedHall},
      .gets = std::move(gets),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_filecabinet_letter"},
                {.picture = "spr_filecabinet_plate"},
                {.picture = "spr_toolstand_paper"},
                {.picture = "spr_reagentcabinet_note"},
                {.picture = "spr_toolstand_note_2", .text = false}},
      .binds = Binds(),
      .piece = PieceSpec{.number = 1, .zone = kReagentCabinet},
      .open_checks = OpenChecks(),
      .pre_open = [this] { StartIntroOrAmbience(); },
      .objects = {study::kRoomObject, study::kZoomTarget, study::kEthanExit, study::kEthanTalkPlace,
                  study::kSedativeAnim, study::kTalkAnim, study::kIntroVideo,
                  study::kCastleRoadVideo, study::kRoadAnim, study::kOverMonster,
                  "grm_mediumsstudy_abandonedhall", "grm_mediumsstudy_abandonedhall_focus"},
      .events = {study::kBegin, study::kOpen, study::kGetSedative, study::kDlgEthan3,
                 study::kSeeCastleRoad},
      .texts = {study::kOpenText, study::kDlg1Text, study::kDlg2Text, study::kDlg3Text},
  };
}

}  // namespace game::level1
