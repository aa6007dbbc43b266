/*
 * Shares parsed scene trees between callers under one mutex, keyed by the path's text and checked
 * against the file's stamp.
 */
#include "platform/parsed_file_cache.h"

namespace platform {

ParsedFileCache& ParsedFileCache::Shared() {
  static ParsedFileCache cache;
  return cache;
}

std::shared_ptr<const SceneTree> ParsedFileCache::Find(const std::filesystem::path& file,
                                                       const FileStamp& stamp) const {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find(file.string());
  // A stale entry stays, and still counts in Size, until Keep replaces it. Callers already holding
  // the old tree keep it alive through their shared pointer.
  if (it == entries_.end() || !(stamp == it->second.stamp)) return nullptr;
  return it->second.tree;
}

void ParsedFileCache::Keep(const std::filesystem::path& file, const FileStamp& stamp,
                           std::shared_ptr<const SceneTree> tree) {
  if (!tree) return;
  const std::lock_guard lock(mutex_);
  entries_[file.string()] = {stamp, std::move(tree)};
}

std::size_t ParsedFileCache::Size() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace platform
