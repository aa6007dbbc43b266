/*
 * Carries the game from one world to the next. A request is only stored; the flush takes it out,
 * checks that its chapter module and world factory exist, and only then ends the old world, runs
 * the teardown hooks, destroys it, and makes and starts the new one. Calls into worlds, factories
 * and hooks go through one guard that logs a throw, so a failing step does not stop the ones after
 * it.
 */
#include "platform/level_switcher.h"

#include <exception>

#include <fmt/format.h>

namespace platform {

LevelSwitcher::~LevelSwitcher() = default;

void LevelSwitcher::SetWorldFactory(std::string framework_path, WorldFactory factory) {
  factories_[std::move(framework_path)] = std::move(factory);
}

void LevelSwitcher::SetChapterPath(ChapterPath chapter_path) {
  chapter_path_ = std::move(chapter_path);
}

void LevelSwitcher::AddTeardown(std::function<void()> hook) {
  if (hook) teardown_.push_back(std::move(hook));
}

// Null both for an unknown path and for a path registered with an empty factory, so callers need
// one test.
const LevelSwitcher::WorldFactory* LevelSwitcher::FactoryFor(std::string_view path) const {
  auto it = factories_.find(path);
  return it == factories_.end() || !it->second ? nullptr : &it->second;
}

bool LevelSwitcher::Guarded(std::string_view where, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    log_.Write(fmt::format("level switch: {} failed: {}", where, e.what()));
  } catch (...) {
    log_.Write(fmt::format("level switch: {} failed", where));
  }
  return false;
}

// Expects no current world: when the factory throws, world_ stays null and the check after it
// returns early. A world whose Start throws stays the current one, so Launch still answers true
// for it.
void LevelSwitcher::MakeAndStart(const WorldFactory& factory,
                                 const std::optional<StartTrigger>& start) {
  Guarded("making the world", [&] { world_ = factory(); });
  if (!world_) {
    log_.Write("level switch: the world factory made no world");
    return;
  }
  Guarded("world start", [&] { world_->Start(start); });
}

bool LevelSwitcher::Launch(std::string_view framework_path) {
  if (world_) {
    log_.Write("level switch: launch refused: a world runs already");
    return false;
  }
  const WorldFactory* factory = FactoryFor(framework_path);
  if (!factory) {
    log_.Write(fmt::format("level switch: launch refused: no world for '{}'", framework_path));
    return false;
  }
  MakeAndStart(*factory, std::nullopt);
  return world_ != nullptr;
}

void LevelSwitcher::Request(SwitchRequest request) {
  if (pending_)
    log_.Write(fmt::format("level switch: request '{}' replaces '{}'", request.start.Text(),
                           pending_->start.Text()));
  log_.Write(fmt::format("level switch: requested '{}' {} (flag {})", request.framework_path,
                         request.start.Text(), request.flag));
  pending_ = std::move(request);
}

void LevelSwitcher::Flush() {
  if (flushing_) return;  // the outer flush picks the request up
  flushing_ = true;
  int done = 0;
  // The Start of a new world may request again, which fills pending_ for the next round. With the
  // limit of 4, a chain of five requests runs four switches and the fifth is dropped below, so
  // worlds that keep requesting each other cannot loop forever.
  while (pending_ && done < kMaxSwitchesPerFlush) {
    const SwitchRequest request = std::move(*pending_);
    // A moved-from optional still holds a value, so without this reset Switch would take it for a
    // request of the ended world.
    pending_.reset();
    Switch(request);
    ++done;
  }
  if (pending_) {
    log_.Write(fmt::format("level switch: {} switches in a row; '{}' dropped", done,
                           pending_->start.Text()));
    pending_.reset();
  }
  flushing_ = false;
}

bool LevelSwitcher::ChapterRegistered(const StartTrigger& start) {
  if (!chapter_path_) {
    log_.Write(
        fmt::format("level switch refused: no chapter paths to look '{}' up", start.point()));
    return false;
  }
  std::string chapter;
  if (!Guarded("chapter path", [&] { chapter = chapter_path_(start.point()); })) return false;
  if (chapter.empty() || !modules_.Exists(chapter)) {
    log_.Write(
        fmt::format("level switch refused: unknown start point '{}': chapter module '{}' is "
                    "not registered",
                    start.point(), chapter));
    return false;
  }
  return true;
}

void LevelSwitcher::Switch(const SwitchRequest& request) {
  if (!ChapterRegistered(request.start)) return;
  const WorldFactory* factory = FactoryFor(request.framework_path);
  if (!factory) {
    log_.Write(fmt::format("level switch refused: no world for '{}'", request.framework_path));
    return;
  }
  log_.Write(fmt::format("level switch: {} -> {}", request.framework_path, request.start.Text()));
  const WorldFactory make = *factory;  // a teardown hook may replace the factory
  if (world_) Guarded("end of world", [this] { world_->End(); });
  for (const auto& hook : teardown_) Guarded("teardown", hook);
  // The hooks above ran while the old world still existed; it is destroyed before the factory
  // runs, so the two do not overlap.
  world_.reset();
  // Whatever the dying world asked for while it was torn down belongs to it.
  if (pending_) {
    log_.Write(
        fmt::format("level switch: '{}' of the ended world dropped", pending_->start.Text()));
    pending_.reset();
  }
  MakeAndStart(make, request.start);
}

}  // namespace platform
