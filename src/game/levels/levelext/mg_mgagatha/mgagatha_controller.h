#pragma once
// The point groups' input: a held button steps its group once a tick (no
// lock), its release (or the pointer leaving it) tests the targets and
// saves, or wins half a second later, once; skip and reset glide the
// groups behind the toolkit's lock.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_model.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_record.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_view.h"

namespace game::levelext {

class GroupsController : public MiniGameControllerFor<GroupsModel, GroupsView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return GroupsRecord(); }

  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override;
  // The groups glide to the win layout, and the test says whether it wins.
  void SkipToSolved(EndFn then) override;
  bool SkipWins() const override { return false; }
  void StopMotion() override { move_.reset(); }
  void PlayerReset() override;
  std::optional<std::string> Busy() const override;
  void Press(int group, GroupSide side);
  void Release(int group, GroupSide side);
  // One step of the held button; the next follows on the next tick.
  void Step(int chain);

 private:
  void Hover(int group, GroupSide side, bool entered);
  void EventEnd();
  void EndGlide();

  std::optional<GroupMove> move_;
  // Tells the running step chain from one a release ended.
  int chain_ = 0;
  std::optional<std::string> gliding_;
  // Set when the win starts: a second winning release wins no more.
  bool winning_ = false;
};

}  // namespace game::levelext
