// Set-up, automatic start, start, stop and toggle of the test bot.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include <regex>

#include <fmt/format.h>

#include "game/shared/cheater/bot/bot_paths.h"
#include "game/shared/cheater/bot/force_quit_record.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

// A setting of 2, for example, sends key code 113; TryForceStart lets only 1 to 4 reach this sum.
constexpr int kStartKeyBase = 111;  // + "start": F1 to F4

}  // namespace

BotController::BotController() : ServiceModule(std::string(kBotName)) {}

void BotController::Loaded() { DefinePublicOperations(); }

void BotController::ReadSettings() {
  platform::Config& config = world().platform().config();
  World& w = world();
  config_ = ReadBotConfig([&config](std::string_view key) { return config.Text(key, ""); },
                          [&w](const std::string& line) { w.log().Write(line); });
}

// Each later step leans on the one before: the profile's `bot` value is made an object so that
// fields can be stored in it, and the settings are read before the timer that will act on them is
// armed.
void BotController::BotInit() {
  ProfileRecord& record = world().record();
  if (!record.bot || !record.bot->is_object()) record.bot = platform::Value::object();
  ReadSettings();
  start_now_ = false;
  step_now_ = false;
  step_now_ended_ = true;
  // The customisation module is optional: when the load gives nothing that casts to ServiceModule,
  // the set-up goes on without it.
  if (auto* custom = dynamic_cast<ServiceModule*>(world().LoadModule(kBotImplPath))) custom->Init();
  ArmAutoStart();
}

// The start is put off through a named scene object. One that is still there is reused and its
// timer started again; if none can be created, there is no automatic start.
void BotController::ArmAutoStart() {
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(kAutoStartTimer) &&
      !p.timers().Create(kAutoStartTimer, platform::roots::kOrigin))
    return;
  p.timers().Start(kAutoStartTimer, kAutoStartDelay, [this] {
    world().platform().scene().Delete(kAutoStartTimer);
    TryForceStart();
  });
}

namespace {
constexpr const char* kRunChapter = "run_chapter";
constexpr const char* kRunSteps = "run_steps";
constexpr const char* kRunPlace = "run_place";
constexpr const char* kRunRoom = "run_room";
constexpr const char* kRunEvent = "run_event";
constexpr const char* kRunStartedAt = "run_started_at";

// A missing key or a value of another kind reads as an empty string, so an odd save does not stop
// the caller.
std::string TextField(const platform::Value& bot, const char* key) {
  return bot.contains(key) && bot[key].is_string() ? bot[key].get<std::string>() : std::string();
}
}  // namespace

void BotController::NoteRunProgress() {
  ProfileRecord& record = world().record();
  // Progress is stored only while a run is on, so TryForceQuit has to call this before it clears
  // `start_now_`. The chapter and start time are not written here; BotStart has stored them
  // already.
  if (!start_now_ || !record.bot || !record.bot->is_object()) return;
  platform::Value& bot = *record.bot;
  bot[kRunSteps] = run_.steps;
  bot[kRunPlace] = CurrentPlace();
  bot[kRunRoom] = world().hubs().common.GetCurrentRoom().value_or("");
  bot[kRunEvent] = prg_previous_.value_or("");
}

// Values from a save: taken only when they have their kinds.
std::optional<RunReport> BotController::CarriedRun(const platform::Value& bot) {
  // The step count decides whether there is a run to carry at all; the other fields may be absent.
  // With no carried run, WriteReport describes the live state instead.
  if (!bot.contains(kRunSteps) || !bot[kRunSteps].is_number_integer()) return std::nullopt;
  RunReport carried;
  carried.steps = bot[kRunSteps].get<int>();
  carried.place = TextField(bot, kRunPlace);
  carried.room = TextField(bot, kRunRoom);
  carried.event = TextField(bot, kRunEvent);
  if (bot.contains(kRunStartedAt) && bot[kRunStartedAt].is_number())
    carried.game_seconds = world().platform().Now() - bot[kRunStartedAt].get<double>();
  return carried;
}

// A start after a forced return to the menu goes on with the run that the
// return cut: its steps and its start time, as the profile kept them.
void BotController::ContinueForcedRun(const platform::Value& bot) {
  // Both conditions are needed: a force-quit record, and a saved chapter equal to the current one.
  // Otherwise the counters that BotStart has just reset stay as they are.
  if (!ReadForceQuit(bot) || TextField(bot, kRunChapter) != CurrentChapter()) return;
  const std::optional<RunReport> carried = CarriedRun(bot);
  if (!carried || carried->steps < 0 || carried->game_seconds < 0.0) return;
  run_.steps = carried->steps;
  // Undoes the subtraction in CarriedRun: a saved start at 100 read at 160 gives 60 seconds, and
  // 160 - 60 is 100 again. A saved start later than the present clock gives a negative time and
  // was refused above.
  run_.started_at = world().platform().Now() - carried->game_seconds;
}

bool BotController::EndRunOfLeftChapter() {
  // Works on a copy, because BotStop replaces the profile's `bot` value with an empty object.
  const platform::Value bot = world().record().bot.value_or(platform::Value());
  if (!bot.is_object() || !bot.contains(kRunChapter) || !bot[kRunChapter].is_string()) return false;
  const std::string chapter = bot[kRunChapter].get<std::string>();
  if (chapter == CurrentChapter()) return false;
  // Set before BotStop, whose report then tells of the run in the chapter that was left, not of
  // the place the game is in now.
  carried_ = CarriedRun(bot);
  BotStop({RunOutcome::Completed, "chapter " + chapter + " ended"});
  return true;
}

// The order decides: a run whose chapter has changed is closed first and nothing is started.
// Inside a chapter the bot starts if a forced quit is to be resumed or `start` is set. Outside
// one, a saved chapter goes before the start key.
void BotController::TryForceStart() {
  if (EndRunOfLeftChapter()) return;
  const std::optional<ForceQuitRecord> saved =
      ReadForceQuit(world().record().bot.value_or(platform::Value()));
  const bool in_chapter =
      !world().game().progress_names_room.empty() && world().hubs().common.GetCurrentRoom();
  if (in_chapter) {
    if ((config_.force_quit > 0 && saved) || config_.start > 0) BotStart();
    return;
  }
  if (config_.force_quit > 0 && saved && !saved->level.empty()) {
    SwitchToSavedChapter(saved->level);
    return;
  }
  if (config_.start >= 1 && config_.start <= 4)
    BotSendKey(kStartKeyBase + static_cast<int>(config_.start));
}

// The record comes from a save: only a registered chapter is switched to.
void BotController::SwitchToSavedChapter(const std::string& level) {
  static const std::regex kChapter("^[a-z0-9]{1,32}$");
  const std::string path = "assets/levels/" + level + "/mod_" + level;
  // The name becomes part of a module path, "ch1" giving "assets/levels/ch1/mod_ch1", so its
  // characters are checked before the path is looked up. A refused name ends as Stuck.
  if (!std::regex_match(level, kChapter) || level == "menu" ||
      !world().platform().modules().Exists(path)) {
    BotStop({RunOutcome::Stuck, "the force-quit record names no chapter ('" + level + "')"});
    return;
  }
  world().hubs().common.LevelSwitch(level, std::nullopt);
}

void BotController::BotStart() {
  Hubs& hubs = world().hubs();
  // Tracing through this hook is silenced for the run; BotStop puts the forwarding version back.
  hubs.ld.LogTrace = [](const std::vector<platform::Value>&) {};
  if (start_now_ || step_now_) return;
  if (hubs.interface.InventoryAutoHideSet) hubs.interface.InventoryAutoHideSet(false, std::nullopt);
  // The reset must come before ContinueForcedRun, which writes the carried steps and start time
  // into the fresh state.
  run_ = RunState{};
  ++run_number_;
  BuildGateGraph();
  run_.started_at = world().platform().Now();
  ProfileRecord& record = world().record();
  if (!record.bot || !record.bot->is_object()) record.bot = platform::Value::object();
  // Has to read the saved chapter and start time before the lines below overwrite them with this
  // run's own.
  ContinueForcedRun(*record.bot);
  (*record.bot)[kRunChapter] = CurrentChapter();
  (*record.bot)[kRunStartedAt] = run_.started_at;
  start_now_ = true;
  SetTimeScale(true);
  SetDragSuppression(true);
  Step();
}

void BotController::BotStop(const RunEnd& end) {
  Hubs& hubs = world().hubs();
  World& w = world();
  hubs.ld.LogTrace = [&w](const std::vector<platform::Value>& values) {
    w.hubs().cmn.LogTrace(values);
  };
  // Drops the run fields together with any force-quit record, so a later automatic start finds
  // nothing to resume.
  world().record().bot = platform::Value::object();
  platform::SceneGraph& scene = world().platform().scene();
  for (const char* timer : {kLockTimer, kLockPollTimer, kStepTimer})
    if (scene.Exists(timer)) scene.Delete(timer);
  start_now_ = false;
  step_now_ = false;
  ++run_number_;
  MakeScreenshot();
  SetDragSuppression(false);
  SetTimeScale(false);
  // `run_` is not cleared by a stop, so the report and the error lists below can still be read
  // from it.
  WriteReport(end);
  if (config_.start > 0) {
    EndApplication(end);
    return;
  }
  hubs.cmn.LogTrace(
      {"\n\nBotAddedLogs", platform::Value{{"errors", run_.errors}, {"warnings", run_.warnings}}});
}

void BotController::BotTryStartStop() {
  // With a run on and a single step not yet ended, both flags are cleared so that the toggle
  // starts a new run; BotStart returns early while either is set.
  if (start_now_ && step_now_ && !step_now_ended_) {
    start_now_ = false;
    step_now_ = false;
  }
  if (start_now_)
    BotStop();
  else
    BotStart();
}

void BotController::BotRestartCurrentLevel() {
  const std::string chapter = CurrentChapter();
  BotStop({RunOutcome::Stopped, "restart of the chapter"});
  world().hubs().common.LevelSwitch(chapter, std::nullopt);
}

std::string BotController::CurrentChapter() {
  ProfileRecord& record = world().record();
  auto it = record.progress.find(record.currentprogress);
  // Empty when the current progress has no entry.
  return it == record.progress.end() ? std::string() : it->second.common.chapter;
}

void BotController::WriteReport(const RunEnd& end) {
  RunReport report;
  report.outcome = end.outcome;
  report.reason = end.reason;
  if (carried_) {
    report.place = carried_->place;
    report.room = carried_->room;
    report.event = carried_->event;
    report.steps = carried_->steps;
    report.game_seconds = carried_->game_seconds;
    // Used once: the next report describes its own run again.
    carried_.reset();
  } else {
    report.place = CurrentPlace();
    report.room = world().hubs().common.GetCurrentRoom().value_or("");
    report.event = NextProgressName().value_or(prg_previous_.value_or(""));
    report.steps = run_.steps;
    report.game_seconds = world().platform().Now() - run_.started_at;
  }
  last_report_ = report;
  const std::string line = FormatReport(report);
  // Added directly, since AddLog ignores lines once BotStop has cleared `start_now_`. BotStop
  // traces the list afterwards, so the stuck line is in it.
  if (end.outcome == RunOutcome::Stuck) run_.errors.push_back(line);
  world().hubs().cmn.LogTrace({line});
}

// The saved `bot` field must reach the disk before the application ends.
void BotController::EndApplication(const RunEnd& end) {
  Hubs& hubs = world().hubs();
  if (hubs.common.SaveAll) hubs.common.SaveAll();
  platform::DeviceInfo& device = world().platform().device();
  // Whoever launched the application can tell the outcomes apart: 0 for Completed, 3 for Stopped
  // or Stuck.
  device.SetExitCode(end.outcome == RunOutcome::Completed ? 0 : 3);
  device.RequestQuit();
}

void BotController::SetDragSuppression(bool on) {
  world().platform().input().SetGameDragsSuppressed(on);
}

// The console's time-scale test mode: a run plays at its "speed".
void BotController::SetTimeScale(bool on) {
  platform::TimeScale& scale = world().platform().time_scale();
  if (!on) {
    scale.Off();
    return;
  }
  if (!scale.On(config_.speed))
    world().log().Write(fmt::format(
        "bot: speed {} is no time factor, the time scale stays as it was", config_.speed));
}

void BotController::AddLog(const std::string& line) {
  if (!start_now_) return;
  // The search ignores case but the line is stored as it came. A line such as "Error after
  // warning" goes into both lists, and an exact repeat is stored once per list.
  std::string upper = line;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto file = [&line](std::vector<std::string>& list) {
    if (std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
  };
  if (upper.find("ERROR") != std::string::npos) file(run_.errors);
  if (upper.find("WARNING") != std::string::npos) file(run_.warnings);
}

}  // namespace game::bot

#endif  // HOG_CHEATS
