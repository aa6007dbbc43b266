#pragma once
// `cheater_ios`: the tap-only cheat panel of the phone builds. A toggle opens
// the button panel (next event, hint, chapter jumps, finish, lists, drag
// mode); readouts show where the player is. Present only in cheat builds,
// loaded after the port layer at every phone start.
#ifdef HOG_CHEATS

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/port/cheater_ios/chapter_jump_buttons.h"
#include "game/levels/common/port/port_module.h"

namespace game {

class IosFps;
class IosLists;
class IosLogWindow;
class ProgressExecutor;
struct ConsoleState;

class CheaterIosModule : public PortModule {
 public:
  static constexpr std::string_view kName = "cheater_ios";
  static constexpr std::string_view kPath = "assets/levels/common/port/cheater_ios/mod_cheater_ios";
  static constexpr std::string_view kRoot = "wnd_dialog_cheater";
  static constexpr std::string_view kButtons = "wnd_dialog_cheater_button";
  static constexpr std::string_view kExample = "wnd_dialog_cheater_button_example";
  static constexpr std::string_view kHighlight = "wnd_dialog_cheater_button_highlight";
  static constexpr std::string_view kHighlightText = "txt_dialog_cheater_button_highlight";
  static constexpr std::string_view kRoomText = "txt_dialog_cheater_room";
  static constexpr std::string_view kSubText = "txt_dialog_cheater_sub";
  static constexpr std::string_view kProgText = "txt_dialog_cheater_info_prog";
  static constexpr std::string_view kLevelText = "txt_dialog_cheater_info_level";
  static constexpr std::string_view kCheaterProfile = "Cheater";

  CheaterIosModule();
  ~CheaterIosModule() override;
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void Destroy() override;

  // An action button; `dir` names the action ("next", "visible", a chapter
  // jump's...).
  void Cheater(const std::string& dir);
  void Highlight();
  void ExampleFunction();
  void TestFunc();

  bool ButtonsOpen();
  bool HighlightOn() const { return highlight_; }
  ProgressExecutor& progress() { return *progress_; }
  IosLists& lists() { return *lists_; }
  IosLogWindow& log_window() { return *log_; }

 private:
  // What a tap on an action's button does.
  struct PanelAction {
    std::string button;
    std::string command;
    bool immediate = false;
  };
  std::optional<PanelAction> ActionOf(std::string_view dir) const;

  bool Usable();
  void BindButtons();
  // Runs a console command line of the panel's own.
  void RunCommand(std::string_view line);
  void Blink(std::string_view button);
  void ToggleButtons();
  void ShowButtons(bool open);
  void GreyMenuButtons();
  void Readouts();
  void ChapterJump(int code);
  void Finish();
  void Drag(int on);
  void HintReady();
  void ShowList(bool progress);
  void FpsChange();

  // The executor's own state: the panel has no Insert mode and no console
  // room of its own.
  std::unique_ptr<ConsoleState> progress_state_;
  std::unique_ptr<ProgressExecutor> progress_;
  std::unique_ptr<IosLists> lists_;
  std::unique_ptr<IosLogWindow> log_;
  std::unique_ptr<IosFps> fps_;
  bool highlight_ = false;
  std::vector<ChapterJumpButton> jumps_;
};

// Loads the panel into the world on the ios and android profiles of a cheat
// build (after the port layer's own modules); elsewhere does nothing.
void LoadCheaterIos(World& world);

}  // namespace game

#endif  // HOG_CHEATS
