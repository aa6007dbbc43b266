/*
 * Keeps pools in a registry by name; a pool is unlisted before it is torn down.
 */
#include "game/toolkit/pools.h"

#include "game/shared/hubs.h"
#include "game/toolkit/pool.h"
#include "game/shared/world.h"

namespace game::toolkit {

PoolPtr Pools::New(const std::string& name) {
  if (pools_->count(name)) {
    world_.hubs().ld.LogTrace({"ERROR: Pool.New >> " + name + " EXIST!!!"});
    return nullptr;
  }
  auto pool = std::make_shared<Pool>(world_, pools_, name);
  (*pools_)[name] = pool;
  return pool;
}

void Pools::Destroy(const std::string& name, bool delete_all) {
  const auto it = pools_->find(name);
  if (it == pools_->end()) return;
  // Holds the pool past the erase, which may drop its last other reference.
  const std::shared_ptr<Pool> pool = it->second;
  pools_->erase(it);
  pool->Teardown(delete_all);
}

}  // namespace game::toolkit
