#pragma once
// Hover and click feedback of dialog controls: the hand cursor and a glow
// that fades in over a control and out again, the menu click on a press, and
// the removal of one room's hint effect for the framework.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/game_module.h"

namespace game {

class World;

class DialogFeedback {
 public:
  static constexpr std::string_view kClickSound = "audio/aud_click_menu";

  explicit DialogFeedback(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  void DialogButtonMouseDown(const std::string& dialog, const std::string& button,
                             const std::string& param);
  void DialogButtonMouseEnter(const std::string& name);
  void DialogButtonMouseLeave(const std::string& name);
  void DialogCheckMouseEnter(const std::string& name);
  void DialogCheckMouseLeave(const std::string& name);
  void DialogScrollMouseEnter(const std::string& dialog, const std::string& slider);
  void DialogScrollMouseLeave(const std::string& dialog, const std::string& slider);
  void DialogProfileMouseEnter(int row);
  void DialogProfileMouseLeave(int row);
  void HintAdditionalFunc(const std::string& room);

 private:
  void PublishHub();
  void DefineOperations(const GameModule::OperationDefiner& define);
  // Fades an existing focus object towards alpha 1 (in) or 0; `end` runs when
  // the fade has ended. Animated focus objects stand still in performance mode.
  void Fade(const std::string& object, bool in, std::function<void()> end = {});
  void FadeAll(std::initializer_list<std::string> objects, bool in);
  void ScrollFocus(const std::string& dialog, const std::string& slider, bool in);
  void ForEachButtonFocus(const std::string& name,
                          const std::function<void(const std::string&)>& fn);
  double AnimTime() const;
  bool FullEffects() const;

  World& world_;
};

}  // namespace game
