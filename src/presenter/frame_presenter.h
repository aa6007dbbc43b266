#pragma once
// How the finished frame reaches the window, chosen once when the window
// opens (with a trace line): where a GPU draws, through SDL's renderer and
// one streaming texture, scaled by SDL's logical size; without one, copied
// straight into the window's own surface, which costs one pass over the
// pixels and no renderer.
#include <SDL.h>

#include "platform/log.h"
#include "presenter/letterbox.h"
#include "presenter/sdl_handles.h"

namespace presenter {

class FramePresenter {
 public:
  enum class Way { None, Renderer, WindowSurface };

  FramePresenter(SDL_Window* window, platform::Log& log) : window_(window), log_(log) {}
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // Chooses the way; false (and a trace line) when there is none.
  bool Open();
  Way Chosen() const { return way_; }
  // Whether presenting waits for the display's refresh.
  bool VSync() const { return vsync_; }
  // Whether mouse positions reach the game already in layout coordinates
  // (SDL's renderer maps them); else they are in the window's.
  bool MapsPointer() const { return way_ == Way::Renderer; }
  // The layout's size, for the renderer's logical size.
  void SetLayoutSize(int w, int h);
  // Shows the frame (none: the bars alone) between letterbox bars. A frame
  // `same` as the last one shown is not copied again where the window still
  // holds it.
  void Present(SDL_Surface* frame, bool same = false);
  // The window no longer holds what was shown (it was uncovered, resized or
  // changed mode): the next frame is copied whole.
  void Invalidate() { shown_ = {}; }

 private:
  bool OpenRenderer(Uint32 flags);
  bool OpenWindowSurface();
  void PresentThroughRenderer(SDL_Surface* frame, bool same);
  void PresentToWindowSurface(SDL_Surface* frame, bool same);

  // What the window or the texture holds: the frame surface last copied,
  // and the window surface it went to.
  struct Shown {
    SDL_Surface* frame = nullptr;
    SDL_Surface* screen = nullptr;
    int w = 0, h = 0;
  };

  SDL_Window* window_;
  platform::Log& log_;
  Way way_ = Way::None;
  RendererPtr renderer_;
  TexturePtr texture_;
  bool texture_failed_ = false;
  bool surface_failed_ = false;
  bool vsync_ = false;
  Shown shown_;
};

}  // namespace presenter
