#pragma once
// The typewriter text: a text object shows its text one character more at a
// time (PrintText) until it stands whole (ShowText, also at the end).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class World;

class TypewriterText {
 public:
  using EndFn = std::function<void()>;
  static constexpr double kDefaultSeconds = 3.0;

  explicit TypewriterText(World& world) : world_(world) {}

  void PrintText(const std::string& obj, const std::string& text_id, std::optional<double> time,
                 EndFn func_end);
  void ShowText(const std::string& obj);

 private:
  struct Running {
    std::uint64_t id = 0;
    double time = kDefaultSeconds;
    std::string text_id;
    std::string obj;
    EndFn func_end;
  };

  // Shows the first `n` characters of the text and arms the next step.
  void Step(std::uint64_t id, std::size_t n);
  // Takes the text off the list, ends it and shows it whole.
  void Finish(std::uint64_t id);
  static std::string TimerOf(const std::string& obj) { return "tmr_" + obj; }

  World& world_;
  std::vector<Running> running_;
  std::uint64_t next_id_ = 0;
};

}  // namespace game
