#pragma once
// Walkthrough tables as read and found sound, kept for the whole process:
// the menu world and every chapter's world read the same files again (a
// chapter its own, the expedition every chapter's), and reading them was a
// good part of a start. An entry holds while the file's size and
// modification time stay. A refused file is never kept: it is read again,
// and its trace lines written again, each time.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/shared/chapter_description.h"
#include "platform/file_stamp.h"

namespace game {

class WalkthroughCache {
 public:
  using Rows = std::vector<ProgressRow>;

  // The one cache of the process.
  static WalkthroughCache& Shared();

  // The rows of the file as read when it had this stamp, or null.
  std::shared_ptr<const Rows> Find(const std::filesystem::path& file,
                                   const platform::FileStamp& stamp) const;
  // `stamp` is the file's as it was before it was read, so that a change
  // while it was read is seen at the next look.
  void Keep(const std::filesystem::path& file, const platform::FileStamp& stamp, Rows rows);

 private:
  struct Entry {
    platform::FileStamp stamp;
    std::shared_ptr<const Rows> rows;
  };

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace game
