// The shipped strategy guide: it parses, chapter 1 has its walkthrough, the
// contents name the chapters in order (chapters not written yet come after
// the written ones), and every screenshot name is one the guide takes.
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "platform/guide_reader.h"

namespace {

TEST(StrategyGuideDocument, ShipsChapterOneForContentsOfFourChapters) {
  platform::Log log;
  const auto tree =
      platform::ReadGuide(HOG_SOURCE_ASSETS, "assets/strategy_guide/guide_en.xml", log);
  ASSERT_TRUE(tree) << (log.Lines().empty() ? "" : log.Lines()[0]);
  const platform::Value& entries = (*tree)["toc"]["chapters"];
  const platform::Value& chapters = (*tree)["chapters"];
  ASSERT_EQ(entries.size(), 4u);
  ASSERT_GE(chapters.size(), 1u);
  ASSERT_LE(chapters.size(), entries.size());
  // Written chapters match their entries in order; the rest are later ones.
  for (std::size_t i = 0; i < chapters.size(); ++i)
    EXPECT_EQ(chapters[i]["header"], entries[i]) << i;
  EXPECT_GE(chapters[0]["pages"].size(), 10u);
  const std::regex shot("ch1_[0-9][0-9]\\.png");
  for (const platform::Value& page : chapters[0]["pages"]) {
    EXPECT_FALSE(page["text"].get<std::string>().empty());
    EXPECT_LE(page["images"].size(), game::kGuideMaxImages);
    for (const platform::Value& image : page["images"]) {
      const std::string src = image["src"].get<std::string>();
      EXPECT_TRUE(std::regex_match(src, shot)) << src;
      EXPECT_TRUE(game::GuideImageResource("assets/strategy_guide/screens/", src)) << src;
    }
  }
  const game::GuideModel model =
      game::BuildGuideModel(*tree, "assets/strategy_guide/screens/", log);
  EXPECT_EQ(model.toc[0].page, 1);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
