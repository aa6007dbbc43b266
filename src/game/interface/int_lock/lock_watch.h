#pragma once
// The lock's watch: a layer left on while nothing that ends moves (no
// animation, video, flight or level switch) is a lock its taker
// forgot or can never release; after a bounded still time every layer on is
// released and traced, so the player is never shut out for good.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class World;

class LockWatch {
 public:
  static constexpr std::string_view kTimer = "tmr_int_lock_watch";
  // How often the watch looks, and how long a lock may stand still.
  static constexpr double kStep = 0.5;
  static constexpr double kStillBound = 20.0;

  LockWatch(World& world, std::string root) : world_(world), root_(std::move(root)) {}

  // A layer was switched on: the watch runs until none is.
  void Wake();
  // Every layer is off: the next lock starts with no still time.
  void Calm() { still_ = 0.0; }

 private:
  void Look();
  std::vector<std::string> LayersOn() const;
  void Release(const std::vector<std::string>& layers);

  World& world_;
  std::string root_;
  double still_ = 0.0;
};

}  // namespace game
