#pragma once
// The extras room's doors that depend on what the player has unlocked: the
// bonus chapter (by the "ext" run's state) and the two replay rooms.
#include <string>

namespace game {
class World;
}

namespace game::extra {

class ExtraDoors {
 public:
  static constexpr const char* kBonusProgress = "ext";

  explicit ExtraDoors(World& world) : world_(world) {}

  void BonusChapter();
  // "rm_mysteryroom" or "rm_expedition".
  void SecretRoom(const std::string& room);
  // A plain door: the room, then the click sound.
  void Goto(const std::string& room);

 private:
  void Report(const std::string& event);

  World& world_;
};

}  // namespace game::extra
