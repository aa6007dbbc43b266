// The replay guard stands in for the menu world's missing inventory for the
// length of a hook, and every entry it replaced is back when it ends.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/content/replay_guard.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_rig.h"

namespace {

using game::EventHandler;
using game::InventoryAddOptions;
using game::ReplayGuard;
using game::World;
using testing_support::MenuRig;

// Counts what reaches the entries that stood before the guard. An owner is kept as an optional, so
// a missing owner can be told from an empty name.
struct Spies {
  int added = 0;
  int removed = 0;
  std::vector<std::optional<std::string>> owners;
};

// Must run before a guard is made, so that these lambdas are the entries the guard keeps and puts
// back. They hold spies by reference.
void Spy(World& w, Spies& spies) {
  w.hubs().interface.InventoryItemAdd = [&spies](const std::string&, const InventoryAddOptions&) {
    ++spies.added;
  };
  w.hubs().interface.InventoryItemRemove = [&spies](const std::string&) { ++spies.removed; };
  w.hubs().cmn.AddSubscriber = [&spies](const std::string&, EventHandler,
                                        std::optional<std::string> owner) {
    spies.owners.push_back(std::move(owner));
  };
}

TEST(ReplayGuard, AGrantOnlyDropsItsFlyingObjectUntilTheGuardEnds) {
  // The spies outlive the rig, whose world keeps calling them.
  Spies spies;
  MenuRig rig;
  rig.Run([&spies](World& w) {
    Spy(w, spies);
    platform::SceneGraph& scene = w.platform().scene();
    ASSERT_TRUE(scene.Create(platform::ObjectKind::Spr, "spr_flying", platform::roots::kHudLayer));
    {
      const ReplayGuard guard(w, {});
      w.hubs().interface.InventoryItemAdd("inv_key", {.object = std::string("spr_flying")});
      w.hubs().interface.InventoryItemRemove("inv_key");
      w.hubs().cmn.AddSubscriber(
          "get_key", [] {}, std::string("rm_hall"));
    }
    EXPECT_FALSE(scene.Exists("spr_flying"));
    EXPECT_EQ(spies.added, 0);
    EXPECT_EQ(spies.removed, 0);
    EXPECT_EQ(spies.owners, (std::vector<std::optional<std::string>>{"rm_hall"}))
        << "without `instant` subscriptions keep their owner";
    // The same two calls, now after the guard's scope, reach the spies again: each count goes from
    // 0 to 1, which shows that both entries were put back.
    w.hubs().interface.InventoryItemAdd("inv_key", {});
    w.hubs().interface.InventoryItemRemove("inv_key");
    EXPECT_EQ(spies.added, 1);
    EXPECT_EQ(spies.removed, 1);
  });
}

TEST(ReplayGuard, InstantSubscriptionsReachTheKeptEntryWithNoOwner) {
  Spies spies;
  MenuRig rig;
  rig.Run([&spies](World& w) {
    Spy(w, spies);
    {
      const ReplayGuard guard(w, {.instant = true});
      w.hubs().cmn.AddSubscriber(
          "get_key", [] {}, std::string("rm_hall"));
    }
    // Repeating the call without a guard keeps the owner, so owners holds nullopt from the guarded
    // call and then "rm_hall" from this one.
    w.hubs().cmn.AddSubscriber(
        "get_key", [] {}, std::string("rm_hall"));
    EXPECT_EQ(spies.owners,
              (std::vector<std::optional<std::string>>{std::nullopt, std::string("rm_hall")}));
  });
}

}  // namespace
