#pragma once
// Scene files as parsed and checked, kept for the whole process: every world
// loads the same HUD layouts and rooms again (a reload, a restart, a replay,
// the next visit of a chapter), and parsing them was most of a chapter's
// start. An entry holds while the file's size and modification time stay.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/file_stamp.h"
#include "platform/scene_tree.h"

namespace platform {

class ParsedFileCache {
 public:
  // The one cache of the process.
  static ParsedFileCache& Shared();

  // The file's tree as made when it had this stamp, or null.
  std::shared_ptr<const SceneTree> Find(const std::filesystem::path& file,
                                        const FileStamp& stamp) const;
  // `stamp` is the file's as it was before it was read, so that a change
  // while it was read is seen at the next look.
  void Keep(const std::filesystem::path& file, const FileStamp& stamp,
            std::shared_ptr<const SceneTree> tree);
  std::size_t Size() const;

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const SceneTree> tree;
  };

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
