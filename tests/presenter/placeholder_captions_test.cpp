// What placeholders read where the text table says more than their names: a
// findable object its list line, a map room its title, a picture of a place
// that place, a button its caption. And where no label goes: over a text,
// over another label, on a click area over the whole field, on a
// see-through object that takes no input.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/placeholder_look.h"
#include "presenter/screenshot.h"
#include "presenter/text_renderer.h"
#include "support/window/fixture_picture.h"
#include "support/window/surface_pixels.h"

namespace presenter {
namespace captions_test {
namespace {

using platform::Num;
using platform::Rect;
using testing_support::Rgb;

class PlaceholderCaptionsTest : public testing_support::FixturePicture {
 protected:
  PlaceholderCaptionsTest()
      : FixturePicture("levels/fixture/rm_captions/scene.json", "strings_captions.json") {}

  double Wide(const std::string& text) {
    return p->text().Measure("", TextRenderer::kLabelSize, text).x;
  }
};

TEST_F(PlaceholderCaptionsTest, PlaceholdersReadTheirWordsFromTheTextTable) {
  ASSERT_TRUE(loaded);
  Render();
  struct Case {
    const char* object;
    const char* reads;
  };
  const Case cases[] = {
      {"spr_captions_obj1", "Feather"},            // its list line
      {"spr_captions_obj2", "obj2"},               // no line: its short name
      {"obj_map_screen_1_study_popup", "Study"},   // the room's title
      {"spr_captions_miniback", "Chapter 1"},      // the place's chapter, then its room
      {"obj_captions_menu", "Menu"},               // its own caption
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_NEAR(InkWidthOnFirstLine(Box(c.object), 190), Wide(c.reads) - 2, 3);
  }
  // The picture's second line names the room.
  const Rect picture_box = Box("spr_captions_miniback");
  EXPECT_GT(InkIn({picture_box.x + 4, picture_box.y + 19, 60, 14}), 10);
}

TEST_F(PlaceholderCaptionsTest, NoLabelCoversATextOrAnotherLabelOrNamesAScreenOrAShutGate) {
  ASSERT_TRUE(loaded);
  Render();
  // The key's own caption stands where its label would: no label.
  EXPECT_EQ(InkIn(Box("obj_captions_key_a")), 0);
  // Of two labels in one place, the first alone.
  const Rect page1 = Box("obj_captions_page1");
  EXPECT_NEAR(InkWidthOnFirstLine(page1, 260), Wide("page1") - 2, 3);
  // A click area over the whole field names nothing; a see-through gate
  // that takes no input neither.
  EXPECT_EQ(InkIn({kRoomX, 0, 38, 38}), 0);
  EXPECT_EQ(InkIn(Box("gho_captions_stone")), 0);
  // Without the caption, the key is named; with input, the gate is.
  p->scene().SetNum("txt_captions_key_a", Num::visible, 0);
  p->scene().SetNum("gho_captions_stone", Num::input, 1);
  Render();
  EXPECT_GT(InkIn(Box("obj_captions_key_a")), 20);
  EXPECT_GT(InkIn(Box("gho_captions_stone")), 20);
}

// What the frame shows in words, as a reader of the screen finds them: a
// picture over its click area names the two once, while the same word on
// two shapes apart (one sign on two dials) is shown on each.
TEST_F(PlaceholderCaptionsTest, EqualWordsApartAreEachShownAndOneOverItsAreaOnce) {
  ASSERT_TRUE(loaded);
  Render();
  const auto count = [&](const std::string& text) {
    int n = 0;
    for (const ShownWord& w : view->Scene()->Words())
      n += w.kind == ShownWord::Kind::Label && w.text == text;
    return n;
  };
  EXPECT_EQ(count("Moon"), 2);
  EXPECT_EQ(count("Map"), 1);
  const auto texts = std::count_if(
      view->Scene()->Words().begin(), view->Scene()->Words().end(),
      [](const ShownWord& w) { return w.kind == ShownWord::Kind::Text && w.text == "Red words"; });
  EXPECT_EQ(texts, 1);
}

TEST_F(PlaceholderCaptionsTest, OneNameForOneThingAndNoneWhereWhatLiesOnItSaysIt) {
  ASSERT_TRUE(loaded);
  Render();
  // A button's click area leaves its caption to its picture drawn over it:
  // nothing of the name shows in the strip the picture leaves uncovered.
  const Rect area = Box("obj_captions_map");
  const Rect picture_box = Box("spr_captions_map");
  EXPECT_EQ(InkIn({area.x, area.y, picture_box.x - area.x, area.h}), 0);
  EXPECT_NEAR(InkWidthOnFirstLine(picture_box, 150), Wide("Map") - 2, 3);
  // An empty caption names nothing; a gate's glow neither, its gate does.
  const Rect bar = Box("spr_captions_bar");
  EXPECT_EQ(InkIn({bar.x + 4, bar.y + 4, bar.w - 8, 14}), 0);
  const Rect glow = Box("gzz_captions_door_focus");
  EXPECT_EQ(InkIn({glow.x + 4, glow.y + 4, glow.w - 8, 14}), 0);
  // A narrow use place breaks its name between "use" and what is used.
  const auto small = [&](const char* text) {
    return p->text().Measure("", kMinLabelPixels, text).x - 2;
  };
  const int first_line = InkWidthOnFirstLine(Box("obj_captions_use_candlestick"), 60);
  EXPECT_NEAR(first_line, small("use"), 2);
  EXPECT_LT(first_line, small("use_") - 1);
}

TEST_F(PlaceholderCaptionsTest, AFrameLaidOutAtRunTimeIsDrawnAroundItsInputRectangle) {
  ASSERT_TRUE(loaded);
  Render();
  const Rgb room = At(kRoomX + 1000, 700);
  const Rgb band = At(kRoomX + 520 + 5, 440 + 40);
  const Rgb middle = At(kRoomX + 520 + 100, 440 + 40);
  EXPECT_NE(std::tie(band.r, band.g, band.b), std::tie(room.r, room.g, room.b));
  // What it frames (a close-up under a zone's frame) shows through its middle.
  EXPECT_EQ(std::tie(middle.r, middle.g, middle.b), std::tie(room.r, room.g, room.b));
}

// A box laid out to its own text (a message, a question) hides what lies
// under it: neither the room nor a label of the room reads through it.
TEST_F(PlaceholderCaptionsTest, AFrameLaidOutToItsTextIsAnOpaqueBox) {
  ASSERT_TRUE(loaded);
  platform::SceneGraph& scene = p->scene();
  ASSERT_NE(scene.Create(platform::ObjectKind::Obj, "wnd_captions_box", "rm_captions"), nullptr);
  scene.SetNum("wnd_captions_box", Num::pos_x, 40);
  scene.SetNum("wnd_captions_box", Num::pos_y, 40);
  scene.SetNum("wnd_captions_box", Num::pos_z, 50);
  ASSERT_NE(scene.Create(platform::ObjectKind::Grd, "grd_captions_box", "wnd_captions_box"),
            nullptr);
  ASSERT_TRUE(scene.SetParams("grd_captions_box",
                              {{"inputrect_init", 1}, {"inputrect_w", 440}, {"inputrect_h", 100}}));
  ASSERT_NE(scene.Create(platform::ObjectKind::Txt, "txt_captions_box", "wnd_captions_box"),
            nullptr);
  ASSERT_TRUE(scene.SetParams("txt_captions_box", {{"text", "Quit?"}, {"raw_text", true}}));
  Render();
  // Over the two labelled shapes at the top left; away from its own text.
  const Rect under{kRoomX + 160, 42, 270, 90};
  EXPECT_EQ(InkIn(under), 0) << "a label of the room shows through";
  const Rgb middle = At(kRoomX + 40 + 220, 40 + 60);
  const Rgb edge = At(kRoomX + 40 + 2, 40 + 50);
  EXPECT_NE(std::tie(middle.r, middle.g, middle.b), std::tie(edge.r, edge.g, edge.b));
  const Rgba fill = PaletteOf(Look::Grid).fill;
  EXPECT_NEAR(middle.r, fill.r * 255, 3);
  EXPECT_NEAR(middle.g, fill.g * 255, 3);
  EXPECT_NEAR(middle.b, fill.b * 255, 3);
}

TEST_F(PlaceholderCaptionsTest, ATextThatDoesNotReadOnItsGroundGetsAnEdgeThatDoes) {
  ASSERT_TRUE(loaded);
  Render();
  // Near-black edge pixels: around the red words on the blue-grey sprite,
  // none around the white ones, which read there as they are.
  const auto edge = [&](const std::string& text) {
    const Rect b = Box(text);
    int n = 0;
    for (int y = int(b.y) - 1; y < int(b.y + b.h) + 1; ++y)
      for (int x = int(b.x) - 1; x < int(b.x + b.w) + 1; ++x) {
        const Rgb c = testing_support::PixelAt(picture, x, y);
        n += c.r < 25 && c.g < 25 && c.b < 25;
      }
    return n;
  };
  EXPECT_GT(edge("txt_captions_red"), 30);
  EXPECT_EQ(edge("txt_captions_white"), 0);
}

}  // namespace
}  // namespace captions_test
}  // namespace presenter
