// The first stone's three clicks, one event: the count of clicks taken is
// kept in the extra of the event's entry, so a reload rebuilds the stone;
// once the three are done the puzzle takes the zone and the count is dropped.
#include <cmath>

#include <fmt/format.h>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kClickPlace = "obj_firststone_clk";

ProgressEntry* EntryOf(World& world, const std::string& event) {
  return CurrentEntry(world.record(), event);
}

}  // namespace

std::optional<int> CastleKitchen::SavedClicks() const {
  const ProgressEntry* entry = EntryOf(world(), kStoneEvent);
  if (!entry || !entry->extra.is_object() || !entry->extra.contains(kClickField))
    return std::nullopt;
  const platform::Value& v = entry->extra[kClickField];
  if (v.is_number()) {
    const double n = v.get<double>();
    if (n >= 0.0 && n <= 3.0 && std::floor(n) == n) return static_cast<int>(n);
  }
  world().log().Write(
      fmt::format("{}: saved stone clicks '{}' are no count from 0 to 3; none counted", Name(),
                  platform::ForTrace(v)));
  return std::nullopt;
}

void CastleKitchen::StoreClicks(std::optional<int> count) {
  ProgressEntry* entry = EntryOf(world(), kStoneEvent);
  if (!entry) return;
  if (!entry->extra.is_object()) entry->extra = platform::Value::object();
  if (count)
    entry->extra[kClickField] = *count;
  else
    entry->extra.erase(kClickField);
}

// Each click plays its own sequence, which ends in StoneClicked.
void CastleKitchen::ClickStone() {
  const int count = SavedClicks().value_or(0);
  StoreClicks(count);
  if (count < 3) RunSteps({steps::Sequence("stone_click_" + std::to_string(count + 1))});
}

void CastleKitchen::StoneClicked() {
  StoreClicks(SavedClicks().value_or(0) + 1);
  Act().Call(kStoneEvent);
}

// Restores the stone by the stored count.
void CastleKitchen::StoneZoneHandler() {
  const std::optional<int> count = SavedClicks();
  if (Done(kStoneEvent) || count.value_or(0) >= 3) {
    // The stone stays turned, as the first click left it.
    ApplyEndState(world(), {Delete("vid_firststone_monster_show"),
                            Delete("anm_firststone_anim_spirit"), Delete(kClickPlace),
                            AtFrame("anm_firststone_turn_stone", 999),
                            AtFrame("anm_firststone_static", 900)});
    if (!IsExpedition() && !Act().Started(AgathaPower::kWinEvent)) agatha_.Start();
    StoreClicks(std::nullopt);
    return;
  }
  if (count.value_or(0) >= 1) ApplyEndState(world(), {AtFrame("anm_firststone_turn_stone", 999)});
  if (count.value_or(0) != 2) return;
  // The large note lies open: the click place covers it whole.
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kStoneNote, Num::alp, 1.0);
  scene.SetNum(kStoneNote, Num::input, 0.0);
  ApplyEndState(world(), {Layout(kClickPlace, "note")});
}

}  // namespace game::level1
