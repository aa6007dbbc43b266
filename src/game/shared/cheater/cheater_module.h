#pragma once
// The developer console `cheater`, present only in cheat builds: hot keys,
// walkthrough execution, the hidden panel (Alt+F1), the command line and
// the checkbox menu of debug switches. Rebuilt at every menu and chapter
// load; its state lives for one of them.
#ifdef HOG_CHEATS

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/cheater/console_state.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class CheatPanel;
class CheckboxMenu;
class DebugSwitches;
class HotKeys;
class ListRecords;
class OnscreenKeyboard;
class ProgressList;
class ReviewMode;
class RoomList;
class PlaceProgress;
class ProgressExecutor;

class CheaterModule : public DeveloperConsole {
 public:
  static constexpr std::string_view kName = "cheater";
  static constexpr std::string_view kPanel = "cheater";
  static constexpr std::string_view kHub = "hub_cheater_default";
  static constexpr std::string_view kReviewField = "txt_cheater_review_field";
  static constexpr std::string_view kSuperCheater = "editor_super_cheater";
  static constexpr std::string_view kLockIndicator = "spr_cheater_current_lock";
  static constexpr std::string_view kRoomText = "txt_cheater_current_room";
  static constexpr std::string_view kSubroomText = "txt_cheater_current_subroom";
  static constexpr std::string_view kSubroomTimer = "tmr_cheater_subroom";
  static constexpr double kSubroomDelay = 0.625;
  static constexpr double kLdCheaterWidth = 947.0;
  static constexpr double kSoundCheaterWidth = 869.0;

  CheaterModule();
  ~CheaterModule() override;

  void Init() override;
  // Deletes the panel and drops the notices; safe to call twice.
  void Destroy();
  // Red while locked, green when free.
  void SetLock(bool state);
  // Shows the room (the last one when none is given) and clears the zone.
  void UpdateRoom(const std::optional<std::string>& room);
  // Shows the zone after a short delay.
  void StartUpdateSubroom(const std::string& zone);
  // Executes the first walkthrough event that is not done.
  void Step();
  // Executes the walkthrough up to `event` and ends Insert mode.
  void InsertFastExecuterFunc(const std::string& event) override;
  // Notes an event that play set done, for the Page Up revert.
  void AddInGameDoneOrder(const std::string& event);

  bool IsLdCheater() override;
  bool IsSoundCheater();
  bool IsProgressExecutingNow() const override { return state_.is_progress_executing_now; }
  bool InsertMode() const override { return state_.insert_mode; }
  const ConsoleState& state() const { return state_; }

  // A cheat-key code.
  void HotKey(int code);
  // The command line: runs a line of the fixed command table, refuses the rest.
  bool RunConsoleLine(const std::string& line);

  // Operations the keys, the panel and the command line share.
  void ProgressExecute(int first, int last);
  void ProgressStep();
  void GotoRoom(const std::string& module);
  void RestartCurrentLevel();
  void InterfaceSetVisible();
  void HandleAltF1();
  void BotTryStartStop();
  bool CallSwitch(std::string_view name);
  // Builds the list of a section that opens.
  void ShowSection(std::string_view section);
  // Scrolls a list ("room" or "progress") one column to "left" or "right".
  void MoveList(std::string_view side, std::string_view type);
  void ProgressCheckDown();

  ProgressExecutor& executor() { return *executor_; }
  PlaceProgress& place() { return *place_; }
  CheatPanel& panel() { return *panel_; }
  CheckboxMenu& menu() { return *menu_; }
  ConsoleState& mutable_state() { return state_; }
  ProgressList& progress_list() { return *progress_list_; }
  RoomList& room_list() { return *room_list_; }
  OnscreenKeyboard& keyboard() { return *keyboard_; }
  ReviewMode& review() { return *review_; }

 private:
  void BuildParts();
  void PlacePanel();
  void Subscribe();
  void ShowText(std::string_view object, const std::string& text);
  bool SuperCheater(double width);

  ConsoleState state_;
  std::unique_ptr<ProgressExecutor> executor_;
  std::unique_ptr<PlaceProgress> place_;
  std::unique_ptr<DebugSwitches> switches_;
  std::unique_ptr<CheatPanel> panel_;
  std::unique_ptr<CheckboxMenu> menu_;
  std::unique_ptr<HotKeys> keys_;
  std::unique_ptr<ListRecords> records_;
  std::unique_ptr<ProgressList> progress_list_;
  std::unique_ptr<RoomList> room_list_;
  std::unique_ptr<OnscreenKeyboard> keyboard_;
  std::unique_ptr<ReviewMode> review_;
  std::array<platform::SubscriptionId, 3> subscriptions_{};
};

}  // namespace game

#endif  // HOG_CHEATS
