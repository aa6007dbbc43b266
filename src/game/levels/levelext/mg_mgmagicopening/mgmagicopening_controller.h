#pragma once
// The chalk figure's input: each vertex click holds the toolkit's lock from
// the click to its event end (a select, a stroke or nothing), which wins,
// resets the board after a chord, or saves; skip and reset hold the same
// lock for their fades.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_model.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_record.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_view.h"

namespace game::levelext {

class ChalkController : public MiniGameControllerFor<ChalkModel, ChalkView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return ChalkRecord(); }

  void Bind() override {}
  void StartLayout() override;
  void PlaceFromModel() override;
  // The board is read from the entry at every entry: the first one clones it.
  bool LoadsOnEveryEntry() const override { return true; }
  // The cycle fades in, then the win.
  void SkipToSolved(EndFn then) override;
  bool SkipWins() const override { return false; }
  void BeforeWinAnim() override { view().FadeChalk(); }
  // The win animation has ended: the lock its click took goes too.
  void ShowSolved() override;
  void PlayerReset() override;
  std::optional<std::string> Busy() const override { return running_; }
  void Click(int v);

 private:
  // The board cloned and its buttons bound, once per world.
  void Build();
  void Hover(int v, bool entered);
  void EventEnd();
  // The board back to empty behind the lock; false when the lock is held.
  bool StartReset();

  std::optional<std::string> running_;
};

}  // namespace game::levelext
