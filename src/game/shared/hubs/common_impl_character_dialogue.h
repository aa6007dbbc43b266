#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/phrase_records.h"

namespace game {

// What a character dialogue starts with.
struct CharacterDialogueStart {
  // The character: names the portrait "dlg_<room>_<object>" and its parts.
  std::string object = {};
  PhraseList phrases = {};
  // Runs when the dialogue closes, whether played to its end or skipped.
  std::function<void()> func_end = {};
  // The character's figure in the room, faded out for the dialogue; none or
  // "" for none.
  std::optional<std::string> location = {};
};

// `common_impl`: the character dialogue. The view's skip button reaches it
// by the named operation "DialogCharacterSkipClick".
struct CommonImplCharacterDialogue {
  HubFn<void(const CharacterDialogueStart&)> DialogCharacterStart{
      "common_impl.DialogCharacterStart"};
  // Ends the dialogue (skip ends it this way too).
  HubFn<void()> DialogCharacterHide{"common_impl.DialogCharacterHide"};
  HubFn<void()> DialogCharacterSkipClick{"common_impl.DialogCharacterSkipClick"};
  // The content is done with the attached object: the view takes clicks again.
  HubFn<void()> DialogCharacterType_attach_end{"common_impl.DialogCharacterType_attach_end"};
  // (question phrase, its choices, seconds before the panel opens: 1)
  HubFn<void(int, const std::vector<PhraseChoice>&, std::optional<double>)>
      DialogCharacterShowDialogQuestions{"common_impl.DialogCharacterShowDialogQuestions"};
  HubFn<void()> DialogCharacterDialogQuestionsAnim{
      "common_impl.DialogCharacterDialogQuestionsAnim"};
  // (answer phrase, question phrase)
  HubFn<void(int, int)> DialogCharacterChoiceClk{"common_impl.DialogCharacterChoiceClk"};
  // (speaker key)
  HubFn<void(const std::optional<std::string>&)> DialogCharacterChangeCharacters{
      "common_impl.DialogCharacterChangeCharacters"};
  HubFn<void()> DialogCharacterStopAllVid{"common_impl.DialogCharacterStopAllVid"};
  HubFn<void()> DialogCharacterHideAllVid{"common_impl.DialogCharacterHideAllVid"};
};

}  // namespace game
