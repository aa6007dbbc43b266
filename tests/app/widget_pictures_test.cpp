// What a person sees of the widgets and dialogs without art, drawn headless
// in chapter 1's study: a close-up's close button, the difficulty and
// options dialogs, the strategy guide, the scene-complete dialog and a
// combination window read as words, as the jigsaw toast's close part does.
// With HOG_TEST_PICTURES set, the pictures are written there.
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/interface/int_button_collectibles/collectibles_toast.h"
#include "game/interface/int_button_collectibles2/coins_toast.h"
#include "presenter/screenshot.h"
#include "presenter/text_renderer.h"
#include "support/menu/menu_rig.h"
#include "support/play/play_rig.h"
#include "support/play/play_script_runner.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace widget_pictures {
namespace {

using platform::Rect;
using testing_support::Rgb;

using testing_support::LabelInkWidthOnFirstLine;

class WidgetPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace play = testing_support::play;
    rig.Begin();
    ASSERT_TRUE(
        runner.Run({play::Video(true), play::Click("obj_mediumsstudy_clk_tutorialcheck", 1.0)}));
    for (double t = 0; t < 30 && !rig.TakesClick("obj_int_tutorial_buttons_mid"); t += 0.5)
      rig.Wait(0.5);
    ASSERT_TRUE(runner.Run({play::Tutorial("no")}));
    rig.Wait(2.0);
    ASSERT_TRUE(view.Ok());
  }

  // The picture, kept under `name`; the object reads `words` on its first
  // line, drawn at the label size (none: the picture alone).
  void ExpectReads(const std::string& name, const std::string& object, const std::string& words) {
    SDL_Surface* picture = view.Render();
    ASSERT_NE(picture, nullptr);
    testing_support::KeepPicture(view, name);
    if (words.empty()) return;
    const std::optional<Rect> box = rig.platform().scene().DrawnBounds(object);
    ASSERT_TRUE(box) << object;
    const double wide =
        rig.platform().text().Measure("", presenter::TextRenderer::kLabelSize, words).x;
    EXPECT_NEAR(LabelInkWidthOnFirstLine(picture, *box), wide - 2, 3)
        << object << " should read " << words;
  }

  testing_support::PlayRig rig{
      {.chapter = testing_support::ChapterPlaySetup(testing_support::GameChapter("level1"))}};
  testing_support::PlayScriptRunner runner{rig};
  presenter::OffscreenView view{rig.platform()};
};

TEST_F(WidgetPictures, TheCloseUpsCloseButtonAndTheDialogsReadAsWords) {
  ASSERT_TRUE(rig.platform().Click("gzz_mediumsstudy_filecabinet"));
  rig.Wait(2.0);
  ExpectReads("zz_filecabinet.png", "obj_int_frame_subroom_button_zz_filecabinet", "Close");
  ASSERT_TRUE(rig.platform().Click("obj_int_frame_subroom_button_zz_filecabinet"));
  rig.Wait(2.0);

  rig.Run([&] { rig.hubs().common.DialogWindowShow("gamemode", std::nullopt, false); });
  rig.Wait(1.0);
  ExpectReads("dialog_gamemode.png", "dialog_gamemode_button_right", "");
  rig.Run([&] { rig.hubs().common.DialogWindowHide("gamemode"); });
  rig.Wait(1.0);

  rig.Run([&] { rig.hubs().common.DialogWindowShow("options", std::string("game"), true); });
  rig.Wait(1.0);
  ExpectReads("dialog_options.png", "spr_dialog_options_sfx_scroll_bar", "Effects volume");
  rig.Run([&] { rig.hubs().common.DialogWindowHide("options"); });
  rig.Wait(1.0);
}

TEST_F(WidgetPictures, TheGuideTheSceneCompleteDialogAndACombinationWindowReadAsWords) {
  ASSERT_TRUE(rig.platform().Click("obj_int_button_guide"));
  rig.Wait(2.0);
  ExpectReads("int_strategy_guide.png", "btn_int_strategy_guide_button_toc", "Contents");
  ASSERT_TRUE(rig.platform().Click("btn_int_strategy_guide_button_close"));
  rig.Wait(2.0);

  rig.Run([&] { rig.hubs().interface.DialogHoShow(std::nullopt); });
  rig.Wait(2.0);
  ExpectReads("int_dialog_ho.png", "obj_int_dialog_ho_button", "Continue");
  ASSERT_TRUE(rig.platform().Click("obj_int_dialog_ho_button"));
  rig.Wait(2.0);

  // The jigsaw toast at rest, and the curio toast beside it.
  rig.Run([&] {
    if (auto* toast = rig.world().FindAs<game::CoinsToast>(game::CoinsToast::kName)) toast->Show();
    if (auto* toast = rig.world().FindAs<game::CollectiblesToast>(game::CollectiblesToast::kName))
      toast->Show(1, "1_1");
  });
  rig.Wait(1.0);
  ExpectReads("int_button_collectibles.png", "obj_int_button_collectibles2_other", "Hide");
  rig.Wait(5.0);

  rig.Run([&] { rig.hubs().interface.InventoryItemAdd("inv_ipenvelope", {}); });
  rig.Wait(2.0);
  ASSERT_TRUE(rig.platform().Click("inv_ipenvelope"));
  rig.Wait(2.0);
  ExpectReads("deploy_inv_ipenvelope.png", "spr_int_deploy_inv_close", "Close");
}

TEST(WidgetMenuPicture, TheMainMenu) {
  testing_support::MenuRig rig;
  testing_support::EnterMenu(rig);
  rig.Advance(2.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_menu.png");
}

}  // namespace
}  // namespace widget_pictures
