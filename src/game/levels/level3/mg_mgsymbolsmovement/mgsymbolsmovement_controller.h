#pragma once
// The symbol ring's input: a click selects a symbol, the next one moves it
// along the ring or a chord (one locked move, saved at the click) or takes
// the selection away; skip and reset fade the symbols onto their places.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_model.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_record.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_view.h"

namespace game::level3 {

class SymbolsController : public MiniGameControllerFor<SymbolsModel, SymbolsView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return SymbolsRecord(); }

  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override;
  // The arrangement stays as it is; the symbols fade onto the goal.
  void SkipToSolved(EndFn then) override;
  void ShowSolved() override { view().ShowSolved(); }
  // The symbols fade home behind the lock; the start is saved at once.
  void PlayerReset() override;
  std::optional<std::string> Busy() const override;
  void Click(int symbol);

 private:
  void StartMove(const SymbolClick& click);
  void EndMove(int token);
  void EndReset();

  bool moving_ = false;
  bool skipping_ = false;
  bool resetting_ = false;
  // Tells the running move's end from a stale one.
  int token_ = 0;
};

}  // namespace game::level3
