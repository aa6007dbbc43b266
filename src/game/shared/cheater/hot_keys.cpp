/*
 * Turns key codes into console command names through constant tables, and holds the bodies of the
 * commands that belong to the keys. A key found in a table goes through Run to the console's
 * command line, while RunCommand takes a name and calls the member function that kCommands pairs
 * with it. Some names in the key tables, such as Step or RestartCurrentLevel, have no entry in
 * kCommands, so RunCommand returns false for them. What must outlast a key press, such as a
 * pending Alt, Insert mode or the tracked object, is kept in the console's state and not in
 * HotKeys.
 */
#include "game/shared/cheater/hot_keys.h"

#ifdef HOG_CHEATS

#include <array>

#include <fmt/format.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/checkbox_menu.h"
#include "game/shared/cheater/place_progress.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/cheater/review_mode.h"
#include "game/shared/common/developer_jump.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

using namespace cheat_keys;
using platform::Num;

constexpr std::string_view kIntro = "rm_intro";
constexpr std::string_view kMenuRoom = "rm_menu";
constexpr double kReviewScaleStep = 0.1;

// Each key names a line of the console's command table.
struct KeyRow {
  int code;
  std::string_view command;
  // The key does nothing while the menu runs.
  bool outside_menu_only = false;
};

// These keys win over the extended set, because Press looks here first and stops at a match.
constexpr std::array<KeyRow, 5> kOrdinaryKeys = {{
    {kT, "BotTryStartStop", true},
    {kQ, "Step"},
    {kU, "UnlockBonus"},
    {kS, "Skip"},
    {kI, "InterfaceSetVisible"},
}};

constexpr std::array<KeyRow, 19> kExtendedKeys = {{
    {kSpace, "SkipMiniGame"},    {kPageUp, "RevertLastDone"}, {kPageDown, "StepPastTutorials"},
    {kDelete, "CurrentPlace"},   {kNumLock, "SlowMotion"},    {kEnd, "RestartCurrentLevel"},
    {kHome, "GotoBonusChapter"}, {kInsert, "InsertMode"},     {kInsertPresenter, "InsertMode"},
    {kC, "KeycodesLogging"},     {kShift, "TrackShift"},      {kZ, "TrackSelect"},
    {kX, "TrackTrace"},          {kNum9, "TrackTurnLeft"},    {kNum3, "TrackTurnRight"},
    {kNum8, "TrackUp"},          {kNum2, "TrackDown"},        {kNum4, "TrackLeft"},
    {kNum6, "TrackRight"},
}};

// Two codes may share one command, so a main-block key and its number-pad twin act alike.
constexpr std::array<KeyRow, 6> kReviewKeys = {{
    {kPause, "ReviewToggle"},
    {kF12, "ReviewToggle"},
    {kNumPlus, "ReviewGrow"},
    {kEquals, "ReviewGrow"},
    {kNumMinus, "ReviewShrink"},
    {kMinus, "ReviewShrink"},
}};

// Returns a pointer into the table itself, so it stays valid only because the tables are constants
// of static lifetime. The first row with the code wins, and null means the table doesn't have the
// key.
template <std::size_t N>
const KeyRow* FindKey(const std::array<KeyRow, N>& keys, int code) {
  for (const KeyRow& row : keys)
    if (row.code == code) return &row;
  return nullptr;
}

// An entry can only name a HotKeys method that takes nothing and returns nothing; steps and
// directions therefore need small methods of their own, such as TrackUp.
struct CommandOp {
  std::string_view name;
  void (HotKeys::*op)();
};

constexpr std::array<CommandOp, 22> kCommands = {{
    {"UnlockBonus", &HotKeys::UnlockBonus},
    {"Skip", &HotKeys::Skip},
    {"SkipMiniGame", &HotKeys::SkipMiniGame},
    {"RevertLastDone", &HotKeys::RevertLastDone},
    {"StepPastTutorials", &HotKeys::StepPastTutorials},
    {"CurrentPlace", &HotKeys::CurrentPlace},
    {"SlowMotion", &HotKeys::SlowMotion},
    {"GotoBonusChapter", &HotKeys::GotoBonusChapter},
    {"InsertMode", &HotKeys::InsertMode},
    {"KeycodesLogging", &HotKeys::KeycodesLogging},
    {"TrackShift", &HotKeys::TrackShift},
    {"TrackSelect", &HotKeys::SelectTracked},
    {"TrackTrace", &HotKeys::TraceTrackedInEditor},
    {"TrackTurnLeft", &HotKeys::TrackTurnLeft},
    {"TrackTurnRight", &HotKeys::TrackTurnRight},
    {"TrackUp", &HotKeys::TrackUp},
    {"TrackDown", &HotKeys::TrackDown},
    {"TrackLeft", &HotKeys::TrackLeft},
    {"TrackRight", &HotKeys::TrackRight},
    {"ReviewToggle", &HotKeys::ReviewToggle},
    {"ReviewGrow", &HotKeys::ReviewGrow},
    {"ReviewShrink", &HotKeys::ReviewShrink},
}};

}  // namespace

// An ordinary key ends here even if the menu held its command back, so it also leaves a pending
// Alt as it was. The result of AltShortcut is not used: the key after Alt is still looked up in
// the extended set.
void HotKeys::Press(int code, bool super_cheater) {
  if (Ordinary(code) || !super_cheater) return;
  AltShortcut(code);
  if (const KeyRow* row = FindKey(kExtendedKeys, code)) Run(row->command);
}

void HotKeys::ReviewKey(int code) {
  if (const KeyRow* row = FindKey(kReviewKeys, code)) Run(row->command);
}

bool HotKeys::RunCommand(std::string_view name) {
  for (const CommandOp& command : kCommands) {
    if (command.name != name) continue;
    (this->*command.op)();
    return true;
  }
  return false;
}

void HotKeys::Run(std::string_view command) { console_.RunConsoleLine(std::string(command)); }

// True means that the key belongs to the ordinary set, not that its command ran.
bool HotKeys::Ordinary(int code) {
  const KeyRow* row = FindKey(kOrdinaryKeys, code);
  if (!row) return false;
  if (!row->outside_menu_only || console_.world().hubs().cmn.is_inmenunow != true)
    Run(row->command);
  return true;
}

// Alt makes the next key a checkbox number; the key then goes on as usual.
bool HotKeys::AltShortcut(int code) {
  HotKeyState& keys = console_.mutable_state().keys;
  // A second Alt takes the first one back.
  if (code == kAlt) {
    keys.alt_pending = !keys.alt_pending;
    return true;
  }
  if (!keys.alt_pending) return false;
  // The flag is cleared before the entry runs, so one Alt serves exactly one key. The entry number
  // is the distance from the digit zero key: code 51 gives 51 - 48 = 3.
  keys.alt_pending = false;
  console_.menu().RunEntry(code - kDigitZero);
  return false;
}

void HotKeys::RevertLastDone() { console_.place().RevertLastDone(); }

void HotKeys::GotoBonusChapter() {
  World& world = console_.world();
  const std::string bonus = world.chapters().FirstOfType("ext");
  // An empty name means there is no such chapter, and AllowJump may still refuse the one found.
  if (!bonus.empty() && AllowJump(world, bonus))
    world.hubs().common.LevelSwitch(bonus, std::nullopt);
}

void HotKeys::InsertMode() {
  ConsoleState& state = console_.mutable_state();
  state.insert_mode = !state.insert_mode;
}

void HotKeys::KeycodesLogging() {
  ConsoleState& state = console_.mutable_state();
  state.keys.keycodes_logging_off = !state.keys.keycodes_logging_off;
  console_.world().log().Write(state.keys.keycodes_logging_off ? "keycodes_logging_off"
                                                               : "keycodes_logging_on");
}

void HotKeys::TrackShift() {
  TrackState& track = console_.mutable_state().keys.track;
  track.shift_on = !track.shift_on;
  console_.world().log().Write(track.shift_on ? "track_shift_on" : "track_shift_off");
}

void HotKeys::TraceTrackedInEditor() {
  if (console_.world().platform().device().EditorBuild()) TraceTracked("||");
}

void HotKeys::TrackTurnLeft() { MoveTracked("ang", -0.01); }
void HotKeys::TrackTurnRight() { MoveTracked("ang", 0.01); }
void HotKeys::TrackUp() { MoveTracked("pos_y", -1); }
void HotKeys::TrackDown() { MoveTracked("pos_y", 1); }
void HotKeys::TrackLeft() { MoveTracked("pos_x", -1); }
void HotKeys::TrackRight() { MoveTracked("pos_x", 1); }

void HotKeys::ReviewToggle() { console_.review().Toggle(); }
void HotKeys::ReviewGrow() { console_.review().ScaleDragged(kReviewScaleStep); }
void HotKeys::ReviewShrink() { console_.review().ScaleDragged(-kReviewScaleStep); }

// Leaves the intro room if that is the current one; otherwise skips the character dialog and then
// the video, and starts a short lock so that a repeated key does not skip again at once.
void HotKeys::Skip() {
  World& world = console_.world();
  platform::Platform& platform = world.platform();
  if (platform.scene().Exists(kSkipTimer) && platform.scene().GetNum(kSkipTimer, Num::playing) > 0)
    return;
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  // This path returns before the lock is started, so leaving the intro doesn't hold back the next
  // skip.
  if (room && room->GetCurrent() == kIntro) {
    if (auto* video = world.FindAs<HudWidget>("int_dialog_video")) video->Hide();
    world.hubs().common.GotoRoom(std::string(kMenuRoom), {.fade = true});
    return;
  }
  console_.CallSwitch("SkipDialogCharacter");
  console_.CallSwitch("SkipVideo");
  // The timer is made on first use and kept for later ones. If it can't be made, the skip has
  // already happened and just goes without a lock.
  if (!platform.scene().Exists(kSkipTimer) &&
      !platform.timers().Create(kSkipTimer, platform::roots::kOrigin))
    return;
  // The callback is empty because only the timer's playing state counts; it is read at the top of
  // this method.
  platform.timers().Start(kSkipTimer, kSkipLock, [] {});
}

// The open zone's win event lets a room that hosts several mini-games skip
// the one on screen; with no zone open no event is passed.
void HotKeys::SkipMiniGame() {
  World& world = console_.world();
  Hubs& hubs = world.hubs();
  // The hooks in the hubs can be unset, and calling an empty std::function throws, so each is
  // tested before the call.
  const std::optional<std::string> game =
      hubs.common_impl.CurrentMiniGame ? hubs.common_impl.CurrentMiniGame() : std::nullopt;
  if (!game || game->empty()) return;
  const std::string inv = hubs.interface.GetCurrentInv ? hubs.interface.GetCurrentInv() : "";
  // An open inventory takes the skip in place of the room. Its module is named after the chapter,
  // so chapter "ext" gives "ext_inv". The return below holds even when that module isn't found,
  // and the room's game is then left alone.
  if (!inv.empty()) {
    const ProgressSet* set = console_.executor().CurrentSet();
    if (!set) return;
    if (auto* module = world.FindAs<LevelInventoryModule>(set->common.chapter + "_inv"))
      module->Skip("");
    return;
  }
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  auto* scene = room ? world.FindAs<SceneModule>(room->GetCurrent()) : nullptr;
  if (!scene) return;
  std::string event;
  // The last zone in the list counts as the open one. "zz_lock" loses its first three characters
  // and becomes "win_lock"; a name without that prefix leaves the event empty.
  if (hubs.cmn.list_zz && !hubs.cmn.list_zz->empty() && hubs.cmn.list_zz->back().starts_with("zz_"))
    event = "win_" + hubs.cmn.list_zz->back().substr(3);
  scene->Skip(event);
}

void HotKeys::UnlockBonus() {
  World& world = console_.world();
  ProfileRecord& record = world.record();
  record.bonusunlock = true;
  record.secretunlock = true;
  record.progress["std"].common.gamestart = true;
  // A failed save is only logged, and the flags stay set in the record in memory.
  if (!world.hubs().common.SaveAll()) world.log().Write("cheater: profiles not saved");
}

void HotKeys::StepPastTutorials() {
  ProgressExecutor& executor = console_.executor();
  const std::vector<std::string>& names = executor.Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].starts_with("tutorial_") || executor.IsDone(names[i])) continue;
    // The console counts events from 1, so index 4 is passed as 5 for both ends and one event
    // runs. Returning straight away also means that the names reference is not read again after
    // the execution.
    const int p = static_cast<int>(i + 1);
    console_.ProgressExecute(p, p);
    return;
  }
}

void HotKeys::CurrentPlace() {
  if (console_.InsertMode())
    console_.place().RevertToCurrentPlace();
  else
    console_.place().RunToCurrentPlace();
}

void HotKeys::SlowMotion() {
  World& world = console_.world();
  HotKeyState& keys = console_.mutable_state().keys;
  // The value 2 means slowed and 1 means normal. Only 1 leads to 2; any other value goes to 1 and
  // turns the scale off.
  keys.slow_motion = keys.slow_motion == 1 ? 2 : 1;
  platform::TimeScale& scale = world.platform().time_scale();
  if (keys.slow_motion == 2) {
    scale.On(kSlowMotion);
    world.log().Write(fmt::format("SlowMotion speed >> {}", kSlowMotion));
  } else {
    scale.Off();
    world.log().Write("SlowMotion disabled");
  }
}

void HotKeys::SelectTracked() {
  ConsoleState& state = console_.mutable_state();
  TrackState& track = state.keys.track;
  const int count = static_cast<int>(state.track_objs.size());
  if (count == 0) return;
  // Steps through the list from 1 and wraps round. With three objects, no selection gives 1, then
  // come 2 and 3, and 3 % 3 + 1 is 1 again. The remainder also brings an old number back into
  // range when the list has become shorter.
  track.select = track.select.value_or(0) % count + 1;
  // Tracing and moving go by this stored name, so a later change of the list has no effect on them
  // until the next selection.
  track.select_name = state.track_objs[static_cast<std::size_t>(*track.select - 1)];
  TraceTracked(">>");
}

// The joint starts the log line and tells a new selection (">>") from a trace on request ("||").
// Nothing is logged before a first selection.
void HotKeys::TraceTracked(const std::string& joint) {
  World& world = console_.world();
  const TrackState& track = console_.state().keys.track;
  if (!track.select) return;
  const platform::SceneGraph& scene = world.platform().scene();
  const std::string& name = track.select_name;
  if (!scene.Exists(name)) {
    world.log().Write("Error: no such object <" + name + "> press Z again");
    return;
  }
  world.log().Write(fmt::format("{}; {} @ {}; pos_x:{}; pos_y:{}; ang:{:.2f}", joint, name,
                                scene.ParentName(name), scene.GetNum(name, Num::pos_x),
                                scene.GetNum(name, Num::pos_y), scene.GetNum(name, Num::ang)));
}

// Adds the step to one property of the tracked object, ten times as large while the shift switch
// is on: 1 becomes 10, and a turn of 0.01 becomes 0.1. An unknown property name or a vanished
// object makes it do nothing.
void HotKeys::MoveTracked(const char* param, double step) {
  const TrackState& track = console_.state().keys.track;
  if (!track.select) return;
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::optional<Num> n = platform::NumFromName(param);
  if (!n || !scene.Exists(track.select_name)) return;
  const double by = track.shift_on ? step * 10.0 : step;
  scene.SetNum(track.select_name, *n, scene.GetNum(track.select_name, *n) + by);
}

}  // namespace game

#endif  // HOG_CHEATS
