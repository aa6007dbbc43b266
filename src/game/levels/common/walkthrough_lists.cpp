#include "game/levels/common/walkthrough_lists.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/walkthrough_file.h"
#include "platform/log.h"
#include "platform/value.h"

namespace game {

namespace {

// As the scene loader's bound on a data file.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

bool IsStep(std::string_view event) {
  for (std::string_view kind : {"opn_", "get_", "use_", "win_"})
    if (event.starts_with(kind)) return true;
  return false;
}

std::optional<platform::Value> ReadQuietly(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  platform::Value value = platform::Value::parse(std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>(), nullptr,
                                                 /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> WalkthroughSteps(const std::filesystem::path& assets_root,
                                          const std::string& chapter) {
  const std::string file = WalkthroughFileOf(chapter);
  const std::optional<platform::Value> value = ReadQuietly(assets_root / file);
  if (!value) return {};
  platform::Log quiet;
  const WalkthroughTable table = ReadWalkthrough(*value, file, quiet);
  std::vector<std::string> steps;
  for (const ProgressRow& row : table.rows)
    if (IsStep(row.event)) steps.push_back(row.event);
  return steps;
}

void WalkthroughLists::Build(const ChapterDirectory& chapters,
                             const std::filesystem::path& assets_root) {
  const std::array<std::vector<std::string>*, 3> story = {&level1_progress, &level2_progress,
                                                          &level3_progress};
  for (std::vector<std::string>* list : story) list->clear();
  levelext_progress.clear();
  std::size_t index = 0;
  for (const std::string& name : chapters.NamesOfType("std")) {
    if (index >= story.size()) break;
    if (chapters.Listing(name)->built) *story[index] = chapters.StepsOf(assets_root, name);
    ++index;
  }
  for (const std::string& name : chapters.NamesOfType("ext")) {
    if (chapters.Listing(name)->built) levelext_progress = chapters.StepsOf(assets_root, name);
    break;
  }
}

const std::vector<std::string>* WalkthroughLists::StoryList(std::size_t index) const {
  switch (index) {
    case 0:
      return &level1_progress;
    case 1:
      return &level2_progress;
    case 2:
      return &level3_progress;
    default:
      return nullptr;
  }
}

}  // namespace game
