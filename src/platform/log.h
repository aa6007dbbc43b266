#pragma once
// The debug log: one text per entry, kept in memory for tests, written to a
// log file in the data folder and, in developer runs, echoed to stderr.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trace_text.h"

namespace platform {

class Log {
 public:
  Log() = default;
  // A log that writes to `file` (and stderr when `echo`) from its first line.
  Log(const std::filesystem::path& file, bool echo);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Opens (appends to) the log file; writing goes on in memory when it fails.
  bool OpenFile(const std::filesystem::path& file);
  void SetEcho(bool to_stderr) { echo_ = to_stderr; }

  // Writes `text` as one line in its TraceLine form (escaped and bounded).
  void Write(std::string_view text);

  // The entries written since start (bounded: the oldest are dropped).
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

  // One observer that sees every line after it is logged; an empty one ends it.
  void SetTap(std::function<void(std::string_view)> tap) { tap_ = std::move(tap); }

 private:
  static constexpr std::size_t kMaxLines = 20000;
  std::vector<std::string> lines_;
  std::FILE* file_ = nullptr;
  bool echo_ = false;
  std::function<void(std::string_view)> tap_;
};

}  // namespace platform
