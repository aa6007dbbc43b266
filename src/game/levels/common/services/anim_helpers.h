#pragma once
// Baked animations with their sound (AnimPlay) and after a delay
// (AnimDelay), each with the animation function the object carries.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AudioChannels;
class World;

class AnimHelpers {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kDefaultFunction = "DoAnim";

  AnimHelpers(World& world, AudioChannels& channels) : world_(world), channels_(channels) {}

  void AnimPlay(const std::string& anim, EndFn func_end, const std::optional<std::string>& sfx);
  void AnimDelay(const std::string& animation, double delay, EndFn func_after);

  // The sound path of a sound name: "audio/..." as it is, a bare name in the
  // current chapter's folder; absent for any other path.
  std::optional<std::string> SoundPath(const std::string& sfx) const;

 private:
  std::string FunctionOf(const std::string& anim) const;
  void Play(const std::string& anim, EndFn end);

  World& world_;
  AudioChannels& channels_;
};

}  // namespace game
