// Chapter 3's shipped walkthrough file against its inventory module; the
// rules every chapter's file keeps are checked over the catalogue.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level3/level3_inv/level3_inv_module.h"
#include "game/levels/level3/level3_table.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

// Both ways, for each composite item the module holds: each step and the
// result has a row in the item's window, and each row there is one of them.
TEST(Level3WalkthroughTest, TheCompositeWindowRowsMatchTheInventoryModule) {
  testing_support::ChapterRig rig(level3::Level3Spec());
  rig.NewProfile();
  rig.Start();
  auto* inventory = rig.world().FindAs<level3::Level3InvModule>("level3_inv");
  ASSERT_NE(inventory, nullptr);
  std::set<std::string> from_module;
  std::set<std::string> windows;
  for (const auto& [item, entry] : inventory->deploy_inventory) {
    windows.insert("inv_" + item);
    for (const std::string& step : entry.events) from_module.insert("inv_" + item + " " + step);
    from_module.insert("inv_" + item + " " + entry.result);
  }
  const WalkthroughTable table =
      testing_support::WalkthroughReader().Read(HOG_SOURCE_ASSETS, WalkthroughFileOf("level3"));
  ASSERT_TRUE(table.Ok());
  std::set<std::string> from_rows;
  std::set<std::string> module_events;
  for (const std::string& line : from_module) module_events.insert(line.substr(line.find(' ') + 1));
  for (const ProgressRow& row : table.rows)
    if (windows.contains(row.place) || module_events.contains(row.event))
      from_rows.insert(row.place + " " + row.event);
  EXPECT_EQ(from_rows, from_module);
}

}  // namespace
}  // namespace game
