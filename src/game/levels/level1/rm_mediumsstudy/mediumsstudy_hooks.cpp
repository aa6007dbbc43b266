// The study's operations: Ethan's entrance, which the sedative's composite
// window starts by name, and the report of leaving the room.
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"

namespace game::level1 {

MediumsStudy::MediumsStudy() : RoomBase(kRoom) {
  DefineOperation("see_ethan_start", [this](const platform::Value&) { see_ethan_start(); });
}

void MediumsStudy::see_ethan_start() { RunSteps({steps::Sequence("ethan_entrance")}); }

bool MediumsStudy::Close() {
  Act().Report("study_left");
  return true;
}

}  // namespace game::level1
