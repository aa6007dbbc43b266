#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `common_impl`: the extended loupe's drag operations. The extended loupe
// binds its handle to them; no content gives them anything to do yet, so
// they are published as no-ops and a drag of that handle traces nothing.
struct CommonImplLoupeExt {
  HubFn<void()> LoupeExtStartDrag{"common_impl.LoupeExtStartDrag"};
  HubFn<void()> LoupeExtDrag{"common_impl.LoupeExtDrag"};
  HubFn<void()> LoupeExtDragDrop{"common_impl.LoupeExtDragDrop"};
};

inline void PublishLoupeExtDrags(CommonImplLoupeExt& hub) {
  hub.LoupeExtStartDrag = [] {};
  hub.LoupeExtDrag = [] {};
  hub.LoupeExtDragDrop = [] {};
}

}  // namespace game
