#pragma once
// Chapter 3's composite items stand in while they are built elsewhere: the
// walkthrough's rows of an item the chapter's inventory does not set up yet
// are laid over as rows of the room they stand beside, so the file loads.
// Once the inventory sets an item up, its rows stay as they are.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/levels/level3/level3_inv/level3_composite_items.h"
#include "platform/value.h"
#include "support/platform/temp_dir.h"

namespace testing_support {

inline const std::filesystem::path& Level3CompositeStandIns() {
  namespace fs = std::filesystem;
  static const TempDir dir;
  static const fs::path root = [] {
    std::set<std::string> built;
    for (const game::CompositeItem& item : game::level3::Level3CompositeItems())
      built.insert("inv_" + item.composite);
    const fs::path file = "levels/level3/walkthrough.json";
    std::ifstream in(fs::path(HOG_SOURCE_ASSETS) / file);
    platform::Value walkthrough = platform::Value::parse(in);
    for (platform::Value& row : walkthrough["rows"]) {
      const std::string place = row.value("place", "");
      if (place.starts_with("inv_") && !built.contains(place)) row["place"] = "rm_plunderershall";
    }
    fs::create_directories(dir.path() / file.parent_path());
    std::ofstream(dir.path() / file) << walkthrough.dump(1);
    return dir.path();
  }();
  return root;
}

}  // namespace testing_support
