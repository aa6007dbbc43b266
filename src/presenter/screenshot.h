#pragma once
// Headless pictures: the scene drawn by the pixel backend into a surface of
// the layout's size, with no window and no display, and saved as PNG.
// Looks exactly like the window, bars aside.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "presenter/frame_target.h"
#include "presenter/scene_renderer.h"

namespace presenter {

class OffscreenView {
 public:
  explicit OffscreenView(platform::Platform& platform);
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  bool Ok() const { return target_.Surface() != nullptr; }
  // A picture has no pointer unless it is given one (layout coordinates).
  void SetPointer(std::optional<platform::Vec2> pointer) { pointer_ = pointer; }
  // Draws the scene as it is now; null when the view could not be made. The
  // surface belongs to the view and is redrawn by the next call.
  SDL_Surface* Render();
  // Renders and writes a PNG.
  bool SavePng(const std::filesystem::path& file);
  const SceneRenderer* Scene() const { return &scene_; }

 private:
  platform::Platform& platform_;
  FrameTarget target_;
  SceneRenderer scene_;
  std::optional<platform::Vec2> pointer_;
};

// One picture of the scene as it is now, written to file.
bool SaveScreenshot(platform::Platform& platform, const std::filesystem::path& file);

}  // namespace presenter
