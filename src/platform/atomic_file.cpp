#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "platform/bounded_json.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Far deeper than any record the game builds, far shallower than the stack.
constexpr int kMaxDepth = 200;

std::string Reason() { return std::strerror(errno); }

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

void RemoveQuietly(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes a fresh file and flushes it to disk; the caller removes it on failure.
bool WriteAndSync(const fs::path& file, std::string_view data, Log& log) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    log.Write(fmt::format("store: cannot create {}: {}", ForTrace(file), Reason()));
    return false;
  }
  bool ok = WriteAll(fd, data);
  if (!ok) log.Write(fmt::format("store: cannot write {}: {}", ForTrace(file), Reason()));
  if (ok && ::fsync(fd) != 0) {
    log.Write(fmt::format("store: cannot flush {}: {}", ForTrace(file), Reason()));
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    log.Write(fmt::format("store: cannot close {}: {}", ForTrace(file), Reason()));
    ok = false;
  }
  return ok;
}

// A rename is only durable once its folder is flushed. Some file systems
// cannot flush a folder; the new file is in place all the same.
void SyncFolder(const fs::path& folder, Log& log) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0)
    log.Write(fmt::format("store: cannot flush folder {}: {}", ForTrace(dir), Reason()));
  if (fd >= 0) ::close(fd);
}

bool RenameOver(const fs::path& from, const fs::path& to, Log& log) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  log.Write(
      fmt::format("store: cannot rename {} to {}: {}", ForTrace(from), ForTrace(to), Reason()));
  return false;
}

// A backup that does not load is the only copy of whatever it held: it is
// kept aside, never replaced unseen. False when it could not be moved.
bool SetAsideDamagedBackup(const fs::path& bak, const ContentCheck& is_good, Log& log) {
  std::error_code ec;
  if (!is_good || !fs::is_regular_file(fs::symlink_status(bak, ec))) return true;
  const std::optional<std::string> text = ReadFile(bak);
  if (text && is_good(*text)) return true;
  log.Write(fmt::format("store: the backup {} is damaged", ForTrace(bak)));
  return MoveAside(bak, log);
}

// The backup becomes a second name of the current file (no copy, and the
// current file stays in place throughout); where the file system has no hard
// links, a flushed copy serves.
bool KeepAsBackup(const fs::path& file, const std::optional<std::string>& text,
                  const ContentCheck& is_good, Log& log) {
  const fs::path bak = BackupPath(file);
  const fs::path bak_tmp = TemporaryPath(bak);
  RemoveQuietly(bak_tmp);
  bool staged = ::link(file.c_str(), bak_tmp.c_str()) == 0;
  if (!staged) {
    const std::optional<std::string> copy = text ? text : ReadFile(file);
    if (!copy) {
      log.Write(fmt::format("store: cannot read {} to keep it as backup", ForTrace(file)));
      return false;
    }
    staged = WriteAndSync(bak_tmp, *copy, log);
  }
  if (staged && SetAsideDamagedBackup(bak, is_good, log) && RenameOver(bak_tmp, bak, log))
    return true;
  RemoveQuietly(bak_tmp);
  log.Write(fmt::format("store: could not keep the backup of {}", ForTrace(file)));
  return false;
}

bool KeepPrevious(const fs::path& file, const ContentCheck& previous_is_good, Log& log) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(file, ec);
  if (!fs::exists(st)) return true;
  if (!fs::is_regular_file(st)) {
    log.Write(fmt::format("store: {} is not a regular file", ForTrace(file)));
    return false;
  }
  std::optional<std::string> text;
  if (previous_is_good) {
    // Too large to be judged is no good copy either.
    text = ReadStoredFile(file).text;
    if (!text || !previous_is_good(*text)) return MoveAside(file, log);
  }
  return KeepAsBackup(file, text, previous_is_good, log);
}

// The file already holds exactly these bytes: writing them again would only
// turn the backup into a second copy of them.
bool HoldsAlready(const fs::path& file, std::string_view data) {
  const std::optional<std::string> current = ReadFile(file);
  return current && *current == data;
}

}  // namespace

fs::path BackupPath(const fs::path& file) { return WithSuffix(file, ".bak"); }

fs::path TemporaryPath(const fs::path& file) { return WithSuffix(file, ".tmp"); }

void RemoveStaleTemporaries(const fs::path& file, Log& log) {
  for (const fs::path& stored : {file, BackupPath(file)}) {
    const fs::path tmp = TemporaryPath(stored);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(tmp, ec);
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) continue;
    if (fs::remove(tmp, ec))
      log.Write(fmt::format("store: removed the unfinished temporary file {}", ForTrace(tmp)));
    else
      log.Write(fmt::format("store: cannot remove the unfinished temporary file {}: {}",
                            ForTrace(tmp), ec.message()));
  }
}

bool WriteFileAtomic(const fs::path& file, std::string_view data, Log& log,
                     const ContentCheck& previous_is_good) {
  if (file.filename().empty()) {
    log.Write(fmt::format("store: '{}' names no file", ForTrace(file)));
    return false;
  }
  const fs::path folder = file.parent_path();
  std::error_code ec;
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      log.Write(fmt::format("store: cannot create folder {}: {}", ForTrace(folder), ec.message()));
      return false;
    }
  }
  if (HoldsAlready(file, data)) return true;
  const fs::path tmp = TemporaryPath(file);
  if (!WriteAndSync(tmp, data, log) || !KeepPrevious(file, previous_is_good, log) ||
      !RenameOver(tmp, file, log)) {
    RemoveQuietly(tmp);
    log.Write(fmt::format("store: {} was not written", ForTrace(file)));
    return false;
  }
  SyncFolder(folder, log);
  return true;
}

bool HoldsStored(const fs::path& file, const Value& value) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return false;
  const std::optional<Value> stored = ParseStored(*text);
  return stored && *stored == value;
}

namespace {

// Reads what the descriptor holds, refusing more than `max_bytes`.
StoredText ReadOpen(int fd, std::size_t max_bytes) {
  StoredText out;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return out;
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    out.too_large = true;
    return out;
  }
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return out;
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same bound.
    if (text.size() > max_bytes) {
      out.too_large = true;
      return out;
    }
  }
  out.text = std::move(text);
  return out;
}

StoredText ReadUpTo(const fs::path& file, std::size_t max_bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  StoredText out = ReadOpen(fd, max_bytes);
  ::close(fd);
  return out;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  return ReadUpTo(file, std::numeric_limits<std::size_t>::max()).text;
}

StoredText ReadStoredFile(const fs::path& file) { return ReadUpTo(file, kMaxStoredBytes); }

namespace {

// "<file>.damaged-YYYYmmdd-HHMMSS[-n]", the first n whose name is free.
std::optional<fs::path> FreeAsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = fmt::format("{}.damaged-{}", file.string(), stamp);
  for (int n = 0; n < 1000; ++n) {
    const fs::path aside = n == 0 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, n));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
  }
  return std::nullopt;
}

// A second name of the file's bytes; where the file system has no hard
// links, a flushed copy under a temporary name renamed into place.
bool LinkOrCopy(const fs::path& file, const fs::path& aside, Log& log) {
  if (::link(file.c_str(), aside.c_str()) == 0) return true;
  const std::optional<std::string> text = ReadFile(file);
  const fs::path tmp = TemporaryPath(aside);
  if (text && WriteAndSync(tmp, *text, log) && RenameOver(tmp, aside, log)) return true;
  RemoveQuietly(tmp);
  return false;
}

}  // namespace

bool MoveAside(const fs::path& file, Log& log) {
  const std::optional<fs::path> aside = FreeAsideName(file);
  if (aside && ::rename(file.c_str(), aside->c_str()) == 0) {
    log.Write(fmt::format("store: damaged file {} kept as {}", ForTrace(file), ForTrace(*aside)));
    return true;
  }
  log.Write(
      fmt::format("store: damaged file {} could not be moved aside: {}", ForTrace(file), Reason()));
  return false;
}

bool CopyAside(const fs::path& file, Log& log) {
  const std::optional<fs::path> aside = FreeAsideName(file);
  if (aside && LinkOrCopy(file, *aside, log)) {
    SyncFolder(file.parent_path(), log);
    log.Write(fmt::format("store: file {} was mended on reading; its bytes kept as {}",
                          ForTrace(file), ForTrace(*aside)));
    return true;
  }
  log.Write(fmt::format("store: mended file {} could not be kept aside", ForTrace(file)));
  return false;
}

std::optional<Value> ParseStored(std::string_view text) {
  if (text.size() > kMaxStoredBytes) return std::nullopt;
  return ParseBoundedJson(text, kMaxDepth).value;
}

std::string DumpStored(const Value& value, Log& log) {
  try {
    return value.dump();
  } catch (const Value::type_error&) {
    log.Write("store: text that is not UTF-8 was saved with replacement characters");
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
  }
}

}  // namespace platform
