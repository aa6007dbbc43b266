#pragma once
// What the framework and the widgets know of the story chapters: their
// order, names, progress types, start rooms and walkthrough steps. The
// chapter catalogue of the levels implements it and the install hands it to
// every world, so nothing here needs a chapter's table.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ChapterListing {
  std::string name = {};           // the chapter's folder under levels/
  std::string progress_type = {};  // "std", or "ext" for the bonus chapter
  bool built = false;              // false while the chapter is only a place of the story
  std::string start_room = {};     // empty while not built
};

class ChapterDirectory {
 public:
  virtual ~ChapterDirectory() = default;

  // In the order of the story.
  virtual const std::vector<ChapterListing>& Listings() const = 0;
  // The opn, get, use and win steps of a chapter's walkthrough file; empty
  // for a chapter without one.
  virtual const std::vector<std::string>& StepsOf(const std::filesystem::path& assets_root,
                                                  const std::string& chapter) const = 0;

  // Null for a name not in the directory.
  const ChapterListing* Listing(std::string_view name) const;
  // 1 for the first chapter; 0 for a name not in the directory.
  int OrderOf(std::string_view name) const;
  // The name of the chapter at `order` (1-based); empty when there is none.
  std::string NameAt(int order) const;
  // The names of the chapters of a progress type, in order.
  std::vector<std::string> NamesOfType(std::string_view progress_type) const;
  // The first chapter of a progress type; empty when there is none.
  std::string FirstOfType(std::string_view progress_type) const;
};

// The directory of a world that was handed none: no chapters at all.
class EmptyChapterDirectory final : public ChapterDirectory {
 public:
  const std::vector<ChapterListing>& Listings() const override { return listings_; }
  const std::vector<std::string>& StepsOf(const std::filesystem::path&,
                                          const std::string&) const override {
    return steps_;
  }

 private:
  std::vector<ChapterListing> listings_;
  std::vector<std::string> steps_;
};

}  // namespace game
