#pragma once
// What the room switcher asks of its transition look `room_impl`: the
// transition's constants and four alpha animations, each of which reports
// its end to the switcher by the phase id it was given.
#include <string>

#include "game/shared/protocols.h"

namespace game {

class RoomLook : public ServiceModule {
 public:
  using ServiceModule::ServiceModule;

  // True selects the black-screen transition, false the cross-fade.
  virtual bool ViaBlackScreen() const = 0;
  virtual std::string BlackName() const = 0;
  // Puts the black screen over the whole layout.
  virtual void PlaceBlack() = 0;
  virtual void ShowBlack(const std::string& phase) = 0;
  virtual void HideBlack(const std::string& phase) = 0;
  virtual void Hide(const std::string& phase, const std::string& object) = 0;
  virtual void Show(const std::string& phase, const std::string& object) = 0;
};

}  // namespace game
