#pragma once
// Images of objects' resources, loaded once per resource name (PNG through
// SDL_image) and kept ready for the pixel backend; a name without a file is
// remembered too, so the disk is asked once.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/log.h"
#include "presenter/pixel_image.h"

namespace presenter {

class ImageCache {
 public:
  static constexpr std::size_t kMaxEntries = 4096;

  ImageCache(std::filesystem::path assets_root, platform::Log& log);

  // The image of a resource name; null when there is none.
  const PixelImage* Find(std::string_view res);
  // Frees everything when the cache has grown past its bound; call between
  // frames, since it invalidates what Find answered.
  void Trim();
  // Frees the images of resource names outside `used`; between frames too.
  void DropUnused(const std::unordered_set<std::string>& used);
  std::size_t Size() const { return entries_.size(); }

 private:
  PixelImage Load(std::string_view res);

  std::filesystem::path assets_root_;
  platform::Log& log_;
  std::unordered_map<std::string, PixelImage> entries_;
};

}  // namespace presenter
