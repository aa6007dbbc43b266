#pragma once
// The check of the chapter's walkthrough table (CheckPrgRules): a trace line
// for every prerequisite that names no event of the chapter.
namespace game {

class World;

class WalkthroughCheck {
 public:
  explicit WalkthroughCheck(World& world) : world_(world) {}

  void CheckPrgRules();

 private:
  World& world_;
};

}  // namespace game
