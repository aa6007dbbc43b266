#pragma once
// The walkthrough analytics lists (`port` of `common_impl`): for each built
// chapter of the catalogue, its opn, get, use and win steps in the order the
// walkthrough reaches them. Only positions and lengths are used.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ChapterDirectory;

using StepList = std::vector<std::string>;

// Where a story chapter's list stands in the whole story: the steps of the
// story chapters before it come first.
struct StoryPlace {
  const StepList* list = nullptr;
  std::size_t offset = 0;
};

struct WalkthroughLists {
  // By chapter name.
  std::map<std::string, StepList, std::less<>> steps;

  // From the walkthrough files of the catalogue's built chapters. A file
  // that does not read leaves its list empty without a trace: the chapter's
  // own start reports it.
  void Build(const ChapterDirectory& chapters, const std::filesystem::path& assets_root);
  // Empty for a chapter without a list.
  const StepList& Of(std::string_view chapter) const;
  // The lists of the catalogue's story chapters, all together.
  std::size_t StoryTotal(const ChapterDirectory& chapters) const;
  // None when `chapter` is not a story chapter of the catalogue.
  std::optional<StoryPlace> StoryPlaceOf(const ChapterDirectory& chapters,
                                         std::string_view chapter) const;
};

// The opn, get, use and win events of a chapter's walkthrough file, in row
// order; empty when the file is missing or refused.
std::vector<std::string> WalkthroughSteps(const std::filesystem::path& assets_root,
                                          const std::string& chapter);

}  // namespace game
