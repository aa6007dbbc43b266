#pragma once
// The turning mechanism's state and rules, without the scene: each
// element's position, which combination the positions form, the lit signs
// and their form in the saved entry.
#include <array>
#include <string>

#include "platform/value.h"

namespace game::level1 {

class MgturningmechanismModel {
 public:
  static constexpr int kElements = 3;
  static constexpr int kPositions = 3;
  static constexpr int kSigns = 3;

  MgturningmechanismModel() { InitIndexes(); }

  // The angle in radians of an element at a position 1..3.
  static double Angle(int element, int position);
  // Elements back to positions 3, 1, 2.
  void InitIndexes();
  int Position(int element) const { return position_[element - 1]; }
  // One click: past the last position the element starts again from 0
  // (answered true in `wrapped`); the new position.
  int Click(int element, bool& wrapped);
  // The first combination all three elements form whose sign is dark; 0 when none.
  int Formed() const;
  bool Lit(int sign) const { return lit_[sign - 1]; }
  void Light(int sign) { lit_[sign - 1] = true; }
  bool AllLit() const { return lit_[0] && lit_[1] && lit_[2]; }
  void DarkenAll() { lit_ = {}; }

  void Write(platform::Value& entry) const;
  // Takes each flag the entry holds as true; false, with the reason, when a
  // flag is there but is not a boolean (then nothing is taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  std::array<int, kElements> position_{};
  std::array<bool, kSigns> lit_{};
};

}  // namespace game::level1
