/*
 * Runs the passage from a solved stage to the next as a chain of callbacks: wait, fade out, words,
 * fade in. running_ is true from Start until Shown, or until the win after the last stage, and a
 * second Start in between does nothing. The model moves on during the fade-out, so `solved` is
 * passed along the chain and not read back from the model.
 */
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stage_change.h"

#include <string>

namespace game::level2 {

namespace {

constexpr const char* kDestroySound = "audio/level2/aud_pic_destroy";

}  // namespace

ApprenticeStageChange::ApprenticeStageChange(ApprenticeStageChangeParts parts)
    : parts_(std::move(parts)) {
  for (int s = 1; s <= kApprenticeStages; ++s)
    words_[static_cast<std::size_t>(s - 1)] = {.event = {},
                                               .name = ApprenticeView::Dialogue(s),
                                               .speaker = "pharmacist",
                                               .phrases = {PhraseSpec{}},
                                               .location = ApprenticeView::kBack,
                                               .set_event = false,
                                               .then = [this, s] { AfterWords(s); }};
}

void ApprenticeStageChange::Start(int solved) {
  if (running_) return;
  running_ = true;
  parts_.stage.Lock(true);
  parts_.stage.After(kWait, [this, solved] { FadeOut(solved); });
}

// The next stage is saved before the words: a reload meanwhile resumes it.
void ApprenticeStageChange::FadeOut(int solved) {
  parts_.view.FadeStage(solved, 1.0, 0.0, [this, solved] { Speak(solved); });
  parts_.stage.Sound(kDestroySound);
  if (solved >= kApprenticeStages || !parts_.model.StartStage(solved + 1)) return;
  parts_.view.Lay(parts_.model);
  parts_.save();
}

void ApprenticeStageChange::Speak(int solved) {
  // The lock is off for the words; AfterWords takes it again for the fade-in. A replay skips the
  // dialogue and goes straight on.
  parts_.stage.Lock(false);
  if (parts_.stage.InReplay()) {
    AfterWords(solved);
    return;
  }
  parts_.stage.Dialogue(words_[static_cast<std::size_t>(solved - 1)]);
}

void ApprenticeStageChange::AfterWords(int solved) {
  if (solved >= kApprenticeStages) {
    // Cleared before the win callback, so Running is already false when that starts.
    running_ = false;
    parts_.win();
    return;
  }
  // The dialogue brought the inventory back; the panel hides it again.
  if (!parts_.stage.InReplay()) parts_.stage.ShowInfoPanel();
  parts_.stage.Lock(true);
  // The old stage's input goes off now; the new one's comes on in Shown, after its fade.
  parts_.view.StageInput(solved, false);
  parts_.view.FadeStage(solved + 1, 0.0, 1.0, [this, solved] { Shown(solved + 1); });
}

void ApprenticeStageChange::Shown(int stage) {
  parts_.view.StageInput(stage, true);
  parts_.stage.Lock(false);
  running_ = false;
}

}  // namespace game::level2
