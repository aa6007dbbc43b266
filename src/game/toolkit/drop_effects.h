#pragma once
// The ballistic drop of the toolkit's Anim namespace: an object falls out of
// its place (or, reversed, into it) on a simulated parabola while it turns
// and scales, alone or in a group staggered by a step or by a wave.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/ld.h"

namespace game {
class World;
}

namespace game::toolkit {

class DropEffects {
 public:
  static constexpr const char* kTimerPrefix = "tmr_common_impl_anim_objdrop_";

  explicit DropEffects(World& world) : world_(world) {}

  void ObjDrop(const std::string& obj, const DropParams& params);
  void ObjsDrop(const std::vector<std::string>& objs, EndFn end, const DropGroupOptions& group);
  void ObjsDropWave(const std::vector<std::string>& objs, const DropWaveOptions& wave);

 private:
  // The member's own end (if any) then the group's count.
  static EndFn MemberEnd(const EndFn& own, const EndFn& count);

  World& world_;
};

}  // namespace game::toolkit
