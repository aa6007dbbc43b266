// The hideout rebuilt from progress: the oven's gate waiting for its puzzle
// piece, the ambience each closing chooses, and the room as saved games
// leave it, one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_hideout/hideout_setup.h"
#include "support/room/room_test_base.h"

namespace {

using testing_support::HideoutSetup;
using testing_support::RoomChapterRig;
using testing_support::hideout::kOpened;


class HideoutReloadTest : public testing_support::RoomTestBase {
 protected:
  void Saved(const std::vector<std::string>& done) {
    rig.BeginSaved(done);
    Record(rig);
  }
  RoomChapterRig rig{HideoutSetup()};
};

TEST_F(HideoutReloadTest, TheOvensGateWaitsForPieceTwentyThree) {
  // Latch, key and compass base are all done, so the collectible is the only thing still holding
  // the gate.
  Saved({kOpened, "get_latch4", "use_latch4", "get_cabinetkey", "get_ipcompassbase"});
  EXPECT_TRUE(rig.Exists("gzz_hideout_oven"));
  // The piece is drawn twice, once in the room picture and once inside the zone under another
  // name. Taking the zone's one must remove both, or the room would go on showing a piece already
  // collected.
  EXPECT_TRUE(rig.Exists("spr_hideout_oven_collect2"));
  rig.OpenZone("oven");
  EXPECT_EQ(rig.Plays("aud_zz_fire_env"), 0) << "the latch is in";
  ASSERT_TRUE(rig.Click("spr_oven_collect2", 2.0));
  EXPECT_TRUE(rig.IsDone("get_collect2_obj_23"));
  EXPECT_FALSE(rig.Exists("gzz_hideout_oven"));
  EXPECT_FALSE(rig.Exists("spr_oven_collect2"));
  EXPECT_FALSE(rig.Exists("spr_hideout_oven_collect2"));
  EXPECT_FALSE(rig.OpenZoneName().has_value()) << "the finished oven closes";
}

// One row holds the events done, the zone to open and close, and the sound paths expected at each
// step. An empty on_close, like an empty on_open, stands for no new set.
struct AmbienceCase {
  std::string name;
  std::vector<std::string> done;
  std::string zone;
  std::vector<std::string> on_open;  // empty: the set stays as it was
  std::vector<std::string> on_close;
};

TEST_F(HideoutReloadTest, EachClosingChoosesTheAmbienceByProgress) {
  const std::string room = "audio/levelext/aud_hideout_env";
  const std::string fire = "audio/levelext/aud_rm_fire_env";
  const std::string oven = "audio/levelext/aud_rm_oven_lowpass_env";
  const std::string monster = "audio/levelext/aud_cute_monster_env";
  const std::string books = "audio/levelext/aud_zz_evil_books_env";
  // The rows isolate what decides the set on closing: use_latch4 turns the open fire into the
  // muffled oven sound, and get_conductor drops the monster. The library changes the set only
  // after its book is awake, so before that both lists are empty.
  const std::vector<AmbienceCase> cases = {
      {"oven before the latch", {kOpened}, "oven",
       {room, "audio/levelext/aud_zz_fire_env"}, {room, fire, monster}},
      {"oven after the latch", {kOpened, "get_latch4", "use_latch4"}, "oven", {}, {room, oven, monster}},
      {"oven with the conductor taken", {kOpened, "get_latch4", "use_latch4", "get_conductor"}, "oven",
       {}, {room, oven}},
      {"library before the awakening", {kOpened, "see_chainedlibraryeyes"}, "chainedlibrary", {}, {}},
      {"library awake",
       {kOpened, "see_chainedlibraryeyes", "get_lock4", "get_flaskofwater", "see_chainedlibrarybook"},
       "chainedlibrary", {room, books}, {room, fire, monster}},
      {"library closed by its buckle",
       {kOpened, "see_chainedlibraryeyes", "get_lock4", "get_flaskofwater", "see_chainedlibrarybook",
        "use_latch4", "use_bookbuckle33"},
       "chainedlibrary", {}, {room, oven, monster}},
  };
  for (const AmbienceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A rig for each row keeps progress from leaking between them; the fixture's own rig is not
    // started in this test.
    RoomChapterRig each{HideoutSetup()};
    each.BeginSaved(c.done);
    std::vector<std::vector<std::string>> sets;
    // EnvPlay is replaced after BeginSaved, so the set chosen on entering the room is not
    // recorded. Only the zone's opening and closing can fill the list.
    each.Run([&] {
      each.hubs().common_impl.EnvPlay = [&](const std::vector<std::string>& paths,
                                            const game::EnvPlayOptions&) { sets.push_back(paths); };
    });
    each.OpenZone(c.zone);
    // Only the last set is compared, as it is the one left playing. No call at all counts as an
    // empty list, which matches rows such as the library before the awakening.
    EXPECT_EQ(sets.empty() ? std::vector<std::string>{} : sets.back(), c.on_open);
    // Cleared so that a closing which plays nothing is not credited with the set from the opening.
    sets.clear();
    each.CloseZone();
    EXPECT_EQ(sets.empty() ? std::vector<std::string>{} : sets.back(), c.on_close);
  }
}

// Events in started have begun without being done. The takes field is compared only when exists is
// true, so in rows for a removed object its false has no effect.
struct ReloadCase {
  std::string name;
  std::vector<std::string> done;
  std::vector<std::string> started;
  std::string object;
  bool takes;
  bool exists = true;
};

TEST_F(HideoutReloadTest, ASavedGameRebuildsTheRoomAsPlayLeftIt) {
  // Existing and taking clicks are separate states: after one mirror use the way on is in the
  // scene but takes no click, while a won book scene has its object removed altogether.
  const std::vector<ReloadCase> cases = {
      {"one mirror use: the way on stays hidden", {kOpened, "use_pieceofglass33"}, {},
       "grm_hideout_brokenastralsquare", false},
      {"both mirror uses", {kOpened, "use_pieceofglass33", "use_conductor"}, {},
       "grm_hideout_brokenastralsquare", true},
      {"the book open, its scene only started", {kOpened, "clk_openbook"}, {"win_hoknowledge"},
       "gho_hideout_hoknowledge", true},
      {"the book's scene won", {kOpened, "clk_openbook", "win_hoknowledge"}, {},
       "gho_hideout_hoknowledge", false, false},
      {"the buckle taken: the creature leaves the room picture", {kOpened, "get_bookbuckle13"}, {},
       "anm_hideout_creaturecorner_conductor", false, false},
      {"the gatekeeper taken before the bird", {kOpened, "use_otherworldcage", "get_gatekeeper"}, {},
       "obj_creaturecorner_otherworldbird", true},
      {"the room's own collectible", {kOpened, "get_collect_item_4_3"}, {}, "spr_hideout_collect_patch",
       false, false},
  };
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoomChapterRig each{HideoutSetup()};
    // Marks the started events in the saved record before play begins. Only start is set and done
    // is left alone, which is how the book's scene can be open but not won.
    each.BeginSaved(c.done, [&c](game::ProfileRecord& record) {
      for (const std::string& e : c.started) record.progress["ext"].events[e].start = 1;
    });
    // Objects with this prefix belong to the zone and are looked up with it open. The conductor's
    // animation in the room picture begins with "anm_hideout" and is therefore checked from the
    // room.
    if (c.object.starts_with("obj_creaturecorner")) each.OpenZone("creaturecorner");
    EXPECT_EQ(each.Exists(c.object), c.exists);
    if (c.exists) {
      EXPECT_EQ(each.Takes(c.object), c.takes);
    }
    EXPECT_EQ(each.LogCount("rm_hideout: no object"), 0);
  }
}

}  // namespace
