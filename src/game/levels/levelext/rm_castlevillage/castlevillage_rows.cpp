// The village's rows: its three zones, the pick-ups with the bracer's five
// parts, the uses with the door's joint, the story handlers, the intro and
// the three cut-scenes, the four dialogues and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_castlevillage/castlevillage.h"

namespace game::levelext {

namespace {

// Holds the village's data as tables of rows, which Describe gathers into one RoomSpec; the
// functions here only build and return values, and act on nothing themselves. The tables are tied
// together by event and object names written as strings, so a name changed in one has to be
// changed in the others, and the compiler will not notice a mismatch. A use or pick-up raises its
// event, a handler gives the look that event leaves behind, and the `then` steps lead on to the
// next talk or cut-scene. OpenChecks names the same links again, for a story broken off between
// two of them.
constexpr const char* kRoom = CastleVillage::kRoom;
constexpr const char* kBoard = "zz_informationboard";
constexpr const char* kArea = "zz_performancearea";
constexpr const char* kWell = "zz_well4";
// Switched on by use_secateurs4 and deleted by the first kWin handler, so the way in exists only
// between those two events.
constexpr const char* kSceneGate = "gho_castlevillage_hovillagehistory";
constexpr const char* kExit = "grm_castlevillage_pharmacyhall";
// Read in three rows: two handlers and the open check that starts the attack.
constexpr const char* kWin = "win_hovillagehistory";
// The headman has three animations. kHeadman serves the talks and the bracer, kWork loops between
// the first talk and the bracer's use, and kLeave plays his exit after kHeadman has been deleted.
constexpr const char* kHeadman = "anm_castlevillage_villageheadman";
constexpr const char* kWork = "anm_castlevillage_villageheadman_work";
constexpr const char* kLeave = "anm_castlevillage_villageheadman_leave";
constexpr const char* kRobert = "anm_castlevillage_robert";
constexpr const char* kFire = "anm_castlevillage_fire_static";
constexpr const char* kDoorHint = "anm_performancearea_hh_door";
// RoomAmbience in the hooks spells out these same two paths as literals. Change both places
// together, or the sound after a cut-scene will differ from the sound on re-entry.
constexpr const char* kCrowdBefore = "audio/levelext/aud_crowd_before_attack_env";
constexpr const char* kCrowdAfter = "audio/levelext/aud_crowd_after_attack_env";

// One list shared by the five pick-up rows. It is a function-local static, built on the first call
// and returned by reference, so callers must not expect a list of their own.
const std::vector<std::string>& BracerParts() {
  static const std::vector<std::string> parts = {
      "get_headmansbracer15", "get_headmansbracer25", "get_headmansbracer35",
      "get_headmansbracer45", "get_headmansbracer55"};
  return parts;
}

// Each event listed under a zone also has a row in PickUps or ZoneUses with the same `.zone`, so
// the two have to be kept in step. Events without a zone, such as get_woodenseal or use_water, are
// not listed here but in room_events, filled by Init.
std::vector<ZoneSpec> Zones() {
  return {{.zone = kBoard,
           .events = {"get_woodencoatofarms", "get_headmansbracer15", "get_headmansbracer25",
                      "use_secateurs4"}},
          {.zone = kArea,
           .events = {"get_ipslingshot", "get_amuletflower", "get_bucket", "get_wellchain",
                      "get_amuletclover", "get_headmansbracer35", "use_woodenseal",
                      "use_woodencoatofarms", "use_grandmacoin2"},
           .frame = "under_frame"},
          {.zone = kWell,
           .events = {"get_water", "get_secateurs4", "get_rubber", "get_ipwaistbag",
                      "get_headmansbracer45", "get_headmansbracer55", "use_amuletflower",
                      "use_bucket", "use_wellchain"}}};
}

// Part k of the bracer; the memory text comes with the last part taken, in
// the get itself, so a replay never shows it.
GetSpec BracerPart(const char* zone, int k, std::string pickup) {
  // The trailing 5 is the count of parts: k = 3 gives "headmansbracer35" and the event
  // "get_headmansbracer35". Only k from 1 to 5 yields names that BracerParts and Zones know.
  const std::string part = "headmansbracer" + std::to_string(k) + "5";
  // Each of the five rows carries the same test, so the parts may be taken in any order and
  // whichever comes last brings the text. Only part 5 has `.bind` set, because parts 1 to 4 are
  // taken by their notes when these close.
  return {.event = "get_" + part,
          .zone = zone,
          .pickup = std::move(pickup),
          .copy = part,
          .then = {IfAllDone(BracerParts(), {Say("bbt_castlevillage_interactionmemories")})},
          .bind = k == 5,
          .part = true};
}

// Several rows are also taken by the story itself: use_bucket takes the water and the waist bag,
// the headman's second talk takes the seal, and Robert's second talk takes the coin. The last two
// rows have no zone, as they lie in the room.
std::vector<GetSpec> PickUps() {
  return {BracerPart(kBoard, 1, "spr_informationboard_note1"),
          BracerPart(kBoard, 2, "spr_informationboard_note2"),
          BracerPart(kArea, 3, "spr_performancearea_note3"),
          BracerPart(kWell, 4, "spr_well4_note4"),
          BracerPart(kWell, 5, "spr_well4_headmansbracer55"),
          CopiedGet(kBoard, "woodencoatofarms"),
          CopiedGet(kArea, "ipslingshot"),
          CopiedGet(kArea, "amuletflower"),
          CopiedGet(kArea, "bucket"),
          CopiedGet(kArea, "wellchain"),
          ZoneGet(kArea, "amuletclover", {}),
          CopiedGet(kWell, "secateurs4"),
          CopiedGet(kWell, "rubber"),
          ZoneGet(kWell, "water", {}),
          ZoneGet(kWell, "ipwaistbag", {}),
          {.event = "get_woodenseal", .pickup = "spr_castlevillage_woodenseal"},
          {.event = "get_grandmacoin2", .pickup = "spr_castlevillage_grandmacoin2"}};
}

// The door takes the seal and the coat of arms in either order; both share
// the door's reaction, which goes once both are in.
UseSpec DoorUse(const std::string& item) {
  const ReactionSpec reaction{.anim = kDoorHint, .sound = "aud_xx_cabinet_door"};
  // Any name other than "woodenseal" falls through to the coat of arms below, so a third item
  // would need a branch of its own.
  if (item == "woodenseal")
    return {.event = "use_woodenseal",
            .zone = kArea,
            .zone_end = {AtFrame("anm_performancearea_use_woodenseal", 999)},
            .room_end = {Show("spr_castlevillage_performancearea_woodenseal")},
            .reaction = reaction};
  const std::string anim = "anm_performancearea_use_woodencoatofarms";
  // The room's picture of the coat of arms alone is wanted only while the seal is missing. Coat
  // first: the picture shows, and the joint hides it when the seal goes in. Seal first: the test
  // finds use_woodenseal done and the picture is not shown, so a replay with both done cannot
  // bring it back over the open door.
  return {.event = "use_woodencoatofarms",
          .zone = kArea,
          .zone_end = {Delete(anim), Visible("spr_performancearea_emblem_tr", true)},
          .room_end = {Unless("use_woodenseal",
                              {Show("spr_castlevillage_performancearea_woodencoatofarms")})},
          .animate = {Play(anim, "aud_use_woodencoatofarms_castlevillage"), Set({Hide(anim)})},
          .reaction = reaction};
}

// What depends on both items being in belongs here and not in DoorUse, since neither use knows
// whether it is the second. The opened door frees the flower and the bucket, and the flower is
// what the well's cap takes.
std::vector<JointSpec> Joints() {
  return {{.uses = {"use_woodenseal", "use_woodencoatofarms"},
           .zone_end = {Enable("spr_performancearea_amuletflower"),
                        Enable("spr_performancearea_bucket"), Delete(kDoorHint),
                        AtFrame("anm_performancearea_open_door", 999)},
           .room_end = {Hide("spr_castlevillage_performancearea_woodencoatofarms"),
                        Hide("spr_castlevillage_performancearea_door_close"),
                        Show("spr_castlevillage_performancearea_door_open")},
           .animate = {Set({Hide(kDoorHint)}),
                       Play("anm_performancearea_open_door", "aud_cabinet_door_open")}}};
}

// A video use: its video shows and plays with its sound.
Steps VideoUse(const std::string& video, const std::string& sound) {
  // Returned as Steps so that a caller can append to it with +, as the coin's row does. Putting
  // the video away is left to the caller's zone_end; the coin and the chain delete theirs there.
  return {Set({Show(video)}), Sfx(sound), Video(video)};
}

// These rows open the puzzle chain by enabling the next pick-ups: the flower at the well frees the
// secateurs, the secateurs clear the board and switch on the scene's gate, and the coin frees the
// well chain. An Enable dropped from a zone_end would leave the later uses without their item.
std::vector<UseSpec> ZoneUses() {
  return {
      ZoneUse({.event = "use_secateurs4",
               .zone = kBoard,
               .room_end = {GateOn(kSceneGate), Hide("spr_castlevillage_informationboard_green"),
                            Show("spr_castlevillage_informationboard_green_cut")},
               .reaction = {.sound = "aud_xx_weed"}},
              999),
      DoorUse("woodenseal"),
      DoorUse("woodencoatofarms"),
      ZoneUse({.event = "use_grandmacoin2",
               .zone = kArea,
               .zone_end = {Enable("spr_performancearea_wellchain"),
                            Enable("spr_performancearea_amuletclover"),
                            Delete("vid_performancearea_use_coin")},
               .room_end = {Hide("spr_castlevillage_performancearea_board")},
               .animate = VideoUse("vid_performancearea_use_coin",
                                   "audio/levelext/aud_use_grandmacoin2_castlevillage") +
                          Steps{Set({Hide("anm_performancearea_grandmacoin2_hh")}),
                                Play("anm_performancearea_use_grandmacoin2")},
               .reaction = {.sound = "aud_xx_board"}},
              999),
      ZoneUse({.event = "use_amuletflower",
               .zone = kWell,
               .zone_end = {Enable("spr_well4_secateurs4"), Enable("spr_well4_rubber")},
               .room_end = {Hide("spr_castlevillage_well4_cap_close"),
                            Show("spr_castlevillage_well4_cap_open"),
                            Show("spr_castlevillage_well4_amuletflower")},
               .reaction = {.sound = "aud_xx_case"}},
              999),
      // The chain's reaction is a video drawn over the chain's own.
      {.event = "use_wellchain",
       .zone = kWell,
       .zone_end = {Enable("obj_well4_use_bucket"), Visible("obj_well4_use_bucket", true),
                    Show("vid_well4_use_bucket"), Delete("vid_well4_use_wellchain")},
       .room_end = {Show("spr_castlevillage_well4_chain_collapsed")},
       .animate = VideoUse("vid_well4_use_wellchain",
                           "audio/levelext/aud_use_wellchain_castlevillage"),
       .reaction = {.anim = "vid_well4_wellchain_hh",
                    .sound = "",
                    .in_place_of = "vid_well4_use_wellchain"}},
      {.event = "use_bucket",
       .zone = kWell,
       .zone_end = {Enable("spr_well4_water"), Visible("spr_well4_water", true),
                    Enable("spr_well4_ipwaistbag"), Visible("spr_well4_ipwaistbag", true)},
       .room_end = {Hide("spr_castlevillage_well4_chain_collapsed"),
                    Show("spr_castlevillage_well4_chain_act")},
       .animate = VideoUse("vid_well4_use_bucket", "audio/levelext/aud_use_bucket_castlevillage"),
       .then = {Take("get_water"), Take("get_ipwaistbag")},
       .reaction = {.sound = "aud_bucket_hh"}},
  };
}

// Uses made in the room itself, so no row has a `.zone`; their events are listed under
// "zz_castlevillage" in Init instead, and a new row here needs an entry there. The bracer and the
// slingshot each lead straight into the story, and an open check covers a break between the use
// and what follows it.
std::vector<UseSpec> RoomUses() {
  return {
      {.event = "use_headmansbracer55",
       .room_end = {LoopFunction(kHeadman, "func_static_pack"), Delete(kWork)},
       .animate = {Set({Hide(kWork)}),
                   PlayFunction(kHeadman, "func_bracer", "aud_use_headmansbracer_castlevillage"),
                   PlayFunction(kHeadman, "func_pack")},
       .then = {Sequence("villageheadman2")},
       .reaction = {.sound = "aud_headmansbracer55_hh"}},
      {.event = "use_loadedslingshot",
       .then = {CutScene("fallingext")},
       .reaction = {.sound = "aud_loadedslingshot_hh"}},
      {.event = "use_water",
       .room_end = {GateOn(kExit), Glow("grm_castlevillage_pharmacyhall_focus"),
                    AtFrame("anm_castlevillage_use_water", 999), Hide(kFire),
                    InputOn("obj_castlevillage_loc_bbt")},
       .animate = {Set({Hide(kFire)}),
                   Play("anm_castlevillage_use_water", "aud_use_water_castlevillage")
                       .With({Hook("fade_fire")})},
       .then = {KeyTask("task4_6")},
       .reaction = {.sound = "aud_water_hh"}},
  };
}

// The start room is entered through no gate: the hint of its first opening
// points at an exit of no room, as saved hint records expect.
HintRecord FirstOpeningHint() {
  // The names follow the pattern of kExit, "grm_" + room + "_" + target, with the room left empty:
  // hence the double underscore here and the bare "rm_" below. They are written out and not built
  // from kRoom, which would put a room name in.
  HintRecord hint;
  hint.type = "click";
  hint.clk_place = "grm__castlevillage";
  hint.room = "rm_";
  return hint;
}

// Everything but the end state comes from the name: "robert1" gives the event "dlg_robert1" and
// the hint on "obj_castlevillage_dlg_robert1_talk". The name must therefore match the dialogue's
// row in Dialogues.
HandlerSpec TalkHandler(const std::string& name, EndState end) {
  return {.event = "dlg_" + name,
          .end = std::move(end),
          .hint = ClickHint(kRoom, "obj_castlevillage_dlg_" + name + "_talk")};
}

// Enabled, taking input and drawn.
EndState Offered(const std::string& object) {
  return {Enable(object), Visible(object, true)};
}

// End states that need more than a plain list are built first and then moved into the rows, so
// these locals must not be read after the return list has taken them.
std::vector<HandlerSpec> StoryHandlers() {
  // kHeadman is hidden here and not deleted, because the bracer's use and the second talk still
  // need it. Only the second talk's handler deletes it.
  EndState headman1 = Offered("obj_castlevillage_use_headmansbracer55");
  headman1.insert(headman1.end(),
                  {Delete("obj_castlevillage_dlg_villageheadman1"), Hide(kHeadman), Loop(kWork)});
  // The seal is enabled and shown by this state, and the dialogue fires the event before its
  // Take("get_woodenseal"), so the seal is there to be taken.
  EndState headman2 = Offered("spr_castlevillage_woodenseal");
  headman2.insert(headman2.end(), {Delete(kHeadman), Delete("obj_castlevillage_dlg_villageheadman2")});
  // Robert appears with his first talk and stays until the second one's handler deletes him; the
  // slingshot's target is offered in between.
  EndState robert1 = Offered("obj_castlevillage_use_loadedslingshot");
  robert1.insert(robert1.end(), {Show(kRobert), Delete("obj_castlevillage_dlg_robert1")});
  EndState robert2 = Offered("spr_castlevillage_grandmacoin2");
  robert2.insert(robert2.end(), {Delete(kRobert), Delete("obj_castlevillage_dlg_robert2")});
  // The well chain's target is enabled only here, after the escape. The closed door and the fallen
  // scarecrow that the attack put up are removed in the same state.
  EndState fire = Offered("obj_castlevillage_use_water");
  // The water puts the fire out for good, whichever row a reload replays first.
  fire.insert(fire.end(), {Unless("use_water", {Show(kFire), Activate(kFire)}),
                           Delete("spr_castlevillage_door_close"),
                           Delete("spr_castlevillage_scarecrown_down"),
                           Enable("obj_well4_use_wellchain"),
                           Visible("obj_well4_use_wellchain", true)});
  EndState attack = {Hide("anm_castlevillage_bg"), Show("spr_castlevillage_scarecrown_down"),
                     Show("spr_castlevillage_door_close")};
  EndState fall;
  // The crowd changes in two stages. For "1", the attack deletes people_1 and shows people2_1, and
  // the fall deletes people2_1, so nobody is left after the fall, just as the crowd's sound drops
  // out of the ambience then.
  for (const char* n : {"1", "2", "3"}) {
    attack.push_back(Delete(std::string("anm_castlevillage_people_") + n));
    attack.push_back(Show(std::string("anm_castlevillage_people2_") + n));
    fall.push_back(Delete(std::string("anm_castlevillage_people2_") + n));
  }
  // This object is the place of the door's text reaction in Describe, so that text can be had only
  // before the attack.
  attack.push_back(Delete("obj_castlevillage_door_bbt"));
  return {
      {.event = "opn_castlevillage", .hint = FirstOpeningHint()},
      TalkHandler("villageheadman1", std::move(headman1)),
      TalkHandler("villageheadman2", std::move(headman2)),
      TalkHandler("robert1", std::move(robert1)),
      TalkHandler("robert2", std::move(robert2)),
      {.event = "see_attack", .end = std::move(attack)},
      {.event = "see_fallingext", .end = std::move(fall)},
      {.event = "see_escapefire", .end = std::move(fire)},
      // The first opens the way only once the scene is won; the second,
      // without that test, switches the note as soon as the scene is entered.
      {.event = kWin, .end = {Delete(kSceneGate)}, .while_done = true},
      {.event = kWin,
       .end = {Hide("spr_castlevillage_informationboard_honote"),
               Show("spr_castlevillage_informationboard_honote_act")}},
  };
}

// The first four bracer parts are notes: opening one says its text, and closing it takes the part.
// The fifth has no note and is picked up directly.
std::vector<NoteSpec> Notes() {
  std::vector<NoteSpec> notes;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"spr_informationboard_note1", "get_headmansbracer15"},
      {"spr_informationboard_note2", "get_headmansbracer25"},
      {"spr_performancearea_note3", "get_headmansbracer35"},
      {"spr_well4_note4", "get_headmansbracer45"}};
  // substr(4) drops the "spr_" prefix: "spr_well4_note4" becomes "bbt_well4_note4". A picture with
  // a prefix of another length would give a wrong text name.
  for (const auto& [picture, part] : rows)
    notes.push_back({.picture = picture,
                     .text = false,
                     .on_close = {Take(part)},
                     .on_open = {Say("bbt_" + picture.substr(4))}});
  return notes;
}

// The three scenes with `.fire` each have a handler in StoryHandlers for their event. The intro
// has none and marks its own event in after_done, where it also lifts the darkness set in
// pre_open. Each ambience equals the set RoomAmbience picks at that point of the story, so coming
// back later sounds the same.
std::vector<CutSceneRow> CutScenes() {
  const std::string village = CastleVillage::kVillageEnv;
  const std::string fire = CastleVillage::kFireEnv;
  return {
      // No music after it: the village stays silent until the headman has spoken.
      {.name = "intro",
       .spec = {.event = "beg_levelext",
                .video = "vid_castlevillage_intro4",
                .tracks = {{"sfx", "audio/levelext/aud_intro4"},
                           {"voc", "audio/levelext/aud_intro4_voc"}},
                .wait_a_tick = true,
                .own_end = true,
                .ambience = {village, kCrowdBefore}},
       .after_done = {MarkDone("beg_levelext"), Colour(kRoom, 1.0)},
       .then = {KeyTask("task4_1")}},
      {.name = "attack",
       .spec = {.event = "see_attack",
                .video = "vid_castlevillage_attack",
                .tracks = {{"sfx", "audio/levelext/aud_4attack"}},
                .fire = true,
                .ambience = {village, kCrowdAfter}},
       .then = {Dialogue("robert1")}},
      {.name = "fallingext",
       .spec = {.event = "see_fallingext",
                .video = "vid_castlevillage_falling",
                .tracks = {{"sfx", "audio/levelext/aud_4falling"}},
                .fire = true,
                .ambience = {village, fire}},
       .then = {Say("bbt_castlevillage_after_see_fallingext"), Sequence("robert2")}},
      {.name = "escapefire",
       .spec = {.event = "see_escapefire",
                .video = "vid_castlevillage_escapefire",
                .tracks = {{"sfx", "audio/levelext/aud_escapefire"}},
                .fire = true,
                .ambience = {village, fire},
                .music = "audio/aud_danger_3_mus"},
       .then = {Say("bbt_castlevillage_after_see_escapefire"), KeyTask("task4_5")}},
  };
}

// The headman's second talk does not set its event by itself: the row fires it after Lock, and
// that handler deletes kHeadman and offers the seal. The steps after it rely on this, so Fire has
// to stay ahead of the Take and of the kLeave animation.
std::vector<DialogueRow> Dialogues() {
  return {
      {.name = "villageheadman1",
       .phrases = {{}, {}},
       .location = kHeadman,
       .then = {KeyTask("task4_2"), Music("audio/aud_tension2_mus")}},
      // Input stays locked until the headman has left; his task comes first.
      {.name = "villageheadman2",
       .phrases = {{}, {.pose = "get", .start = {Sfx("audio/levelext/aud_gives_stuff")}}},
       .set_event = false,
       .then = {Lock(), Fire("dlg_villageheadman2"), Take("get_woodenseal"),
                Say("bbt_castlevillage_after_dlg_villageheadman2"), Hook("stop_music"),
                KeyTask("task4_3"),
                PlayFunction(kLeave, "func_static_exit", "aud_headman_leaves")
                    .With({Fade(kLeave, 0.0, 1.0, 0.25)}),
                Unlock(), Music("audio/aud_tension1_mus")}},
      {.name = "robert1",
       .phrases = {{}},
       .then = {Fade(kRobert, 0.0, 1.0, 0.2).Along(), Say("bbt_castlevillage_after_dlg_robert1"),
                KeyTask("task4_4"), Music("audio/aud_danger_moment1_mus")}},
      {.name = "robert2",
       .phrases = {{.pose = "get"}},
       .then = {Take("get_grandmacoin2"), CutScene("escapefire")}},
  };
}

// The two dialogues whose figure fades out before they open.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // The fade runs from 1 to 0 over 0.2, and the Visible step then turns the figure off as well.
  // The figure is not deleted here; that belongs to the handler of the talk's event.
  const auto faded = [](const char* figure, const char* dialogue) {
    return Steps{Fade(figure, 1.0, 0.0, 0.2).With({Dialogue(dialogue)}),
                 Set({Visible(figure, false)})};
  };
  // The names repeat those in Dialogues but are a separate list. Sequence("robert2") comes here
  // and includes the fade, while Dialogue("robert2") would open the talk with Robert still
  // standing there.
  return {{"villageheadman2", faded(kHeadman, "villageheadman2")},
          {"robert2", faded(kRobert, "robert2")}};
}

// Each Pending row names a finished event, the one that should follow, and the steps leading to
// it, so leaving the room in between does not strand the story. The attack is started from nowhere
// else: it waits for the room to be opened after the village-history scene.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending("use_headmansbracer55", "dlg_villageheadman2", {Sequence("villageheadman2")}),
          Pending(kWin, "see_attack", {CutScene("attack")}),
          Pending("see_attack", "dlg_robert1", {Dialogue("robert1")}),
          Pending("use_loadedslingshot", "see_fallingext", {CutScene("fallingext")}),
          Pending("see_fallingext", "dlg_robert2", {Sequence("robert2")}),
          Pending("dlg_robert2", "see_escapefire", {CutScene("escapefire")})};
}

// Only the first talk is started by a click, on either of two objects. The later talks are started
// by story steps, so their talk objects are merely listed in Describe.
std::vector<BindSpec> Binds() {
  return {{"obj_castlevillage_dlg_villageheadman1", {Dialogue("villageheadman1")}},
          {"obj_castlevillage_dlg_villageheadman1_talk", {Dialogue("villageheadman1")}}};
}

}  // namespace

// Designated initialisers must follow the order in which RoomSpec declares its fields, so a new
// one cannot go just anywhere. The hook names used in the rows, "room_env", "stop_music" and
// "fade_fire", have to match those the constructor adds. On entry the ambience hook runs only when
// the intro is already done, since the intro carries its own ambience.
RoomSpec CastleVillage::Describe() {
  return {
      .room = kRoom,
      .zones = Zones(),
      .gets = PickUps(),
      .uses = JoinRows(ZoneUses(), RoomUses()),
      .use_reactions = true,
      .joints = Joints(),
      .reactions = {{.place = "obj_castlevillage_door_bbt",
                     .text = "bbt_castlevillage_door",
                     .at_once = true},
                    {.place = "obj_castlevillage_loc_bbt",
                     .text = "bbt_castlevillage_loc",
                     .at_once = true}},
      .handlers = StoryHandlers(),
      .notes = Notes(),
      .binds = Binds(),
      .open_checks = OpenChecks(),
      // The room stays dark only while the intro plays; leaving during it
      // plays it again at the next entry.
      .pre_open = {IfNotDone("beg_levelext", {Colour(kRoom, 0.0), CutScene("intro")})
                       .Else({Hook("room_env")})},
      .cut_scenes = CutScenes(),
      .dialogues = Dialogues(),
      .sequences = Sequences(),
      .objects = {"obj_castlevillage_gates", "obj_castlevillage_dlg_villageheadman2_talk",
                  "obj_castlevillage_dlg_robert1_talk", "obj_castlevillage_dlg_robert2_talk"},
  };
}

}  // namespace game::levelext
