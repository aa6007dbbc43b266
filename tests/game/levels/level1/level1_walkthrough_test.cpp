// Chapter 1's shipped walkthrough file against its inventory module; the
// rules every chapter's file keeps are checked over the catalogue.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/level1_table.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

struct ShippedWalkthrough {
  WalkthroughTable table =
      testing_support::WalkthroughReader().Read(HOG_SOURCE_ASSETS, WalkthroughFileOf("level1"));
};

// Rule 4 both ways: each step and result of a composite item has a row in
// its window, and each row in a window is a step or the result of its item.
TEST(Level1WalkthroughTest, TheCompositeWindowRowsMatchTheInventoryModule) {
  testing_support::ChapterRig rig(level1::Level1Spec());
  rig.NewProfile();
  rig.Start();
  auto* inventory = rig.world().FindAs<level1::Level1InvModule>("level1_inv");
  ASSERT_NE(inventory, nullptr);
  ASSERT_EQ(inventory->deploy_inventory.size(), 6u);
  std::set<std::string> from_module;
  for (const auto& [item, entry] : inventory->deploy_inventory) {
    for (const std::string& step : entry.events) from_module.insert("inv_" + item + " " + step);
    from_module.insert("inv_" + item + " " + entry.result);
  }
  ShippedWalkthrough w;
  std::set<std::string> from_rows;
  for (const ProgressRow& row : w.table.rows)
    if (row.place.starts_with("inv_")) from_rows.insert(row.place + " " + row.event);
  EXPECT_EQ(from_rows, from_module);
}

}  // namespace
}  // namespace game
