#pragma once
// What the module asks of a mini-game's controller: its input bound, the
// start layout, the scene from its model, and the steps of the win that
// differ from game to game. The module keeps the rest of the flow.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/levels/common/mini_game/mini_game_frame.h"
#include "game/levels/common/mini_game/mini_game_stage.h"

namespace game {

// What a controller may ask of its module.
struct MiniGameHooks {
  // The model's state into the game's entry.
  std::function<void()> save;
  // The locked win animation, then the win flow; runs once.
  std::function<void()> win_anim;
  // The win flow alone, for a game that presents its win itself; runs once.
  std::function<void()> win;
};

class MiniGameController {
 public:
  using EndFn = std::function<void()>;

  virtual ~MiniGameController() = default;

  // Its input handlers, and whatever the scene data leaves unlaid at entry.
  virtual void Bind() = 0;
  // Model and scene back to the start layout.
  virtual void StartLayout() = 0;
  // The scene from the model, after the model took its saved state.
  virtual void PlaceFromModel() = 0;
  // Shows the puzzle solved, then runs `then` (the win animation).
  virtual void SkipToSolved(EndFn then) { then(); }
  // Before the win animation plays (puzzle objects hidden or deleted).
  virtual void BeforeWinAnim() {}
  // The solved look, when the win handler finds the game done.
  virtual void ShowSolved() {}
  // Ends the moves in flight that hold no input lock.
  virtual void StopMotion() {}
  // The player's reset (the HUD's button): the start layout at once, unless
  // the game shows its way back; the module saves right after.
  virtual void PlayerReset() {
    StopMotion();
    StartLayout();
  }
  // Rebuilds from progress at every entry, not only after a reload.
  virtual bool LoadsOnEveryEntry() const { return false; }
  // What runs now that skip and reset must not cut into, or nothing.
  virtual std::optional<std::string> Busy() const { return std::nullopt; }
  // Whether a skip ends in the win; a game of stages skips one stage.
  virtual bool SkipWins() const { return true; }
  // The scene frame of a game that goes beyond the common flow, or none.
  virtual MiniGameFrame* Frame() { return nullptr; }
};

// What a game's controller is made over; the module owns all of it.
template <class Model, class View>
struct MiniGameParts {
  MiniGameStage& stage;
  Model& model;
  View& view;
  MiniGameHooks hooks;
};

// A game's controller stands on this: its parts, and the hooks as calls.
template <class Model, class View>
class MiniGameControllerFor : public MiniGameController {
 public:
  explicit MiniGameControllerFor(MiniGameParts<Model, View> parts) : parts_(std::move(parts)) {}

 protected:
  MiniGameStage& stage() const { return parts_.stage; }
  Model& model() const { return parts_.model; }
  View& view() const { return parts_.view; }
  void Save() const { parts_.hooks.save(); }
  void WinAnim() const { parts_.hooks.win_anim(); }
  void Win() const { parts_.hooks.win(); }

 private:
  MiniGameParts<Model, View> parts_;
};

// The controller of a game whose model resets to the start layout
// (Reset()) and whose view lays the whole scene from the model (Lay(model)).
template <class Model, class View>
class MiniGameLayoutController : public MiniGameControllerFor<Model, View> {
 public:
  using MiniGameControllerFor<Model, View>::MiniGameControllerFor;

  void StartLayout() override {
    this->model().Reset();
    PlaceFromModel();
  }
  void PlaceFromModel() override { this->view().Lay(this->model()); }
};

}  // namespace game
