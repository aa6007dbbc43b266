/*
 * Runs a room's ordered-click puzzles from the bound click to the fired event. A click rewrites
 * the stage vector, which is then shown and saved; the last right click goes on to the opening
 * steps and Finish. Rows with buttons take another path: Press lights one element, and Judge
 * decides once as many are lit as the order is long. Opening the zone reads the stage back from
 * the progress entry and checks that play could have led there. MakeClickSequences has to run
 * before the other two room methods, since both walk the list it fills.
 */
#include "game/levels/common/room_pattern/click_sequence.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;
using platform::Num;

namespace {

// The saved list, when it is one of whole numbers.
std::optional<ClickSequence::Stage> WholeNumbers(const platform::Value& saved) {
  // The 1e6 limit keeps the cast to int in range and turns infinities away; NaN fails the floor
  // comparison. An empty list passes here and is refused later by Possible.
  if (!saved.is_array()) return std::nullopt;
  ClickSequence::Stage out;
  for (const platform::Value& v : saved) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (d != std::floor(d) || std::abs(d) > 1e6) return std::nullopt;
    out.push_back(static_cast<int>(d));
  }
  return out;
}

void SetInputRect(platform::SceneGraph& scene, const std::string& object, const platform::Rect& r) {
  scene.SetNum(object, Num::inputrect_init, 1.0);
  scene.SetNum(object, Num::inputrect_x, r.x);
  scene.SetNum(object, Num::inputrect_y, r.y);
  scene.SetNum(object, Num::inputrect_w, r.w);
  scene.SetNum(object, Num::inputrect_h, r.h);
}

}  // namespace

void ClickSequence::Sound() const {
  if (!spec_.sound.empty()) ContentActions(room_.world(), room_.Name()).Sound(spec_.sound);
}

ClickSequence::Stage ClickSequence::Start() const { return Stage(spec_.lit.size() + 1, 0); }

// Element numbers count from 1 and the lights from 0, with the run's length in the last slot.
// Three lights, order {2, 1, 3} and count 2 give {1, 1, 0, 2}.
ClickSequence::Stage ClickSequence::RightRun(std::size_t count) const {
  Stage out = Start();
  for (std::size_t i = 0; i < count && i < spec_.order.size(); ++i) {
    const int element = spec_.order[i];
    if (element >= 1 && static_cast<std::size_t>(element) <= spec_.lit.size()) out[element - 1] = 1;
  }
  out.back() = static_cast<int>(count);
  return out;
}

// For order {2, 1, 3} and a decoy lighting 3 this gives {0, 0, 0, 0}, {0, 1, 0, 1}, {1, 1, 0, 2},
// {1, 1, 1, 3} and {0, 0, 1, 0}. The full run belongs here because ClickTarget saves it before the
// opening ends.
std::vector<ClickSequence::Stage> ClickSequence::Reachable() const {
  std::vector<Stage> out;
  for (std::size_t count = 0; count <= spec_.order.size(); ++count) out.push_back(RightRun(count));
  for (const SequenceDecoy& decoy : spec_.decoys) {
    Stage alone = Start();
    if (decoy.lights >= 1 && static_cast<std::size_t>(decoy.lights) <= spec_.lit.size())
      alone[decoy.lights - 1] = 1;
    out.push_back(alone);
  }
  return out;
}

void ClickSequence::ClickTarget() {
  if (stage_.empty()) stage_ = Start();
  if (spec_.sound_at == SequenceSound::OnClick) Sound();
  const std::size_t count = static_cast<std::size_t>(std::max(stage_.back(), 0));
  if (count >= spec_.order.size()) {
    Changed();
    return;
  }
  const int due = spec_.order[count];
  const bool dark =
      due >= 1 && static_cast<std::size_t>(due) <= spec_.lit.size() && stage_[due - 1] == 0;
  // The due element can already be lit by a decoy: with order {2, 1, 3} and stage {0, 1, 0, 0} a
  // click on the target leaves the count at 0.
  if (!dark) {
    Changed();
    return;
  }
  // Rebuilt from the count instead of adding one light, so a decoy's light goes out: {0, 0, 1, 0}
  // becomes {0, 1, 0, 1} for order {2, 1, 3}.
  stage_ = RightRun(count + 1);
  // Shown and saved at once, while the opening still plays.
  Changed();
  if (count + 1 == spec_.order.size())
    room_.RunSteps(spec_.opening, [this] { Finish(); });
  else if (count < spec_.each.size())
    room_.RunSteps(spec_.each[count]);
}

void ClickSequence::ClickDecoy(std::size_t decoy) {
  if (decoy >= spec_.decoys.size()) return;
  if (spec_.sound_at == SequenceSound::OnClick) Sound();
  stage_ = Start();
  const int element = spec_.decoys[decoy].lights;
  if (element >= 1 && static_cast<std::size_t>(element) <= spec_.lit.size())
    stage_[element - 1] = 1;
  Changed();
}

int ClickSequence::LitCount() const {
  int lit = 0;
  for (std::size_t i = 0; i + 1 < stage_.size(); ++i) lit += stage_[i] == 1 ? 1 : 0;
  return lit;
}

void ClickSequence::Press(std::size_t button) {
  if (stage_.size() != spec_.lit.size() + 1) stage_ = Start();
  if (button >= spec_.lit.size() || stage_[button] == 1) return;
  const int before = LitCount();
  int& count = stage_.back();
  const std::size_t right = static_cast<std::size_t>(std::max(count, 0));
  // The count grows only while it equals the lights already lit, so one wrong press freezes it
  // until the reset. For order {2, 1, 3}, pressing button 0 then 1 leaves {1, 1, 0, 0}: at the
  // second press one light is lit but the count is 0.
  if (count == before && right < spec_.order.size() &&
      spec_.order[right] == static_cast<int>(button) + 1)
    ++count;
  stage_[button] = 1;
  Save();
  Sound();
  const bool full = static_cast<std::size_t>(before + 1) >= spec_.order.size();
  room_.RunSteps(
      {steps::Lock(), steps::Fade(spec_.lit[button], 0.0, 1.0, spec_.light_in), steps::Unlock()},
      [this, full] {
        if (full) Judge();
      });
}

void ClickSequence::Judge() {
  if (static_cast<std::size_t>(std::max(stage_.back(), 0)) == spec_.order.size()) {
    room_.RunSteps(spec_.opening, [this] { Finish(); });
    return;
  }
  // The lights go out together; the next press starts afresh at once.
  Steps dark;
  // Collected before stage_ is reset: afterwards no element would count as lit and no light would
  // fade.
  for (std::size_t i = 0; i < spec_.lit.size(); ++i)
    if (stage_[i] == 1) dark.push_back(steps::Fade(spec_.lit[i], 1.0, 0.0, spec_.dark_in).Along());
  stage_ = Start();
  Save();
  room_.RunSteps(dark);
}

// Counts the lights on a local copy, because stage_ may still be empty here. A count below the
// lights means a wrong press, and the list then stays empty until the reset. Stage {0, 1, 0, 1}
// with order {2, 1, 3} makes element 1 due, so buttons[0] is returned.
std::vector<std::string> ClickSequence::CodeHint() const {
  if (ContentActions(room_.world(), room_.Name()).Done(spec_.event)) return {};
  const Stage stage = stage_.size() == spec_.lit.size() + 1 ? stage_ : Start();
  const int count = stage.back();
  int lit = 0;
  for (std::size_t i = 0; i + 1 < stage.size(); ++i) lit += stage[i] == 1 ? 1 : 0;
  if (count != lit || count < 0 || static_cast<std::size_t>(count) >= spec_.order.size()) return {};
  const int due = spec_.order[static_cast<std::size_t>(count)];
  if (due < 1 || static_cast<std::size_t>(due) > spec_.buttons.size()) return {};
  return {spec_.buttons[static_cast<std::size_t>(due - 1)]};
}

// A code passes through any lights whose count of right presses leads its
// order; the other kind only through its right runs and lone decoys.
bool ClickSequence::Possible(const Stage& stage) const {
  if (spec_.buttons.empty()) {
    const std::vector<Stage> reachable = Reachable();
    return std::find(reachable.begin(), reachable.end(), stage) != reachable.end();
  }
  if (stage.size() != spec_.lit.size() + 1) return false;
  int lit = 0;
  for (std::size_t i = 0; i + 1 < stage.size(); ++i) {
    if (stage[i] != 0 && stage[i] != 1) return false;
    lit += stage[i];
  }
  const int count = stage.back();
  // A full run is judged at once: it is never kept.
  if (count < 0 || count > lit || static_cast<std::size_t>(lit) >= spec_.order.size()) return false;
  // The first `count` elements of the order must be lit, though more may be: for order {2, 1, 3},
  // {1, 0, 0, 0} is a kept wrong press and passes, while {1, 0, 0, 1} fails because element 2 is
  // dark.
  for (int i = 0; i < count; ++i) {
    const int element = spec_.order[static_cast<std::size_t>(i)];
    if (element < 1 || static_cast<std::size_t>(element) > spec_.lit.size() ||
        stage[static_cast<std::size_t>(element - 1)] != 1)
      return false;
  }
  return true;
}

void ClickSequence::Changed() {
  // Apply goes first because it replaces a stage of the wrong length, so Save stores the repaired
  // one.
  Apply();
  Save();
}

void ClickSequence::Finish() {
  Cmn& cmn = room_.world().hubs().cmn;
  // Set before the handlers are called, so one that asks whether the event is done finds it done.
  cmn.SetEventDone(spec_.event);
  if (spec_.fire == SequenceFire::Event) {
    cmn.CallEventHandler(spec_.event, {});
    return;
  }
  cmn.CallEventHandler(names::RoomStep(spec_.event), {});
  cmn.CallEventHandler(names::ZoneStep(spec_.event), {.owner = spec_.zone});
}

void ClickSequence::ZoneOpen() {
  const ContentActions act(room_.world(), room_.Name());
  if (!act.Done(spec_.live_after)) {
    // Stored without being shown: no light or decoy is touched while the elements are dead.
    stage_ = Start();
    Save();
    return;
  }
  if (!act.Done(spec_.event)) Load();
}

void ClickSequence::Apply() {
  if (stage_.size() != spec_.lit.size() + 1) stage_ = Start();
  platform::SceneGraph& scene = room_.world().platform().scene();
  World& world = room_.world();
  // All decoys are enabled first, then the lit elements switch theirs off, so a restart brings
  // back the ones an earlier run disabled. With switches_off {2, 0, 1}, element 1 lit in a run
  // disables decoys[1].
  for (const SequenceDecoy& decoy : spec_.decoys) ApplyEndState(world, {Enable(decoy.object)});
  const int count = stage_.back();
  for (std::size_t i = 0; i < spec_.lit.size(); ++i) {
    scene.SetNum(spec_.lit[i], Num::alp, stage_[i] ? 1.0 : 0.0);
    const int off = i < spec_.switches_off.size() ? spec_.switches_off[i] : 0;
    if (stage_[i] == 1 && count > 0 && off >= 1 &&
        static_cast<std::size_t>(off) <= spec_.decoys.size())
      ApplyEndState(world, {Disable(spec_.decoys[off - 1].object)});
  }
  // With one place per click before the last, a full count lies past the list and the target stays
  // where it was.
  if (count >= 0 && static_cast<std::size_t>(count) < spec_.places.size()) {
    const SequencePlace& place = spec_.places[count];
    ApplyEndState(world, {MoveTo(spec_.target, place.x, place.y)});
    if (place.input) SetInputRect(scene, spec_.target, *place.input);
  }
  if (spec_.sound_at == SequenceSound::OnApply) Sound();
}

void ClickSequence::Save() {
  if (!spec_.saved) return;
  ProgressEntry* entry = CurrentEntry(room_.world().record(), spec_.event);
  if (!entry) {
    room_.world().log().Write(
        fmt::format("{}: no entry '{}' to keep the order's stage", room_.Name(), spec_.event));
    return;
  }
  if (!entry->extra.is_object()) entry->extra = platform::Value::object();
  entry->extra[kSavedField] = stage_;
}

void ClickSequence::Load() {
  if (!spec_.saved) {
    if (stage_.empty()) stage_ = Start();
    return Apply();
  }
  ProgressEntry* entry = CurrentEntry(room_.world().record(), spec_.event);
  const platform::Value* saved =
      entry && entry->extra.is_object() && entry->extra.contains(kSavedField)
          ? &entry->extra[kSavedField]
          : nullptr;
  std::optional<Stage> stage = saved ? WholeNumbers(*saved) : std::nullopt;
  if (stage && Possible(*stage)) {
    stage_ = *stage;
  } else {
    // A fresh entry (a replay's) keeps no stage: that is the start, not damage.
    if (saved)
      room_.world().log().Write(
          fmt::format("{}: saved stage of '{}' is not one the order "
                      "passes through; it starts over",
                      room_.Name(), spec_.event));
    stage_ = Start();
    Save();
  }
  Apply();
}

// The runner's side: one live sequence per row, its clicks bound, its
// handlers and hint registered, its zone's Open after the zone's own.
void RoomBase::MakeClickSequences() {
  // Sequences keep references to the spec rows, and hooks and binds keep raw pointers to the
  // sequences. The rows must not move, nor this list be rebuilt, while those are in use;
  // unique_ptr keeps the addresses fixed as the vector grows.
  ordered_.clear();
  for (const ClickSequenceSpec& row : Spec().ordered_clicks)
    ordered_.push_back(std::make_unique<ClickSequence>(row, *this));
}

ZoneHooks RoomBase::WithClickSequences(const ZoneSpec& zone) {
  ZoneHooks hooks = zone.hooks;
  for (const std::unique_ptr<ClickSequence>& seq : ordered_) {
    if (seq->spec().zone != zone.zone) continue;
    // Wraps the hook built so far, so the zone's own Open runs first and sequences of the same
    // zone follow in row order.
    hooks.Open = [before = std::move(hooks.Open), s = seq.get()] {
      if (before) before();
      s->ZoneOpen();
    };
  }
  return hooks;
}

void RoomBase::RegisterClickSequences() {
  for (const std::unique_ptr<ClickSequence>& seq : ordered_) {
    const ClickSequenceSpec& row = seq->spec();
    if (!Zone(row.zone))
      world().log().Write(
          fmt::format("{}: no zone row '{}' for the order '{}'", Name(), row.zone, row.event));
    HintRecord hint;
    if (row.buttons.empty()) {
      Bind(row.target, [s = seq.get()] { s->ClickTarget(); });
      for (std::size_t k = 0; k < row.decoys.size(); ++k)
        Bind(row.decoys[k].object, [s = seq.get(), k] { s->ClickDecoy(k); });
      hint.type = "click";
      hint.clk_obj = row.target;
    } else {
      for (std::size_t k = 0; k < row.buttons.size(); ++k)
        Bind(row.buttons[k], [s = seq.get(), k] { s->Press(k); });
      hint.type = "custom_hint";
      hint.custom_hint_func = [s = seq.get()] { return s->CodeHint(); };
    }
    hint.room = Name();
    hint.zz = row.zone;
    hint.zz_gate = names::ZoneGate(Name(), row.zone);
    hubs().common_impl.AddHintRecord(row.event, hint);
    const StepFn zone = [this, &row] { ApplyEndState(world(), row.zone_end); };
    const StepFn room = [this, &row] {
      ApplyEndState(world(), row.room_end);
      AskCheck(row.zone);
    };
    // Both ways of firing end in the same two handlers: the event itself reaches zone and room,
    // while the room and zone steps reach one each.
    Subscribe(row.event, zone, row.zone);
    Subscribe(row.event, room, Name());
    Subscribe(names::ZoneStep(row.event), zone, row.zone);
    Subscribe(names::RoomStep(row.event), room, Name());
  }
}

}  // namespace game
