// The use-place reaction: the place's animation under the lock, then its
// black-bar text (which the modes that hide texts leave out). No progress.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

void RoomBase::RunReaction(const ReactionSpec& reaction) {
  const std::string text = names::ReactionTextOf(reaction);
  const std::string anim = names::ReactionAnimOf(reaction);
  const std::string& covered = reaction.in_place_of;
  Steps steps = {steps::Lock()};
  if (!covered.empty()) steps.push_back(steps::Set({Show(anim), Hide(covered)}));
  steps.push_back(steps::Play(anim, reaction.sound).With(reaction.also));
  if (!covered.empty()) steps.push_back(steps::Set({Show(covered), Hide(anim)}));
  steps.push_back(steps::Unlock());
  if (!text.empty()) steps.push_back(steps::Say(text));
  RunSteps(steps);
}

}  // namespace game
