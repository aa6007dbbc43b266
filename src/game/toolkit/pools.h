#pragma once
// The toolkit's object pools: a registry of named pools, each keeping free
// objects of its presets under its own root, which stays off the scene.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_types.h"

namespace game {
class World;
}

namespace game::toolkit {

class Pool;

class Pools {
 public:
  static constexpr std::string_view kRootPrefix = "obj_common_impl_pool_root_";
  using Registry = std::map<std::string, std::shared_ptr<Pool>>;

  explicit Pools(World& world) : world_(world), pools_(std::make_shared<Registry>()) {}

  // Null, with a trace line, when the name is taken.
  PoolPtr New(const std::string& name);
  void Destroy(const std::string& name, bool delete_all);

 private:
  World& world_;
  std::shared_ptr<Registry> pools_;
};

}  // namespace game::toolkit
