#pragma once
// One running game per data folder: an advisory lock on "hog.lock" in the
// folder, held for the life of this object. The kernel drops it when the
// process ends, however it ends, so a file left behind by a crash never
// blocks the next run.
#include <filesystem>

namespace platform {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "hog.lock";

  enum class State {
    Held,         // this run owns the folder
    Busy,         // another run holds it
    Unavailable,  // no lock file can be made or opened (the folder cannot be written)
  };

  // Makes the folder when missing and tries the lock without waiting.
  explicit InstanceLock(const std::filesystem::path& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace platform
