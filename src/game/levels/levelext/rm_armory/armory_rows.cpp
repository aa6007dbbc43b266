// The armory's rows: three zones, ten pick-ups and eight uses, the niche
// that the earring and the crest open together, the chronicle's scroll that
// the scroll, the needle and the blood open together, the quake after the
// wheel and the crystal, the valve into the rings and the tower passage.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_armory/armory.h"

namespace game::levelext {

namespace {

constexpr const char* kRoom = Armory::kRoom;
constexpr const char* kLadder = "zz_ladder";
constexpr const char* kStorage = "zz_storage";
constexpr const char* kChronicle = "zz_kinchronicle";
// The valve's use disables the chronicle's gate and turns this one on; the coat of arms is also
// tied to this gate as its reward in Describe.
constexpr const char* kRingsGate = "gmg_armory_mgthingsofancestors";
constexpr const char* kChronicleGate = "gzz_armory_kinchronicle";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kScrollHh = "anm_kinchronicle_scroll_hh";
constexpr const char* kNiche = "anm_storage_open_nishe";
constexpr const char* kOpenScroll = "anm_kinchronicle_opn_scroll";
constexpr const char* kArt = "anm_kinchronicle_art_anm";
constexpr const char* kOverBack = "obj_kinchronicle_over_back";
constexpr const char* kNeedleVideo = "vid_kinchronicle_use_needle";
constexpr const char* kTower = "tower";
// These three uses open the chronicle's scroll together. OthersOf takes one out of the list, and
// the row of that one then waits on the two that are left.
const std::vector<std::string> kScrollUses = {"use_scroll4", "use_needle", "use_ancestorsblood"};

std::vector<ZoneSpec> Zones() {
  return {{.zone = kLadder}, {.zone = kStorage}, {.zone = kChronicle, .frame = "under_frame"}};
}

// The quake: the room's content shakes on its root while the rag and the
// chandelier stand still pictures no more.
Steps Jolting() {
  // Each pair is a time and an alpha: both pictures are out by 0.1 seconds, stay out until 7.9 and
  // are back at 8.0.
  const std::vector<std::pair<double, double>> gone = {{0, 1}, {0.1, 0}, {7.9, 0}, {8.0, 1}};
  // The content hangs from the jolting root from the third step until the last, which puts it back
  // under the room. A step that needs the usual parent belongs after that one.
  return {CloseZone(),
          Lock(),
          Set({AttachInOrder("obj_armory_jolting_root", {"obj_rm_armory"})}),
          Fade("anm_armory_static_rag", gone).Along(),
          Fade("anm_armory_static_chandelier", gone).Along(),
          Play("anm_armory_static_jolting", "aud_see_room_quake"),
          KeyTask("task4_12"),
          Say("bbt_armory_after_jolting"),
          Unlock(),
          Set({AttachInOrder(kRoom, {"obj_rm_armory"})})};
}

// The second of the spirit and the weapon leaves the storage for the tower.
Steps ToTheTower(const std::string& other) {
  // `other` is the pick-up of the partner. With the spirit taken first, the weapon is not done yet
  // and nothing happens; taking the weapon then finds the spirit done, closes the zone and plays
  // the tower.
  return {IfDone(other, {CloseZone(), CutScene(kTower)})};
}

std::vector<GetSpec> PickUps() {
  // The lines after the list reach into it by index, so a pick-up added or moved in the middle
  // would hand its extras to the wrong item. New ones go at the end, or the indices change with
  // them.
  std::vector<GetSpec> gets = {
      CopiedGet(kLadder, "twistedkey", "twisted_key"),
      CopiedGet(kLadder, "rheascrest", "rhea_crest"),
      CopiedGet(kLadder, "disassembledcube", "cube"),
      CopiedGet(kStorage, "magicsand", "magic_sand"),
      CopiedGet(kStorage, "ancestorsblood", "bottle"),
      CopiedGet(kStorage, "iprheassummoning", "scroll"),
      CopiedGet(kStorage, "rulersspirit", "spirit"),
      CopiedGet(kStorage, "ipritualweapon", "weapon"),
      CopiedGet(kChronicle, "ladderwheel", "wheel"),
      CopiedGet(kChronicle, "magiccrystal", "ball"),
  };
  gets[0].zone_end = {Delete("spr_ladder_twistedkey_over")};
  gets[2].zone_end = {Delete("spr_ladder_disassembledcube_over")};
  gets[5].zone_end = {Delete("spr_storage_scroll_patch")};
  gets[6].then = ToTheTower("get_ipritualweapon");
  gets[7].then = ToTheTower("get_rulersspirit");
  gets[8].zone_end = {Delete("spr_kinchronicle_ladderwheel_sh")};
  // The wheel and the crystal test each other, so the quake starts with the second of them, in
  // whichever order they are taken.
  gets[8].then = {IfDone("get_magiccrystal", {Sequence("jolting")})};
  gets[9].zone_end = {Delete("spr_kinchronicle_magiccrystal_sh")};
  gets[9].then = {IfDone("get_ladderwheel", {Sequence("jolting")})};
  return gets;
}

// The twisted key and the cube are enabled by this use's zone end. The ladder has three pictures
// in the room: `before` gives way to `between` ahead of the animation, and the room end shows
// `after`. The room end hides both earlier pictures, so it is complete by itself and does not lean
// on the steps having run.
UseSpec LadderWheel() {
  return {.event = "use_ladderwheel",
          .zone = kLadder,
          .anim = "anm_ladder_use_wheel",
          .hide = {"anm_ladder_ladder_hh"},
          .zone_end = {Hide("anm_ladder_ladder_hh"), AtFrame("anm_ladder_use_wheel", 999),
                       Enable("spr_ladder_twistedkey"), Enable("spr_ladder_disassembledcube")},
          .room_end = {Hide("spr_armory_ladder_before"), Hide("spr_armory_ladder_between"),
                       Show("spr_armory_ladder_after"), Show("spr_armory_ladder_door_open"),
                       Hide("spr_armory_ladder_door_close")},
          .before = {Set({Hide("spr_armory_ladder_before"), Show("spr_armory_ladder_between")})},
          .reaction = {.anim = "anm_ladder_ladder_hh", .sound = "aud_xx_ladder"}};
}

// The earring and the crest: whichever comes second opens the niche, its
// event set and both handlers run before the niche plays; only then the
// unlock.
UseSpec NicheHalf(const std::string& item, const std::string& look, const std::string& other,
                  const std::string& hh) {
  // `item` names the event and `look` the pictures, and the two can differ: the crest's event is
  // use_rheascrest, but its animation is anm_storage_use_comb.
  const std::string anim = "anm_storage_use_" + look;
  // Both halves carry the opened niche in their end states, but under a condition on the other
  // half. With just the earring used, the blood and the summoning are not enabled and the cover
  // stays in the room.
  const EndState zone_open = {Enable("spr_storage_ancestorsblood"),
                              Enable("spr_storage_iprheassummoning"), AtFrame(kNiche, 44)};
  const EndState room_open = {Delete("spr_armory_storage_cover"),
                              Show("spr_armory_storage_cover_open")};
  return {.event = "use_" + item,
          .zone = kStorage,
          .anim = anim,
          .zone_end = {When(other, zone_open), AtFrame(anim, 999)},
          .room_end = {When(other, room_open), Show("spr_armory_storage_" + look)},
          .end = UseEnd::DoneUnderLock,
          .locked = {IfDone(other, {Play(kNiche, "aud_hide_open2")})},
          .reaction = {.anim = hh, .sound = kGlow}};
}

std::vector<UseSpec> StorageUses() {
  // Each half names the other's event. A wrong name here would leave the niche shut when that half
  // comes second.
  UseSpec earring = NicheHalf("rheasearring", "earring", "use_rheascrest",
                              "anm_storage_earring_hh");
  earring.hide = {"anm_storage_earring_hh"};
  // NicheHalf does not put its `hh` picture away in the zone end, so each half adds that itself.
  earring.zone_end.push_back(Delete("anm_storage_earring_hh"));
  UseSpec crest = NicheHalf("rheascrest", "comb", "use_rheasearring", "anm_storage_comb_hh");
  crest.zone_end.push_back(Hide("anm_storage_comb_hh"));
  // The coat of arms is the reward of the rings. Its use opens the glass and enables the spirit
  // and the weapon, and the second of those two leads to the tower, so this row links the
  // mini-game to the way out.
  return {
      earring,
      crest,
      // The sand still lying there is taken first.
      {.event = "use_familycoatofarms",
       .zone = kStorage,
       .anim = "anm_storage_use_emblem",
       .zone_end = {AtFrame("anm_storage_use_emblem", 999), Enable("spr_storage_rulersspirit"),
                    Enable("spr_storage_ipritualweapon"), Delete("anm_storage_emblem_hh")},
       .room_end = {Hide("spr_armory_storage_glass_close"), Show("spr_armory_storage_glass_open")},
       .before = {Take("get_magicsand")},
       .reaction = {.anim = "anm_storage_emblem_hh", .sound = kGlow}},
  };
}

// The scroll open: the crystal and the wheel come to lie on it, the note
// under it no longer opens.
EndState ScrollOpenZone() {
  // This list serves twice: as the zone's end state once all three uses are done, and as the
  // source from which ScrollOpening picks its Attach and MoveTo operations. An operation of either
  // kind added here therefore also runs beside the art animation, in the order given here.
  return {Hide(kScrollHh),
          Hide(kOpenScroll),
          AtFrame(kArt, 999),
          Enable("spr_kinchronicle_magiccrystal"),
          Enable("spr_kinchronicle_ladderwheel"),
          AttachInOrder(kOverBack, {"spr_kinchronicle_magiccrystal_sh"}),
          MoveTo("spr_kinchronicle_magiccrystal_sh", 52, -196),
          AttachInOrder(kOverBack, {"spr_kinchronicle_ladderwheel_sh"}),
          MoveTo("spr_kinchronicle_ladderwheel_sh", 45, -156),
          AttachInOrder(kOverBack, {"spr_kinchronicle_magiccrystal"}),
          MoveTo("spr_kinchronicle_magiccrystal", -8, -200),
          AttachInOrder(kOverBack, {"spr_kinchronicle_ladderwheel"}),
          MoveTo("spr_kinchronicle_ladderwheel", 30, -158),
          InputOff("spr_kinchronicle_note"),
          Hide("anm_kinchronicle_scroll_add2")};
}

// For use_needle this gives use_scroll4 and use_ancestorsblood. A name that is not in kScrollUses
// gives back all three, so its row would wait on every one of them.
std::vector<std::string> OthersOf(const std::string& use) {
  std::vector<std::string> others;
  for (const std::string& e : kScrollUses)
    if (e != use) others.push_back(e);
  return others;
}

// The last of the three plays the scroll's opening, then its art, while the
// crystal and the wheel are laid on it.
Steps ScrollOpening(const std::string& use) {
  // With the needle or the blood last, the scroll's own zone end has already swapped its use
  // animation for the lying scroll. With the scroll itself last, that swap has to happen here,
  // beside the opening.
  EndState along = {Hide("anm_kinchronicle_scroll_add2")};
  if (use == "use_scroll4")
    along = {Hide("anm_kinchronicle_use_scroll"), Show("obj_kinchronicle_scroll"),
             Hide("anm_kinchronicle_scroll_add2")};
  // Taking the operations from the end state keeps the coordinates in one place, so the crystal
  // and the wheel do not jump when the end state follows. Enabling them as pick-ups is left to the
  // zone end.
  EndState laid;
  const EndState open = ScrollOpenZone();
  for (const EndOp& op : open)
    if (op.kind == EndOp::Kind::Attach || op.kind == EndOp::Kind::MoveTo) laid.push_back(op);
  // With just one or two of the three uses done, nothing here plays. Otherwise the hint picture
  // goes first, the opening plays and is hidden, and the art takes its place.
  return {IfAllDone(OthersOf(use),
                    {Set({Hide(kScrollHh)}), Play(kOpenScroll, "aud_scroll_open").With({Set(along)}),
                     Set({Hide(kOpenScroll)}), Play(kArt, "").With({Set(laid)})})};
}

// Builds the row shared by the three scroll uses. The item gives both the event and the sound:
// `scroll4` becomes use_scroll4 and aud_use_scroll4_armory. An empty `anim` adds no animation of
// its own and leaves just the scroll's opening.
UseSpec ChronicleUse(const std::string& item, const std::string& anim, EndState own) {
  const std::string event = "use_" + item;
  EndState zone_end = {WhenAll(OthersOf(event), ScrollOpenZone())};
  // The use's own states stand outside the condition, so they hold after this use even while the
  // other two are still to come.
  zone_end.insert(zone_end.end(), own.begin(), own.end());
  Steps animate;
  if (!anim.empty()) animate.push_back(Play(anim, "aud_use_" + item + "_armory"));
  return {.event = event,
          .zone = kChronicle,
          .zone_end = zone_end,
          .room_end = {WhenAll(OthersOf(event), {Show("spr_armory_kinchronicle_scroll_open"),
                                                 Show("spr_armory_kinchronicle_ball"),
                                                 Show("spr_armory_kinchronicle_wheel")})},
          .animate = animate + ScrollOpening(event),
          .reaction = {.anim = kScrollHh, .sound = "aud_xx_scroll"}};
}

std::vector<UseSpec> ChronicleUses() {
  UseSpec scroll =
      ChronicleUse("scroll4", "anm_kinchronicle_use_scroll",
                   {Hide("anm_kinchronicle_use_scroll"), Show("obj_kinchronicle_scroll")});
  // The needle pricks in its video, then the slot flashes.
  UseSpec needle = ChronicleUse("needle", "", {AtFrame(kNeedleVideo, 125)});
  // This replaces the whole list that ChronicleUse built, so the scroll's opening has to be added
  // again. Without it, a needle used last would show the video and never open the scroll.
  needle.animate = Steps{Video(kNeedleVideo).With({Sfx("audio/levelext/aud_use_needle_armory")}),
                         Fade("spr_kinchronicle_slot_add", {{0, 0}, {0.2, 1}, {0.4, 0}})} +
                   ScrollOpening("use_needle");
  UseSpec blood = ChronicleUse("ancestorsblood", "anm_kinchronicle_use_bottle",
                               {AtFrame("anm_kinchronicle_use_bottle", 999)});
  // Added outside the condition on the other uses, so the bottle appears in the room after the
  // blood is used, with the scroll still closed or not.
  blood.room_end.push_back(Show("spr_armory_kinchronicle_bottle"));
  // The valve comes last: the chronicle's gate gives way to the rings' gate.
  UseSpec valve = {.event = "use_valve4",
                   .zone = kChronicle,
                   .anim = "anm_kinchronicle_use_valve",
                   .room_end = {Show("spr_armory_kinchronicle_valve"), Disable(kChronicleGate),
                                GateOn(kRingsGate)},
                   .then = {Goto("mg_mgthingsofancestors")},
                   .reaction = {.anim = "anm_kinchronicle_valve_hh", .sound = kGlow}};
  return {scroll, needle, valve, blood};
}

// The end of see_tower makes the way to the astral ground usable and lights its focus. The win of
// the rings opens the chronicle's cover in the room and deletes the valve picture that the valve's
// use had shown there.
std::vector<HandlerSpec> StoryHandlers() {
  return {{.event = "see_tower",
           .end = {InputOn("grm_armory_astralground"), Activate("grm_armory_astralground"),
                   Glow("grm_armory_astralground_focus")}},
          {.event = "win_mgthingsofancestors",
           .end = {Delete("spr_armory_kinchronicle_cover"),
                   Show("spr_armory_kinchronicle_cover_open"),
                   Delete("spr_armory_kinchronicle_valve")},
           .while_done = true}};
}

// The scene's event is the one that StoryHandlers answers by opening the way to the astral ground,
// and the scene then goes there itself. Renaming the event means changing it in both places and in
// the open check of Describe.
CutSceneRow Tower() {
  return {.name = kTower,
          .spec = {.event = "see_tower",
                   .video = "vid_armory_tower",
                   .tracks = {{"sfx", "audio/levelext/aud_4totower"}},
                   .fire = true,
                   .ambience = {"audio/levelext/aud_armory_env"}},
          .after_done = {Colour(kRoom, 0.0)},
          .then = {Goto("rm_astralground")}};
}

}  // namespace

// Joins the rows, which find each other by name: `jolting` is what the wheel and the crystal
// start, kTower what the spirit and the weapon start, and get_familycoatofarms is also the reward
// event in RingsRecord. The pending check repeats the tower's condition for the time between the
// spirit's pick-up and see_tower, so that a player who has both items but has not seen the scene
// can still get it when the room opens.
RoomSpec Armory::Describe() {
  return {
      .room = kRoom,
      .ambience = {"audio/levelext/aud_armory_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_stashofancestors",
                      .hint = OpeningHint::AtExit,
                      .task = "task4_11",
                      .then = {Music("audio/aud_danger_1_mus")}},
      .gets = PickUps(),
      .uses = JoinRows(std::vector<UseSpec>{LadderWheel()}, StorageUses(), ChronicleUses()),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .notes = {{.picture = "spr_kinchronicle_note"}},
      .rewards = {{.gate = kRingsGate,
                   .rewards = {{"get_familycoatofarms",
                                "spr_armory_kinchronicle_familycoatofarms"}}}},
      .open_checks = {FirstVisitBlock(),
                      Pending("get_rulersspirit", "see_tower",
                              {IfDone("get_ipritualweapon", {CutScene(kTower)})})},
      .cut_scenes = {Tower()},
      .sequences = {{"jolting", Jolting()}},
      .objects = {"grm_armory_stashofancestors", "grm_armory_stashofancestors_focus",
                  "obj_armory_jolting_root", "obj_rm_armory"},
      .texts = {"bbt_kinchronicle_note", "str_dialog_task_task4_11",
                "str_dialog_task_task4_12"},
  };
}

}  // namespace game::levelext
