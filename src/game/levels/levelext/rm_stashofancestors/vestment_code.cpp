/*
 * Runs a four-symbol code lock on top of the room's step sequences. Define() binds the buttons to
 * Press(), which collects symbol numbers in `input_`, and the fourth one leads to Judge(). A right
 * code plays the opening and fires the win event; a wrong one empties `input_`. ZoneOpen() and
 * HintTargets() only read `input_`, so the lights and the hint follow the same presses.
 */
#include "game/levels/levelext/rm_stashofancestors/vestment_code.h"

#include <algorithm>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kCodeRoom = "rm_stashofancestors";
constexpr const char* kCodeGroup = "obj_ritualvestment_symbols";
constexpr const char* kCodeLaid = "anm_ritualvestment_use_clothingcode";
constexpr const char* kCodeDoor = "anm_ritualvestment_func_open_door";
constexpr const char* kCodePress = "audio/levelext/aud_clk_sign";
constexpr double kCodeLightIn = 0.4;
constexpr double kCodeDarkIn = 0.2;

}  // namespace

const std::vector<int>& VestmentCode::Solution() {
  static const std::vector<int> code = {3, 1, 4, 2};
  return code;
}

void VestmentCode::Define() {
  platform::Platform& p = room_.world().platform();
  for (int k = 1; k <= kSymbols; ++k) {
    const std::string button = Button(k);
    // A missing button is logged and skipped, so the remaining ones still get their handlers.
    if (!p.scene().Exists(button)) {
      room_.world().log().Write(std::string(kCodeRoom) + ": no code button '" + button + "' to bind");
      continue;
    }
    p.scene().SetHandler(button, platform::InputEvent::MouseDown,
                         platform::Handler{p.lifetime().Current(),
                                           [this, k](const platform::Value&) { Press(k); }});
  }
  HintRecord hint;
  hint.type = "custom_hint";
  hint.room = kCodeRoom;
  hint.zz = kZone;
  hint.zz_gate = "gzz_stashofancestors_ritualvestment";
  // The targets are worked out when the hint is asked for, not here, so they follow the current
  // presses.
  hint.custom_hint_func = [this] { return HintTargets(); };
  ContentActions(room_.world(), room_.Name()).Hint(kWinEvent, hint);
}

// Sets the lights only between the opener and the win; outside that span the zone is left as it
// is.
void VestmentCode::ZoneOpen() const {
  const ContentActions act(room_.world(), room_.Name());
  if (!act.Done(kOpener) || act.Done(kWinEvent)) return;
  for (int k = 1; k <= kSymbols; ++k) {
    const bool lit = std::find(input_.begin(), input_.end(), k) != input_.end();
    act.SetNum(Light(k), platform::Num::alp, lit ? 1.0 : 0.0);
  }
}

void VestmentCode::Press(int k) {
  // This keeps the entries distinct, so four entries mean that each symbol was pressed once. After
  // a win `input_` stays full and further presses end here.
  if (std::find(input_.begin(), input_.end(), k) != input_.end()) return;
  input_.push_back(k);
  ContentActions(room_.world(), room_.Name()).Sound(kCodePress);
  // Taken at the press and not in the callback, so that only the fourth press's callback judges,
  // once its light has faded in.
  const bool full = static_cast<int>(input_.size()) == kSymbols;
  room_.RunSteps({steps::Lock(), steps::Fade(Light(k), 0.0, 1.0, kCodeLightIn), steps::Unlock()},
                 [this, full] {
                   if (full) Judge();
                 });
}

void VestmentCode::Judge() {
  if (input_ == Solution()) {
    room_.RunSteps({steps::Lock(),
                    steps::Set({Hide(kCodeGroup), Disable(kCodeGroup), Hide(kCodeLaid), Show(kCodeDoor)}),
                    steps::Play(kCodeDoor, "aud_grate_open"), steps::Unlock(),
                    steps::Fire(kWinEvent), steps::Say("bbt_ritualvestment_open")});
    return;
  }
  // The lights go out together; the next press starts afresh at once.
  Steps dark;
  // The fades are named from `input_`, so they have to be built before it is cleared.
  for (int k : input_) dark.push_back(steps::Fade(Light(k), 1.0, 0.0, kCodeDarkIn).Along());
  input_.clear();
  room_.RunSteps(dark);
}

std::vector<std::string> VestmentCode::HintTargets() const {
  const std::vector<int>& code = Solution();
  // The size test comes first: it keeps std::equal and the index below inside the code. With 3, 1
  // pressed the hint is button 4; with 3, 2 there is none.
  if (input_.size() >= code.size() || !std::equal(input_.begin(), input_.end(), code.begin()))
    return {};
  return {Button(code[input_.size()])};
}

// Holds the lasting result of the win steps in Judge(), with the group and the laid code deleted
// instead of hidden, and adds the vestment objects and the lattice that the win switches over.
EndState VestmentCode::SolvedEnd() {
  return {Delete(kCodeGroup),
          Delete(kCodeLaid),
          AtFrame(kCodeDoor, 999),
          Enable("spr_ritualvestment_soporificdart"),
          Enable("spr_ritualvestment_needle"),
          InputOn("obj_ritualvestment_use_crownofking"),
          InputOn("obj_ritualvestment_use_crownofqueen"),
          InputOn("obj_ritualvestment_hh_valve"),
          Delete("spr_stashofancestors_ritualvestment_latice_close"),
          Delete("spr_stashofancestors_ritualvestment_latice"),
          Visible("spr_stashofancestors_ritualvestment_latice_open", true)};
}

std::vector<std::string> VestmentCode::Objects() {
  std::vector<std::string> out = {kCodeGroup, kCodeLaid, kCodeDoor};
  for (int k = 1; k <= kSymbols; ++k) {
    out.push_back(Button(k));
    out.push_back(Light(k));
  }
  return out;
}

}  // namespace game::levelext
