#pragma once
// What the HUD facade calls of its widgets: the widget cores implement these
// beside HudWidget, and the facade reaches the live widget through them. A
// widget closes through its own Hide (HudWidget). Calls a widget does not
// take keep their no-op default.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

// The modal window's parameter record.
struct WindowShowParams {
  std::string window_name;
  std::string window_module_path;
  std::string window_module_name;
  std::function<void()> func;
  platform::Value window_pos_beg = platform::Value::array({512, 384});
  platform::Value window_pos_end = platform::Value::array({512, 384});
};

class InventoryWidgetCalls {
 public:
  static constexpr std::string_view kCalls = "the inventory bar's calls";
  virtual ~InventoryWidgetCalls() = default;
  virtual bool AutoHide() const = 0;
  // (item, scene object or "", end of the flight, resource)
  virtual void AddObject(const std::string& item, const std::string& object,
                         std::function<void()> func_end,
                         const std::optional<std::string>& resource) = 0;
  virtual void DeleteObject(const std::string& /*item*/) {}
  // Scrolls the bar until the item is in view.
  virtual void ShowObject(const std::string& /*item*/) {}
  // Opens the bar; `mouse_over` as if the pointer were on it.
  virtual void Show(std::optional<bool> /*mouse_over*/) {}
  // Asks the bar to close (it stays open while it must).
  virtual void CloseRequest(std::optional<bool> /*mouse_over*/) {}
  virtual void SetAutohide(bool /*autohide*/, std::optional<bool> /*force*/) {}
  virtual void ObjectDoNotDrop() {}
};

// The pin button beside the inventory bar.
class PinButtonCalls {
 public:
  static constexpr std::string_view kCalls = "the pin button's calls";
  virtual ~PinButtonCalls() = default;
  virtual void SetLock(bool lock) = 0;
};

// The hint and skip buttons' recharge.
class RechargeButtonCalls {
 public:
  static constexpr std::string_view kCalls = "the recharge button's calls";
  virtual ~RechargeButtonCalls() = default;
  // Remaining recharge as a share (0..1) of the length this recharge was
  // started for: the full time times its multiplier.
  virtual double GetTime() const = 0;
  // Seconds of a full recharge; none before the first reload.
  virtual std::optional<double> GetTimeFull() const = 0;
  virtual void Show() {}
  // (share of the full time still to recharge, multiplier of the full time)
  virtual void Reload(std::optional<double> /*fraction*/, std::optional<double> /*multiplier*/) {}
  virtual void StartPhrase(const std::string& /*id*/) {}
};

// The information panel and its look.
class InfoPanelCalls {
 public:
  static constexpr std::string_view kCalls = "the information panel's calls";
  virtual ~InfoPanelCalls() = default;
  virtual void Show() = 0;
};

class InfoPanelLookCalls {
 public:
  static constexpr std::string_view kCalls = "the information panel look's calls";
  virtual ~InfoPanelLookCalls() = default;
  virtual void UpdateInfoText() = 0;
  // Each slide ends with a report of `event_id`, which the panel hands back.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void AnimEnded(const std::string& event_id) = 0;
};

class BlackBarTextCalls {
 public:
  static constexpr std::string_view kCalls = "the black bar's calls";
  virtual ~BlackBarTextCalls() = default;
  virtual void Show(const std::string& text, const std::optional<platform::Value>& extended) = 0;
};

class DialogCalls {
 public:
  static constexpr std::string_view kCalls = "the dialog's calls";
  virtual ~DialogCalls() = default;
  // (text id, centre, the look's extended record)
  virtual void Show(const std::string& text, double x, double y,
                    const platform::Value& extended) = 0;
};

class DialogHoCalls {
 public:
  static constexpr std::string_view kCalls = "the scene dialog's calls";
  virtual ~DialogHoCalls() = default;
  virtual void Show(const std::string& scene_object) = 0;
};

class TutorialBoxCalls {
 public:
  static constexpr std::string_view kCalls = "the tutorial box's calls";
  virtual ~TutorialBoxCalls() = default;
  // Showing, shown or closing.
  virtual bool IsActive() const = 0;
  // (text id, blocks the input, place of the box, arrow records)
  virtual void Show(const std::string& /*text*/, bool /*input*/, platform::Vec2 /*pos*/,
                    const platform::Value& /*arrows*/) {}
  // Ends the show or hide at once.
  virtual void ForceShowEnd() {}
  virtual void ForceHideEnd() {}
};

class VideoDialogCalls {
 public:
  static constexpr std::string_view kCalls = "the video dialog's calls";
  virtual ~VideoDialogCalls() = default;
  // (video object, input block, skip function, skip delay, click-through parts)
  virtual void Show(const std::string& video, int block, std::function<void()> skip,
                    double skip_delay, std::optional<int> parts) = 0;
  // (the subtitle record: "show", "text_id")
  virtual void ShowSubtitle(const platform::Value& /*message_params*/) {}
  virtual void HideSubtitle() {}
};

// The frame around a zoom zone.
class FrameSubroomCalls {
 public:
  static constexpr std::string_view kCalls = "the zone frame's calls";
  virtual ~FrameSubroomCalls() = default;
  // (frame size, close button position, the frame's own record)
  virtual void Construct(double /*frame_w*/, double /*frame_h*/,
                         const platform::Value& /*position_button*/,
                         const platform::Value& /*frame*/) {}
  virtual void Show(const std::string& /*subroom_name*/, const std::string& /*frame*/) {}
  virtual void BlockClose(bool /*flag*/) {}
};

class WindowCalls {
 public:
  static constexpr std::string_view kCalls = "the modal window's calls";
  virtual ~WindowCalls() = default;
  virtual void Show(const WindowShowParams& params) = 0;
  // Closes that window, or the top one without a name.
  virtual void Hide(const std::optional<std::string>& /*window_name*/) {}
};

class PopupCalls {
 public:
  static constexpr std::string_view kCalls = "the popup's calls";
  virtual ~PopupCalls() = default;
  // (text id, up to five parameters of its text)
  virtual void Show(const std::string& text, const std::vector<std::string>& params) = 0;
};

// The widgets that open on a page or a record of their own.
class StrategyGuideCalls {
 public:
  static constexpr std::string_view kCalls = "the strategy guide's calls";
  virtual ~StrategyGuideCalls() = default;
  // (page, -1 for the first)
  virtual void Show(int page) = 0;
};

class MapCalls {
 public:
  static constexpr std::string_view kCalls = "the map's calls";
  virtual ~MapCalls() = default;
  virtual void Show() = 0;
};

class NotificationPanelCalls {
 public:
  static constexpr std::string_view kCalls = "the notification panel's calls";
  virtual ~NotificationPanelCalls() = default;
  virtual void Show(const std::string& type, const platform::Value& data) = 0;
};

class DeployInvCalls {
 public:
  static constexpr std::string_view kCalls = "the composite window's calls";
  virtual ~DeployInvCalls() = default;
  virtual void Show(const std::string& item) = 0;
  // The back step closes a window that is on screen.
  virtual bool IsOnScreen() const = 0;
  virtual bool Hide() = 0;
};

}  // namespace game
