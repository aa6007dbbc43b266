#pragma once
// Files of the stores: whole-file writes that never leave a half-written file
// behind, the previous good copy kept as "<name>.bak", damaged files kept
// aside under a dated name, and the JSON text the stores read and write.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

// Judges the text of the file about to be replaced: only a good one may
// become the backup; a bad one is moved aside and the backup is left alone.
using ContentCheck = std::function<bool(std::string_view text)>;

// Writes data to a temporary file in the same folder (created when missing),
// flushes it to disk, keeps the previous file as the backup (when
// previous_is_good is empty, any previous file counts as good), renames the
// temporary over the file and flushes the folder. A file that holds these
// bytes already is left as it is, backup and all. With previous_is_good, a
// backup that fails it is moved aside before the new backup takes its name.
// On failure: a trace line, the temporary removed, the old file untouched,
// false.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view data, Log& log,
                     const ContentCheck& previous_is_good = {});

// Whether the file holds this JSON value already, in whatever layout (a file
// written by hand or by another version need not be rewritten to say the same).
bool HoldsStored(const std::filesystem::path& file, const Value& value);

// The whole content of a regular file; nullopt when missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// No file the stores write comes near this; a larger one is none of theirs
// and is refused before it is read or parsed, so it costs neither the time
// nor the memory of its parse.
inline constexpr std::size_t kMaxStoredBytes = 4u << 20;

struct StoredText {
  std::optional<std::string> text;  // empty when missing, unreadable or too large
  bool too_large = false;
};
// A store's file, read only when it is no larger than kMaxStoredBytes.
StoredText ReadStoredFile(const std::filesystem::path& file);

// "<file>.bak".
std::filesystem::path BackupPath(const std::filesystem::path& file);
// "<file>.tmp": where a write of the file stages its bytes.
std::filesystem::path TemporaryPath(const std::filesystem::path& file);

// Removes what a write of the file or of its backup, killed before its
// rename, left behind, with a trace line each. Such bytes are never data.
void RemoveStaleTemporaries(const std::filesystem::path& file, Log& log);

// Renames a damaged file to "<name>.damaged-YYYYmmdd-HHMMSS[-n]", never over
// an existing file, and traces the old and new names.
bool MoveAside(const std::filesystem::path& file, Log& log);

// Keeps the file's bytes as they are under the name MoveAside would give it,
// leaving the file in place (for a file about to be rewritten from a record
// that had to be mended).
bool CopyAside(const std::filesystem::path& file, Log& log);

// Parses stored JSON text; nullopt when it is not JSON, is larger than
// kMaxStoredBytes or nests deeper than the stores ever write (deep nesting
// would exhaust the stack later on).
std::optional<Value> ParseStored(std::string_view text);

// Compact JSON text of a value. Text that is not valid UTF-8 cannot be stored
// as it is: it is written with replacement characters and traced.
std::string DumpStored(const Value& value, Log& log);

}  // namespace platform
