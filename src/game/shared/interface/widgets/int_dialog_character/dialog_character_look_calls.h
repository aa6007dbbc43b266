#pragma once
// What the character dialogue's view calls of its look
// (int_dialog_character_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class DialogCharacterLookCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_character_impl";
  static constexpr std::string_view kPhraseText = "txt_int_dialog_character";
  static constexpr std::string_view kNamePlate = "obj_int_dialog_character_name";
  static constexpr std::string_view kNameText = "txt_int_dialog_character_name";
  static constexpr std::string_view kContinue = "obj_int_dialog_character_continue";
  static constexpr std::string_view kContinueText = "txt_int_dialog_character_continue";
  static constexpr std::string_view kNamePlatePrefix = "str_dialog_character_";
  virtual ~DialogCharacterLookCalls() = default;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void ChangeBeginAnim(const std::string& event_id, int phr_num) = 0;
  virtual void ChangeProcAnim(const std::string& event_id) = 0;
};

}  // namespace game
