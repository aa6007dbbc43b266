/*
 * Checks the player that starts, stops and ages particle systems held in a scene graph. The
 * player's calls go by object name, and their effects are read back both from the player and from
 * the scene object, which holds the playing flag, resource, blend and mask. Time moves only
 * through the fixture's Tick, so ages can be worked out from the number of ticks.
 */
#include "platform/particles.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sixty steps make one second, so 30 ticks age a running system by 0.5.
constexpr double kDt = 1.0 / 60.0;

class ParticlePlayerTest : public ::testing::Test {
 protected:
  Log log;
  SceneGraph scene{log};
  ParticlePlayer particles{scene};

  // The system hangs under obj_room so that a test can switch off or delete it through its parent.
  void SetUp() override {
    scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
    scene.Create(ObjectKind::PartSys, "fx_glint", "obj_room");
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) particles.Tick(kDt);
  }
};

TEST_F(ParticlePlayerTest, StartStopRestartKeepStateOnTheObject) {
  ASSERT_TRUE(particles.Start("fx_glint"));
  EXPECT_TRUE(particles.IsPlaying("fx_glint"));
  EXPECT_DOUBLE_EQ(scene.GetNum("fx_glint", Num::playing), 1);
  EXPECT_DOUBLE_EQ(particles.Age("fx_glint"), 0.0);  // no time passes inside Start
  Tick(30);
  EXPECT_NEAR(particles.Age("fx_glint"), 0.5, 1e-9);
  particles.Start("fx_glint");  // already running: keeps its time
  Tick(30);
  EXPECT_NEAR(particles.Age("fx_glint"), 1.0, 1e-9);
  ASSERT_TRUE(particles.Restart("fx_glint"));
  EXPECT_DOUBLE_EQ(particles.Age("fx_glint"), 0.0);
  ASSERT_TRUE(particles.Stop("fx_glint"));
  EXPECT_FALSE(particles.IsPlaying("fx_glint"));
  EXPECT_DOUBLE_EQ(scene.GetNum("fx_glint", Num::playing), 0);
  // A stopped system must not age: its time went back to 0 and ten more ticks leave it there.
  Tick(10);
  EXPECT_DOUBLE_EQ(particles.Age("fx_glint"), 0.0);
}

TEST_F(ParticlePlayerTest, InactiveSystemStandsStill) {
  particles.Start("fx_glint");
  // Six ticks give 0.1 s. The 60 ticks after the room is switched off would bring it to 1.1 if the
  // parent's state were ignored.
  Tick(6);
  scene.SetNum("obj_room", Num::active, 0);
  Tick(60);
  EXPECT_NEAR(particles.Age("fx_glint"), 0.1, 1e-9);
  // Deleting the room takes the system with it. The age of a missing object reads 0, and the tick
  // after that must cope with a system that vanished while running.
  scene.Delete("obj_room");
  EXPECT_DOUBLE_EQ(particles.Age("fx_glint"), 0.0);
  Tick();
}

TEST_F(ParticlePlayerTest, ResourceBlendAndMask) {
  ASSERT_TRUE(particles.SetResource("fx_glint", "assets/levels/common/fx/inv/fx_flash"));
  ASSERT_TRUE(particles.SetBlend("fx_glint", ParticlePlayer::kBlendAdditive));
  ASSERT_TRUE(particles.SetMask("fx_glint", "spr_mask"));
  // The pointer is kept across the second SetMask, so the cleared mask is seen on the same object.
  const Object* o = scene.Find("fx_glint");
  EXPECT_EQ(o->Get(Str::res), "assets/levels/common/fx/inv/fx_flash");
  EXPECT_DOUBLE_EQ(o->Get(Num::blend), 2);
  EXPECT_EQ(o->mask, "spr_mask");
  particles.SetMask("fx_glint", "");
  EXPECT_TRUE(o->mask.empty());
}

TEST_F(ParticlePlayerTest, RefusesMissingObjectsAndOtherKinds) {
  scene.Create(ObjectKind::Spr, "spr_a", roots::kLevel);
  EXPECT_FALSE(particles.Start("fx_none"));
  EXPECT_FALSE(particles.Start("spr_a"));
  EXPECT_FALSE(particles.SetBlend("spr_a", 2));
  EXPECT_FALSE(particles.IsPlaying("fx_none"));
  // The refused Start must not have set the flag on the sprite.
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_a", Num::playing), 0);
  EXPECT_TRUE(log.Contains("fx_none"));
  EXPECT_TRUE(log.Contains("'spr_a' is not a particle system"));
}

}  // namespace
}  // namespace platform
