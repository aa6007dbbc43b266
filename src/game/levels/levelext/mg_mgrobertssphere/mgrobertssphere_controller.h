#pragma once
// The sphere game's flow: the wait before an entry's first throw, Robert's
// throw, the ten-second flight, the symbols' turns behind the input lock,
// the landing and its restart, the passed stage and its save, the win's
// video; and its scene frame (the map button greyed, the timers stopped on
// leaving, skip and reset as its own steps).
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_frame.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_model.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_record.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_view.h"

namespace game::levelext {

class SphereController : public MiniGameControllerFor<SphereModel, SphereView>,
                         private MiniGameFrame {
 public:
  static constexpr const char* kStartTimer = "mgrobert_start";
  static constexpr const char* kHitTimer = "mgrobert_sphere_hit";
  static constexpr double kStartWait = 2.0;
  static constexpr double kSphereDelay = 0.7;
  static constexpr double kRestartWait = 3.0;

  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return SphereRecord(); }

  void Bind() override {}
  void StartLayout() override;
  // The stage read at every entry: its buttons made afresh.
  void PlaceFromModel() override;
  bool LoadsOnEveryEntry() const override { return true; }
  void ShowSolved() override { view().ShowSolved(); }
  std::optional<std::string> Busy() const override;
  MiniGameFrame* Frame() override { return this; }
  void RotateElem(int n);

 private:
  // --- the scene frame ---
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override;
  void Skip() override;
  void Reset() override { WrongClick(); }

  // A delayed step runs only if nothing restarted the flow meanwhile.
  std::function<void()> Guarded(std::function<void()> step);
  void Restart();
  void ThrowSphere();
  void CreateSphere();
  void EndTurn(int n);
  void Landing();
  void DestroySphere();
  void ResetStage();
  void PassStage();
  void EnterNextStage();
  void WrongClick();
  void StartWin();
  void Hover(bool entered);
  void DeleteTimers();

  // Counts the flow's restarts: leaving, a landing, a reset, a stage, a skip.
  int epoch_ = 0;
  bool winning_ = false;
};

}  // namespace game::levelext
