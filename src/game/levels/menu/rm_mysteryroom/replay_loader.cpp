/*
 * Brings a scene module into the world, or leaves it as it stands when its replay was started and
 * not finished. Load first clears away what an earlier load left, then takes a snapshot of the
 * event bus, runs the scene's Init and Load, and compares the bus with the snapshot to learn which
 * entries belong to the scene. That list is what the next load of the same module removes.
 */
#include "game/levels/menu/rm_mysteryroom/replay_loader.h"

#include <filesystem>

#include <fmt/format.h>

#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"
#include "game/levels/menu/rm_mysteryroom/replay_lists.h"
#include "game/shared/common/common_module.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::mysteryroom {

namespace {

EventBus* BusOf(World& world) {
  auto* common = world.FindAs<CommonModule>(CommonModule::kName);
  return common ? &common->bus() : nullptr;
}

std::set<const SubscriberEntry*> Registered(World& world) {
  EventBus* bus = BusOf(world);
  if (!bus) return {};
  const std::vector<const SubscriberEntry*> all = bus->AllEntries();
  return {all.begin(), all.end()};
}

}  // namespace

bool ReplayLoader::Resumes(const ReplaySceneRow& row) const {
  // A start mark in the saved progress is not enough: in a new session nothing is loaded yet, so
  // the scene has to be loaded even if its entry has start at 1.
  if (!Loaded(row.module)) return false;
  const ProfileRecord& record = world_.record();
  const auto set = record.progress.find(std::string(kProgressType));
  if (set == record.progress.end()) return false;
  const auto win = set->second.events.find(WinEvent(row.module));
  return win != set->second.events.end() && win->second.start == 1;
}

void ReplayLoader::Load(const ReplaySceneRow& row, std::string_view kind) {
  if (Resumes(row)) return;
  const std::string path = ReplayCatalogue::ModulePath(row.folder, row.module);
  ForgetEarlierLoad(row, path);
  // Taken after the earlier entries are removed. Entries are told apart by address, so a snapshot
  // with removed ones in it could hide a new entry that got the same address.
  const std::set<const SubscriberEntry*> before = Registered(world_);
  auto* scene = dynamic_cast<SceneModule*>(world_.LoadModule(path));
  if (!scene) {
    world_.log().Write(
        fmt::format("{}: replay '{}' has no scene module", kRoom, platform::ForTrace(row.module)));
    return;
  }
  platform::SceneGraph& graph = world_.platform().scene();
  if (graph.Exists(row.module)) graph.Attach(row.module, RoomModule::kHub);
  if (kind == kScenes) PrepareRelations(row.module);
  scene->Init();
  scene->Load();
  // Has to come before NoteEntries, so that entries this handler registers are noted as the
  // scene's too.
  if (kind == kScenes) world_.hubs().cmn.CallEventHandler(WinEvent(row.module), {});
  NoteEntries(row.module, before);
  loaded_.insert(row.module);
}

void ReplayLoader::ForgetEarlierLoad(const ReplaySceneRow& row, const std::string& path) {
  if (!Loaded(row.module)) return;
  platform::SceneGraph& graph = world_.platform().scene();
  const std::string name = SceneName(row.module);
  for (const std::string& object :
       {row.module, "spr_" + name + "_win", "obj_" + name + "_taskpanel"})
    if (graph.Exists(object)) graph.Delete(object);
  if (EventBus* bus = BusOf(world_)) {
    // The bus must drop the entries before the list of pointers to them is erased, as the list is
    // the only record of which ones are this module's.
    bus->Remove(entries_[row.module]);
    entries_.erase(row.module);
  }
  // The world reads a scene file once; the earlier objects are gone now.
  platform::Platform& p = world_.platform();
  const std::filesystem::path file = p.loader().ScenePath(p.AssetsRoot(), path);
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  if (!p.loader().LoadFile(file, platform::roots::kLevel))
    world_.log().Write(fmt::format("{}: scene data of '{}' not loaded again", kRoom,
                                   platform::ForTrace(row.module)));
}

void ReplayLoader::PrepareRelations(const std::string& module) {
  ChapterDescription& game = world_.game();
  // The scene's old relations are replaced whole, so an exitroom from an earlier load can't reach
  // ChangeGateHo.
  if (!game.relations) game.relations.emplace();
  (*game.relations)[module] = platform::Value::object();
}

void ReplayLoader::NoteEntries(const std::string& module,
                               const std::set<const SubscriberEntry*>& before) {
  std::vector<const SubscriberEntry*>& mine = entries_[module];
  mine.clear();
  // With A and B registered before and A, B and C now, only C is noted.
  for (const SubscriberEntry* entry : Registered(world_))
    if (!before.contains(entry)) mine.push_back(entry);
}

}  // namespace game::mysteryroom
