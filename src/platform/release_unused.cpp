// What is released is the presenter's choice: the headless engine holds no
// resources, so it only tells the request. No trace line: the phone cheat
// panel asks ten times a second.
#include "platform/platform.h"
#include "platform/release_notices.h"

namespace platform {

void Platform::ReleaseUnused() { bus_.Send(notices::kReleaseUnused); }

}  // namespace platform
