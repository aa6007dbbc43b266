#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "support/hud/hints_rig.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::HintsRig;

constexpr const char* kSceneWithHint = "tests/hints/ho_desk";

// The desk scene with the hint of its own finding phase.
class DeskWithHint : public SceneModule {
 public:
  explicit DeskWithHint(std::vector<std::string>* marks) : SceneModule("ho_desk"), marks_(marks) {}
  bool Init() override { return true; }
  std::optional<std::vector<std::string>> CustomHint() override { return *marks_; }

 private:
  std::vector<std::string>* marks_;
};

class HintHoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string>* marks = &marks_;
    rig.rig.platform().modules().Register(kSceneWithHint, [marks] {
      return std::make_unique<DeskWithHint>(marks);
    });
    rig.rig.Run([&] { rig.rig.world().LoadModule(kSceneWithHint); });
    rig.rig.GotoRoom("ho_desk");
    rig.rig.Wait(2.0);
    rig.calls.clear();
  }

  std::vector<std::string> marks_;
  HintsRig rig;
};

// In the finding phase the scene's own hint is marked, the win entry notes
// the hint, and the button discharges even when there is nothing to mark.
TEST_F(HintHoTest, FindingPhaseMarksTheScenesHint) {
  rig.Click(true);
  EXPECT_TRUE(rig.Live().empty());
  EXPECT_TRUE(rig.Discharged());
  EXPECT_EQ(rig.rig.progress().events["win_desk"].hint_clk, true);
  rig.rig.Wait(1.0);
  marks_ = {"spr_desk_pen", "spr_desk_ring"};
  rig.calls.clear();
  rig.Click(true);
  EXPECT_THAT(rig.Live(), ElementsAre("obj_hint_spr_desk_pen", "obj_hint_spr_desk_ring"));
  EXPECT_EQ(rig.rig.scene().ParentName("obj_hint_spr_desk_pen"), "ho_desk");
  EXPECT_TRUE(rig.Discharged());
}

// Deleting the effects there clears their marks too, so the objects can be
// hinted again at once.
TEST_F(HintHoTest, DeletedEffectsCanBeHintedAgain) {
  marks_ = {"spr_desk_pen"};
  rig.Click(true);
  ASSERT_TRUE(rig.Exists("obj_hint_spr_desk_pen"));
  rig.DeleteHintFx();
  EXPECT_FALSE(rig.Exists("obj_hint_spr_desk_pen"));
  EXPECT_FALSE(rig.Marked("spr_desk_pen"));
  rig.rig.Wait(1.0);
  rig.Click(true);
  EXPECT_TRUE(rig.Exists("obj_hint_spr_desk_pen"));
}

}  // namespace
}  // namespace game
