#pragma once
// The one mini-game module: it owns a game's model, view and controller and
// hands them to the common flow (entry, saving, skip, reset, the win and
// the rewards). A game is its three classes:
// - Model: default-constructed; Write(entry) and Read(entry, why), the
//   latter false, with the reason, when the saved keys fail a check;
// - View: made over the stage; static Content(), the objects its tables name;
// - Controller: a MiniGameControllerFor<Model, View> (or the
//   MiniGameLayoutController of a view that lays all from the model), made
//   over its parts; static Record(), the game's names and its ending.
// A chapter registers a game as one instance, e.g. MiniGame<LockModel,
// LockView, LockController>, under its alias in the game's folder.
#include <optional>
#include <string>
#include <type_traits>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_module.h"

namespace game {

template <class Model, class View, class Controller>
class MiniGame final : public MiniGameModule {
  static_assert(std::is_base_of_v<MiniGameControllerFor<Model, View>, Controller>,
                "a mini-game's controller stands on MiniGameControllerFor its model and view");

 public:
  MiniGame() : MiniGameModule(Controller::Record()) {}

  const Model& model() const { return model_; }

 protected:
  MiniGameController& MakeParts(MiniGameStage& stage, MiniGameHooks hooks) override {
    controller_.reset();
    view_.emplace(stage);
    controller_.emplace(MiniGameParts<Model, View>{stage, model_, *view_, std::move(hooks)});
    return *controller_;
  }
  void WriteState(platform::Value& entry) const override { model_.Write(entry); }
  bool ReadState(const platform::Value& entry, std::string& why) override {
    return model_.Read(entry, why);
  }
  ContentDeclaration GameContent() const override { return View::Content(); }

 private:
  Model model_;
  std::optional<View> view_;
  std::optional<Controller> controller_;
};

}  // namespace game
