#pragma once
// A small room on the shared room pattern, for the pattern's tests: the
// workshop, with the bench zone (a pick-up with its shadow, a use with its
// reaction, the box the use uncovers, puzzle piece 2 and a note), a pick-up
// and a use in the room view, the two uses' joint, a click that starts a
// video cut-scene, a two-part gear, the collectible and a lathe's rewards;
// on the bench, three knobs turned in the order 3, 1, 2 open a drawer; a
// cupboard whose reaction redraws it; the film tints its screen; the
// counter's win shows its sign once won.
// Hooks journal what they see.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "support/chapter/fixture_chapter.h"

namespace testing_support {

struct WorkshopRow {
  const char* event;
  std::vector<std::string> prerequisites;
};

inline const std::vector<WorkshopRow> kWorkshopRows = {
    {"opn_workshop", {""}},
    {"get_hammer", {"opn_workshop"}},
    {"get_nail", {"opn_workshop"}},
    {"use_hammer", {"get_hammer", "get_nail"}},
    {"get_box", {"use_hammer"}},
    {"get_collect2_obj_2", {"opn_workshop"}},
    {"use_nail", {"get_nail"}},
    {"clk_lamp", {"opn_workshop"}},
    {"see_film", {"clk_lamp"}},
    {"opn_hall", {""}},
    {"win_counter", {"opn_workshop"}},
    {"get_gear12", {"opn_workshop"}},
    {"get_gear22", {"opn_workshop"}},
    {"get_collect_item_1_1", {"opn_workshop"}},
    {"get_bolt", {"opn_workshop"}},
    {"get_key", {"opn_workshop"}},
    {"clk_knobs", {"opn_workshop"}},
    {"clk_stamp", {"clk_lamp"}},
    {"see_afterstamp", {"clk_stamp"}},
};

// A test's change to the workshop's rows (a form tried on its objects).
using WorkshopTweak = std::function<void(game::RoomSpec&)>;

class WorkshopRoom : public game::RoomBase {
 public:
  static constexpr const char* kPath = "assets/levels/level1/rm_workshop/mod_workshop";
  explicit WorkshopRoom(ChapterJournal& journal, WorkshopTweak tweak = {})
      : RoomBase("rm_workshop"), journal_(journal), tweak_(std::move(tweak)) {
    AddHook("bench_open", [this] { Note("zz_bench.Open"); });
    AddHook("film_end", [this] { Note("see_film end"); });
  }

  bool Skip(const std::string& event) override {
    Note("Skip " + event);
    return false;
  }

 protected:
  game::RoomSpec Describe() override {
    game::RoomSpec spec = Rows();
    if (tweak_) tweak_(spec);
    return spec;
  }

 private:
  game::RoomSpec Rows() {
    using namespace game;
    using namespace game::steps;
    return {
        .room = "rm_workshop",
        .ambience = {"audio/level1/aud_workshop_env"},
        .zones = {{.zone = "zz_bench",
                   .events = {"get_hammer", "use_hammer", "get_box"},
                   .on_open = {Hook("bench_open")}}},
        .first_visit = {.from = "rm_hall", .text = "bbt_workshop_open", .task = "task1_1"},
        .gets = {{.event = "get_hammer",
                  .zone = "zz_bench",
                  .pickup = "spr_bench_hammer",
                  .zone_end = {Delete("spr_bench_hammer_sh")},
                  .copy = "hammer"},
                 {.event = "get_nail", .pickup = "spr_workshop_nail"},
                 {.event = "get_box",
                  .zone = "zz_bench",
                  .pickup = "spr_bench_box",
                  .zone_end = {Delete("spr_bench_box")}},
                 {.event = "get_gear12", .pickup = "spr_workshop_gear12", .part = true},
                 {.event = "get_gear22", .pickup = "spr_workshop_gear22", .part = true}},
        .uses = {{.event = "use_hammer",
                  .zone = "zz_bench",
                  .hide = {"anm_bench_hammer_hh"},
                  .zone_end = {AtFrame("anm_bench_use_hammer", 300), Enable("spr_bench_box"),
                               Show("spr_bench_box"), Delete("anm_bench_hammer_hh")},
                  .room_end = {Show("spr_workshop_bench_open")}},
                 {.event = "use_nail",
                  .room_end = {AtFrame("anm_workshop_use_nail", 999)},
                  .reacts = false}},
        // The hammer's place reacts by the naming rule.
        .use_reactions = true,
        // Whichever of the two comes last fills the drawer and the shelf.
        .joints = {{.uses = {"use_hammer", "use_nail"},
                    .zone_end = {Show("spr_bench_drawer")},
                    .room_end = {Show("spr_workshop_shelf")},
                    .then = {Sfx("audio/level1/aud_workshop_both")}}},
        // The bell's text follows the lamp; the ink answers at once until the
        // lamp is lit, then stamps; the roller stamps once the lamp is lit and
        // does nothing once stamped. The cupboard's reaction redraws it while
        // it plays.
        .reactions = {{.place = "obj_workshop_cupboard",
                       .anim = "anm_workshop_cupboard_hh",
                       .text = "",
                       .in_place_of = "spr_workshop_cupboard"},
                      {.place = "obj_workshop_use_bell",
                       .anim = "anm_workshop_clk_lamp",
                       .text_after = TextOnceDone{"clk_lamp", "bbt_workshop_use_bell_2"}},
                      {.place = "obj_workshop_use_ink",
                       .at_once = true,
                       .cases = {{.done = {"clk_lamp"}, .click = "clk_stamp"}}},
                      {.place = "obj_workshop_use_roller",
                       .anim = "anm_workshop_clk_lamp",
                       .cases = {{.done = {"clk_stamp"}},
                                 {.done = {"clk_lamp"}, .click = "clk_stamp", .parents = true}}}},
        .clicks = {{.event = "clk_lamp",
                    .place = "obj_workshop_clk_lamp",
                    .anim = "anm_workshop_clk_lamp",
                    .sound = "aud_clk_lamp",
                    .room_end = {Delete("obj_workshop_clk_lamp"),
                                 AtFrame("anm_workshop_clk_lamp", 29)},
                    .then = {CutScene("film")},
                    .hint_place = "obj_workshop_clk_lamp"},
                   {.event = "clk_stamp",
                    .place = "obj_workshop_use_ink",
                    .anim = "anm_workshop_stamp",
                    .sound = "aud_clk_stamp",
                    .function = "stamp",
                    .room_end = {LoopFunction("anm_workshop_stamp", "idle")},
                    .then = {MarkDone("see_afterstamp")},
                    .bind = false}},
        .ordered_clicks = {{.event = "clk_knobs",
                            .zone = "zz_bench",
                            .live_after = "opn_workshop",
                            .target = "obj_bench_clk_knobs",
                            .lit = {"spr_bench_knob_1", "spr_bench_knob_2", "spr_bench_knob_3"},
                            .order = {3, 1, 2},
                            .places = {{20, -110},
                                       {-80, -110, platform::Rect{-20, -20, 40, 40}},
                                       {-30, -110, platform::Rect{-15, -15, 30, 30}}},
                            .decoys = {{"obj_bench_clk_knobs_fake_1", 1},
                                       {"obj_bench_clk_knobs_fake_2", 2}},
                            .switches_off = {2, 0, 1},
                            .sound = "aud_clk_knob",
                            .opening = {Lock(), Play("anm_bench_knobs_open", "aud_knobs_open"),
                                        Unlock()},
                            .zone_end = {AtFrame("anm_bench_knobs_open", 29),
                                         Disable("obj_bench_clk_knobs"),
                                         Disable("obj_bench_clk_knobs_fake_1"),
                                         Disable("obj_bench_clk_knobs_fake_2")}}},
        .handlers = {{.event = "see_film",
                      .end = {Show("spr_workshop_screen"), Tint("spr_workshop_screen", 0.5)}},
                     {.event = "win_counter",
                      .end = {Show("spr_workshop_counter_won")},
                      .while_done = true}},
        .notes = {{.picture = "spr_bench_note"},
                  {.picture = "spr_workshop_sheet",
                   .on_close = {Sfx("audio/aud_sheet_closed"), Say("bbt_workshop_sheet")}}},
        .collectibles = {.piece = PieceSpec{.number = 2, .zone = "zz_bench"},
                         .item = CollectibleSpec{.event = "get_collect_item_1_1"}},
        .rewards = {{.gate = "gmg_workshop_lathe",
                     .rewards = {{"get_bolt", "spr_workshop_lathe_bolt"},
                                 {"get_key", "spr_workshop_lathe_key"}}}},
        .open_checks = {FirstVisitBlock(),
                        Pending("clk_lamp", "see_film", {CutScene("film")})},
        .cut_scenes = {{.name = "film",
                        .spec = {.event = "see_film",
                                 .video = "vid_workshop_film",
                                 .tracks = {{"sfx", "audio/level1/aud_workshop_film"}},
                                 .fire = true,
                                 .ambience = {"audio/level1/aud_workshop_env"}},
                        .then = {Hook("film_end")}}},
    };
  }

  void Note(const std::string& text) { journal_.Add(text, world().platform().Now()); }

  ChapterJournal& journal_;
  WorkshopTweak tweak_;
};

}  // namespace testing_support
