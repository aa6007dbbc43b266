// The broken astral square's rows: two zones, the pick-ups, the uses with
// the note that the last portal use brings, the note's signing, the spirit's
// appearance, the power into Agatha's game, the nudges, the opening zoom and
// the ending: the win video, the outro and the credits.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare.h"

namespace game::levelext {

namespace {

constexpr const char* kRoom = BrokenAstralSquare::kRoom;
constexpr const char* kPortal = BrokenAstralSquare::kPortal;
constexpr const char* kTree = BrokenAstralSquare::kTree;
// Fired by the click on the note, after the pen animation. Its handler then owns the look of the
// note and of the portal picture, so the other rows set those two only behind Unless(kSigned).
constexpr const char* kSigned = "clk_spiritportal_note";
// The numbers in this picture's function names do not follow the order of play:
// func_spiritportal_2 comes with the buckle part, 3 with the dagger, 5 with the last of the three
// pedestal uses and 4 with the signing.
constexpr const char* kPortalPicture = "anm_brokenastralsquare_spiritportal";
constexpr const char* kNote = "anm_spiritportal_note";
constexpr const char* kNoteClick = "obj_spiritportal_clk_note";
constexpr const char* kThread = "anm_spiritportal_guidingthread";
constexpr const char* kKnight = "anm_spiritportal_gatekeeper";
constexpr const char* kShining = "anm_spiritportal_shiningbird";
// Three functions of this one animation are in use: func_use_stick for the use itself,
// func_hh_stick for the nudge, and func_static_obj, which the nudge puts back afterwards.
constexpr const char* kStick = "anm_otherworldlytree_stick";
constexpr const char* kSpirit = "anm_brokenastralsquare_func_appearance";
constexpr const char* kGameAnim = "anm_brokenastralsquare_func_mg";
// Describe() repeats this name as a literal in its expedition gates, so a rename has to change
// both.
constexpr const char* kGameGate = "gmg_brokenastralsquare_mgagatha";
// Takes input only from the end state of see_spiritappearance, which keeps the power from being
// used before the spirit has appeared.
constexpr const char* kPowerPlace = "obj_brokenastralsquare_use_powerofadamini";
constexpr const char* kWinVideo = "vid_brokenastralsquare_win";
constexpr const char* kThreadCopy = "spr_brokenastralsquare_spiritportal_guidingthread";
constexpr const char* kKnightCopy = "spr_brokenastralsquare_spiritportal_gatekeeper";
constexpr const char* kPedestal = "audio/levelext/aud_xx_pedestal";

// The portal picture's state, held once the note is signed.
EndOp PortalState(const std::string& function) {
  // Without this test, the room end of an earlier portal step, laid down again after the signing,
  // would compete with the func_spiritportal_4 that the kSigned handler sets.
  return Unless(kSigned, {LoopFunction(kPortalPicture, function)});
}

// The note's two views, shown by whichever of the three portal uses is last.
EndState NoteInZone() {
  // The click place goes on only while the note is unsigned, because the kSigned handler deletes
  // it. The note itself must stay out of the state after that too, since taking the power deletes
  // it.
  return {Unless(kSigned, {FunctionAt(kNote, "func_note", 999), InputOn(kNoteClick)})};
}
// Only the picture depends on the signing. The two copies are deleted without a test, so they stay
// gone when this state is laid down again after the note is signed.
EndState NoteInRoom() {
  return {PortalState("func_spiritportal_5"), Delete(kKnightCopy), Delete(kThreadCopy)};
}

// Closing the portal starts the spirit's appearance only between the power's pick-up and
// see_spiritappearance; any other close plays nothing. Leaving the tree picks up a shining bird
// that was freed but not taken, so the player cannot go without it.
std::vector<ZoneSpec> Zones() {
  return {{.zone = kPortal, .on_close = {IfTest("spirit_pending", {Sequence("spirit_appearance")})}},
          {.zone = kTree, .pre_close = {Hook("take_bird_on_leaving")}}};
}

std::vector<GetSpec> PortalGets() {
  // The picture deleted here is the one that the kSigned handler shows in the room, and that same
  // handler enables the pick-up. The power can therefore be taken only after the signing.
  GetSpec power = ZoneGet(kPortal, "powerofadamini",
                          {Delete("anm_brokenastralsquare_spiritportal_powerofadamini")});
  power.zone_end = {Delete(kNote)};
  // This close leads on to the spirit: the portal's on_close finds get_powerofadamini done and
  // see_spiritappearance not, and runs spirit_appearance. The hook asks first whether the zone can
  // still be closed.
  power.then = {Hook("portal_close_once")};
  return {
      {.event = "get_astraldagger", .pickup = "spr_brokenastralsquare_astraldagger"},
      std::move(power),
      {.event = "get_bookbuckle23",
       .zone = kPortal,
       .pickup = "spr_spiritportal_bookbuckle23",
       .room_end = {PortalState("func_spiritportal_2")},
       .part = true},
      CopiedGet(kPortal, "stick"),
      CopiedGet(kPortal, "ipmaterializationcage"),
  };
}

// None of the three can be taken at first: use_stick enables the buckle part and the chain,
// use_otherworldbird the shining bird.
std::vector<GetSpec> TreeGets() {
  GetSpec buckle{.event = "get_bookbuckle33",
                 .zone = kTree,
                 .pickup = "spr_otherworldlytree_bookbuckle33",
                 .zone_end = {Delete("spr_otherworldlytree_bookbuckle33_sh")},
                 .copy = "bookbuckle33",
                 .part = true};
  GetSpec bird = ZoneGet(kTree, "shiningbird", {});
  // Both objects are left by use_otherworldbird, which loops the bird's static function and the
  // hand's video. They go together with the pick-up, and hand_end then shows the hand's last video
  // in their place.
  bird.zone_end = {Delete("anm_otherworldlytree_bird"), Delete("vid_otherworldlytree_hand_loop")};
  bird.then = {Sequence("hand_end").Along()};
  GetSpec chain = CopiedGet(kTree, "otherworldchain");
  chain.zone_end = {Delete("spr_otherworldlytree_otherworldchain_add")};
  return {std::move(buckle), std::move(bird), std::move(chain)};
}

// A pedestal use of the portal: its named animation, and when the other two
// are in, the note comes up before the end step and its text after it.
UseSpec PedestalUse(const std::string& item, const std::string& anim, const std::string& function,
                    const std::vector<std::string>& others) {
  // The note's animation runs before this use counts as done, so it may ask only for the other two
  // events. The text comes after the end step and asks for all three. With the bird and the thread
  // in and the gatekeeper now used, both tests hold; with only the bird in, neither does.
  const std::string event = "use_" + item;
  std::vector<std::string> all = others;
  all.push_back(event);
  // The caller still has to fill in zone_end and room_end. The use does not react by itself,
  // because Nudges() binds the pedestal places with an animation and text of their own.
  return {.event = event,
          .zone = kPortal,
          .animate = {PlayFunction(anim, function, "aud_" + event + "_brokenastralsquare"),
                      IfAllDone(others, {PlayFunction(kNote, "func_note", "aud_use_scroll_brokenastralsquare")})},
          .then = {IfAllDone(all, {Say("bbt_spiritportal_note")})},
          .reacts = false};
}

// The dagger turns on the three pedestal places, which can then be filled in any order. Each use
// names the other two both in its PedestalUse call and in its end states; these lists must stay in
// step, or the note would depend on the order of use.
std::vector<UseSpec> PortalUses() {
  UseSpec thread = PedestalUse("guidingthread", kThread, "func_thread", {"use_shiningbird", "use_gatekeeper"});
  // When the thread goes in first or second, WhenAll fails and the note's state is left to the
  // last use. Once all three are done, each of them asks for the same note state, so laying it
  // down three times changes nothing.
  thread.zone_end = {FunctionAt(kThread, "func_thread", 999),
                     WhenAll({"use_shiningbird", "use_gatekeeper"}, NoteInZone())};
  // The copy shows until the note takes both copies away.
  thread.room_end = {Visible(kThreadCopy, true), WhenAll({"use_shiningbird", "use_gatekeeper"}, NoteInRoom()),
                     Delete("spr_brokenastralsquare_spiritportal_dark_down")};
  UseSpec knight = PedestalUse("gatekeeper", kKnight, "func_knight", {"use_shiningbird", "use_guidingthread"});
  // The gatekeeper goes on moving in its static loop, while the thread is held at the end of its
  // use function.
  knight.zone_end = {LoopFunction(kKnight, "func_knight_static"),
                     WhenAll({"use_shiningbird", "use_guidingthread"}, NoteInZone())};
  knight.room_end = {Visible(kKnightCopy, true),
                     WhenAll({"use_shiningbird", "use_guidingthread"}, NoteInRoom())};
  UseSpec bird = PedestalUse("shiningbird", kShining, "func_bird", {"use_gatekeeper", "use_guidingthread"});
  // The shining bird does not stay: its animation is deleted after the use. It has no copy in the
  // room either, so its room end shows nothing before the note's state.
  bird.zone_end = {Delete(kShining), WhenAll({"use_gatekeeper", "use_guidingthread"}, NoteInZone())};
  bird.room_end = {WhenAll({"use_gatekeeper", "use_guidingthread"}, NoteInRoom()),
                   Delete("spr_brokenastralsquare_spiritportal_dark_up")};
  // The dagger cuts the seal: the buckle part lying there comes along first.
  UseSpec dagger{.event = "use_astraldagger",
                 .zone = kPortal,
                 .zone_end = {LoopFunction("anm_spiritportal_use_astraldagger", "func_portal_static_2"),
                              Enable("spr_spiritportal_stick"), Enable("spr_spiritportal_ipmaterializationcage"),
                              InputOn("obj_spiritportal_use_guidingthread"),
                              InputOn("obj_spiritportal_use_shiningbird"),
                              InputOn("obj_spiritportal_use_gatekeeper"),
                              Delete("anm_spiritportal_func_portal_static_1")},
                 .room_end = {PortalState("func_spiritportal_3")},
                 .first = {Take("get_bookbuckle23")},
                 .before = {Set({Hide("anm_spiritportal_func_portal_static_1")})},
                 .reaction = {.at_once = true}};
  // The dagger's func_spiritportal_3 and the note's func_spiritportal_5 do not test for each
  // other. With all four uses done and the note unsigned, both are asked for, so it matters which
  // is laid down last; keep the dagger ahead of the pedestals.
  return {std::move(dagger), std::move(thread), std::move(knight), std::move(bird)};
}

std::vector<UseSpec> TreeAndSquareUses() {
  // The hand's start video plays beside the bird's animation, and the zone end swaps it for the
  // loop that stays until the shining bird is taken. The stick's use also moves the room's small
  // note and buckle part, so that the room matches the opened zone.
  return {
      {.event = "use_otherworldbird",
       .zone = kTree,
       .zone_end = {LoopFunction("anm_otherworldlytree_bird", "func_static_bird"),
                    Enable("spr_otherworldlytree_shiningbird"), Loop("vid_otherworldlytree_hand_loop"),
                    Delete("vid_otherworldlytree_hand_start")},
       .room_end = {Delete("anm_brokenastralsquare_otherworldlytree_firefly")},
       .animate = {PlayFunction("anm_otherworldlytree_bird", "func_use_bird",
                                "aud_use_otherworldbird_brokenastralsquare")},
       .before = {Set({Show("vid_otherworldlytree_hand_start")}), Video("vid_otherworldlytree_hand_start").Along()},
       .reaction = {.at_once = true}},
      {.event = "use_stick",
       .zone = kTree,
       .zone_end = {FunctionAt(kStick, "func_use_stick", 999), Enable("spr_otherworldlytree_otherworldchain"),
                    Enable("spr_otherworldlytree_bookbuckle33"), InputOn("spr_otherworldlytree_note")},
       .room_end = {MoveTo("spr_brokenastralsquare_otherworldlytree_note", 221, 461),
                    MoveTo("spr_brokenastralsquare_otherworldlytree_bookbuckle33", 222, 463),
                    Visible("spr_brokenastralsquare_otherworldlytree_otherworldchain", true),
                    Delete("anm_brokenastralsquare_otherworldlytree_chain")},
       .animate = {PlayFunction(kStick, "func_use_stick", "aud_use_stick_brokenastralsquare")},
       .reacts = false},
      // In the room itself, no gate: once the spirit is there, into Agatha's game.
      {.event = "use_powerofadamini",
       .room_end = {GateOn(kGameGate), Visible(kGameGate, true)},
       .then = {Goto("mg_mgagatha")},
       .reaction = {.sound = "aud_powerofadamini_hh"}},
  };
}

// The pedestals' and the stick's nudges play a named function of the use's
// own animation.
BindSpec Nudge(const std::string& place, const std::string& anim, const std::string& function,
               const std::string& sound, const std::string& text, Steps after = {}) {
  // Input is locked only for the animation, and the text comes after the unlock. The optional
  // steps run last. Steps is spelled out because a bare braced list cannot be an operand of +.
  return {.object = place,
          .steps = Steps{Lock(), Sfx(sound), Action(anim, function), Unlock(), Say(text)} + after};
}

std::vector<BindSpec> Nudges() {
  // The three pedestals need no steps afterwards, but the stick would be left in func_hh_stick, so
  // its row sets the static function again. The note's row fires kSigned only after the pen
  // animation, as the handler's end state replaces that animation at once.
  return {Nudge("obj_spiritportal_use_guidingthread", kThread, "func_dark_down", kPedestal,
                "bbt_spiritportal_use_guidingthread"),
          Nudge("obj_spiritportal_use_gatekeeper", kKnight, "func_hh_knight", kPedestal,
                "bbt_spiritportal_use_gatekeeper"),
          Nudge("obj_spiritportal_use_shiningbird", kShining, "func_dark_up", kPedestal,
                "bbt_spiritportal_use_shiningbird"),
          Nudge("obj_otherworldlytree_use_stick", kStick, "func_hh_stick", "audio/levelext/aud_xx_chain3",
                "bbt_otherworldlytree_use_stick", {Set({LoopFunction(kStick, "func_static_obj")})}),
          // The note, signed: the power of adamini can be taken.
          {.object = kNoteClick,
           .steps = {Lock(), PlayFunction(kNote, "func_use_pen", "aud_signing_scroll"), Unlock(),
                     Fire(kSigned)}}};
}

std::vector<HandlerSpec> StoryHandlers() {
  // Deleting the click place keeps the note from being signed twice. The hint names the portal
  // zone because the place to click lies inside it, not in the room.
  return {
      {.event = kSigned,
       .owner = "instant",
       .end = {LoopFunction(kNote, "func_adamini_static"), Enable("spr_spiritportal_powerofadamini"),
               Delete(kNoteClick), LoopFunction(kPortalPicture, "func_spiritportal_4"),
               Show("anm_brokenastralsquare_spiritportal_powerofadamini")},
       .hint = ClickHint(kRoom, kNoteClick, kPortal)},
      {.event = "see_spiritappearance",
       .owner = "instant",
       .end = {LoopFunction(kSpirit, "func_static"), InputOn(kPowerPlace),
               Disable("obj_brokenastralsquare_target_zoom")}},
  };
}

std::vector<std::pair<std::string, Steps>> Sequences() {
  // By these numbers the opening zoom holds the input for about 5.5 seconds: 0.5 of waiting, 1.75
  // in, 1.25 held and 2.0 out.
  const ZoomSetup zoom{.room = kRoom,
                       .target = "obj_brokenastralsquare_target_zoom",
                       .scale = 1.35,
                       .seconds = 1.75,
                       .out_seconds = 2.0};
  // The hand draws back and is gone, as a reload leaves the tree.
  const std::string hand = "vid_otherworldlytree_hand_end";
  // Every Lock here has its Unlock in the same sequence, and a new step that needs the lock
  // belongs between them. In spirit_appearance the event must fire before room_ambience runs,
  // since the monster's loop depends on see_spiritappearance. The win sequence leaves the room's
  // sound stopped and its colour at 0.0; the outro's own steps bring the ambience back.
  return {
      {"hand_end", {Set({Show(hand)}), Video(hand), Set({Hide(hand)})}},
      {"opening_zoom",
       {Lock(), Hook("stop_music"), Delay(0.5),
        ZoomedIn(zoom, {Delay(1.25)}).With({Sfx("audio/levelext/aud_see_sarcophagus")}), Unlock(),
        KeyTask("task4_17"), Music("audio/aud_tension1_mus")}},
      {"spirit_appearance",
       {Lock(), Hook("stop_music"), Play(kSpirit, "aud_see_spiritappearance"), Unlock(),
        Fire("see_spiritappearance"), Say("bbt_brokenastralsquare_spiritappearance"), Hook("room_ambience"),
        Music("audio/aud_danger_moment2_mus")}},
      // Agatha's defeat in the room, locked and not skippable, then the outro.
      {"win",
       {Lock(), Set({Hide(kSpirit), Show(kWinVideo)}),
        Video(kWinVideo).With({Hook("stop_music"), Sfx("audio/levelext/aud_monster_disappear")}),
        Set({Hide(kWinVideo)}), Unlock(), Colour(kRoom, 0.0), CutScene("outro4")}},
  };
}

// The bonus chapter's end: not fired (nothing listens), the credits after.
CutSceneRow Outro() {
  // The win sequence stays pending until see_outro4 is done, so an entry after Agatha's defeat but
  // before the outro has been seen plays the ending again.
  return {.name = "outro4",
          .spec = {.event = "see_outro4",
                   .video = "vid_brokenastralsquare_outro4",
                   .tracks = {{"sfx", "audio/levelext/aud_4outro4lvl"},
                              {"voc", "audio/levelext/aud_4outro4lvl_voc"}}},
          .then = {Hook("room_ambience"), EndInBonusRoom("rm_credits")}};
}

std::vector<OpenCheck> OpenChecks() {
  // Each Pending row runs when its first event is done and its second is not. After the power is
  // used, the game's picture fades in over 0.25 seconds at each entry until the game is won. Then
  // that row falls silent, and the picture fades out over 0.15 seconds alongside the win sequence.
  // The appearance row catches a player who left between taking the power and seeing the spirit.
  return {FirstVisitBlock(),
          Pending("use_powerofadamini", BrokenAstralSquare::kGameWin, {Fade(kGameAnim, 0.0, 1.0, 0.25)}),
          Pending(BrokenAstralSquare::kGameWin, "see_outro4", {Fade(kGameAnim, 1.0, 0.0, 0.15).Along()}),
          Pending("get_powerofadamini", "see_spiritappearance", {Sequence("spirit_appearance")}),
          Pending(BrokenAstralSquare::kGameWin, "see_outro4", {Sequence("win")})};
}

}  // namespace

RoomSpec BrokenAstralSquare::Describe() {
  // Hooks, tests and sequences are tied to these rows by plain strings, such as portal_close_once,
  // spirit_pending and opening_zoom. The compiler does not notice a name that no longer matches,
  // so rename them here and where they are registered together. The first visit gives no task
  // itself; opening_zoom does so after the zoom.
  return {
      .room = kRoom,
      // The monster's while the spirit waits.
      .ambience_by_event = AmbienceRow{.base = {"audio/levelext/aud_brokenastralsquare_env"},
                                       .loops = {{.sound = "audio/levelext/aud_monster_env",
                                                  .after = {"see_spiritappearance"},
                                                  .until = {BrokenAstralSquare::kGameWin},
                                                  .in_expedition = false}}},
      .zones = Zones(),
      .first_visit = {.from = "rm_hideout",
                      .hint = OpeningHint::AtExit,
                      .then = {Sequence("opening_zoom")}},
      .gets = JoinRows(PortalGets(), TreeGets()),
      .uses = JoinRows(PortalUses(), TreeAndSquareUses()),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_otherworldlytree_note"}},
      .binds = Nudges(),
      .collectibles = {.piece = PieceSpec{.number = 24,
                                          .zone = kTree,
                                          .room_end = {Delete("spr_brokenastralsquare_otherworldlytree_collect2")}}},
      .open_checks = OpenChecks(),
      // The replay shows the game's gate as the power left it, but leads nowhere.
      .expedition_gates = {{.object = "gmg_brokenastralsquare_mgagatha", .shut = GateShut::Inert}},
      .cut_scenes = {Outro()},
      .sequences = Sequences(),
      .objects = {"obj_brokenastralsquare_gates", "grm_brokenastralsquare_hideout", kGameAnim,
                  "vid_brokenastralsquare_outro4", "obj_brokenastralsquare_target_zoom"},
      .events = {"opn_brokenastralsquare", kGameWin, "see_outro4", kSigned, "see_spiritappearance"},
      .texts = {"bbt_spiritportal_note", "bbt_brokenastralsquare_spiritappearance",
                "bbt_spiritportal_use_guidingthread", "bbt_spiritportal_use_gatekeeper",
                "bbt_spiritportal_use_shiningbird", "bbt_otherworldlytree_use_stick"},
  };
}

}  // namespace game::levelext
