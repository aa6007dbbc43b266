// The strategy guide on the game's own layouts: contents, leafing, page
// layout, close-up, saved page, what it stops while open, the back key, a
// chapter switch, the document names it tries and the phone's reports.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_strategy_guide/page_content_data.h"
#include "game/levels/common/services/delayed_calls.h"
#include "platform/notices.h"
#include "support/framework/guide_rig.h"

namespace {

using platform::Num;
using testing_support::GuideRig;
namespace objects = game::guide_objects;

// A page for each count of images 0 to 6, in a chapter "A"; the contents
// name "A", a chapter not written and the chapter "B" of one page.
std::string LayoutDocument() {
  // Page n + 1 holds n images, so seven pages come out and a page's number is one more than its
  // image count: page 6 has five.
  std::string pages;
  for (int n = 0; n <= 6; ++n) {
    pages += fmt::format("<page><item>page {}</item><item>second</item>", n + 1);
    // An image is named by its page and its place on that page, both counted from 1: the fifth on
    // page 6 is p6_5.png. The tests below rebuild these names, so the pattern must stay the same
    // in both places.
    for (int i = 1; i <= n; ++i) pages += fmt::format("<image src='p{}_{}.png'/>", n + 1, i);
    pages += "</page>";
  }
  // Chapter A's seven pages and B's one make the 8 in counts such as "3/8", with B on page 8. The
  // contents have four rows; the last repeats "A" and leads to the empty page, not back to page 1.
  return "<guide><toc header='Contents'><entry>A</entry><entry>Later</entry><entry>B</entry>"
         "<entry>A</entry></toc><chapter header='A'>" +
         pages + "</chapter><chapter header='B'><page><item>b</item></page></chapter></guide>";
}

class StrategyGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture stops short of opening the guide, so a test can still change the scene or the
    // hubs first, as the missing row test does.
    rig_.Document("guide_en.xml", LayoutDocument());
    rig_.Start();
  }
  game::StrategyGuideWidget& Guide() { return rig_.guide(); }
  // Names the panel on show by the part of its object name after the last underscore: "toc",
  // "page" or "empty". A panel counts once it is visible and its alp is exactly 1, so a panel in
  // mid-fade is passed over and "none" comes back if no other qualifies.
  std::string Shown() {
    for (std::string_view panel : {objects::kToc, objects::kPage, objects::kEmpty})
      if (rig_.Num(panel, Num::visible) != 0.0 && rig_.Num(panel, Num::alp) == 1.0)
        return std::string(panel.substr(panel.rfind('_') + 1));
    return "none";
  }
  GuideRig rig_;
};

TEST_F(StrategyGuideTest, OpensOnTheContentsWithRowsStackedPastAMissingRow) {
  // Read before opening, because opening places the rows again; row 1 has to come out where the
  // layout had it.
  const double layout_y = rig_.Num(objects::TocRow(1), Num::pos_y);
  rig_.scene().Delete(objects::TocRow(2));
  rig_.Open(-1);
  EXPECT_TRUE(Guide().isActive());
  EXPECT_EQ(Shown(), "toc");
  EXPECT_EQ(rig_.Text(objects::kTitle), "Contents");
  EXPECT_EQ(rig_.Num(objects::kTitle, Num::raw_text), 1.0);
  EXPECT_EQ(rig_.Text(objects::kCount), "");
  EXPECT_EQ(rig_.LogCount("[ interface.ERROR ][ int_strategy_guide ] Object < "
                          "obj_int_strategy_guide_toc_chapter_2 > missing!"),
            1);
  // Heights are measured as drawn, so the expected positions follow the font and the text instead
  // of fixed numbers.
  auto height = [&](int row) {
    return rig_.scene().DrawnSize(*rig_.scene().Find(objects::TocRowText(row))).y;
  };
  const double y1 = rig_.Num(objects::TocRow(1), Num::pos_y);
  const double y3 = rig_.Num(objects::TocRow(3), Num::pos_y);
  const double y4 = rig_.Num(objects::TocRow(4), Num::pos_y);
  EXPECT_DOUBLE_EQ(y1, layout_y);
  // Row 3 stacks straight on row 1, with no space kept for the deleted row 2. Each neighbour adds
  // 0.4 of its drawn height and the gap is 6: two rows 40 high would sit 16 + 16 + 6 = 38 apart.
  EXPECT_DOUBLE_EQ(y3, y1 + 0.4 * height(1) + 0.4 * height(3) + 6);
  EXPECT_DOUBLE_EQ(y4, y3 + 0.4 * height(3) + 0.4 * height(4) + 6);
  EXPECT_EQ(rig_.Text(objects::TocRowText(3)), "B");
  EXPECT_EQ(rig_.Num(objects::TocRowText(3), Num::raw_text), 1.0);
  const platform::Vec2 size = rig_.scene().DrawnSize(*rig_.scene().Find(objects::TocRowText(3)));
  // The click area is cut from the drawn words: it starts half their width to the left of the
  // row's position, and its height is 0.8 of theirs, twice the 0.4 used for stacking.
  EXPECT_DOUBLE_EQ(rig_.Num(objects::TocRow(3), Num::inputrect_x), -0.5 * size.x);
  EXPECT_DOUBLE_EQ(rig_.Num(objects::TocRow(3), Num::inputrect_h), 0.8 * size.y);
  // Four entries leave the rows from 5 on without a line. They must refuse input as well as be
  // hidden.
  for (int row = 5; row <= objects::kTocRows; ++row) {
    EXPECT_EQ(rig_.Num(objects::TocRow(row), Num::visible), 0.0) << row;
    EXPECT_EQ(rig_.Num(objects::TocRow(row), Num::input), 0.0) << row;
  }
  EXPECT_EQ(rig_.world().record().strategy_guide_page, -1);
}

TEST_F(StrategyGuideTest, ButtonsAndRowsLeadAsTheNavigationTableSays) {
  rig_.Open(-1);
  struct Step {
    std::string click;
    int page;
    std::string panel, title, count;
  };
  // The steps are one walk, each starting where the last one ended, so their order matters. The
  // contents (-1) sit between page 8 and page 1: Prev from there gives 8 and Next gives 1. Page 0
  // is the empty page, from which both arrows lead to the contents. Row 2 has no chapter and row 4
  // repeats a name, and both land on page 0.
  const std::vector<Step> steps = {
      {std::string(objects::kPrev), 8, "page", "B", "8/8"},
      {std::string(objects::kNext), -1, "toc", "Contents", ""},
      {std::string(objects::kNext), 1, "page", "A", "1/8"},
      {std::string(objects::kPrev), -1, "toc", "Contents", ""},
      {objects::TocRow(2), 0, "empty", "", "0/8"},
      {std::string(objects::kNext), -1, "toc", "Contents", ""},
      {objects::TocRow(3), 8, "page", "B", "8/8"},
      {std::string(objects::kNext), -1, "toc", "Contents", ""},
      {objects::TocRow(4), 0, "empty", "", "0/8"},
      {std::string(objects::kNext), -1, "toc", "Contents", ""},
      {objects::TocRow(1), 1, "page", "A", "1/8"},
      {std::string(objects::kNext), 2, "page", "A", "2/8"},
      {std::string(objects::kTocButton), -1, "toc", "Contents", ""},
      {objects::TocRow(2), 0, "empty", "", "0/8"},
      {std::string(objects::kPrev), -1, "toc", "Contents", ""},
  };
  for (const Step& s : steps) {
    // A failed click ends the test, since the later steps would start from the wrong page.
    ASSERT_TRUE(rig_.Click(s.click)) << s.click;
    EXPECT_EQ(Guide().CurrentPage(), s.page) << s.click;
    EXPECT_EQ(Shown(), s.panel) << s.click;
    EXPECT_EQ(rig_.Text(objects::kTitle), s.title) << s.click;
    EXPECT_EQ(rig_.Text(objects::kCount), s.count) << s.click;
    // The record follows every step at once, -1 and 0 included, without waiting for the guide to
    // close.
    EXPECT_EQ(rig_.world().record().strategy_guide_page, s.page) << s.click;
  }
  ASSERT_TRUE(rig_.Click(objects::kClose));
  rig_.Wait(0.3);
  EXPECT_FALSE(Guide().isActive());
  // Holds in two cases: the root object is gone, or it still exists but no longer hangs on the
  // hud's hub.
  EXPECT_FALSE(rig_.scene().Exists(objects::kRoot) &&
               rig_.scene().ParentName(objects::kRoot) == rig_.hud().originhub);
}

TEST_F(StrategyGuideTest, AContentsLineTakesAClickOnItsWordsAsDrawn) {
  rig_.Open(-1);
  // Measured once, while the contents are drawn. The second round can reuse it because the
  // contents button brings the same rows back.
  const platform::Rect words = rig_.scene().DrawnBounds(*rig_.scene().Find(objects::TocRowText(3)));
  ASSERT_GT(words.h, 0.0);
  // Its middle and low on its letters, as a person points at a line.
  for (const double down : {0.5, 0.8}) {
    SCOPED_TRACE(down);
    ASSERT_TRUE(rig_.Click(std::string(objects::kTocButton)));
    // The click goes to a screen position and names no object, so the row's own click area has to
    // catch it. For words 50 high, 0.8 is a point 40 below their top, 15 below the middle.
    rig_.platform().Click(words.x + words.w / 2, words.y + down * words.h);
    rig_.Wait(1.0);
    EXPECT_EQ(Guide().CurrentPage(), 8);
    EXPECT_EQ(Shown(), "page");
  }
}

TEST_F(StrategyGuideTest, LaysOutPagesOfZeroToSixImages) {
  rig_.Open(1);
  for (int n = 0; n <= 6; ++n) {
    // Page 1, with no images, is already open on the first pass; after that each Next brings a
    // page with one image more.
    if (n > 0) {
      ASSERT_TRUE(rig_.Click(objects::kNext));
    }
    ASSERT_EQ(Guide().CurrentPage(), n + 1);
    EXPECT_EQ(rig_.Text(objects::kPageText), fmt::format("- page {}\n- second", n + 1));
    EXPECT_EQ(rig_.Num(objects::kPageText, Num::raw_text), 1.0);
    // The expected places are looked up by image count, so this checks that the widget picks the
    // row for n images. Changing the numbers in that table does not fail the test.
    const game::PageContentRow layout = game::PageContentData(static_cast<std::size_t>(n));
    for (int i = 1; i <= objects::kSlots; ++i) {
      const std::string slot = objects::Slot(i);
      // Slots count from 1 but layout.slots from 0. On the page with two images, slots 1 and 2 are
      // on and the others must be off in all three ways, or an empty slot could still take a
      // click.
      const bool used = i <= n;
      EXPECT_EQ(rig_.Num(slot, Num::visible), used ? 1.0 : 0.0) << n << " images, slot " << i;
      EXPECT_EQ(rig_.Num(slot, Num::active), used ? 1.0 : 0.0) << n << " images, slot " << i;
      EXPECT_EQ(rig_.Num(slot, Num::input), used ? 1.0 : 0.0) << n << " images, slot " << i;
      if (!used) continue;
      const platform::Vec2 at = layout.slots[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(rig_.Num(slot, Num::pos_x), at.x) << n << " images, slot " << i;
      EXPECT_EQ(rig_.Num(slot, Num::pos_y), at.y) << n << " images, slot " << i;
      // The sprite's resource gains the folder and loses the extension: p6_5.png is found as
      // assets/strategy_guide/screens/p6_5.
      EXPECT_EQ(rig_.scene().Find(objects::SlotSprite(i))->Get(platform::Str::res),
                fmt::format("assets/strategy_guide/screens/p{}_{}", n + 1, i));
    }
  }
}

TEST_F(StrategyGuideTest, CloseUpFliesFromItsSlotAndBack) {
  rig_.Open(6);  // five images
  // The place is asked for in the layer the close-up will hang on, so it can be compared with the
  // window's own position after the flight back.
  const auto slot = rig_.scene().PlacementIn(objects::Slot(5), game::WindowWidget::kLayer);
  ASSERT_TRUE(slot);
  EXPECT_DOUBLE_EQ(slot->x, 512 + 140);
  ASSERT_TRUE(rig_.platform().Click(objects::Slot(5)));
  // The window is on the layer as soon as the click is handled, before any time has passed for the
  // flight.
  EXPECT_EQ(rig_.scene().ParentName(objects::kImageWindow), game::WindowWidget::kLayer);
  EXPECT_EQ(rig_.scene().Find(objects::kImage)->Get(platform::Str::res),
            "assets/strategy_guide/screens/p6_5");
  // Long enough for the flight to end at (512, 384), which is 140 to the left of where it began.
  rig_.Wait(0.35);
  EXPECT_NEAR(rig_.Num(objects::kImageWindow, Num::pos_x), 512, 1e-6);
  EXPECT_NEAR(rig_.Num(objects::kImageWindow, Num::pos_y), 384, 1e-6);
  ASSERT_TRUE(rig_.platform().Click(objects::kImageWindow));
  rig_.Wait(0.31);
  EXPECT_NEAR(rig_.Num(objects::kImageWindow, Num::pos_x), slot->x, 1e-6);
  EXPECT_NEAR(rig_.Num(objects::kImageWindow, Num::pos_y), slot->y, 1e-6);
  // Once back at its slot the window has left the layer, while the guide under it stays open.
  EXPECT_NE(rig_.scene().ParentName(objects::kImageWindow), game::WindowWidget::kLayer);
  EXPECT_TRUE(Guide().isActive());
}

TEST_F(StrategyGuideTest, ReopensAtTheSavedPageAfterARestart) {
  rig_.Open(-1);
  ASSERT_TRUE(rig_.Click(objects::kNext));
  ASSERT_TRUE(rig_.Click(objects::kNext));
  ASSERT_TRUE(rig_.Click(objects::kNext));
  ASSERT_TRUE(rig_.Click(objects::kClose));
  rig_.Wait(0.7);
  // Reopened in the same world, then in the next run once the profile was saved.
  rig_.Open(rig_.world().record().strategy_guide_page.value_or(-1));
  // Here the test itself passed in the recorded page; after the restart below, the guide has to
  // find it.
  EXPECT_EQ(rig_.Text(objects::kCount), "3/8");
  // The order matters: the page must be in the saved profile before the restart drops the running
  // world.
  rig_.Save();
  rig_.Restart();
  rig_.Start();
  // No page is named, so page 3 can come only from the saved record.
  rig_.platform().Dispatch([&] { rig_.hud().StrategyGuideShow(std::nullopt); });
  rig_.Wait(0.7);
  EXPECT_EQ(Guide().CurrentPage(), 3);
  EXPECT_EQ(rig_.Text(objects::kCount), "3/8");
  EXPECT_EQ(Shown(), "page");
}

TEST_F(StrategyGuideTest, StopsTheRoomAndTheSharedTimerWhileOpen) {
  rig_.scene().Create(platform::ObjectKind::Obj, "rm_test", platform::roots::kLevel);
  rig_.scene().Create(platform::ObjectKind::Timer, game::DelayedCalls::kSharedTimer,
                      platform::roots::kLevel);
  // The hub is replaced so that the bare object counts as the current room, which the guide then
  // switches off.
  rig_.world().hubs().common.GetCurrentRoom = [] { return std::optional<std::string>("rm_test"); };
  // Open does not go through the guide's button, so the test switches the timer off itself. What
  // is checked is that closing turns it on again.
  rig_.scene().SetNum(game::DelayedCalls::kSharedTimer, Num::active, 0.0);  // the button's click
  rig_.Open(-1);
  EXPECT_EQ(rig_.Num("rm_test", Num::active), 0.0);
  EXPECT_EQ(rig_.hud().GetIntShown(), std::optional<std::string>("int_strategy_guide"));
  ASSERT_TRUE(rig_.Click(objects::kClose));
  // Closing gives things back in two stages: the room and the shown-widget name with the click,
  // the shared timer once the fade is over.
  EXPECT_EQ(rig_.Num("rm_test", Num::active), 1.0);
  EXPECT_FALSE(rig_.hud().GetIntShown());
  EXPECT_EQ(rig_.Num(game::DelayedCalls::kSharedTimer, Num::active), 0.0);  // until the fade ends
  rig_.Wait(0.2);
  EXPECT_EQ(rig_.Num(game::DelayedCalls::kSharedTimer, Num::active), 1.0);
  EXPECT_EQ(rig_.Num(objects::kRoot, Num::visible), 0.0);
  EXPECT_EQ(rig_.platform().bridge().Count("unloadGraphics"), 0u);  // a desktop
}

TEST_F(StrategyGuideTest, BackKeyClosesAnOpenGuide) {
  auto* window = rig_.world().FindAs<game::WindowWidget>(game::WindowWidget::kName);
  ASSERT_NE(window, nullptr);
  rig_.world().game().room_names = {"rm_test"};
  EXPECT_EQ(window->GetIntShown(std::nullopt), std::optional<bool>(false));
  rig_.Open(2);
  // Asking is also acting: for an open guide the call answers true and closes it, so the guide is
  // inactive on the next line without a wait. Asked again on a closed guide, it answers false.
  EXPECT_EQ(window->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_FALSE(Guide().isActive());
  rig_.Wait(0.7);
  EXPECT_NE(rig_.scene().ParentName(objects::kRoot), rig_.hud().originhub);
  EXPECT_EQ(window->GetIntShown(std::nullopt), std::optional<bool>(false));
}

TEST_F(StrategyGuideTest, AChapterSwitchLeavesAClosedGuideAndItsNoticeEndsWithItsWorld) {
  rig_.Open(1);
  ASSERT_TRUE(rig_.Click(objects::kClose));
  rig_.Wait(0.7);
  platform::MessageBus& bus = rig_.platform().bus();
  // Counted while the guide and its button are both subscribed, which is why two fewer are
  // expected after the switch.
  const std::size_t with_widgets = bus.Count(platform::notices::kTexturesReloaded);
  rig_.platform().Dispatch([&] { rig_.world().hubs().common.LevelSwitch("menu", std::nullopt); });
  rig_.platform().RunUntilIdle(5.0);
  EXPECT_FALSE(rig_.world().Has(objects::kRoot));
  // The guide's and its button's subscriptions are gone with the old world.
  EXPECT_EQ(bus.Count(platform::notices::kTexturesReloaded), with_widgets - 2);
  // The old widgets are gone by now, so a subscription left behind would be called on a destroyed
  // object.
  bus.Send(platform::notices::kTexturesReloaded);
  // A guide added to the new world opens with its model built anew.
  rig_.hud().WidgetAdd(game::InterfaceWidget_StrategyGuide, {});
  rig_.Open(-1);
  EXPECT_EQ(Guide().Model().PageCount(), 8);
}

TEST(StrategyGuideDocument, TriesTheLanguageThenEnglishThenTheBareName) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // name, contents header
    std::string read;                                        // header, "" for none
  };
  // The language is fr in every case, so the names are tried as guide_fr.xml, guide_en.xml,
  // guide.xml. A document that does not parse counts as absent and the search goes on to the next
  // name.
  const std::vector<Case> cases = {
      {"the language's",
       {{"guide_fr.xml", "fr"}, {"guide_en.xml", "en"}, {"guide.xml", "bare"}},
       "fr"},
      {"English", {{"guide_en.xml", "en"}, {"guide.xml", "bare"}}, "en"},
      {"bare", {{"guide.xml", "bare"}}, "bare"},
      {"a language document that does not parse",
       {{"guide_fr.xml", "<"}, {"guide.xml", "bare"}},
       "bare"},
      {"none at all", {}, ""},
      // Refused, not shown as raw markup: the guide is not available.
      {"an English document with entities",
       {{"guide_en.xml",
         "<!DOCTYPE g [<!ENTITY lol10 \"lol\">]><guide><toc header='&lol10;'/></guide>"}},
       ""},
      {"an undeclared reference", {{"guide_en.xml", "<guide><toc header='&lol10;'/></guide>"}}, ""},
  };
  for (const Case& c : cases) {
    GuideRig rig;
    // The header field has three uses. A lone "<" yields a document cut off in the middle, text
    // that starts with "<" is taken as the whole document, and anything else becomes the contents
    // header of a small valid guide with one empty page.
    for (const auto& [file, header] : c.files)
      rig.Document(file, header == "<" ? std::string("<guide><toc>")
                         : header.starts_with("<")
                             ? header
                             : fmt::format("<guide><toc header='{}'/><chapter header='x'>"
                                           "<page/></chapter></guide>",
                                           header));
    rig.Start();
    // Set after Start and still in time, because the language is asked for when the guide is
    // opened.
    rig.world().hubs().port.ios_lang = [] { return std::string("fr"); };
    rig.Open(-1);
    EXPECT_EQ(rig.guide().Model().toc_header, c.read) << c.name;
    EXPECT_EQ(rig.LogCount("no readable guide document for 'assets/strategy_guide/guide'"),
              c.read.empty() ? 1 : 0)
        << c.name;
    // The rest applies to the cases that end without a document.
    if (!c.read.empty()) continue;
    EXPECT_EQ(rig.LogCount("&lol10;"), 0) << c.name;
    // With no pages, leafing beyond the contents and the empty page changes nothing.
    EXPECT_EQ(rig.guide().Model().PageCount(), 0);
    EXPECT_EQ(rig.guide().LastPageType(), std::optional<std::string>("toc"));
    // Next still moves the page number from -1 to 1, but with no such page to show, the page type
    // stays "toc".
    ASSERT_TRUE(rig.Click(objects::kNext));
    EXPECT_EQ(rig.guide().CurrentPage(), 1);
    EXPECT_EQ(rig.guide().LastPageType(), std::optional<std::string>("toc"));
    ASSERT_TRUE(rig.Click(objects::kClose));
    rig.Wait(0.3);
    EXPECT_FALSE(rig.guide().isActive());
  }
}

TEST(StrategyGuideContents, EntriesBeyondTheNinthRowAreTracedAsMissingRows) {
  GuideRig rig;
  std::string entries;
  for (int i = 1; i <= 11; ++i) entries += fmt::format("<entry>E{}</entry>", i);
  // Contents without any chapter still make a readable guide.
  rig.Document("guide_en.xml", "<guide><toc header='T'>" + entries + "</toc></guide>");
  rig.Start();
  rig.Open(-1);
  EXPECT_EQ(rig.Text(objects::TocRowText(9)), "E9");
  // Nine rows exist for eleven entries, so entries 10 and 11 are each logged once and the first
  // nine are still filled in.
  EXPECT_EQ(rig.LogCount("Object < obj_int_strategy_guide_toc_chapter_10 > missing!"), 1);
  EXPECT_EQ(rig.LogCount("Object < obj_int_strategy_guide_toc_chapter_11 > missing!"), 1);
}

TEST(StrategyGuidePhone, ReportsTheButtonAndFreesTheGraphicsOnClosing) {
  GuideRig rig(testing_support::DeviceOn("android"));
  rig.Document("guide_en.xml", LayoutDocument());
  rig.Start();
  ASSERT_TRUE(rig.Click(game::ButtonGuideLook::kButton));
  platform::NativeBridge& bridge = rig.platform().bridge();
  EXPECT_EQ(bridge.Last("analyticsEvent"), (platform::Value{{"event", "strategy_guide_button"}}));
  rig.Wait(0.3);
  ASSERT_TRUE(rig.guide().isActive());
  // Nothing was saved before, so the button opens the guide on the contents.
  EXPECT_EQ(rig.guide().CurrentPage(), -1);
  EXPECT_EQ(bridge.Count("unloadGraphics"), 0u);
  ASSERT_TRUE(rig.Click(objects::kClose));
  rig.Wait(0.3);
  // Closing names the object to unload and then asks for a general release with an empty payload.
  // On a desktop, as tested above, no unload is sent.
  EXPECT_EQ(bridge.Last("unloadGraphics"), (platform::Value{{"object", "int_strategy_guide"}}));
  EXPECT_EQ(bridge.Last("releaseUnusedResources"), platform::Value::object());
}

}  // namespace
