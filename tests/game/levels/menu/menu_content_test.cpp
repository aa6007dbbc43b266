// The menu chapter's own modules against the game's scene data and string tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/menu/menu_modules.h"
#include "game/shared/content_check.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

TEST(MenuContentTest, EveryObjectAndTextItsModulesNameExists) {
  testing_support::TempDir dir;
  const ContentCheckSetup setup{HOG_SOURCE_ASSETS, dir.path(), RegisterMenuModules};
  std::vector<std::string> lines;
  for (const ContentFault& f : CheckContent(setup)) lines.push_back(Describe(f));
  EXPECT_THAT(lines, ::testing::IsEmpty());
}

}  // namespace
}  // namespace game
