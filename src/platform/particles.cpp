/*
 * Starts, stops and ages the scene's particle systems. The playing flag lives on the object, while
 * its age lives here in a clock keyed by the object's address. Start, Restart and Stop change both
 * together, and Tick advances the ages.
 */
#include "platform/particles.h"

#include <string>

#include <fmt/format.h>

namespace platform {

ParticlePlayer::ParticlePlayer(SceneGraph& scene) : scene_(scene) {
  std::weak_ptr<bool> alive = alive_;
  // Without this a deleted object would leave a dangling key that Tick dereferences. The scene may
  // outlive the player, so the weak pointer tells the listener whether the clocks still exist.
  scene_.AddDeleteListener([this, alive](Object& o) {
    if (!alive.expired()) clocks_.erase(&o);
  });
}

Object* ParticlePlayer::System(std::string_view object, std::string_view op) const {
  Object* o = scene_.Find(object);
  if (!o) {
    scene_.Trace(op, object);
    return nullptr;
  }
  if (o->Kind() != ObjectKind::PartSys) {
    scene_.GetLog().Write(fmt::format("particles: {}: '{}' is not a particle system", op, object));
    return nullptr;
  }
  return o;
}

void ParticlePlayer::Run(Object& o) {
  clocks_[&o] = Clock{0.0, tick_};
  scene_.SetNum(o, Num::playing, 1.0);
}

// A system that already has a clock keeps its age: after 1.0 of ticks Start leaves 1.0, while
// Restart sets 0.0.
bool ParticlePlayer::Start(std::string_view object) {
  Object* o = System(object, "particles start");
  if (!o) return false;
  if (!clocks_.count(o))
    Run(*o);
  else
    scene_.SetNum(*o, Num::playing, 1.0);
  return true;
}

bool ParticlePlayer::Stop(std::string_view object) {
  Object* o = System(object, "particles stop");
  if (!o) return false;
  // Dropping the clock makes Age answer 0 and lets the next Start begin afresh.
  clocks_.erase(o);
  scene_.SetNum(*o, Num::playing, 0.0);
  return true;
}

bool ParticlePlayer::Restart(std::string_view object) {
  Object* o = System(object, "particles restart");
  if (!o) return false;
  Run(*o);
  return true;
}

// Reads the object's flag, not the clocks, and answers false without a log line for an unknown
// name or another kind of object.
bool ParticlePlayer::IsPlaying(std::string_view object) const {
  const Object* o = scene_.Find(object);
  return o && o->Kind() == ObjectKind::PartSys && o->Flag(Num::playing);
}

// Leaves the clock alone, so a running system keeps its age across the change.
bool ParticlePlayer::SetResource(std::string_view object, std::string_view res) {
  Object* o = System(object, "particles resource");
  if (!o) return false;
  o->SetRaw(Str::res, std::string(res));
  return true;
}

bool ParticlePlayer::SetBlend(std::string_view object, int mode) {
  Object* o = System(object, "particles blend");
  if (!o) return false;
  scene_.SetNum(*o, Num::blend, mode);
  return true;
}

bool ParticlePlayer::SetMask(std::string_view object, std::string_view mask) {
  Object* o = System(object, "particles mask");
  if (!o) return false;
  o->mask = std::string(mask);
  return true;
}

double ParticlePlayer::Age(std::string_view object) const {
  // An unknown name gives a null key, which is never stored, so it also ends as 0.
  const auto it = clocks_.find(scene_.Find(object));
  return it == clocks_.end() ? 0.0 : it->second.age;
}

void ParticlePlayer::Tick(double dt) {
  ++tick_;
  // No callbacks run here, so the map cannot change under the loop.
  for (auto& [object, clock] : clocks_)
    if (clock.born < tick_ && scene_.Advances(*object)) clock.age += dt;
}

}  // namespace platform
