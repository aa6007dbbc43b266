#pragma once
// The 21 achievements and the play statistics behind them: counters in
// `achievements` of the profile record, stopwatches of every scene and
// mini-game, and the award queue that hands one name every 0.5 s to the
// achievement toast. Nothing is awarded in the replay progress "scr".
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace game {

class RunContext;

// One row of the achievement table; an empty counter means the row is
// awarded by its own test.
struct AchievementRow {
  std::string_view name;
  std::string_view counter;
  int threshold;
  int slot;
};

class Achievements {
 public:
  static constexpr double kTickSeconds = 0.5;
  static constexpr double kMgOneMinute = 60.0;
  static constexpr double kHoRunSeconds = 180.0;
  static constexpr double kHoTenMinutes = 600.0;
  static constexpr double kHoOneMinute = 60.0;
  static constexpr std::string_view kTimerRoot = "cmn_timers";
  static const std::array<AchievementRow, 21> kTable;

  explicit Achievements(RunContext& context) : context_(context) {}

  // Module state of a new world.
  void Reset();

  void GiveAchiev(const std::string& name);
  // The toast for a name at once, past the award queue; the record is not
  // touched, so nothing is earned by it.
  void ShowAchievementPart(const std::string& game_name);
  void CheckGiveAchiev(const std::string& counter);
  void CountGetCollect() { Count("get_collect"); }
  void CountGetCollect2() { Count("get_collect2"); }
  void CountHardMode(int mode);
  std::optional<std::string> GetNameAchiev(int slot) const;
  int GetPosAchiev(const std::string& name) const;

  void PassingMgStart(const std::optional<std::string>& name);
  void PassingMgStop(const std::optional<std::string>& name);
  void PassingMgWin(const std::optional<std::string>& name);
  void PassingHoStart(const std::optional<std::string>& place);
  void PassingHoStop(const std::optional<std::string>& place);
  void PassingHoCheck(const std::optional<std::string>& place);
  void PassingHoWin(const std::optional<std::string>& place);
  void PassingSecretWin();
  void PassingSuperPuzzleWin(const std::optional<std::string>& name);
  void PassingHardCoreWin();

  const std::vector<std::string>& queue() const { return queue_; }

 private:
  // `achievements` of the record, made when absent.
  platform::Value& Record();
  platform::Value& Counts() { return Record()["count"]; }
  void Count(const char* counter);
  void CheckAnimAchiev();
  static std::string Stopwatch(const std::string& scene) { return "tmr_achiev_" + scene; }
  // Starts or resumes a scene's stopwatch from its stored time; true when made now.
  bool StartStopwatch(const std::string& scene);
  void StoreStopwatch(const std::string& scene);
  std::optional<double> ReadStopwatch(const std::string& timer);
  void FindRun(const std::string& scene, int finds, int run, std::string_view award);
  static bool HasRow(std::string_view name);
  static void AddName(platform::Value& list, const std::string& name);
  static bool HasName(const platform::Value& list, const std::string& name);

  RunContext& context_;
  std::vector<std::string> queue_;
  // Finds per scene object name since its stopwatch was made in this world.
  std::map<std::string, int, std::less<>> finds_;
  bool ticking_ = false;
};

}  // namespace game
