#pragma once
// The memory pairs' clouds as the scene shows them: the names of each
// half's click area, picture and cloud, the clouds' opening and closing,
// the endless drift of a click area and the vanish of a found picture.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {
class World;
}

namespace game::level2 {

// One half of a pair: the task ("aaa") and the half (1 or 2).
struct CloudHalf {
  std::string task;
  int half = 1;

  bool operator==(const CloudHalf&) const = default;
  std::string Area() const;
  std::string Picture() const;
  std::string Cloud() const;
  CloudHalf Other() const { return {task, half == 1 ? 2 : 1}; }
};

inline constexpr std::array<const char*, 12> kPairTasks = {
    "aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"};

// Both halves of every pair, in task order.
std::vector<CloudHalf> AllHalves();

class SubmissionClouds {
 public:
  using End = std::function<void()>;
  static constexpr double kCloudTime = 0.3;
  static constexpr double kWrongWaitTime = 0.6;
  static constexpr double kOpenAlpha = 0.2;
  static constexpr double kClosedAlpha = 1.0;

  explicit SubmissionClouds(World& world) : world_(world) {}

  void Open(const CloudHalf& half, End end) const;
  void Close(const CloudHalf& half, End end) const;
  // A wrong pair: the cloud stays open for the wait, then closes.
  void CloseAfterWait(const CloudHalf& half, End end) const;
  // Active, input and visible off.
  void HideArea(const CloudHalf& half) const;
  // The area's base place, where its drift swings around.
  struct Base {
    double x = 0, y = 0, angle = 0;
  };
  Base BaseOf(const CloudHalf& half) const;
  // Replaces the area's running drift by a new one from its base.
  void StartDrift(const CloudHalf& half, const Base& base) const;
  // The task panel's collect effect on the picture, under the HUD's top
  // layer where it stays on screen; the picture goes at its end.
  void Vanish(const CloudHalf& half) const;

 private:
  World& world_;
};

}  // namespace game::level2
