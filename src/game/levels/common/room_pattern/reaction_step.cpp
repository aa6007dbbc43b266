// The use-place reaction: the place's animation under the lock, then its
// black-bar text (which the modes that hide texts leave out). No progress.
// A row may show its text at once instead, choose it by progress, or hand
// the click to another row in the states it names.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

namespace {

std::string ChosenText(const ReactionSpec& reaction, const ContentActions& act) {
  if (reaction.text_after && act.Done(reaction.text_after->event)) return reaction.text_after->text;
  return names::ReactionTextOf(reaction);
}

}  // namespace

const ClickSpec* RoomBase::ClickRow(const std::string& event) const {
  for (const ClickSpec& click : Spec().clicks)
    if (click.event == event) return &click;
  return nullptr;
}

// The first case that holds answers the click; none: the reaction does.
bool RoomBase::RunReactionCase(const ReactionSpec& reaction) {
  for (const ReactionCase& c : reaction.cases) {
    bool holds = true;
    for (const std::string& event : c.done) holds = holds && Done(event);
    if (holds && c.parents && !c.click.empty())
      holds = hubs().cmn.IsParentEventsDone(c.click);
    if (!holds) continue;
    if (c.click.empty()) return true;
    if (const ClickSpec* click = ClickRow(c.click))
      RunClick(*click);
    else
      Act().Trace("no click row '" + c.click + "' for the reaction of " + reaction.place);
    return true;
  }
  return false;
}

void RoomBase::RunReaction(const ReactionSpec& reaction) {
  if (RunReactionCase(reaction)) return;
  const std::string text = ChosenText(reaction, Act());
  if (reaction.at_once) {
    if (!text.empty()) Act().Say(text);
    return;
  }
  Steps steps = {steps::Lock(),
                 steps::Play(names::ReactionAnimOf(reaction), reaction.sound).With(reaction.also),
                 steps::Unlock()};
  if (!text.empty()) steps.push_back(steps::Say(text));
  RunSteps(steps);
}

}  // namespace game
