#pragma once
// The skip, reset and change-difficulty buttons of the mini-game in play.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;
class SceneModule;

class MiniGameButtons {
 public:
  explicit MiniGameButtons(World& world) : world_(world) {}

  // The text dialog's notices when the skip button cannot act.
  static constexpr std::string_view kSkipHardcoreText = "str_skip_hardcore";
  static constexpr std::string_view kNotReadyText = "hnt_not_ready";

  void ButtonSkip_Click(std::optional<bool> skip_ready);
  void ButtonReset_Click();
  void ButtonChangeDifficulty_Click();

 private:
  bool SkipAllowed() const;
  // `current_mg`, or the room on screen without its prefix.
  std::string CurrentMiniGame() const;
  // The room on screen, or the chapter's inventory module while a composite
  // window is open.
  std::string TargetModule() const;
  void MarkSkipped(const std::string& event);
  void SkipTarget(const std::string& event);
  void ResetTarget(const std::string& event);
  std::string DifficultyReceiver(const std::string& mini_game) const;

  World& world_;
};

}  // namespace game
