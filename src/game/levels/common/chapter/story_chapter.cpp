#include "game/levels/common/chapter/story_chapter.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "game/levels/common/chapter/chapter_collectibles.h"
#include "game/levels/common/chapter/story_hud.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/common/chapter_refusal.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

// The rooms, scenes and mini-games whose data lies in the chapter's folder:
// a test's table may list only a few of them.
void ModulesOfData(const std::filesystem::path& folder, std::vector<std::string>& into) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool scene =
        name.starts_with("rm_") || name.starts_with("ho_") || name.starts_with("mg_");
    if (scene && it->is_directory(ec)) into.push_back(name);
  }
}

// The chapter's modules, and its composite items as its inventory module
// names them, from a fresh copy: the chapter's own is loaded later.
WalkthroughPlaces Places(World& world, const ChapterSpec& spec, std::string_view file) {
  WalkthroughPlaces places{.file = file};
  for (const SceneModuleRow& row : spec.scenes) places.modules.push_back(SceneModuleName(row));
  ModulesOfData(world.platform().AssetsRoot() / "levels" / spec.name, places.modules);
  if (spec.inventory.name.empty()) return places;
  platform::ModuleRegistry& registry = world.platform().modules();
  const std::unique_ptr<platform::Module> made = registry.Create(InventoryModulePath(spec));
  const auto* inventory = dynamic_cast<const GameModule*>(made.get());
  if (!inventory) return places;
  for (const std::string& object : inventory->DeclaredContent().objects)
    if (object.starts_with("inv_ip")) places.composites.push_back(object);
  return places;
}

}  // namespace

StoryChapter::StoryChapter(const ChapterSpec& spec) : ChapterModule(spec.name), spec_(spec) {}

void StoryChapter::Start(const std::optional<std::string>& param) {
  if (!ReadWalkthrough()) {
    RefuseChapter(world(), spec_.name, "the walkthrough is refused");
    return;
  }
  AddHud();
  BuildDescription();
  LoadInventory();
  RunSetUpSteps(param);
}

void StoryChapter::AddHud() {
  Interface& hud = world().hubs().interface;
  if (spec_.hud)
    AddHudRows(hud, spec_.hud->widgets, spec_.hud->extras);
  else
    AddStoryHud(hud);
}

bool StoryChapter::ReadWalkthrough() {
  platform::Platform& p = world().platform();
  const std::string file = WalkthroughFileOf(spec_.name);
  WalkthroughTable table = LoadWalkthroughFile(p.loader(), p.log(), {p.AssetsRoot(), file});
  if (table.Ok()) CheckWalkthroughPlaces(table, Places(world(), spec_, file), p.log());
  rows_ = std::move(table.rows);
  return table.Ok();
}

void StoryChapter::BuildDescription() {
  ChapterDescription& game = world().game();
  game = ChapterDescription{};
  for (const SceneModuleRow& row : spec_.scenes) game.room_names.push_back(SceneModuleName(row));
  game.progress_names_room = rows_;
  for (const ProgressRow& row : game.progress_names_room) game.progress_names.push_back(row.event);
  game.relations.emplace();
}

// Before the load: the load replays finished composite steps, whose
// handlers the inventory module registers. A table that names none has none.
void StoryChapter::LoadInventory() {
  if (spec_.inventory.name.empty()) return;
  auto* inventory =
      dynamic_cast<LevelInventoryModule*>(world().LoadModule(InventoryModulePath(spec_)));
  if (!inventory) {
    world().log().Write(spec_.name + ": no inventory module; the composite items are missing");
    return;
  }
  inventory->Init();
}

void StoryChapter::RunSetUpSteps(const std::optional<std::string>& param) {
  Hubs& hubs = world().hubs();
  hubs.common.LevelLoad(spec_.name, spec_.progress_type, spec_.start_room,
                        {.cheater_key = param, .menu_modules = spec_.menu_modules});
  // The load refused the chapter and is going back to the menu: nothing more
  // is set up or marked done.
  if (world().platform().levels().Pending()) return;
  // The composite window's relations belong to the inventory module.
  if (!spec_.inventory.name.empty()) hubs.common_impl.DeployInvRelationsCreate();
  hubs.common_impl.UpdatePerformanceMode();
  hubs.common_impl.Collectibles2Load();
  hubs.common_impl.SetCollectEventDone();
  hubs.common_impl.TutorialSetParams();
  hubs.interface.KeyUpdate();
  hubs.cmn.PlayMusEnv({});
}

// What the collectibles set done at every start: the pieces, then the items.
ContentDeclaration StoryChapter::DeclaredContent() const {
  ContentDeclaration declared;
  const std::vector<CollectibleRow> collectibles = ChapterCollectibles(spec_);
  for (const CollectibleRow& row : collectibles)
    declared.events.insert(declared.events.end(), row.piece_events.begin(), row.piece_events.end());
  for (const CollectibleRow& row : collectibles)
    if (!row.item_event.empty()) declared.events.push_back(row.item_event);
  return declared;
}

}  // namespace game
