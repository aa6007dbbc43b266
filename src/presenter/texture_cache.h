#pragma once
// Images of objects' resources, loaded once per resource name (PNG through
// SDL_image) and kept as textures; a name without a file is remembered too,
// so the disk is asked once.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/log.h"
#include "presenter/sdl_handles.h"

namespace presenter {

struct Image {
  SDL_Texture* texture = nullptr;
  int w = 0;
  int h = 0;
};

class TextureCache {
 public:
  static constexpr std::size_t kMaxEntries = 4096;

  TextureCache(SDL_Renderer* renderer, std::filesystem::path assets_root, platform::Log& log);

  // The image of a resource name; null when there is none.
  const Image* Find(std::string_view res);
  // Frees everything when the cache has grown past its bound; call between
  // frames, since it invalidates what Find answered.
  void Trim();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    Image image;
  };
  Entry Load(std::string_view res);

  SDL_Renderer* renderer_;
  std::filesystem::path assets_root_;
  platform::Log& log_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace presenter
