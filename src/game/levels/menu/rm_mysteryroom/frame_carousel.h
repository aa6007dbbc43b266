#pragma once
// The two frames of the mystery room: each shows its current entry's
// picture and counter, and its arrows step through its list with a fade of
// the old picture, holding the input lock for the fade.
#include <string_view>

#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"
#include "game/levels/menu/rm_mysteryroom/replay_lists.h"

namespace game {
class World;
}

namespace game::mysteryroom {

class FrameCarousel {
 public:
  FrameCarousel(World& world, const ReplayLists& lists) : world_(world), lists_(lists) {}

  int Current(std::string_view kind) const { return kind == kScenes ? current_.ho : current_.mg; }
  void SetCurrent(const ReplayIndexes& indexes) { current_ = indexes; }
  // The frame display: index, counter and picture.
  void Show(std::string_view kind, int index);
  // An arrow press: "left" or "right".
  void StepDown(std::string_view side, std::string_view kind);

 private:
  void EndStep(std::string_view kind, int index);

  World& world_;
  const ReplayLists& lists_;
  ReplayIndexes current_;
};

}  // namespace game::mysteryroom
