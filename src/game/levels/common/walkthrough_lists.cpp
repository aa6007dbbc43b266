/*
 * Keeps the step events of each built chapter and places the story chapters one after another in a
 * single count. Build has to run before the queries, which take a chapter without a list as having
 * no steps. StoryTotal and StoryPlaceOf add up the same "std" names, so offsets and total agree.
 */
#include "game/levels/common/walkthrough_lists.h"

#include <optional>
#include <string_view>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/common/walkthrough_guard.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/value.h"

namespace game {

namespace {

bool IsStep(std::string_view event) {
  for (std::string_view kind : {"opn_", "get_", "use_", "win_"})
    if (event.starts_with(kind)) return true;
  return false;
}

// Any failure, in size, reading or parsing, gives nothing and no reason.
std::optional<platform::Value> ReadQuietly(const std::filesystem::path& file) {
  if (!WalkthroughSizeFault(file).empty()) return std::nullopt;
  const std::optional<std::string> text = platform::ReadFile(file);
  if (!text) return std::nullopt;
  return ParseWalkthroughText(*text).value;
}

}  // namespace

std::vector<std::string> WalkthroughSteps(const std::filesystem::path& assets_root,
                                          const std::string& chapter) {
  const std::string file = WalkthroughFileOf(chapter);
  const std::optional<platform::Value> value = ReadQuietly(assets_root / file);
  if (!value) return {};
  platform::Log quiet;
  // A table with any fault comes back without rows, so its chapter has no steps.
  const WalkthroughTable table = ReadWalkthrough(*value, file, quiet);
  std::vector<std::string> steps;
  for (const ProgressRow& row : table.rows)
    if (IsStep(row.event)) steps.push_back(row.event);
  return steps;
}

void WalkthroughLists::Build(const ChapterDirectory& chapters,
                             const std::filesystem::path& assets_root) {
  steps.clear();
  for (const ChapterListing& listing : chapters.Listings())
    if (listing.built) steps[listing.name] = chapters.StepsOf(assets_root, listing.name);
}

const StepList& WalkthroughLists::Of(std::string_view chapter) const {
  // Static, so that the reference returned for an unknown chapter stays valid.
  static const StepList kNone;
  const auto it = steps.find(chapter);
  return it == steps.end() ? kNone : it->second;
}

std::size_t WalkthroughLists::StoryTotal(const ChapterDirectory& chapters) const {
  std::size_t total = 0;
  for (const std::string& name : chapters.NamesOfType("std")) total += Of(name).size();
  return total;
}

std::optional<StoryPlace> WalkthroughLists::StoryPlaceOf(const ChapterDirectory& chapters,
                                                         std::string_view chapter) const {
  std::size_t offset = 0;
  for (const std::string& name : chapters.NamesOfType("std")) {
    // With lists of 10, 12 and 8 steps the third chapter has offset 22, out of a total of 30.
    if (name == chapter) return StoryPlace{.list = &Of(name), .offset = offset};
    offset += Of(name).size();
  }
  return std::nullopt;
}

}  // namespace game
