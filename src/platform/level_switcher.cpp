#include "platform/level_switcher.h"

#include <array>
#include <exception>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "platform/start_trigger.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 5> kStartPoints = {"menu", "level1", "level2", "level3",
                                                          "levelext"};

bool IsStartPoint(std::string_view point) {
  for (std::string_view p : kStartPoints)
    if (p == point) return true;
  return false;
}

}  // namespace

LevelSwitcher::~LevelSwitcher() = default;

void LevelSwitcher::SetWorldFactory(std::string framework_path, WorldFactory factory) {
  factories_[std::move(framework_path)] = std::move(factory);
}

void LevelSwitcher::AddTeardown(std::function<void()> hook) {
  if (hook) teardown_.push_back(std::move(hook));
}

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

void LevelSwitcher::MakeAndStart(const WorldFactory& factory,
                                 const std::optional<std::string>& point,
                                 const std::optional<std::string>& param) {
  Guarded("making the world", [&] { world_ = factory(); });
  if (!world_) {
    log_.Write("level switch: the world factory made no world");
    return;
  }
  Guarded("world start", [&] { world_->Start(point, param); });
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
  MakeAndStart(*factory, std::nullopt, std::nullopt);
  return world_ != nullptr;
}

void LevelSwitcher::Request(std::string framework_path, std::string trigger, int flag) {
  if (pending_)
    log_.Write(fmt::format("level switch: request '{}' replaces '{}'", trigger, pending_->trigger));
  log_.Write(
      fmt::format("level switch: requested '{}' {} (flag {})", framework_path, trigger, flag));
  pending_ = SwitchRequest{std::move(framework_path), std::move(trigger), flag};
}

void LevelSwitcher::Flush() {
  if (flushing_) return;  // the outer flush picks the request up
  flushing_ = true;
  int done = 0;
  while (pending_ && done < kMaxSwitchesPerFlush) {
    const SwitchRequest request = std::move(*pending_);
    pending_.reset();
    Switch(request);
    ++done;
  }
  if (pending_) {
    log_.Write(
        fmt::format("level switch: {} switches in a row; '{}' dropped", done, pending_->trigger));
    pending_.reset();
  }
  flushing_ = false;
}

void LevelSwitcher::Switch(const SwitchRequest& request) {
  const std::optional<StartTrigger> trigger = ParseStartTrigger(request.trigger);
  if (!trigger) {
    log_.Write(fmt::format("level switch refused: malformed start trigger '{}'", request.trigger));
    return;
  }
  if (!IsStartPoint(trigger->point)) {
    log_.Write(fmt::format("level switch refused: unknown start point '{}'", trigger->point));
    return;
  }
  const std::string chapter =
      fmt::sprintf("assets/levels/%s/mod_%s", trigger->point, trigger->point);
  if (!modules_.Exists(chapter)) {
    log_.Write(fmt::format("level switch refused: chapter module '{}' is not registered", chapter));
    return;
  }
  const WorldFactory* factory = FactoryFor(request.framework_path);
  if (!factory) {
    log_.Write(fmt::format("level switch refused: no world for '{}'", request.framework_path));
    return;
  }
  log_.Write(fmt::format("level switch: {} -> {}", request.framework_path, request.trigger));
  const WorldFactory make = *factory;  // a teardown hook may replace the factory
  if (world_) Guarded("end of world", [this] { world_->End(); });
  for (const auto& hook : teardown_) Guarded("teardown", hook);
  world_.reset();
  // Whatever the dying world asked for while it was torn down belongs to it.
  if (pending_) {
    log_.Write(fmt::format("level switch: '{}' of the ended world dropped", pending_->trigger));
    pending_.reset();
  }
  MakeAndStart(make, trigger->point, trigger->param);
}

}  // namespace platform
