// The astral ground's rows: the pedestal and the magic thrones, the latch
// that the two hourglasses open, the ghosts that the two spirits raise and
// the flute and the destroyer drive off, Robert's sphere and dialogue, the
// angry spirit after the whip and the spider, and the ritual weapon that
// opens the portal.
#include "game/levels/common/room_pattern/rows_prelude.h"
#include "game/levels/levelext/rm_astralground/astralground.h"

namespace game::levelext {

namespace {

constexpr const char* kRoom = Astralground::kRoom;
constexpr const char* kPedestal = "zz_pedestal";
constexpr const char* kThrones = "zz_magicthrones";
constexpr const char* kSphereGate = "gmg_astralground_mgrobertssphere";
constexpr const char* kExit = "grm_astralground_timelessness";
constexpr const char* kGlow = "audio/level1/aud_glow";
constexpr const char* kLatch = "anm_pedestal_opn_latch";
constexpr const char* kNote1 = "spr_pedestal_note1";
constexpr const char* kGhost = "anm_magicthrones_static_ghost";
constexpr const char* kUpGhost = "anm_magicthrones_up_ghost";
constexpr const char* kFog = "anm_magicthrones_ghost_fog";
constexpr const char* kRoomSpirits = "anm_astralground_magicthrones_spirits";
constexpr const char* kSpirit = "anm_astralground_spirit";
constexpr const char* kStaticSpirit = "anm_astralground_static_spirit";
constexpr const char* kAngry = "anm_astralground_static";
constexpr const char* kBody = "anm_astralground_body";
constexpr const char* kWeaponPlace = "obj_astralground_use_ritualweapon";
constexpr const char* kVoicePlace = "obj_astralground_loc_voice";
constexpr const char* kSpiritAngry = "spiritangry";

std::vector<ZoneSpec> Zones() {
  // The latch stands closed again once the keeper's spirit is taken.
  return {{.zone = kPedestal,
           .frame = "under_frame",
           .on_open = {IfDone("get_keepersspirit",
                              {Set({FunctionAt(kLatch, "func_closed_latch", 999),
                                    InputOn(kNote1)})})}},
          {.zone = kThrones}};
}

// The spirit takes shape in the room once the flute and the destroyer are
// both gone from the thrones.
EndState SpiritStep() {
  return {WhenAll({"get_defensedestroyer", "get_flute4"},
                  {Hide(kSpirit), Loop(kStaticSpirit), Delete(kRoomSpirits)})};
}

// The second of the flute and the destroyer: the fog takes the ghosts, the
// zone closes and the spirit forms; only then is the event done.
Steps GhostsLeave(const std::string& event, const std::string& other) {
  return {Hook("fire_" + event), Sfx("audio/aud_get_inv_sfx"),
          IfAllDone({other},
                    {Lock(), Set({Hide(kGhost), Show(kFog)}), Play(kFog, "aud_spirits_disappear"),
                     CloseZone(), Set({Hide(kRoomSpirits)}), Play(kSpirit, ""), Unlock(),
                     Set({Hide(kSpirit), Loop(kStaticSpirit)}), MarkDone(event),
                     CheckZone(kThrones), Hook("room_ambience")},
                    {MarkDone(event), CheckZone(kThrones)})};
}

GetSpec GhostGuard(const std::string& item, const std::string& other) {
  GetSpec get = ZoneGet(kThrones, item, {Hide("spr_astralground_magicthrones_" + item)});
  for (const EndOp& op : SpiritStep()) get.room_end.push_back(op);
  get.zone_end = {When(other, {Hide(kGhost)})};
  get.bind = false;
  return get;
}

std::vector<GetSpec> PickUps() {
  std::vector<GetSpec> gets = {
      {.event = "get_sandclock", .pickup = "spr_astralground_sandclock"},
      ZoneGet(kPedestal, "keepersspirit", {}),
      ZoneGet(kPedestal, "whip4", {}),
      ZoneGet(kPedestal, "otherworldspider", {}),
      GhostGuard("defensedestroyer", "get_flute4"),
      CopiedGet(kThrones, "weaponwinding"),
      GhostGuard("flute4", "get_defensedestroyer"),
      {.event = "get_forceps", .pickup = "spr_astralground_forceps", .bind = false},
  };
  // The latch closes over the empty place.
  gets[1].then = {Lock(), PlayFunction(kLatch, "func_closed_latch", "aud_hide_close"), Unlock(),
                  Set({InputOn(kNote1)})};
  gets[2].then = {IfDone("get_otherworldspider", {CloseZone(), Sequence(kSpiritAngry)})};
  gets[3].then = {IfDone("get_whip4", {CloseZone(), Sequence(kSpiritAngry)})};
  return gets;
}

// The two hourglasses: the second opens the latch over the keeper's spirit.
UseSpec Hourglass(const std::string& item, const std::string& side, const std::string& anim,
                  const std::string& other) {
  const std::string glass = "anm_pedestal_hourglass_" + side;
  EndState zone_end = {Loop(glass), Hide(anim), Hide(glass + "_hh")};
  zone_end.push_back(When(other, {AtFrame(kLatch, 999), Enable("spr_pedestal_keepersspirit"),
                                  InputOff(kNote1)}));
  Steps latch = {Play(kLatch, "aud_hide_open4")};
  if (side == "left") latch.insert(latch.begin(), Set({Loop(glass)}));
  return {.event = "use_" + item,
          .zone = kPedestal,
          .anim = anim,
          .hide = {glass + "_hh"},
          .zone_end = zone_end,
          .room_end = {Show("spr_astralground_pedestal_" + item)},
          .animate = {Play(anim, "aud_use_" + item + "_astralground"), IfDone(other, latch)},
          .reaction = {.anim = glass + "_hh",
                       .sound = side == "right" ? "aud_xx_sand_clock" : kGlow}};
}

UseSpec Forceps() {
  return {.event = "use_forceps",
          .zone = kPedestal,
          .zone_end = {AtFrame("anm_pedestal_use_expander", 999),
                       AtFrame("anm_pedestal_use_expander2", 999),
                       Enable("spr_pedestal_whip4"), Enable("spr_pedestal_otherworldspider"),
                       InputOn("spr_pedestal_note2")},
          .room_end = {Show("spr_astralground_pedestal_door_open"),
                       Hide("spr_astralground_pedestal_door_close")},
          .animate = {Play("anm_pedestal_use_expander", "").Along(),
                      Play("anm_pedestal_use_expander2", "aud_use_forceps_astralground")},
          .reaction = {.anim = "anm_pedestal_locker_hh", .sound = "aud_xx_drawer2"}};
}

// The two spirits on their thrones: the second raises the ghosts, which
// guard the flute and the destroyer. A replay after both were taken keeps
// the ghosts gone.
UseSpec Throne(const std::string& item, const std::string& look, const std::string& other) {
  const std::string own = "anm_magicthrones_use_" + look;
  EndState ghosts = {Loop(kGhost)};
  EndState zone_end = {
      Unless(other, {AtFrame(own, 999)}),
      When(other, {Hide(own), Enable("spr_magicthrones_flute4"),
                   Enable("spr_magicthrones_defensedestroyer"), Unless("get_flute4", ghosts),
                   Unless("get_defensedestroyer", ghosts)})};
  const std::string ruler = "spr_astralground_magicthrones_rulersspirit";
  const std::string keeper = "spr_astralground_magicthrones_keepersspirit";
  return {.event = "use_" + item,
          .zone = kThrones,
          .anim = own,
          .zone_end = zone_end,
          .room_end = {Show("spr_astralground_magicthrones_" + item),
                       When(other, {Hide(ruler), Hide(keeper), Show(kRoomSpirits)})},
          .animate = {Play(own, "aud_use_" + item + "_astralground"),
                      IfDone(other, {Set({Hide("anm_magicthrones_use_king"),
                                          Hide("anm_magicthrones_use_spirit"), Show(kUpGhost)}),
                                     Play(kUpGhost, "aud_spirits_appear")})},
          // The weapon winding lying on the other throne comes along.
          .first = {IfDone(other, {Take("get_weaponwinding")})},
          .then = {IfDone(other, {Set({Loop(kGhost), Hide(kUpGhost),
                                       Enable("spr_magicthrones_flute4"),
                                       Enable("spr_magicthrones_defensedestroyer")}),
                                  Say("bbt_magicthrones_ghosts")})},
          .reaction = {.anim = "anm_magicthrones_thrones_hh", .sound = kGlow}};
}

std::vector<UseSpec> Uses() {
  return {
      Hourglass("magicsand", "right", "anm_pedestal_use_sand", "use_sandclock"),
      Hourglass("sandclock", "left", "anm_pedestal_use_hourglass", "use_magicsand"),
      Forceps(),
      Throne("rulersspirit", "king", "use_keepersspirit"),
      Throne("keepersspirit", "spirit", "use_rulersspirit"),
      // The weapon opens the portal; the spirit speaks.
      {.event = "use_ritualweapon",
       .anim = "anm_astralground_use_whip",
       .hide = {kAngry},
       .room_end = {Hide("anm_astralground_use_whip"), Hide(kAngry),
                    Show(Astralground::kPortal), InputOn(kExit), Activate(kExit),
                    Glow("grm_astralground_timelessness_focus")},
       .then = {Say("bbt_astralground_voice_spirit1"),
                Voice("audio/levelext/aud_evil_gloamveil_spirit_1_voc")},
       .reaction = {.anim = "anm_astralground_ritualweapon_hh", .sound = "aud_ritualweapon_hh"}},
      // No animation: the sphere's gate shows and the game opens.
      {.event = "use_defensedestroyer",
       .room_end = {GateOn(kSphereGate)},
       .animate = {Set({})},
       .then = {Goto("mg_mgrobertssphere")},
       .reaction = {.anim = "anm_astralground_defensedestroyer_hh",
                    .sound = "aud_defensedestroyer_hh"}},
  };
}

std::vector<HandlerSpec> StoryHandlers() {
  // A replay reaches the anger after the weapon: the portal then stays.
  return {{.event = "see_spiritangry",
           .end = {Hide(kBody), Hide(kStaticSpirit),
                   Unless("use_ritualweapon", {Loop(kAngry), Enable(kWeaponPlace)})}},
          {.event = "win_mgrobertssphere",
           .end = {Hide("anm_astralground_robert"), Hide("anm_astralground_static_sphere"),
                   Show("anm_astralground_robert_sphere"), Disable(kSphereGate),
                   Show("spr_astralground_broken")},
           .while_done = true},
          // Robert's dialogue starts at the entry after the game; its hint
          // shows him.
          {.event = "dlg_robert3", .hint = ClickHint(kRoom, "obj_astralground_robert3_talk")}};
}

Steps SpiritAngry() {
  return {Lock(),
          Fade(kStaticSpirit, {{0, 1}, {0.2, 0}}).Along(),
          Fade(kBody, {{0, 0}, {0.2, 1}}).With({Sfx("audio/levelext/aud_see_spirit_angry")}),
          Play(kBody, ""),
          Unlock(),
          Fire("see_spiritangry"),
          Say("bbt_astralground_after_spiritangry"),
          Music("audio/aud_danger_moment1_mus")};
}

// Robert with his sphere hands over the forceps before his dialogue counts
// as done.
DialogueRow Robert() {
  return {.name = "robert3",
          .phrases = {{.pose = "get"}},
          .location = "anm_astralground_robert_sphere",
          .set_event = false,
          .then = {Lock(), Take("get_forceps"), Unlock(), Fire("dlg_robert3"),
                   Say("bbt_astralground_dlg_robert3"), KeyTask("task4_14"),
                   Music("audio/aud_tension2_mus")}};
}

BindSpec LocationVoice() {
  return {kVoicePlace,
          {MarkDone("clk_astralground"), Say("bbt_astralground_voice_robert3"),
           Voice("audio/levelext/aud_robert_3_voc"), Music("audio/aud_danger_3_mus"),
           Set({Delete(kVoicePlace)})}};
}

std::vector<OpenCheck> OpenChecks() {
  return {FirstVisitBlock(),
          Pending("opn_astralground", "clk_astralground", {Set({InputOn(kVoicePlace)})}),
          Pending("win_mgrobertssphere", "dlg_robert3", {Dialogue("robert3")}),
          Pending("get_whip4", "see_spiritangry",
                  {IfDone("get_otherworldspider", {Sequence(kSpiritAngry)})})};
}

}  // namespace

RoomSpec Astralground::Describe() {
  return {
      .room = kRoom,
      // The monster's loop plays after the defense destroyer and the flute are taken.
      .ambience_by_event = AmbienceRow{.base = {"audio/levelext/aud_astralground_env"},
                                       .loops = {{.sound = "audio/levelext/aud_monster_env",
                                                  .after = {"get_defensedestroyer", "get_flute4"},
                                                  .in_expedition = false}}},
      .zones = Zones(),
      .first_visit = {.from = "rm_armory",
                      .hint = OpeningHint::AtExit,
                      .text = "bbt_astralground_open",
                      .task = "task4_13",
                      .closes = {"rm_stashofancestors", "rm_armory"}},
      .gets = PickUps(),
      .uses = Uses(),
      .use_reactions = true,
      .handlers = StoryHandlers(),
      .notes = {{.picture = kNote1}, {.picture = "spr_pedestal_note2"}},
      .binds = {{"spr_magicthrones_defensedestroyer",
                 GhostsLeave("get_defensedestroyer", "get_flute4")},
                {"spr_magicthrones_flute4", GhostsLeave("get_flute4", "get_defensedestroyer")},
                LocationVoice()},
      .collectibles = {.piece = PieceSpec{.number = 21,
                                          .zone = kPedestal,
                                          .room_end = {Delete(
                                              "spr_astralground_pedestal_collect2")}}},
      .open_checks = OpenChecks(),
      // Once spoken, the location voice is gone at every entry.
      .pre_open = {IfDone("clk_astralground", {Set({Delete(kVoicePlace)})})},
      // The opened portal, without its animation.
      .expedition_gates = {{.object = Astralground::kPortal, .shut = GateShut::Gone}},
      .dialogues = {Robert()},
      .sequences = {{kSpiritAngry, SpiritAngry()}},
      .objects = {"grm_astralground_armory", "grm_astralground_armory_focus",
                  "spr_astralground_magicthrones_defensedestroyer",
                  "spr_astralground_magicthrones_flute4"},
      .events = {"opn_timelessness"},
      .texts = {"bbt_pedestal_note1", "bbt_pedestal_note2", "str_dialog_task_task4_13",
                "str_dialog_task_task4_14"},
  };
}

}  // namespace game::levelext
