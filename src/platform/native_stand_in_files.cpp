/*
 * Answers the save request by copying one asset into the documents folder under the data
 * directory. The requested path is first confined to the assets folder, then matched to a real
 * file, then copied; a failure at any of these steps is logged and answered with false.
 */
#include "platform/native_stand_in_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/platform.h"

namespace platform::stand_in_files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAssetsPrefix = "assets/";

// The asset path inside the assets folder, or nothing for a path that could
// leave it.
std::optional<fs::path> Inside(std::string_view path) {
  if (!path.starts_with(kAssetsPrefix)) return std::nullopt;
  const fs::path rest(std::string(path.substr(kAssetsPrefix.size())));
  // On POSIX "assets//tmp/x" leaves "/tmp/x", and joining an absolute path to the root would
  // discard the root. A bare "assets/" names no file.
  if (rest.empty() || rest.is_absolute() || rest.has_root_name()) return std::nullopt;
  for (const fs::path& part : rest)
    if (part == ".." || part == ".") return std::nullopt;
  return rest;
}

// Asset paths name files without their extension: the file itself, or the
// first of that name with one.
std::optional<fs::path> FindSource(const fs::path& root, const fs::path& rest) {
  const fs::path exact = root / rest;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  const fs::path folder = exact.parent_path();
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (entry.path().stem() == exact.filename()) found.push_back(entry.path());
  }
  if (found.empty()) return std::nullopt;
  // Directory order is unspecified, so the smallest path is taken to keep the choice stable: with
  // pic.png and pic.jpg present, "pic" gives pic.jpg.
  return *std::min_element(found.begin(), found.end());
}

bool SaveToDocuments(Platform& p, const Value& fields) {
  // The contains test must come first, as indexing a const JSON object with a missing key is
  // undefined.
  const Value path = fields.is_object() && fields.contains("path") ? fields["path"] : Value();
  if (!path.is_string()) {
    p.log().Write("native: saveToDocuments without a path; nothing copied");
    return false;
  }
  const std::string text = path.get<std::string>();
  const std::optional<fs::path> rest = Inside(text);
  const std::optional<fs::path> source = rest ? FindSource(p.AssetsRoot(), *rest) : std::nullopt;
  if (!source) {
    p.log().Write(fmt::format("native: saveToDocuments: no file '{}'; nothing copied", text));
    return false;
  }
  const fs::path folder = p.Options().data_dir / kDocumentsFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Only the file name is kept, so assets of the same name from different folders share one target
  // and the later save replaces the earlier. The copy overwrites the error code from creating the
  // folder; if that folder is missing, the copy fails and reports it.
  fs::copy_file(*source, folder / source->filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) {
    p.log().Write(fmt::format("native: saveToDocuments: '{}' not copied: {}", text, ec.message()));
    return false;
  }
  return true;
}

}  // namespace

void Wire(Platform& platform) {
  Platform* p = &platform;
  platform.bridge().SetAnswerer(std::string(kSaveToDocuments), [p](const Value& fields) {
    return Value(SaveToDocuments(*p, fields));
  });
}

}  // namespace platform::stand_in_files
