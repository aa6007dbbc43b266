/*
 * Loads images by resource name into textures on first request and answers later ones from a map,
 * failures included, so a broken file is logged once until Trim empties the map. Pointers from
 * Find hold until then.
 */
#include "presenter/texture_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "presenter/resource_files.h"

namespace presenter {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assets_root,
                           platform::Log& log)
    : renderer_(renderer), assets_root_(std::move(assets_root)), log_(log) {}

const Image* TextureCache::Find(std::string_view res) {
  if (res.empty()) return nullptr;
  auto it = entries_.find(std::string(res));
  if (it == entries_.end()) it = entries_.emplace(std::string(res), Load(res)).first;
  return it->second.texture ? &it->second.image : nullptr;
}

void TextureCache::Trim() {
  // Clears everything because entries do not record when they were last used; names that failed
  // before are then looked up on disk again.
  if (entries_.size() > kMaxEntries) entries_.clear();
}

TextureCache::Entry TextureCache::Load(std::string_view res) {
  Entry entry;
  const auto file = ImageFileFor(assets_root_, res);
  if (!file) return entry;
  SurfacePtr surface(IMG_Load(file->string().c_str()));
  if (!surface) {
    log_.Write(fmt::format("presenter: cannot load image {}: {}", file->string(), IMG_GetError()));
    return entry;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) {
    log_.Write(
        fmt::format("presenter: cannot make a texture of {}: {}", file->string(), SDL_GetError()));
    return entry;
  }
  entry.image = {entry.texture.get(), surface->w, surface->h};
  return entry;
}

}  // namespace presenter
