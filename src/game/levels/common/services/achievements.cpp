/*
 * Turns wins, finds and collected items into counters, and counters into awards. The Passing calls
 * keep a stopwatch per scene: a start makes or resumes it, a stop stores its time in the scene's
 * win entry and pauses it, and a mini-game or hidden-object win reads and deletes it. Count raises
 * a counter and CheckGiveAchiev compares it with the table; GiveAchiev then queues the name and
 * CheckAnimAchiev shows one name per tick. Counters and `done` flags live in the profile record,
 * while the queue, the find counts and `ticking_` last until Reset.
 */
#include "game/levels/common/services/achievements.h"

#include <fmt/format.h>

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/services_records.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/saved_state.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

// The columns are name, counter, threshold and slot: when "win_mg" reaches 3, "not_skip_mg_1" is
// awarded, which has slot 15. The name is also the key of the award in the profile record, so
// renaming a row loses sight of what was saved under the old name. Slots are unique, which lets
// GetNameAchiev and GetPosAchiev undo each other.
const std::array<AchievementRow, 21> Achievements::kTable = {{
    {"not_skip_mg_0", "win_mg", 1, 14},
    {"not_skip_mg_1", "win_mg", 3, 15},
    {"not_skip_mg_2", "win_mg", 5, 16},
    {"not_skip_mg_3", "win_mg", 10, 17},
    {"not_skip_mg_4", "win_mg", 13, 18},
    {"not_hint_ho_0", "win_ho", 1, 1},
    {"not_hint_ho_1", "win_ho", 3, 2},
    {"not_hint_ho_2", "win_ho", 5, 3},
    {"not_hint_ho_3", "win_ho", 10, 4},
    {"not_hint_ho_4", "win_ho", 14, 5},
    {"ho_three_1", "ho_3", 3, 6},
    {"ho_three_2", "ho_3", 5, 7},
    {"ho_three_3", "ho_3", 10, 8},
    {"ho_three_obj_three", "", 1, 9},
    {"ho_five_obj_five", "", 1, 10},
    {"ho_ten_obj_ten", "", 1, 11},
    {"ho_ten_min", "", 1, 12},
    {"ho_one_min", "", 1, 13},
    {"mg_one_min", "win_mg_one_min", 1, 19},
    {"get_collect2_2", "get_collect2", 24, 20},
    {"get_collect_2", "get_collect", 12, 21},
}};

namespace {

std::string MissingTimer(const std::string& timer) {
  return fmt::format("Error: timer '{}' does not exist. Can't check achievements.", timer);
}

int IntOf(const Value& v) { return saved::Count(v); }

}  // namespace

void Achievements::Reset() {
  queue_.clear();
  finds_.clear();
  // If this stayed true, GiveAchiev would queue a name and return, counting on a tick that nobody
  // has started in the new world.
  ticking_ = false;
}

Value& Achievements::Record() {
  ProfileRecord& record = context_.world().record();
  // The set-up also runs for a record that is not an object or lacks "count", because Counts hands
  // out that member directly.
  if (!record.achievements || !record.achievements->is_object() ||
      !record.achievements->contains("count"))
    ServicesRecords::AchievementsInit(record, context_.platform());
  return *record.achievements;
}

bool Achievements::HasRow(std::string_view name) {
  for (const AchievementRow& row : kTable)
    if (row.name == name) return true;
  return false;
}

bool Achievements::HasName(const Value& list, const std::string& name) {
  if (!list.is_array()) return false;
  for (const Value& v : list)
    if (v == Value(name)) return true;
  return false;
}

void Achievements::AddName(Value& list, const std::string& name) {
  // A list not stored yet reads as null, so the first name turns it into an array.
  if (!list.is_array()) list = Value::array();
  list.push_back(name);
}

void Achievements::GiveAchiev(const std::string& name) {
  // Names without a row stop here, before `record[name]` below could add a key for them to the
  // profile.
  if (context_.InReplay() || !HasRow(name)) return;
  Value& record = Record();
  if (IntOf(record[name].value("done", Value(0))) != 0) return;
  // A waiting name is not marked `done` until it is shown or overtaken, so the flag alone would
  // let it in twice.
  for (const std::string& waiting : queue_)
    if (waiting == name) return;
  // A newer award overtakes the waiting ones: they count as earned now.
  for (const std::string& waiting : queue_) record[waiting]["done"] = 1;
  queue_.push_back(name);
  // A running tick will pick the name up. Otherwise this is the first award since Reset: it brings
  // the tutorial and is shown at once by the direct call.
  if (ticking_) return;
  context_.hubs().common_impl.TutorialShow("tutorial_achievements");
  CheckAnimAchiev();
}

void Achievements::ShowAchievementPart(const std::string& game_name) {
  if (game_name.empty()) return;
  context_.hubs().interface.ShowAchievements(game_name);
}

void Achievements::CheckAnimAchiev() {
  ticking_ = true;
  platform::Platform& p = context_.platform();
  const std::string timer(ServicesRecords::kAwardTimer);
  if (!p.scene().Exists(timer)) p.timers().Create(timer, kTimerRoot);
  if (p.scene().Exists(kTimerRoot)) p.scene().Attach(timer, kTimerRoot);
  // The next tick is set before the queue is looked at, so the chain goes on while the queue is
  // empty. Returning first would end it with `ticking_` still true, and later awards would wait
  // forever.
  p.timers().Start(timer, kTickSeconds, [this] { CheckAnimAchiev(); });
  if (queue_.empty()) return;
  const std::string name = queue_.front();
  queue_.erase(queue_.begin());
  Record()[name]["done"] = 1;
  context_.hubs().interface.ShowAchievements(name);
}

void Achievements::CheckGiveAchiev(const std::string& counter) {
  if (context_.InReplay()) return;
  const int value = IntOf(Counts().value(counter, Value(0)));
  // The test is for equality, so an award comes up when its counter lands on the threshold and not
  // again at higher values. It relies on counters rising by one: a step from 2 to 4 would miss the
  // row at 3.
  for (const AchievementRow& row : kTable)
    if (row.counter == counter && value == row.threshold) GiveAchiev(std::string(row.name));
}

void Achievements::Count(const char* counter) {
  Value& counts = Counts();
  // The new value is stored first, because CheckGiveAchiev reads the counter back from the record.
  counts[counter] = IntOf(counts.value(counter, Value(0))) + 1;
  CheckGiveAchiev(counter);
}

void Achievements::CountHardMode(int mode) {
  Value& list = Counts()["hard_mode"];
  if (!list.is_array()) list = Value::array();
  const auto std_set = context_.world().record().progress.find("std");
  const bool started = std_set != context_.world().record().progress.end() &&
                       std_set->second.common.gamestart.value_or(false);
  if (!started) {
    // Until the "std" progress has started, the mode can still be chosen freely and the last
    // choice replaces the list. Afterwards different modes add up: starting on 2 and switching to
    // 1 leaves [2, 1], which PassingHardCoreWin no longer accepts.
    list = Value::array({mode});
    return;
  }
  for (const Value& v : list)
    if (v == Value(mode)) return;
  list.push_back(mode);
}

std::optional<std::string> Achievements::GetNameAchiev(int slot) const {
  for (const AchievementRow& row : kTable)
    if (row.slot == slot) return std::string(row.name);
  return std::nullopt;
}

int Achievements::GetPosAchiev(const std::string& name) const {
  for (const AchievementRow& row : kTable)
    if (row.name == name) return row.slot;
  // Slots in the table start at 1, so -1 cannot be mistaken for one.
  return -1;
}

bool Achievements::StartStopwatch(const std::string& scene) {
  platform::Platform& p = context_.platform();
  const std::string timer = Stopwatch(scene);
  // An existing stopwatch goes on from its own reading. The stored time matters only when a new
  // one is made, for instance after the scene is loaded in another session.
  if (p.scene().Exists(timer)) {
    p.timers().StopwatchResume(timer);
    return false;
  }
  ProgressEntry* entry = context_.WinEntry("Passing", scene);
  if (!entry) return false;
  const double from = entry->time_passing.value_or(0.0);
  entry->time_passing = from;
  p.timers().Create(timer, kTimerRoot);
  p.timers().StopwatchStart(timer, from);
  return true;
}

void Achievements::StoreStopwatch(const std::string& scene) {
  platform::Platform& p = context_.platform();
  const std::string timer = Stopwatch(scene);
  if (!p.scene().Exists(timer)) return;
  // The time is read before the pause. Without a win entry nothing is stored, but the stopwatch is
  // paused all the same.
  if (ProgressEntry* entry = context_.WinEntry("Passing", scene))
    entry->time_passing = p.timers().StopwatchRead(timer);
  p.timers().StopwatchPause(timer);
}

std::optional<double> Achievements::ReadStopwatch(const std::string& timer) {
  platform::Platform& p = context_.platform();
  if (!p.scene().Exists(timer)) {
    context_.Trace(MissingTimer(timer));
    return std::nullopt;
  }
  return p.timers().StopwatchRead(timer);
}

void Achievements::PassingMgStart(const std::optional<std::string>& name) {
  if (context_.InReplay()) return;
  StartStopwatch(context_.SceneOf(name));
}

void Achievements::PassingMgStop(const std::optional<std::string>& name) {
  if (context_.InReplay()) return;
  StoreStopwatch(context_.SceneOf(name));
}

void Achievements::PassingMgWin(const std::optional<std::string>& name) {
  if (context_.InReplay()) return;
  // The name is searched for in steps: the argument, the current mini-game, the room on screen
  // without its prefix, and at last "empty", so the lists and timers below never get an empty key.
  std::string game = name ? *name : context_.hubs().common_impl.CurrentMiniGame().value_or("");
  if (game.empty()) game = context_.SceneOf(std::nullopt);
  if (game.empty()) game = "empty";
  context_.hubs().common_impl.PlayAudio("sfx", name ? "audio/aud_win_mmg" : "audio/aud_win_mg",
                                        {.loop = 0, .fade_in = 0.0});
  const ProgressEntry* entry = context_.WinEntry("PassingMgWin", game);
  const bool skipped = entry && entry->skip_clk.value_or(false);
  Value& counts = Counts();
  // The list of names makes a mini-game count once, however often it is won. A skipped win is not
  // listed, so a later win without skipping can still count.
  if (!skipped && !HasName(counts["win_mg_names"], game)) {
    AddName(counts["win_mg_names"], game);
    Count("win_mg");
  }
  const std::optional<double> time = ReadStopwatch(Stopwatch(game));
  // Without a stopwatch there is no time to judge; the win itself has been counted above.
  if (!time) return;
  if (*time <= kMgOneMinute && !skipped) Count("win_mg_one_min");
  context_.platform().scene().Delete(Stopwatch(game));
}

void Achievements::PassingHoStart(const std::optional<std::string>& place) {
  const std::string object = place ? *place : context_.RoomOnScreen();
  // The find count goes back to 0 together with a new stopwatch. A resumed one keeps its count, so
  // leaving the scene and returning does not break a run of finds.
  if (StartStopwatch(RunContext::WithoutPrefix(object))) finds_[object] = 0;
}

void Achievements::PassingHoStop(const std::optional<std::string>& place) {
  if (context_.InReplay()) return;
  StoreStopwatch(context_.SceneOf(place));
}

void Achievements::PassingHoCheck(const std::optional<std::string>& place) {
  if (context_.InReplay()) return;
  const std::string object = place ? *place : context_.RoomOnScreen();
  const std::string scene = RunContext::WithoutPrefix(object);
  platform::Platform& p = context_.platform();
  int& finds = finds_[object];
  // The timer takes the count before this find: the first find starts "_0", the second "_1".
  // FindRun depends on this numbering. `finds` is a reference, so the increment below stays in the
  // map.
  const std::string find_timer = fmt::format("{}_{}", Stopwatch(scene), finds);
  if (!p.scene().Exists(find_timer)) p.timers().Create(find_timer, kTimerRoot);
  ++finds;
  p.timers().StopwatchStart(find_timer, 0.0);
  FindRun(scene, finds, 3, "ho_three_obj_three");
  FindRun(scene, finds, 5, "ho_five_obj_five");
  FindRun(scene, finds, 10, "ho_ten_obj_ten");
}

// n finds within n seconds: the first n of this world against the scene's
// stopwatch, any later n against the stopwatch of the first of them.
void Achievements::FindRun(const std::string& scene, int finds, int run, std::string_view award) {
  const std::string name(award);
  if (finds < run || IntOf(Record()[name].value("done", Value(0))) != 0) return;
  // With run 3, the third find reads the scene's stopwatch. The fourth reads "_1", started by the
  // second find, so finds two to four must fit into 3 seconds.
  const std::string timer =
      finds == run ? Stopwatch(scene) : fmt::format("{}_{}", Stopwatch(scene), finds - run);
  const std::optional<double> time = ReadStopwatch(timer);
  if (time && *time <= run) GiveAchiev(name);
}

void Achievements::PassingHoWin(const std::optional<std::string>& place) {
  if (context_.InReplay()) return;
  const std::string object = place ? *place : context_.RoomOnScreen();
  const std::string scene = RunContext::WithoutPrefix(object);
  const ProgressEntry* entry = context_.WinEntry("PassingHoWin", scene);
  if (!entry) return;
  Value& counts = Counts();
  // Only a win without the hint flag counts, and once per scene object. A win with a hint is not
  // listed and leaves the scene open for a later one.
  if (!entry->hint_clk.value_or(false) && !HasName(counts["win_ho_names"], object)) {
    AddName(counts["win_ho_names"], object);
    Count("win_ho");
  }
  const std::optional<double> time = ReadStopwatch(Stopwatch(scene));
  if (!time) return;
  // "ho_3" counts wins in a row of at most 180 seconds: times of 170, 175 and 190 take it to 1, 2
  // and back to 0. The reset lets a new row of wins reach the thresholds again.
  if (*time <= kHoRunSeconds)
    Count("ho_3");
  else
    counts["ho_3"] = 0;
  if (*time > kHoTenMinutes) GiveAchiev("ho_ten_min");
  if (*time < kHoOneMinute) GiveAchiev("ho_one_min");
  context_.platform().scene().Delete(Stopwatch(scene));
}

void Achievements::PassingSecretWin() {
  const std::string key = "win_" + context_.SceneOf(std::nullopt);
  Value& counts = Counts();
  if (HasName(counts["secret_names"], key)) return;
  AddName(counts["secret_names"], key);
  // Raised directly and not through Count, as no row of the table uses this counter; it is a
  // statistic alone.
  counts["secret"] = IntOf(counts.value("secret", Value(0))) + 1;
}

// Neither name has a row, so these award nothing in this game.
void Achievements::PassingSuperPuzzleWin(const std::optional<std::string>& name) {
  if (context_.InReplay()) return;
  const ProgressEntry* entry = context_.WinEntry("PassingSuperPuzzleWin", context_.SceneOf(name));
  if (entry && !entry->skip_clk.value_or(false) && !entry->extra.contains("skippuzzle_clk"))
    GiveAchiev("not_skip_superpuzzle");
}

void Achievements::PassingHardCoreWin() {
  if (context_.InReplay()) return;
  const Value& list = Counts()["hard_mode"];
  // The list must hold mode 2 and nothing else, so a switch of mode during the game rules it out.
  if (list.is_array() && list.size() == 1 && list[0] == Value(2)) GiveAchiev("hard_mode");
}

}  // namespace game
