/*
 * Runs object pools made by Pool.New inside a toolkit world and judges them by object names, scene
 * parents and log text. A pool keeps its free objects under its own root, and an object taken from
 * a preset with an owner hangs under that owner, so the parent shows whether such an object is
 * free or in use. The fixture registers one preset with an owner and one without, and the tests
 * take, return, delay and destroy through the same handle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

constexpr const char* kRoot = "obj_common_impl_pool_root_fx";

class LdImplPool : public ::testing::Test {
 protected:
  LdImplPool() {
    w.Make(platform::ObjectKind::Obj, "owner");
    pool = w.ld().Pool.New("fx");
    pool->obj_new("burst", "spr", {.owner = "owner", .set = Value{{"alp", 0.5}}});
    pool->obj_new("loose", "spr", {.set = Value::object()});
  }
  // Numbers start at 1 and run separately for each preset, so Name("burst", 2) is
  // obj_common_impl_pool_root_fx_burst_2.
  std::string Name(const std::string& preset, int n) {
    return std::string(kRoot) + "_" + preset + "_" + std::to_string(n);
  }
  std::string Parent(const std::string& obj) { return w.scene().ParentName(obj); }

  ToolkitWorld w;
  game::PoolPtr pool;
};

TEST_F(LdImplPool, NewRefusesATakenNameUntilDestroyed) {
  EXPECT_TRUE(w.scene().Exists(kRoot));
  EXPECT_EQ(w.ld().Pool.New("fx"), nullptr);
  EXPECT_TRUE(w.log().Contains("ERROR: Pool.New >> fx EXIST!!!"));
  w.ld().Pool.Destroy("fx", true);
  EXPECT_FALSE(w.scene().Exists(kRoot));
  EXPECT_NE(w.ld().Pool.New("fx"), nullptr);
}

TEST_F(LdImplPool, HandsOutCreatesOnDemandAndReusesLastReturned) {
  const auto first = pool->obj_get("burst", std::nullopt);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, Name("burst", 1));
  EXPECT_EQ(Parent(*first), "owner");
  EXPECT_DOUBLE_EQ(w.scene().GetNum(*first, platform::Num::alp), 0.5);
  // Puts burst_2 in the free list. The request for three then lacks two, so burst_3 and burst_4
  // are added, and taking from the end gives 4, 3, 2.
  pool->obj_prepare("burst", 1);
  const auto three = pool->objs_get("burst", 3, std::nullopt);
  EXPECT_EQ(three, (std::vector<std::string>{Name("burst", 4), Name("burst", 3),
                                             Name("burst", 2)}));
  // burst_2 goes back before burst_1, so burst_1 must come out first.
  pool->obj_put(three[2], std::nullopt);
  pool->obj_put(*first, std::nullopt);
  EXPECT_EQ(Parent(*first), kRoot);
  EXPECT_EQ(pool->obj_get("burst", std::nullopt), *first);
  EXPECT_EQ(pool->obj_get("burst", std::nullopt), three[2]);
  // One made on demand, one prepared and two for the batch make four; returning and reusing add
  // none.
  EXPECT_EQ(pool->objs_created().size(), 4u);

  // Without an owner a reused object stays under the root.
  const auto loose = pool->obj_get("loose", std::nullopt);
  pool->obj_put(*loose, std::nullopt);
  EXPECT_EQ(pool->obj_get("loose", std::nullopt), loose);
  EXPECT_EQ(Parent(*loose), kRoot);
}

TEST_F(LdImplPool, DelayedReturnsOnTheClock) {
  const auto obj = pool->obj_get("burst", 5.0);
  EXPECT_TRUE(w.scene().Exists("tmr_" + *obj));
  // 4.9 and then 0.2 step across the 5 second delay, which shows the return happens neither early
  // nor late.
  w.platform->Advance(4.9);
  EXPECT_EQ(Parent(*obj), "owner");
  w.platform->Advance(0.2);
  EXPECT_EQ(Parent(*obj), kRoot);

  const auto list = pool->objs_get("burst", 2, std::nullopt);
  pool->objs_put(list, 1.0);
  // A batch has one timer, named after its first object with a double underscore.
  EXPECT_TRUE(w.scene().Exists("tmr__" + list[0]));
  w.platform->Advance(1.1);
  for (const auto& o : list) EXPECT_EQ(Parent(o), kRoot);
}

TEST_F(LdImplPool, UniqueGroupsAreHeldUntilReleased) {
  const Value a = pool->unique_get("burst", {.unique = "glow", .hold = true, .count = 2});
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(pool->unique_get("burst", {.unique = "glow", .hold = true, .count = 5}), a);
  EXPECT_EQ(pool->unique_get("burst", {.unique = "glow"}), a);
  // A count without hold bypasses the held group and gets new objects, while the call above with
  // neither still finds the held one.
  const Value fresh = pool->unique_get("burst", {.unique = "glow", .count = 2});
  EXPECT_NE(fresh, a);
  // With true the held group stays out; the call with false is what sends it back to the root.
  pool->unique_put(a, true);
  EXPECT_EQ(Parent(a[0].get<std::string>()), "owner");
  pool->unique_put(a, false);
  EXPECT_EQ(Parent(a[0].get<std::string>()), kRoot);
  const Value single = pool->unique_get("burst", {});
  EXPECT_TRUE(single.is_string());
}

TEST_F(LdImplPool, DestroyKeepsObjectsInUseUntilTheyComeBack) {
  const auto used = pool->obj_get("burst", std::nullopt);
  const auto loose = pool->obj_get("loose", std::nullopt);
  pool->obj_put(*loose, std::nullopt);
  const auto reused = pool->obj_get("loose", std::nullopt);  // still under the root
  pool->obj_prepare("burst", 1);
  // The reused loose object still hangs under the root here, so it must not go down with the root.
  pool->destroy(false);
  EXPECT_FALSE(w.scene().Exists(Name("burst", 2)));
  EXPECT_FALSE(w.scene().Exists(kRoot));
  EXPECT_TRUE(w.scene().Exists(*used));
  EXPECT_TRUE(w.scene().Exists(*reused));
  EXPECT_FALSE(pool->obj_get("burst", std::nullopt));
  // With its pool gone, a returned object is deleted instead of being kept for reuse.
  pool->obj_put(*used, std::nullopt);
  EXPECT_FALSE(w.scene().Exists(*used));
  pool->destroy(true);  // a destroyed pool's destroy does nothing
  EXPECT_NE(w.ld().Pool.New("fx"), nullptr);
}

TEST_F(LdImplPool, ShowStateCountsFreeObjects) {
  game::PoolPtr p = w.ld().Pool.New("state");
  p->obj_new("item", "spr", {.set = Value::object()});
  p->obj_prepare("item", 3);
  p->obj_get("item", std::nullopt);
  p->show_state();
  EXPECT_TRUE(w.log().Contains(platform::TraceLine("2\n\titem created=3 pooled=2\n")));
}

}  // namespace
