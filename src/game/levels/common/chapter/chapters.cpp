/*
 * Keeps the chapters in one ordered list and answers lookups on it by name and by progress type.
 * The constructor derives the listings from the entries and no method changes either afterwards,
 * so the two stay parallel and the pointers the lookups return point into the catalogue itself.
 * Walkthrough steps are read from disk on demand and kept per file.
 */
#include "game/levels/common/chapter/chapters.h"

#include <algorithm>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/common/walkthrough_lists.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"

namespace game {

std::vector<ChapterEntry> DefaultChapters() {
  return {{"level1", "std", &level1::Level1Spec()},
          {"level2", "std", &level2::Level2Spec()},
          {"level3", "std", &level3::Level3Spec()},
          {"levelext", "ext", &levelext::LevelextSpec()}};
}

std::shared_ptr<const ChapterCatalogue> DefaultChapterCatalogue() {
  // Built on the first call and shared by later callers, so steps read for one world start serve
  // the next.
  static const auto catalogue = std::make_shared<const ChapterCatalogue>(DefaultChapters());
  return catalogue;
}

ChapterCatalogue::ChapterCatalogue(std::vector<ChapterEntry> entries)
    : entries_(std::move(entries)) {
  for (const ChapterEntry& e : entries_)
    listings_.push_back({.name = e.name,
                         .progress_type = e.progress_type,
                         .built = e.spec != nullptr,
                         .start_room = e.spec ? e.spec->start_room : std::string()});
}

const ChapterEntry* ChapterCatalogue::Find(std::string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [name](const ChapterEntry& e) { return e.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

std::vector<const ChapterEntry*> ChapterCatalogue::OfType(std::string_view progress_type) const {
  std::vector<const ChapterEntry*> out;
  for (const ChapterEntry& e : entries_)
    if (e.progress_type == progress_type) out.push_back(&e);
  return out;
}

const std::vector<std::string>& ChapterCatalogue::StepsOf(const std::filesystem::path& assets_root,
                                                         const std::string& chapter) const {
  const std::filesystem::path file = assets_root / WalkthroughFileOf(chapter);
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(file, ec);
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
  ReadSteps& read = steps_[file];
  // An error, a changed time or size, or an empty list forces a new read, so a read that gave
  // nothing is tried again on the next call.
  if (ec || read.time != time || read.size != size || read.steps.empty())
    read = {.time = time, .size = size, .steps = WalkthroughSteps(assets_root, chapter)};
  // The reference points into the map: a later re-read of the same file replaces the list behind
  // it.
  return read.steps;
}

}  // namespace game
