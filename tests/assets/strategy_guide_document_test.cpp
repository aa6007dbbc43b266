// The shipped strategy guide: it parses, the contents name the chapters in
// order (chapters not written yet come after the written ones) and lead to
// each chapter's first page, and every written chapter has its walkthrough
// with screenshot names the guide takes, numbered in reading order.
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "platform/guide_reader.h"

namespace {

constexpr const char* kGuideDocument = "assets/strategy_guide/guide_en.xml";
constexpr const char* kGuideScreens = "assets/strategy_guide/screens/";

std::optional<platform::Value> ShippedGuide(platform::Log& log) {
  return platform::ReadGuide(HOG_SOURCE_ASSETS, kGuideDocument, log);
}

TEST(StrategyGuideDocument, ContentsOfFourChaptersLeadToTheWrittenOnes) {
  platform::Log log;
  const auto tree = ShippedGuide(log);
  ASSERT_TRUE(tree) << (log.Lines().empty() ? "" : log.Lines()[0]);
  const platform::Value& entries = (*tree)["toc"]["chapters"];
  const platform::Value& chapters = (*tree)["chapters"];
  ASSERT_EQ(entries.size(), 4u);
  ASSERT_GE(chapters.size(), 2u);
  ASSERT_LE(chapters.size(), entries.size());
  const game::GuideModel model = game::BuildGuideModel(*tree, kGuideScreens, log);
  ASSERT_EQ(model.toc.size(), entries.size());
  // Written chapters match their entries in order; the rest are later ones.
  int first_page = 1;
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    EXPECT_EQ(chapters[i]["header"], entries[i]) << i;
    EXPECT_EQ(model.toc[i].page, first_page) << i;
    first_page += static_cast<int>(chapters[i]["pages"].size());
  }
  EXPECT_TRUE(log.Lines().empty());
}

struct WrittenChapter {
  std::size_t index;  // in the document
  int number;         // in the shots' names
};

class StrategyGuideChapter : public testing::TestWithParam<WrittenChapter> {};

TEST_P(StrategyGuideChapter, HasItsWalkthroughWithShotsInReadingOrder) {
  platform::Log log;
  const auto tree = ShippedGuide(log);
  ASSERT_TRUE(tree);
  const platform::Value& chapters = (*tree)["chapters"];
  ASSERT_LT(GetParam().index, chapters.size());
  const platform::Value& pages = chapters[GetParam().index]["pages"];
  EXPECT_GE(pages.size(), 10u);
  const std::regex shot(fmt::format("ch{}_([0-9][0-9])\\.png", GetParam().number));
  int expected = 1;
  for (const platform::Value& page : pages) {
    EXPECT_FALSE(page["text"].get<std::string>().empty());
    EXPECT_LE(page["images"].size(), game::kGuideMaxImages);
    for (const platform::Value& image : page["images"]) {
      const std::string src = image["src"].get<std::string>();
      std::smatch number;
      EXPECT_TRUE(std::regex_match(src, number, shot)) << src;
      if (number.size() == 2) {
        EXPECT_EQ(std::stoi(number[1].str()), expected) << src;
      }
      ++expected;
      EXPECT_TRUE(game::GuideImageResource(kGuideScreens, src)) << src;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StrategyGuideChapter,
                         testing::Values(WrittenChapter{0, 1}, WrittenChapter{1, 2},
                                         WrittenChapter{2, 3}, WrittenChapter{3, 4}),
                         [](const testing::TestParamInfo<WrittenChapter>& info) {
                           return fmt::format("Chapter{}", info.param.number);
                         });

}  // namespace
