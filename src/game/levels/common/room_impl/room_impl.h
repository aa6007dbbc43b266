#pragma once
// `room_impl`: the look of the room transition. It holds the transition's
// constants and plays the alpha fades whose ends it reports to `room`.
#include <string>
#include <string_view>

#include "game/shared/room/room_look.h"

namespace game {

class RoomImplModule : public RoomLook {
 public:
  static constexpr std::string_view kName = "room_impl";
  // A 64 x 64 image stretched over the whole 1366 x 768 layout.
  static constexpr double kBlackX = 512.0;
  static constexpr double kBlackY = 384.0;
  static constexpr double kBlackScaleX = 21.3438;
  static constexpr double kBlackScaleY = 12.0;
  // Above the rooms and the zone layer under the level root.
  static constexpr double kBlackDepth = 20.0;

  RoomImplModule() : RoomLook(std::string(kName)) {}

  void Init() override;
  bool ViaBlackScreen() const override { return VIA_BLACK_SCREEN; }
  std::string BlackName() const override { return BLACK_NAME; }
  void PlaceBlack() override;
  void ShowBlack(const std::string& phase) override;
  void HideBlack(const std::string& phase) override;
  void Hide(const std::string& phase, const std::string& object) override;
  void Show(const std::string& phase, const std::string& object) override;

  bool VIA_BLACK_SCREEN = true;
  std::string BLACK_NAME = "spr_room_black_screen";
  // Seconds of a whole transition; the black screen takes half of it each way.
  double FADE_TIME = 0.5;

 private:
  void EnsureBlack();
  void Fade(const std::string& phase, const std::string& object, double from, double to,
            double seconds);
};

}  // namespace game
