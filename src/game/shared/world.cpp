/*
 * Builds a world around the platform, its hubs and its modules, and carries the profile record
 * between the platform and memory. Start loads the framework module if needed and hands control to
 * the hub's Start; End runs the hub's WorldEnd and then stores the record. LoadModule creates a
 * module, loads its scene data, enters it by name and binds it last.
 */
#include "game/shared/world.h"

#include <filesystem>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/field_reader.h"

namespace game {

namespace {

// Shared by the whole process, as HubTrace has no world to ask; the constructor and Start point it
// at their platform's log.
platform::Log* g_hub_log = nullptr;

}  // namespace

void HubTrace(std::string_view hub_entry) {
  if (g_hub_log) g_hub_log->Write(fmt::format("hub entry {} is not set", hub_entry));
}

World::World(platform::Platform& platform)
    : World(platform, std::make_shared<const ReplayCatalogue>()) {}

World::World(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays)
    : World(platform, std::move(replays), nullptr) {}

World::World(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays,
             std::shared_ptr<const ChapterDirectory> chapters)
    : platform_(platform),
      replays_(replays ? std::move(replays) : std::make_shared<const ReplayCatalogue>()),
      chapters_(chapters ? std::move(chapters) : std::make_shared<const EmptyChapterDirectory>()),
      hubs_(std::make_unique<Hubs>()) {
  g_hub_log = &platform_.log();
  PullRecord();
}

void World::PullRecord() {
  DefaultedFields defaulted;
  // Missing replay and chapter sources were replaced by empty ones above, but the record is read
  // field by field, and defaulted collects the fields that had to be filled in.
  record_ = ProfileRecordFromValue(platform_.profiles().Record(), log(), &defaulted);
  // What a default replaced must survive the rewrite of the record.
  if (!defaulted.fields.empty()) platform_.profiles().KeepAsideBeforeRewrite();
}

void World::PushRecord() { platform_.profiles().Record() = ProfileRecordToValue(record_); }

World::~World() {
  // Modules go in the reverse of their load order.
  for (auto it = load_order_.rbegin(); it != load_order_.rend(); ++it) modules_.erase(*it);
  // The load order decides the order of destruction; replaced modules go last, after the modules
  // that took their names.
  modules_.clear();
  retired_.clear();
}

void World::Start(const std::optional<platform::StartTrigger>& start) {
  g_hub_log = &platform_.log();
  // An entry that is already set is kept, and the framework module is not loaded again.
  if (!hubs_->common.Start) LoadModule(paths::kCommon);
  if (!start) {
    hubs_->common.Start({});
    return;
  }
  hubs_->common.Start({.point = start->point(), .param = start->param()});
}

void World::End() {
  if (hubs_->common.WorldEnd) hubs_->common.WorldEnd();
  // Written after WorldEnd, so what that hook changes in the record is still handed over.
  PushRecord();
}

GameModule* World::LoadModule(std::string_view path) {
  std::unique_ptr<platform::Module> made = platform_.modules().Create(path);
  auto* as_game = dynamic_cast<GameModule*>(made.get());
  if (!as_game) {
    log().Write(fmt::format("module '{}' cannot be loaded", path));
    return nullptr;
  }
  // Ownership passes from the platform pointer to the game pointer; a failed cast above leaves it
  // with made, which destroys the module.
  made.release();
  std::unique_ptr<GameModule> module(as_game);
  LoadSceneData(path);
  const std::string name = module->Name();
  if (auto it = modules_.find(name); it != modules_.end()) {
    // The old instance is kept alive in retired_, and the name moves to the end of the load order.
    retired_.push_back(std::move(it->second));
    modules_.erase(it);
    std::erase(load_order_, name);
  }
  GameModule* raw = module.get();
  modules_.emplace(name, std::move(module));
  load_order_.push_back(name);
  // Bound after it is entered, so a lookup by name during Bind already finds the new module.
  raw->Bind(this);
  return raw;
}

// Code-only modules have no scene file; modules of one folder share theirs.
void World::LoadSceneData(std::string_view path) {
  if (!path.starts_with("assets/")) return;
  const std::filesystem::path file = platform_.loader().ScenePath(platform_.AssetsRoot(), path);
  if (file.empty() || loaded_scenes_.contains(file.string())) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  // Marked before loading, so a file that fails is reported once and not tried again.
  loaded_scenes_.insert(file.string());
  if (!platform_.loader().LoadFile(file, platform::roots::kLevel))
    log().Write(fmt::format("module '{}': its scene data is not loaded", path));
}

GameModule* World::Find(std::string_view name) const {
  auto it = modules_.find(name);
  return it == modules_.end() ? nullptr : it->second.get();
}

std::vector<std::string> World::ModuleNames() const { return load_order_; }

}  // namespace game
