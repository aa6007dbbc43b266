#pragma once
// The console's hot keys: the ordinary set of every cheat build, the
// extended set and the Alt shortcuts of super-cheater mode, and the review
// keys. Each key names a console command; the commands that only keys
// named before are run here.
#ifdef HOG_CHEATS

#include <string>
#include <string_view>

namespace game {

class CheaterModule;

namespace cheat_keys {
inline constexpr int kInsert = 0;
inline constexpr int kInsertPresenter = 45;  // the window's own Insert code
inline constexpr int kShift = 16;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kDelete = 46;
inline constexpr int kDigitZero = 48;
inline constexpr int kC = 67;
inline constexpr int kI = 73;
inline constexpr int kQ = 81;
inline constexpr int kS = 83;
inline constexpr int kT = 84;
inline constexpr int kU = 85;
inline constexpr int kX = 88;
inline constexpr int kZ = 90;
inline constexpr int kNum2 = 98;
inline constexpr int kNum3 = 99;
inline constexpr int kNum4 = 100;
inline constexpr int kNum6 = 102;
inline constexpr int kNum8 = 104;
inline constexpr int kNum9 = 105;
inline constexpr int kNumPlus = 107;
inline constexpr int kNumMinus = 109;
inline constexpr int kF12 = 123;
inline constexpr int kNumLock = 144;
inline constexpr int kEquals = 187;
inline constexpr int kMinus = 189;
}  // namespace cheat_keys

class HotKeys {
 public:
  static constexpr double kSkipLock = 0.5;
  static constexpr double kSlowMotion = 0.2;
  static constexpr const char* kSkipTimer = "tmr_cheater_skip_lock";

  explicit HotKeys(CheaterModule& console) : console_(console) {}

  // Outside review mode: the ordinary set, then in super-cheater mode the
  // Alt shortcut and the extended set.
  void Press(int code, bool super_cheater);
  // The review keys, which act in every state.
  void ReviewKey(int code);
  // Runs a command of the keys' own; false when `name` is none of them.
  bool RunCommand(std::string_view name);

  void UnlockBonus();
  void Skip();
  void SkipMiniGame();
  void RevertLastDone();
  // Executes the first open event that is not a tutorial's.
  void StepPastTutorials();
  // Runs to the current place, or in Insert mode reverts to it.
  void CurrentPlace();
  void SlowMotion();
  void GotoBonusChapter();
  void InsertMode();
  void KeycodesLogging();
  void TrackShift();
  void SelectTracked();
  void TraceTrackedInEditor();
  void TrackTurnLeft();
  void TrackTurnRight();
  void TrackUp();
  void TrackDown();
  void TrackLeft();
  void TrackRight();
  void ReviewToggle();
  void ReviewGrow();
  void ReviewShrink();

 private:
  bool Ordinary(int code);
  bool AltShortcut(int code);
  void Run(std::string_view command);
  void TraceTracked(const std::string& joint);
  void MoveTracked(const char* param, double step);

  CheaterModule& console_;
};

}  // namespace game

#endif  // HOG_CHEATS
