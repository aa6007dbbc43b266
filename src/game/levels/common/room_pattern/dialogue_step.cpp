/*
 * Turns a dialogue row into one record per phrase, in row order, and starts the character dialogue
 * with them; what follows the dialogue waits in the end callback.
 */
#include "game/levels/common/room_pattern/dialogue_step.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

PhraseList Phrases(const DialogueSpec& spec) {
  PhraseList list;
  for (const PhraseSpec& phrase : spec.phrases) {
    PhraseRecord record;
    record.type = "continue";
    record.character = phrase.pose;
    record.name = spec.speaker;
    record.only_one = true;
    record.func_start = phrase.func_start;
    record.func_fin = phrase.func_fin;
    list.push_back(std::move(record));
  }
  return list;
}

}  // namespace

void PlayDialogue(World& world, const DialogueSpec& spec) {
  CharacterDialogueStart start;
  start.object = spec.name;
  start.phrases = Phrases(spec);
  start.location = spec.location;
  start.func_end = [&world, &spec] {
    Cmn& cmn = world.hubs().cmn;
    // The event is set done before its handlers are called, so they meet it as done, and `then`
    // runs after them, on top of what they set.
    cmn.Lock(false);
    if (spec.set_event) {
      cmn.SetEventDone(spec.event);
      cmn.CallEventHandler(spec.event, {});
    }
    if (spec.then) spec.then();
  };
  world.hubs().common_impl.DialogCharacterStart(start);
}

}  // namespace game
