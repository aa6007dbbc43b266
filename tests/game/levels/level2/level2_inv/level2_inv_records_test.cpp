// What chapter 2's inventory module publishes at its Init: the
// `deploy_inventory` entries in table order, and a hint record for every
// step and result, pointing into the item's window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level2/level2_inv/level2_inv_chapter.h"
#include "game/levels/level2/level2_inv/level2_inv_module.h"

namespace game {
namespace {

using testing_support::ChapterComposite;
using testing_support::ChapterInvRig;
using namespace testing_support::level2_inv;

TEST(Level2InvRecordsTest, EachItemHasItsEntryAndAHintForEveryStepAndItsResult) {
  ChapterInvRig rig(InvSetup());
  rig.Begin();
  const auto* inv = rig.world().FindAs<level2::Level2InvModule>("level2_inv");
  ASSERT_NE(inv, nullptr);
  // Equal sizes together with the lookup of each item below also rule out an entry that no
  // composite in the table accounts for.
  EXPECT_EQ(inv->deploy_inventory.size(), Composites().size());
  int hints = 0;
  for (const ChapterComposite& c : Composites()) {
    SCOPED_TRACE(c.composite);
    const auto entry = inv->deploy_inventory.find(c.composite);
    ASSERT_NE(entry, inv->deploy_inventory.end());
    std::vector<std::string> steps;
    for (const std::string& part : c.PartNames()) steps.push_back("use_" + part);
    // Whole lists are compared, so the order counts too: the stairs must give use_planks before
    // use_carabiners.
    EXPECT_EQ(entry->second.events, steps);
    EXPECT_EQ(entry->second.result, "get_" + c.Result());
    // What the step and result hints have in common: they point to the window and not to the room
    // where a part was found, and the gate is the composite in the bar.
    const auto in_window = [&](const HintRecord& h) {
      EXPECT_EQ(h.room, "int_deploy_inv");
      EXPECT_EQ(h.zz, "deploy_inv_" + c.composite);
      EXPECT_EQ(h.zz_gate, "inv_" + c.composite);
    };
    for (const std::string& part : c.PartNames()) {
      const std::optional<HintRecord> h = rig.hubs().common_impl.FindHintRecord("use_" + part);
      // An assertion and not an expectation, because the lines after it read through the optional.
      ASSERT_TRUE(h.has_value()) << part;
      EXPECT_EQ(h->type, "use");
      EXPECT_EQ(h->inv_obj, "inv_" + part);
      EXPECT_EQ(h->use_place, "obj_" + c.composite + "_use_" + part);
      in_window(*h);
      ++hints;
    }
    const std::optional<HintRecord> h = rig.hubs().common_impl.FindHintRecord("get_" + c.Result());
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->type, "get");
    // The same exception as in the composite item tests: the ladder is taken from the planks
    // animation.
    const std::string from = c.composite == "ipoldstairs" ? "anm_ipoldstairs_use_planks"
                                                          : "spr_" + c.composite + "_" + c.Result();
    EXPECT_EQ(h->get_obj, from);
    in_window(*h);
    ++hints;
  }
  // The five items have 2 + 3 + 2 + 2 + 2 = 11 steps, and five results make 16. The fixed number
  // notices a part or an item dropped from the table, which the loop alone would pass over.
  EXPECT_EQ(hints, 16);
}

}  // namespace
}  // namespace game
