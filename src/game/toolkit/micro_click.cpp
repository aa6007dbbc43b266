/*
 * Turns a click into a short particle effect under the current zone or room. Run applies the
 * limits, reserves a name and a place in the counts, then lets Spawn build the object. Spawn's end
 * callback deletes the effect and gives the place back, so both work on the same counts, keyed by
 * owner and kind.
 */
#include "game/toolkit/micro_click.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/shared/world.h"

namespace game::toolkit {

namespace {

const MicroClickKind* KindRow(std::string_view kind) {
  for (const MicroClickKind& row : kMicroClickKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

constexpr int kMaxCount = std::numeric_limits<int>::max();
// Small enough to fit an int, so the quotient can be rounded and cast after being capped by it.
constexpr double kNoLimit = 1e9;

}  // namespace

// The open zone, else the room last entered.
std::string MicroClick::Owner() {
  Hubs& hubs = world_.hubs();
  if (auto zone = hubs.common.GetCurrentSubRoom(); zone && !zone->empty()) return *zone;
  return hubs.common.GetCurrentRoom().value_or("");
}

void MicroClick::Run(const MicroClickParams& params) {
  platform::SceneGraph& scene = world_.platform().scene();
  // The timer's name is shared by all owners and kinds, so one click holds back the next whatever
  // its kind.
  if (scene.Exists(kTimer)) return;
  const std::string owner = Owner();
  if (owner.empty() || !scene.Exists(owner)) return;
  const MicroClickKind* row = KindRow(params.fx_type);
  // With the defaults, 2.0 / 0.2 allows 10 live effects per owner and kind.
  const double delay = params.t_delay.value_or(kDelay);
  const double life =
      params.life_time.value_or(row && row->life_time ? *row->life_time : kLifeTime);
  // No delay means no limit: the quotient grows without bound.
  const int count_max = params.count_max.value_or(
      delay > 0 ? static_cast<int>(std::lround(std::min(life / delay, kNoLimit))) : kMaxCount);
  Counts& counts = micro_click_[owner][params.fx_type];
  const std::string name =
      "fx_" + owner + "_micro_click_" + params.fx_type + "_" + std::to_string(counts.counter);
  // The running number restarts after kMaxCounter, so an effect with the same name may still be
  // alive; such a click is dropped.
  if (scene.Exists(name) || counts.count >= count_max) return;
  // Started only after the checks, so a refused click does not begin a new delay.
  world_.hubs().ld.StartTimer(delay, EndFn{}, {.name = std::string(kTimer)});
  ++counts.count;
  if (++counts.counter > kMaxCounter) counts.counter = 0;
  Spawn(name, owner, params, life);
  if (row && !row->sound.empty())
    world_.hubs().ld.sound.SoundSfx(std::string(row->sound), {.fade = -1.0});
}

void MicroClick::Spawn(const std::string& name, const std::string& owner,
                       const MicroClickParams& params, double life_time) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Create(platform::ObjectKind::PartSys, name, owner)) return;
  const platform::Vec2 cursor = p.input().Pointer();
  scene.SetParam(name, "res", std::string(kResource) + params.fx_type);
  // The pointer position is made relative to the owner, since the effect is its child: pointer x
  // 600 with the owner at 100 gives 500.
  scene.SetNum(name, platform::Num::pos_x, cursor.x - scene.GetNum(owner, platform::Num::pos_x));
  scene.SetNum(name, platform::Num::pos_y, cursor.y - scene.GetNum(owner, platform::Num::pos_y));
  scene.SetNum(name, platform::Num::pos_z, params.pos_z.value_or(kPosZ));
  // An angle held at 0 for the life time serves as the effect's timer.
  const std::string kind = params.fx_type;
  // The callback outlives this call, so it captures the strings by value and looks the counts up
  // again by key.
  p.tracks().Play(name, platform::TrackTarget::Of(platform::Num::ang),
                  {{0.0, 0, {0.0}}, {life_time, 0, {0.0}}}, false, [this, name, owner, kind] {
                    world_.platform().scene().Delete(name);
                    Counts& counts = micro_click_[owner][kind];
                    if (counts.count > 0) --counts.count;
                  });
}

}  // namespace game::toolkit
