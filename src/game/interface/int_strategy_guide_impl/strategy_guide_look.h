#pragma once
// The look of the strategy guide: its layout with the close-up frame, the
// bindings of its buttons, contents rows, image slots and close-up window,
// the opening and closing fades of the look root and the panel fades, each
// reported back to the core by its id.
#include <string>
#include <string_view>

#include "game/shared/interface/widgets/int_strategy_guide/guide_objects.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_look_calls.h"
#include "game/shared/protocols.h"

namespace game {

class StrategyGuideLook : public HudLook, public StrategyGuideLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_strategy_guide_impl";
  static constexpr double kOpenFadeTime = 0.6;

  StrategyGuideLook() : HudLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  // The guide keeps its layout position on every screen width.
  int Direction() const override { return 0; }
  bool WideScreenUpdate() override { return true; }

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void PageShowAnim(std::string_view panel, const std::string& event_id) override;
  void PageHideAnim(std::string_view panel, const std::string& event_id) override;

 private:
  void BindClick(std::string_view object, std::function<void()> click);
  void BindHover(std::string_view object);
  void BindCloseUp();
  void SetRoomActive(bool active);
};

}  // namespace game
