#pragma once
// The one ordered catalogue of the story chapters. Every chapter of the
// game has its place here, built or not; a built chapter carries its table.
// The install registers the built chapters from it and hands it to every
// world as the chapter directory the framework and the widgets read;
// nothing else names a chapter.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/shared/chapter_directory.h"

namespace game {

struct ChapterEntry {
  std::string name = {};              // the chapter's folder under levels/
  std::string progress_type = {};     // "std", or "ext" for the bonus chapter
  const ChapterSpec* spec = nullptr;  // null while the chapter is not built
};

class ChapterCatalogue final : public ChapterDirectory {
 public:
  explicit ChapterCatalogue(std::vector<ChapterEntry> entries);

  // In the order of the story.
  const std::vector<ChapterEntry>& Entries() const { return entries_; }
  const ChapterEntry* Find(std::string_view name) const;
  // The chapters of a progress type, in order.
  std::vector<const ChapterEntry*> OfType(std::string_view progress_type) const;

  const std::vector<ChapterListing>& Listings() const override { return listings_; }
  // Read once per version of the file: every world start asks for them.
  const std::vector<std::string>& StepsOf(const std::filesystem::path& assets_root,
                                          const std::string& chapter) const override;

 private:
  struct ReadSteps {
    std::filesystem::file_time_type time = {};
    std::uintmax_t size = 0;
    std::vector<std::string> steps = {};
  };

  std::vector<ChapterEntry> entries_;
  std::vector<ChapterListing> listings_;
  mutable std::map<std::filesystem::path, ReadSteps> steps_;
};

// The game's own chapters.
std::vector<ChapterEntry> DefaultChapters();
std::shared_ptr<const ChapterCatalogue> DefaultChapterCatalogue();

}  // namespace game
