#pragma once
// A game whose scene frame goes beyond the common flow (an entrance on the
// first visit, a talk after the win, buttons of its own pace) answers the
// module's calls here. The module keeps the rest: saving, the HUD's mode
// on leaving, the win flow once and the replay's return.
namespace game {

class MiniGameFrame {
 public:
  virtual ~MiniGameFrame() = default;

  // After the common Init: its own bindings, hint records and handlers.
  virtual void Init() {}
  // Before the common entry steps (after the replay's handlers).
  virtual void PreOpen() {}
  // At entry, in the place of the common entry into the HUD's mode.
  virtual void Open() = 0;
  // Before the common leaving (a timed game stops its timers here).
  virtual void PreClose() {}
  // After the common leaving.
  virtual void Close() {}
  // The HUD's skip and reset buttons, in the place of the common ones.
  virtual void Skip() = 0;
  virtual void Reset() = 0;
  // After the common win flow, outside the replays.
  virtual void AfterWin() {}
};

}  // namespace game
