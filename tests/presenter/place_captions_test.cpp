// What a player acts on reads its words by its kind: a gate where it leads,
// a use place the item (and the place, when it is not the one on the
// screen), a talk place the person, once; an item lying about its name; a
// stack its name above its count; and the same words under the pointer. A
// place that takes no clicks yet reads nothing.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "presenter/text_renderer.h"
#include "support/window/fixture_picture.h"

namespace presenter {
namespace place_captions_test {
namespace {

using platform::Rect;

class PlaceCaptionsTest : public testing_support::FixturePicture {
 protected:
  PlaceCaptionsTest()
      : FixturePicture("levels/fixture/rm_kinds/scene.json", "strings_kinds.json") {}

  double Wide(const std::string& text) {
    return p->text().Measure("", TextRenderer::kLabelSize, text).x;
  }
};

TEST_F(PlaceCaptionsTest, EachKindReadsItsWords) {
  ASSERT_TRUE(loaded);
  Render();
  struct Case {
    const char* object;
    const char* reads;  // "": nothing
  };
  const Case cases[] = {
      {"gzz_kinds_desk", "\u2192 Writing desk"},                  // a close-up's caption
      {"grm_kinds_hall", "\u2192 Great Hall"},                    // a room's map title
      {"obj_kinds_use_candle", "Use Wax candle"},                 // in the room it names
      {"obj_desk_use_candle", "Use Wax candle on Writing desk"},  // on another place
      {"obj_kinds_dlg_butler1", "Talk to Butler"},                // its talk area names it
      {"spr_kinds_candle", "Wax candle"},                         // an item to pick up
      {"inv_kinds_coins", "Gold coins"},                          // a stack, above its count
      {"obj_kinds_use_quill", ""},                                // takes no clicks yet
      {"spr_kinds_quill", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    const Rect box = Box(c.object);
    if (*c.reads == '\0') {
      EXPECT_EQ(InkIn(box), 0);
      continue;
    }
    EXPECT_NEAR(InkWidthOnFirstLine(box, box.w), Wide(c.reads) - 2, 3);
  }
  // The talk place and its area are named once: nothing on a second line.
  const Rect talk = Box("obj_kinds_dlg_butler1");
  EXPECT_EQ(InkIn({talk.x, talk.y + 20, talk.w, 20}), 0);
}

TEST_F(PlaceCaptionsTest, UnderThePointerTheWordsReadWhole) {
  ASSERT_TRUE(loaded);
  const Rect use = Box("obj_desk_use_candle");
  Render(platform::Vec2{use.x + 200, use.y + 60});
  EXPECT_NEAR(InkWidthOnFirstLine(use, use.w + 100), Wide("Use Wax candle on Writing desk") - 2, 3);
}

}  // namespace
}  // namespace place_captions_test
}  // namespace presenter
