#pragma once
// The walkthrough analytics lists (`port` of `common_impl`): per story
// chapter and for the bonus chapter, its opn, get, use and win steps in the
// order the walkthrough reaches them. Only positions and lengths are used.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ChapterDirectory;

struct WalkthroughLists {
  std::vector<std::string> level1_progress;
  std::vector<std::string> level2_progress;
  std::vector<std::string> level3_progress;
  std::vector<std::string> levelext_progress;

  // From the walkthrough files of the catalogue's built chapters: the story
  // chapters fill the three story lists in their order, the first bonus
  // chapter the bonus list. A file that does not read leaves its list empty
  // without a trace: the chapter's own start reports it.
  void Build(const ChapterDirectory& chapters, const std::filesystem::path& assets_root);
  // The story list of the catalogue's story chapter at `index` (0-based);
  // null past the third.
  const std::vector<std::string>* StoryList(std::size_t index) const;
  std::size_t StoryTotal() const {
    return level1_progress.size() + level2_progress.size() + level3_progress.size();
  }
};

// The opn, get, use and win events of a chapter's walkthrough file, in row
// order; empty when the file is missing or refused.
std::vector<std::string> WalkthroughSteps(const std::filesystem::path& assets_root,
                                          const std::string& chapter);

}  // namespace game
