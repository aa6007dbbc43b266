#pragma once
// A scripted conversation with a character of the story: the phrase list as
// a state machine driving the dialogue view, the portrait scene, the voices
// and lip-sync videos, the choice panel and attached objects, while the HUD
// steps aside and the music ducks. One dialogue runs at a time; a start
// during one replaces it, and everything the old one still had pending
// (fades, waits, click bindings) comes to nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/services/dialogue/choice_panel.h"
#include "game/levels/common/services/dialogue/dialogue_motion.h"
#include "game/levels/common/services/dialogue/dialogue_names.h"
#include "game/levels/common/services/dialogue/speaker_highlight.h"
#include "game/shared/game_module.h"
#include "game/shared/hubs/common_impl_character_dialogue.h"

namespace game {

class DelayedCalls;
class World;

class CharacterDialogue {
 public:
  using Define = std::function<void(std::string, GameModule::Operation)>;
  static constexpr double kDefaultChoiceDelay = 2.0;
  static constexpr double kPanelCallDelay = 1.0;
  static constexpr double kPanelLead = 0.5;
  static constexpr int kVideoGroup = 10;

  CharacterDialogue(World& world, DelayedCalls& delays);

  // The `common_impl` entries and the named skip of the view.
  void Publish(const Define& define);

  void Start(const CharacterDialogueStart& start);
  // The facade's call back: the view opens for the object.
  void Show(const std::string& object);
  void Hide();
  void SkipClick();
  void AttachEnd();
  void ShowDialogQuestions(int question, const std::vector<PhraseChoice>& choices,
                           std::optional<double> time);
  void DialogQuestionsAnim();
  void ChoiceClk(int answer, int question);
  void ChangeCharacters(const std::optional<std::string>& key);
  void StopAllVid();
  void HideAllVid();

  bool running() const { return state_.running; }
  int current() const { return state_.current; }

 private:
  using Step = std::function<void()>;
  struct State {
    bool running = false;
    bool closing = false;
    DialogueNames names;
    PhraseList phrases;
    std::function<void()> func_end;
    std::optional<std::string> location;
    bool one_speaker = false;
    int current = 0;
  };

  // The step runs only while the dialogue that made it is still the one on.
  Step Guard(Step step);
  PhraseRecord* Phrase(int n);
  void Refuse(const CharacterDialogueStart& start, const DialogueNames& names,
              const std::string& fault);
  void Abandon();
  void Open(const CharacterDialogueStart& start, DialogueNames names);

  void ShowPhrase(int n);
  void ContinuePhrase(int n);
  void QuestionPhrase(int n);
  void AnswerPhrase(int n);
  void AttachPhrase(int n);
  void PresentPhrase(int n);
  void LeaveAttach(int n);
  // Through the phrase's func_fin when it has one.
  void GoOn(int n, int next);
  void Closed();

  void BindInput(Step click);
  void ClearInput();
  void SetInputArea(bool on);
  void Lock(bool on);
  int VideoCount() const;

  World& world_;
  DialogueMotion motion_;
  ChoicePanel panel_;
  SpeakerHighlight speakers_;
  State state_;
  std::uint64_t generation_ = 0;
};

}  // namespace game
