#pragma once
// The window layer and the cut-scene dialog on the fixture chapter's HUD,
// which has neither, and a module that owns the windows a test opens.
#include <memory>
#include <string>
#include <string_view>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

inline constexpr std::string_view kWindowOwnerPath = "tests/fixture/mod_window_owner";

class WindowOwner : public game::ServiceModule {
 public:
  WindowOwner() : ServiceModule("window_owner") {}
  void Init() override {}
};

inline void RegisterWindowOwner(ChapterRig& r) {
  r.platform().modules().Register(std::string(kWindowOwnerPath),
                                  [] { return std::make_unique<WindowOwner>(); });
}

inline void AddWindowLayers(ChapterRig& r) {
  r.Run([&] {
    r.hubs().interface.WidgetAdd(game::InterfaceWidget_Window, {.z = 664});
    r.hubs().interface.WidgetAdd(game::InterfaceWidget_DialogVideo, {.z = 26});
  });
}

// Shows `window` (made in storage when missing) through the window layer.
inline void OpenWindow(ChapterRig& r, const std::string& window) {
  if (!r.scene().Exists(window))
    r.scene().Create(platform::ObjectKind::Obj, window, platform::roots::kStorage);
  r.Run([&] {
    r.hubs().interface.WindowShow(std::string(kWindowOwnerPath), "window_owner", window,
                                  game::HudEndFn{}, {});
  });
  r.Wait(0.5);
}

}  // namespace testing_support
