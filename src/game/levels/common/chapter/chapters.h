#pragma once
// The one ordered catalogue of the story chapters. Every chapter of the
// game has its place here, built or not; a built chapter carries its table.
// The install, the console, the replay catalogue, the analytics, the hot
// keys and the play choice read it; nothing else names a chapter.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"

namespace game {

struct ChapterEntry {
  std::string name = {};              // "level1"
  std::string progress_type = {};     // "std", or "ext" for the bonus chapter
  const ChapterSpec* spec = nullptr;  // null while the chapter is not built
};

class ChapterCatalogue {
 public:
  explicit ChapterCatalogue(std::vector<ChapterEntry> entries) : entries_(std::move(entries)) {}

  // In the order of the story.
  const std::vector<ChapterEntry>& Entries() const { return entries_; }
  const ChapterEntry* Find(std::string_view name) const;
  // 1 for the first chapter; 0 for a name not in the catalogue.
  int OrderOf(std::string_view name) const;
  // The name of the chapter at `order` (1-based); empty when there is none.
  std::string NameAt(int order) const;
  // The chapters of a progress type, in order.
  std::vector<const ChapterEntry*> OfType(std::string_view progress_type) const;
  // The first chapter of a progress type; empty when there is none.
  std::string FirstOfType(std::string_view progress_type) const;

  // The opn, get, use and win steps of a chapter's walkthrough file, read
  // once per version of the file: every world start asks for them.
  const std::vector<std::string>& StepsOf(const std::filesystem::path& assets_root,
                                          const std::string& chapter) const;

 private:
  struct ReadSteps {
    std::filesystem::file_time_type time = {};
    std::uintmax_t size = 0;
    std::vector<std::string> steps = {};
  };

  std::vector<ChapterEntry> entries_;
  mutable std::map<std::filesystem::path, ReadSteps> steps_;
};

// The game's own chapters.
std::vector<ChapterEntry> DefaultChapters();
std::shared_ptr<const ChapterCatalogue> DefaultChapterCatalogue();

}  // namespace game
