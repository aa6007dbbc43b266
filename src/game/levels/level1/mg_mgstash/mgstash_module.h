/*
 * Declares the module that owns the mosaic's model, view and controller and passes state, layout
 * and win steps on to them. Saving and loading touch only the model, while PlaceFromModel needs
 * the view that BindInput creates.
 */
#pragma once
// The hex mosaic that opens the spirits room's stash.
#include <memory>
#include <string_view>

#include "game/levels/common/mini_game/mini_game_module.h"
#include "game/levels/level1/mg_mgstash/mgstash_controller.h"
#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "game/levels/level1/mg_mgstash/mgstash_view.h"

namespace game::level1 {

class MgstashModule : public MiniGameModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/level1/mg_mgstash/mod_mgstash";
  MgstashModule();

  const MgstashModel& model() const { return model_; }

 protected:
  void BindInput() override;
  void WriteState(platform::Value& entry) const override { model_.Write(entry); }
  bool ReadState(const platform::Value& entry, std::string& why) override {
    return model_.Read(entry, why);
  }
  void StartLayout() override;
  void PlaceFromModel() override { view_->Lay(model_); }
  void SkipToSolved(std::function<void()> then) override;
  void BeforeWinAnim() override;
  void ShowSolved() override;
  ContentDeclaration GameContent() const override;

 private:
  // Order matters: members are destroyed in reverse, so the controller goes before the view and
  // model it refers to.
  MgstashModel model_;
  std::unique_ptr<MgstashView> view_;
  std::unique_ptr<MgstashController> controller_;
};

}  // namespace game::level1
