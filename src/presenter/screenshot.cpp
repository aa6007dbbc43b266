#include "presenter/screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace presenter {

OffscreenView::OffscreenView(platform::Platform& platform) : platform_(platform) {
  const platform::PixelSize size = platform.device().AppSize();
  w_ = size.w;
  h_ = size.h;
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    platform.log().Write(fmt::format("presenter: no software renderer: {}", SDL_GetError()));
    return;
  }
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), platform);
  target_ = std::make_unique<FrameTarget>(renderer_.get(), platform.log());
}

// The textures go before the renderer that made them.
OffscreenView::~OffscreenView() {
  scene_.reset();
  target_.reset();
  renderer_.reset();
}

SDL_Surface* OffscreenView::Render() {
  if (!Ok()) return nullptr;
  target_->Render(w_, h_, platform_.settings().Gamma(), [this] { scene_->Draw(w_, h_); });
  SDL_RenderFlush(renderer_.get());
  return surface_.get();
}

bool OffscreenView::SavePng(const std::filesystem::path& file) {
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
