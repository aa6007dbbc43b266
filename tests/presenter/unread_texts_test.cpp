// What the frame records of its texts and solid shapes finds the texts a
// person cannot read: one under a box drawn after it, one set on another,
// one whose letters run past its box under a box beside it; a text on the
// shape it is drawn over, or beside a box, reads.
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/window/covered_texts.h"
#include "support/window/fixture_picture.h"

namespace presenter {
namespace {

using testing_support::UnreadText;

class UnreadTextsTest : public testing_support::FixturePicture {
 protected:
  UnreadTextsTest() : FixturePicture("levels/fixture/rm_unread/scene.json") {}
};

TEST_F(UnreadTextsTest, TextsUnderALaterBoxOrOnAnotherTextAreFoundAndNoOthers) {
  ASSERT_TRUE(loaded);
  Render();
  const platform::Object* root = p->scene().Find("rm_unread");
  ASSERT_TRUE(root);
  const std::set<UnreadText> unread =
      testing_support::UnreadTextsUnder(*view->Scene(), p->scene(), *root);
  EXPECT_THAT(unread, ::testing::UnorderedElementsAre(
                          UnreadText{"txt_unread_under", "spr_unread_box", false},
                          UnreadText{"txt_unread_first", "txt_unread_second", true},
                          UnreadText{"txt_unread_second", "txt_unread_first", true},
                          UnreadText{"txt_unread_long", "spr_unread_beside", false}));
}

// The shapes are recorded in drawing order, after what they are drawn over.
TEST_F(UnreadTextsTest, TheFrameRecordsItsSolidShapesInDrawingOrder) {
  ASSERT_TRUE(loaded);
  Render();
  std::size_t paper = 0, on_paper = 0;
  for (const ShownShape& s : view->Scene()->Shapes())
    if (s.object == "spr_unread_paper") paper = s.order;
  for (const ShownWord& w : view->Scene()->Words())
    if (w.object == "txt_unread_on_paper") on_paper = w.order;
  EXPECT_GT(paper, 0u);
  EXPECT_GT(on_paper, paper);
}

}  // namespace
}  // namespace presenter
