#pragma once
// The scene changes of the composite flow and the envelope's puzzle on a
// window content, and the frames poses hold. Every call on a missing
// object does nothing.
#include <functional>
#include <optional>
#include <string>

namespace game {

class World;

class CompositeStage {
 public:
  using EndFn = std::function<void()>;
  static constexpr int kLastFrame = 999;
  static constexpr int kHeldFrame = 300;

  CompositeStage(World& world, std::string chapter) : world_(world), chapter_(std::move(chapter)) {}

  World& world() const { return world_; }
  bool IsDone(const std::string& event) const;
  // Alpha 1 and held at the frame.
  void ShowAt(const std::string& anim, int frame) const;
  void SetAlpha(const std::string& object, double alpha) const;
  // The function later plays of the animation play.
  void SetFunction(const std::string& anim, const std::string& function) const;
  void Delete(const std::string& object) const;
  // The composite item's inventory image: <chapter>/inv_deploy/<item>/inv/<image>.
  void SetImage(const std::string& item, const std::string& image) const;
  // AnimPlay of the services layer; a missing animation ends at once.
  void Play(const std::string& anim, const std::optional<std::string>& sound, EndFn end) const;
  // The named function through the toolkit's player, which leaves the alpha
  // as it is; a missing animation or function ends at once.
  void PlayFunction(const std::string& anim, const std::string& function,
                    const std::optional<std::string>& sound, EndFn end) const;
  // Alpha from `from` to `to` over `seconds` (interpolation mode 0).
  void Fade(const std::string& object, double from, double to, double seconds, EndFn end) const;

 private:
  World& world_;
  std::string chapter_;
};

}  // namespace game
