#pragma once
// What the facade's extension calls of the custom widgets it adds: each
// widget core implements its calls beside HudWidget.
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

class AchievementsCalls {
 public:
  static constexpr std::string_view kCalls = "the achievements panel's calls";
  virtual ~AchievementsCalls() = default;
  virtual void Show(const std::string& name) = 0;
};

// The change-difficulty button.
class ChangeDifficultyCalls {
 public:
  static constexpr std::string_view kCalls = "the change-difficulty button's calls";
  virtual ~ChangeDifficultyCalls() = default;
  virtual void SetVisible(bool visible) = 0;
  // (game mode)
  virtual void Update(int mode) = 0;
};

class CluePopupCalls {
 public:
  static constexpr std::string_view kCalls = "the clue popup's calls";
  virtual ~CluePopupCalls() = default;
  virtual void Show(const platform::Value& params) = 0;
};

}  // namespace game
