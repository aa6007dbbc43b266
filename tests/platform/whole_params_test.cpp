// Parameters read as whole numbers hold only values their readers can take,
// whatever a setter is given.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim_player.h"
#include "platform/invoker.h"
#include "platform/particles.h"
#include "platform/scene_graph.h"

namespace platform {
namespace {

// Covers one whole-valued parameter on each of three object kinds: align on text, frame on an
// animation, blend on a particle system. They are written through scene setters or a player and
// read back from the scene, where the clamped value must already be stored.
class WholeParamsTest : public ::testing::Test {
 protected:
  Lifetime lifetime;
  Log log;
  Invoker invoker{lifetime, log};
  SceneGraph scene{log};
  AnimPlayer anims{scene, invoker};
  ParticlePlayer particles{scene};

  void SetUp() override {
    scene.Create(ObjectKind::Txt, "txt_a", roots::kLevel);
    scene.Create(ObjectKind::Anim, "anim_a", roots::kLevel);
    scene.Create(ObjectKind::PartSys, "partsys_a", roots::kLevel);
  }
};

TEST_F(WholeParamsTest, SettersClampToTheRange) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    Value given;
    double align, frame, blend;
  };
  // Ranges are 0 to 2 for align and blend, 0 to 1000000 for frame. Text is read as a number first,
  // so "1e300" hits the top, while "nan" becomes 0. Clamping does not round: 1.5 stays 1.5.
  const std::vector<Case> cases = {
      {3e9, 2, 1000000, 2}, {-3e9, 0, 0, 0},  {kInf, 2, 1000000, 2},
      {-kInf, 0, 0, 0},     {"nan", 0, 0, 0}, {"1e300", 2, 1000000, 2},
      {1, 1, 1, 1},         {true, 1, 1, 1},  {1.5, 1.5, 1.5, 1.5},
  };
  for (const Case& c : cases) {
    const std::string label = c.given.dump();
    scene.SetParam("txt_a", "align", c.given);
    scene.SetParams("anim_a", {{"frame", c.given}});
    scene.SetParam("partsys_a", "blend", c.given);
    EXPECT_DOUBLE_EQ(scene.GetNum("txt_a", Num::align), c.align) << label;
    EXPECT_DOUBLE_EQ(scene.GetNum("anim_a", Num::frame), c.frame) << label;
    EXPECT_DOUBLE_EQ(scene.GetNum("partsys_a", Num::blend), c.blend) << label;
  }
  // Parameters that are not whole-valued keep what they are given.
  scene.SetNum("txt_a", Num::pos_x, 3e9);
  EXPECT_DOUBLE_EQ(scene.GetNum("txt_a", Num::pos_x), 3e9);
}

TEST_F(WholeParamsTest, ReadersTakeWhatTheSettersLeft) {
  scene.SetParams("txt_a", {{"align", 3e9}, {"text", "far right"}, {"font_size", 10}});
  const std::optional<Rect> bounds = scene.DrawnBounds("txt_a");
  ASSERT_TRUE(bounds);
  // align 3e9 was stored as 2, so the text ends at its own origin and starts one width to the
  // left.
  EXPECT_DOUBLE_EQ(bounds->x, -bounds->w);  // right-aligned

  ASSERT_TRUE(particles.SetBlend("partsys_a", std::numeric_limits<int>::max()));
  EXPECT_DOUBLE_EQ(scene.GetNum("partsys_a", Num::blend), 2);

  scene.SetNum("anim_a", Num::frame, 1e300);
  // 1e300 was cut on the way in, so Reverse finds a frame that fits a whole number.
  ASSERT_TRUE(anims.Reverse("anim_a"));
  EXPECT_DOUBLE_EQ(scene.GetNum("anim_a", Num::frame), 1000000);

  Object* copy = scene.Clone("txt_a", "_copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_DOUBLE_EQ(copy->Get(Num::align), 2);
}

}  // namespace
}  // namespace platform
