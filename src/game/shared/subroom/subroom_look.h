#pragma once
// What the zoom-zone switcher asks of its look `subroom_impl`: the open and
// close animations of a zone over the darkened backdrop, each reporting its
// end to the switcher by a phase id.
#include <string>
#include <utility>

#include "game/shared/protocols.h"
#include "platform/geometry.h"

namespace game {

// The point a zone flies out of and back to, and the point it stands at.
using ZonePoints = std::pair<platform::Vec2, platform::Vec2>;

class SubroomLook : public ServiceModule {
 public:
  using ServiceModule::ServiceModule;

  virtual std::string BlackName() const = 0;
  // True from the start of an open or close animation to its end.
  virtual bool IsAnim() const = 0;
  virtual void Show(const std::string& phase, const std::string& zone, const ZonePoints& points,
                    const std::string& frame) = 0;
  virtual void Hide(const std::string& phase, const std::string& zone, const ZonePoints& points,
                    bool nested) = 0;
};

}  // namespace game
