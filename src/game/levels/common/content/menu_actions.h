#pragma once
// What the menu rooms do to the game beyond the content steps: dialog
// windows, the menu's entries, sounds, fades, the HUD, the phone's tap
// timers, saving and the few questions they ask. Each operation is one hub
// call (or one fixed pair); a missing entry leaves the hub's trace line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/content/content_actions.h"

namespace game {

struct GridParams;
struct MessageBoxRow;
struct SizeRecord;

class MenuActions : public ContentActions {
 public:
  explicit MenuActions(World& world) : ContentActions(world, "menu"), world_(world) {}

  // Dialog windows and message boxes.
  struct DialogRequest {
    std::string dialog;
    std::optional<std::string> param = std::nullopt;
    bool from_pointer = false;
  };
  void ShowDialog(const DialogRequest& request) const;
  // The message box "common" with the box type `box`.
  void ShowMessage(const std::string& box) const;
  void HideMessage() const;
  void AddMessageBox(const std::string& box, const MessageBoxRow& row) const;
  void AddMessageHandler(const std::string& name, End handler) const;
  void DialogButtonHover(const std::string& control, bool enter) const;
  void ShowVideoDialog(const std::string& content, int mode, End skipped) const;
  void HideVideoDialog() const;
  void ShowStrategyGuide() const;
  // The guide button's own click (its counters and look).
  void GuideButtonClick() const;
  void ShowPopup(const std::string& text) const;
  void HidePopup() const;
  // A gate's hover: the cursor by its constant's name and the gate's popup.
  void GateEnter(std::string_view cursor, const std::string& popup, const std::string& gate) const;
  void GateLeave(const std::string& gate) const;

  // The menu's entries, as the framework runs them.
  enum class MenuChoice {
    CheckStart,
    Play,
    Options,
    Quit,
    Profile,
    Credits,
    Extra,
    SneakPeek,
    Support,
    Terms,
    Policy,
  };
  void Choose(MenuChoice choice) const;
  void LoadMenu(const std::optional<std::string>& param,
                const std::vector<std::string>& rooms) const;
  void SetProject() const;
  void UpdatePerformanceMode() const;
  void BackKey() const;
  void ButtonClickSound() const;

  // Sounds beyond the content steps.
  void StopMusicTrack(const std::string& path, double fade) const;
  void AmbienceIn(const std::vector<std::string>& paths, double fade) const;
  void StopAmbience() const;
  void StopAllMusic() const;
  // The room's music rotation stops, and starts again at its next track.
  void StopMusicRotation() const;
  void ResumeMusicRotation() const;
  void MusicLooped(const std::string& path) const;
  void WrongDropSound() const;
  // A sound through the level-design toolkit's shortcut.
  void ToolkitSfx(const std::string& name) const;
  void ExitBonusRoom() const;

  // Animations: a toolkit tween of alpha, and a baked animation with no
  // trace of its own when it is missing.
  struct AlphaTween {
    double to = 0.0;
    double seconds = 0.0;
    // Interpolation kind; the toolkit's default when absent.
    std::optional<int> kind = std::nullopt;
    End end = {};
  };
  void TweenAlpha(std::string_view object, const AlphaTween& tween) const;
  struct AnimRun {
    End end = {};
    std::optional<std::string> sound = std::nullopt;
  };
  void PlayAnim(const std::string& anim, const AnimRun& run) const;

  // The phone's tap timers.
  // Blocks taps for `seconds`, then runs `then`.
  void TapDownThen(double seconds, End then) const;
  void BlockTaps(double seconds) const;
  // Runs `fn` after `seconds` without blocking.
  void PortTimer(double seconds, End fn) const;
  void FixUi() const;

  // Saving and leaving the world.
  void SaveAll() const;
  // To the menu world, which opens on the game's menu.
  void BackToMenuWorld() const;

  // The HUD.
  // `z` absent: the registry's running count.
  void AddWidget(std::string_view widget, std::optional<int> z = std::nullopt) const;
  void AddLock() const;
  struct WidgetSwitch {
    bool shown = false;
    bool fade = false;
    // The widget's own fade time when absent.
    std::optional<double> fade_seconds = std::nullopt;
  };
  // Visible and input together.
  void SwitchWidget(std::string_view widget, const WidgetSwitch& to) const;
  void AddResetButton() const;
  void AddDifficultyButton() const;
  // The collectible and achievement toasts.
  void AddToasts(int z) const;
  void SetFrameGrid(const std::string& frame, const GridParams& grid) const;
  // The six main HUD widgets.
  void ShowMainHud(bool on) const;
  // The id of a cursor constant at this start.
  int CursorId(std::string_view name) const;

  // What the menu rooms ask and set of the world's shared state.
  bool FirstPlay() const;
  bool InZone() const;
  std::optional<std::string> CurrentZone() const;
  SizeRecord ScreenSize() const;
  std::optional<std::string> AchievementName(int slot) const;
  bool CollectibleFound(const std::string& event) const;
  // Whether the jigsaw piece numbered `number` was found.
  bool PieceFound(const std::string& number) const;
  std::optional<HintRecord> FindHint(const std::string& event) const;
  enum class VersionOf { Game, Content, ContentUrl, Server, ServerUrl, ServerType, UserId };
  std::string Version(VersionOf what) const;
  bool InMenu() const;
  void SetInMenu(bool on) const;
  void SetProgressType(const std::string& type) const;
  // The event's handlers wait in the queue for the next room entry.
  void QueueSubscribers(const std::string& event) const;

 private:
  World& world_;
};

}  // namespace game
