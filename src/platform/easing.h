#pragma once
// The interpolation curves of keyframe animation, by kind number:
// 0 linear, 1 ease-in, 2 ease-out, 3 ease-in-out. Unknown kinds are linear.
namespace platform {

// Maps progress t (clamped to 0..1) to eased progress, 0 at 0 and 1 at 1.
double Ease(int kind, double t);

}  // namespace platform
