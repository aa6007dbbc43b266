#include "platform/cursors.h"

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view kAssetsPrefix = "assets/";
// Image formats the presenter can load, tried when the path has none.
constexpr std::array<std::string_view, 3> kExtensions = {".png", ".cur", ".bmp"};

// The path below the assets root, or nullopt when it would leave it.
std::optional<std::filesystem::path> RelativeAssetPath(std::string_view path) {
  if (path.starts_with(kAssetsPrefix)) path.remove_prefix(kAssetsPrefix.size());
  if (path.empty() || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path rel(path);
  if (rel.has_root_path()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return rel;
}

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::optional<std::filesystem::path> Cursors::Resolve(std::string_view path) const {
  const auto rel = RelativeAssetPath(path);
  if (!rel) return std::nullopt;
  const std::filesystem::path base = assets_root_ / *rel;
  if (rel->has_extension() && IsFile(base)) return base;
  for (std::string_view ext : kExtensions) {
    std::filesystem::path candidate = base;
    candidate += ext;
    if (IsFile(candidate)) return candidate;
  }
  return std::nullopt;
}

int Cursors::Load(std::string_view path, int system_kind) {
  Entry entry;
  entry.path = std::string(path);
  entry.system_kind = system_kind;
  if (!path.empty()) {
    entry.file = Resolve(path);
    entry.fallback = !entry.file;
    if (entry.fallback) {
      log_.Write(
          fmt::format("Cursors: no image for '{}', system cursor {} stands in", path, system_kind));
    }
  }
  entries_.push_back(std::move(entry));
  return static_cast<int>(entries_.size()) - 1;
}

bool Cursors::Set(int id) {
  if (!Find(id)) {
    log_.Write(fmt::format("Cursors: Set of unknown cursor {}", id));
    return false;
  }
  current_ = id;
  return true;
}

std::string Cursors::PathOf(int id) const {
  const Entry* e = Find(id);
  return e ? e->path : std::string();
}

std::optional<std::filesystem::path> Cursors::FileOf(int id) const {
  const Entry* e = Find(id);
  return e ? e->file : std::nullopt;
}

int Cursors::SystemKindOf(int id) const {
  const Entry* e = Find(id);
  return e ? e->system_kind : kSystemArrow;
}

bool Cursors::IsFallback(int id) const {
  const Entry* e = Find(id);
  return e && e->fallback;
}

void Cursors::Reset() {
  entries_.clear();
  current_ = kNone;
}

const Cursors::Entry* Cursors::Find(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(id)];
}

}  // namespace platform
