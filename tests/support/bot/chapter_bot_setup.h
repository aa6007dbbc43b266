#pragma once
// The bot's run on a chapter of the catalogue, as the tests and the
// benchmarks play it, all read from the chapter: its own modules and
// assets, the next chapter of its story after it (when built, its modules,
// and a stand-in for the one after that; when not, its stand-in noting the
// switch), the bot settings its table names, and the record the chapter's
// start finds.
#ifdef HOG_CHEATS

#include <memory>
#include <string>
#include <vector>

#include "support/chapter/chapter_facts.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "support/bot/bot_rig.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_stand_in.h"
#include "support/chapter/chapter_play.h"

namespace testing_support {

// The game's built chapter of that name; null for none.
inline const game::ChapterSpec* BuiltChapter(const std::string& name) {
  const game::ChapterEntry* entry = game::DefaultChapterCatalogue()->Find(name);
  return entry ? entry->spec : nullptr;
}

// The chapter after this one in its story; null at the story's end (the
// bonus chapter follows the story in the catalogue, not in play).
inline const game::ChapterEntry* NextChapterOf(const CatalogueChapter& chapter) {
  const std::shared_ptr<const game::ChapterCatalogue> story = StoryOf(chapter);
  const game::ChapterEntry* own = story->Find(chapter.Name());
  const std::string next = story->NameAt(story->OrderOf(chapter.Name()) + 1);
  const game::ChapterEntry* entry = next.empty() ? nullptr : story->Find(next);
  return entry && own && entry->progress_type == own->progress_type ? entry : nullptr;
}

// The chapter's modules, then what its end switches to: the next chapter
// built, with the stand-in of the one after it, or the next one's stand-in;
// at the story's end, the credits room its world enters.
inline void RegisterChapterAndNext(platform::ModuleRegistry& registry, ChapterJournal& journal,
                                   const CatalogueChapter& chapter) {
  chapter.Register(registry);
  const game::ChapterEntry* next = NextChapterOf(chapter);
  if (!next) {
    using game::menu::CreditsRoom;
    registry.Register(std::string(CreditsRoom::kPath),
                      [] { return std::make_unique<CreditsRoom>(); });
    return;
  }
  if (!next->spec || !WholeChapter(*next->spec)) {
    RegisterChapterStandIn(registry, journal, next->name);
    return;
  }
  game::RegisterChapterModules(registry, *next->spec);
  const std::shared_ptr<const game::ChapterCatalogue> story = StoryOf(chapter);
  const std::string after = story->NameAt(story->OrderOf(next->name) + 1);
  if (!after.empty()) RegisterChapterStandIn(registry, journal, after);
}

// The record the chapter's start finds: a fresh one for the story's first
// chapter; for a later one, the record the chapter before it leaves at its
// end.
inline std::function<game::ProfileRecord(ChapterRig&)> StartRecordOf(
    const CatalogueChapter& chapter) {
  if (StoryOf(chapter)->OrderOf(chapter.Name()) <= 1) return {};
  const game::ChapterSpec* spec = chapter.spec;
  return [spec](ChapterRig&) { return ChapterStartRecord(*spec).value_or(game::ProfileRecord{}); };
}

inline BotRunSetup ChapterBotSetup(const CatalogueChapter& chapter) {
  std::vector<std::filesystem::path> own;
  if (!chapter.own_assets.empty()) own.push_back(chapter.own_assets);
  return {.assets_root = HOG_SOURCE_ASSETS,
          .laid_over = own,
          .content =
              [chapter](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                RegisterChapterAndNext(registry, journal, chapter);
              },
          .chapter = *chapter.spec,
          .chapters = chapter.chapters,
          .settings = FactsOf(*chapter.spec).bot.settings,
          .start_record = StartRecordOf(chapter)};
}

}  // namespace testing_support

#endif  // HOG_CHEATS
