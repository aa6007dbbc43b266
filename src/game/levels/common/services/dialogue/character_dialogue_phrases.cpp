// The phrases of a character dialogue by their type, the choice panel's
// flow and the speaker highlight.
#include <algorithm>

#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/levels/common/services/dialogue/character_dialogue.h"
#include "game/levels/common/services/dialogue/phrase_list_check.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_widget.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

namespace {

constexpr double kAttachZ = 101;
constexpr const char* kPanelOpenSound = "audio/aud_answers_open";
constexpr const char* kPanelCloseSound = "audio/aud_answers_close";

}  // namespace

// Moves the dialogue to phrase n; a number outside the list ends it, which is how the last
// phrase's default next (n + 1) closes the dialogue. Each type sets up its own way onward, then
// the text, voice and video are presented and the speaker highlight follows.
void CharacterDialogue::ShowPhrase(int n) {
  PhraseRecord* phrase = Phrase(n);
  if (!phrase) {
    Hide();
    return;
  }
  // On the first phrase current may still be 0, which names no phrase, so there is no voice to
  // stop.
  if (Phrase(state_.current))
    world_.hubs().common_impl.StopAudio("voc", state_.names.Voice(state_.current), std::nullopt);
  state_.current = n;
  HideAllVid();
  // Copied, as the phrase's own functions may start another dialogue and replace the list that
  // phrase points into.
  const std::optional<std::string> character = phrase->character;
  // A type that can't be parsed is played as Continue, so the player still has a click onward.
  const PhraseType type = ParsePhraseType(phrase->type).value_or(PhraseType::Continue);
  const std::uint64_t generation = generation_;
  switch (type) {
    case PhraseType::Continue:
      ContinuePhrase(n);
      break;
    case PhraseType::Question:
      QuestionPhrase(n);
      break;
    case PhraseType::Answer:
      AnswerPhrase(n);
      break;
    case PhraseType::Attach:
      AttachPhrase(n);
      break;
  }
  // An attach phrase shows no text, voice or video, and runs its func_start when its fade in ends.
  // The generation is checked again before the highlight because func_start may have closed or
  // replaced the dialogue.
  if (type != PhraseType::Attach && generation == generation_) PresentPhrase(n);
  if (generation == generation_) ChangeCharacters(character);
}

void CharacterDialogue::PresentPhrase(int n) {
  const PhraseRecord* phrase = Phrase(n);
  if (!phrase) return;
  // A copy, so the function stays alive while it runs even if it replaces the phrase list.
  const std::function<void()> func_start = phrase->func_start;
  if (auto* view = world_.FindAs<DialogCharacterWidget>(DialogCharacterWidget::kName))
    view->ChangePhrase(state_.names.Text(n), n, phrase->name);
  world_.hubs().common_impl.PlayAudio("voc", state_.names.Voice(n), {.loop = 0, .fade_in = 0.0});
  platform::Platform& p = world_.platform();
  const std::string video = state_.names.Video(n);
  if (p.scene().Exists(video)) {
    p.scene().SetNum(video, Num::visible, 1.0);
    p.videos().Play(video);
  }
  if (func_start) func_start();
}

void CharacterDialogue::ContinuePhrase(int n) {
  world_.hubs().interface.continue_visible = true;
  const int next = Phrase(n)->next.value_or(n + 1);
  // Stays bound until the next phrase is shown: a second click while
  // func_fin is still at work runs it again.
  BindInput(Guard([this, n, next] { GoOn(n, next); }));
  SetInputArea(true);
}

// func_fin receives the step onward as a continuation and may call it at once or later. The copy
// keeps the function alive if that call replaces the list.
void CharacterDialogue::GoOn(int n, int next) {
  const PhraseRecord* phrase = Phrase(n);
  const std::function<void(PhraseContinuation)> func_fin = phrase ? phrase->func_fin : nullptr;
  if (!func_fin) {
    ShowPhrase(next);
    return;
  }
  func_fin(Guard([this, n, next] {
    // A continuation called again after the dialogue has moved to another phrase does nothing.
    if (state_.current == n) ShowPhrase(next);
  }));
}

// A question with nothing left to ask hands over to its `next` on a click,
// as an empty panel would leave the player no way on but the skip.
void CharacterDialogue::QuestionPhrase(int n) {
  world_.hubs().interface.continue_visible = false;
  const PhraseRecord& phrase = *Phrase(n);
  if (phrase.versions.empty()) {
    BindInput(Guard([this, next = phrase.next.value_or(n + 1)] { ShowPhrase(next); }));
    SetInputArea(true);
    return;
  }
  ShowDialogQuestions(n, phrase.versions, phrase.time.value_or(kDefaultChoiceDelay));
}

// With the question's choices used up, its `next` takes over; when that is
// an answer, the choices of that answer's question come back instead.
void CharacterDialogue::AnswerPhrase(int n) {
  world_.hubs().interface.continue_visible = false;
  const PhraseRecord& answer = *Phrase(n);
  const double time = answer.time.value_or(kDefaultChoiceDelay);
  // An answer without a parent counts as its own, so its own versions, if it has some, are offered
  // as the choices.
  const int parent = answer.parent.value_or(n);
  const PhraseRecord* question = Phrase(parent);
  if (question && !question->versions.empty()) {
    ShowDialogQuestions(parent, question->versions, time);
    return;
  }
  // Say question 2 has no choices left and no next: next is 3. If phrase 3 is an answer whose
  // parent is question 1, and that still has choices, question 1's panel comes back; otherwise a
  // click shows phrase 3.
  const int next = question ? question->next.value_or(parent + 1) : n + 1;
  const PhraseRecord* target = Phrase(next);
  if (target && ParsePhraseType(target->type) == PhraseType::Answer) {
    const int target_parent = target->parent.value_or(next);
    const PhraseRecord* other = Phrase(target_parent);
    if (other && !other->versions.empty()) {
      ShowDialogQuestions(target_parent, other->versions, time);
      return;
    }
  }
  BindInput(Guard([this, next] { ShowPhrase(next); }));
  SetInputArea(true);
}

void CharacterDialogue::AttachPhrase(int n) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string attached = state_.names.Attach();
  if (scene.Exists(attached)) {
    scene.SetNum(attached, Num::input, 1.0);
    scene.SetNum(attached, Num::pos_z, kAttachZ);
    scene.Attach(attached, DialogCharacterLook::kName);
  }
  // The click is bound now but can't arrive until AttachEnd turns the input area on, so the player
  // can't leave before the attached content reports its end.
  SetInputArea(false);
  BindInput(Guard([this, n] { LeaveAttach(n); }));
  Lock(true);
  // If the attached object doesn't exist, the fade's end still comes after the same time, so the
  // lock is released and func_start runs.
  motion_.Fade(attached, 0.0, 1.0, Guard([this, n, attached] {
                 Lock(false);
                 platform::SceneGraph& s = world_.platform().scene();
                 if (s.Exists(attached)) s.SetNum(attached, Num::input, 1.0);
                 const PhraseRecord* phrase = Phrase(n);
                 const std::function<void()> func_start = phrase ? phrase->func_start : nullptr;
                 if (func_start) func_start();
               }));
  motion_.Fade(std::string(DialogCharacterLook::kPanel), 1.0, 0.0);
}

// The player's click once the content has let the input area take clicks.
void CharacterDialogue::LeaveAttach(int n) {
  Lock(true);
  const int next = Phrase(n)->next.value_or(n + 1);
  const std::string attached = state_.names.Attach();
  motion_.Fade(attached, 1.0, 0.0, Guard([this, n, next, attached] {
                 Lock(false);
                 platform::SceneGraph& scene = world_.platform().scene();
                 // Detached before GoOn, since the next phrase may attach the same object again.
                 if (scene.Exists(attached)) scene.Detach(attached);
                 GoOn(n, next);
               }));
}

// Fills the panel and leaves it hidden for a while, so the question can be heard or read first. A
// click on the input area opens it early: the slide replaces the wait, so the panel doesn't open a
// second time.
void CharacterDialogue::ShowDialogQuestions(int question, const std::vector<PhraseChoice>& choices,
                                            std::optional<double> time) {
  if (!state_.running || state_.closing) return;
  BindInput(Guard([this] { DialogQuestionsAnim(); }));
  SetInputArea(true);
  std::vector<ChoiceRow> rows;
  for (const PhraseChoice& choice : choices) {
    // The id picks the choice's text, while phrase is the number of the answer shown on a click;
    // the two are independent.
    rows.push_back({.text_id = state_.names.ChoiceText(question, choice.id),
                    .icon = choice.icon,
                    .click = Guard([this, answer = choice.phrase, question] {
                      ChoiceClk(answer, question);
                    })});
  }
  panel_.Prepare(rows);
  // At least a tick: the wait never ends inside this call.
  const double wait =
      std::max(time.value_or(kPanelCallDelay) - kPanelLead, platform::Platform::kTick);
  // A time of 2.0 waits 1.5 seconds; a time of 0.2 would give -0.3 and is raised to one tick.
  panel_.Wait(wait, Guard([this] { DialogQuestionsAnim(); }));
}

void CharacterDialogue::DialogQuestionsAnim() {
  if (!state_.running || state_.closing) return;
  Lock(true);
  world_.hubs().common_impl.PlayAudio("sfx", kPanelOpenSound, {.loop = 0, .fade_in = 0.0});
  panel_.SlideIn(Guard([this] {
    Lock(false);
    panel_.SetInput(true);
    // With the panel open, a click on the area behind it must not start the slide again.
    ClearInput();
  }));
}

void CharacterDialogue::ChoiceClk(int answer, int question) {
  if (!state_.running || state_.closing) return;
  CommonImpl& hub = world_.hubs().common_impl;
  hub.StopAllVoc(std::nullopt);
  // The choice is erased from the dialogue's own copy of the list, so it isn't offered again; when
  // the last one goes, AnswerPhrase finds the question used up and moves on.
  if (PhraseRecord* asked = Phrase(question)) {
    auto& versions = asked->versions;
    auto taken = std::find_if(versions.begin(), versions.end(),
                              [answer](const PhraseChoice& c) { return c.phrase == answer; });
    if (taken != versions.end()) versions.erase(taken);
  }
  Lock(true);
  hub.PlayAudio("sfx", kPanelCloseSound, {.loop = 0, .fade_in = 0.0});
  // The answer waits for the panel to be out of view, because showing it may refill the same rows
  // for the next choices.
  panel_.SlideOut(Guard([this, answer] {
    Lock(false);
    panel_.HideRows();
    panel_.SetInput(false);
    ShowPhrase(answer);
  }));
}

void CharacterDialogue::ChangeCharacters(const std::optional<std::string>& key) {
  if (!state_.running) return;
  speakers_.Change(state_.names, state_.one_speaker, key);
}

}  // namespace game
