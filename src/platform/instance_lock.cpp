#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// An existing lock file still locks in a folder that cannot be written any
// more, so a read-only open is the fallback.
int OpenLockFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd >= 0) return fd;
  return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

int OpenFolder(const std::filesystem::path& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int TryLock(int fd) {
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : errno;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

// The folder itself is locked first: a lock file can be removed under a
// running game, and a second run would then lock a new file of the same
// name. The file stays locked too, for the runs that lock only that.
InstanceLock::InstanceLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  folder_fd_ = OpenFolder(folder);
  if (folder_fd_ < 0) return;
  const int folder_error = TryLock(folder_fd_);
  if (folder_error != 0) {
    state_ = folder_error == EWOULDBLOCK ? State::Busy : State::Unavailable;
    CloseFd(folder_fd_);
    return;
  }
  fd_ = OpenLockFile(folder / kFileName);
  const int error = fd_ >= 0 ? TryLock(fd_) : 0;
  if (error == EWOULDBLOCK) {
    state_ = State::Busy;
    CloseFd(fd_);
    CloseFd(folder_fd_);
    return;
  }
  if (error != 0) CloseFd(fd_);
  state_ = State::Held;
}

InstanceLock::~InstanceLock() {
  CloseFd(fd_);
  CloseFd(folder_fd_);
}

}  // namespace platform
