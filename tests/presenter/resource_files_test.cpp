/*
 * Checks that a resource name leads to its PNG under the assets folder, and that names leading to
 * no such file give an empty result.
 */
#include "presenter/resource_files.h"

#include <gtest/gtest.h>

namespace presenter {
namespace {

const std::filesystem::path kAssets =
    std::filesystem::path(HOG_TEST_FIXTURES) / "presenter" / "assets";
const std::filesystem::path kPainting =
    kAssets / "levels/fixture/rm_parlor/spr_parlor_painting.png";

TEST(ImageFileForTest, FindsThePngOfAResourceName) {
  // The leading assets/ and the .png ending are both optional.
  for (const char* res : {"assets/levels/fixture/rm_parlor/spr_parlor_painting",
                          "levels/fixture/rm_parlor/spr_parlor_painting",
                          "assets/levels/fixture/rm_parlor/spr_parlor_painting.png"}) {
    EXPECT_EQ(ImageFileFor(kAssets, res), kPainting) << res;
  }
}

TEST(ImageFileForTest, NoFileOrAPathOutsideTheAssets) {
  // A folder is not an image, and .. is refused with either kind of slash.
  for (const char* res :
       {"", "assets/", "assets/levels/fixture/rm_parlor/spr_none",
        "assets/levels/fixture/rm_parlor", "assets/../presenter/assets/interface/cursors/cursor",
        "assets/levels/..\\..\\x", "/etc/passwd"}) {
    EXPECT_FALSE(ImageFileFor(kAssets, res)) << res;
  }
}

}  // namespace
}  // namespace presenter
