#include "presenter/frame_presenter.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string_view>

namespace presenter {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Whether the renderer draws on a GPU: SDL's own software renderer does
// not, and neither do the software rasterisers OpenGL may be backed by,
// which name themselves.
bool OnGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string_view name = info.name;
  if (name == "software" || (info.flags & SDL_RENDERER_ACCELERATED) == 0) return false;
  if (!name.starts_with("opengl")) return true;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(kGlRenderer) : nullptr;
  if (!text) return true;
  const std::string_view gl = reinterpret_cast<const char*>(text);
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
    if (gl.find(soft) != std::string_view::npos) return false;
  return true;
}

}  // namespace

bool FramePresenter::Open() {
  if (way_ != Way::None) return true;
  if (OpenRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    if (OnGpu(renderer_.get())) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_.get(), &info);
      log_.Write(fmt::format("presenter: frames shown on the GPU through the {} renderer",
                             info.name ? info.name : "?"));
      return true;
    }
    renderer_.reset();
    way_ = Way::None;
  }
  if (OpenWindowSurface()) {
    log_.Write("presenter: no GPU; frames copied into the window's surface");
    return true;
  }
  if (OpenRenderer(SDL_RENDERER_SOFTWARE)) {
    log_.Write("presenter: frames shown through SDL's software renderer");
    return true;
  }
  log_.Write(fmt::format("presenter: no renderer: {}", SDL_GetError()));
  return false;
}

bool FramePresenter::OpenRenderer(Uint32 flags) {
  renderer_.reset(SDL_CreateRenderer(window_, -1, flags));
  if (!renderer_) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0)
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  way_ = Way::Renderer;
  return true;
}

bool FramePresenter::OpenWindowSurface() {
  // Else SDL backs the window's surface with a texture of an accelerated
  // renderer, which without a GPU is the slow way again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window_)) return false;
  vsync_ = false;
  way_ = Way::WindowSurface;
  return true;
}

void FramePresenter::SetLayoutSize(int w, int h) {
  shown_ = {};
  if (renderer_) SDL_RenderSetLogicalSize(renderer_.get(), w, h);
}

void FramePresenter::Present(SDL_Surface* frame, bool same) {
  if (way_ == Way::Renderer) return PresentThroughRenderer(frame, same);
  if (way_ == Way::WindowSurface) PresentToWindowSurface(frame, same);
}

void FramePresenter::PresentThroughRenderer(SDL_Surface* frame, bool same) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());  // the letterbox bars
  int tw = 0, th = 0;
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &tw, &th);
  if (frame && !texture_failed_ && (tw != frame->w || th != frame->h)) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame->w, frame->h));
    shown_ = {};
    if (texture_) {
      SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    } else {
      texture_failed_ = true;
      log_.Write(
          fmt::format("presenter: no frame texture ({}); the window stays dark", SDL_GetError()));
    }
  }
  // The renderer's back buffer is drawn every frame; the texture keeps the
  // frame it was given.
  if (frame && texture_) {
    const bool held = same && shown_.frame == frame;
    if (held || SDL_UpdateTexture(texture_.get(), nullptr, frame->pixels, frame->pitch) == 0) {
      shown_.frame = frame;
      SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    } else {
      shown_ = {};
    }
  }
  SDL_RenderPresent(renderer_.get());
}

void FramePresenter::PresentToWindowSurface(SDL_Surface* frame, bool same) {
  // Made anew by SDL after the window changed size.
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (screen && frame && same && shown_.frame == frame && shown_.screen == screen &&
      shown_.w == screen->w && shown_.h == screen->h)
    return;
  shown_ = {};
  if (!screen) {
    if (!surface_failed_)
      log_.Write(
          fmt::format("presenter: no window surface ({}); the window stays dark", SDL_GetError()));
    surface_failed_ = true;
    return;
  }
  surface_failed_ = false;
  const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
  if (!frame) {
    SDL_FillRect(screen, nullptr, black);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  const LayoutFit fit = FitLayout(screen->w, screen->h, frame->w, frame->h);
  SDL_Rect dest{static_cast<int>(std::lround(fit.offset_x)),
                static_cast<int>(std::lround(fit.offset_y)),
                static_cast<int>(std::lround(frame->w * fit.scale)),
                static_cast<int>(std::lround(frame->h * fit.scale))};
  // The bars around the picture.
  const std::array<SDL_Rect, 4> bars = {
      SDL_Rect{0, 0, screen->w, dest.y},
      SDL_Rect{0, dest.y + dest.h, screen->w, screen->h - dest.y - dest.h},
      SDL_Rect{0, dest.y, dest.x, dest.h},
      SDL_Rect{dest.x + dest.w, dest.y, screen->w - dest.x - dest.w, dest.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(screen, &bar, black);
  // Scaled between two formats SDL converts pixel by pixel; between one
  // format it only stretches. A screen without alpha reads the frame's words
  // as they are, so the frame is shown to it as its own format.
  SurfacePtr view;
  if (screen->format->format == SDL_PIXELFORMAT_RGB888 &&
      frame->format->format == SDL_PIXELFORMAT_ARGB8888)
    view.reset(SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels, frame->w, frame->h, 32,
                                                  frame->pitch, SDL_PIXELFORMAT_RGB888));
  SDL_Surface* shown = view ? view.get() : frame;
  SDL_SetSurfaceBlendMode(shown, SDL_BLENDMODE_NONE);
  if (dest.w == frame->w && dest.h == frame->h)
    SDL_BlitSurface(shown, nullptr, screen, &dest);
  else
    SDL_BlitScaled(shown, nullptr, screen, &dest);
  if (SDL_UpdateWindowSurface(window_) == 0) shown_ = {frame, screen, screen->w, screen->h};
}

}  // namespace presenter
