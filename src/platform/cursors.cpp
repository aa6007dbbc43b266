/*
 * Keeps cursor images in a list whose index is the cursor's id. Load resolves the path to a file
 * once and appends an entry even when none is found, so later ids do not shift. The queries go
 * through Find, which turns an unknown id into a neutral answer. Ids hold until Reset empties the
 * list.
 */
#include "platform/cursors.h"

#include "platform/asset_path.h"

#include <fmt/format.h>

#include <array>
#include <system_error>

namespace platform {
namespace {

// Image formats the presenter can load, tried when the path has none.
constexpr std::array<std::string_view, 3> kExtensions = {".png", ".cur", ".bmp"};

}  // namespace

std::optional<std::filesystem::path> Cursors::Resolve(std::string_view path) const {
  const auto rel = RelativeAssetPath(path);
  if (!rel) return std::nullopt;
  const std::filesystem::path base = assets_root_ / *rel;
  // A dot in the name does not prove an image extension: "arrow.v2" counts as having one, and when
  // no such file exists the loop still tries "arrow.v2.png".
  if (rel->has_extension() && IsRegularFile(base)) return base;
  for (std::string_view ext : kExtensions) {
    std::filesystem::path candidate = base;
    candidate += ext;
    if (IsRegularFile(candidate)) return candidate;
  }
  return std::nullopt;
}

int Cursors::Load(std::string_view path, int system_kind) {
  Entry entry;
  entry.path = std::string(path);
  entry.system_kind = system_kind;
  if (!path.empty()) {
    entry.file = Resolve(path);
    // Set only for a path that was asked for and not found; the empty cursor has no file either,
    // yet is no fallback.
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
  // An old id could name a different cursor after the next loads. The system cursor setting is
  // left as it is.
  current_ = kNone;
}

const Cursors::Entry* Cursors::Find(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(id)];
}

}  // namespace platform
