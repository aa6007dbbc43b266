#pragma once
// Times here are sums of 1/60 s steps, which drift: a time this close to an
// end has reached it.

namespace platform {

inline constexpr double kTimeSlack = 1e-9;

}  // namespace platform
