#pragma once
// A file's size and modification time: what says that a file read before
// is still the same, without reading it again.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const FileStamp&) const = default;
};

// Empty when the file cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

}  // namespace platform
