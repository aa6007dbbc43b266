/*
 * Shows one wallpaper as a thumbnail, steps through the set and hands the chosen picture to the
 * platform's file services. A step runs as a chain: the old thumbnail fades out, the new one is
 * loaded and fades in, and only then does the shared state take the new number. Set and Save run
 * from the message boxes and read that state when the player confirms.
 */
#include "game/levels/menu/rm_extra/wallpaper_viewer.h"

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_extra/extra_names.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::extra {

using platform::Num;
using platform::Value;

void WallpaperViewer::OpenBig() {
  if (state_.current_screen != kScreenWallpapers) return;
  platform::SceneGraph& scene = world_.platform().scene();
  // Input goes on at once, so the picture can be closed again while it is still fading in.
  scene.SetNum(kBigPicture, Num::input, 1);
  scene.SetParam(kBigPicture, "res", Value(WallpaperPath(state_.wallpaper)));
  MenuActions(world_).TweenAlpha(kBigPicture, {.to = 1.0, .seconds = kBigFadeIn});
}

void WallpaperViewer::CloseBig() {
  // Input goes off before the fade, so the vanishing picture no longer catches presses.
  world_.platform().scene().SetNum(kBigPicture, Num::input, 0);
  MenuActions(world_).TweenAlpha(kBigPicture, {.to = 0.0, .seconds = kBigFadeOut});
}

void WallpaperViewer::Fade(std::string_view object, double from, double to, double time) {
  world_.platform().scene().SetNum(object, Num::alp, from);
  MenuActions(world_).TweenAlpha(object, {.to = to, .seconds = time});
}

void WallpaperViewer::Step(int step) {
  const int count = state_.wallpaper_count;
  int number = state_.wallpaper + step;
  // With seven pictures, 7 + 1 = 8 wraps to 1 and 1 - 1 = 0 wraps to 7.
  if (number > count) number = 1;
  if (number < 1) number = count;
  platform::SceneGraph& scene = world_.platform().scene();
  // Locked until the second fade ends. The stored number is still the old one until then, so
  // another step in between would count from the wrong picture.
  MenuActions(world_).Lock(true);
  scene.SetNum(kSaveButton, Num::input, 1);
  scene.SetParams(kSaveButton, Value{{"color_r", 1.0}, {"color_g", 1.0}, {"color_b", 1.0}});
  // Captions fade only if they are not yet in their final state; otherwise each step would make
  // the visible caption flash from zero.
  if (scene.GetNum(kCaptionWallpapers, Num::alp) < 1.0) Fade(kCaptionWallpapers, 0, 1, kChangeFade);
  if (scene.GetNum(kCaptionScreensaver, Num::alp) > 0.0)
    Fade(kCaptionScreensaver, 1, 0, kChangeFade);
  state_.current_screen = kScreenWallpapers;
  scene.SetNum(kThumbnail, Num::alp, 1.0);
  MenuActions(world_).TweenAlpha(
      kThumbnail,
      {.to = 0.0, .seconds = kChangeFade, .end = [this, number] { ShowNewThumbnail(number); }});
  ClickSound(world_);
}

// The picture is swapped while the thumbnail is fully transparent, so the change is not seen.
void WallpaperViewer::ShowNewThumbnail(int number) {
  world_.platform().scene().SetParam(kThumbnail, "res", Value(ThumbnailPath(number)));
  MenuActions(world_).TweenAlpha(kThumbnail,
                                 {.to = 1.0, .seconds = kChangeFade, .end = [this, number] {
                                    MenuActions(world_).Lock(false);
                                    state_.wallpaper = number;
                                  }});
}

void WallpaperViewer::SetClick() {
  ClickSound(world_);
  const bool wallpapers = state_.current_screen == kScreenWallpapers;
  MenuActions(world_).ShowMessage(wallpapers ? "setwallpaper" : "setscreensaver");
}

// The click sounds in either case, but the question appears only for wallpapers.
void WallpaperViewer::SaveClick() {
  ClickSound(world_);
  if (state_.current_screen != kScreenWallpapers) return;
  MenuActions(world_).ShowMessage("savewallpaper");
}

void WallpaperViewer::Set() {
  platform::NativeBridge& bridge = world_.platform().bridge();
  if (state_.current_screen == kScreenWallpapers) {
    const std::string path = WallpaperPath(state_.wallpaper);
    // The file goes to the documents first, then the same path is set as wallpaper.
    bridge.Call(kSaveToDocuments, Value{{"path", path}});
    bridge.Call(kSetWallpaper, Value{{"path", path}});
  } else {
    bridge.Call(kSetScreensaver, Value{{"path", ScreensaverPath(ScreensaverNumber())}});
  }
  MenuActions(world_).HideMessage();
}

void WallpaperViewer::Save() {
  const std::string path = state_.current_screen == kScreenWallpapers
                               ? WallpaperPath(state_.wallpaper)
                               : ScreensaverPath(ScreensaverNumber());
  world_.platform().bridge().Call(kSaveToDocuments, Value{{"path", path}});
  MenuActions(world_).HideMessage();
}

}  // namespace game::extra
