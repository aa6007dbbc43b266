/*
 * Turns a chapter's table into registered module factories and into the chapter's rows of the
 * replay catalogue. RegisterChapters walks the catalogue and hands each entry that has a table to
 * RegisterChapter, which registers the modules and then adds what ReplayRowsOf builds. Mini-game
 * and scene rows take their names from SceneModuleName, as the registered paths do.
 */
#include "game/levels/common/chapter/register_chapter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_collectibles.h"
#include "game/levels/common/chapter/story_chapter.h"

namespace game {

namespace {

ExpeditionRoomRow RoomRow(const std::vector<CollectibleRow>& collectibles, const ChapterSpec& spec,
                          const std::string& room, int order) {
  ExpeditionRoomRow row{.module = room, .level = order, .folder = spec.name};
  const auto found = std::find_if(collectibles.begin(), collectibles.end(),
                                  [&room](const CollectibleRow& c) { return c.room == room; });
  // A room without collectibles still gets its row, with no item and no pieces.
  if (found == collectibles.end()) return row;
  row.item_event = found->item_event;
  row.piece_events = found->piece_events;
  return row;
}

}  // namespace

void RegisterChapterModules(platform::ModuleRegistry& registry, const ChapterSpec& spec) {
  registry.Register(InventoryModulePath(spec), spec.inventory.factory);
  // The factory keeps this pointer and reads the table only when the module is created, so the
  // spec must outlive the registration.
  const ChapterSpec* table = &spec;
  registry.Register(ChapterModulePath(spec),
                    [table] { return std::make_unique<StoryChapter>(*table); });
  // A row without a factory (a test's table cut short) stays unregistered:
  // the replay rooms leave its rows out with their own trace, and a chapter
  // load falls back as it does for any missing module.
  for (const SceneModuleRow& row : spec.scenes)
    if (row.factory) registry.Register(SceneModulePath(spec, row), row.factory);
}

void RegisterChapter(platform::ModuleRegistry& registry, ReplayCatalogue& replays,
                     const ChapterSpec& spec, int order) {
  RegisterChapterModules(registry, spec);
  replays.AddChapter(ReplayRowsOf(spec, order));
}

void RegisterChapters(platform::ModuleRegistry& registry, ReplayCatalogue& replays,
                      const ChapterCatalogue& chapters) {
  int order = 0;
  for (const ChapterEntry& entry : chapters.Entries()) {
    // Counted before the check, so an unbuilt chapter keeps its place: with the second of three
    // unbuilt, the third still gets order 3.
    ++order;
    if (entry.spec) RegisterChapter(registry, replays, *entry.spec, order);
  }
}

ReplayChapter ReplayRowsOf(const ChapterSpec& spec, int order) {
  ReplayChapter chapter{.order = order, .folder = spec.name};
  const std::vector<CollectibleRow> collectibles = ChapterCollectibles(spec);
  for (const SceneModuleRow& row : spec.scenes) {
    const std::string module = SceneModuleName(row);
    switch (row.kind) {
      case SceneKind::MiniGame:
        chapter.mini_games.push_back({module, spec.name});
        break;
      case SceneKind::HiddenObject:
        chapter.scenes.push_back({module, spec.name});
        break;
      case SceneKind::Room:
        // With an expedition list the rooms of the load order are passed over here; the loop below
        // adds the listed ones in the list's own order.
        if (!spec.expedition_rooms)
          chapter.rooms.push_back(RoomRow(collectibles, spec, module, order));
        break;
    }
  }
  if (spec.expedition_rooms)
    for (const std::string& room : *spec.expedition_rooms)
      chapter.rooms.push_back(RoomRow(collectibles, spec, room, order));
  return chapter;
}

}  // namespace game
