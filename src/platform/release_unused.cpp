// What is released is the presenter's choice: the headless engine holds no
// resources, so it only tells the request (a trace line and the notice).
#include "platform/platform.h"
#include "platform/release_notices.h"

namespace platform {

void Platform::ReleaseUnused() {
  log_.Write("platform: release of the unused resources asked");
  bus_.Send(notices::kReleaseUnused);
}

}  // namespace platform
