#include "platform/parsed_file_cache.h"

#include <system_error>

namespace platform {

ParsedFileCache& ParsedFileCache::Shared() {
  static ParsedFileCache cache;
  return cache;
}

bool ParsedFileCache::StampOf(const std::filesystem::path& file, Stamp& out) {
  std::error_code ec;
  out.size = std::filesystem::file_size(file, ec);
  if (ec) return false;
  out.time = std::filesystem::last_write_time(file, ec);
  return !ec;
}

std::shared_ptr<const SceneTree> ParsedFileCache::Find(const std::filesystem::path& file) const {
  Stamp now;
  if (!StampOf(file, now)) return nullptr;
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find(file.string());
  if (it == entries_.end() || !(now == it->second.stamp)) return nullptr;
  return it->second.tree;
}

void ParsedFileCache::Keep(const std::filesystem::path& file,
                           std::shared_ptr<const SceneTree> tree) {
  Stamp stamp;
  if (!tree || !StampOf(file, stamp)) return;
  const std::lock_guard lock(mutex_);
  entries_[file.string()] = {stamp, std::move(tree)};
}

std::size_t ParsedFileCache::Size() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace platform
