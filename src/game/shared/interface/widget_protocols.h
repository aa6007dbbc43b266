#pragma once
// What the HUD facade reads of its widgets, or hands them with a function:
// the widget cores implement these beside HudWidget. Everything else the
// facade forwards by named operation.
#include <functional>
#include <optional>
#include <string>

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
  virtual ~InventoryWidgetCalls() = default;
  virtual bool AutoHide() const = 0;
  // (item, scene object or "", end of the flight, resource)
  virtual void AddObject(const std::string& item, const std::string& object,
                         std::function<void()> func_end,
                         const std::optional<std::string>& resource) = 0;
};

// The hint and skip buttons' recharge.
class RechargeButtonCalls {
 public:
  virtual ~RechargeButtonCalls() = default;
  // Remaining recharge as a share (0..1) of the length this recharge was
  // started for: the full time times its multiplier.
  virtual double GetTime() const = 0;
  // Seconds of a full recharge; none before the first reload.
  virtual std::optional<double> GetTimeFull() const = 0;
};

class TutorialBoxCalls {
 public:
  virtual ~TutorialBoxCalls() = default;
  // Showing, shown or closing.
  virtual bool IsActive() const = 0;
};

class VideoDialogCalls {
 public:
  virtual ~VideoDialogCalls() = default;
  // (video object, input block, skip function, skip delay, click-through parts)
  virtual void Show(const std::string& video, int block, std::function<void()> skip,
                    double skip_delay, std::optional<int> parts) = 0;
};

class WindowCalls {
 public:
  virtual ~WindowCalls() = default;
  virtual void Show(const WindowShowParams& params) = 0;
};

}  // namespace game
