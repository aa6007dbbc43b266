#pragma once
// Registers every module of a chapter spec, and adds the chapter's rows of
// the replay modes from the same spec.
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/replays/replay_catalogue.h"
#include "platform/module_registry.h"

namespace game {

// The modules alone: the inventory, the chapter module and the scenes.
void RegisterChapterModules(platform::ModuleRegistry& registry, const ChapterSpec& spec);

// `order` is the chapter's place in the chapter catalogue, 1 for the first.
void RegisterChapter(platform::ModuleRegistry& registry, ReplayCatalogue& replays,
                     const ChapterSpec& spec, int order);

// Every built chapter of the catalogue, in its order.
void RegisterChapters(platform::ModuleRegistry& registry, ReplayCatalogue& replays,
                      const ChapterCatalogue& chapters);

// The chapter's block of the replay catalogue: its mini-games and scenes in
// load order, and its expedition's rooms with their collectibles.
ReplayChapter ReplayRowsOf(const ChapterSpec& spec, int order);

}  // namespace game
