#pragma once
// A hub entry replaced for the length of one hook: the kept entry goes back
// when the guard ends, on every way out of the hook. The replacement may
// still reach what stood there before through CallKept.
#include <utility>

namespace game {

template <typename Entry>
class ScopedHubEntry {
 public:
  ScopedHubEntry(Entry& entry, typename Entry::Function replacement)
      : entry_(entry), kept_(entry.Keep()) {
    entry_ = std::move(replacement);
  }
  ~ScopedHubEntry() { entry_.PutBack(kept_); }
  ScopedHubEntry(const ScopedHubEntry&) = delete;
  ScopedHubEntry& operator=(const ScopedHubEntry&) = delete;

  // Runs the kept entry as if it still stood, then the replacement again.
  template <typename... Args>
  void CallKept(Args&&... args) const {
    typename Entry::Standing mine = entry_.Keep();
    entry_.PutBack(kept_);
    entry_(std::forward<Args>(args)...);
    entry_.PutBack(std::move(mine));
  }

 private:
  Entry& entry_;
  typename Entry::Standing kept_;
};

}  // namespace game
