// The frame kept between draws: after each kind of change, the picture
// drawn again only where something changed equals a full redraw of the same
// scene, pixel for pixel; and a change in one corner redraws that corner.
#include "presenter/retained_frame.h"

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "presenter/frame_record.h"
#include "presenter/ordered_match.h"
#include "presenter/screenshot.h"
#include "support/window/parlor_fixture.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace presenter {
namespace {

using platform::Num;

using testing_support::kFieldX;
using testing_support::kParlorAssets;
using testing_support::kParlorScene;

// The first pixel where two pictures differ, as "x,y"; empty when none does.
std::string FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  // Must come first: the loops below take their limits from a alone and would read past a smaller
  // b.
  if (a->w != b->w || a->h != b->h) return "sizes differ";
  for (int y = 0; y < a->h; ++y) {
    // SDL gives pitch in bytes, and a row may be longer than its pixels, so rows are found by
    // pitch / 4 in 32-bit steps and not by width.
    const auto* ra = static_cast<const std::uint32_t*>(a->pixels) + y * (a->pitch / 4);
    const auto* rb = static_cast<const std::uint32_t*>(b->pixels) + y * (b->pitch / 4);
    // Compares only the w * 4 bytes of real pixels, as padding at the end of a row may differ.
    // Equal rows skip the search pixel by pixel.
    if (std::memcmp(ra, rb, std::size_t(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (ra[x] != rb[x]) return std::to_string(x) + "," + std::to_string(y);
  }
  return {};
}

// Sums the boxes of the view's last render. The upper edges are exclusive, so a box from 10,20 to
// 30,25 counts 20 * 5 = 100 pixels. Pixels shared by two boxes would count twice.
std::int64_t RedrawnArea(const OffscreenView& view) {
  std::int64_t area = 0;
  for (const PixelBox& b : view.Scene()->RedrawnBoxes())
    area += std::int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
  return area;
}

// Holds one platform with the parlor scene and one view that lives through the whole test, so what
// it keeps from earlier frames is put to use. The members are destroyed in reverse order: the view
// goes before the platform it was made from, and the platform before its temporary folder.
class RetainedFrameTest : public ::testing::Test {
 protected:
  RetainedFrameTest() {
    p = std::make_unique<platform::Platform>(
        testing_support::TestPlatformOptions(dir, {.assets_root = kParlorAssets}));
    // Only stored here, because gtest's ASSERT macros cannot be used in a constructor; the tests
    // assert it first.
    loaded = p->loader().LoadFile(kParlorScene, platform::roots::kLevel);
    p->scene().SetNum(platform::roots::kApp, Num::pos_x, kFieldX);
    kept = std::make_unique<OffscreenView>(*p);
  }
  // The kept view's picture against one drawn whole by a new view.
  std::string Compare() {
    // Both views must get the same pointer, since it is part of the picture and a mismatch would
    // show up as a difference.
    kept->SetPointer(pointer);
    SDL_Surface* retained = kept->Render();
    // Made anew on each call, so it has no earlier frame to reuse. It stays alive until the
    // comparison below has read its surface.
    OffscreenView fresh(*p);
    fresh.SetPointer(pointer);
    SDL_Surface* whole = fresh.Render();
    // Any text but the empty one counts as a failure for the callers, so a missing surface cannot
    // pass as a match.
    if (!retained || !whole) return "no picture";
    return FirstDifference(retained, whole);
  }

  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> p;
  bool loaded = false;
  std::unique_ptr<OffscreenView> kept;
  // Empty means no pointer. The change cases write to it directly, and the next Compare hands it
  // to both views.
  std::optional<platform::Vec2> pointer;
};

// How much of the frame a change may redraw.
enum class Redraw { Nothing, Part, Any };

// One step of the test below. Nothing demands a redrawn area of zero, Part demands more than zero
// but less than a quarter of the frame, and Any leaves the area unchecked and compares only the
// picture.
struct ChangeCase {
  const char* kind;
  Redraw redraw;
  std::function<void(platform::Platform&, std::optional<platform::Vec2>& pointer)> change;
};

TEST_F(RetainedFrameTest, EveryKindOfChangeDrawsWhatAFullRedrawDraws) {
  ASSERT_TRUE(loaded);
  // Also draws the kept view's first frame, so that the areas measured later come from the changes
  // alone.
  ASSERT_EQ(Compare(), "");
  using P = platform::Platform&;
  using Pointer = std::optional<platform::Vec2>&;
  // The cases build on each other and their order matters: each changes the scene as the one
  // before left it. The half-shown close-up, for instance, needs the case before it to have made
  // the close-up visible, and the last case needs a frame already drawn after the scroll.
  const ChangeCase cases[] = {
      {"nothing", Redraw::Nothing, [](P, Pointer) {}},
      {"a book moves inside its crop", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("spr_parlor_book_2", Num::pos_x, 120); }},
      {"a turned vase moves by part of a pixel", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("spr_parlor_vase", Num::pos_x, 423.37); }},
      {"the painting turned and stretched", Redraw::Part,
       [](P q, Pointer) {
         q.scene().SetParams("spr_parlor_painting", {{"ang", 0.05}, {"scale_x", 1.37}});
       }},
      {"the clock moves over the painting", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("anim_parlor_clock", Num::pos_x, 230); }},
      {"the painting is raised above the clock", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("spr_parlor_painting", Num::pos_z, 5); }},
      {"the painting half see-through", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("spr_parlor_painting", Num::alp, 0.5); }},
      {"a book tinted", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("spr_parlor_book_2", Num::color_r, 0.3); }},
      {"the title reads differently", Redraw::Part,
       [](P q, Pointer) {
         q.scene().SetParams("txt_parlor_title", {{"text", "The Drawing Room"}});
       }},
      {"a book deleted", Redraw::Part, [](P q, Pointer) { q.scene().Delete("spr_parlor_book_1"); }},
      {"a cup added", Redraw::Part,
       [](P q, Pointer) {
         q.scene().Create(platform::ObjectKind::Spr, "spr_parlor_cup", "rm_parlor");
         q.scene().SetParams("spr_parlor_cup",
                             {{"pos_x", 270}, {"pos_y", 200}, {"width", 60}, {"height", 45}});
       }},
      {"the shelf turned, its crop with it", Redraw::Part,
       [](P q, Pointer) { q.scene().SetNum("obj_parlor_shelf", Num::ang, 0.3); }},
      {"the pointer over the window", Redraw::Part,
       [](P, Pointer at) {
         at = platform::Vec2{kFieldX + 800, 200};
       }},
      {"the pointer gone", Redraw::Part, [](P, Pointer at) { at.reset(); }},
      {"the video plays on", Redraw::Part,
       [](P q, Pointer) {
         q.videos().Play("vid_parlor_fire");
         q.Advance(1.5);
       }},
      {"the close-up shown over the dimmed room", Redraw::Any,
       [](P q, Pointer) { q.scene().SetNum("zz_parlor_desk", Num::visible, 1); }},
      {"the close-up half shown", Redraw::Any,
       [](P q, Pointer) { q.scene().SetNum("zz_parlor_desk", Num::alp, 0.5); }},
      {"the close-up hidden again", Redraw::Any,
       [](P q, Pointer) { q.scene().SetNum("zz_parlor_desk", Num::visible, 0); }},
      {"a darker gamma", Redraw::Any,
       [](P q, Pointer) { ASSERT_TRUE(q.settings().SetGamma(0.7)); }},
      {"the gamma back at one", Redraw::Any,
       [](P q, Pointer) { ASSERT_TRUE(q.settings().SetGamma(1.0)); }},
      {"the room scrolled", Redraw::Any,
       [](P q, Pointer) { q.scene().SetNum("rm_parlor", Num::pos_x, -7); }},
      {"the same frame again", Redraw::Nothing, [](P, Pointer) {}},
  };
  // 1,049,088 pixels, so a Part case must stay below 262,272.
  const std::int64_t whole = 1366 * 768;
  for (const ChangeCase& c : cases) {
    c.change(*p, pointer);
    EXPECT_EQ(Compare(), "") << c.kind;
    // Read after Compare, which renders the kept view; before it, the boxes would still be those
    // of the previous case.
    const std::int64_t area = RedrawnArea(*kept);
    if (c.redraw == Redraw::Nothing) {
      EXPECT_EQ(area, 0) << c.kind;
    } else if (c.redraw == Redraw::Part) {
      EXPECT_GT(area, 0) << c.kind;
      EXPECT_LT(area, whole / 4) << c.kind;
    }
  }
}

// A room scrolled by whole pixels moves the kept pixels and draws again only
// what stayed (the HUD, the pointer) or cannot move exactly (a turned
// picture); by part of a pixel it is drawn whole. Either way the picture
// equals a full redraw, frame after frame.
TEST_F(RetainedFrameTest, AScrolledRoomMovesTheKeptPixelsAndDrawsWhatAFullRedrawDraws) {
  ASSERT_TRUE(loaded);
  p->scene().SetParams("spr_parlor_painting", {{"ang", 0.05}, {"scale_x", 1.37}});
  pointer = platform::Vec2{kFieldX + 500, 300};
  ASSERT_EQ(Compare(), "");
  struct Scroll {
    double dx, dy;
    bool whole_pixels;
  };
  // These are steps, not positions. After the half step x stands at 1.5, and the next step takes
  // it to 2.5: the position is still fractional, but the move between the two frames is a whole
  // pixel, so the kept pixels can be shifted again.
  const Scroll scrolls[] = {{1, 0, true},   {-1, 0, true},  {3, 2, true}, {-2, -5, true},
                            {0, 1, true},   {0.5, 0, false}, {1, 0, true}, {-40, 0, true}};
  double x = 0.0, y = 0.0;
  for (const Scroll& s : scrolls) {
    x += s.dx;
    y += s.dy;
    p->scene().SetParams("rm_parlor", {{"pos_x", x}, {"pos_y", y}});
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(Compare(), "") << at;
    const PixelShift moved = kept->Scene()->MovedBy();
    if (!s.whole_pixels) {
      // With no shift to reuse, the whole room is redrawn, so the area limit below does not apply.
      EXPECT_EQ(moved, PixelShift{}) << at;
      continue;
    }
    EXPECT_EQ(moved, (PixelShift{int(s.dx), int(s.dy)})) << at;
    EXPECT_LT(RedrawnArea(*kept), 1366 * 768 / 4) << at;
  }
}

// Drawn again a box at a time, in any boxes, a frame comes out as drawn
// whole: texels are read from where each row starts, not where a box cuts
// it.
TEST(FrameRecordTest, DrawnInBoxesEqualsDrawnWhole) {
  // The fixed seed gives the same noise and the same boxes on every run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  std::vector<std::uint32_t> noise(37 * 23);
  for (auto& t : noise) t = 0xFF000000u | (random() & 0x00FFFFFFu);
  const PixelImage image(37, 23, noise);
  constexpr int kW = 640, kH = 120;
  std::vector<std::uint32_t> whole(kW * kH), boxed(kW * kH);
  const PixelTarget a{whole.data(), kW, kH, kW}, b{boxed.data(), kW, kH, kW};
  FrameRecord record;
  record.Begin(a, 0xFF202020u);
  const PixelBox all{0, 0, kW, kH};
  const PixelBox clip{12, 9, 630, 111};
  const auto turned = [](double cx, double cy, double w, double h, double ang) {
    const platform::Affine m = platform::Affine::Local(cx, cy, ang, 1.0, 1.0);
    return std::vector<platform::Vec2>{m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({w, h}),
                                       m.Apply({0, h})};
  };
  const std::vector<platform::Vec2> upright = turned(5.3, 7.6, 620.2, 70.9, 0.0);
  const std::vector<platform::Vec2> tilted = turned(40.7, 3.2, 560.0, 80.0, 0.07);
  // The limits 36 and 22 are the last column and row of the 37 by 23 image.
  const TexelMap stretched{platform::Affine{0.0531, 0.0, -1.2, 0.0, 0.27, -0.9}, 0, 0, 36, 22};
  const TexelMap rotated{platform::Affine{0.0577, 0.011, -9.0, -0.09, 0.3, 3.1}, 0, 0, 36, 22};
  // The commands mix fills and images, upright and tilted shapes, Over and Add, and full and
  // narrower clips, so that a box edge cuts through each of these.
  record.Fill({all, upright, 0xFF304050u, Blend::Over});
  record.Image({clip, upright, image, stretched, Tint{}, Blend::Over});
  record.Image({all, tilted, image, rotated, Tint{200, 255, 120, 180}, Blend::Over});
  record.Fill({clip, tilted, 0x40302010u, Blend::Add});
  record.Image({clip, tilted, image, rotated, Tint{255, 255, 255, 128}, Blend::Add});
  record.Draw(a, all);
  for (int round = 0; round < 40; ++round) {
    // Boxes are 1 to 40 pixels a side, may overlap and may reach past the target's edge: x0 can be
    // 639 and the right side 679. A pixel drawn twice must come out the same, so blending must not
    // build up from one Draw to the next.
    const int x0 = int(random() % kW), y0 = int(random() % kH);
    record.Draw(b, {x0, y0, x0 + 1 + int(random() % 40), y0 + 1 + int(random() % 40)});
  }
  // Then the rest in a grid of odd boxes.
  for (int y = 0; y < kH; y += 17)
    for (int x = 0; x < kW; x += 13) record.Draw(b, {x, y, x + 13, y + 17});
  for (int i = 0; i < kW * kH; ++i)
    ASSERT_EQ(whole[i], boxed[i]) << "pixel " << i % kW << "," << i / kW;
}

// The shared run found in order is a real common subsequence, and as long
// as the edits allow.
TEST(OrderedMatchTest, KeepsTheLongestRunInOrder) {
  std::mt19937 random(46);
  for (int round = 0; round < 200; ++round) {
    // Up to 59 keys, possibly none, drawn from only 8 values, so duplicates are common and many
    // different matches compete.
    std::vector<std::uint64_t> a(random() % 60);
    for (auto& k : a) k = random() % 8;
    std::vector<std::uint64_t> b = a;
    const int edits = int(random() % 6);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = b.empty() ? 0 : random() % (b.size() + 1);
      // Position b.size() is valid for inserting but not for erasing, so the end and an empty b
      // always insert.
      if (random() % 2 || b.empty() || at == b.size())
        b.insert(b.begin() + std::ptrdiff_t(at), random() % 8);
      else
        b.erase(b.begin() + std::ptrdiff_t(at));
    }
    OrderedMatch m;
    ASSERT_TRUE(MatchInOrder(a, b, {.max_edits = 64}, m));
    std::vector<std::uint64_t> kept_a, kept_b;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (m.kept_a[i]) kept_a.push_back(a[i]);
    for (std::size_t i = 0; i < b.size(); ++i)
      if (m.kept_b[i]) kept_b.push_back(b[i]);
    // Equal sequences prove that the kept keys are common to both, in order. For the count below,
    // an insertion costs at most one key of b and an erasure one of a: from {1,2,3} to {1,3,4}
    // takes two edits and drops 2 and 4.
    EXPECT_EQ(kept_a, kept_b) << "round " << round;
    // No more dropped than the edits made.
    EXPECT_LE(a.size() - kept_a.size() + b.size() - kept_b.size(), std::size_t(edits)) << round;
  }
  OrderedMatch m;
  // Nothing is shared, so going from a to b takes 4 removals and 4 insertions. A limit of 3 edits
  // fails and 8 is just enough, unless the step limit ends the search first.
  const std::vector<std::uint64_t> a = {1, 2, 3, 4}, b = {5, 6, 7, 8};
  EXPECT_FALSE(MatchInOrder(a, b, {.max_edits = 3}, m));
  EXPECT_TRUE(MatchInOrder(a, b, {.max_edits = 8}, m));
  EXPECT_FALSE(MatchInOrder(a, b, {.max_edits = 8, .max_steps = 10}, m));
}

}  // namespace
}  // namespace presenter
