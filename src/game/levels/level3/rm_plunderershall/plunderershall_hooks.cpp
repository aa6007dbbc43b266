// The hall's hooks: the search's win's zone step, the random squeak of the
// chain's place, and the first visit's hint at the castle wall's exit.
#include <string>

#include "game/levels/level3/rm_plunderershall/plunderershall.h"

namespace game::level3 {

namespace {
constexpr const char* kWin = MusicInstrumentsSearch::kWinEvent;
}  // namespace

PlunderersHall::PlunderersHall() : RoomBase(kRoom), search_(*this) { RegisterHooks(); }

void PlunderersHall::RegisterHooks() {
  AddHook("chain_squeak", [this] {
    const auto n = Act().RandomInt(2, 4);
    Act().Sound("aud_met_squeak_" + std::to_string(n));
  });
}

bool PlunderersHall::Init() {
  // The win's zone step stands before the rows' zone handlers of the event.
  RegisterSearchHandlers();
  if (!RoomBase::Init()) return false;
  room_events["zz_plunderershall"] = {};
  return true;
}

void PlunderersHall::RegisterSearchHandlers() {
  Act().Subscribe(
      kWin, [this] { search_.DeleteFinds(); }, std::string(MusicInstrumentsSearch::kZone));
}

}  // namespace game::level3
