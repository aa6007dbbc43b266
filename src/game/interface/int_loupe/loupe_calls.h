#pragma once
// What the magnifier of the services layer asks of the basic loupe widget
// `int_loupe` (its widget implements these beside its module protocol).
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LoupeCalls {
 public:
  static constexpr std::string_view kName = "int_loupe";
  static constexpr std::string_view kCalls = "the loupe's calls";

  virtual ~LoupeCalls() = default;
  // The event the magnifier completes in the room (its name without "rm_"),
  // which is also the name of the room module's operation that runs it;
  // none when the loupe has nothing to reveal there.
  virtual std::optional<std::string> CurrentEvent(const std::string& room) const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace game
