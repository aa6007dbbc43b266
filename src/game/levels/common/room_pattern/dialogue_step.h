#pragma once
// The dialogue step: a character dialogue of "continue" phrases; its end
// (played through or skipped) releases the lock, sets and fires dlg_{name}
// and runs the follow-up.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/step_fn.h"
#include "game/shared/hubs/phrase_records.h"

namespace game {

class World;

struct PhraseSpec {
  std::string pose = "talk";
  StepFn func_start{};
  std::function<void(PhraseContinuation)> func_fin{};
};

struct DialogueSpec {
  std::string event;  // dlg_{name}
  std::string name;
  std::string speaker;
  std::vector<PhraseSpec> phrases{};
  // The character's figure, faded out while the dialogue shows; "" for none.
  std::string location{};
  // False where a sequence after the dialogue sets the event itself.
  bool set_event = true;
  StepFn then{};
};

// The rows must live as long as the room: its end reads it.
void PlayDialogue(World& world, const DialogueSpec& spec);

}  // namespace game
