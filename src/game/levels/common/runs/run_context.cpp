/*
 * Answers the questions of the scene runs from the live state of the World and keeps no copy of
 * it. The progress lookups start at CurrentSet, which follows `prg.current` into the profile
 * record; Entry, IsDone and Chapter build on it, each with its own answer when there is no set.
 * The pointers handed out lead into the World's own records, so callers borrow them and must not
 * keep them past a change of those records.
 */
#include "game/levels/common/runs/run_context.h"

#include <fmt/format.h>

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

Hubs& RunContext::hubs() const { return world_.hubs(); }
platform::Platform& RunContext::platform() const { return world_.platform(); }
void RunContext::Trace(const std::string& line) const { world_.log().Write(line); }

std::string RunContext::RoomOnScreen() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::string RunContext::WithoutPrefix(std::string_view name) {
  return GetObjectName(name).value_or(std::string(name));
}

std::string RunContext::SceneOf(const std::optional<std::string>& name) const {
  return WithoutPrefix(name ? *name : RoomOnScreen());
}

ProgressSet* RunContext::CurrentSet() const {
  const std::optional<std::string>& current = world_.hubs().prg.current;
  // Two cases give null: no current name, and a current name with no set stored under it.
  if (!current) return nullptr;
  auto it = world_.record().progress.find(*current);
  return it == world_.record().progress.end() ? nullptr : &it->second;
}

// An unset `current` compares unequal to "scr", so no progress type means no replay.
bool RunContext::InReplay() const { return world_.hubs().prg.current == std::string("scr"); }

ProgressEntry* RunContext::Entry(std::string_view op, const std::string& event) const {
  ProgressSet* set = CurrentSet();
  if (set) {
    auto it = set->events.find(event);
    if (it != set->events.end()) return &it->second;
  }
  // A missing set and a missing event both end here, so the trace does not tell them apart.
  Trace(fmt::format("{}( '{}' ): the event has no progress entry; ignored", op, event));
  return nullptr;
}

bool RunContext::IsDone(const std::string& event) const {
  const ProgressSet* set = CurrentSet();
  if (!set) return false;
  auto it = set->events.find(event);
  // `done` has to be exactly 1. Unlike Entry, a missing event is a plain false without a trace.
  return it != set->events.end() && it->second.done == 1;
}

std::string RunContext::Chapter() const {
  const ProgressSet* set = CurrentSet();
  return set ? set->common.chapter : std::string("level");
}

const platform::Value* RunContext::Relations(const std::string& module) const {
  const auto& relations = world_.game().relations;
  if (!relations) return nullptr;
  auto it = relations->find(module);
  return it == relations->end() ? nullptr : &it->second;
}

std::string RunContext::TaskText(const platform::Value& task) {
  if (task.is_string()) return task.get<std::string>();
  if (task.is_number_integer()) return std::to_string(task.get<long long>());
  if (task.is_number()) {
    const double d = task.get<double>();
    // Whole doubles lose their fraction so that they match integer ids: 3.0 becomes "3", while 2.5
    // stays "2.5".
    if (d == static_cast<double>(static_cast<long long>(d)))
      return std::to_string(static_cast<long long>(d));
    return fmt::format("{}", d);
  }
  return task.dump();
}

}  // namespace game
