#pragma once
// The pharmacy, chapter 2's second room: the pharmacist and his two
// dialogues, the counter, the desk where the inheritance title is printed,
// the bowl where the blue powder is ground, the iced fridge held by its gear
// lock, and the door to Theresa's room behind the apprentice's game. Its
// rows are in pharmacy_rows.cpp, the gear lock in fridge_gearlock.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level2/rm_pharmacy/fridge_gearlock.h"

namespace game::level2 {

class Pharmacy : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level2/rm_pharmacy/mod_pharmacy";
  static constexpr const char* kRoom = "rm_pharmacy";
  static constexpr const char* kFridgeGate = "gzz_pharmacy_fridge2";
  static constexpr const char* kNote = "spr_desk2_note";

  Pharmacy();

  bool Init() override;

  FridgeGearLock& GearLock() { return fridge_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void DefineOperations();
  // The printed sheet's close: the title once, its text at every close.
  void NoteClosing();
  void MakeNote();
  void GlassesOn();
  void BowlFull();

  FridgeGearLock fridge_;
};

}  // namespace game::level2
