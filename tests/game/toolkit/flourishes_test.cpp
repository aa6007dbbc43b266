/*
 * Checks short-lived visual effects by advancing the platform clock and looking at which objects
 * exist, where they hang and when they go. The fixture builds a zone with one sprite inside it, so
 * a change of parent shows up in the coordinates. Effect objects get names derived from their
 * target or point, and the tests find them by those names. Sounds are counted by replacing a hub
 * entry, which a test has to request before the calls it wants counted.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;

class LdImplFlourishes : public ::testing::Test {
 protected:
  LdImplFlourishes() {
    w.Make(platform::ObjectKind::Obj, "int_top");
    w.Make(platform::ObjectKind::Obj, "zz_box");
    w.scene().SetParams("zz_box", {{"pos_x", 100.0}, {"pos_y", 50.0}});
    w.Make(platform::ObjectKind::Spr, "spr_key", "zz_box");
    w.scene().SetParams("spr_key", {{"pos_x", 10.0}, {"pos_y", 20.0}});
  }
  // Counts the effect sounds from now on.
  void CountSounds() {
    // From here on the sound is recorded instead of played. The name must be a string value,
    // because get<std::string> throws on other types.
    w.sound().SoundSfx = [this](const Value& name, const game::SfxOptions&) {
      sounds.push_back(name.get<std::string>());
    };
  }
  int Sounds(const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  // Declared before w and therefore destroyed after it, so the vector outlives the hook that
  // writes to it.
  std::vector<std::string> sounds;

  ToolkitWorld w;
};

TEST_F(LdImplFlourishes, HiddenObjectVanishesAboveTheHud) {
  w.ld().HideAnimHO("spr_key");
  // Moving to int_top must not shift the sprite on screen, so the zone's offset is added: 100 + 10
  // = 110 and 50 + 20 = 70.
  EXPECT_EQ(w.scene().ParentName("spr_key"), "int_top");
  EXPECT_DOUBLE_EQ(w.scene().GetNum("spr_key", Num::pos_x), 110.0);
  EXPECT_DOUBLE_EQ(w.scene().GetNum("spr_key", Num::pos_y), 70.0);
  EXPECT_EQ(w.scene().GetNum("spr_key", Num::input), 0.0);
  EXPECT_TRUE(w.scene().Exists("spr_key_pfx"));
  EXPECT_EQ(w.scene().ParentName("pfx_int_taskpanel_collect_spr_key"), "int_top");
  // Still opaque at 0.5 s, then gone together with both effects by 1.05 s.
  w.platform->Advance(0.5);
  EXPECT_DOUBLE_EQ(w.scene().GetNum("spr_key", Num::alp), 1.0);
  w.platform->Advance(0.55);
  for (const char* gone : {"spr_key", "spr_key_pfx", "pfx_int_taskpanel_collect_spr_key"})
    EXPECT_FALSE(w.scene().Exists(gone)) << gone;
  // A replayed scene may use the same names again.
  w.Make(platform::ObjectKind::Spr, "spr_key", "zz_box");
  w.ld().HideAnimHO("spr_key");
  EXPECT_TRUE(w.scene().Exists("spr_key_pfx"));
}

TEST_F(LdImplFlourishes, MaskedGlintSoundsOncePerCallback) {
  w.Make(platform::ObjectKind::Spr, "spr_coin", "zz_box");
  CountSounds();
  // Both glints start within one callback and share a single sound. Without keep the call returns
  // nothing, as the effect removes itself.
  EXPECT_FALSE(w.ld().FxBlickAnmObj("spr_key", true, {}));
  EXPECT_FALSE(w.ld().FxBlickAnmObj("spr_coin", true, {}));
  EXPECT_EQ(Sounds("reserved/aud_hide"), 1);
  EXPECT_EQ(w.scene().ParentName("fx_item_name_collectblick_spr_key"), "zz_box");
  w.platform->Advance(5.05);
  EXPECT_FALSE(w.scene().Exists("fx_item_name_collectblick_spr_key"));
  // With keep the name is returned and no timer is created, so the glint outlasts the 5 s or so
  // after which the first one vanished.
  const auto kept = w.ld().FxBlickAnmObj("spr_key", true, {.keep = true});
  EXPECT_EQ(kept, "fx_item_name_collectblick_spr_key");
  EXPECT_FALSE(w.scene().Exists("tmr_item_name_collectblick_spr_key"));
  EXPECT_EQ(Sounds("reserved/aud_hide"), 2);  // a later callback sounds again
  w.platform->Advance(6.0);
  EXPECT_TRUE(w.scene().Exists(*kept));
}

TEST_F(LdImplFlourishes, PointGlintsAndRoots) {
  // A point gives its coordinates to the name; an empty value counts as 0, 0.
  w.ld().FxBlick(Value::array({100, 200}), {});
  EXPECT_EQ(w.scene().ParentName("fx_blick_100_200"), "int_top");
  w.ld().FxBlick(Value(), {});
  EXPECT_TRUE(w.scene().Exists("fx_blick_0_0"));
  // zz_box is an object here, so it becomes the parent, and the position stays local: 10, not 110.
  w.ld().FxBlick("spr_key", {.res_or_root = "zz_box"});
  EXPECT_EQ(w.scene().ParentName("fx_blick_spr_key"), "zz_box");
  EXPECT_DOUBLE_EQ(w.scene().GetNum("fx_blick_spr_key", Num::pos_x), 10.0);
  EXPECT_EQ(w.scene().GetParam("fx_blick_spr_key", "res"),
            "assets/interface/resources/effects_ho_fly2");
  w.platform->Advance(2.05);
  EXPECT_FALSE(w.scene().Exists("fx_blick_100_200"));
  EXPECT_FALSE(w.scene().Exists("fx_blick_spr_key"));
}

TEST_F(LdImplFlourishes, BlackBarTextGoesToTheRulesLayerAtCallTime) {
  std::string shown;
  // The entry is replaced after the toolkit was set up, so ShowBbt has to look it up on every
  // call; a copy taken earlier would leave shown empty.
  w.world->hubs().cmn.ShowBbt = [&](const std::string& id, const game::BbtOptions&) { shown = id; };
  w.ld().ShowBbt("bbt_locked", {});
  EXPECT_EQ(shown, "bbt_locked");
}

}  // namespace
