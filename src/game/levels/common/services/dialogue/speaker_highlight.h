#pragma once
// Which speaker of a dialogue's portrait stands out: with one speaker only
// the current one shows; with several the current one comes forward in full
// colour, a little larger, and the others turn grey.
#include <optional>
#include <string>

#include "game/levels/common/services/dialogue/dialogue_names.h"

namespace game {

class DialogueMotion;
class World;

class SpeakerHighlight {
 public:
  static constexpr double kGrey = 0.4;
  static constexpr double kForwardScale = 1.05;
  static constexpr double kForwardZ = 10;
  static constexpr double kBackZ = 1;

  SpeakerHighlight(World& world, DialogueMotion& motion) : world_(world), motion_(motion) {}

  // Nothing for an absent key or the current speaker.
  void Change(const DialogueNames& names, bool one_speaker, const std::optional<std::string>& key);
  void Clear() { current_.reset(); }
  const std::optional<std::string>& current() const { return current_; }

 private:
  void ShowOnly(const DialogueNames& names, const std::string& key);
  void BringForward(const DialogueNames& names, const std::string& key);
  void SetColour(const std::string& object, double level);

  World& world_;
  DialogueMotion& motion_;
  std::optional<std::string> current_;
};

}  // namespace game
