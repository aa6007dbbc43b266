#pragma once
// Entry to and exit from the bonus screens in the middle of a chapter: the
// HUD widgets on screen are faded out and remembered, and the screen is
// shown without becoming the run's current room.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RunContext;

class BonusRoom {
 public:
  static constexpr double kFade = 0.3;

  explicit BonusRoom(RunContext& context) : context_(context) {}

  void EnterBonusRm(const std::string& room);
  void ExitBonusRm();
  void Reset() { remembered_.reset(); }

  const std::optional<std::vector<std::string>>& remembered() const { return remembered_; }

 private:
  bool Visible(std::string_view widget) const;

  RunContext& context_;
  std::optional<std::vector<std::string>> remembered_;
};

}  // namespace game
