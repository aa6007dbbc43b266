#pragma once
// Close-up windows inside a zoom zone: a click area opens a window over the
// zone in which a small mini-game (or a hidden-object close-up) is played;
// a click beside the window closes it. Opening and closing enter and leave
// the mini-game's run unless it is done or a hidden-object close-up.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/shared/hubs/zoom_init_options.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class ZoneHooks;

class CloseUpWindows {
 public:
  static constexpr const char* kLock = "mmgzoom";
  static constexpr double kFade = 0.5;

  CloseUpWindows(World& world, ZoneHooks& hooks, bool& use_item_lock)
      : world_(world), hooks_(hooks), use_item_lock_(use_item_lock) {}

  void mmgZoomInit(const std::string& event, const ZoomInitOptions& how);
  void mhoZoomInit(const std::string& event, const ZoomInitOptions& how);
  void mmgZoomShow(const std::string& event);
  void mmgZoomReset(const std::string& event);
  void mmgZoomMenter(const std::string& event);
  void mmgZoomMleave(const std::string& event);
  void mmgZoomMdown(const std::string& event) { mmgZoomShow(event); }

 private:
  struct Window {
    std::string zone{};  // the zoom zone
    std::string room{};  // the room module with the hooks
    std::string window{};
    std::string area{};
    std::optional<std::string> sound_in{}, sound_out{};
  };
  // The window's names from the event's hint record; absent without one.
  std::optional<Window> Resolve(const std::string& event) const;
  void Close(const std::string& event, const Window& w);
  void Open(const std::string& event, const Window& w);
  void RoomHook(const Window& w, const std::string& event, const std::string& hook);
  void Sound(const std::optional<std::string>& name);
  void ShowCursor(std::string_view constant);
  bool Done(const std::string& event);

  World& world_;
  ZoneHooks& hooks_;
  bool& use_item_lock_;
  std::map<std::string, Window> windows_;
  std::set<std::string> ho_events_;
};

}  // namespace game::toolkit
