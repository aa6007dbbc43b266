/*
 * Tests a folder by creating, writing, closing and removing a small file in it. The first step
 * that fails decides the reason returned, and the probe is unlinked before the write and close
 * results are judged, so neither failure leaves it behind.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbeBytes = "hog\n";

DataFolderCheck Refused(std::string reason) {
  return {.writable = false, .reason = std::move(reason)};
}

// The pid keeps two runs probing at once apart.
fs::path ProbePath(const fs::path& folder) {
  return folder / fmt::format(".hog-write-probe-{}", ::getpid());
}

}  // namespace

DataFolderCheck CheckDataFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Refused(ec.message());
  if (!fs::is_directory(folder, ec)) return Refused("not a folder");
  const fs::path probe = ProbePath(folder);
  ::unlink(probe.c_str());  // what a killed run of the same pid left
  // O_EXCL makes the open fail if the name exists again, so no existing file is overwritten.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Refused(std::strerror(errno));
  const ssize_t written = ::write(fd, kProbeBytes.data(), kProbeBytes.size());
  // Saved at once, since close and unlink may change errno.
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  const int close_errno = errno;
  ::unlink(probe.c_str());
  if (written != static_cast<ssize_t>(kProbeBytes.size()))
    return Refused(written < 0 ? std::strerror(write_errno) : "short write");
  // Some file systems report a failed write only at close.
  if (!closed) return Refused(std::strerror(close_errno));
  return {.writable = true, .reason = {}};
}

}  // namespace platform
