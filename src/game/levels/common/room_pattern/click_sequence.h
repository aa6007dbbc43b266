#pragma once
// Ordered clicks: elements of a zone clicked in one order open something.
// One click area moves to the element due next; decoys lie on the others
// and restart the order with their own element lit. Or a code: one button
// per element lights its own, a lit one takes no second press, and only the
// full run is judged. The stage is each element's light (0 or 1) and then
// the count of right clicks (of a code: of the right run from its start);
// it is saved in the event's entry under `stage` after every click.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/steps.h"
#include "platform/rect.h"

namespace game {

class RoomBase;

// Where the click area stands while this many clicks are right.
struct SequencePlace {
  double x = 0.0;
  double y = 0.0;
  // Its input rectangle there, when the places differ in size.
  std::optional<platform::Rect> input{};
};

struct SequenceDecoy {
  std::string object;
  int lights = 0;  // the element it lights, from 1
};

// When the sequence's sound plays: at every showing of the stage (a click
// or a zone opening that loads it), or at every click, right or wrong.
enum class SequenceSound { OnApply, OnClick };

// How the last right click reaches the event's handlers: its room step then
// its zone step (event_loc, event_zz), or the event itself for every owner.
enum class SequenceFire { RoomThenZone, Event };

struct ClickSequenceSpec {
  std::string event;
  std::string zone{};
  // Until this is done the elements are dead, and every opening of the zone
  // stores the start.
  std::string live_after{};
  std::string target{};
  // The lit pictures of elements 1..n.
  std::vector<std::string> lit{};
  // The element numbers in the right order.
  std::vector<int> order{};
  // The click area's place by the count of right clicks, one per step before the last.
  std::vector<SequencePlace> places{};
  std::vector<SequenceDecoy> decoys{};
  // Per element: the decoy (from 1; 0 none) it switches off while lit, once
  // a click is right.
  std::vector<int> switches_off{};
  std::string sound{};
  SequenceSound sound_at = SequenceSound::OnApply;
  // After each right click but the last, by its count from 1 (a sign drawn).
  std::vector<Steps> each{};
  // After the last right click; the event is set and fired at their end.
  Steps opening{};
  SequenceFire fire = SequenceFire::RoomThenZone;
  EndState zone_end{};
  EndState room_end{};
  bool counts = true;
  // False: the stage lives in the module world only and every world starts
  // the order over; nothing is written to the event's entry.
  bool saved = true;
  // A code's buttons, one per element: no target, places or decoys then.
  // The right run opens; any other full run darkens all and starts over.
  std::vector<std::string> buttons{};
  // A code's light fading in under the lock, and its lights going out.
  double light_in = 0.0;
  double dark_in = 0.0;
};

// The live stage of one row, owned by its room.
class ClickSequence {
 public:
  using Stage = std::vector<int>;
  static constexpr const char* kSavedField = "stage";

  ClickSequence(const ClickSequenceSpec& spec, RoomBase& room) : spec_(spec), room_(room) {}

  const ClickSequenceSpec& spec() const { return spec_; }
  const Stage& stage() const { return stage_; }

  void ClickTarget();
  void ClickDecoy(std::size_t decoy);
  // A code's button, from 0.
  void Press(std::size_t button);
  // A code's press due next while its presses so far are right; else none.
  std::vector<std::string> CodeHint() const;
  // The zone's Open: the start stored while dead, else the saved stage shown.
  void ZoneOpen();
  // Shows the stage: lights, decoys, the click area's place.
  void Apply();
  void Save();
  // Takes the saved stage when the order can pass through it, else the
  // start (saved); then shows it.
  void Load();

  Stage Start() const;
  // The stages the order passes through: the start, each right run, each
  // decoy's element alone.
  std::vector<Stage> Reachable() const;

 private:
  Stage RightRun(std::size_t count) const;
  bool Possible(const Stage& stage) const;
  int LitCount() const;
  void Judge();
  void Changed();
  void Finish();
  void Sound() const;

  const ClickSequenceSpec& spec_;
  RoomBase& room_;
  Stage stage_{};
};

}  // namespace game
