#pragma once
// A click on the hint button: the click guard, the game-mode rule, the
// hidden-object scene's own hint, the mini task panel's hint, or the hint
// search and the marks, the way to the step or the teleport dialog.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;
class HintRecords;
class HintScreen;
class HintEffects;
class HintDispatch;
class HintHud;

class HintButton {
 public:
  HintButton(World& world, const HintRecords& records, const HintScreen& screen,
             HintEffects& effects, HintDispatch& dispatch, HintHud& hud)
      : world_(world),
        records_(records),
        screen_(screen),
        effects_(effects),
        dispatch_(dispatch),
        hud_(hud) {}

  void Click(bool hint_state);
  // `Hint_FoundPrgName`: the event of the step to hint, or none.
  std::optional<std::string> FoundPrgName();
  void Reset() { guard_ = false; }

  static constexpr double kGuardSeconds = 1.0;
  static constexpr double kButtonInputDelay = 2.0;
  // The text dialog's notices when the button cannot act.
  static constexpr std::string_view kHardcoreText = "hnt_hardcore";
  static constexpr std::string_view kNotReadyText = "hnt_not_ready";

 private:
  bool TakeGuard();
  bool HintsAllowed() const;
  void CountClick();
  void NoteHintUse(const std::string& room);
  void HoHint(const std::string& room);
  void ShowStep(const std::string& event, const std::string& room);

  World& world_;
  const HintRecords& records_;
  const HintScreen& screen_;
  HintEffects& effects_;
  HintDispatch& dispatch_;
  HintHud& hud_;
  bool guard_ = false;
};

}  // namespace game
