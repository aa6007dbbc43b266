// A room's answers to the step runner: its named hooks and tests, its
// cut-scenes and dialogues built from their rows, and its named sequences.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/world.h"

namespace game {

void RoomBase::AddHook(std::string name, StepFn hook) {
  runner_.AddHook(std::move(name), std::move(hook));
}
void RoomBase::AddWaitingHook(std::string name, AnimateFn hook) {
  runner_.AddWaitingHook(std::move(name), std::move(hook));
}
void RoomBase::AddTest(std::string name, std::function<bool()> test) {
  runner_.AddTest(std::move(name), std::move(test));
}
// The returned function calls back into this room's runner, so it must not outlive the room; for
// an empty list it is an empty function.
StepFn RoomBase::Later(Steps steps) { return runner_.Later(std::move(steps)); }
void RoomBase::RunSteps(const Steps& steps, StepFn end) { runner_.Run(steps, std::move(end)); }

World& RoomBase::StepWorld() const { return world(); }
std::string RoomBase::StepOwnerName() const { return Name(); }
void RoomBase::TakeStep(const std::string& event) { RunGet(event); }
void RoomBase::CheckZoneStep(const std::string& zone) { AskCheck(zone); }
// The runner does not wait for a cut-scene or a dialogue: the steps listed after it start at once,
// so what must follow its end belongs in the row's own `then`.
void RoomBase::CutSceneStep(const std::string& name) { PlayCutScene(name); }
void RoomBase::DialogueStep(const std::string& name) { PlayNamedDialogue(name); }

const Steps* RoomBase::SequenceStep(const std::string& name) const {
  // The first row with the name wins. The pointer leads into Spec(), which keeps ownership.
  for (const auto& [named, steps] : Spec().sequences)
    if (named == name) return &steps;
  return nullptr;
}

void RoomBase::BuildSequences() {
  // Cleared first, so a rebuild leaves no old entries; of two rows with one name, the later
  // replaces the earlier.
  cut_scenes_.clear();
  dialogues_.clear();
  const RoomSpec& spec = Spec();
  for (const CutSceneRow& row : spec.cut_scenes) {
    CutSceneSpec cut = row.spec;
    // These three overwrite whatever the row's spec held, with an empty function where the row
    // lists no steps.
    cut.after_done = Later(row.after_done);
    cut.skipped = Later(row.skipped);
    cut.then = Later(row.then);
    cut_scenes_[row.name] = std::move(cut);
  }
  for (const DialogueRow& row : spec.dialogues) {
    DialogueSpec d{.event = row.event,
                   .name = row.name,
                   .speaker = row.speaker,
                   .location = row.location,
                   .set_event = row.set_event,
                   .then = Later(row.then)};
    for (const PhraseRow& phrase : row.phrases) {
      PhraseSpec p{.pose = phrase.pose, .func_start = Later(phrase.start)};
      // The lambda refers to the row inside Spec(), so the spec must stay in place while the
      // dialogue can play. `go_on` is the end of the list and so runs after its waiting steps.
      if (!phrase.fin.empty())
        p.func_fin = [this, &phrase](PhraseContinuation go_on) { RunSteps(phrase.fin, go_on); };
      d.phrases.push_back(std::move(p));
    }
    dialogues_[row.name] = std::move(d);
  }
}

void RoomBase::PlayCutScene(const std::string& name) {
  auto it = cut_scenes_.find(name);
  if (it == cut_scenes_.end()) return Act().Trace(fmt::format("no cut-scene '{}'", name));
  videos_.Play(world(), it->second);
}

void RoomBase::PlayNamedDialogue(const std::string& name) {
  auto it = dialogues_.find(name);
  if (it == dialogues_.end()) return Act().Trace(fmt::format("no dialogue '{}'", name));
  PlayDialogue(world(), it->second);
}

}  // namespace game
