// The book of knowledge on the bonus chapter's scene data: the hint names
// an object of the open page, or the arrow toward the first page with
// objects left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/ho_scenes/levelext_scene_saves.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using Book = HoHoknowledge;

constexpr const char* kScene = "ho_hoknowledge";
constexpr const char* kWin = "win_hoknowledge";
constexpr const char* kRoom = "rm_hideout";

class BookOfKnowledgeTest : public testing::Test {
 protected:
  void EnterTheScene(const std::optional<Value>& found = std::nullopt,
                     const Value& fields = Value::object()) {
    rig.NewProfile();
    rig.Save(InTheBonusChapter({.room = kRoom, .win = kWin, .found = found, .fields = fields}));
    rig.Launch();
    texts.Watch(rig);
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  const Book* Scene() { return rig.world().FindAs<Book>(kScene); }
  void Turn(int arrow) {
    ASSERT_TRUE(rig.Click(Book::Arrow(arrow))) << arrow;
    EXPECT_FALSE(rig.InputFree());
    rig.Wait(0.7);
    EXPECT_TRUE(rig.InputFree());
  }
  std::string Counter() {
    const Value text = rig.scene().GetParam(Book::kCounter, "text");
    return text.is_string() ? text.get<std::string>() : std::string();
  }
  void ExpectPage(int p) {
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->CurrentPage(), p);
    for (int q = 1; q <= Book::kPages; ++q) {
      EXPECT_DOUBLE_EQ(rig.Alpha(Book::Page(q)), q == p ? 1.0 : 0.0) << q;
      for (const std::string& name : Book::PageObjects(q)) {
        if (rig.scene().Exists(Book::Object(name))) {
          EXPECT_EQ(rig.Input(Book::Object(name)), q == p) << name;
        }
      }
    }
    EXPECT_EQ(rig.Input(Book::Arrow(1)), p > 1);
    EXPECT_EQ(rig.Input(Book::Arrow(2)), p < Book::kPages);
    EXPECT_EQ(rig.scene().GetNum(Book::Arrow(1), Num::color_r), p > 1 ? 1.0 : 0.5);
  }

  LevelextSceneRig rig;
  ShownTexts texts;
};

// With the open page emptied the hint names the arrow toward the first page
// with objects left; with objects here it names one of them.
TEST_F(BookOfKnowledgeTest, TheHintNamesAnObjectHereOrTheArrowTowardTheFirstPageWithObjectsLeft) {
  struct Case {
    const char* what;
    std::vector<std::string> found;
    int page;
    std::string hinted;
  };
  const Case cases[] = {
      {"objects on page 1", {}, 1, "spr_hoknowledge_obj_"},
      {"page 1 empty, page 2 on", {"obj_1", "obj_3", "obj_4", "obj_5"}, 1, Book::Arrow(2)},
      {"page 3 empty, page 1 left", {"obj_9", "obj_10", "obj_11", "obj_12"}, 3, Book::Arrow(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelextSceneRig r;
    Value rows = Value::array();
    for (const std::string& item : c.found)
      rows.push_back({{"item", item}, {"object", Book::Object(item)}});
    r.NewProfile();
    r.Save(InTheBonusChapter({.room = kRoom, .win = kWin, .found = rows,
                              .fields = {{"current_page", c.page}}}));
    r.Launch();
    r.Enter(kScene);
    const std::vector<std::string> hint = r.Hint(kScene);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_TRUE(hint[0].starts_with(c.hinted)) << hint[0];
    EXPECT_TRUE(r.Input(hint[0])) << hint[0];
  }
}

}  // namespace
}  // namespace game::levelext
