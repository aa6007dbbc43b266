/*
 * Gives the gate of each hidden-object room a mask copied from a common template, then scales and
 * places it over the gate's input area. The gate's name comes from the hint records, and rooms
 * without a record or a gate object are passed over.
 */
#include "game/toolkit/gate_mask.h"

#include "game/levels/common/common_impl_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

std::string GateMask::MaskName(const std::string& gate) {
  const std::string rest = gate.starts_with("gho_") ? gate.substr(4) : gate;
  return "spr_" + rest + "_ghomask";
}

// The gate of the scene's "win_" record; "" without one.
std::string GateMask::GateOf(const std::string& scene) {
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return {};
  const auto& records = rules->hint().records;
  // Dropping three characters removes the "ho_" that SetGHOMask has checked for: "ho_attic" looks
  // up "win_attic".
  const auto it = records.find("win_" + scene.substr(3));
  if (it == records.end() || !it->second.is_object()) return {};
  const auto gate = it->second.find("zz_gate");
  return gate != it->second.end() && gate->is_string() ? gate->get<std::string>() : "";
}

void GateMask::SetGHOMask() {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& name : world_.game().room_names) {
    if (!name.starts_with("ho_")) continue;
    const std::string gate = GateOf(name);
    if (gate.empty() || !scene.Exists(gate)) continue;
    const std::string mask = MaskName(gate);
    if (scene.Exists(mask)) return;
    world_.hubs().ld.CopyObj(std::string(kTemplate), mask, {.kind = "spr", .parent = gate});
    if (!scene.Exists(mask)) continue;
    Dress(gate, mask);
  }
}

// Centred across; centred down in the part below the top cut.
void GateMask::Dress(const std::string& gate, const std::string& mask) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  const platform::Object* g = scene.Find(gate);
  if (!g) return;
  const platform::Rect r = scene.InputRect(*g);
  // For an input area 200 wide and 260 high at (-100, -130), the scales are 0.8 * 200 / 64 = 2.5
  // and 0.8 * 160 / 64 = 2. The position is (0, 50), which is the middle of the 160 left below the
  // cut.
  scene.SetNum(mask, platform::Num::scale_x, kWidthShare * r.w / kMaskSize);
  scene.SetNum(mask, platform::Num::scale_y, kHeightShare * (r.h - kTopCut) / kMaskSize);
  scene.SetNum(mask, platform::Num::pos_x, r.w / 2 + r.x);
  scene.SetNum(mask, platform::Num::pos_y, (r.h + kTopCut) / 2 + r.y);
  p.particles().SetMask(gate, mask);
}

}  // namespace game::toolkit
