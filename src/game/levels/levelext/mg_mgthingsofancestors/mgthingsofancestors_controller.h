#pragma once
// The rings' input: a click turns one ring behind the toolkit's lock, then
// the save and the win check; skip and reset turn every ring home behind
// the same lock; the win slides the door away before the win flow.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_model.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_record.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_view.h"

namespace game::levelext {

class RingsController : public MiniGameControllerFor<RingsModel, RingsView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return RingsRecord(); }

  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override { view().Lay(model()); }
  // The rings turn to the mark, then the door opens and the game is won.
  void SkipToSolved(EndFn then) override;
  // Whether the skip wins is known only once the lock is taken.
  bool SkipWins() const override { return false; }
  void ShowSolved() override { view().ShowSolved(); }
  void PlayerReset() override;
  std::optional<std::string> Busy() const override;
  void Click(int ring);

 private:
  void Hover(bool entered);
  // After every move, reset and skip: the save, then the win or the unlock.
  void EventEnd();

  // What runs behind the lock, or nothing.
  std::optional<std::string> running_;
};

}  // namespace game::levelext
