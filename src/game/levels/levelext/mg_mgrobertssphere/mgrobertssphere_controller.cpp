/*
 * Runs the sphere game as a chain of timed steps. Open waits, ThrowSphere and CreateSphere put a
 * sphere in flight, and then either Landing restarts the stage or EndTurn finds it cleared and
 * PassStage leads to the next stage or the win. Steps that must not outlive a restart go through
 * Guarded, so raising epoch_ cancels those still waiting. A method that raises epoch_ therefore
 * does it before it schedules the step that follows.
 */
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_controller.h"

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"

namespace game::levelext {

namespace {

constexpr const char* kGame = "mg_mgrobertssphere";
constexpr const char* kWinEvent = "win_mgrobertssphere";
constexpr const char* kWandSound = "audio/levelext/aud_use_defencedestroyer";
constexpr const char* kThrowSound = "audio/levelext/aud_launch_ball";
constexpr const char* kTurnSound = "audio/levelext/aud_turn_sign";
constexpr const char* kStageSound = "audio/levelext/aud_ball_disapier";
constexpr double kStageFade = 1.0;
constexpr double kStageFadeIn = 2.0;
constexpr double kBarGrowth = 0.5;

}  // namespace

std::function<void()> SphereController::Guarded(std::function<void()> step) {
  // The epoch is copied when the step is wrapped, not when it runs: a step wrapped at 3 does
  // nothing once epoch_ is 4.
  return [this, epoch = epoch_, step = std::move(step)] {
    if (epoch == epoch_) step();
  };
}

// The two named timers can be deleted; waits made with After have no name here, so the raised
// epoch is what stops them.
void SphereController::Restart() {
  ++epoch_;
  DeleteTimers();
}

void SphereController::DeleteTimers() {
  stage().Delete(kStartTimer);
  stage().Delete(kHitTimer);
}

std::optional<std::string> SphereController::Busy() const {
  if (winning_) return "the win";
  return std::nullopt;
}

void SphereController::StartLayout() {
  model().Reset();
  PlaceFromModel();
}

void SphereController::PlaceFromModel() {
  view().HideSphere();
  view().MakeButtons(
      model(), [this](int n) { RotateElem(n); }, [this](bool entered) { Hover(entered); });
}

void SphereController::Hover(bool entered) {
  stage().Cursor(entered ? "CURSOR_HAND" : "CURSOR_DEFAULT");
}

// Before the common entry: the wand stands ready, or is used on the first.
void SphereController::PreOpen() {
  winning_ = false;
  const ContentActions act(stage().world(), kGame);
  if (act.Started(kWinEvent)) {
    view().StaticWand();
    return;
  }
  stage().Lock(true);
  stage().PlayAnim(SphereView::kWand, [this] { stage().Lock(false); }, std::nullopt);
  stage().Sound(kWandSound);
}

void SphereController::Open() {
  const ContentActions act(stage().world(), kGame);
  act.MapButton(false);
  // A won game gets no throw. The map button is already off by now, and Close turns it on again in
  // either case.
  if (act.Done(kWinEvent)) return;
  stage().ShowMiniGameMode();
  Restart();
  stage().Lock(true);
  act.StartTimer(kStartTimer, kGame, kStartWait, Guarded([this] { ThrowSphere(); }));
}

// A sphere in flight never lands once the player has left.
void SphereController::PreClose() { Restart(); }

// The buttons can go because every entry makes them afresh in PlaceFromModel. Land clears the
// flight but keeps the stage.
void SphereController::Close() {
  ContentActions(stage().world(), kGame).MapButton(true);
  view().HideSphere();
  view().StopFlight();
  view().DeleteButtons();
  model().Land();
}

void SphereController::ThrowSphere() {
  stage().Lock(true);
  stage().Sound(kThrowSound);
  view().Throw([this] { view().StaticRobert(); });
  // The sphere appears a fixed 0.7 seconds after the throw begins, whether or not Robert's
  // animation has ended.
  stage().After(kSphereDelay, Guarded([this] {
                  CreateSphere();
                  stage().Lock(false);
                }));
}

void SphereController::CreateSphere() {
  // Launch comes first: until it has run, the model refuses every turn.
  model().Launch();
  view().Fly(model().Stage());
  ContentActions(stage().world(), kGame)
      .StartTimer(kHitTimer, kGame, SphereView::kFlightTime, Guarded([this] { Landing(); }));
}

void SphereController::RotateElem(int n) {
  // Read before Turn, which overwrites the position. The 0 never reaches the view, because Turn
  // returns false when no sphere flies.
  const int from = model().InFlight() ? model().Position(n) : 0;
  if (!model().Turn(n)) return;
  stage().Lock(true);
  stage().Sound(kTurnSound);
  view().TurnSymbol(n, from, model().Position(n), Guarded([this, n] { EndTurn(n); }));
}

void SphereController::EndTurn(int n) {
  if (!model().InFlight()) return;
  stage().Lock(false);
  // Counting waits for the end of the turn's animation, although the model has held the new
  // position since the click.
  if (model().Count(n)) view().Counted(n);
  if (!model().Cleared()) return;
  stage().Lock(true);
  // Raised before PassStage, whose own guarded steps must carry the new number; this also drops
  // the pending landing.
  ++epoch_;
  DeleteTimers();
  model().Land();
  view().Shrink();
  PassStage();
}

void SphereController::Landing() {
  stage().Lock(true);
  DestroySphere();
  stage().After(kRestartWait, Guarded([this] {
                  stage().Lock(false);
                  ResetStage();
                }));
}

// The wand's effect shows only where a sphere was in flight.
void SphereController::DestroySphere() {
  ++epoch_;
  stage().Delete(kHitTimer);
  if (model().InFlight()) {
    view().Destroy();
  } else {
    view().StopFlight();
    view().HideSphere();
  }
  model().Land();
}

// A reset may cut into a passed stage's change: its fade and bar go back.
void SphereController::ResetStage() {
  model().StartStage();
  view().ShowButtons();
  view().ShowBar(model().Stage());
  view().LayButtons(model());
  ThrowSphere();
}

void SphereController::PassStage() {
  // The last stage goes straight to the win, so the model stays at stage 5.
  if (model().Stage() >= SphereModel::kStages) {
    StartWin();
    return;
  }
  view().FadeButtons(1.0, 0.0, kStageFade, Guarded([this] { EnterNextStage(); }));
  // Passing stage 2 grows the bar to two steps, the same length ShowBar gives for stage 3.
  view().GrowBar(model().Stage() * SphereView::kBarStep, kBarGrowth);
  stage().Sound(kStageSound);
}

void SphereController::EnterNextStage() {
  // Kept because NextStage changes the number and the view still has to delete the passed stage's
  // symbols.
  const int old_stage = model().Stage();
  model().NextStage();
  view().NextStagePictures(old_stage, model());
  view().LayButtons(model());
  view().FadeButtons(0.0, 1.0, kStageFadeIn);
  stage().After(kStageFadeIn, Guarded([this] { ThrowSphere(); }));
  // Saved after NextStage, so that the entry holds the new stage.
  Save();
}

// The reset button: the stage starts again, its number kept. The throw an
// entry still waits for goes too, so that exactly one follows.
void SphereController::WrongClick() {
  stage().Lock(true);
  stage().Delete(kStartTimer);
  DestroySphere();
  stage().After(kRestartWait, Guarded([this] {
                  stage().Lock(false);
                  ResetStage();
                }));
}

void SphereController::Skip() {
  stage().Delete(kStartTimer);
  DestroySphere();
  StartWin();
}

void SphereController::StartWin() {
  // Keeps the win to one run per entry; PreOpen clears the flag again.
  if (winning_) return;
  winning_ = true;
  ++epoch_;
  stage().Lock(true);
  view().WinVideo([this] {
    stage().Lock(false);
    Win();
  });
}

}  // namespace game::levelext
