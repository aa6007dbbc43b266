#pragma once
// The organ's melody as rules: five notes on the keys 2 to 10 (there is no
// key 1), no demonstration. The counter is the position of the next note.
#include <array>

namespace game::level1 {

class OrganMelodyModel {
 public:
  static constexpr int kLength = 5;
  static constexpr int kFirstKey = 2;
  static constexpr int kLastKey = 10;
  // The melody's keys, in order.
  static constexpr std::array<int, kLength> kMelody = {2, 6, 7, 9, 3};

  static bool IsKey(int key) { return key >= kFirstKey && key <= kLastKey; }

  void Reset() {
    cur_note = 1;
    winning = false;
  }
  // Whether `key` plays the next note of the melody.
  bool IsNext(int key) const;
  bool Complete() const { return cur_note > kLength; }

  // 1 to 6 (6: the melody is complete).
  int cur_note = 1;
  // Set when the win animation starts: keys ending together win once.
  bool winning = false;
};

}  // namespace game::level1
