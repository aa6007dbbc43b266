#pragma once
// The walkthrough analytics lists (`port` of `common_impl`): per story
// chapter and for the bonus chapter, its opn, get, use and win steps in the
// order the walkthrough reaches them. Only positions and lengths are used.
#include <cstddef>
#include <string>
#include <vector>

namespace game {

struct WalkthroughLists {
  std::vector<std::string> level1_progress;
  std::vector<std::string> level2_progress;
  std::vector<std::string> level3_progress;
  std::vector<std::string> levelext_progress;

  // The lists as this version knows them; the chapters' own rows come with
  // the chapters.
  void Build();
  std::size_t StoryTotal() const {
    return level1_progress.size() + level2_progress.size() + level3_progress.size();
  }
};

}  // namespace game
