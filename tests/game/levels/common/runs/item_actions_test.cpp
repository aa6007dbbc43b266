// The scene-data actions of inventory items: "UseItem" tries its
// [module, use] pairs in order through the rules layer until one takes the
// item, skipping a missing module or use with a trace line.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/protocols.h"
#include "support/chapter/chapter_rig.h"

namespace game {
namespace {

using platform::Value;
using ::testing::ElementsAre;

// Uses that journal their call and answer as told.
class Answering : public SceneModule {
 public:
  Answering(std::vector<std::string>& journal) : SceneModule("rm_uses") {
    for (const auto& [use, answer] : {std::pair{"use_no", false}, {"use_yes", true}})
      DefinePredicate(use, [&journal, use = std::string(use), answer = answer](const Value&) {
        journal.push_back(use);
        return answer;
      });
    DefineOperation("use_plain", [&journal](const Value&) { journal.push_back("plain"); });
  }
};

TEST(ItemActionsTest, UseItemTriesItsPairsInOrderAndSkipsMissingOnes) {
  testing_support::ChapterRig rig{testing_support::FixtureChapterSetup()};
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  std::vector<std::string> journal;
  rig.platform().modules().Register("tests/item_actions/rm_uses",
                                    [&journal] { return std::make_unique<Answering>(journal); });
  rig.Run([&] { rig.world().LoadModule("tests/item_actions/rm_uses"); });
  const Value pairs =
      Value::array({Value::array({"rm_nowhere", "use_yes"}), Value::array({"rm_uses", "use_plain"}),
                    Value("rm_uses"), Value::array({"rm_uses", "use_no"}),
                    Value::array({"rm_uses", "use_yes"}), Value::array({"rm_uses", "use_no"})});
  rig.Run([&] { rig.platform().actions().Run("UseItem", pairs, Value::object()); });
  // A void operation is no use: it is not called.
  EXPECT_THAT(journal, ElementsAre("use_no", "use_yes"));
  EXPECT_EQ(rig.LogCount("UseItem: no use 'use_yes' of module 'rm_nowhere'"), 1);
  EXPECT_EQ(rig.LogCount("UseItem: no use 'use_plain' of module 'rm_uses'"), 1);
  EXPECT_EQ(rig.LogCount("UseItem: not a [module, use] pair"), 1);
}

TEST(ItemActionsTest, NamedPredicatesAnswerAndAbsentOnesSayNothing) {
  std::vector<std::string> journal;
  Answering module(journal);
  EXPECT_TRUE(module.HasPredicate("use_yes"));
  EXPECT_EQ(module.CallPredicate("use_yes"), true);
  EXPECT_EQ(module.CallPredicate("use_no"), false);
  EXPECT_EQ(module.CallPredicate("use_plain"), std::nullopt);
  EXPECT_FALSE(module.HasPredicate("use_plain"));
  EXPECT_TRUE(module.HasOperation("use_plain"));
}

}  // namespace
}  // namespace game
