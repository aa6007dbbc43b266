#pragma once
// The developer chapter jump behind F1..F4: the record is set up as a fresh
// start of the chapter before the switch the routing asked for happens.
namespace game {

class World;

class ChapterJump {
 public:
  explicit ChapterJump(World& world) : world_(world) {}

  // (key code) F1 is 112.
  void CheaterKeyPress(int key);

 private:
  void StoryChapter(int number);
  void BonusChapter();
  void ResetExtras();

  World& world_;
};

}  // namespace game
