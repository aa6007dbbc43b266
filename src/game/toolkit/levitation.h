#pragma once
// The floating idle motion of the toolkit's Anim namespace: each configured
// parameter swings around its value in cycles of a freshly drawn length and
// swing, until the object stops levitating or is gone.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Levitation {
 public:
  explicit Levitation(World& world) : world_(world) {}
  ~Levitation() { *alive_ = false; }
  Levitation(const Levitation&) = delete;
  Levitation& operator=(const Levitation&) = delete;

  // (object, {parameter: {t_min, t_max, delta_min, delta_max}} or null for
  // the default of pos_x, pos_y and ang, no random phase)
  void ObjLevitationStart(const std::string& obj, const platform::Value& config,
                          bool no_random_phase);
  bool ObjLevitationStop(const std::string& obj);
  void ObjLevitation(const std::string& obj, const std::string& param,
                     const platform::Value& record, bool random_phase);

  static const platform::Value& DefaultConfig();

 private:
  World& world_;
  std::map<std::string, platform::Value> registry_;
  // Cycle ends that come after the module has gone start nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game::toolkit
