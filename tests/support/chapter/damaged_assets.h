#pragma once
// The game's assets with one file damaged, for starts that must refuse the
// chapter: the other files link to the game's own, and the damaged one is a
// game file with one object taken out, renamed or changed.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/value.h"

namespace testing_support {

// The game's assets with one file replaced (or left out): the folders on
// the way to it are made, everything else links to the game's own.
inline void LayAssets(const std::filesystem::path& from, const std::filesystem::path& to,
                      const std::filesystem::path& changed,
                      const std::optional<std::string>& text) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  const fs::path first = *changed.begin();
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path name = e.path().filename();
    if (name != first) {
      fs::create_symlink(e.path(), to / name);
      continue;
    }
    if (std::next(changed.begin()) == changed.end()) continue;  // the file itself
    LayAssets(e.path(), to / name, changed.lexically_relative(first), text);
  }
  if (text && std::next(changed.begin()) == changed.end()) std::ofstream(to / changed) << *text;
}

// A file of the game's assets ("levels/level1/walkthrough.json"), parsed.
inline platform::Value ReadGameFile(const std::string& relative) {
  std::ifstream in(std::filesystem::path(HOG_SOURCE_ASSETS) / relative);
  return platform::Value::parse(in);
}

// A game file with one object changed (`edit` gets it and its parent's children).
inline std::string EditedObject(
    const std::string& relative, const std::string& object,
    const std::function<void(platform::Value& object, platform::Value& siblings)>& edit) {
  platform::Value tree = ReadGameFile(relative);
  std::function<bool(platform::Value&)> walk = [&](platform::Value& node) {
    auto c = node.find("children");
    if (c == node.end() || !c->is_array()) return false;
    for (platform::Value& child : *c) {
      if (child.value("name", "") == object) {
        edit(child, *c);
        return true;
      }
      if (walk(child)) return true;
    }
    return false;
  };
  EXPECT_TRUE(walk(tree)) << object << " is not in " << relative;
  return tree.dump(1);
}

// A game file without one object (and what it holds).
inline std::string WithoutObject(const std::string& relative, const std::string& object) {
  return EditedObject(relative, object, [&object](platform::Value&, platform::Value& siblings) {
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->value("name", "") == object) {
        siblings.erase(it);
        return;
      }
  });
}

// A game file with one object under another name.
inline std::string RenamedObject(const std::string& relative, const std::string& object,
                                 const std::string& name) {
  return EditedObject(relative, object,
                      [&name](platform::Value& o, platform::Value&) { o["name"] = name; });
}

}  // namespace testing_support
