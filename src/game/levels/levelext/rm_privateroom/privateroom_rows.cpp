// The private room's rows: its four zones, the pick-ups, the three runes
// and their cover, the chest of drawers' note, symbol, handle and box, the
// wardrobe's veil and food, the scrolls' feather and scroll, the diary, the
// cut-scene to the stash of ancestors and the checks of Open.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_privateroom/privateroom.h"

namespace game::levelext {

namespace {

// Describes the private room as data: small functions return tables of rows, and Describe()
// gathers them into one RoomSpec. Rows in different tables are tied together by event and object
// names, so one step's end state switches on the place or sprite that a later step needs. The
// zone_end and room_end lists hold what a step leaves behind, while animate, then and the bound
// steps hold what plays on the way. The carpet's runes lead through a joint to the lift, the diary
// and the earring; the wardrobe leads to the scene, and the scrolls to the last scroll. A name
// changed in one table has to change in the others that use it.
constexpr const char* kRoom = PrivateRoom::kRoom;
constexpr const char* kCarpet = "zz_undercarpet";
constexpr const char* kChest = "zz_chestofdrawers";
constexpr const char* kWardrobe = "zz_otherworldlywarbrobe";
constexpr const char* kScrolls = PrivateRoom::kScrolls;
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kRuneHint = "anm_undercarpet_hh_rune";
constexpr const char* kCover = "anm_undercarpet_open";
constexpr const char* kDiary = "anm_undercarpet_diary";
constexpr const char* kBox = "anm_chestofdrawers_box_clk";
constexpr const char* kBoxPlace = "obj_chestofdrawers_clk_box";
constexpr const char* kHandleAnim = "anm_chestofdrawers_use_dresserhandle";
constexpr const char* kFeather = "anm_scrolls_amuletfeather";
constexpr const char* kScrollAnim = "anm_scrolls_open_scroll";
constexpr const char* kFoodPlace = "obj_otherworldlywarbrobe_use_magicfood";
constexpr const char* kWin = "win_hohappened";

// The item is the stem from which the use event, the animation, the room sprite and the place are
// named. The overlay is spelled out because it does not follow that stem: "protectionrune" goes
// with "protection_add".
struct Rune {
  const char* item;
  const char* overlay;
};
const std::vector<Rune> kRunes = {{"protectionrune", "spr_undercarpet_protection_add"},
                                  {"tranquilityrune", "spr_undercarpet_tranquility_add"},
                                  {"guardrune", "spr_undercarpet_guard_add"}};
// Has to name the same events that RuneUse() builds from kRunes, since the joint waits for these.
// A rune added to kRunes alone would get its use and its hint, but the cover would not wait for
// it.
const std::vector<std::string> kRuneUses = {"use_protectionrune", "use_tranquilityrune",
                                            "use_guardrune"};

// The hooks come in by value and are moved into the scrolls zone, the only one of the four that
// has any.
std::vector<ZoneSpec> Zones(ZoneHooks scrolls) {
  return {{.zone = kCarpet, .frame = "not_frame", .close_button = platform::Vec2{200.0, -200.0}},
          {.zone = kChest},
          {.zone = kWardrobe},
          {.zone = kScrolls, .frame = "not_frame", .hooks = std::move(scrolls)}};
}

// Adds the two parts that ZoneGet() takes no argument for. Both are assigned, not appended, so the
// empty defaults also replace whatever ZoneGet() may have put in zone_end and then.
GetSpec Get(const char* zone, const char* item, EndState room_end, EndState zone_end = {},
            Steps then = {}) {
  GetSpec get = ZoneGet(zone, item, std::move(room_end));
  get.zone_end = std::move(zone_end);
  get.then = std::move(then);
  return get;
}

// The earring leaves its zone closed, then the cut-scene after a pause.
Steps EarringThen() {
  // The zone is closed only if one is open. The lock covers the 0.75 pause, so no click can start
  // something else before the cut-scene. If the room is left in between, the last check in
  // OpenChecks() starts the same cut-scene.
  return {IfTest("in_zone", {CloseZone()}), Lock(), Delay(0.75), Unlock(), CutScene("transition")};
}

// Two of these are also taken by other code: use_maraudersnote takes the guard rune first, and
// scroll4, enabled by the tranquility rune, is taken by the scrolls zone's PreClose or by
// OpenChecks(). Their end states therefore have to hold however the pick-up came about.
std::vector<GetSpec> PickUps() {
  // The food's place needs both the claw and the stand gone, in either order, so each pick-up
  // tests for the other. With the claw taken first, its When finds no get_skeletonstand and does
  // nothing; the stand then finds get_bloodhoundsclaw done and turns the place on.
  const EndState food = {InputOn(kFoodPlace)};
  return {
      Get(kCarpet, "dresserhandle", {Delete("spr_privateroom_undercarpet_dresserhandle")}),
      Get(kCarpet, "lift", {Delete("spr_privateroom_undercarpet_lift")},
          {InputOn("obj_undercarpet_clk_diary_1")}),
      Get(kCarpet, "rheasearring", {}, {}, EarringThen()),
      Get(kChest, "masterkey", {}),
      Get(kChest, "marauderprints", {}, {}, {Say("bbt_chestofdrawers_get_marauderprints")}),
      Get(kChest, "guardrune", {Delete("spr_privateroom_chestofdrawers_guardrune")}),
      Get(kWardrobe, "bloodhoundsclaw", {},
          {Delete("spr_otherworldlywarbrobe_bloodhoundsclaw_light"),
           Delete("spr_otherworldlywarbrobe_bloodhoundsclaw_light1"),
           Delete("spr_otherworldlywarbrobe_bloodhoundsclaw_light2"),
           When("get_skeletonstand", food)}),
      Get(kWardrobe, "skeletonstand", {}, {When("get_bloodhoundsclaw", food)}),
      Get(kScrolls, "tranquilityrune", {},
          {Delete("spr_scrolls_tranquilityrune_sh"), Enable("spr_scrolls_scroll4")},
          {Say("bbt_scrolls_scroll")}),
      Get(kScrolls, "scroll4", {Delete("spr_privateroom_scrolls_scroll4")}, {Delete(kScrollAnim)}),
  };
}

// For "guardrune" this gives the event use_guardrune, the animation anm_undercarpet_use_guardrune
// and the room sprite spr_privateroom_undercarpet_guardrune. The row has no reaction of its own
// because RuneHint() binds the rune's place.
UseSpec RuneUse(const Rune& rune) {
  // The std::string is needed: a literal and a const char* are both pointers and cannot be added.
  const std::string event = std::string("use_") + rune.item;
  const std::string anim = std::string("anm_undercarpet_") + event;
  // The overlay is the one RuneHint() shows, so it goes once the rune is laid. The animation held
  // here and the room sprite last until the joint, which deletes them for all three runes.
  return {.event = event,
          .zone = kCarpet,
          .zone_end = {AtFrame(anim, 300), Delete(rune.overlay)},
          .room_end = {Show(std::string("spr_privateroom_undercarpet_") + rune.item)},
          .reacts = false};
}

// The rune rows are generated and the others written out. Where a reaction names an animation, the
// row's zone_end deletes that same animation, so the hint is gone once its item has been used.
std::vector<UseSpec> Uses() {
  std::vector<UseSpec> uses;
  for (const Rune& rune : kRunes) uses.push_back(RuneUse(rune));
  const std::string note = "anm_chestofdrawers_use_maraudersnote";
  const std::string veil = "anm_otherworldlywarbrobe_use_veilspell";
  const std::string food = "anm_otherworldlywarbrobe_use_magicfood";
  // Named once because the row below uses it to hide the three during the use and to delete them
  // afterwards. Entry 0 is also the reaction's animation and must stay first; a fourth entry would
  // need its own Delete, since zone_end lists them by index.
  const std::vector<std::string> food_hidden = {"anm_otherworldlywarbrobe_magicfood_hh",
                                                "anm_otherworldlywarbrobe_box",
                                                "anm_otherworldlywarbrobe_func_static_monster"};
  // The order of play lies in the end states. The note turns on the symbol, the symbol's click the
  // handle's place, and the handle the box. The veil enables the claw and the stand, which
  // together turn on the food's place. The feather turns on the scroll's click, which enables the
  // tranquility rune.
  std::vector<UseSpec> rest = {
      // The guard rune lying there flies in first, with its own sound.
      {.event = "use_maraudersnote",
       .zone = kChest,
       .zone_end = {AtFrame(note, 300), InputOn("obj_chestofdrawers_clk_symbol"),
                    InputOn("spr_chestofdrawers_note"), Delete("anm_chestofdrawers_hh_symbols")},
       .room_end = {Show("spr_privateroom_chestofdrawers_maraudersnote")},
       .first = {Take("get_guardrune")},
       .reaction = {.anim = "anm_chestofdrawers_hh_symbols", .sound = "aud_xx_signs"}},
      {.event = "use_dresserhandle",
       .zone = kChest,
       .hide = {"anm_chestofdrawers_dresserhandle_hh"},
       .zone_end = {AtFrame(kHandleAnim, 999), InputOn(kBoxPlace),
                    Delete("anm_chestofdrawers_dresserhandle_hh")},
       .room_end = {Delete("spr_privateroom_chestofdrawers_base"),
                    Show("spr_privateroom_chestofdrawers_open")},
       .reaction = {.anim = "anm_chestofdrawers_dresserhandle_hh", .sound = kGlow}},
      {.event = "use_veilspell",
       .zone = kWardrobe,
       .hide = {"anm_otherworldlywarbrobe_veilspell_hh",
                "anm_otherworldlywarbrobe_func_static_smoke"},
       .zone_end = {AtFrame(veil, 999), Enable("spr_otherworldlywarbrobe_bloodhoundsclaw"),
                    Enable("spr_otherworldlywarbrobe_skeletonstand"),
                    Delete("anm_otherworldlywarbrobe_veilspell_hh"),
                    Delete("anm_otherworldlywarbrobe_func_static_smoke")},
       .room_end = {Delete("anm_privateroom_otherworldlywarbrobe_fog")},
       .reaction = {.anim = "anm_otherworldlywarbrobe_veilspell_hh", .sound = "aud_xx_veil"}},
      {.event = "use_magicfood",
       .zone = kWardrobe,
       .hide = food_hidden,
       .zone_end = {LoopFunction(food, "func_static_close"), Delete(food_hidden[0]),
                    Delete(food_hidden[1]), Delete(food_hidden[2])},
       // The monster stood over the scene's gate: it opens as it goes.
       .room_end = {Delete("anm_privateroom_otherworldlywarbrobe_monster"),
                    GateOn("gho_privateroom_hohappened")},
       .then = {Goto("ho_hohappened")},
       .reaction = {.anim = food_hidden[0],
                    .sound = "aud_xx_drawer",
                    .also = {Set({Hide("anm_otherworldlywarbrobe_box")})}}},
      {.event = "use_amuletfeather",
       .zone = kScrolls,
       .zone_end = {FunctionAt(kFeather, "func_use_feather", 999), InputOn("obj_scrolls_click")},
       .room_end = {Show("spr_privateroom_scrolls_amuletfeather"),
                    Show("spr_privateroom_scrolls_scroll4"), Delete("spr_privateroom_scrolls_cap")},
       .animate = {PlayFunction(kFeather, "func_use_feather", "aud_use_amuletfeather_privateroom")},
       .reacts = false},
  };
  // Both lists are moved from here and must not be read afterwards.
  return JoinRows(std::move(uses), std::move(rest));
}

// The third rune opens the cover under the lock, before its end step.
std::vector<JointSpec> Joints() {
  // The laid runes are hidden before the cover plays, and zone_end then deletes the same objects,
  // so the hiding becomes lasting. Enabling the lift is what carries the carpet on: taking it
  // turns on the diary's first place.
  return {{.uses = kRuneUses,
           .zone_end = {Delete(kRuneHint), Delete("anm_undercarpet_use_protectionrune"),
                        Delete("anm_undercarpet_use_tranquilityrune"),
                        Delete("anm_undercarpet_use_guardrune"), AtFrame(kCover, 999),
                        Enable("spr_undercarpet_lift")},
           .room_end = {Delete("spr_privateroom_undercarpet_protectionrune"),
                        Delete("spr_privateroom_undercarpet_tranquilityrune"),
                        Delete("spr_privateroom_undercarpet_guardrune"),
                        Delete("spr_privateroom_undercarpet_hole_cover"),
                        Show("spr_privateroom_undercarpet_hole_cover_open")},
           .animate = {Set({Hide(kRuneHint), Hide("anm_undercarpet_use_protectionrune"),
                            Hide("anm_undercarpet_use_tranquilityrune"),
                            Hide("anm_undercarpet_use_guardrune")}),
                       Play(kCover, "aud_stash_open")}}};
}

// The three pages share one animation, each with its own function and its own place. For n = 2 the
// event is clk_diary_2 on obj_undercarpet_clk_diary_2, and the caller's extra end state turns on
// the place of page 3.
ClickSpec Diary(int n, const char* function, const char* sound, EndState more) {
  const std::string event = "clk_diary_" + std::to_string(n);
  const std::string place = "obj_undercarpet_clk_diary_" + std::to_string(n);
  // Page 1 is held by the animation's frame alone, the later ones by their function as well. The
  // depth is set again with each page.
  EndState end = {n == 1 ? AtFrame(kDiary, 999) : FunctionAt(kDiary, function, 999),
                  Depth(kDiary, 50)};
  // What the page opens, the next place or the earring, joins the end state here, and the page's
  // own place is deleted so that it cannot be clicked twice.
  end.insert(end.end(), more.begin(), more.end());
  end.push_back(Delete(place));
  ClickSpec click = {.event = event,
                     .place = place,
                     .zone = kCarpet,
                     .anim = kDiary,
                     .sound = sound,
                     .function = function,
                     .zone_end = std::move(end),
                     .hint_place = place,
                     .counts = false};
  // Pages 1 and 2 have a remark. Page 3 has none and just brings out the earring.
  if (n < 3) click.then = {Say("bbt_undercarpet_diary_" + std::to_string(n))};
  return click;
}

// Holds only what a click on the box leaves behind; BoxClick() plays it and fires the event. The
// four steps share one place, which therefore has to stay until the last of them.
ClickSpec BoxStep(int n) {
  const std::string function = "func_clk" + std::to_string(n);
  EndState end = {FunctionAt(kBox, function, 999)};
  // The box animation takes over from the handle's, which use_dresserhandle left on its last pose.
  // BoxClick() has already hidden it; this makes that lasting.
  if (n == 1) end.push_back(Delete(kHandleAnim));
  // The fourth click empties the box: the key and the prints can now be taken, and the shared
  // place goes, so there is no fifth click.
  if (n == 4)
    end.insert(end.end(), {Enable("spr_chestofdrawers_masterkey"),
                           Enable("spr_chestofdrawers_marauderprints"), Delete(kBoxPlace)});
  // No binding from the row, because Binds() gives the shared place a single handler that picks
  // the step.
  return {.event = "clk_box_" + std::to_string(n),
          .place = kBoxPlace,
          .zone = kChest,
          .zone_end = std::move(end),
          .hint_place = kBoxPlace,
          .bind = false,
          .counts = false};
}

// The scroll's click, like the box's, is played by Binds() and only recorded here. The diary and
// the symbol leave bind at its default and carry their own animation and sound.
std::vector<ClickSpec> Clicks() {
  std::vector<ClickSpec> clicks = {
      Diary(1, "func_diary_open", "aud_get_book", {InputOn("obj_undercarpet_clk_diary_2")}),
      Diary(2, "func_diary_open_2", "aud_turn_paper", {InputOn("obj_undercarpet_clk_diary_3")}),
      Diary(3, "func_diary_open_3", "aud_turn_paper", {Enable("spr_undercarpet_rheasearring")}),
      {.event = "clk_scroll",
       .place = "obj_scrolls_click",
       .zone = kScrolls,
       .zone_end = {AtFrame(kScrollAnim, 999), Enable("spr_scrolls_tranquilityrune"),
                    Delete("spr_scrolls_scroll"), Delete("spr_scrolls_scroll_sh"),
                    Delete("obj_scrolls_click")},
       .hint_place = "obj_scrolls_click",
       .bind = false,
       .counts = false},
      {.event = "clk_symbol",
       .place = "obj_chestofdrawers_clk_symbol",
       .zone = kChest,
       .anim = "anm_chestofdrawers_clk_symbol",
       .sound = "aud_clk_symbol",
       .zone_end = {AtFrame("anm_chestofdrawers_clk_symbol", 999),
                    InputOn("obj_chestofdrawers_use_dresserhandle"),
                    Delete("obj_chestofdrawers_clk_symbol")},
       .room_end = {Show("spr_privateroom_chestofdrawers_base")},
       .hint_place = "obj_chestofdrawers_clk_symbol",
       .counts = false},
  };
  // The count has to match the chain in Binds(), which fires clk_box_1 to clk_box_4.
  for (int n = 1; n <= 4; ++n) clicks.push_back(BoxStep(n));
  return clicks;
}

// Step 2 plays func_clk2 with aud_clk_box_2 and then fires clk_box_2. The event comes last, so a
// step counts as done only after its animation, and that record is what moves the next click on to
// step 3.
Steps BoxClick(int n) {
  const std::string k = std::to_string(n);
  return {Lock(), Set({Show(kBox), Hide(kHandleAnim)}),
          PlayFunction(kBox, "func_clk" + k, "aud_clk_box_" + k), Unlock(), Fire("clk_box_" + k)};
}

// A rune's place shows its own overlay while the shared hint plays.
BindSpec RuneHint(const Rune& rune) {
  const std::string item = rune.item;
  return {"obj_undercarpet_use_" + item,
          {Lock(), Set({Show(rune.overlay)}), Play(kRuneHint, kGlow), Unlock(),
           Say("bbt_undercarpet_use_" + item), Set({Hide(rune.overlay)})}};
}

// These places play their own steps: their rows turn off either the reaction or the binding. The
// feather's hint and its use are two functions of the same animation.
std::vector<BindSpec> Binds() {
  std::vector<BindSpec> binds;
  for (const Rune& rune : kRunes) binds.push_back(RuneHint(rune));
  binds.push_back({"obj_scrolls_use_amuletfeather",
                   {Lock(), PlayFunction(kFeather, "func_hh_cap", "aud_xx_tube"), Unlock(),
                    Say("bbt_scrolls_use_amuletfeather")}});
  binds.push_back({"obj_scrolls_click",
                   {Lock(),
                    Play(kScrollAnim, "aud_clk_scroll")
                        .With({Set({Hide("spr_scrolls_scroll"), Hide("spr_scrolls_scroll_sh")})}),
                    Unlock(), Fire("clk_scroll")}});
  // The latest step is tested first, because earlier ones stay done. With clk_box_1 and clk_box_2
  // done, the test for 3 fails and the test for 2 leads to BoxClick(3). Testing clk_box_1 first
  // would repeat step 2 on every click.
  binds.push_back({kBoxPlace,
                   {IfDone("clk_box_3", BoxClick(4))
                        .Else({IfDone("clk_box_2", BoxClick(3))
                                   .Else({IfDone("clk_box_1", BoxClick(2)).Else(BoxClick(1))})})}});
  return binds;
}

// Once the scene is won its gate goes, so it cannot be entered again.
std::vector<HandlerSpec> StoryHandlers() {
  // The gate is the one use_magicfood turned on, so it has to go after that row's end state and
  // not with it.
  return {{.event = kWin, .end = {Delete("gho_privateroom_hohappened")}, .while_done = true}};
}

// The room stays dark behind the cut-scene.
CutSceneRow Transition() {
  // The name is what CutScene("transition") looks for in EarringThen() and OpenChecks(). The event
  // is what marks it as seen, so the check on opening stops starting it.
  return {.name = "transition",
          .spec = {.event = "see_transition",
                   .video = "vid_privateroom_transition",
                   .tracks = {{"sfx", "audio/levelext/aud_4transition"}},
                   .ambience = {"audio/levelext/aud_privateroom_env"}},
          .after_done = {Colour(kRoom, 0.0)},
          .then = {Goto("rm_stashofancestors")}};
}

// Each Pending pairs an event with the follow-up it still owes, for a player who left in between.
// With get_tranquilityrune done and get_scroll4 not, opening the room takes the scroll. The
// scene's follow-up has no row to record it, so its steps begin with MarkDone; without that the
// task and the music would come at each opening.
std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending(kWin, "clk_afterhohappened",
                  {MarkDone("clk_afterhohappened"), KeyTask("task4_8"),
                   Music("audio/aud_tension1_mus")}),
          Pending("get_tranquilityrune", "get_scroll4", {Take("get_scroll4")}),
          Pending("get_rheasearring", "see_transition", {CutScene("transition")})};
}

}  // namespace

// The hooks' lambda holds a pointer to this room, so the returned spec must not outlive it. In a
// designated initializer C++ wants the fields in the order they are declared, so a new entry
// cannot go just anywhere.
RoomSpec PrivateRoom::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/levelext/aud_privateroom_env"},
      .zones = Zones(ScrollsHooks()),
      .first_visit = {.from = "rm_pharmacyhall",
                      .hint = OpeningHint::AtExit,
                      .then = {Music("audio/aud_danger_2_mus")}},
      .gets = PickUps(),
      .uses = Uses(),
      .use_reactions = true,
      .joints = Joints(),
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_chestofdrawers_note"}},
      .binds = Binds(),
      .collectibles = {.piece = PieceSpec{.number = 19,
                                          .zone = kScrolls,
                                          .room_end = {Delete("spr_scrolls_collect2_patch")}}},
      .open_checks = OpenChecks(),
      .cut_scenes = {Transition()},
      .objects = {"obj_privateroom_anim", "grm_privateroom_pharmacyhall",
                  "grm_privateroom_pharmacyhall_focus", "grm_privateroom_stashofancestors",
                  "gho_privateroom_hohappened", "spr_chestofdrawers_note_big"},
      .events = {kWin, "see_transition", "clk_afterhohappened", "opn_stashofancestors"},
  };
}

}  // namespace game::levelext
