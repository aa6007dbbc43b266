#pragma once
// The processor time the whole process has spent, on all its threads (a
// software OpenGL draws on several), for telling what a frame's drawing
// costs apart from its presenting.
#include <time.h>

namespace presenter {

inline double ProcessSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0.0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace presenter
