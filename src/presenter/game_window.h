#pragma once
// The game in a real window: the 1366 x 768 layout scaled to the window
// (bars where the aspect differs), full screen and wide
// screen from the platform's settings, SDL input onto the platform, the
// platform's cursor, and a loop that advances the platform by the real
// frame time, with vsync where the driver has it. Frames are drawn by the
// same pixel backend as headless pictures and shown the cheapest way the
// machine has (frame_presenter.h).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/message_bus.h"
#include "platform/platform.h"
#include "presenter/cursor_display.h"
#include "presenter/frame_presenter.h"
#include "presenter/frame_target.h"
#include "presenter/letterbox.h"
#include "presenter/scene_renderer.h"
#include "presenter/sdl_handles.h"

namespace presenter {

struct InputCall;

// What the last frame cost the process, in processor seconds.
struct FrameCosts {
  double draw = 0.0;
  double present = 0.0;
};

class GameWindow {
 public:
  // A frame longer than this (a breakpoint, a dragged window) advances the
  // platform by this much only, so the game does not leap.
  static constexpr double kMaxFrameSeconds = 0.25;

  explicit GameWindow(platform::Platform& platform);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window; false (and a trace line) when there is no display.
  bool Open();
  // Frames until the window is closed, the game quits, or max_seconds of
  // real time have passed.
  void Run(std::optional<double> max_seconds = std::nullopt);
  // One frame: events, time, cursor, drawing. False once the window closed.
  bool Frame();
  // Each frame advances the platform by this step instead of the real frame
  // time (none, or a step that is not a number of seconds: real time), so a
  // run played frame by frame comes out the same on a busy machine.
  void SetFrameStep(std::optional<double> seconds);
  // Whether the player closed the window (the platform heard it).
  bool Closed() const { return closed_; }

  SDL_Window* Window() const { return window_.get(); }
  // The layout's place in the window as it is now.
  LayoutFit Fit() const;
  const FrameCosts& LastFrameCosts() const { return costs_; }
  // What the last frame drew; none before the window opened.
  const SceneRenderer* Scene() const { return scene_.get(); }

 private:
  void ApplyScreenMode();
  void HandleEvents();
  // The pointer the frame is drawn with follows the mouse events.
  void TrackPointer(const InputCall& call);
  void Draw();
  double FrameSeconds();

  platform::Platform& platform_;
  bool video_ = false;
  WindowPtr window_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<FrameTarget> target_;
  std::unique_ptr<CursorDisplay> cursor_;
  platform::SubscriptionId screen_mode_ = platform::kNoSubscription;
  platform::SubscriptionId screenshot_ = platform::kNoSubscription;
  // The mouse in layout coordinates while it is over the window.
  std::optional<platform::Vec2> pointer_;
  std::uint64_t last_counter_ = 0;
  std::optional<double> step_;
  bool closed_ = false;
  FrameCosts costs_;
};

}  // namespace presenter
