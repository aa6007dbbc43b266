/*
 * Holds the state behind a pool handle: presets by name, a map from a created object back to its
 * preset, and a list of the created objects. Get calls move names out of a preset's free list and
 * return calls push them back, while the map and the creation list only grow. That is how Teardown
 * can still reach objects that are in use.
 */
#pragma once
// One object pool of the toolkit (see pools.h). Delayed returns run on
// toolkit timers that hold the pool only weakly.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/toolkit/pools.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/value.h"

namespace game::toolkit {

struct PoolPreset {
  std::string name;
  std::string obj_type;
  std::optional<std::string> obj_owner;
  // Applied to new objects only when it is a JSON object.
  platform::Value obj_set;
  // Never lowered, because it numbers the object names.
  int created_count = 0;
  // Free objects, used as a stack: the last one returned is the next one out.
  std::vector<std::string> pooled;
  // Groups held by unique_get, each a name or an array of names.
  std::map<std::string, platform::Value> uniques;
};

class Pool : public PoolHandle, public std::enable_shared_from_this<Pool> {
 public:
  Pool(World& world, std::weak_ptr<Pools::Registry> registry, std::string name);

  void obj_new(const std::string& preset, const std::string& kind,
               const PoolPresetOptions& made) override;
  void obj_prepare(const std::string& preset, int count) override;
  std::optional<std::string> obj_get(const std::string& preset,
                                     std::optional<double> return_time) override;
  std::vector<std::string> objs_get(const std::string& preset, int count,
                                    std::optional<double> return_time) override;
  platform::Value unique_get(const std::string& preset, const PoolUniqueOptions& which) override;
  void unique_put(const platform::Value& objs, bool hold) override;
  void obj_return(const std::string& obj, const std::string& preset) override;
  void objs_return(const std::vector<std::string>& objs, const std::string& preset) override;
  void obj_put(const std::string& obj, std::optional<double> return_time) override;
  void objs_put(const std::vector<std::string>& objs, std::optional<double> return_time) override;
  void destroy(std::optional<bool> delete_all) override;
  void show_state() override;
  const std::string& pool_name() const override { return name_; }
  const std::string& pool_root() const override { return root_; }
  const std::vector<std::string>& objs_created() const override { return objs_created_; }

  // Deletes the pool's objects (all, or only the free ones) and its root;
  // afterwards it hands out nothing and deletes what comes back.
  void Teardown(bool delete_all);

 private:
  PoolPreset* Preset(const std::string& preset);
  void Trace(const std::string& text);
  void After(const std::string& timer, double time, std::function<void(Pool&)> step);

  World& world_;
  // Weak because the registry owns the pools; a strong pointer would form a cycle and keep both
  // alive.
  std::weak_ptr<Pools::Registry> registry_;
  std::string name_;
  // Must stay declared after name_, from which the constructor builds it.
  std::string root_;
  bool destroyed_ = false;
  std::map<std::string, PoolPreset> objs_;
  std::map<std::string, std::string> owner_pool_by_obj_;
  std::vector<std::string> objs_created_;
};

}  // namespace game::toolkit
