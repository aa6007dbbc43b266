// The room's rows: zones, pick-ups, uses with their reactions, the blind's
// and the books' joints, the moon code, the library's books, the story
// events' handlers, the keeper's house and the way to the forest.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/level2/rm_theresasroom/theresasroom.h"

namespace game::level2 {

namespace {

constexpr const char* kRoom = TheresasRoom::kRoom;
constexpr const char* kMap = "zz_map2";
constexpr const char* kCloset = "zz_keeperscloset";
constexpr const char* kBoard = "zz_underfloorboard";
constexpr const char* kLibrary = "zz_library2";
// use_spiritstreat switches this gate on in its room steps, and the win_hosubmission handler
// deletes it again.
constexpr const char* kSceneGate = "gho_theresasroom_hosubmission";
constexpr const char* kForestExit = "grm_theresasroom_forest2";
constexpr const char* kSpellPlace = "obj_library2_use_returningspell";
constexpr const char* kGlow = "audio/level1/aud_glow";
// Also the stem of the decoys' names: Decoy(2) gives obj_underfloorboard_clk_code_fake_2.
constexpr const char* kMoonTarget = "obj_underfloorboard_clk_code";
// An open book stands in front of the shelf; one put back stands in it.
constexpr double kBookOpen = 10.0;
constexpr double kBookBack = 2.0;

// A book is three scene objects that share a number. For book 2, anm_library2_book2 is the
// animated book, obj_library2_book2 the area that opens it and obj_library2_book2_close the area
// that closes it. The rows switch the two areas on and off separately.
std::string Book(int n) { return "anm_library2_book" + std::to_string(n); }
std::string BookArea(int n) { return "obj_library2_book" + std::to_string(n); }
std::string BookClose(int n) { return BookArea(n) + "_close"; }
// Names an animation function that is played on Book(n) itself: Fn("open", 2) gives
// func_open_book2. The words used with it are output (slides out), open, and input (goes back).
std::string Fn(const char* what, int n) { return std::string("func_") + what + "_book" + std::to_string(n); }
std::string Decoy(int k) { return std::string(kMoonTarget) + "_fake_" + std::to_string(k); }
std::string Moon(int k) { return "spr_underfloorboard_moon_" + std::to_string(k); }

// Just the map zone gets hooks; Describe hands them in from route_, which also supplies the room's
// puzzle.
std::vector<ZoneSpec> Zones(ZoneHooks map) {
  return {{.zone = kMap, .also = {"win_map2"}, .hooks = std::move(map)},
          {.zone = kCloset},
          {.zone = kBoard},
          {.zone = kLibrary}};
}

// The rows' positions matter, because the lines after the list reach into it by index: 6 is
// returningspell, 8 is mapcoordinates and 9 is bolts. A row added or moved above them shifts the
// links and end states onto the wrong pick-ups.
std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      CopiedGet(kMap, "cordofblinds"),
      ZoneGet(kCloset, "pestle", {}),
      CopiedGet(kCloset, "choppingknife"),
      CopiedGet(kCloset, "quillofknowledge"),
      ZoneGet(kBoard, "pharmacistsseal", {Hide("spr_theresasroom_underfloorboard_ring")}),
      ZoneGet(kBoard, "ipdiaryofcare", {Hide("spr_theresasroom_underfloorboard_diary")}),
      ZoneGet(kBoard, "returningspell", {Hide("spr_theresasroom_underfloorboard_amul")}),
      ZoneGet(kBoard, "ipsecateurshandle", {Hide("spr_theresasroom_underfloorboard_secateurs")}),
      ZoneGet(kLibrary, "mapcoordinates", {}),
      ZoneGet(kLibrary, "bolts", {}),
  };
  // The spell and the handle lie together, as do the coordinates and the
  // bolts: a click on the first takes both.
  gets[6].linked = "get_ipsecateurshandle";
  // The links run one way: the rows of the handle and the bolts name no partner.
  gets[8].linked = "get_bolts";
  // Book 3 can be closed once both items are gone. Each of the two rows tests the other's event,
  // so the close area comes on whichever item was taken last; a test in one row alone would miss
  // one of the two orders.
  gets[8].zone_end = {Delete("spr_library2_mapcoordinates_shadow"),
                      When("get_bolts", {InputOn(BookClose(3))})};
  gets[9].zone_end = {Delete("spr_library2_bolts_shadow"),
                      When("get_mapcoordinates", {InputOn(BookClose(3))})};
  return gets;
}

// The blind opens once both of its parts are fitted.
JointSpec Blind() {
  // The end states give the finished picture without the animation, while the open_blinds sequence
  // plays the way there; a change to one usually needs the same change in the other. The potion's
  // area gets its input here, so the potion has to wait for the open blind. The room steps also
  // remove the lock sprite that see_animkeeperhouse shows.
  return {.uses = {"use_controllerhandle", "use_cordofblinds"},
          .zone_end = {Enable("spr_keeperscloset_choppingknife"),
                       Enable("spr_keeperscloset_quillofknowledge"),
                       AtFrame("anm_keeperscloset_open_blind", 300),
                       Show("spr_keeperscloset_chain"),
                       InputOn("obj_keeperscloset_use_potionofallseeing"),
                       Delete("anm_keeperscloset_use_controllerhandle"),
                       Delete("anm_keeperscloset_use_cordofblinds"),
                       Delete("anm_keeperscloset_cordofblinds_hh")},
          .room_end = {Show("spr_theresasroom_keeperscloset_glass"),
                       Show("spr_theresasroom_keeperscloset_choppingknife"),
                       Show("spr_theresasroom_keeperscloset_quillofknowledge"),
                       Delete("spr_theresasroom_keeperscloset_over_lock")},
          .animate = {Sequence("open_blinds")}};
}

// The rows form a chain. The handle and the cord together complete the Blind joint, which opens
// the potion's area; the potion opens the area for spiritstreat; and spiritstreat switches on the
// gate to the next scene. The potion's row first takes the knife and the quill, which the
// floorboard and the library need later. The drawncode2 sprite is enabled in spiritstreat's end
// state on condition that the potion has been used.
std::vector<UseSpec> ClosetUses() {
  return {
      ZoneUse({.event = "use_controllerhandle",
               .zone = kCloset,
               .room_end = {Show("spr_theresasroom_keeperscloset_controllerhandle")},
               .reaction = {.sound = kGlow}}),
      HeldUse({.event = "use_cordofblinds",
               .zone = kCloset,
               .room_end = {Show("spr_theresasroom_keeperscloset_cordofblinds")},
               .reaction = {.sound = "aud_xx_chain"}}),
      {.event = "use_potionofallseeing",
       .zone = kCloset,
       .hide = {"anm_keeperscloset_potionofallseeing_hh", "anm_keeperscloset_open_blind"},
       .keep_item = true,
       .zone_end = {AtFrame("anm_keeperscloset_monster move", 0),
                    InputOn("obj_keeperscloset_use_spiritstreat"),
                    Delete("anm_keeperscloset_potionofallseeing_hh"),
                    Delete("anm_keeperscloset_open_blind"),
                    Delete("anm_keeperscloset_use_potionofallseeing")},
       .room_end = {Delete("spr_theresasroom_keeperscloset_glass")},
       .first = {Take("get_choppingknife"), Take("get_quillofknowledge")},
       .reaction = {.sound = "aud_potionofallseeing_hh"}},
      {.event = "use_spiritstreat",
       .zone = kCloset,
       .hide = {"anm_keeperscloset_spiritstreat_hh"},
       .zone_end = {When("use_potionofallseeing", {Enable("spr_keeperscloset_drawncode2")}),
                    AtFrame("anm_keeperscloset_use_spiritstreat", 300),
                    Delete("anm_keeperscloset_spiritstreat_hh")},
       .room_end = {GateOn(kSceneGate)},
       .animate = {Video("vid_keeperscloset_use_spiritstreat")
                       .With({Sfx("audio/level2/aud_use_spiritstreat_theresasroom")})},
       .reaction = {.sound = kGlow}},
  };
}

std::vector<UseSpec> BoardUses() {
  // This end state arms the moon code: the real target and its four decoys begin to take clicks
  // when drawncode2 is used. MoonCode switches the same five objects off again, so both loops over
  // the decoys must keep the same count.
  EndState decoys_on = {Enable(kMoonTarget)};
  for (int k = 1; k <= 4; ++k) decoys_on.push_back(Enable(Decoy(k)));
  decoys_on.push_back(AtFrame("anm_underfloorboard_use_code", 999));
  // The knife lays open the seal and the diary, while drawncode2 leads on to the spell and the
  // handle through the moon code. The room steps repeat the result on the small sprites seen from
  // outside the zone, and PickUps hides those sprites again as the items are taken.
  return {
      // The seal and the diary take clicks only once the board is open.
      {.event = "use_choppingknife",
       .zone = kBoard,
       .anim = "anm_underfloorboard_use_knife",
       .zone_end = {AtFrame("anm_underfloorboard_use_knife", 999),
                    InputOn("anm_underfloorboard_use_knife"),
                    Enable("spr_underfloorboard_pharmacistsseal"),
                    Enable("spr_underfloorboard_ipdiaryofcare")},
       .room_end = {Hide("spr_theresasroom_underfloorboard_board"),
                    Show("spr_theresasroom_underfloorboard_diary"),
                    Show("spr_theresasroom_underfloorboard_ring")},
       .reaction = {.anim = "anm_underfloorboard_board_hh",
                    .sound = "aud_xx_board_creak",
                    .in_place_of = "anm_underfloorboard_use_knife"}},
      {.event = "use_drawncode2",
       .zone = kBoard,
       .anim = "anm_underfloorboard_use_code",
       .zone_end = decoys_on,
       .room_end = {Show("spr_theresasroom_underfloorboard_code")},
       .reaction = {.anim = "anm_underfloorboard_doors_hh",
                    .sound = "aud_xx_metal_door",
                    .in_place_of = "anm_underfloorboard_open_doors"}},
  };
}

// Book 1 slid out, by the one object that holds its pose; an opened book
// keeps its own pose when the zone's handlers run after the books' ones.
EndOp BookOneOut() {
  // With clk_book_1 not yet done, book 1 rests at the end of func_output_book1, its area takes
  // clicks and the spell's place is off. Once clk_book_1 is done this adds nothing, and that
  // event's own row decides the pose.
  return Unless("clk_book_1", {FunctionAt(Book(1), Fn("output", 1), 300), InputOn(BookArea(1)),
                               Disable(kSpellPlace)});
}

// Quill and spell may be placed in either order, so each row adds book 1's state on condition that
// the other is done. The placed spell is shown at rest until clk_returningspell_1, because the
// first scroll removes that animation for good. The spell's row turns the common reaction off, as
// Binds gives its place a reaction of its own.
std::vector<UseSpec> LibraryUses() {
  return {
      {.event = "use_quillofknowledge",
       .zone = kLibrary,
       .hide = {"anm_library2_quillofknowledge_hh"},
       .zone_end = {When("use_returningspell", {BookOneOut()}),
                    AtFrame("anm_library2_use_quillofknowledge", 300),
                    Show("spr_library2_amulet_use_add"), Show("spr_library2_amulet_use_slot_add"),
                    Delete("anm_library2_quillofknowledge_hh")},
       .room_end = {Show("spr_theresasroom_library2_quillofknowledge"),
                    Show("spr_theresasroom_library2_text")},
       .animate = {Play("anm_library2_use_quillofknowledge",
                        "aud_use_quillofknowledge_theresasroom"),
                   Sfx("audio/level2/aud_see_strings")},
       .reaction = {.sound = kGlow}},
      // The spell's place stays: it calls out the books (its own bind row).
      {.event = "use_returningspell",
       .zone = kLibrary,
       .hide = {"anm_library2_returningspell_hh"},
       .zone_end = {When("use_quillofknowledge", {BookOneOut()}),
                    Unless("clk_returningspell_1",
                           {AtFrame("anm_library2_use_returningspell", 300)}),
                    Delete("anm_library2_returningspell_hh")},
       .room_end = {Show("spr_theresasroom_library2_returningspell")},
       .reacts = false,
       .keep_place = true},
  };
}

UseSpec MapUse() {
  // After the use itself, control passes by name to the map_enter hook.
  return ZoneUse({.event = "use_mapcoordinates",
                  .zone = kMap,
                  .room_end = {Show("spr_theresasroom_map2_mapcoordinates")},
                  .then = {Hook("map_enter")},
                  .reaction = {.sound = "aud_xx_pin"}});
}

// The joint carries no end state. Its resting picture comes from BookOneOut, which both library
// uses include, so the joint adds nothing but the first movement of book 1.
JointSpec Books() {
  return {.uses = {"use_quillofknowledge", "use_returningspell"},
          .animate = {Sequence("book1_out")}};
}

// The code becomes live with use_drawncode2, the same event whose end state enables the target and
// the decoys. Solving it opens the doors and brings out the spell and the secateurs' handle.
ClickSequenceSpec MoonCode() {
  EndState zone_end = {AtFrame("anm_underfloorboard_open_doors", 999),
                       InputOn("anm_underfloorboard_open_doors"), Disable(kMoonTarget)};
  for (int k = 1; k <= 4; ++k) zone_end.push_back(Disable(Decoy(k)));
  // The solved picture shows the same three moons that order lists as 5, 3, 2. A new code has to
  // change both places.
  for (int k : {2, 3, 5}) zone_end.push_back(Show(Moon(k)));
  // The items behind the doors take clicks only once they are open.
  zone_end.push_back(Enable("spr_underfloorboard_returningspell"));
  zone_end.push_back(Enable("spr_underfloorboard_ipsecateurshandle"));
  // The lists must agree in length: order and places have three entries, while switches_off has
  // five, as many as the moons added to lit below. The opening steps hold the lock while the doors
  // play, so no click lands on the half-open doors.
  ClickSequenceSpec code{
      .event = "clk_code",
      .zone = kBoard,
      .live_after = "use_drawncode2",
      .target = kMoonTarget,
      .order = {5, 3, 2},
      .places = {{174, 5, platform::Rect{-30, -40, 60, 80}},
                 {15, 15, platform::Rect{-40, -40, 80, 80}},
                 {-81, 15, platform::Rect{-30, -40, 60, 80}}},
      .switches_off = {0, 0, 2, 0, 3},
      .sound = "audio/level2/aud_clk_metal_knob",
      .opening = {Lock(), Play("anm_underfloorboard_open_doors", "aud_doors_open"), Unlock()},
      .zone_end = zone_end,
      .room_end = {Show("spr_theresasroom_underfloorboard_amul"),
                   Show("spr_theresasroom_underfloorboard_secateurs"),
                   Show("spr_theresasroom_underfloorboard_doors")}};
  // Moons go in by number, so moon k sits at index k - 1; moon 5 is the last, at index 4.
  for (int k = 1; k <= 5; ++k) code.lit.push_back(Moon(k));
  // Decoys carry the numbers 1 to 4. None carries 5, the number that begins the order.
  for (int k = 1; k <= 4; ++k) code.decoys.push_back({Decoy(k), k});
  return code;
}

HintRecord LibraryHint(const std::string& place) { return ClickHint(kRoom, place, kLibrary); }

// While its book stands open the scroll waits for the book's close.
HintRecord SpellHint(int n) {
  // The hint keeps the spell's place as its location, but its click object becomes the close area:
  // SpellHint(2) names obj_library2_book2_close.
  HintRecord hint = LibraryHint(kSpellPlace);
  hint.clk_obj = BookClose(n);
  return hint;
}

// These end states rebuild the shelf without playing anything. The path through them is
// clk_book_1, clk_returningspell_1, clk_book_2, clk_returningspell_2, clk_book_3. Scroll n puts
// book n back at depth 2 and brings out book n + 1. After the first scroll the spell's place is
// merely disabled, since closing book 2 enables it again; the second scroll deletes it, as no book
// follows the third. Book 3 gives way to a separate open-book animation, with the coordinates and
// the bolts enabled on it.
std::vector<HandlerSpec> BookHandlers() {
  return {
      {.event = "clk_returningspell_1",
       .owner = "instant",
       .end = {Delete(BookClose(1)), Delete("anm_library2_use_returningspell"),
               FunctionAt(Book(1), Fn("input", 1), 300), Depth(Book(1), kBookBack),
               Disable(kSpellPlace), FunctionAt(Book(2), Fn("output", 2), 300),
               InputOn(BookArea(2))},
       .hint = SpellHint(1)},
      {.event = "clk_returningspell_2",
       .owner = "instant",
       .end = {Delete(BookClose(2)), Delete(kSpellPlace), FunctionAt(Book(2), Fn("input", 2), 300),
               Depth(Book(2), kBookBack), FunctionAt(Book(3), Fn("output", 3), 300),
               InputOn(BookArea(3))},
       .hint = SpellHint(2)},
      // Book 1 comes back open after a load; the spell's place waits for its close.
      {.event = "clk_book_1",
       .owner = "instant",
       .end = {Delete(BookArea(1)), FunctionAt(Book(1), Fn("open", 1), 300),
               Depth(Book(1), kBookOpen), InputOn(BookClose(1)), Disable(kSpellPlace)},
       .hint = LibraryHint(BookArea(1))},
      {.event = "clk_book_2",
       .owner = "instant",
       .end = {Delete(BookArea(2)), FunctionAt(Book(2), Fn("open", 2), 300),
               Depth(Book(2), kBookOpen), InputOn(BookClose(2))},
       .hint = LibraryHint(BookArea(2))},
      {.event = "clk_book_3",
       .owner = "instant",
       .end = {Delete(BookArea(3)), Delete(Book(3)), AtFrame("anm_library2_func_open_book3_2", 300),
               Enable("spr_library2_mapcoordinates"), Enable("spr_library2_bolts")},
       .hint = LibraryHint(BookArea(3))},
  };
}

// The tints work as a pair: see_totheforest leaves the room black at 0.0 and opn_forest2 brings it
// back to 1.0, so dropping the second would leave the room dark. The lock sprite shown after the
// keeper's house stays until the Blind joint deletes it.
std::vector<HandlerSpec> StoryHandlers() {
  return {
      {.event = "win_map2", .check_zone = kMap, .hint = WinHint(kRoom, kMap)},
      {.event = "see_animkeeperhouse",
       .end = {AtFrame("anm_theresasroom_animkeeperhouse", 999),
               Show("spr_theresasroom_keeperscloset_over_lock")}},
      // The video leaves the room black; the way back to the forest is in play.
      {.event = "see_totheforest", .end = {Tint(kRoom, 0.0), GateOn(kForestExit)}},
      {.event = "opn_forest2", .end = {Tint(kRoom, 1.0)}},
      {.event = "win_hosubmission", .end = {Delete(kSceneGate)}, .while_done = true},
  };
}

Steps OpenBook(int n) {
  // Book 3 has no open function on its own object. Two separate animations play together in its
  // place, so Book(3) is hidden first or it would show beside them.
  if (n == 3)
    return {Lock(), Set({Disable(BookArea(3)), Hide(Book(3))}),
            Play("anm_library2_func_open_book3_1").Along(),
            Play("anm_library2_func_open_book3_2", "aud_get_book"), Fire("clk_book_3"), Unlock()};
  // The book is raised to depth 10 before it moves, or it would open behind what stands in front
  // of the shelf. The event is fired once the animation is over and while the lock still holds;
  // the clk_book row is what lists the close area's input.
  return {Lock(), Set({Disable(BookArea(n)), Depth(Book(n), kBookOpen)}),
          PlayFunction(Book(n), Fn("open", n), "aud_get_book"),
          Fire("clk_book_" + std::to_string(n)), Unlock()};
}

Steps CloseBook(int n) {
  // CloseBook(2) runs the hook last_book_2 after the closing animation and before the lock is
  // released.
  const std::string last = "last_book_" + std::to_string(n);
  // The open-book animations are hidden as the closing ones start, so the two poses never overlap.
  // The spell's place is left alone, because clk_returningspell_2 has already deleted it.
  if (n == 3)
    return {Lock(), Play("anm_library2_func_input_book3_1").Along(),
            Play("anm_library2_func_input_book3_2", "aud_close_book")
                .With({Set({Hide("anm_library2_func_open_book3_1"),
                            Hide("anm_library2_func_open_book3_2"), Disable(BookClose(3))})}),
            Hook(last), Unlock()};
  // The close area goes at the start, so it can't be clicked twice. The spell's place comes on
  // after the book is back, which makes closing book n the condition for the next scroll. The
  // depth drops from 10 to 2 last, so the book passes in front of the shelf on its way in.
  return {Lock(),
          PlayFunction(Book(n), Fn("input", n), "aud_close_book")
              .With({Say("bbt_library2_book" + std::to_string(n)), Set({Delete(BookClose(n))})}),
          Hook(last), Set({Enable(kSpellPlace), Depth(Book(n), kBookBack)}), Unlock()};
}

std::vector<BindSpec> Binds() {
  std::vector<BindSpec> binds;
  // The areas are bound from the start, even for books still on the shelf. What keeps a book from
  // opening too early is its input, which comes on when the book slides out.
  for (int n = 1; n <= 3; ++n) {
    binds.push_back({BookArea(n), OpenBook(n)});
    binds.push_back({BookClose(n), CloseBook(n)});
  }
  // The spell's place reacts until the spell lies there; then, with the
  // quill placed too, its scroll calls out the next book.
  binds.push_back(
      {kSpellPlace,
       {IfNotDone("use_returningspell",
                  {Lock(), Play("anm_library2_returningspell_hh", kGlow), Unlock(),
                   Say("bbt_library2_use_returningspell")})
            .Else({IfDone("use_quillofknowledge",
                          {Lock(), Set({Delete("anm_library2_use_returningspell")}),
                           Play("anm_library2_returningspell_scroll", "aud_clk_amu"),
                           Set({Hide("anm_library2_returningspell_scroll")}), Hook("scroll_end")})})}});
  // With the spell placed but the quill still absent, a click on the spell's place does nothing,
  // as the inner condition has no other branch. The input is still locked when scroll_end takes
  // over.
  return binds;
}

// The names are keys: Blind runs open_blinds, Books runs book1_out and an opening check in
// Describe runs keeperhouse. Rename both ends together.
std::vector<std::pair<std::string, Steps>> Sequences() {
  const ZoomSetup zoom = {.room = kRoom,
                          .target = "obj_theresasroom_animkeeperhouse_target_zoom",
                          .scale = 1.35,
                          .seconds = 1.5};
  // keeperhouse fires its event after the zoomed scene, so a run broken off earlier leaves the
  // check pending. open_blinds takes the pestle while the blind moves. book1_out disables the
  // spell's place before the book slides and enables the book's area afterwards, ending in the
  // state that BookOneOut describes.
  return {
      {"keeperhouse",
       {Lock(),
        ZoomedIn(zoom, {Play("anm_theresasroom_animkeeperhouse")})
            .With({Sfx("audio/level2/aud_see_animkeeperhouse")}),
        Unlock(), Fire("see_animkeeperhouse"), Say("bbt_theresasroom_after_see_animkeeperhouse"),
        Music("audio/aud_danger_3_mus")}},
      {"open_blinds",
       {Set({Hide("anm_keeperscloset_use_controllerhandle"),
             Hide("anm_keeperscloset_use_cordofblinds"), Show("spr_keeperscloset_chain")}),
        Play("anm_keeperscloset_open_blind", "aud_open_blinds")
            .With({Take("get_pestle"), Set({Hide("anm_keeperscloset_cordofblinds_hh")})})}},
      {"book1_out",
       {Lock(), Set({Disable(kSpellPlace)}),
        PlayFunction(Book(1), Fn("output", 1), "aud_move_book"), Set({Enable(BookArea(1))})}},
  };
}

// Plays before the room opens, once win_map2 is done and see_totheforest is not. As the cut scene
// fires that event itself, it isn't repeated on later visits. It then moves the player on to the
// forest.
CutSceneRow ToTheForest() {
  return {.name = "totheforest",
          .spec = {.event = "see_totheforest",
                   .video = "vid_theresasroom_totheforest",
                   .tracks = {{"sfx", "audio/level2/aud_to_the_forest"}},
                   .fire = true,
                   .ambience = {"audio/level2/aud_theresasroom_env"}},
          .then = {Goto(TheresasRoom::kForest)}};
}

}  // namespace

RoomSpec TheresasRoom::Describe() {
  // The map route lists its own objects; the loop adds four more names to them.
  std::vector<std::string> objects = MapRoute::Objects();
  for (const char* name : {"anm_theresasroom_ho_hosubmission", "grm_theresasroom_pharmacy",
                           "obj_theresasroom_gates", "spr_underfloorboard_pharmacistsseal"})
    objects.push_back(name);
  // Both the map zone's hooks and the puzzle come from the one route_ member, so they work on the
  // same object. The check after win_hosubmission fires see_afterhosubmission, the very event it
  // waits for, so its change of music happens once.
  return {
      .room = kRoom,
      .ambience = {"audio/level2/aud_theresasroom_env"},
      .zones = Zones(route_.Hooks()),
      .first_visit = {.from = "rm_pharmacy", .hint = OpeningHint::AtExit},
      .gets = PickUps(),
      .uses = JoinRows(std::vector<UseSpec>{MapUse()}, ClosetUses(), BoardUses(), LibraryUses()),
      .use_reactions = true,
      .joints = {Blind(), Books()},
      .ordered_clicks = {MoonCode()},
      .handlers = JoinRows(StoryHandlers(), BookHandlers()),
      .binds = Binds(),
      .collectibles = {.piece =
                           PieceSpec{.number = 9,
                                     .zone = kLibrary,
                                     .room_end = {Delete("spr_theresasroom_library2_collect2")}},
                       .item = CollectibleSpec{.event = "get_collect_item_2_1"}},
      .open_checks = {FirstVisitBlock(),
                      Pending("opn_theresasroom", "see_animkeeperhouse", {Sequence("keeperhouse")}),
                      Pending("win_hosubmission", "see_afterhosubmission",
                              {Fire("see_afterhosubmission"), Music("audio/aud_danger_2_mus")})},
      .puzzles = {route_.Puzzle()},
      .pre_open = {IfDone("win_map2", {IfNotDone("see_totheforest", {CutScene("totheforest")})})},
      .cut_scenes = {ToTheForest()},
      .sequences = Sequences(),
      .objects = objects,
      .events = {"opn_forest2"},
      .texts = {"ifo_map2"},
  };
}

}  // namespace game::level2
