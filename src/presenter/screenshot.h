#pragma once
// Headless pictures: the scene drawn by SDL's software renderer into a
// surface of the layout's size, with no window and no display, and saved as
// PNG. Looks exactly like the window, bars aside.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "presenter/frame_target.h"
#include "presenter/scene_renderer.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class OffscreenView {
 public:
  explicit OffscreenView(platform::Platform& platform);
  ~OffscreenView();
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  // Draws the scene as it is now; null when the view could not be made. The
  // surface belongs to the view and is redrawn by the next call.
  SDL_Surface* Render();
  // Renders and writes a PNG.
  bool SavePng(const std::filesystem::path& file);
  const SceneRenderer* Scene() const { return scene_.get(); }

 private:
  platform::Platform& platform_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<FrameTarget> target_;
  int w_ = 0;
  int h_ = 0;
};

// One picture of the scene as it is now, written to file.
bool SaveScreenshot(platform::Platform& platform, const std::filesystem::path& file);

}  // namespace presenter
