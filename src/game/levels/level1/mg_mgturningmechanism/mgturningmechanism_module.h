/*
 * Owns the mechanism's model, view and controller and passes the base class's calls on to them.
 * Saving and reading go straight to the model, while the layout and the solved state also go
 * through the view.
 */
#pragma once
// The torture chamber's mechanism of three turning elements.
#include <memory>
#include <string_view>

#include "game/levels/common/mini_game/mini_game_module.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_controller.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_view.h"

namespace game::level1 {

class MgturningmechanismModule : public MiniGameModule {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/mg_mgturningmechanism/mod_mgturningmechanism";
  MgturningmechanismModule();

  const MgturningmechanismModel& model() const { return model_; }

 protected:
  void BindInput() override;
  void WriteState(platform::Value& entry) const override { model_.Write(entry); }
  bool ReadState(const platform::Value& entry, std::string& why) override {
    return model_.Read(entry, why);
  }
  void StartLayout() override;
  // Only the signs are placed here; BindInput and StartLayout set the elements.
  void PlaceFromModel() override { view_->ShowSigns(model_); }
  // No solving is played: the continuation runs at once.
  void SkipToSolved(std::function<void()> then) override { then(); }
  void BeforeWinAnim() override { view_->DeletePuzzle(); }
  void ShowSolved() override;
  void StopMotion() override { view_->DarkenSigns(); }
  bool LoadsOnEveryEntry() const override { return true; }
  ContentDeclaration GameContent() const override;

 private:
  // Members are destroyed in reverse order, so the controller goes before the view and the model
  // it was given.
  MgturningmechanismModel model_;
  std::unique_ptr<MgturningmechanismView> view_;
  std::unique_ptr<MgturningmechanismController> controller_;
};

}  // namespace game::level1
