// Which placeholders carry their names, and how: what takes clicks, gates,
// items and the shape under the pointer are named, in short unless under the
// pointer, each name made smaller or broken between words to fit its own
// shape; an open close-up stands over its room dimmed.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/placeholder_look.h"
#include "presenter/screenshot.h"
#include "presenter/text_renderer.h"
#include "support/window/fixture_picture.h"
#include "support/window/surface_pixels.h"

namespace presenter {
namespace {

using platform::Num;
using platform::Rect;
using testing_support::Rgb;

class PlaceholderLabelsTest : public testing_support::FixturePicture {
 protected:
  PlaceholderLabelsTest() : FixturePicture("levels/fixture/rm_labels/scene.json") {}

  // The first line of a label, inside the object's box.
  int InkOnFirstLine(const std::string& name) {
    const Rect b = Box(name);
    return InkIn({b.x + 4, b.y + 4, b.w - 8, 14});
  }
  // The width the label's first line spans inside the object's box.
  int InkWidthOnFirstLine(const std::string& name) {
    const Rect b = Box(name);
    return FixturePicture::InkWidthOnFirstLine(b, b.w);
  }
};

TEST_F(PlaceholderLabelsTest, NamesGoOnWhatTakesInputGatesItemsAndTheShapeUnderThePointer) {
  ASSERT_TRUE(loaded);
  const Rect lamp = Box("spr_labels_lamp");
  const platform::Vec2 on_lamp{lamp.x + lamp.w / 2, lamp.y + lamp.h - 10};
  struct Case {
    const char* object;
    bool pointer_on_lamp;
    bool named;
  };
  const Case cases[] = {
      {"obj_labels_bell", false, true},   // takes input
      {"gzz_labels_desk", false, true},   // a gate, see-through in the data
      {"inv_labels_key", false, true},    // an item
      {"spr_labels_vase", false, false},  // a plain sprite
      {"spr_labels_lamp", false, false},  // the same, with no pointer
      {"spr_labels_lamp", true, true},    // hovered
      {"spr_labels_vase", true, false},   // the pointer is elsewhere
      {"rm_labels", true, false},         // under the pointer, but under the lamp too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.object << (c.pointer_on_lamp ? " hovering" : ""));
    Render(c.pointer_on_lamp ? std::optional(on_lamp) : std::nullopt);
    EXPECT_EQ(InkOnFirstLine(c.object) > 20, c.named);
  }
  // Where the pointer is on the room alone, the room is named.
  Render(platform::Vec2{kRoomX + 900, 740});
  EXPECT_GT(InkOnFirstLine("rm_labels"), 20);
}

TEST_F(PlaceholderLabelsTest, LabelsReadShortUnlessUnderThePointer) {
  ASSERT_TRUE(loaded);
  const Rect bell = Box("obj_labels_bell");
  const Rect lamp = Box("spr_labels_lamp");
  struct Case {
    const char* object;
    std::optional<platform::Vec2> pointer;
    const char* reads;
    bool close_up_open = false;
  };
  const Case cases[] = {
      {"obj_labels_bell", std::nullopt, "bell"},
      {"gzz_labels_desk", std::nullopt, "\u2192 desk"},
      {"inv_labels_key", std::nullopt, "key"},
      {"obj_labels_bell", platform::Vec2{bell.x + 100, bell.y + 60}, "obj_labels_bell"},
      {"spr_labels_lamp", platform::Vec2{lamp.x + 100, lamp.y + 60}, "spr_labels_lamp"},
      // In the close-up, whose words it drops.
      {"spr_desk_drawer", std::nullopt, "drawer", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    p->scene().SetNum("zz_labels_desk", Num::visible, c.close_up_open ? 1 : 0);
    Render(c.pointer);
    // Glyph ink spans the text's width less its side bearings.
    const double wide = p->text().Measure("", TextRenderer::kLabelSize, c.reads).x;
    EXPECT_NEAR(InkWidthOnFirstLine(c.object), wide - 2, 3);
  }
}

TEST_F(PlaceholderLabelsTest, ALabelShrinksThenBreaksBetweenWordsAndNeverWithinOne) {
  ASSERT_TRUE(loaded);
  Render();
  // Too wide for its small box even at the smallest size, the one-word name
  // is drawn smaller and whole on one line, past the box's right edge
  // rather than cut there.
  const Rect ball = Box("spr_labels_allseeingball");
  EXPECT_GT(InkIn({ball.x + 2, ball.y + 2, ball.w - 4, 12}), 10);
  EXPECT_EQ(InkIn({ball.x + 2, ball.y + 15, ball.w - 4, ball.h - 16}), 0);
  EXPECT_GT(InkIn({ball.x + ball.w, ball.y, 30, 14}), 5);
  // Broken after its underscores, the cupboard's name runs over three lines.
  const Rect cupboard = Box("spr_labels_tall_narrow_cupboard");
  for (int line = 0; line < 3; ++line)
    EXPECT_GT(InkIn({cupboard.x + 4, cupboard.y + 4 + 14.0 * line, cupboard.w - 8, 14}), 10)
        << line;
  EXPECT_EQ(InkIn({cupboard.x + cupboard.w, cupboard.y, 30, cupboard.h}), 0);
  // A name too long for its shape at any size keeps to the whole lines its
  // shape holds: the unnamed neighbour beside it and the floor below stay
  // clear.
  const std::string candle_name = "spr_labels_candle_on_the_mantelpiece_of_the_west_tower";
  const Rect candle = Box(candle_name);
  EXPECT_GT(InkOnFirstLine(candle_name), 20);
  EXPECT_EQ(InkIn(Box("spr_labels_neighbour")), 0);
  EXPECT_EQ(InkIn({candle.x, candle.y + candle.h, candle.w, 30}), 0);
  // Under the pointer, the shortened name shows whole, over its neighbour.
  Render(platform::Vec2{candle.x + 10, candle.y + 20});
  EXPECT_GT(InkIn(Box("spr_labels_neighbour")), 20);
  Render();
  // A gate's name has a dark backing; that keeps to the gate too.
  const Rect gate = Box("grm_labels_corridor_to_the_kitchen");
  EXPECT_GT(InkOnFirstLine("grm_labels_corridor_to_the_kitchen"), 20);
  const Rgb floor = At(gate.x + gate.w + 40, gate.y + 40);
  for (double y = gate.y; y < gate.y + gate.h; y += 3)
    EXPECT_EQ(At(gate.x + gate.w + 1, y), floor) << y;
}

TEST_F(PlaceholderLabelsTest, AShapeReachingPastItsCloseUpsEdgeIsNamedInsideTheCloseUp) {
  ASSERT_TRUE(loaded);
  p->scene().SetNum("zz_labels_desk", Num::visible, 1);
  Render();
  // The close-up's frame is drawn over what lies past its edge: the name
  // starts inside, where it reads.
  const Rect zone = Box("zz_labels_desk");
  const Rect ledge = Box("spr_desk_ledge");
  ASSERT_LT(ledge.x, zone.x);
  EXPECT_EQ(InkIn({ledge.x, ledge.y, zone.x - ledge.x, ledge.h}), 0);
  EXPECT_GT(InkIn({zone.x, ledge.y, ledge.x + ledge.w - zone.x, ledge.h}), 20);
}

TEST_F(PlaceholderLabelsTest, AUsePlacesGlowLetsThePlaceAndItsNameShowThrough) {
  ASSERT_TRUE(loaded);
  Render();
  // The glow drawn after the place is its outline: the place's fill and
  // name show inside it.
  EXPECT_NEAR(InkWidthOnFirstLine("obj_labels_use_ink"),
              p->text().Measure("", TextRenderer::kLabelSize, "use_ink").x - 2, 3);
  const Rect glow = Box("anm_labels_ink_hh");
  const Rgba fill = PaletteOf(Look::InputArea).fill;
  EXPECT_NEAR(At(glow.x + glow.w / 2, glow.y + glow.h - 20).b, fill.b * 255, 40);
}

TEST_F(PlaceholderLabelsTest, AnOpenCloseUpStandsOverItsRoomDimmed) {
  ASSERT_TRUE(loaded);
  const Rgb floor_before = (Render(), At(kRoomX + 1000, 740));
  ASSERT_GT(InkOnFirstLine("obj_labels_bell"), 20);
  p->scene().SetNum("zz_labels_desk", Num::visible, 1);
  Render();
  const Rgba room = PaletteOf(Look::Room).fill;
  const double kept = 1.0 - kZoneVeil.a;
  const Rgb floor = At(kRoomX + 1000, 740);
  EXPECT_NEAR(floor.r, floor_before.r * kept, 2);
  EXPECT_NEAR(floor.b, floor_before.b * kept, 2);
  EXPECT_NEAR(floor.b, room.b * 255 * kept, 2);
  // The room's names fade with it; the close-up's own read in full.
  EXPECT_EQ(InkOnFirstLine("obj_labels_bell"), 0);
  EXPECT_GT(InkOnFirstLine("spr_desk_drawer"), 20);
  const Rect zone = Box("zz_labels_desk");
  const Rgba fill = PaletteOf(Look::Zone).fill;
  const Rgb bare = At(zone.x + zone.w - 20, zone.y + zone.h - 20);
  EXPECT_NEAR(bare.g, fill.g * 255, 2);
  EXPECT_NEAR(bare.b, fill.b * 255, 2);
}

}  // namespace
}  // namespace presenter
