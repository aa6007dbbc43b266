// The use-place reaction: the place's animation under the lock, then its
// black-bar text (which the modes that hide texts leave out). No progress.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/world.h"

namespace game {

void RoomBase::RunReaction(const ReactionSpec& reaction) {
  Lock(true);
  PlayStep(
      reaction.anim,
      [this, &reaction] {
        Lock(false);
        if (!reaction.text.empty()) Bbt(reaction.text);
      },
      reaction.sound);
  if (reaction.also) reaction.also();
}

}  // namespace game
