/*
 * Fills rectangles by copying one-colour textures, kept in tiles_ by their packed colour. Fill
 * gets the texture from Tile and lays it out in a grid; false means that nothing was drawn.
 */
#include "presenter/solid_fills.h"

#include <algorithm>
#include <vector>

namespace presenter {
namespace {

// Tinted looks make a few colours each; a long run of new ones starts over.
constexpr std::size_t kMaxTiles = 128;

std::uint32_t Argb(SDL_Color c) {
  return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
         std::uint32_t{c.b};
}

}  // namespace

SDL_Texture* SolidFills::Tile(SDL_Color colour) {
  const std::uint32_t key = Argb(colour);
  auto it = tiles_.find(key);
  if (it != tiles_.end()) return it->second.get();
  // After one failure no new texture is tried, though colours already kept are still served above.
  if (failed_) return nullptr;
  // Destroys the kept textures, so a pointer from an earlier Tile call must not be held across
  // another.
  if (tiles_.size() >= kMaxTiles) tiles_.clear();
  TexturePtr tile(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STATIC, kTile, kTile));
  if (!tile) {
    failed_ = true;
    return nullptr;
  }
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kTile) * kTile, key);
  if (SDL_UpdateTexture(tile.get(), nullptr, pixels.data(), kTile * 4) != 0) {
    failed_ = true;
    return nullptr;
  }
  // Copies overwrite the target, alpha included, rather than blend.
  SDL_SetTextureBlendMode(tile.get(), SDL_BLENDMODE_NONE);
  return tiles_.emplace(key, std::move(tile)).first->second.get();
}

bool SolidFills::Fill(const SDL_Rect& dst, SDL_Color colour) {
  if (dst.w <= 0 || dst.h <= 0) return true;
  SDL_Texture* tile = Tile(colour);
  if (!tile) return false;
  // Same-size copies only: a stretched copy takes the slow scaling path.
  for (int y = dst.y; y < dst.y + dst.h; y += kTile) {
    for (int x = dst.x; x < dst.x + dst.w; x += kTile) {
      // The last column and row are cut: a width of kTile + 5 takes one full copy and one 5 wide.
      const int w = std::min(kTile, dst.x + dst.w - x), h = std::min(kTile, dst.y + dst.h - y);
      const SDL_Rect src{0, 0, w, h}, to{x, y, w, h};
      SDL_RenderCopy(renderer_, tile, &src, &to);
    }
  }
  return true;
}

}  // namespace presenter
