#pragma once
// The auto-play test bot `botcontroller` of cheat builds: it takes the next
// open walkthrough event, travels through the gates to that event's place,
// acts there by simulated input, waits and looks again, until nothing is
// left, and says where and why when it cannot go on.
#ifdef HOG_CHEATS

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/shared/cheater/bot/bot_config.h"
#include "game/shared/cheater/bot/bot_run_state.h"
#include "game/shared/cheater/bot/run_report.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/protocols.h"
#include "platform/geometry.h"

namespace game::bot {

using BotHandler = std::function<bool()>;
enum class Registry { Stack, Force, Action, Lock };

class BotController : public ServiceModule {
 public:
  static constexpr const char* kStepTimer = "tmr_cheater_bot_step";
  static constexpr const char* kLockTimer = "tmr_cheater_bot_step_wait_lock";
  static constexpr const char* kLockPollTimer = "tmr_cheater_bot_lock_poll";
  static constexpr const char* kAutoStartTimer = "tmr_cheater_bot_autostart";
  static constexpr const char* kAwaitTimer = "tmr_cheater_bot_await";
  // The longest wait for a click target to take input or a dialogue to come.
  static constexpr double kAwaitSeconds = 10.0;
  static constexpr double kAutoStartDelay = 0.5;
  static constexpr double kDropDelay = 0.65;
  static constexpr double kCollectCheckDelay = 1.0;
  // A click here moves a character's dialogue on.
  static constexpr platform::Vec2 kFieldMiddle{512.0, 384.0};

  BotController();

  // --- lifecycle (bot_lifecycle.cpp) ---------------------------------------
  void BotInit();
  void BotTryStartStop();
  void BotStart();
  // The stop of a run for `end`; a stop while idle only writes the report.
  void BotStop(const RunEnd& end = {RunOutcome::Stopped, "the key"});
  void BotRestartCurrentLevel();
  void BonusEnabled(bool flag) { bonus_enabled_ = flag; }
  bool Running() const { return start_now_; }
  const BotConfig& Config() const { return config_; }
  // The report of the last stop, none before the first.
  const std::optional<RunReport>& LastReport() const { return last_report_; }
  const std::vector<std::string>& AddedErrors() const { return run_.errors; }
  void AddLog(const std::string& line);

  // --- the menu's screens (bot_menu.cpp) -----------------------------------
  // Between runs: answers the menu screen on show as its table says (the
  // consent, a new player, Play, the credits' quit, the extras' door); true
  // when it clicked.
  bool BotMenuStep();

  // --- simulated input (bot_input.cpp) -------------------------------------
  void BotMouseDown(platform::Vec2 p);
  void BotMouseUp(platform::Vec2 p);
  void BotMouseMove(platform::Vec2 p);
  void BotMouseLeave(platform::Vec2 p);
  void BotMouseClick(platform::Vec2 p);
  void BotMouseDragDrop(platform::Vec2 take, platform::Vec2 drop);
  void BotSendKey(int code);

  // --- handler registries and event order (bot_registries.cpp) -------------
  void AddHandler(Registry registry, const std::string& event, BotHandler handler);
  bool ExecuteHandler(Registry registry, const std::string& event);
  bool ExecuteActionHandler(const std::string& event);
  const std::vector<std::string>& GetProgressNames();

  // --- waits, locks and predicates (bot_waits.cpp) -------------------------
  // The lock-polling wait: polls while the game is locked, with the long lock
  // timer running, and steps on a moment after the lock ends. Nothing while
  // no run is on.
  void BotStepWaitLock();
  std::optional<std::string> NextProgressName();
  std::string CurrentPlace();
  bool IsObjInPrg(const std::string& object);
  // Every object that a walkthrough event's hint record takes or uses.
  std::set<std::string> ObjectsInPrg();
  bool IsAnyObjDragging();

  // --- clicks and drags (bot_click.cpp) ------------------------------------
  bool TryObjClick(const std::string& object, bool fake = false);
  bool TryObjUse(const std::string& drag, const std::string& place, std::function<void()> end);
  bool InvObjShow(const std::string& item);

  // --- travel (bot_travel.cpp) ---------------------------------------------
  bool TryGoTo(const std::string& place);

 protected:
  void Loaded() override;

 private:
  // lifecycle
  void ReadSettings();
  void ArmAutoStart();
  void TryForceStart();
  // A run whose chapter switched to the next one under it ended with it.
  bool EndRunOfLeftChapter();
  void SwitchToSavedChapter(const std::string& level);
  void WriteReport(const RunEnd& end);
  // Where the run stands, kept in the profile's `bot` record so that the
  // report of a run its chapter's end cut short still says it.
  void NoteRunProgress();
  std::optional<RunReport> CarriedRun(const platform::Value& bot);
  void ContinueForcedRun(const platform::Value& bot);
  void EndApplication(const RunEnd& end);
  void SetDragSuppression(bool on);
  void SetTimeScale(bool on);
  std::string CurrentChapter();
  void DefinePublicOperations();

  // deferred work, guarded by the run number
  void Later(const std::string& timer, double seconds, std::function<void()> fn);
  void StepWait(double steps);
  void StepWaitAtLeast(double steps, double seconds);

  // the step loop (bot_step.cpp)
  void Step();
  void StepBody();
  bool HandleBlockers(const std::optional<std::string>& next);
  bool AnswerTutorial();
  bool DropHeldObject();
  bool CheckCollectibles(const std::optional<std::string>& next);
  void PlayNext();
  void PlayWithHint(const std::string& event, const HintRecord& hint);
  void ActByHint(const std::string& event, const HintRecord& hint);
  void ActGet(const std::string& event, const HintRecord& hint);
  void ActUse(const std::string& event, const HintRecord& hint);
  void ActClick(const std::string& event, const HintRecord& hint);
  void ActWin(const std::string& event, const HintRecord& hint);
  void ActByOwnHint(const std::string& event, const HintRecord& hint);
  void PlayOpening(const std::string& event);
  void PlayWithoutHint(const std::string& event);
  void AfterAction(const std::string& event, double wait_steps);
  bool AtCredits();
  void ChainEnd(const std::string& reason);

  // waits and checks (bot_waits.cpp)
  struct LockAnswer {
    bool locked = false;
    int count = 0;
  };
  LockAnswer IsGameLocked();
  struct AwaitState {
    std::function<bool()> ready;
    double give_up_at = 0.0;
    double step_at = 0.0;
  };
  void WaitUntil(std::function<bool()> ready);
  void WaitFor(AwaitState await);
  // A click target that is there but takes no input yet is waited for, once
  // for the event, before its click counts as failed; true when waiting.
  bool AwaitClickable(const std::string& event, const std::string& object);
  // In the room of an opening not yet set: waits for it, once; true then.
  bool AwaitOpening(const std::string& event);
  // After the click that starts a dialogue: waits until it shows.
  void AwaitDialogue();
  bool ShowsWhatTheBotAnswers();
  bool TakesInput(const std::string& object);
  bool Exists(const std::string& object);
  void StepSkip(const std::string& event, const std::string& reason);
  // "allow_skip." + event set: the step skip completes that event alone.
  bool SkipAllowedFor(const std::string& event);
  bool StopOnMg(const std::string& event);
  bool IsProgressDone(const std::string& event);
  bool HasProgressEntry(const std::string& event);
  std::optional<HintRecord> Hint(const std::string& event);

  // clicks (bot_click.cpp)
  bool InStorage(const std::string& object);
  void CallHandlers(const std::string& object);
  platform::Vec2 ClickPointOf(const std::string& object);
  void FindClickablePoint(const std::string& object);
  void TryObjDragDrop(const std::string& drag, const std::string& place, std::function<void()> end);
  void ArmOneShotDrop(const std::string& drag, platform::Vec2 drop);

  // travel (bot_travel.cpp)
  void BuildGateGraph();
  bool TravelByItem(const std::string& place, const std::string& item);
  bool TravelByGate(const std::string& place);

  // side actions (bot_side_actions.cpp)
  bool TryMapOpen(const std::string& event);
  bool TryMapClose();
  bool TryForceQuit(const std::string& event);
  bool TryHoDialogClick(const std::optional<std::string>& event);
  bool TryUsePlaceClick(const std::string& place);
  bool TryTouch();
  bool CloseTouchedNote();
  void ToucherObjects(const std::string& root, std::vector<std::string>& list);
  bool TryLocationClick();

  // scene actions (bot_scene_actions.cpp)
  bool TrySkipMg();
  bool TryHint(const std::string& event);
  bool TryClickHoObj();
  std::optional<std::vector<std::string>> SceneOwnHint();
  // One find by the objects a hint names.
  bool TryHoFind(const std::vector<std::string>& objects);
  bool TryGetCollects(const std::string& event);
  bool TryMakeScreenshot();
  void MakeScreenshot() {}

  BotConfig config_;
  bool start_now_ = false;
  bool step_now_ = false;
  bool step_now_ended_ = true;
  bool bonus_enabled_ = false;
  int run_number_ = 0;
  RunState run_;
  // Kept from run to run for the life of the module.
  std::optional<std::string> prg_previous_;
  std::optional<std::vector<std::string>> alternate_order_;
  std::vector<std::string> walkthrough_order_;
  std::set<std::string> clicker_seen_;
  std::map<Registry, std::map<std::string, BotHandler>> registries_;
  CollectMemory collects_;
  std::optional<RunReport> last_report_;
  // The report of a run that a chapter switch ended, read back from the profile.
  std::optional<RunReport> carried_;
  int later_count_ = 0;
};

}  // namespace game::bot

#endif  // HOG_CHEATS
