#pragma once
// The look of the tutorial box: its frame constants, the fades, the left
// button's caption, the button bindings and the pointer arrows.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_widgets.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_tutorial/tutorial_look_calls.h"
#include "platform/value.h"

namespace game {

class TutorialLook : public ConstantLook, public TutorialLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_tutorial_impl";
  static constexpr std::string_view kLeftCaption = "txt_int_tutorial_buttons_left";
  static constexpr std::string_view kTemplateArrow = "spr_int_tutorial_arrow";
  static constexpr std::string_view kShowLock = "tutorial_show";
  // The left button's caption: an answer to the first page, else an ok.
  static constexpr std::string_view kStartPageText = "str_tutorial_start";
  static constexpr std::string_view kYesCaption = "str_int_tutorial_yes";
  static constexpr std::string_view kOkCaption = "str_int_tutorial_ok";

  TutorialLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void ShowAnim(const std::string& event_id, GridSize size) override;
  void HideAnim(const std::string& event_id) override;
  // Arrow number n (from 1) with a TutorialArrow record.
  void ArrowShow(int arrow_id, const platform::Value& arrow) override;
  void ArrowHide(int arrow_id) override;
  static std::string ArrowName(int arrow_id);

 private:
  void BindButton(std::string_view button, std::string_view answer);
  std::string ArrowParent(const platform::Value& arrow) const;
  void ArrowAnim(const std::string& arrow);
  void ReleaseShowLock();

  platform::Value template_ = platform::Value::object();
  bool lock_held_ = false;
};

}  // namespace game
