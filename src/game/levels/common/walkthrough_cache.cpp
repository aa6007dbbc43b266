/*
 * Keeps parsed rows by file path under one mutex and hands them out only while the caller's stamp
 * equals the stored one.
 */
#include "game/levels/common/walkthrough_cache.h"

#include <utility>

namespace game {

WalkthroughCache& WalkthroughCache::Shared() {
  static WalkthroughCache cache;
  return cache;
}

std::shared_ptr<const WalkthroughCache::Rows> WalkthroughCache::Find(
    const std::filesystem::path& file, const platform::FileStamp& stamp) const {
  const std::lock_guard lock(mutex_);
  const auto it = entries_.find(file.string());
  if (it == entries_.end() || !(it->second.stamp == stamp)) return nullptr;
  return it->second.rows;
}

void WalkthroughCache::Keep(const std::filesystem::path& file, const platform::FileStamp& stamp,
                            Rows rows) {
  // Allocated before the lock is taken. Replacing an entry leaves rows already handed out alive
  // with their holders.
  auto kept = std::make_shared<const Rows>(std::move(rows));
  const std::lock_guard lock(mutex_);
  entries_[file.string()] = {stamp, std::move(kept)};
}

}  // namespace game
