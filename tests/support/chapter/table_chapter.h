#pragma once
// A small chapter of the tests as a table run by StoryChapter: the table
// lives as long as its module, and a test chapter may set up its spies and
// handlers around the start. Its walkthrough is a data file like any
// chapter's; a rig with its rows in code writes that file into its copy of
// the assets.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/story_chapter.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/chapter_description.h"
#include "platform/value.h"

namespace testing_support {

class TableChapter : public game::StoryChapter {
 public:
  explicit TableChapter(std::shared_ptr<game::ChapterSpec> spec)
      : StoryChapter(*spec), table_(std::move(spec)) {}

 protected:
  // The table the start runs: a test chapter may change it before the start.
  game::ChapterSpec& table() { return *table_; }

 private:
  std::shared_ptr<game::ChapterSpec> table_;
};

// The scene row of a module name with its kind prefix ("mg_mglock").
inline game::SceneModuleRow SceneRowOf(std::string_view module) {
  game::SceneKind kind = game::SceneKind::Room;
  if (module.starts_with("ho_")) kind = game::SceneKind::HiddenObject;
  if (module.starts_with("mg_")) kind = game::SceneKind::MiniGame;
  const std::size_t cut = module.find('_');
  return {.kind = kind,
          .name = std::string(cut == std::string_view::npos ? module : module.substr(cut + 1))};
}

inline std::vector<game::SceneModuleRow> SceneRowsOf(const std::vector<std::string>& modules) {
  std::vector<game::SceneModuleRow> rows;
  for (const std::string& module : modules) rows.push_back(SceneRowOf(module));
  return rows;
}

// The input lock and the composite window, as the rooms' steps reach them.
inline std::vector<game::HudExtraRow> LockAndDeployRows() {
  return {{.plain = &game::Interface::LockAdd}, {.add = &game::Interface::DeployInvAdd, .z = 10}};
}

// Writes "levels/<chapter>/walkthrough.json" under the assets root; a row
// without prerequisites has the empty list, which the loader reads as {""}.
inline bool WriteWalkthrough(const std::filesystem::path& assets_root, std::string_view chapter,
                             const std::vector<game::ProgressRow>& rows) {
  platform::Value table = platform::Value::array();
  for (const game::ProgressRow& row : rows) {
    platform::Value prerequisites = platform::Value::array();
    for (const std::string& p : row.prerequisites)
      if (!p.empty()) prerequisites.push_back(p);
    table.push_back({{"event", row.event}, {"place", row.place}, {"prerequisites", prerequisites}});
  }
  const std::filesystem::path file = assets_root / game::WalkthroughFileOf(chapter);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::trunc);
  out << platform::Value{{"rows", table}}.dump(2);
  return static_cast<bool>(out);
}

}  // namespace testing_support
