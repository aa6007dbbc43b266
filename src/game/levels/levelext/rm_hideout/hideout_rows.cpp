// The hideout's rows: four zones, eleven pick-ups, seven uses with their
// nudges, the two clicks, the handlers of the three sequences and the
// scene's win, the potion cut-scene and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_hideout/hideout.h"

namespace game::levelext {

namespace {

// Describes one room and its four zones as tables of rows: small builders return lists of specs,
// and Describe gathers them into a single RoomSpec. Event names tie the rows together: one row
// completes an event such as use_latch4, and IfNotDone, When or an ambience loop elsewhere tests
// that same string, so a renamed event must change in each place. Steps are what plays live, while
// the zone_end, room_end and end lists say how objects stand once the event is done, so the two
// have to agree. Longer scenes sit in Sequences and CutScenes and are started by name from zones,
// pick-ups and the checks of Open.
constexpr const char* kRoom = Hideout::kRoom;
constexpr const char* kMirror = "zz_mirrorofreturn";
constexpr const char* kOven = Hideout::kOven;
constexpr const char* kLibrary = Hideout::kLibrary;
constexpr const char* kCorner = "zz_creaturecorner";
constexpr const char* kGlow = "audio/level1/aud_glow";
// Opened by the second of the two mirror uses, through ExitOnceBoth.
constexpr const char* kExit = "grm_hideout_brokenastralsquare";
// Turned on by clk_openbook and deleted once win_hoknowledge is done.
constexpr const char* kSceneGate = "gho_hideout_hoknowledge";
constexpr const char* kEyes = "anm_chainedlibrary_eyes";
// Takes over from kToyUse when the buckle is taken; ConductorResting makes the swap.
constexpr const char* kConductor = "anm_creaturecorner_conductor";
constexpr const char* kToyUse = "anm_creaturecorner_use_conductorstoy";
constexpr const char* kToyNudge = "anm_creaturecorner_conductorstoy_hh";
constexpr const char* kCage = "anm_creaturecorner_use_otherworldcage";
constexpr const char* kBird = "obj_creaturecorner_otherworldbird";
// Revealed by the note's click, then faded out and deleted when the toy is used.
constexpr const char* kNote = "spr_creaturecorner_note";
// The book's videos follow each other: start plays in book_awakening, see_chainedlibrarybook
// deletes it and turns on static, and use_bookbuckle33 swaps static for the two end videos before
// its zone_end deletes the last three.
constexpr const char* kBookStart = "vid_chainedlibrary_book_start";
constexpr const char* kBookStatic = "vid_chainedlibrary_book_static";
constexpr const char* kBookEnd = "vid_chainedlibrary_book_end";
constexpr const char* kBookEnd2 = "vid_chainedlibrary_book_end2";

// Shown and taking clicks: a place or object the scene data keeps hidden.
EndState Revealed(const std::string& object) {
  return {Enable(object), Visible(object, true)};
}
// Appends b behind a, so a's operations keep their place ahead of b's; either list may be empty.
// Joining the three deletes of use_bookbuckle33 with Revealed gives five entries: the deletes,
// then Enable and Visible.
EndState Join(EndState a, const EndState& b) {
  // Since a is the function's own copy, the iterators into b stay valid even if a caller passes
  // one list for both.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The oven's opening starts its fire sound just while use_latch4 is undone, but its closing
// returns to the room's ambience in either case.
std::vector<ZoneSpec> Zones() {
  // The library's three opening checks are independent, so one visit may start none or several of
  // them. Its closing check tests see_chainedlibrarybook because book_awakening fires that event
  // right before it starts evil_books_env; before then there is no book sound to replace.
  return {{.zone = kMirror},
          {.zone = kOven,
           .on_open = {IfNotDone("use_latch4", {Hook("oven_fire_env")})},
           .on_close = {Hook("room_ambience")}},
          // The cabinet key's and the buckle's drops on its gate open it frameless.
          {.zone = kLibrary,
           .frame = "not_frame",
           // Each check reads progress as it stands when the zone opens.
           .on_open = {IfNotDone("see_chainedlibraryeyes", {Sequence("library_eyes")}).Along(),
                       IfTest("book_pending", {Sequence("book_awakening")}).Along(),
                       IfTest("books_awake", {Hook("evil_books_env")}).Along()},
           .on_close = {IfDone("see_chainedlibrarybook", {Hook("room_ambience")})}},
          {.zone = kCorner}};
}

// The conductor leaves the toy's pose and rests where it can be taken.
EndState ConductorResting() {
  // First the toy's animation is switched off and hidden, so that two pictures of the creature do
  // not overlap; then kConductor is posed and its click area given input, which lets get_conductor
  // be taken by hand. The pose, func_static_hand at 999, is the one conductor_jump finishes on.
  // Change both together, or the creature will stand differently after the jump than in its
  // recorded end state.
  return {Deactivate(kToyUse),
          Visible(kToyUse, false),
          FunctionAt(kConductor, "func_static_hand", 999),
          InputOn("obj_creaturecorner_conductor"),
          Show("gfx_creaturecorner_conductor")};
}

std::vector<GetSpec> MirrorAndOvenGets() {
  // The oven's key and compass base are enabled by the zone_end of use_latch4, under the names
  // spr_oven_cabinetkey and spr_oven_ipcompassbase.
  return {CopiedGet(kMirror, "latch4"), CopiedGet(kOven, "cabinetkey"),
          CopiedGet(kOven, "ipcompassbase")};
}

// The lock and the flask can be taken in either order, and the second one wakes the book, as each
// row tests the other's event.
std::vector<GetSpec> LibraryGets() {
  GetSpec lock = CopiedGet(kLibrary, "lock4");
  // If the lock goes first, get_flaskofwater is still undone and nothing starts; the flask's row
  // then finds get_lock4 done and runs book_awakening. Dropping either test would leave one of the
  // two orders without the scene.
  lock.then = {IfDone("get_flaskofwater", {Sequence("book_awakening")})};
  GetSpec flask = CopiedGet(kLibrary, "flaskofwater");
  flask.then = {IfDone("get_lock4", {Sequence("book_awakening")})};
  // The map needs no follow-up here, and use_cabinetkey also takes it through Take. After the
  // moves lock and flask are spent and must not be read again.
  return {std::move(lock), CopiedGet(kLibrary, "dungeonmap"), std::move(flask)};
}

// These pick-ups hang on the uses of the same zone: the toy enables the buckle, and the cage
// enables the bird and the gatekeeper. Taking the buckle runs conductor_jump, which ends by taking
// the conductor itself, while taking the bird starts the potion cut-scene.
std::vector<GetSpec> CornerGets() {
  // The bird's enlarged input rectangle starts at -80 and is 150 wide and high, so it reaches from
  // -80 to 70 on both axes around the object's origin.
  return {
      // Its click area over the animated creature; no picture of its own in the room.
      {.event = "get_conductor", .zone = kCorner, .pickup = "obj_creaturecorner_conductor"},
      CopiedGet(kCorner, "guidingthread"),
      // The creature's picture in the room goes with the buckle; it jumps for it.
      {.event = "get_bookbuckle13",
       .zone = kCorner,
       .pickup = "spr_creaturecorner_bookbuckle13",
       .zone_end = ConductorResting(),
       .room_end = {Delete("anm_hideout_creaturecorner_conductor")},
       .then = {Sequence("conductor_jump")},
       .part = true},
      {.event = "get_otherworldbird",
       .zone = kCorner,
       .pickup = kBird,
       .room_end = {Delete("anm_hideout_creaturecorner_bird")},
       .then = {CutScene("agathapotion")}},
      // The bird, small behind the bars, is easier to take once the gatekeeper is out.
      WithZoneEnd(CopiedGet(kCorner, "gatekeeper"),
                  {InputRect(kBird, {.x = -80, .y = -80, .width = 150, .height = 150}),
                   Show("gfx_creaturecorner_otherworldbird")}),
  };
}

// The way on opens with whichever mirror use comes second.
EndOp ExitOnceBoth(const std::string& other) {
  // Each mirror use passes the other's event. With the glass placed first, use_conductor is undone
  // and the gate stays as it is; when the conductor follows, its own row finds use_pieceofglass33
  // done and turns the gate on, shows it and lights its glow.
  return When(other, {GateOn(kExit), Visible(kExit, true), Glow("grm_hideout_brokenastralsquare_focus")});
}

// The glass reveals the place where the conductor is used, so in play it normally comes first; the
// exit is still written to work for both orders.
std::vector<UseSpec> MirrorUses() {
  return {
      // Its nudge stays for the conductor's place beside it.
      HeldUse({.event = "use_pieceofglass33",
               .zone = kMirror,
               .hide = {"anm_mirrorofreturn_pieceofglass33_hh"},
               .zone_end = Revealed("obj_mirrorofreturn_use_conductor"),
               .room_end = {Hide("spr_hideout_mirrorofreturn_clothe_1"),
                            Show("spr_hideout_mirrorofreturn_clothe_2"),
                            Hide("spr_hideout_mirrorofreturn_mirror_1"),
                            Show("spr_hideout_mirrorofreturn_bracket"),
                            Show("spr_hideout_mirrorofreturn_mirror_2"),
                            ExitOnceBoth("use_conductor")},
               .reaction = {.sound = kGlow}},
              999),
      {.event = "use_conductor",
       .zone = kMirror,
       .room_end = {Show("spr_hideout_mirrorofreturn_mirror_reflection"),
                    ExitOnceBoth("use_pieceofglass33")},
       .animate = {Play("anm_mirrorofreturn_use_conductor", "aud_use_conductor_hideout")
                       .With({Play("anm_mirrorofreturn_use_conductor_2").Along(),
                              Video("vid_mirrorofreturn_hand").Along()})},
       .reaction = {.sound = "aud_xx_mirror"}},
  };
}

// Each use here unlocks what follows it: the latch enables the key and the compass base, the
// cabinet key enables the lock and the flask, and the buckle reveals the place of clk_openbook.
std::vector<UseSpec> OvenAndLibraryUses() {
  // The static fire's depth of 5 is set twice on purpose: in before, so it already holds while the
  // latch animation plays, and in zone_end, so it belongs to the finished state. In the buckle's
  // row the Set hides the static video and shows both end videos before either is played, so the
  // swap happens in one step.
  return {
      ZoneUse({.event = "use_latch4",
               .zone = kOven,
               .zone_end = {Enable("spr_oven_cabinetkey"), Enable("spr_oven_ipcompassbase"),
                            Depth("anm_oven_fire_static", 5)},
               .room_end = {Delete("anm_hideout_oven_fire"), Show("spr_hideout_oven_latch4")},
               .before = {Set({Depth("anm_oven_fire_static", 5)})},
               .then = {Hook("room_ambience")},
               .reaction = {.sound = "aud_xx_fire_burst"}}),
      // The key takes the map lying beside the cabinet; the eyes close.
      HeldUse({.event = "use_cabinetkey",
               .zone = kLibrary,
               .zone_end = {Hide(kEyes), Enable("spr_chainedlibrary_lock4"),
                            Enable("spr_chainedlibrary_flaskofwater")},
               .room_end = {Show("spr_hideout_chainedlibrary_backtr"),
                            Show("spr_hideout_chainedlibrary_lock4"),
                            Show("spr_hideout_chainedlibrary_flaskofwater")},
               .first = {Take("get_dungeonmap")},
               .before = {Fade(kEyes, {{0.0, 1.0}, {0.2, 0.0}}).Along()},
               .reaction = {.sound = kGlow}}),
      // The book closes on its buckle: its videos stand for a use animation.
      {.event = "use_bookbuckle33",
       .zone = kLibrary,
       .zone_end = Join({Delete(kBookStatic), Delete(kBookEnd), Delete(kBookEnd2)},
                        Revealed("obj_chainedlibrary_clk_openbook")),
       .room_end = {Show("spr_hideout_chainedlibrary_book_after"),
                    Delete("vid_hideout_chainedlibrary_book_static")},
       .animate = {Set({Deactivate(kBookStatic), Visible(kBookStatic, false), Hide(kBookStatic),
                        Activate(kBookEnd), Visible(kBookEnd, true), Show(kBookEnd),
                        Activate(kBookEnd2), Visible(kBookEnd2, true), Show(kBookEnd2)}),
                   Video(kBookEnd).With({Video(kBookEnd2).Along(),
                                         Sfx("audio/levelext/aud_use_bookbuckle33_hideout"),
                                         Hook("room_ambience")})},
       .reaction = {.sound = kGlow}},
  };
}

// The toy's place nudges with the toy and falls back to the creature's loop.
Step ToyNudge() {
  // The nudge plays func_hh_toy once and then returns to func_static_chubaka, so the creature goes
  // on moving instead of stopping on the last frame.
  Step play = PlayFunctionBack(kToyNudge, "func_hh_toy", "func_static_chubaka");
  // The sound is set on the finished step, as the call above takes just the object and its two
  // functions.
  play.sound = "aud_xx_cage_monster";
  return play;
}

// The toy's row sets reacts to false because Binds gives its place a nudge of its own; with both,
// one click would have two answers.
std::vector<UseSpec> CornerUses() {
  // The cage's zone_end poses func_obj_cage at 300, the function that the second of its two plays
  // runs, so the end state continues from the live animation. The toy ends on a loop instead, and
  // the same func_static_belt is set on the room's small picture so that both views agree.
  return {
      {.event = "use_conductorstoy",
       .zone = kCorner,
       .hide = {kToyNudge},
       .zone_end = {LoopFunction(kToyUse, "func_static_belt"),
                    Enable("spr_creaturecorner_bookbuckle13"), Delete(kNote), Delete(kToyNudge)},
       .room_end = {LoopFunction("anm_hideout_creaturecorner_conductor", "func_static_belt"),
                    Delete("spr_hideout_creaturecorner_small_note")},
       .animate = {Play(kToyUse, "aud_use_conductorstoy_hideout")
                       .With({Fade(kNote, {{0.0, 1.0}, {0.2, 0.0}}).Along()})},
       .reacts = false},
      // The cage plays twice: its own function, then the cage's from the start.
      {.event = "use_otherworldcage",
       .zone = kCorner,
       .zone_end = {FunctionAt(kCage, "func_obj_cage", 300), Enable(kBird),
                    Enable("spr_creaturecorner_gatekeeper")},
       .room_end = {Show("spr_hideout_creaturecorner_cage_shadow"),
                    Show("spr_hideout_creaturecorner_cage"), Show("anm_hideout_creaturecorner_bird"),
                    Show("spr_hideout_creaturecorner_gatekeeper")},
       .animate = {Play(kCage, "aud_use_otherworldcage_hideout"), PlayFunction(kCage, "func_obj_cage")},
       .reaction = {.sound = "aud_xx_chain2"}},
  };
}

// In both rows room_end holds the zone's own objects, and more_room_ends holds what changes in the
// hideout around it.
std::vector<ClickSpec> Clicks() {
  // The note's nested Join yields nine operations: four that swap its animation for the toy's
  // nudge, two that reveal the toy's place, two that reveal the note, and last the delete of its
  // own click area. Without the reveal of the toy's place, use_conductorstoy would have nowhere to
  // be used.
  return {
      {.event = "clk_openbook",
       .place = "obj_chainedlibrary_clk_openbook",
       .zone = kLibrary,
       .anim = "anm_chainedlibrary_book",
       .sound = "aud_clk_openbook",
       .room_end = {AtFrame("anm_chainedlibrary_book", 999), Delete("obj_chainedlibrary_clk_openbook")},
       .more_room_ends = {{GateOn(kSceneGate), Visible(kSceneGate, true),
                           Show("spr_hideout_chainedlibrary_book_open")}},
       .hint_obj = "obj_chainedlibrary_clk_openbook"},
      {.event = "clk_creaturecornernote",
       .place = "obj_creaturecorner_clk_creaturecornernote",
       .zone = kCorner,
       .anim = "anm_creaturecorner_clk_creaturecornernote",
       .sound = "aud_clk_cage_monster",
       .function = "func_note",
       .room_end = Join(Join({Deactivate("anm_creaturecorner_clk_creaturecornernote"),
                              Visible("anm_creaturecorner_clk_creaturecornernote", false),
                              Activate(kToyNudge), Visible(kToyNudge, true)},
                             Revealed("obj_creaturecorner_use_conductorstoy")),
                        Join(Revealed(kNote), {Delete("obj_creaturecorner_clk_creaturecornernote")})),
       .more_room_ends = {{Show("spr_hideout_creaturecorner_small_note")}},
       .hint_obj = "obj_creaturecorner_clk_creaturecornernote"},
  };
}

// These events are completed elsewhere: the two library ones by the Fire steps of their sequences,
// and see_agathapotion by its cut-scene. The rows add how objects stand afterwards.
std::vector<HandlerSpec> StoryHandlers() {
  // The book's end state deletes the start video, turns on the static one in the zone and in the
  // room, and reveals the buckle's place, so use_bookbuckle33 depends on this event.
  return {
      {.event = "see_agathapotion"},
      {.event = "see_chainedlibraryeyes",
       .end = {LoopFunction(kEyes, "func_static_eyes"), Show("anm_hideout_eyes"),
               Hide("obj_hideout_eyes_tr")}},
      {.event = "see_chainedlibrarybook",
       .end = Join(Revealed("obj_chainedlibrary_use_bookbuckle33"),
                   {Delete(kBookStart), Activate(kBookStatic), Visible(kBookStatic, true),
                    Show(kBookStatic), Activate("vid_hideout_chainedlibrary_book_static"),
                    Visible("vid_hideout_chainedlibrary_book_static", true)})},
      {.event = "win_hoknowledge", .end = {Delete(kSceneGate)}, .while_done = true},
  };
}

// The toy's place: a nudge of its own (the creature's functions), no
// reaction by the naming rule.
std::vector<BindSpec> Binds() {
  // The lock covers just the nudge; the phrase comes after Unlock, so its length does not hold up
  // the player.
  return {{.object = "obj_creaturecorner_use_conductorstoy",
           .steps = {Lock(), ToyNudge(), Unlock(), Say("bbt_creaturecorner_use_conductorstoy")}}};
}

// A sequence's Unlock comes before its Fire or Take, so follow-ups begin with the lock released.
// Firing late also matters: if library_eyes is cut short, see_chainedlibraryeyes stays undone and
// the library's next opening starts the scene again.
std::vector<std::pair<std::string, Steps>> Sequences() {
  // In conductor_jump the first Set rewinds the creature to frame 0 of the jump, since the
  // buckle's zone_end has already put it at rest. The hand video starts beside the jump and moves
  // to depth 4 after 0.95 seconds. The last Set restores the resting pose before Take.
  return {
      {"library_eyes", {Lock(), Play(kEyes), Unlock(), Fire("see_chainedlibraryeyes")}},
      {"book_awakening",
       {Lock(), Set({AttachInOrder(kLibrary, {kBookStart}), Show(kBookStart)}),
        Video(kBookStart).With({Hook("stop_music"), Sfx("audio/levelext/aud_see_books")}), Unlock(),
        Fire("see_chainedlibrarybook"), Hook("evil_books_env"), Music("audio/aud_tension2_mus")}},
      // The buckle's pick-up has left the creature resting; it jumps, then
      // the conductor is there to take.
      {"conductor_jump",
       {Set({FunctionAt(kConductor, "func_chubaka_small", 0), Hide(kToyUse)}), Lock(),
        Hook("stop_monster"),
        PlayFunction(kConductor, "func_chubaka_small", "aud_conductor_jump")
            .With({Video("vid_creaturecorner_hand").Along(), Delay(0.95),
                   Set({Depth("vid_creaturecorner_hand", 4)})}),
        Set({FunctionAt(kConductor, "func_static_hand", 999)}), Unlock(), Take("get_conductor")}},
  };
}

// Played when the bird is taken; the fire flag completes see_agathapotion, which the checks of
// Open look for.
std::vector<CutSceneRow> CutScenes() {
  return {{.name = "agathapotion",
           .spec = {.event = "see_agathapotion",
                    .video = "vid_hideout_agatha_potion",
                    .tracks = {{"sfx", "audio/levelext/aud_agatha_potion"}},
                    .fire = true,
                    .music = "audio/aud_danger_3_mus"},
           .then = {Hook("room_ambience"), Say("bbt_hideout_after_see_agathapotion")}}};
}

}  // namespace

// Gathers the rows into the spec. The Pending check covers a cut-scene that was missed: with
// get_otherworldbird done and see_agathapotion not, opening the room starts agathapotion again.
RoomSpec Hideout::Describe() {
  // The ambience follows from two events. At first the fire and the creature sound over the base;
  // taking the conductor silences the creature alone; fitting the latch ends both and starts the
  // lowpass oven loop, whichever came first.
  return {
      .room = kRoom,
      // The oven's fire by the latch; the creature hums while the latch is
      // out, or until the conductor is taken.
      .ambience_by_event =
          AmbienceRow{
              .base = {Hideout::kRoomEnv},
              .loops = {{.sound = "audio/levelext/aud_rm_oven_lowpass_env",
                         .after = {"use_latch4"}},
                        {.sound = "audio/levelext/aud_rm_fire_env", .until = {"use_latch4"}},
                        {.sound = Hideout::kMonsterEnv, .until = {"use_latch4", "get_conductor"}}}},
      .zones = Zones(),
      .first_visit = {.from = "rm_timelessness",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_1_mus")}},
      .gets = JoinRows(MirrorAndOvenGets(), LibraryGets(), CornerGets()),
      .uses = JoinRows(MirrorUses(), OvenAndLibraryUses(), CornerUses()),
      .use_reactions = true,
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = kNote}},
      .binds = Binds(),
      .collectibles = {.piece = PieceSpec{.number = 23,
                                          .zone = kOven,
                                          .room_end = {Delete("spr_hideout_oven_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_4_3",
                                               .room_end = {Delete("spr_hideout_collect_patch")}}},
      .open_checks = {FirstVisitBlock(),
                      Pending("get_otherworldbird", "see_agathapotion", {CutScene("agathapotion")})},
      .cut_scenes = CutScenes(),
      .sequences = Sequences(),
      .objects = {"obj_hideout_gates", "grm_hideout_timelessness", "anm_oven_fire_static",
                  "vid_creaturecorner_hand", "anm_mirrorofreturn_use_conductor_2",
                  "vid_mirrorofreturn_hand", kBookStart},
      .events = {"opn_hideout", "win_hoknowledge"},
      .texts = {"bbt_creaturecorner_use_conductorstoy", "bbt_hideout_after_see_agathapotion"},
  };
}

}  // namespace game::levelext
