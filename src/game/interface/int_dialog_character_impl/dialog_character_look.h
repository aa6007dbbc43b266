#pragma once
// The look of the character dialogue view: the skip button's place and
// hover, the fades of the view and of the phrase panel at each change, and
// the continue caption.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_dialog_character/dialog_character_look_calls.h"

namespace game {

class DialogCharacterLook : public ConstantLook, public DialogCharacterLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_dialog_character_impl";
  static constexpr std::string_view kPanel = "obj_int_dialog_character";
  static constexpr std::string_view kInput = "obj_int_dialog_character_input";
  static constexpr std::string_view kSkip = "obj_int_dialog_character_skip";
  static constexpr std::string_view kSkipFocus = "spr_int_dialog_character_skip_focus";
  // The continue caption's texts: to go on, and while a choice is pending.
  static constexpr std::string_view kContinueCaption = "str_int_dialog_character_continue";
  static constexpr std::string_view kChoiceCaption = "str_int_dialog_character_choise_question";
  // The name plate shows this followed by the speaker's name.

  DialogCharacterLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kPanel, kPhraseText, kNamePlate, kNameText, kInput,
                                      kContinue, kContinueText, kSkip, kSkipFocus}),
            .texts = DeclaredNames({kContinueCaption, kChoiceCaption})};
  }

  void Init() override;
  bool WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // Phrase 1 ends at once; later ones fade the panel out first.
  void ChangeBeginAnim(const std::string& event_id, int phr_num) override;
  void ChangeProcAnim(const std::string& event_id) override;

 private:
  void SetContinueCaption();
  void FadePanel(double to, int kind, const std::string& event_id);
};

}  // namespace game
