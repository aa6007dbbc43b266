/*
 * Draws the scene into a surface in memory through a SceneRenderer of its own and writes it as
 * PNG, a failure coming back as null or false.
 */
#include "presenter/screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace presenter {

OffscreenView::OffscreenView(platform::Platform& platform)
    : platform_(platform), target_(platform.log()), scene_(platform) {
  // Read once: the surface keeps this size for the view's whole life.
  const platform::PixelSize size = platform.device().AppSize();
  target_.Ensure(size.w, size.h);
}

SDL_Surface* OffscreenView::Render() {
  if (!Ok()) return nullptr;
  scene_.Draw(target_.Pixels(), {.gamma = platform_.settings().Gamma(), .pointer = pointer_});
  return target_.Surface();
}

bool OffscreenView::SavePng(const std::filesystem::path& file) {
  // Borrowed from target_, so it is not freed here.
  SDL_Surface* picture = Render();
  if (!picture) return false;
  if (IMG_SavePNG(picture, file.string().c_str()) != 0) {
    platform_.log().Write(
        fmt::format("presenter: cannot write {}: {}", file.string(), IMG_GetError()));
    return false;
  }
  return true;
}

bool SaveScreenshot(platform::Platform& platform, const std::filesystem::path& file) {
  OffscreenView view(platform);
  return view.SavePng(file);
}

}  // namespace presenter
