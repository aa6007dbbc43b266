#pragma once
// Particle systems ("partsys" objects): the platform keeps their state on the
// object (playing, resource, blend mode, mask) and their running time; the
// presenter draws the particles from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/scene_graph.h"

namespace platform {

class ParticlePlayer {
 public:
  static constexpr int kBlendNormal = 0;
  static constexpr int kBlendAdditive = 2;

  explicit ParticlePlayer(SceneGraph& scene);
  ParticlePlayer(const ParticlePlayer&) = delete;
  ParticlePlayer& operator=(const ParticlePlayer&) = delete;

  // Each answers false (and traces) for a missing or non-particle object.
  bool Start(std::string_view object);  // a running system keeps running
  bool Stop(std::string_view object);
  bool Restart(std::string_view object);  // emits afresh from time 0
  bool IsPlaying(std::string_view object) const;
  bool SetResource(std::string_view object, std::string_view res);
  bool SetBlend(std::string_view object, int mode);
  // The object whose shape masks the particles; empty clears the mask.
  bool SetMask(std::string_view object, std::string_view mask);
  // Seconds the system has run since it was started, standing still while
  // its subtree is inactive; 0 when stopped.
  double Age(std::string_view object) const;

  void Tick(double dt);

 private:
  struct Clock {
    double age = 0.0;
    std::uint64_t born = 0;
  };

  Object* System(std::string_view object, std::string_view op) const;
  void Run(Object& o);

  SceneGraph& scene_;
  std::unordered_map<const Object*, Clock> clocks_;
  std::uint64_t tick_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
