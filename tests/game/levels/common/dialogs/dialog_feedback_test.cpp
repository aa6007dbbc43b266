// Hover glows of dialog controls: fade speed from where the glow stands, the
// hiding at the end of a leave, performance mode, and the hint removal.
#include <gtest/gtest.h>

#include "support/framework/dialogs_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::DialogsRig;

TEST(DialogFeedbackTest, GlowFadesFromWhereItStandsAndHidesAfterLeave) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  const std::string glow = "spr_dialog_common_button_left_focus";
  // Starting halfway leaves only 0.5 to fade, which has to be done in 0.15 s. A fade that always
  // took 0.3 s would stand at about 0.75 by then.
  rig.scene().SetNum(glow, Num::alp, 0.5);
  rig.Action("DialogButtonMouseEnter", Value::array({"dialog_common_button_left"}));
  EXPECT_TRUE(rig.Visible(glow));
  rig.platform().Advance(0.15 + 1e-9);
  EXPECT_NEAR(rig.scene().GetNum(glow, Num::alp), 1.0, 1e-9);
  rig.Action("DialogButtonMouseLeave", Value::array({"dialog_common_button_left"}));
  // The leave starts from a full glow, so it needs the longer wait before the glow is at zero and
  // hidden.
  rig.platform().Advance(0.31);
  EXPECT_EQ(rig.scene().GetNum(glow, Num::alp), 0.0);
  EXPECT_FALSE(rig.Visible(glow));
  EXPECT_EQ(rig.scene().GetNum(glow, Num::active), 0.0);
}

TEST(DialogFeedbackTest, PerformanceModeLeavesAnimatedGlowAlone) {
  DialogsRig rig;
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  rig.scene().Create(platform::ObjectKind::Anim, "anm_dialog_common_button_left_focus",
                     "wnd_dialog_common");
  // Hidden beforehand, so that the hover showing it would be noticed below.
  rig.scene().SetNum("anm_dialog_common_button_left_focus", Num::visible, 0);
  rig.platform().settings().SetPerformanceMode(1);
  rig.Action("DialogButtonMouseEnter", Value::array({"dialog_common_button_left"}));
  rig.Settle();
  // The plain sprite glow still reaches full strength: performance mode holds back just the
  // animated one.
  EXPECT_EQ(rig.scene().GetNum("spr_dialog_common_button_left_focus", Num::alp), 1.0);
  EXPECT_EQ(rig.scene().GetNum("anm_dialog_common_button_left_focus", Num::visible), 0.0);
  // Visibility alone would miss a fade started on the hidden object, so the alpha track is checked
  // too.
  EXPECT_FALSE(rig.platform().tracks().IsPlaying("anm_dialog_common_button_left_focus",
                                                 platform::TrackTarget::Of(Num::alp)));
}

}  // namespace
