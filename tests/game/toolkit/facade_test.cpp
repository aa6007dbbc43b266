/*
 * Drives the toolkit's script-facing hub through a ToolkitWorld and compares the outcome with
 * exact values. Outcomes are observed as return values, as lines in the world's log, or through
 * hub entries replaced by recording lambdas. The fixture swaps the widget entry before a test body
 * runs, so show and hide requests end up as strings that a test compares and clears. The last test
 * replaces the world itself, and the new hub has no Lock entry until the module is loaded and Init
 * is run by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;
using Calls = std::vector<std::string>;

class LdImplFacade : public ::testing::Test {
 protected:
  LdImplFacade() {
    // A request becomes one string, such as "InterfaceWidget_BtnMap hide fade". A fade_seconds
    // that is set would add " timed"; no expectation below has it, so a preset that starts passing
    // a duration fails the comparison.
    w.world->hubs().interface.WidgetSetVisible = [this](std::string_view id, bool visible,
                                                        const game::WidgetFadeOptions& o) {
      widgets.push_back(std::string(id) + (visible ? " show" : " hide") +
                        (o.fade.value_or(false) ? " fade" : "") + (o.fade_seconds ? " timed" : ""));
    };
  }
  ToolkitWorld w;
  Calls widgets;
};

// The second argument picks the direction: 0 and nullptr hide, 1 and true show. The third drops
// the fade when true. The lists are compared in order, so rearranging the widgets of a preset
// breaks this test.
TEST_F(LdImplFacade, WidgetPresetsAndLists) {
  w.ld().SetWidgetsVisible("DialogVideoShow", 0, false);
  EXPECT_EQ(widgets,
            (Calls{"InterfaceWidget_Inventory hide fade", "InterfaceWidget_BtnHint hide fade",
                   "InterfaceWidget_BtnGuide hide fade", "InterfaceWidget_BtnMenu hide fade",
                   "InterfaceWidget_BtnMap hide fade"}));
  widgets.clear();
  w.ld().SetWidgetsVisible("DialogStoryMG", 1, true);
  EXPECT_EQ(widgets, (Calls{"InterfaceWidget_BtnSkip show", "InterfaceWidget_BtnReset show",
                            "InterfaceWidget_BtnGuide show", "InterfaceWidget_BtnMenu show",
                            "InterfaceWidget_BtnMap show"}));
  widgets.clear();
  // An unknown name, a null and the "Empty" preset must reach no widget at all; one stray call
  // would leave a string in the list.
  w.ld().SetWidgetsVisible("NoSuchPreset", 1, false);
  w.ld().SetWidgetsVisible(nullptr, 1, false);
  w.ld().SetWidgetsVisible("Empty", 1, false);
  EXPECT_TRUE(widgets.empty());
  // A JSON array of widget ids is taken in place of a preset name. Nothing is cleared between the
  // two calls, so the list holds the hide first and the show second.
  w.ld().SetWidgetsVisible(Value::parse(R"(["InterfaceWidget_BtnMap"])"), nullptr, false);
  w.ld().SetWidgetsVisible(Value::parse(R"(["InterfaceWidget_BtnMap"])"), true, true);
  EXPECT_EQ(widgets, (Calls{"InterfaceWidget_BtnMap hide fade", "InterfaceWidget_BtnMap show"}));
}

TEST_F(LdImplFacade, InputRectangles) {
  // A size becomes a rectangle centred on the origin: x = -100 / 2 = -50 and y = -50 / 2 = -25.
  const Value rect = Value::parse(R"({"inputrect_init": true, "inputrect_x": -50,
      "inputrect_y": -25, "inputrect_w": 100, "inputrect_h": 50})");
  game::LdQuick& quick = w.ld().Quick;
  EXPECT_EQ(quick.GetInputRect({100, 50}), rect);
  // A single array argument counts as the pair itself, not as one value of a wrong type.
  EXPECT_EQ(quick.GetInputRect({Value::parse("[100, 50]")}), rect);
  // Too many arguments are logged but not fatal: the 3 is dropped, and 1 by 2 still gives x -0.5
  // and y -1. The failing calls after this one answer nullopt.
  EXPECT_EQ(quick.GetInputRect({1, 2, 3}), Value::parse(R"({"inputrect_init": true,
      "inputrect_x": -0.5, "inputrect_y": -1, "inputrect_w": 1, "inputrect_h": 2})"));
  EXPECT_TRUE(w.log().Contains("Error 2 in Quick.GetInputRect: above 2 arguments; 1; 2; 3; "));
  EXPECT_EQ(quick.GetInputRect({}), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error 1 in Quick.GetInputRect: zero size args"));
  EXPECT_EQ(quick.GetInputRect({true}), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error 3 in Quick.GetInputRect: wrong types of arguments; true; "));
  EXPECT_EQ(quick.GetInputRect({"spr_none"}), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error 4 in Quick.GetInputRect: object not found; spr_none; "));
  w.Make(platform::ObjectKind::Spr, "spr_card");
  w.scene().SetParams("spr_card", {{"width", 40}, {"height", 30}});
  EXPECT_EQ(quick.GetInputRect({"spr_card"})->at("inputrect_w"), 40);
}

TEST_F(LdImplFacade, ColoursAndPositions) {
  game::LdQuick& quick = w.ld().Quick;
  EXPECT_EQ(quick.GetColor(Value::parse("[0.5, 1, 0]")),
            Value::parse(R"({"color_r": 0.5, "color_g": 1, "color_b": 0})"));
  // Input that is no colour gives the value false, not nullopt, so a caller has to test the result
  // before reading channels.
  EXPECT_EQ(quick.GetColor(5), false);
  w.Make(platform::ObjectKind::Obj, "obj_frame");
  // The child's angle adds to its parent's: 0.5 + 0.25 = 0.75 in the scene. Asked relative to
  // obj_frame, the same piece gives its own 10, 5 and 0.25 back.
  w.scene().SetParams("obj_frame", {{"pos_x", 100}, {"pos_y", 50}, {"ang", 0.5}});
  w.Make(platform::ObjectKind::Spr, "spr_piece", "obj_frame");
  w.scene().SetParams("spr_piece", {{"pos_x", 10}, {"pos_y", 5}, {"ang", 0.25}, {"color_g", 0.3}});
  EXPECT_NEAR(quick.GetColor("spr_piece").at("color_g").get<double>(), 0.3, 1e-12);

  // With both frame arguments null the result is the local position without an "ang" key, which
  // the exact comparison would reject.
  EXPECT_EQ(quick.GetPos("spr_piece", nullptr, nullptr),
            Value::parse(R"({"pos_x": 10, "pos_y": 5})"));
  const Value scene_pos = *quick.GetPos("spr_piece", true, true);
  // The expected point is taken from the scene graph, because the parent's rotation makes it
  // differ from the plain sum of 110 and 55.
  const auto placed = w.scene().PlacementIn("spr_piece");
  EXPECT_DOUBLE_EQ(scene_pos.at("pos_x").get<double>(), placed->x);
  EXPECT_DOUBLE_EQ(scene_pos.at("pos_y").get<double>(), placed->y);
  EXPECT_NEAR(scene_pos.at("ang").get<double>(), 0.75, 1e-12);
  const Value framed = *quick.GetPos("spr_piece", "obj_frame", "obj_frame");
  EXPECT_NEAR(framed.at("pos_x").get<double>(), 10, 1e-9);
  EXPECT_NEAR(framed.at("pos_y").get<double>(), 5, 1e-9);
  EXPECT_NEAR(framed.at("ang").get<double>(), 0.25, 1e-12);
  EXPECT_EQ(quick.GetPos("spr_none", nullptr, nullptr), std::nullopt);
  EXPECT_TRUE(w.log().Contains("Error in ld.Quick.GetPos; spr_none; obj not exist; "));
}

TEST_F(LdImplFacade, CurrentPlaceIsTheTopZone) {
  EXPECT_EQ(w.ld_impl->GetCurrentPlace(), std::nullopt);
  w.Make(platform::ObjectKind::Obj, "zz_desk");
  w.world->hubs().cmn.list_zz = std::vector<std::string>{"zz_shelf", "zz_desk"};
  EXPECT_EQ(w.ld_impl->GetCurrentPlace(), "zz_desk");
}

TEST_F(LdImplFacade, ClassSupportModuleLoadsOnce) {
  // The failed load must not be remembered: once the module is registered, the same call has to
  // succeed.
  EXPECT_EQ(w.ld().Class.Require(), nullptr);
  EXPECT_TRUE(w.log().Contains("Error in ld.Class.Require: module not exist"));
  int made = 0;
  w.platform->modules().Register("assets/levels/common/class", [this, &made] {
    // Counts constructions, since comparing pointers alone would not reveal a second module that
    // was built and thrown away.
    ++made;
    return std::make_unique<testing_support::JournalingModule>("class", std::vector<std::string>{},
                                                               w.calls);
  });
  game::GameModule* first = w.ld().Class.Require();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.ld().Class.Require(), first);
  EXPECT_EQ(made, 1);
}

TEST_F(LdImplFacade, InitAgainRewritesItsEntriesAndKeepsTheRest) {
  int foreign = 0;
  // A foreign entry that Init must overwrite: foreign stays 0 and the platform really plays the
  // click. LastAnimPlayed is data instead, and has to survive with its one element.
  w.ld().sound.SoundSfx = [&](const Value&, const game::SfxOptions&) { ++foreign; };
  w.ld().LastAnimPlayed = std::vector<game::PlayedAnim>{{"a", "b"}};
  w.ld_impl->Init();
  w.ld().sound.SoundSfx("reserved/aud_click", {});
  EXPECT_EQ(foreign, 0);
  EXPECT_TRUE(w.platform->sound().IsPlaying("assets/levels/common/audio/reserved/aud_click"));
  ASSERT_TRUE(w.ld().LastAnimPlayed);
  EXPECT_EQ(w.ld().LastAnimPlayed->size(), 1u);
  EXPECT_TRUE(w.ld().Lock(1));
  EXPECT_FALSE(w.ld().Lock(1));
}

TEST(LdImplWorlds, ANewWorldBuildsANewHub) {
  ToolkitWorld w;
  w.ld().Lock(1);
  // The new world is fully built before the assignment destroys the old one, so both exist for a
  // moment on the same platform.
  w.world = std::make_unique<game::World>(
      *w.platform, std::make_shared<const game::ReplayCatalogue>(), game::DefaultChapterCatalogue());
  EXPECT_FALSE(w.world->hubs().ld.Lock);
  auto* again = dynamic_cast<game::LdImpl*>(w.world->LoadModule(game::paths::kLdImpl));
  again->Init();
  // True although the old world's lock was taken with the same argument, so lock state does not
  // carry over from one world to the next.
  EXPECT_TRUE(w.world->hubs().ld.Lock(1));
}

}  // namespace
