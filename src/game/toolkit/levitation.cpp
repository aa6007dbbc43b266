/*
 * Swings object parameters around their present value by chaining track cycles. ObjLevitationStart
 * files the config in registry_ and starts one cycle per parameter; the callback at a cycle's end
 * calls ObjLevitation again, which draws a new length and swing. The registry entry keeps the
 * chain going: ObjLevitationStop erases it, and a later call for that object returns at once.
 */
#include "game/toolkit/levitation.h"

#include "game/toolkit/record_fields.h"
#include "game/shared/hubs/ld_types.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

}  // namespace

const Value& Levitation::DefaultConfig() {
  static const Value kConfig = {
      {"pos_x", {{"t_min", 3.5}, {"t_max", 5.5}, {"delta_min", 2.0}, {"delta_max", 4.0}}},
      {"pos_y", {{"t_min", 4.0}, {"t_max", 6.0}, {"delta_min", 2.0}, {"delta_max", 4.0}}},
      {"ang", {{"t_min", 4.5}, {"t_max", 6.5}, {"delta_min", 0.02}, {"delta_max", 0.04}}}};
  return kConfig;
}

void Levitation::ObjLevitationStart(const std::string& obj, const Value& config,
                                    bool no_random_phase) {
  const Value& used = config.is_object() ? config : DefaultConfig();
  // The entry must be in place before the loop, because ObjLevitation does nothing for an
  // unregistered object.
  registry_[obj] = used;
  for (const auto& [param, record] : used.items())
    ObjLevitation(obj, param, record, !no_random_phase);
}

bool Levitation::ObjLevitationStop(const std::string& obj) {
  const auto it = registry_.find(obj);
  if (it == registry_.end()) return false;
  platform::Platform& p = world_.platform();
  for (const auto& [param, record] : it->second.items()) {
    // One "scale" entry runs as two tracks, so both have to be stopped.
    if (param == "scale") {
      p.tracks().Stop(obj, TrackTarget::Of(Num::scale_x));
      p.tracks().Stop(obj, TrackTarget::Of(Num::scale_y));
    } else if (const auto num = platform::NumFromName(param)) {
      p.tracks().Stop(obj, TrackTarget::Of(*num));
    }
  }
  registry_.erase(it);
  return true;
}

void Levitation::ObjLevitation(const std::string& obj, const std::string& param,
                               const Value& record, bool random_phase) {
  if (!registry_.contains(obj)) return;
  if (param == "scale") {
    ObjLevitation(obj, "scale_x", record, random_phase);
    ObjLevitation(obj, "scale_y", record, random_phase);
    return;
  }
  platform::Platform& p = world_.platform();
  const auto num = platform::NumFromName(param);
  if (!num || !p.scene().Exists(obj)) return;
  platform::Random& rnd = p.random();
  const double t_min = NumberField(record, "t_min", 0.0);
  const double t_max = NumberField(record, "t_max", 0.0);
  const double d_min = NumberField(record, "delta_min", 0.0);
  const double d_max = NumberField(record, "delta_max", 0.0);
  // With the default pos_x record and both draws at 0.5, period is 4.5 and d is 3, so the keys are
  // v, v + 3, v, v - 3, v at 0, 1.125, 2.25, 3.375 and 4.5.
  const double period = t_min + (t_max - t_min) * rnd.Real();
  const double d = d_min + (d_max - d_min) * rnd.Real();
  const double v = p.scene().GetNum(obj, *num);
  TrackKeys keys = {{0.0, 0, {v}},
                    {0.25 * period, 2, {v + d}},
                    {0.5 * period, 1, {v}},
                    {0.75 * period, 2, {v - d}},
                    {period, 1, {v}}};
  if (random_phase) {
    // Dropping leading keys starts the swing part-way: a skip of 1 begins at v + d. The remaining
    // keys are timed again from 0, a quarter period apart. The last key stays v, so the next cycle
    // reads the same centre.
    const auto skip = static_cast<std::size_t>(rnd.Int(1, 4)) - 1;
    keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(skip));
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].time = 0.25 * period * i;
    p.scene().SetNum(obj, *num, keys.front().v[0]);
  }
  std::weak_ptr<bool> alive = alive_;
  p.tracks().Play(obj, TrackTarget::Of(*num), std::move(keys), false,
                  [this, alive, obj, param, record] {
                    if (const auto a = alive.lock(); a && *a)
                      ObjLevitation(obj, param, record, false);
                  });
}

}  // namespace game::toolkit
