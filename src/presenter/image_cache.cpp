/*
 * Turns a resource name into decoded pixels on the first request and answers later ones from a
 * map. Find stores whatever Load returns, even an empty image, so a file that fails to load is
 * logged once and not tried again until Trim or DropUnused removes its entry.
 */
#include "presenter/image_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "presenter/resource_files.h"
#include "presenter/sdl_handles.h"

namespace presenter {

ImageCache::ImageCache(std::filesystem::path assets_root, platform::Log& log)
    : assets_root_(std::move(assets_root)), log_(log) {}

const PixelImage* ImageCache::Find(std::string_view res) {
  if (res.empty()) return nullptr;
  auto it = entries_.find(std::string(res));
  if (it == entries_.end()) it = entries_.emplace(std::string(res), Load(res)).first;
  // The pointer leads into the map itself. Later insertions leave it valid, as unordered_map does
  // not move its elements; erasing the entry ends it.
  return it->second.Empty() ? nullptr : &it->second;
}

void ImageCache::Trim() {
  if (entries_.size() > kMaxEntries) entries_.clear();
}

void ImageCache::DropUnused(const std::unordered_set<std::string>& used) {
  std::erase_if(entries_, [&used](const auto& entry) { return !used.contains(entry.first); });
}

PixelImage ImageCache::Load(std::string_view res) {
  const auto file = ImageFileFor(assets_root_, res);
  if (!file) return {};
  SurfacePtr surface(IMG_Load(file->string().c_str()));
  if (!surface) {
    log_.Write(fmt::format("presenter: cannot load image {}: {}", file->string(), IMG_GetError()));
    return {};
  }
  PixelImage image = PixelImage::FromSurface(surface.get());
  if (image.Empty())
    log_.Write(fmt::format("presenter: cannot read the pixels of {}", file->string()));
  return image;
}

}  // namespace presenter
