#include "platform/parsed_file_cache.h"

#include <system_error>

namespace platform {

bool ParsedFileCache::StampOf(const std::filesystem::path& file, Stamp& out) {
  std::error_code ec;
  out.size = std::filesystem::file_size(file, ec);
  if (ec) return false;
  out.time = std::filesystem::last_write_time(file, ec);
  return !ec;
}

std::shared_ptr<const Value> ParsedFileCache::Find(const std::filesystem::path& file) const {
  const auto it = entries_.find(file.string());
  Stamp now;
  if (it == entries_.end() || !StampOf(file, now) || !(now == it->second.stamp)) return nullptr;
  return it->second.tree;
}

void ParsedFileCache::Keep(const std::filesystem::path& file, std::shared_ptr<const Value> tree) {
  Stamp stamp;
  if (!tree || !StampOf(file, stamp)) return;
  entries_[file.string()] = {stamp, std::move(tree)};
}

}  // namespace platform
