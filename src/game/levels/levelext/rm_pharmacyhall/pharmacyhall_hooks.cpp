// The pharmacy hall's hooks: the door scene as a named operation, and the
// hint records whose objects the rows' own records would not name: the
// first visit's exit in the village, the marauder's note its big picture,
// the tweezers their giver.
#include "game/levels/levelext/rm_pharmacyhall/pharmacyhall.h"

namespace game::levelext {

PharmacyHall::PharmacyHall() : RoomBase(kRoom) {
  DefineOperation(kDoorScene,
                  [this](const platform::Value&) { RunSteps({steps::Sequence(kDoorScene)}); });
}

bool PharmacyHall::Init() {
  const bool ok = RoomBase::Init();
  const ContentActions act = Act();
  HintRecord note = ClickHint(kRoom, kNote, "zz_coctorium");
  note.clk_obj = std::string(kNote) + "_big";
  act.Hint("get_maraudersnote", note);
  // Handed over at the dialogue's end: the hint leads to the pharmacist.
  act.Hint("get_medicaltweezers", ClickHint(kRoom, kTalk));
  return ok;
}

}  // namespace game::levelext
