#pragma once
// The last shown frame's rate and draw calls, for the developers' readouts.
// A headless run shows no frames: its rate is then the clock's tick rate and
// nothing is drawn.
#include <cmath>

namespace platform {

class FrameStats {
 public:
  explicit FrameStats(double tick_rate) : rate_(tick_rate) {}

  // The presenter reports each frame it showed: its real length and how many
  // objects it drew. A length that is not a positive finite number (a clock
  // that did not move) keeps the last rate.
  void RecordFrame(double seconds, int draw_calls) {
    draw_calls_ = draw_calls < 0 ? 0 : draw_calls;
    if (seconds > 0.0 && std::isfinite(seconds)) rate_ = 1.0 / seconds;
  }
  double FrameRate() const { return rate_; }
  int DrawCalls() const { return draw_calls_; }

 private:
  double rate_;
  int draw_calls_ = 0;
};

}  // namespace platform
