/*
 * Reads a file's stamp through the error_code overloads, so a failed lookup gives nothing instead
 * of throwing.
 */
#include "platform/file_stamp.h"

#include <system_error>

namespace platform {

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code ec;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  stamp.time = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return stamp;
}

}  // namespace platform
