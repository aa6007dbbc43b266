// The image cache keeps what the scene still names when the platform asks it
// to release the rest, and loads a dropped image again when it is drawn.
#include "presenter/image_cache.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/window/parlor_fixture.h"

namespace presenter {
namespace {

using testing_support::kParlorAssets;

constexpr const char* kPainting = "levels/fixture/rm_parlor/spr_parlor_painting";
constexpr const char* kCursor = "interface/cursors/cursor";

TEST(ImageCacheTest, DropUnusedKeepsOnlyTheNamedImagesAndReloadsADroppedOne) {
  platform::Log log;
  ImageCache cache(kParlorAssets, log);
  ASSERT_NE(cache.Find(kPainting), nullptr);
  ASSERT_NE(cache.Find(kCursor), nullptr);
  EXPECT_EQ(cache.Find("levels/none"), nullptr);
  EXPECT_EQ(cache.Size(), 3u);

  cache.DropUnused({kPainting});
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_NE(cache.Find(kPainting), nullptr);
  EXPECT_NE(cache.Find(kCursor), nullptr) << "loaded again when drawn";
  EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
}  // namespace presenter
