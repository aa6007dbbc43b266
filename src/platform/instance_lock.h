#pragma once
// One running game per data folder: advisory locks on the folder itself and
// on "hog.lock" in it, held for the life of this object. The kernel drops
// them when the process ends, however it ends, so a file left behind by a
// crash never blocks the next run, and removing the file under a running
// game does not free the folder.
#include <filesystem>

namespace platform {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "hog.lock";

  enum class State {
    Held,         // this run owns the folder
    Busy,         // another run holds it
    Unavailable,  // the folder cannot be made or opened
  };

  // Makes the folder when missing and tries the lock without waiting.
  explicit InstanceLock(const std::filesystem::path& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }

 private:
  int folder_fd_ = -1;
  int fd_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace platform
