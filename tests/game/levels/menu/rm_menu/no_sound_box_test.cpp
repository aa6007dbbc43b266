// The game launched on a machine without a sound device, as `hog` wires it:
// the main menu tells so in a box that stands clear of every menu button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/game_install.h"
#include "game/shared/module_paths.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/platform/saved_profiles.h"
#include "support/platform/temp_dir.h"

namespace {

using platform::Num;
using platform::Object;
using platform::Rect;

bool OnScreen(const Object& o) {
  for (const Object* p = &o; p; p = p->Parent())
    if (!p->Flag(Num::visible) || !p->Flag(Num::active)) return false;
  return true;
}

Rect AreaOf(const platform::SceneGraph& scene, const Object& o) {
  return scene.WorldTransform(o).Bounds(scene.InputRect(o));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(NoSoundBox, StandsClearOfTheMenuButtons) {
  testing_support::TempDir dir;
  {
    platform::Log log;
    platform::ProfileStore store(log, dir.path() / "profiles");
    testing_support::AddPlayerWithRecord(store, game::ProfileRecord{});
  }
  platform::PlatformOptions options;
  options.data_dir = dir.path();
  options.assets_root = HOG_SOURCE_ASSETS;
  platform::Platform engine(options);
  game::InstallGame(engine);
  engine.sound().SetHasDevice(false);
  engine.Launch(game::paths::kCommon);
  platform::SceneGraph& scene = engine.scene();
  const auto box_open = [&] {
    const Object* text = scene.Find("txt_dialog_common");
    return text && OnScreen(*text) &&
           scene.GetParam("txt_dialog_common", "text") == platform::Value("str_dialog_common_noaudio");
  };
  // A first run asks for the player's consent first.
  bool consented = false;
  for (int i = 0; i < 240 && !box_open(); ++i) {
    engine.Advance(0.25);
    const Object* accept = scene.Find("but_dialog_gdpr_button_accept");
    if (!consented && accept && OnScreen(*accept) && platform::TakesInput(scene, *accept))
      consented = engine.Click("but_dialog_gdpr_button_accept");
  }
  ASSERT_TRUE(box_open());
  engine.Advance(1.0);  // zoomed in
  const Object* frame = scene.Find("grd_dialog_common");
  ASSERT_NE(frame, nullptr);
  const Rect box = AreaOf(scene, *frame);
  int buttons = 0;
  scene.VisitDrawOrder([&](const Object& o) {
    if (!o.Name().starts_with("obj_menu_but_") || !OnScreen(o)) return true;
    ++buttons;
    EXPECT_FALSE(Overlap(box, AreaOf(scene, o))) << "the box lies over " << o.Name();
    return true;
  });
  EXPECT_GE(buttons, 4);  // play, options, guide and extras at least
  engine.Close();
}

}  // namespace
