/*
 * Owns the window and drives the game through it, one frame at a time. A frame handles the waiting
 * events, measures the time, advances the platform, then draws the scene into a surface and
 * presents it. Open has to succeed first, as it builds the presenter, scene, target and cursor
 * that the frame uses. Screen mode changes and screenshot requests arrive apart from this path,
 * through bus subscriptions held until destruction.
 */
#include "presenter/game_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/notices.h"
#include "platform/screenshot_notices.h"
#include "presenter/cursor_mapping.h"
#include "presenter/input_mapping.h"
#include "presenter/process_clock.h"
#include "presenter/screenshot.h"

namespace presenter {
namespace {

constexpr const char* kTitle = "Hollow Manor";
constexpr double kTargetFrame = 1.0 / 60.0;

bool IsPointer(InputCall::Kind kind) {
  return kind == InputCall::Kind::MouseMove || kind == InputCall::Kind::MouseDown ||
         kind == InputCall::Kind::MouseUp;
}

}  // namespace

GameWindow::GameWindow(platform::Platform& platform) : platform_(platform) {}

GameWindow::~GameWindow() {
  // The callbacks capture this object, so they are removed before anything they use is torn down.
  if (screen_mode_ != platform::kNoSubscription) platform_.bus().Unsubscribe(screen_mode_);
  if (screenshot_ != platform::kNoSubscription) platform_.bus().Unsubscribe(screenshot_);
  // Textures and cursors go before their renderer and the video subsystem.
  cursor_.reset();
  scene_.reset();
  target_.reset();
  presenter_.reset();
  window_.reset();
  // Set only after the video subsystem started, so each successful start is matched by one quit,
  // even when the window itself could not be made.
  if (!video_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL_Quit releases what the subsystems leave behind (the desktop bus
  // connection); only when nothing else uses SDL any more.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool GameWindow::Open() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    platform_.log().Write(fmt::format("presenter: no display: {}", SDL_GetError()));
    return false;
  }
  video_ = true;
  const platform::PixelSize layout = platform_.device().AppSize();
  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.w,
                                 layout.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    platform_.log().Write(fmt::format("presenter: cannot open the window: {}", SDL_GetError()));
    return false;
  }
  presenter_ = std::make_unique<FramePresenter>(window_.get(), platform_.log());
  if (!presenter_->Open()) return false;
  scene_ = std::make_unique<SceneRenderer>(platform_);
  target_ = std::make_unique<FrameTarget>(platform_.log());
  cursor_ = std::make_unique<CursorDisplay>(platform_.log());
  screen_mode_ = platform_.bus().Subscribe(
      std::string(platform::notices::kScreenMode),
      [this](const platform::Value&) { ApplyScreenMode(); }, platform::kPlatformOwner);
  // The review screenshot of cheat builds: the platform names the file.
  screenshot_ = platform_.bus().Subscribe(
      std::string(platform::notices::kScreenshotPath),
      [this](const platform::Value& payload) {
        const auto it = payload.find("path");
        // A payload without a text path is ignored.
        if (it == payload.end() || !it->is_string()) return;
        if (!SaveScreenshot(platform_, it->get<std::string>()))
          platform_.log().Write("presenter: the review screenshot was not written");
      },
      platform::kPlatformOwner);
  // The notice reports later changes only, so the starting mode and layout size are applied here
  // by hand.
  ApplyScreenMode();
  // Taken last, so the time spent opening does not count towards the first frame.
  last_counter_ = SDL_GetPerformanceCounter();
  return true;
}

void GameWindow::ApplyScreenMode() {
  if (!window_) return;
  const platform::PixelSize layout = platform_.device().AppSize();
  SDL_SetWindowFullscreen(window_.get(),
                          platform_.device().Fullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  presenter_->SetLayoutSize(layout.w, layout.h);
}

LayoutFit GameWindow::Fit() const {
  if (!window_) return {};
  int w = 0, h = 0;
  // Window units rather than pixels, because SDL gives mouse positions in them. On a high-density
  // display the two can differ.
  SDL_GetWindowSize(window_.get(), &w, &h);
  const platform::PixelSize layout = platform_.device().AppSize();
  return FitLayout(w, h, layout.w, layout.h);
}

void GameWindow::SetFrameStep(std::optional<double> seconds) {
  // A step that is infinite or not a number is dropped, which returns the game to measured time.
  // NaN would otherwise pass through the clamp in Frame.
  step_ = seconds && std::isfinite(*seconds) ? seconds : std::nullopt;
}

double GameWindow::FrameSeconds() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - last_counter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Each call measures from the one before, so it must run once per frame. Run also reads this
  // counter to pace the loop.
  last_counter_ = now;
  return seconds;
}

void GameWindow::HandleEvents() {
  SDL_Event event;
  // Closing ends the loop at once, leaving later events in the queue.
  while (!closed_ && SDL_PollEvent(&event)) {
    // Uncovered, resized, shown again: what the window showed may be gone.
    if (event.type == SDL_WINDOWEVENT) presenter_->Invalidate();
    InputCall call = MapEvent(event);
    // Without SDL's renderer nothing maps the mouse onto the layout.
    if (!presenter_->MapsPointer() && IsPointer(call.kind))
      call.at = WindowToLayout(Fit(), call.at);
    // Comes after the mapping above, so the remembered pointer is in layout coordinates whichever
    // way frames are shown.
    TrackPointer(call);
    Apply(platform_, call);
    if (call.kind == InputCall::Kind::Close) closed_ = true;
  }
}

void GameWindow::TrackPointer(const InputCall& call) {
  switch (call.kind) {
    case InputCall::Kind::MouseMove:
    case InputCall::Kind::MouseDown:
    case InputCall::Kind::MouseUp:
      pointer_ = call.at;
      return;
    case InputCall::Kind::PointerLeft:
      // No position at all, rather than the last one, so the scene is drawn without a pointer.
      pointer_.reset();
      return;
    default:
      return;
  }
}

void GameWindow::Draw() {
  const platform::PixelSize layout = platform_.device().AppSize();
  cursor_->Show(ChooseCursor(platform_.cursors()));
  const double start = ProcessSeconds();
  SDL_Surface* frame = target_->Ensure(layout.w, layout.h);
  if (frame)
    scene_->Draw(target_->Pixels(), {.gamma = platform_.settings().Gamma(), .pointer = pointer_});
  const double drawn = ProcessSeconds();
  // Without a surface the scene was not drawn this time, so its answer would concern an earlier
  // frame. The null frame is still presented, as bars alone.
  presenter_->Present(frame, frame && scene_->FrameUnchanged());
  costs_ = {drawn - start, ProcessSeconds() - drawn};
}

bool GameWindow::Frame() {
  if (!window_ || closed_) return false;
  HandleEvents();
  // An event just handled may have closed the window, and then the game must not advance again.
  if (closed_) return false;
  // The readout reports the real frame length; the game only ever leaps a
  // bounded step.
  const double seconds = FrameSeconds();
  // A fixed step replaces the measured time but meets the same limits: a step of -1 advances by 0.
  platform_.Advance(std::clamp(step_.value_or(seconds), 0.0, kMaxFrameSeconds));
  if (platform_.device().QuitRequested()) {
    platform_.Close();
    closed_ = true;
    return false;
  }
  Draw();
  // Read after Draw, so the count belongs to the frame just made.
  platform_.frame_stats().RecordFrame(seconds, static_cast<int>(scene_->DrawnCount()));
  return true;
}

void GameWindow::Run(std::optional<double> max_seconds) {
  const std::uint64_t start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (Frame()) {
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    // Checked after a frame, so a limit of 0 still lets one through.
    if (max_seconds && elapsed >= *max_seconds) return;
    if (presenter_->VSync()) continue;
    // Without vsync, wait out the rest of the frame rather than spin.
    const double frame =
        static_cast<double>(SDL_GetPerformanceCounter() - last_counter_) / frequency;
    // The counter was last set inside Frame, after its events, so this covers advancing, drawing
    // and presenting. If they took 6 ms, 10.67 ms remain and the cast cuts that to a 10 ms delay;
    // a frame over 16.67 ms gets none.
    if (frame < kTargetFrame) SDL_Delay(static_cast<Uint32>((kTargetFrame - frame) * 1000.0));
  }
}

}  // namespace presenter
