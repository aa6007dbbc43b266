#pragma once
// What the port dialogs need of their module `port_dialog`: the back sizes,
// the drawn-size reading, the system window's busy flag and queue, and the
// system dialog's table of row handlers, which rows name at run time.
#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

class World;

class PortDialogFrame {
 public:
  virtual ~PortDialogFrame() = default;

  virtual World& world() = 0;

  // Lay out the grid "grd_" + name: at least 500 x 300, corners 32, middle 2.
  virtual void SetDialogBackSize(std::string_view name, double width, double height) = 0;
  virtual void SetDecoratedDialogBackSize(std::string_view name, double width,
                                          double height) = 0;
  // The object's drawn size; one under the storage root is measured under
  // "port_dialog" and put back.
  virtual platform::Vec2 GetObjectDrawSize(std::string_view object) = 0;

  // The system dialog's Close: hides the system window and hands it to the
  // next queued row 0.35 s later, or frees it.
  virtual void SystemClose() = 0;
  // Frees the system window without touching the queue.
  virtual void FreeSystemWindow() = 0;

  // A handler that system rows may name ("LoadData", "TrySignErrorOk"...).
  virtual void AddSystemHandler(std::string name, std::function<void()> handler) = 0;
  // The body shown for a row instead of its own text id, when set (the
  // personal-data text of "loaddata").
  virtual void SetSystemBodyText(std::string row, std::function<std::string()> body) = 0;
};

}  // namespace game
