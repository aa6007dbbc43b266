#pragma once
// The character dialogue view `int_dialog_character`: fades a dialogue's
// portrait scene and phrase panel in over the room, changes phrases with
// their name plates, and forwards the skip. The dialogue itself (phrases,
// voices, portraits, the continue handlers) is the services layer's.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class DialogCharacterLookCalls;

class DialogCharacterWidget : public HudWidget {
 public:
  static constexpr std::string_view kName = "int_dialog_character";
  static constexpr std::string_view kPath = "assets/shared/interface/int_dialog_character";

  DialogCharacterWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  // Opens the view for the dialogue of `object_name` in the room on screen.
  void Show(const std::string& object_name);
  // (text id, phrase number from 1, speaker or none for no name plate)
  void ChangePhrase(const std::string& new_text_id, int phr_num,
                    const std::optional<std::string>& char_name);
  bool Hide() override;
  bool SkipClick() override;
  // The continue area's default handler: the services layer rebinds the area
  // for every phrase, so this one does nothing.
  void ContinueClick(const platform::Value& answer);
  void EventAnimEnd(const std::string& event_id) override;

  // The portrait scene of the running dialogue.
  const std::optional<std::string>& ObjectCurrent() const { return object_current_; }

 private:
  DialogCharacterLookCalls* Look() const;
  std::string PortraitName(const std::string& object_name) const;
  void SizeContinueArea();
  void EndHide();

  std::optional<std::string> object_current_;
  std::string text_id_;
  std::optional<std::string> char_name_;
  platform::SubscriptionId reload_ = platform::kNoSubscription;
};

}  // namespace game
