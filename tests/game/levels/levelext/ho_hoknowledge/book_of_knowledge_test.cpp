// The book of knowledge played by clicks on the bonus chapter's scene data:
// all four pages turned both ways, the arrows off at the ends, each page's
// text once, the flowers counted down, to the reward; the saved page and
// flowers after a reload, the hint toward the first page with objects
// left, and damaged saved fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/levelext_scene_rig.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "support/platform/log_lines.h"

namespace game::levelext {
namespace {

using platform::Num;
using platform::Value;
using testing::Contains;
using testing::Not;
using Book = HoHoknowledge;
using Pages = KnowledgePages;

constexpr const char* kScene = "ho_hoknowledge";
constexpr const char* kWin = "win_hoknowledge";
constexpr const char* kRoom = "rm_hideout";
constexpr const char* kExit = "grm_hoknowledge_hideout";

// The book's frame at a page's rest pose: the functions follow each other
// in the book's 148 frames, 37 each.
int RestFrame(int page) { return page == 4 ? 3 * 37 + 36 : page * 37; }

// Each row pairs an item with its own object, the only pairing the book accepts. A row for obj_6
// stands for the whole flower item; the single flowers are saved apart, in flowers_found.
Value ItemRows(const std::vector<std::string>& items) {
  Value rows = Value::array();
  for (const std::string& item : items)
    rows.push_back(Value{{"item", item}, {"object", Book::Object(item)}});
  return rows;
}

class BookOfKnowledgeTest : public testing::Test {
 protected:
  // Extra saved fields, such as the current page, go in through fields; the empty default means a
  // book never opened. The texts are watched before the entry so that a line shown while entering
  // would be seen.
  void EnterTheScene(const std::optional<Value>& found = std::nullopt,
                     const Value& fields = Value::object()) {
    rig.NewProfile();
    rig.Save(testing_support::InTheBonusChapter(
        {.room = kRoom, .win = kWin, .found = found, .fields = fields}));
    rig.Launch();
    texts.Watch(rig);
    rig.Enter(kScene);
    ASSERT_EQ(rig.room().GetCurrent(), kScene);
  }
  // A hidden panel counts as empty here, so a check that an item is listed also proves that the
  // panel is on screen.
  std::vector<std::string> OnPanel() {
    std::vector<std::string> names;
    auto* panel = rig.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName);
    if (panel && panel->IsShown())
      for (const ItemPanelItem& item : panel->Items()) names.push_back(item.name);
    return names;
  }
  // A text that is missing or not a string becomes an empty string, which makes the comparison
  // with "x4" fail plainly instead of throwing.
  std::string Counter() {
    const Value text = rig.scene().GetParam(Book::kCounter, "text");
    return text.is_string() ? text.get<std::string>() : std::string();
  }
  void Find(const std::string& name) {
    ASSERT_TRUE(rig.Click(Book::Object(name))) << name;
    rig.Wait(0.2);
  }
  // The lock is seen at 0.3 s and must be gone at 0.7 s. The page is read before the click because
  // the failure message should name the page the turn started from.
  void Turn(int id) {
    const int from = Page();
    ASSERT_TRUE(rig.Click(Pages::Arrow(id))) << "arrow " << id << " on page " << from;
    rig.Wait(0.3);
    EXPECT_FALSE(rig.InputFree()) << "the page turns under the lock";
    rig.Wait(0.4);
    EXPECT_TRUE(rig.InputFree());
  }
  int Page() {
    // Without a book the answer is 0, which is no page: the pages run from 1 to 4, so a missing
    // scene can't pass for one of them.
    const auto* book = rig.world().FindAs<Book>(kScene);
    return book ? book->Page() : 0;
  }
  // What a page shows: its group alone, its unfound objects offered, the
  // book at its pose, the arrows off at the ends.
  void ExpectPage(int page, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Page(), page);
    const auto* book = rig.world().FindAs<Book>(kScene);
    ASSERT_NE(book, nullptr);
    for (int p = 1; p <= kBookPages; ++p) {
      EXPECT_DOUBLE_EQ(rig.Alpha(Pages::Group(p)), p == page ? 1.0 : 0.0) << p;
      for (const std::string& name : PageObjects(p)) {
        // A found object may already be removed from the scene, and then there is no input state
        // to ask for. One that is counted but still exists, for instance while it fades, must
        // refuse input even on its own page.
        if (!rig.scene().Exists(Book::Object(name))) continue;
        EXPECT_EQ(rig.Input(Book::Object(name)), p == page && !book->Counted(name)) << name;
      }
    }
    // Pages 1, 2 and 3 rest at frames 37, 74 and 111. The fourth would land on 148, one past the
    // last of the frames counted from 0, so it rests at 3 * 37 + 36 = 147.
    EXPECT_EQ(rig.scene().GetNum(Pages::kBook, Num::frame), RestFrame(page));
    EXPECT_EQ(rig.Input(Pages::Arrow(1)), page > 1);
    EXPECT_EQ(rig.Input(Pages::Arrow(2)), page < kBookPages);
    // An arrow that leads nowhere is dimmed to half as well as switched off, so colour and input
    // have to change together at both ends of the book.
    EXPECT_DOUBLE_EQ(rig.scene().GetNum(Pages::Arrow(1), Num::color_r), page > 1 ? 1.0 : 0.5);
    EXPECT_DOUBLE_EQ(rig.scene().GetNum(Pages::Arrow(2), Num::color_r),
                     page < kBookPages ? 1.0 : 0.5);
  }

  testing_support::LevelextSceneRig rig;
  testing_support::ShownTexts texts;
};

TEST_F(BookOfKnowledgeTest, PlayedThroughAllFourPagesBothWaysToTheCloakInTheInventory) {
  EnterTheScene();
  ExpectPage(1, "the first entry");
  // Sixteen things can be clicked but twelve are listed, since the four flowers share one panel
  // item with a counter.
  EXPECT_EQ(OnPanel().size(), 12u);
  EXPECT_EQ(Counter(), "x4");
  for (int p = 1; p <= kBookPages; ++p) EXPECT_FALSE(texts.Shown(Pages::PageText(p))) << p;

  for (const char* name : {"obj_1", "obj_3", "obj_4", "obj_5"}) Find(name);
  EXPECT_THAT(OnPanel(), Not(Contains(Book::PanelItem("obj_1"))));
  EXPECT_EQ(rig.Sounds("aud_hide_sfx"), 4);

  Turn(Pages::kNext);
  ExpectPage(2, "turned to the second page");
  EXPECT_EQ(rig.Sounds("aud_turn_page"), 1);
  EXPECT_EQ(texts.Count(Pages::PageText(2)), 1);
  // One flower is left behind on purpose: it keeps the item on the panel at x1 and lets the visit
  // to page 1 and back show that the count survives page turns.
  for (const char* flower : {"obj_6_1", "obj_6_3", "obj_6_4"}) Find(flower);
  EXPECT_EQ(Counter(), "x1");
  EXPECT_THAT(OnPanel(), Contains(Book::PanelItem(kFlowerItem)));
  // Only the four objects of the first page are finds so far. The flower item becomes a find with
  // its fourth flower.
  EXPECT_EQ(rig.Finds(kWin), 4) << "three flowers are no find of the item";
  Find("obj_7");
  Find("obj_8");

  // Back to the first page, which never has a text, and forward again.
  Turn(Pages::kPrevious);
  ExpectPage(1, "turned back");
  EXPECT_FALSE(texts.Shown(Pages::PageText(1)));
  Turn(Pages::kNext);
  ExpectPage(2, "the second page again");
  EXPECT_EQ(texts.Count(Pages::PageText(2)), 1) << "a page's text shows once";
  Find("obj_6_2");
  // The last flower brings the counter to x0 and takes the item off the panel in the same step.
  EXPECT_EQ(Counter(), "x0");
  EXPECT_THAT(OnPanel(), Not(Contains(Book::PanelItem(kFlowerItem))));

  Turn(Pages::kNext);
  ExpectPage(3, "the third page");
  EXPECT_EQ(texts.Count(Pages::PageText(3)), 1);
  for (const char* name : {"obj_9", "obj_10", "obj_11", "obj_12"}) Find(name);
  Turn(Pages::kNext);
  ExpectPage(4, "the last page");
  EXPECT_EQ(texts.Count(Pages::PageText(4)), 1);
  // The arrow is off on page 4, so the click itself has to fail; no turn is started and the page
  // stays.
  EXPECT_FALSE(rig.Click(Pages::Arrow(Pages::kNext))) << "no page after the last";
  // The only object of the last page and the only item still open, so this find ends the scene and
  // brings the win dialog.
  Find("obj_2");
  rig.CloseWinDialog();
  EXPECT_TRUE(rig.IsDone(kWin));
  EXPECT_THAT(rig.Items(), Contains("inv_materializationcloak"));
  EXPECT_EQ(rig.room().GetCurrent(), kRoom);
}

TEST_F(BookOfKnowledgeTest, LeavingAndComingBackKeepsThePageItsTextShownAndTheFlowers) {
  EnterTheScene();
  Turn(Pages::kNext);
  Find("obj_6_2");
  ASSERT_TRUE(rig.EnterThrough(kExit));
  ASSERT_EQ(rig.room().GetCurrent(), kRoom);
  rig.Enter(kScene);
  ExpectPage(2, "back in the book");
  // The texts are not cleared between the visits, so a count of 1 covers both: coming back to page
  // 2 must not show its text again.
  EXPECT_EQ(texts.Count(Pages::PageText(2)), 1);
  EXPECT_FALSE(rig.scene().Exists(Book::Object("obj_6_2")));
  EXPECT_EQ(Counter(), "x3");
}

TEST_F(BookOfKnowledgeTest, AReloadOpensTheBookAtTheSavedPageWithTheFoundObjectsGone) {
  struct Case {
    const char* what;
    int page;
    std::vector<std::string> items;
    // Kept apart from items because flowers found one by one are saved before the flower item
    // itself is complete.
    std::vector<std::string> flowers;
    const char* counter;
  };
  // The counter is four less the saved flowers: three give x1, none gives x4, all give x0. Only
  // the row with all four also lists obj_6 among the items, as the two must agree.
  const Case cases[] = {
      {"the last page, three flowers",
       4,
       {"obj_1", "obj_7"},
       {"obj_6_1", "obj_6_2", "obj_6_4"},
       "x1"},
      {"the second page, nothing found", 2, {}, {}, "x4"},
      {"the third page, every flower",
       3,
       {"obj_6"},
       {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4"},
       "x0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LevelextSceneRig r;
    testing_support::ShownTexts shown;
    r.NewProfile();
    Value flowers = Value::array();
    for (const std::string& f : c.flowers) flowers.push_back(f);
    // Every flag says that the page's text has not been shown yet. Even so, no text may appear on
    // entry, checked at the end of the loop: opening the book at a saved page is not a turn.
    const Value fields = {{"current_page", c.page},
                          {"is_show_bbt", Value::array({false, false, false, false})},
                          {"flowers_found", flowers}};
    r.Save(testing_support::InTheBonusChapter(
        {.room = kRoom, .win = kWin, .found = ItemRows(c.items), .fields = fields}));
    r.Launch();
    shown.Watch(r);
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene);
    const auto* book = r.world().FindAs<Book>(kScene);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Page(), c.page);
    EXPECT_EQ(r.scene().GetNum(Pages::kBook, Num::frame), RestFrame(c.page));
    for (int p = 1; p <= kBookPages; ++p) {
      EXPECT_DOUBLE_EQ(r.Alpha(Pages::Group(p)), p == c.page ? 1.0 : 0.0) << p;
      for (const std::string& name : PageObjects(p)) {
        // An object is gone if either list names it. Flowers are looked up in the flower list,
        // since obj_6 itself is no object on a page.
        const bool gone = std::find(c.items.begin(), c.items.end(), name) != c.items.end() ||
                          std::find(c.flowers.begin(), c.flowers.end(), name) != c.flowers.end();
        EXPECT_EQ(r.scene().Exists(Book::Object(name)), !gone) << name;
        if (!gone) {
          // The remaining objects of closed pages still exist but must not be reachable, or they
          // could be clicked through the open page.
          EXPECT_EQ(r.Reachable(Book::Object(name)), p == c.page) << name;
        }
      }
    }
    const Value text = r.scene().GetParam(Book::kCounter, "text");
    EXPECT_EQ(text, Value(c.counter));
    for (int p = 1; p <= kBookPages; ++p) EXPECT_FALSE(shown.Shown(Pages::PageText(p))) << p;
    EXPECT_TRUE(r.InputFree());
  }
}

TEST_F(BookOfKnowledgeTest, TheHintPointsAtTheOpenPageOrTheArrowTowardTheFirstPageWithObjectsLeft) {
  struct Case {
    const char* what;
    int page;
    std::vector<std::string> items;
    std::vector<std::string> want;  // empty: one object of the open page
  };
  // The sets grow page by page, so each case can say which pages are done. Page 2 enters as obj_6,
  // obj_7 and obj_8, with obj_6 standing for all its flowers.
  const std::vector<std::string> page1 = {"obj_1", "obj_3", "obj_4", "obj_5"};
  const std::vector<std::string> page3 = {"obj_9", "obj_10", "obj_11", "obj_12"};
  std::vector<std::string> pages12 = page1;
  pages12.insert(pages12.end(), {"obj_6", "obj_7", "obj_8"});
  std::vector<std::string> pages123 = pages12;
  pages123.insert(pages123.end(), page3.begin(), page3.end());
  // The open page comes first: with nothing found, page 3 offers its own objects although pages 1
  // and 2 have some too. Once it is done, the search starts from page 1, so the arrow points back
  // even though page 4 also has an object left. From page 1 the arrow leads one page at a time
  // toward page 3 or 4.
  const Case cases[] = {
      {"objects left on the open page", 3, {}, {}},
      {"the third page done, the first not", 3, page3, {Pages::Arrow(Pages::kPrevious)}},
      {"the first page done, the last not", 1, pages123, {Pages::Arrow(Pages::kNext)}},
      {"the first two done, on the first", 1, pages12, {Pages::Arrow(Pages::kNext)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LevelextSceneRig r;
    r.NewProfile();
    Value flowers = Value::array();
    // A saved flower item needs its four flowers beside it; without them the save counts as
    // damaged and would be repaired, which is another test's subject.
    if (std::find(c.items.begin(), c.items.end(), "obj_6") != c.items.end())
      for (const std::string& f : FlowerNames()) flowers.push_back(f);
    r.Save(testing_support::InTheBonusChapter(
        {.room = kRoom,
         .win = kWin,
         .found = ItemRows(c.items),
         .fields = {{"current_page", c.page}, {"flowers_found", flowers}}}));
    r.Launch();
    r.Enter(kScene);
    // Several draws are made because an object hint may name a different object each time, while
    // an arrow hint has to be the same in all ten.
    for (int draw = 0; draw < 10; ++draw) {
      const std::vector<std::string> hint = r.Hint(kScene);
      if (!c.want.empty()) {
        EXPECT_EQ(hint, c.want);
        continue;
      }
      ASSERT_EQ(hint.size(), 1u);
      // Reachable is enough to prove the page: objects of closed pages cannot be reached, so a
      // hint to one of them would fail here.
      EXPECT_TRUE(r.Reachable(hint[0])) << hint[0];
    }
  }
}

// Each damaged field falls back by itself: a bad page means page 1, a bad flower list means no
// flowers, and the valid parts beside them are kept. Every row must also leave a trace and an
// entry without a lock.
TEST_F(BookOfKnowledgeTest, DamagedSavedFieldsAreTracedAndTheValidStateRestored) {
  struct Case {
    const char* what;
    Value fields;
    Value found;
    int page;
    std::vector<std::string> flowers_gone;
    bool flower_item_found;
    // A substring that must appear in the log at least once: the field's name or a part of the
    // message.
    const char* trace;
  };
  const Value none = Value::array();
  // The page 4294967298 is 2^32 + 2, which would turn into a valid page 2 if it were cut to 32
  // bits before the range check. Where only the flags are bad, page 2 is kept. Of the four flower
  // entries just the first is good, so one flower is gone. If item and flowers disagree, the
  // flower item counts as found and all four flowers go, whichever of the two was saved.
  const Case cases[] = {
      {"a page that is text", {{"current_page", "3"}}, none, 1, {}, false, "current_page"},
      {"a page past the book", {{"current_page", 5}}, none, 1, {}, false, "current_page"},
      {"a page that is no whole number",
       {{"current_page", 2.5}},
       none,
       1,
       {},
       false,
       "current_page"},
      {"a page far past the book",
       {{"current_page", 4294967298LL}},
       none,
       1,
       {},
       false,
       "current_page"},
      {"flags that are no list",
       {{"current_page", 2}, {"is_show_bbt", true}},
       none,
       2,
       {},
       false,
       "is_show_bbt"},
      {"three flags",
       {{"is_show_bbt", Value::array({false, true, true})}},
       none,
       1,
       {},
       false,
       "is_show_bbt"},
      {"a flag that is no boolean",
       {{"is_show_bbt", Value::array({false, 1, true, true})}},
       none,
       1,
       {},
       false,
       "is_show_bbt"},
      {"twenty thousand flags",
       {{"is_show_bbt", Value(std::vector<bool>(20'000, false))}},
       none,
       1,
       {},
       false,
       "is_show_bbt"},
      {"flowers that are no list",
       {{"flowers_found", "obj_6_1"}},
       none,
       1,
       {},
       false,
       "flowers_found"},
      {"an unknown and a repeated flower",
       {{"flowers_found", Value::array({"obj_6_2", "obj_7", "obj_6_2", 3})}},
       none,
       1,
       {"obj_6_2"},
       false,
       "dropped"},
      {"the flower item without its flowers",
       {{"flowers_found", Value::array({"obj_6_1"})}},
       ItemRows({"obj_6"}),
       1,
       {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4"},
       true,
       "fewer than four flowers"},
      {"four flowers without the flower item",
       {{"flowers_found", Value::array({"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4"})}},
       none,
       1,
       {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4"},
       true,
       "without the flower item"},
      {"a find naming another object",
       Value::object(),
       Value::array({Value{{"item", "obj_3"}, {"object", Book::Object("obj_9")}}}),
       1,
       {},
       false,
       "not its own object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LevelextSceneRig r;
    testing_support::ShownTexts shown;
    r.NewProfile();
    r.Save(testing_support::InTheBonusChapter(
        {.room = kRoom, .win = kWin, .found = c.found, .fields = c.fields}));
    r.Launch();
    shown.Watch(r);
    r.Enter(kScene);
    ASSERT_EQ(r.room().GetCurrent(), kScene);
    EXPECT_GE(r.LogCount(c.trace), 1);
    // A value far longer than a line is quoted cut.
    EXPECT_LE(test_support::LongestLogLine(r.platform().log()), platform::kMaxTraceLineChars);
    const auto* book = r.world().FindAs<Book>(kScene);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Page(), c.page);
    for (const std::string& flower : FlowerNames()) {
      const bool gone =
          std::find(c.flowers_gone.begin(), c.flowers_gone.end(), flower) != c.flowers_gone.end();
      EXPECT_EQ(r.scene().Exists(Book::Object(flower)), !gone) << flower;
    }
    // Both ends of the mismatched find are checked: neither the item it names, obj_3, nor the
    // object it points at, obj_9, may be removed.
    EXPECT_TRUE(r.scene().Exists(Book::Object("obj_3")));
    EXPECT_TRUE(r.scene().Exists(Book::Object("obj_9")));
    std::vector<std::string> panel;
    if (auto* p = r.world().FindAs<ItemPanelWidget>(ItemPanelWidget::kName))
      for (const ItemPanelItem& item : p->Items()) panel.push_back(item.name);
    // The flower item has to be missing from the panel exactly when it counts as found. In the
    // other rows it must be listed, so an empty or absent panel fails there.
    EXPECT_EQ(std::find(panel.begin(), panel.end(), Book::PanelItem(kFlowerItem)) == panel.end(),
              c.flower_item_found);
    EXPECT_TRUE(r.InputFree());
  }
}

}  // namespace
}  // namespace game::levelext
