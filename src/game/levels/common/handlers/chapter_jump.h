#pragma once
// The developer chapter jump behind F1..F4, one key per place of the
// chapter catalogue: the record is set up as a fresh start of the chapter
// before the switch the routing asked for happens.
#include <string>

namespace game {

class World;

class ChapterJump {
 public:
  explicit ChapterJump(World& world) : world_(world) {}

  // (key code) F1 is 112.
  void CheaterKeyPress(int key);

 private:
  void StoryJump(const std::string& chapter);
  void BonusJump(const std::string& chapter);
  void ResetExtras();

  World& world_;
};

}  // namespace game
