// The hall's tables: zones, pick-ups, uses, reactions, the ivy click, the
// story events' handlers and the checks of Open.
#include <string>
#include <vector>

#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kThickets = "zz_thickets";
constexpr const char* kThrones = "zz_thrones";
constexpr const char* kFresco = "zz_fresco";
constexpr const char* kSkeleton = "zz_skeleton";
// One inventory item stands for the throne's pieces: the three get_thronefragment rows and
// use_thronefragment33 all name it, since it cannot be told from their event names.
constexpr const char* kFragments = "inv_thronefragment33";
constexpr const char* kKeysReaction = "anm_fresco_keys_hh";
constexpr const char* kLockGate = "gmg_abandonedhall_mglock";
constexpr const char* kKitchenExit = "grm_abandonedhall_castlekitchen";
constexpr const char* kSceneGate = "gho_abandonedhall_hospiritsvictim";

// The zone's half of the finished ritual, with RitualPicture as the room's half. Ritual puts both
// under a test of the other two uses, so neither shows after the first or second.
EndState Fire() { return {AtFrame("anm_skeleton_fire_livecoal", 300)}; }

EndState RitualPicture() {
  return {Show("spr_abandonedhall_skeleton_add_livecoal"),
          Show("spr_abandonedhall_skeleton_eyes_add"),
          Show("spr_abandonedhall_skeleton_over_skeleton"),
          Show("spr_abandonedhall_skeleton_red_add_under_skelet")};
}

// Nested tests: the other two ritual uses are both done.
EndOp WhenBoth(const std::string& a, const std::string& b, EndState then) {
  return When(a, {When(b, std::move(then))});
}

// The mirror shows the ivy's reflection only until the knife takes it.
EndState IvyEnd() {
  // The click row and the clk_ivy handler both use this list, so the room and the skeleton's zone
  // end alike. It enables the way to the fresco zone and the door's click object, and removes the
  // ivy with its animation and light.
  return {Enable("gzz_abandonedhall_fresco"),
          Enable("obj_abandonedhall_clk_door"),
          Hide("spr_skeleton_reflection1"),
          Unless("use_tableknife", {Show("spr_skeleton_reflection2")}),
          Delete("obj_abandonedhall_clk_ivy"),
          Delete("anm_abandonedhall_clk_ivy"),
          Delete("anm_abandonedhall_light_ivy")};
}

}  // namespace

// The event lists mirror the tables: each get and use row of a zone has its event here, so a row
// that is added, renamed or moved to another zone needs the same change in this list.
std::vector<ZoneSpec> AbandonedHall::Zones() {
  return {
      {.zone = kThickets,
       .events = {"get_pieceoffabric", "get_thronefragment33", "get_tilelivingdeath", "get_file",
                  "get_casketkernel", "use_skeletonhand", "use_scepter"},
       .piece = 2},
      {.zone = kThrones,
       .events = {"get_tableknife", "get_starskey", "get_bearsblueeye", "use_thronefragment33"}},
      {.zone = kFresco,
       .events = {"get_scepter", "get_thronefragment23", "use_sunkey", "use_tableknife",
                  "use_starskey"}},
      {.zone = kSkeleton,
       .events = {"get_thronefragment13", "use_allseeingsolution2", "use_pieceoffabric",
                  "use_tilelivingdeath", "use_chalk", "use_livecoal"},
       .hooks = {.Open = [this] { SkeletonZoneOpened(); }, .Close = [] {}}},
  };
}

// get_thronefragment33 and get_tilelivingdeath have no room_end, because use_scepter takes both
// and deletes a room picture itself. get_file and get_casketkernel name each other in linked, so
// the pair has to be kept on both rows. Their room_end deletes the pictures ending in _2, which
// use_skeletonhand shows in place of the first ones.
std::vector<GetSpec> AbandonedHall::PickUps() {
  return {
      {.event = "get_pieceoffabric",
       .zone = kThickets,
       .pickup = "spr_thickets_pieceoffabric",
       .room_end = {Delete("spr_abandonedhall_thickets_pieceoffabric")}},
      {.event = "get_thronefragment33",
       .zone = kThickets,
       .pickup = "spr_thickets_thronefragment33",
       .item = kFragments},
      {.event = "get_tilelivingdeath", .zone = kThickets, .pickup = "spr_thickets_tilelivingdeath"},
      {.event = "get_file",
       .zone = kThickets,
       .pickup = "spr_thickets_file",
       .zone_end = {Delete("spr_thickets_file_sh")},
       .room_end = {Delete("spr_abandonedhall_thickets_file_2")},
       .linked = "get_casketkernel"},
      {.event = "get_casketkernel",
       .zone = kThickets,
       .pickup = "spr_thickets_casketkernel",
       .zone_end = {Delete("spr_thickets_casketkernel_sh")},
       .room_end = {Delete("spr_abandonedhall_thickets_casketkernel_2")},
       .linked = "get_file"},
      {.event = "get_tableknife",
       .zone = kThrones,
       .pickup = "spr_thrones_tableknife",
       .room_end = {Delete("spr_abandonedhall_thrones_knife")}},
      {.event = "get_starskey",
       .zone = kThrones,
       .pickup = "spr_thrones_starskey",
       .room_end = {Delete("spr_abandonedhall_thrones_key")}},
      {.event = "get_bearsblueeye",
       .zone = kThrones,
       .pickup = "spr_thrones_bearsblueeye",
       .room_end = {Delete("spr_abandonedhall_thrones_eyes")}},
      {.event = "get_scepter",
       .zone = kFresco,
       .pickup = "spr_fresco_scepter",
       .zone_end = {Delete("spr_fresco_sh_scepter")},
       .room_end = {Delete("spr_abandonedhall_fresco_scepter")}},
      {.event = "get_thronefragment23",
       .zone = kFresco,
       .pickup = "spr_fresco_thronefragment23",
       .item = kFragments,
       .zone_end = {Delete("spr_fresco_sh_thronefragment23")},
       .room_end = {Delete("spr_abandonedhall_fresco_thronefragment23")}},
      {.event = "get_thronefragment13",
       .zone = kSkeleton,
       .pickup = "spr_skeleton_thronefragment13",
       .item = kFragments,
       .room_end = {Delete("spr_abandonedhall_skeleton_pump")}},
  };
}

// A use frees what its place held back: zone_end enables the pick-ups and deletes the reaction
// animation and the place, so a spent place no longer answers. use_scepter goes a step further and
// takes its two finds through Gets, whereas the file and the kernel wait for a click. The star key
// freed at the throne is one of the two that the fresco door needs.
std::vector<UseSpec> AbandonedHall::ThicketsAndThronesUses() {
  return {
      {.event = "use_skeletonhand",
       .zone = kThickets,
       .hide = {"anm_thickets_skeletonhand_hh"},
       .zone_end = {AtFrame("anm_thickets_use_skeletonhand", 999), Enable("spr_thickets_file"),
                    Enable("spr_thickets_casketkernel"), Delete("anm_thickets_skeletonhand_hh"),
                    Delete("obj_thickets_use_skeletonhand")},
       .room_end = {Hide("spr_abandonedhall_thickets_casketkernel"),
                    Hide("spr_abandonedhall_thickets_file"),
                    Show("spr_abandonedhall_thickets_casketkernel_2"),
                    Show("spr_abandonedhall_thickets_file_2")},
       .before =
           [this] {
             // The reaction animation stops taking input and being active ahead of the use;
             // zone_end deletes it later.
             platform::SceneGraph& scene = world().platform().scene();
             scene.SetNum("anm_thickets_skeletonhand_hh", platform::Num::input, 0.0);
             scene.SetNum("anm_thickets_skeletonhand_hh", platform::Num::active, 0.0);
           }},
      {.event = "use_scepter",
       .zone = kThickets,
       .hide = {"anm_thickets_scepter_hh"},
       .zone_end = {AtFrame("anm_thickets_use_scepter", 300),
                    Enable("spr_thickets_thronefragment33"), Enable("spr_thickets_tilelivingdeath"),
                    Delete("anm_thickets_scepter_hh"), Delete("obj_thickets_use_scepter")},
       .room_end = {Delete("spr_abandonedhall_thickets_inv_2")},
       .then = Gets({"get_thronefragment33", "get_tilelivingdeath"})},
      {.event = "use_thronefragment33",
       .zone = kThrones,
       .item = kFragments,
       .hide = {"anm_thrones_thronefragment33_hh"},
       .zone_end = {AtFrame("anm_thrones_use_thronefragment33", 300),
                    Enable("spr_thrones_starskey"), Enable("spr_thrones_bearsblueeye"),
                    Delete("anm_thrones_thronefragment33_hh"),
                    Delete("obj_thrones_use_thronefragment33")},
       .room_end = {Delete("spr_abandonedhall_thrones_tron_close"),
                    Show("spr_abandonedhall_thrones_tron_open")}},
  };
}

// Whichever key goes in second opens the way to the lock game.
UseSpec AbandonedHall::Key(const std::string& event, const std::string& other) {
  // Drops the four characters of "use_", so "use_sunkey" gives "sunkey"; an event shorter than
  // that would make substr throw.
  const std::string bare = event.substr(4);
  const std::string add = bare == "sunkey" ? "spr_fresco_add_2" : "spr_fresco_add_1";
  // The names follow from the event: use_sunkey gives anm_fresco_use_sunkey and
  // obj_fresco_use_sunkey. The two keys share one reaction animation, so it is deleted only when
  // the other key is in as well; going with the first key, it would be missing at the second
  // place. The gate and the room's key picture wait for the same test.
  return {.event = event,
          .zone = kFresco,
          .zone_end = {AtFrame("anm_fresco_" + event, 300), Hide(add),
                       Delete("obj_fresco_" + event), When(other, {Delete(kKeysReaction)})},
          .room_end = {When(other, {GateOn(kLockGate), Show("spr_abandonedhall_fresco_key"),
                                    Delete("obj_abandonedhall_clk_door")})},
          .then = [this, other] {
            // False after the first key, so the player stays; true after the second. The lambda
            // holds a copy of other, because the reference parameter may be gone by the time it
            // runs.
            if (Done(other)) hubs().cmn.GotoRoom("mg_mglock", std::nullopt, std::nullopt);
          }};
}

// The two calls of Key name each other, which leaves the order of the keys free. The knife frees
// the scepter and a throne fragment, and hides spr_skeleton_reflection2; IvyEnd tests
// use_tableknife so as not to show that reflection again afterwards.
std::vector<UseSpec> AbandonedHall::FrescoUses() {
  return {
      Key("use_sunkey", "use_starskey"),
      {.event = "use_tableknife",
       .zone = kFresco,
       .hide = {"anm_fresco_tableknife_hh"},
       .zone_end = {AtFrame("anm_fresco_use_tableknife", 999), Enable("spr_fresco_scepter"),
                    Enable("spr_fresco_thronefragment23"), Hide("spr_skeleton_reflection2"),
                    Delete("spr_skeleton_reflection1"), Delete("anm_fresco_tableknife_hh"),
                    Delete("obj_fresco_use_tableknife")},
       .room_end = {Show("spr_abandonedhall_fresco_cloth2"), Hide("spr_abandonedhall_fresco_cloth"),
                    Hide("spr_abandonedhall_skeleton_reflection_fresco_2")}},
      Key("use_starskey", "use_sunkey"),
  };
}

// Builds one row of the ritual, whose three uses may come in any order. hidden is the reaction
// animation to take away and room_pic the picture to show in the room; either may be empty and
// then adds nothing, as with use_livecoal, which passes both empty.
UseSpec AbandonedHall::Ritual(const std::string& event, const std::string& hidden,
                              const std::string& room_pic) {
  // The event must be one of the three names, which leaves exactly two others for the tests below:
  // use_chalk gives use_tilelivingdeath and use_livecoal. Comparing with a std::string goes by
  // content, not by pointer.
  std::vector<std::string> others;
  for (const char* e : {"use_tilelivingdeath", "use_chalk", "use_livecoal"})
    if (e != event) others.emplace_back(e);
  const std::string bare = event.substr(4);
  EndState zone_end = {AtFrame("anm_skeleton_" + event, 300), Delete("obj_skeleton_" + event)};
  if (!hidden.empty()) zone_end.push_back(Delete(hidden));
  // Once all three uses are done this test holds in each of their rows, so the picture does not
  // depend on which came last.
  zone_end.push_back(WhenBoth(others[0], others[1], Fire()));
  EndState room_end;
  if (!room_pic.empty()) room_end.push_back(Show(room_pic));
  room_end.push_back(WhenBoth(others[0], others[1], RitualPicture()));
  return {.event = event,
          .zone = kSkeleton,
          .hide = hidden.empty() ? std::vector<std::string>{} : std::vector<std::string>{hidden},
          .zone_end = std::move(zone_end),
          .room_end = std::move(room_end),
          .animate = RitualStage(event),
          .then = [this] {
            if (RitualReady()) RiseSkeleton();
          }};
}

// The cloth and the solution work on the same mirror in turn: use_pieceoffabric removes the dirt
// and shows the first reflection, use_allseeingsolution2 changes the room's reflection to the
// second and begins the sight. The solution's event ends in 2 but its item and sound do not, so
// these names are written out. keep_item leaves the solution with the player.
std::vector<UseSpec> AbandonedHall::SkeletonUses() {
  return {
      {.event = "use_allseeingsolution2",
       .zone = kSkeleton,
       .item = "inv_allseeingsolution",
       .place = "obj_skeleton_use_allseeingsolution2",
       .anim = "anm_skeleton_use_allseeingsolution2",
       .sound = "aud_use_allseeingsolution_abandonedhall",
       .hide = {"anm_skeleton_allseeingsolution_hh"},
       .keep_item = true,
       // The sight's end takes the animation away before a reload opens the zone.
       .zone_end = {Unless("see_magicalsight",
                           {AtFrame("anm_skeleton_use_allseeingsolution2", 300)}),
                    Delete("anm_skeleton_mirror_hh"),
                    Delete("obj_skeleton_use_allseeingsolution2")},
       .room_end = {Hide("spr_abandonedhall_skeleton_reflection_fresco_1"),
                    Show("spr_abandonedhall_skeleton_reflection_fresco_2")},
       .then =
           [this] {
             MagicalSight();
             hubs().common.CloseSubRoom();
           },
       .refuse = "dirty_mirror"},
      {.event = "use_pieceoffabric",
       .zone = kSkeleton,
       .hide = {"spr_skeleton_mirror_hh_dirt"},
       .zone_end = {Show("spr_skeleton_reflection1"), Delete("anm_skeleton_use_pieceoffabric"),
                    Delete("spr_skeleton_mirror_hh_dirt"),
                    Delete("obj_skeleton_use_pieceoffabric")},
       .room_end = {Hide("spr_abandonedhall_skeleton_dirt_mirror"),
                    Show("spr_abandonedhall_skeleton_reflection_fresco_1")}},
      Ritual("use_tilelivingdeath", "anm_skeleton_tilelivingdeath_hh",
             "spr_abandonedhall_skeleton_over_wall"),
      Ritual("use_chalk", "anm_skeleton_chalk_hh", "spr_abandonedhall_skeleton_circle"),
      Ritual("use_livecoal", "", ""),
  };
}

std::vector<ReactionSpec> AbandonedHall::Reactions() const {
  // The text comes from the place by a change of prefix: obj_thickets_use_scepter gives
  // bbt_thickets_use_scepter. A new row therefore needs its text under the derived name.
  const auto row = [](std::string place, std::string anim, std::string sound) {
    const std::string text = "bbt_" + place.substr(4);
    return ReactionSpec{.place = place, .anim = anim, .sound = sound, .text = text};
  };
  // Chalk and live coal have no rows, since Describe binds their places to RitualReaction. The two
  // keys share one animation, and so do the two uses at the mirror.
  std::vector<ReactionSpec> rows = {
      row("obj_thickets_use_skeletonhand", "anm_thickets_skeletonhand_hh", "aud_xx_root"),
      row("obj_thickets_use_scepter", "anm_thickets_scepter_hh", "aud_scepter_hh"),
      row("obj_thrones_use_thronefragment33", "anm_thrones_thronefragment33_hh", "aud_glow"),
      row("obj_fresco_use_sunkey", kKeysReaction, "aud_glow"),
      row("obj_fresco_use_tableknife", "anm_fresco_tableknife_hh", "aud_xx_holders"),
      row("obj_fresco_use_starskey", kKeysReaction, "aud_glow"),
      row("obj_skeleton_use_allseeingsolution2", "anm_skeleton_mirror_hh", "aud_glow"),
      row("obj_skeleton_use_pieceoffabric", "anm_skeleton_mirror_hh", "aud_glow"),
      row("obj_skeleton_use_tilelivingdeath", "anm_skeleton_tilelivingdeath_hh", "aud_glow"),
  };
  return rows;
}

// bind is false because Describe binds the same object to ClickIvy; the row supplies the end state
// and the hint.
std::vector<ClickSpec> AbandonedHall::Clicks() {
  return {{.event = "clk_ivy",
           .place = "obj_abandonedhall_clk_ivy",
           .room_end = IvyEnd(),
           .hint_obj = "obj_abandonedhall_clk_ivy",
           .bind = false}};
}

// Lists what the story events leave behind. see_magicalsight turns on the ivy's input and shows
// its light, and clk_ivy later removes both objects. The two win events test themselves with When,
// so their ends wait until the game is won. win_mglock replaces the lock's gate with the exit to
// the kitchen; dlg_martha switches on the gate that win_hospiritsvictim deletes.
std::vector<HandlerSpec> AbandonedHall::StoryHandlers() const {
  return {
      {.event = "clk_ivy", .owner = kSkeleton, .end = IvyEnd()},
      {.event = "see_enter", .end = {Delete("anm_abandonedhall_enter")}},
      {.event = "see_skeletonrats",
       .end = {Delete("vid_skeleton_rats"), Delete("vid_abandonedhall_skeleton_rats")}},
      {.event = "see_magicalsight",
       .end = {InputOn("obj_abandonedhall_clk_ivy"), Show("anm_abandonedhall_light_ivy"),
               Delete("anm_skeleton_use_allseeingsolution2")}},
      {.event = "see_riseskeleton",
       .end = {Delete("anm_abandonedhall_get_up"), Delete("anm_abandonedhall_sceleton"),
               Show("anm_abandonedhall_static")}},
      {.event = "dlg_martha", .end = {GateOn(kSceneGate)}},
      {.event = "win_hospiritsvictim",
       .end = {When("win_hospiritsvictim",
                    {Delete(kSceneGate), Delete("spr_abandonedhall_ho_back"),
                     Delete("spr_abandonedhall_ho_obj"), Delete("spr_abandonedhall_ho_hand"),
                     Delete("spr_abandonedhall_ho_hand2")})}},
      {.event = "win_mglock",
       .end = {When("win_mglock", {Delete(kLockGate), GateOn(kKitchenExit),
                                   Show("spr_abandonedhall_fresco_door_open"),
                                   Hide("spr_abandonedhall_fresco_door_closed"),
                                   Glow("grm_abandonedhall_castlekitchen_focus")})}},
  };
}

// Lets a story step that was broken off go on when the room opens, by pairing an event with the
// one that follows it. The coal may have gone in before the tile or the chalk, so use_livecoal
// alone does not prove the ritual complete and RitualReady decides. The win_mglock row names no
// following event.
std::vector<OpenCheck> AbandonedHall::OpenChecks() {
  return {FirstVisitBlock(), Pending("win_mglock", "", [this] { Tutorial("tutorial_location"); }),
          Pending("use_livecoal", "see_riseskeleton",
                  [this] {
                    if (RitualReady()) RiseSkeleton();
                  }),
          Pending("see_riseskeleton", "dlg_martha", [this] { Martha(); }),
          Pending("use_allseeingsolution2", "see_magicalsight", [this] { MagicalSight(); })};
}

// Gathers the tables into one spec. Its handlers capture this, so the room has to outlive them.
// The binds cover the places that the tables leave out: the ivy, whose click row has bind false,
// and the chalk and the coal, which have no reaction row.
RoomSpec AbandonedHall::Describe() {
  std::vector<UseSpec> uses = ThicketsAndThronesUses();
  // The returned vector lives until the loop ends, so its rows can be moved out.
  for (UseSpec& use : FrescoUses()) uses.push_back(std::move(use));
  for (UseSpec& use : SkeletonUses()) uses.push_back(std::move(use));
  return {
      .room = kRoom,
      .ambience = {"audio/level1/aud_abandonedhall_env"},
      .zones = Zones(),
      .first_visit = {.from = "rm_mediumsstudy",
                      .task = "task1_7",
                      .end = {Delete("grm_abandonedhall_mediumsstudy"), MapLock("mediumsstudy")},
                      .then = [this] { Entrance(); }},
      .gets = PickUps(),
      .uses = std::move(uses),
      .reactions = Reactions(),
      .clicks = Clicks(),
      .handlers = StoryHandlers(),
      .binds = {{"obj_abandonedhall_clk_ivy", [this] { ClickIvy(); }},
                {"obj_skeleton_use_chalk", [this] { RitualReaction("chalk"); }},
                {"obj_skeleton_use_livecoal", [this] { RitualReaction("livecoal"); }}},
      .piece = PieceSpec{.number = 2,
                         .zone = kThickets,
                         .room_end = {Delete("spr_thickets_collect2_patch"),
                                      Delete("spr_abandonedhall_thickets_collect2")}},
      .open_checks = OpenChecks(),
      .objects = {"anm_abandonedhall_enter", "anm_abandonedhall_light_ivy",
                  "anm_abandonedhall_anim_arm", "anm_abandonedhall_clk_ivy",
                  "anm_abandonedhall_get_up", "anm_abandonedhall_sceleton",
                  "anm_skeleton_fire_livecoal", "anm_skeleton_chalk_hh", "anm_skeleton_livecoal_hh",
                  "vid_skeleton_magicalsight", "vid_skeleton_rats", "spr_thronefragment13",
                  "spr_thronefragment23", "spr_thronefragment33", "dlg_abandonedhall_martha",
                  "vid_abandonedhall_martha_1", "grm_abandonedhall_mediumsstudy",
                  "grm_mediumsstudy_abandonedhall", "grm_abandonedhall_castlekitchen_focus"},
      .events = {"see_enter", "see_skeletonrats", "see_magicalsight", "see_riseskeleton",
                 "dlg_martha", "win_mglock", "win_hospiritsvictim"},
      .texts = {"bbt_abandonedhall_open", "bbt_skeleton_rats",
                "bbt_skeleton_allseeingsolution_after", "bbt_abandonedhall_ivy",
                "bbt_skeleton_tilelivingdeath_after", "bbt_skeleton_riseskeleton",
                "bbt_skeleton_use_allseeingsolution", "bbt_skeleton_use_chalk_1",
                "bbt_skeleton_use_chalk_2", "bbt_skeleton_use_livecoal_1",
                "bbt_skeleton_use_livecoal_2", "str_abandonedhall_martha_1"},
  };
}

}  // namespace game::level1
