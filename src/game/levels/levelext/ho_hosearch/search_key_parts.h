#pragma once
// The key of finds' key parts and halves: a found task's part flies to its
// seat in the big key, and the landing that completes a set opens its half.
#include <string>
#include <vector>

namespace game::levelext {

class HoHosearch;

class SearchKeyParts {
 public:
  static constexpr double kWait = 1.25;
  static constexpr double kFlight = 1.0;
  static constexpr int kFlightDepth = 50;
  static constexpr const char* kLeftOpening = "anm_hosearch_open_2";
  static constexpr const char* kRightOpening = "anm_hosearch_open_1";

  explicit SearchKeyParts(HoHosearch& scene) : scene_(scene) {}

  static std::string Part(const std::string& task) { return "spr_hosearch_keypart_" + task; }
  static std::string Seat(const std::string& task) { return Part(task) + "_end"; }
  // The wait before the part of the task sets off.
  static std::string Timer(const std::string& task) { return "tmr_hosearch_part_" + task; }
  static const std::vector<std::string>& LeftTasks();
  static const std::vector<std::string>& RightTasks();
  static const std::vector<std::string>& LeftOpenTasks();
  static const std::vector<std::string>& RightOpenTasks();

  // Flies a found task's part to its seat; Fly itself locks input for the flight.
  void Fly(const std::string& task);
  // The part already seated, at an entry.
  void Seated(const std::string& task) const;
  // The big key whole: the last task findable, the panel's picture shown.
  void KeyWhole() const;
  // Whether the sets that open each half are found, opened or not.
  bool LeftFound() const;
  bool RightFound() const;
  bool LeftCanOpen() const;
  bool RightCanOpen() const;
  void OpenLeft() const;
  void OpenRight() const;

 private:
  void Launch(const std::string& task);
  void Landed(const std::string& task, const std::string& sparkle);

  HoHosearch& scene_;
};

}  // namespace game::levelext
