#pragma once
// The ritual vestment's symbol code: four buttons, each lighting its own
// symbol; a lit one takes no second press, and only the full run of four is
// judged: the right order opens the lattice, any other darkens all four and
// starts over. The presses live in the module world only: a reload starts
// the code over. Its hint names the press due next while the presses so far
// are right, and nothing otherwise.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/end_state.h"

namespace game {
class RoomBase;
}

namespace game::levelext {

class VestmentCode {
 public:
  static constexpr const char* kWinEvent = "win_clothingcode";
  static constexpr const char* kZone = "zz_ritualvestment";
  static constexpr const char* kOpener = "use_clothingcode";
  static constexpr int kSymbols = 4;

  explicit VestmentCode(RoomBase& room) : room_(room) {}

  static std::string Button(int k) { return "obj_ritualvestment_code_" + std::to_string(k); }
  static std::string Light(int k) { return "spr_ritualvestment_symbols_s" + std::to_string(k); }
  // The solution, symbol numbers in press order.
  static const std::vector<int>& Solution();

  // The buttons' clicks and the custom hint, after the room's rows.
  void Define();
  // The zone's Open: the lights as the presses of this run left them.
  void ZoneOpen() const;
  void Press(int k);
  std::vector<std::string> HintTargets() const;
  // The solved code's end state, every owner's, for the win's handler.
  static EndState SolvedEnd();
  // What the rows name, for the room's content declaration.
  static std::vector<std::string> Objects();

 private:
  void Judge();

  RoomBase& room_;
  std::vector<int> input_{};
};

}  // namespace game::levelext
