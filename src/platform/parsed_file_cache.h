#pragma once
// Parsed scene files kept across module worlds: every world loads the same
// HUD layouts and rooms again, and parsing them was most of a chapter's
// start. An entry holds while the file's size and modification time stay.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/value.h"

namespace platform {

class ParsedFileCache {
 public:
  // The file's tree as parsed when it last had this size and time, or null.
  std::shared_ptr<const Value> Find(const std::filesystem::path& file) const;
  void Keep(const std::filesystem::path& file, std::shared_ptr<const Value> tree);
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::shared_ptr<const Value> tree;
  };
  static bool StampOf(const std::filesystem::path& file, Stamp& out);

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
