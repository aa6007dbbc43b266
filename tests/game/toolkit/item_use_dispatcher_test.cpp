// The toolkit's item-use dispatcher on the fixture chapter: items dropped
// from the real inventory bar onto gates, use places and extra reactions.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/hud/item_use_rig.h"
#include "support/platform/log_lines.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ItemUseRig;

// Builds the step record that the tests register. The item is fixed to inv_key, so a test has to
// hand out that same item. An empty zz makes the step belong to the room, and gate names the
// object whose drop leads into the zone.
game::HintRecord Use(const char* room, const char* place, std::optional<std::string> zz = {},
                     std::optional<std::string> gate = {}) {
  game::HintRecord r;
  r.room = room;
  r.inv_obj = "inv_key";
  r.use_place = place;
  r.zz = std::move(zz);
  r.zz_gate = std::move(gate);
  return r;
}

// Writes the done flag straight into the progress record. The step's operation does not run, so
// rig.uses stays empty and only the dispatcher's reading of progress is tested.
void Done(ItemUseRig& rig, const std::string& event) {
  rig.rig.world().record().progress["std"].events[event].done = 1;
}

// Each row sets up one situation, drops inv_key once on target and states the three outcomes:
// operations run, zones open afterwards and wrong-use sounds. A row with empty uses, empty zones
// and wrong 0 means something else consumed the drop, here an extra reaction.
TEST(ItemUseDispatcher, DropsFindTheirStepGateOrReaction) {
  struct Case {
    const char* what;
    std::function<void(ItemUseRig&)> setup;
    const char* target;
    std::vector<std::string> uses;
    std::vector<std::string> zones;
    int wrong;
  };
  // Later rows call this lambda through a reference capture, so it must be declared before the
  // table and outlive the loop that runs the rows.
  const auto gate_record = [](ItemUseRig& r) {
    r.Record("use_letter", Use("rm_uses", "spr_cabinet_letter", "zz_cabinet", "gzz_hall_cabinet"));
  };
  const std::vector<Case> cases = {
      {"a drop on the gate opens the zone where the item is needed",
       gate_record,
       "gzz_hall_cabinet",
       {},
       {"zz_cabinet"},
       0},
      {"with the gate lock the same drop travels nowhere",
       [&](ItemUseRig& r) {
         // The accessor returns a reference, so assigning through it sets the lock inside the
         // toolkit. With travel barred the gate drop has no other match and counts as a wrong use.
         gate_record(r);
         r.toolkit().UseItemGotoZzLock() = true;
       },
       "gzz_hall_cabinet",
       {},
       {},
       1},
      {"a gate whose use place takes no input does not travel",
       [&](ItemUseRig& r) {
         // The gate stays clickable here. Only the use place inside the zone loses its input,
         // which shows that the dispatcher looks at the final target before it opens the zone.
         gate_record(r);
         r.rig.scene().SetNum("spr_cabinet_letter", platform::Num::input, 0);
       },
       "gzz_hall_cabinet",
       {},
       {},
       1},
      {"a zone step dropped on while no zone is open is a wrong use",
       [](ItemUseRig& r) { r.Record("use_letter", Use("rm_uses", "spr_hall_vase", "zz_cabinet")); },
       "spr_hall_vase",
       {},
       {},
       1},
      {"the same zone step inside its zone runs",
       [](ItemUseRig& r) {
         r.Record("use_letter", Use("rm_uses", "spr_cabinet_letter", "zz_cabinet"));
         // The zone is open before the drop and is still expected open afterwards: running a zone
         // step does not close its zone.
         r.OpenZone("zz_cabinet");
       },
       "spr_cabinet_letter",
       {"rm_uses.use_letter inv_key"},
       {"zz_cabinet"},
       0},
      {"a room step runs on a drop anywhere",
       [](ItemUseRig& r) { r.Record("use_letter", Use("rm_uses", "spr_hall_vase")); },
       "spr_hall_vase",
       {"rm_uses.use_letter inv_key"},
       {},
       0},
      {"a mini-game step runs the mini-game's operation",
       [](ItemUseRig& r) { r.Record("use_gear", Use("rm_hall", "spr_hall_vase", "mg_uses")); },
       "spr_hall_vase",
       {"mg_uses.use_gear inv_key"},
       {},
       0},
      {"a mini-game step is a wrong use while a zone is open",
       [](ItemUseRig& r) {
         // The record's room is rm_hall while its zz field names the mini-game. An open zone rules
         // such a step out, even though the place dropped on lies in that zone.
         r.Record("use_gear", Use("rm_hall", "spr_cabinet_letter", "mg_uses"));
         r.OpenZone("zz_cabinet");
       },
       "spr_cabinet_letter",
       {},
       {"zz_cabinet"},
       1},
      {"of two matching steps the earlier in the walkthrough runs",
       [](ItemUseRig& r) {
         // use_coin is registered first, yet use_letter is expected to run. The order comes from
         // the walkthrough and not from the order of registration.
         r.Record("use_coin", Use("rm_uses", "spr_hall_vase"));
         r.Record("use_letter", Use("rm_uses", "spr_hall_vase"));
       },
       "spr_hall_vase",
       {"rm_uses.use_letter inv_key"},
       {},
       0},
      {"a done step falls through to the extra reactions",
       [](ItemUseRig& r) {
         r.Record("use_letter", Use("rm_uses", "spr_hall_vase"));
         Done(r, "use_letter");
         // The first entry names another place and must be skipped. Reactions are matched by the
         // place dropped on, so the second entry answers and no wrong-use sound is heard.
         r.inventory().use_add["inv_key"] = {{"spr_hall_key", {"bbt_key"}, {}},
                                             {"spr_hall_vase", {"bbt_vase"}, {}}};
       },
       "spr_hall_vase",
       {},
       {},
       0},
      {"a done step without an extra reaction is a wrong use",
       [](ItemUseRig& r) {
         // Same start as the row above but with no use_add entry, which leaves the wrong use as
         // the last resort.
         r.Record("use_letter", Use("rm_uses", "spr_hall_vase"));
         Done(r, "use_letter");
       },
       "spr_hall_vase",
       {},
       {},
       1},
  };
  // A fresh rig per row keeps sounds, texts and open zones from leaking into the next row's
  // counts.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemUseRig rig;
    c.setup(rig);
    rig.Give("inv_key");
    ASSERT_TRUE(rig.Drop("inv_key", c.target));
    // Gives the item time to fly back. Reading the bar straight after the drop could miss it.
    rig.rig.Wait(1.5);
    EXPECT_EQ(rig.uses, c.uses);
    EXPECT_EQ(rig.OpenZones(), c.zones);
    EXPECT_EQ(rig.WrongSounds(), c.wrong);
    if (c.wrong > 0) {
      // Only the prefix is compared, so any text of the wrong-use family satisfies the row.
      EXPECT_THAT(rig.texts, Contains(::testing::StartsWith("bbt_wrongapply_")));
    }
    // No step took the item: it flew back into the bar.
    EXPECT_EQ(rig.rig.Items(), std::vector<std::string>{"inv_key"});
  }
}

// No step is recorded, so each drop goes straight to the use_add list. The three drops cover a
// text, a callable and an entry that holds neither.
TEST(ItemUseDispatcher, ExtraReactionsShowTheirTextOrRunTheirOperation) {
  ItemUseRig rig;
  int ran = 0;
  // Two entries share spr_hall_vase. The first match wins, so the callable runs and bbt_never must
  // not appear.
  rig.inventory().use_add["inv_key"] = {
      {"spr_hall_key", {std::string("bbt_key_here")}, {}},
      {"spr_hall_vase", {std::function<void()>([&ran] { ++ran; })}, {}},
      {"spr_hall_vase", {std::string("bbt_never")}, {}},
      {"gzz_hall_cabinet", {}, {}},
  };
  rig.Give("inv_key");
  ASSERT_TRUE(rig.Drop("inv_key", "spr_hall_key"));
  rig.rig.Wait(1.5);
  ASSERT_TRUE(rig.Drop("inv_key", "spr_hall_vase"));
  rig.rig.Wait(1.5);
  // ElementsAre demands the exact list, which also proves that the second vase entry stayed
  // silent.
  EXPECT_THAT(rig.texts, ElementsAre("bbt_key_here"));
  EXPECT_EQ(ran, 1);
  // A reaction of neither kind is a content fault: traced, and the drop ends.
  ASSERT_TRUE(rig.Drop("inv_key", "gzz_hall_cabinet"));
  EXPECT_EQ(test_support::CountLogLines(rig.rig.platform().log(),
                                        "wrong reaction in use_add of level_inv"),
            1);
  // Counted over all three drops: an entry without a usable reaction still counts as found and
  // does not turn into a wrong use.
  EXPECT_EQ(rig.WrongSounds(), 0);
  EXPECT_THAT(rig.OpenZones(), IsEmpty());
}

// Checks what a successful use leaves behind, and that the same drop is refused once the step is
// done.
TEST(ItemUseDispatcher, RecordsTheStepRunAndPausesALoopedItemVideo) {
  ItemUseRig rig;
  platform::SceneGraph& scene = rig.rig.scene();
  rig.Record("use_letter", Use("rm_uses", "spr_hall_vase"));
  rig.Give("inv_key");
  // The item's looped video and its sparkle, as content may give them.
  rig.rig.Run([&] {
    scene.Create(platform::ObjectKind::Vid, "vid_key_glow", "inv_key");
    scene.Create(platform::ObjectKind::PartSys, "fx_key", "inv_key");
    scene.SetNum("fx_key", platform::Num::active, 1);
    // Marks the item itself as looped. The video and particle children are created first, so the
    // drop finds the complete set.
    scene.SetNum("inv_key", platform::Num::looped, 1);
  });
  ASSERT_TRUE(rig.Drop("inv_key", "spr_hall_vase"));
  EXPECT_EQ(rig.toolkit().UseItemLastPrg(), "use_letter");
  // Checked without waiting: the sparkle is already off when the drop returns.
  EXPECT_EQ(scene.GetNum("fx_key", platform::Num::active), 0);
  // A done step is never run again.
  Done(rig, "use_letter");
  rig.rig.Wait(1.5);
  ASSERT_TRUE(rig.Drop("inv_key", "spr_hall_vase"));
  // uses accumulates over both drops, so a single entry means the second one ran nothing; it shows
  // up as the one wrong sound instead.
  EXPECT_EQ(rig.uses, std::vector<std::string>{"rm_uses.use_letter inv_key"});
  EXPECT_EQ(rig.WrongSounds(), 1);
}

// Two separate misses are counted together: UseItem called for an item that was not given, and a
// drop on a place that no step names. Each adds one wrong-use sound.
TEST(ItemUseDispatcher, UnknownItemsAndPlacesEndInTheWrongUse) {
  ItemUseRig rig;
  rig.Record("use_letter", Use("rm_uses", "spr_nowhere"));
  rig.rig.Run([&] { rig.toolkit().UseItem("inv_absent"); });
  rig.Give("inv_key");
  ASSERT_TRUE(rig.Drop("inv_key", "spr_hall_vase"));
  EXPECT_THAT(rig.uses, IsEmpty());
  EXPECT_EQ(rig.WrongSounds(), 2);
}

}  // namespace
