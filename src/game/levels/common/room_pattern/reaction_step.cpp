// The use-place reaction: the place's animation under the lock, then its
// black-bar text (which the modes that hide texts leave out). No progress.
// A row may show its text at once instead, choose it by progress, or hand
// the click to another row in the states it names. A reaction drawn as a
// video plays as one, its sound started with it.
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

// A bare sound name lies in the chapter's own folder, as an animation's does.
std::string SoundPathIn(const ProfileRecord& record, const std::string& sound) {
  if (sound.starts_with("audio/")) return sound;
  const auto set = record.progress.find(record.currentprogress);
  const std::string chapter =
      set != record.progress.end() ? set->second.common.chapter : ProgressCommon{}.chapter;
  return "audio/" + chapter + "/" + sound;
}

// The reaction's own play: an animation with its sound, or a video shown
// and played with its sound started beside it.
Steps ReactionPlay(World& world, const std::string& anim, const ReactionSpec& reaction) {
  const platform::Object* object = world.platform().scene().Find(anim);
  if (!object || object->Kind() != platform::ObjectKind::Vid)
    return {steps::Play(anim, reaction.sound).With(reaction.also)};
  Steps along = reaction.also;
  if (!reaction.sound.empty())
    along.insert(along.begin(), steps::Sfx(SoundPathIn(world.record(), reaction.sound)));
  return {steps::Set({Show(anim)}), steps::Video(anim).With(along)};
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
  const std::string anim = names::ReactionAnimOf(reaction);
  const std::string& covered = reaction.in_place_of;
  Steps steps = {steps::Lock()};
  if (!covered.empty()) steps.push_back(steps::Set({Show(anim), Hide(covered)}));
  steps = steps + ReactionPlay(world(), anim, reaction);
  if (!covered.empty()) steps.push_back(steps::Set({Show(covered), Hide(anim)}));
  steps.push_back(steps::Unlock());
  if (!text.empty()) steps.push_back(steps::Say(text));
  RunSteps(steps);
}

}  // namespace game
