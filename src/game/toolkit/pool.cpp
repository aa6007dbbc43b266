/*
 * Lends out scene objects by preset name and takes them back for reuse, creating new ones only
 * when the free list runs short. A preset is registered with obj_new, stocked by obj_prepare and
 * drained by the get calls. The put calls find the preset from the object's name and end in
 * obj_return, at once or through a timer started by After. Once Teardown has set destroyed_, the
 * get calls give empty results and an object that is returned gets deleted.
 */
#include "game/toolkit/pool.h"

#include <algorithm>

#include "game/toolkit/object_copy.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

// Key of the held group when the caller names none; passing "default" explicitly reaches the same
// group.
constexpr const char* kDefaultUnique = "default";

}  // namespace

// root_ is built from name_, since name has already been moved from. A pool named "coin" gets the
// root "obj_common_impl_pool_root_coin".
Pool::Pool(World& world, std::weak_ptr<Pools::Registry> registry, std::string name)
    : world_(world),
      registry_(std::move(registry)),
      name_(std::move(name)),
      root_(std::string(Pools::kRootPrefix) + name_) {
  world_.platform().scene().Create(platform::ObjectKind::Obj, root_, platform::roots::kStorage);
}

void Pool::Trace(const std::string& text) { world_.hubs().ld.LogTrace({text}); }

// Null, with a trace line, for an unregistered preset. The pointer stays valid while other presets
// are added, because std::map does not move its entries.
PoolPreset* Pool::Preset(const std::string& preset) {
  const auto it = objs_.find(preset);
  if (it != objs_.end()) return &it->second;
  Trace("ERROR: Pool " + name_ + " >> no preset " + preset);
  return nullptr;
}

// Runs step after the delay if the pool still exists; the locked pointer keeps it alive until step
// ends. weak_from_this needs a pool owned by a shared_ptr, otherwise step would never run.
void Pool::After(const std::string& timer, double time, std::function<void(Pool&)> step) {
  std::weak_ptr<Pool> weak = weak_from_this();
  world_.hubs().ld.StartTimer(time,
                              [weak, step = std::move(step)] {
                                if (const std::shared_ptr<Pool> pool = weak.lock()) step(*pool);
                              },
                              {.name = timer});
}

// Creates no objects yet. The kind is stored as plain text, so an unknown one shows up only in
// obj_prepare.
void Pool::obj_new(const std::string& preset, const std::string& kind,
                   const PoolPresetOptions& made) {
  if (destroyed_) return;
  PoolPreset p;
  p.name = preset;
  p.obj_type = kind;
  p.obj_owner = made.owner;
  p.obj_set = made.set;
  objs_[preset] = std::move(p);
}

void Pool::obj_prepare(const std::string& preset, int count) {
  if (destroyed_) return;
  PoolPreset* p = Preset(preset);
  if (!p) return;
  const std::optional<platform::ObjectKind> kind = KindOf(p->obj_type);
  if (!kind) {
    Trace("ERROR: Pool " + name_ + " >> unknown kind " + p->obj_type);
    return;
  }
  platform::SceneGraph& scene = world_.platform().scene();
  for (int i = 0; i < count; ++i) {
    // Counted before Create, so a failed attempt uses up its number and the next one tries a new
    // name. With a count of 2, preset "gold" gets the suffix "_gold_3", and after a failure
    // "_gold_4".
    ++p->created_count;
    const std::string obj = root_ + "_" + preset + "_" + std::to_string(p->created_count);
    if (!scene.Create(*kind, obj, platform::roots::kStorage)) continue;
    if (p->obj_set.is_object()) scene.SetParams(obj, p->obj_set);
    p->pooled.push_back(obj);
    objs_created_.push_back(obj);
    // Lets the put calls work from the object's name alone. Entries stay after teardown, so late
    // returns still find their preset.
    owner_pool_by_obj_[obj] = preset;
  }
}

std::optional<std::string> Pool::obj_get(const std::string& preset,
                                         std::optional<double> return_time) {
  if (destroyed_) return std::nullopt;
  PoolPreset* p = Preset(preset);
  if (!p) return std::nullopt;
  if (p->pooled.empty()) obj_prepare(preset, 1);
  // Still empty when the kind is unknown or Create failed.
  if (p->pooled.empty()) return std::nullopt;
  const std::string obj = p->pooled.back();
  p->pooled.pop_back();
  if (p->obj_owner) world_.platform().scene().Attach(obj, *p->obj_owner);
  if (return_time)
    After("tmr_" + obj, *return_time, [obj](Pool& pool) { pool.obj_put(obj, std::nullopt); });
  return obj;
}

std::vector<std::string> Pool::objs_get(const std::string& preset, int count,
                                        std::optional<double> return_time) {
  if (destroyed_) return {};
  PoolPreset* p = Preset(preset);
  if (!p) return {};
  // Asking for 5 with 2 free prepares 3 more. If some cannot be created, the list comes back
  // shorter than count.
  const int missing = count - static_cast<int>(p->pooled.size());
  if (missing > 0) obj_prepare(preset, missing);
  std::vector<std::string> list;
  while (static_cast<int>(list.size()) < count && !p->pooled.empty()) {
    list.push_back(p->pooled.back());
    p->pooled.pop_back();
  }
  if (p->obj_owner)
    for (const std::string& obj : list) world_.platform().scene().Attach(obj, *p->obj_owner);
  if (return_time) objs_put(list, return_time);
  return list;
}

// Gives the same object or group for as long as it is held. With hold set, a first call draws A
// and later calls return A again; a call without hold returns A one last time and forgets it, so
// the next call draws afresh. The count matters only when nothing is held under the key: with it
// the result is an array, without it a single name or null.
platform::Value Pool::unique_get(const std::string& preset, const PoolUniqueOptions& which) {
  if (destroyed_) return nullptr;
  PoolPreset* p = Preset(preset);
  if (!p) return nullptr;
  const std::string key = which.unique.value_or(kDefaultUnique);
  const std::optional<int>& count = which.count;
  platform::Value group;
  if (const auto it = p->uniques.find(key); it != p->uniques.end()) {
    group = it->second;
  } else if (count) {
    group = platform::Value::array();
    for (int i = 0; i < *count; ++i)
      if (auto obj = obj_get(preset, std::nullopt)) group.push_back(*obj);
  } else if (auto obj = obj_get(preset, std::nullopt)) {
    group = *obj;
  }
  if (which.hold)
    p->uniques[key] = group;
  else
    p->uniques.erase(key);
  return group;
}

// With hold set nothing is returned, so a caller can pass the same flag here as to unique_get.
void Pool::unique_put(const platform::Value& objs, bool hold) {
  if (hold) return;
  if (objs.is_string()) return obj_put(objs.get<std::string>(), std::nullopt);
  if (!objs.is_array()) return;
  std::vector<std::string> list;
  for (const platform::Value& v : objs)
    if (v.is_string()) list.push_back(v.get<std::string>());
  objs_put(list, std::nullopt);
}

void Pool::obj_return(const std::string& obj, const std::string& preset) {
  platform::SceneGraph& scene = world_.platform().scene();
  // The root is gone by now, so there is nowhere to park the object.
  if (destroyed_) {
    if (scene.Exists(obj)) scene.Delete(obj);
    return;
  }
  PoolPreset* p = Preset(preset);
  if (!p) return;
  // A second return of one object would hand it out twice.
  if (std::find(p->pooled.begin(), p->pooled.end(), obj) != p->pooled.end()) return;
  p->pooled.push_back(obj);
  scene.Attach(obj, root_);
}

void Pool::objs_return(const std::vector<std::string>& objs, const std::string& preset) {
  for (const std::string& obj : objs) obj_return(obj, preset);
}

void Pool::obj_put(const std::string& obj, std::optional<double> return_time) {
  const auto it = owner_pool_by_obj_.find(obj);
  if (it == owner_pool_by_obj_.end()) {
    Trace("ERROR: Pool " + name_ + " >> not an object of the pool " + obj);
    return;
  }
  const std::string preset = it->second;
  if (!return_time) return obj_return(obj, preset);
  After("tmr_" + obj, *return_time,
        [obj, preset](Pool& pool) { pool.obj_return(obj, preset); });
}

// The first object decides the preset for the whole list, so the objects must share one preset.
void Pool::objs_put(const std::vector<std::string>& objs, std::optional<double> return_time) {
  if (objs.empty()) return;
  const auto it = owner_pool_by_obj_.find(objs.front());
  if (it == owner_pool_by_obj_.end()) {
    Trace("ERROR: Pool " + name_ + " >> not an object of the pool " + objs.front());
    return;
  }
  const std::string preset = it->second;
  if (!return_time) return objs_return(objs, preset);
  // The double underscore keeps the batch timer's name apart from the "tmr_" timer of its first
  // object.
  After("tmr__" + objs.front(), *return_time,
        [objs, preset](Pool& pool) { pool.objs_return(objs, preset); });
}

void Pool::destroy(std::optional<bool> delete_all) {
  if (destroyed_) return;
  if (const auto registry = registry_.lock()) {
    const auto it = registry->find(name_);
    // Compares identity as well as name, so a different pool registered under this name stays
    // listed.
    if (it != registry->end() && it->second.get() == this) {
      // Keeps the pool alive through the erase, which may drop the last other reference. Releasing
      // it can delete this, so nothing may touch members after Teardown here.
      const std::shared_ptr<Pool> self = it->second;
      registry->erase(it);
      self->Teardown(delete_all.value_or(true));
      return;
    }
  }
  Teardown(delete_all.value_or(true));
}

void Pool::Teardown(bool delete_all) {
  if (destroyed_) return;
  destroyed_ = true;
  platform::SceneGraph& scene = world_.platform().scene();
  // Objects may have been deleted elsewhere in the meantime, hence the check.
  const auto drop = [&scene](const std::string& obj) {
    if (scene.Exists(obj)) scene.Delete(obj);
  };
  if (delete_all) {
    for (const std::string& obj : objs_created_) drop(obj);
  } else {
    for (auto& [name, preset] : objs_)
      for (const std::string& obj : preset.pooled) drop(obj);
  }
  for (auto& [name, preset] : objs_) preset.pooled.clear();
  // Objects in use that were never attached elsewhere must outlive the root.
  for (const std::string& obj : scene.ChildNames(root_)) scene.Attach(obj, platform::roots::kStorage);
  drop(root_);
}

// Traces the total of free objects first, then one line for each preset.
void Pool::show_state() {
  std::size_t free = 0;
  std::string lines;
  for (const auto& [name, preset] : objs_) {
    free += preset.pooled.size();
    lines += "\t" + name + " created=" + std::to_string(preset.created_count) +
             " pooled=" + std::to_string(preset.pooled.size()) + "\n";
  }
  Trace(std::to_string(free) + "\n" + lines);
}

}  // namespace game::toolkit
