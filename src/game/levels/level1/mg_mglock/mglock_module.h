/*
 * Declares a module that owns the lock's model, view and controller and passes state calls on to
 * the model. The model exists from construction, the other two only from BindInput on, so
 * PlaceFromModel needs that call first.
 */
#pragma once
// The two-ring lock on the abandoned hall's door.
#include <memory>
#include <string_view>

#include "game/levels/common/mini_game/mini_game_module.h"
#include "game/levels/level1/mg_mglock/mglock_controller.h"
#include "game/levels/level1/mg_mglock/mglock_model.h"
#include "game/levels/level1/mg_mglock/mglock_view.h"

namespace game::level1 {

class MglockModule : public MiniGameModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/mg_mglock/mod_mglock";
  MglockModule();

  const MglockModel& model() const { return model_; }

 protected:
  void BindInput() override;
  void WriteState(platform::Value& entry) const override { model_.Write(entry); }
  bool ReadState(const platform::Value& entry, std::string& why) override {
    return model_.Read(entry, why);
  }
  void StartLayout() override;
  void PlaceFromModel() override { view_->Lay(model_); }
  void SkipToSolved(std::function<void()> then) override;
  ContentDeclaration GameContent() const override;

 private:
  // Members are destroyed in reverse order, so the controller goes before the view and the model
  // it was built with.
  MglockModel model_;
  std::unique_ptr<MglockView> view_;
  std::unique_ptr<MglockController> controller_;
};

}  // namespace game::level1
