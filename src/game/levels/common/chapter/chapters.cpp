#include "game/levels/common/chapter/chapters.h"

#include <algorithm>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/common/walkthrough_lists.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"

namespace game {

std::vector<ChapterEntry> DefaultChapters() {
  return {{"level1", "std", &level1::Level1Spec()},
          {"level2", "std", &level2::Level2Spec()},
          {"level3", "std", nullptr},
          {"levelext", "ext", nullptr}};
}

std::shared_ptr<const ChapterCatalogue> DefaultChapterCatalogue() {
  static const auto catalogue = std::make_shared<const ChapterCatalogue>(DefaultChapters());
  return catalogue;
}

const ChapterEntry* ChapterCatalogue::Find(std::string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [name](const ChapterEntry& e) { return e.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

int ChapterCatalogue::OrderOf(std::string_view name) const {
  const ChapterEntry* entry = Find(name);
  return entry ? static_cast<int>(entry - entries_.data()) + 1 : 0;
}

std::string ChapterCatalogue::NameAt(int order) const {
  if (order < 1 || order > static_cast<int>(entries_.size())) return {};
  return entries_[static_cast<std::size_t>(order - 1)].name;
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
  if (ec || read.time != time || read.size != size || read.steps.empty())
    read = {.time = time, .size = size, .steps = WalkthroughSteps(assets_root, chapter)};
  return read.steps;
}

std::string ChapterCatalogue::FirstOfType(std::string_view progress_type) const {
  const std::vector<const ChapterEntry*> of_type = OfType(progress_type);
  return of_type.empty() ? std::string() : of_type.front()->name;
}

}  // namespace game
