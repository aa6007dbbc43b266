#pragma once
// The mini-game rig of one game, named by the rig's `kGame`: the game's
// module, and its win event, way back and room as its chapter's own record
// of the game gives them. Each name is read from `kGame` by itself: a
// template's static members are set up in no order among themselves.
#include <string>
#include <string_view>

#include "platform/value.h"
#include "support/scenes/mini_game_rig.h"

namespace testing_support {

template <class Rig, class Module>
class OneGameRig : public MiniGameRig {
 public:
  using MiniGameRig::MiniGameRig;

  static inline const std::string kWin = MiniGameNamesOf(Rig::kGame).win;
  static inline const std::string kExit = MiniGameNamesOf(Rig::kGame).exit;
  // The room the way back leads to, whose gate leads in.
  static inline const std::string kRoom = MiniGameNamesOf(Rig::kGame).room;

  Module* Game() { return world().template FindAs<Module>(Rig::kGame); }
  // A new profile, then into the game through its room, as a player walks.
  void BeginInGame() {
    Begin();
    Enter(kRoom);
    Enter(Rig::kGame);
  }
  // The game's saved extra under `key`.
  platform::Value SavedUnder(std::string_view key) {
    return Entry(kWin).extra.value(std::string(key), platform::Value());
  }
};

}  // namespace testing_support
