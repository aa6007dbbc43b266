#pragma once
// The runes on the windowsill of potions: once the set of runes is placed,
// its eight runes are dragged onto the places of the cap, a rune dropped on
// a taken place swapping with the one there, until each lies on its own
// place and the cap opens (opn_cap). The layout is saved in `value` of the
// entry of opn_cap after every drop; the cap's opening sequence is the
// room's rows. A rune or place only clicked, and a rune let go off the cap,
// say on the black bar why nothing moved.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level3/rm_rheasroom/runes_puzzle_model.h"
#include "game/levels/level3/rm_rheasroom/runes_puzzle_state.h"

namespace game::level3 {

class RunesPuzzle {
 public:
  static constexpr const char* kName = "runes";
  static constexpr const char* kWinEvent = "opn_cap";
  static constexpr const char* kPlacedEvent = "use_setofrunes";
  static constexpr const char* kZone = "zz_windowsillofpotions";
  static constexpr const char* kSavedField = "value";
  static constexpr const char* kTransporter = "obj_windowsillofpotions_transporter";
  static constexpr const char* kTakeSound = "audio/level3/aud_take_rune";
  static constexpr const char* kPutSound = "audio/level3/aud_put_rune";
  static constexpr const char* kClickedText = "bbt_windowsillofpotions_runes_clicked";
  static constexpr const char* kOffCapText = "bbt_windowsillofpotions_runes_off_cap";

  // `owner` is the room; `win` its cap-opening sequence.
  RunesPuzzle(const GameModule& owner, StepFn win);

  static std::string Rune(int rune);
  static std::string RunePicture(int rune);
  static std::string Place(int place);
  static std::string Holder(int holder);
  // Places 1 to 8, then holders 1 to 7 as slots 9 to 15.
  static std::string Slot(int slot);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's PreOpen: the start saved while the set is not placed, the
  // saved layout back while the cap is shut.
  void ZonePreOpen();
  // The runes take drags.
  void SetUp();
  // The saved layout (or the start, saved, for a bad one) onto the slots.
  void Load();
  void Drag(int rune);
  void Drop(int rune);
  // A press and a release on a rune; a release with no drag between is a click.
  void Press(int rune);
  void Release(int rune);
  void ClickPlace();
  // The hint: the first place without its rune, and that rune.
  std::vector<std::string> HintTargets() const;

  const RunesPuzzleModel::Layout& Layout() const { return model_.layout; }
  static std::vector<std::string> Objects();

 private:
  World& world() const;
  // The lowest place the rune's middle lies on now.
  std::optional<int> PlaceHit(int rune) const;
  void BindRune(int rune);
  void PlacesTakeClicks(bool on);
  void PutOnSlots() const;
  void PutOn(int rune, int slot) const;
  void Won();

  const GameModule& owner_;
  StepFn win_;
  RunesPuzzleModel model_;
  RunesPuzzleState state_{model_};
  RoomPuzzle puzzle_;
  bool won_ = false;
  // The rune pressed last, and whether it was carried since.
  int pressed_ = 0;
  bool carried_ = false;
};

}  // namespace game::level3
