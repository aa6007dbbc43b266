#pragma once
// Where a new module world starts: a start point and an optional parameter,
// each a non-empty run of ASCII letters, digits and underscores. Only a
// checked pair exists; the game's text form "common.Start('P');" or
// "common.Start('P','Q');" is made from it for the log, and read back only
// by the strict parser below, never evaluated.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class StartTrigger {
 public:
  // Nullopt when the point or the parameter is not a word as above.
  static std::optional<StartTrigger> Make(std::string point,
                                          std::optional<std::string> param = std::nullopt);

  const std::string& point() const { return point_; }
  const std::optional<std::string>& param() const { return param_; }
  // The game's text of this start.
  std::string Text() const;

  friend bool operator==(const StartTrigger&, const StartTrigger&) = default;

 private:
  StartTrigger(std::string point, std::optional<std::string> param)
      : point_(std::move(point)), param_(std::move(param)) {}

  std::string point_;
  std::optional<std::string> param_;
};

// A non-empty run of ASCII letters, digits and underscores.
bool IsStartWord(std::string_view word);

// Accepts only the two text forms above; nothing else (no blanks, other
// quotes, escapes, further arguments or trailing text).
std::optional<StartTrigger> ParseStartTrigger(std::string_view text);

}  // namespace platform
