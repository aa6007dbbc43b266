// The map drawn headless over a room: chapter 1's screen, the player marker
// and the bonus buttons, or chapter 2's screen, are on the picture while it
// is open, and gone once it has closed. With HOG_TEST_PICTURES set, the
// pictures are written there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/hud/map_rig.h"
#include "support/window/surface_pixels.h"

namespace game {
namespace {

using testing_support::MapRig;
using testing_support::MapRigSetup;
using testing_support::Rgb;

// The object's drawn bounds on the picture.
platform::Rect Bounds(MapRig& rig, std::string_view object) {
  const std::optional<platform::Rect> bounds = rig.scene().DrawnBounds(object);
  EXPECT_TRUE(bounds.has_value()) << object;
  return bounds.value_or(platform::Rect{});
}

// The picture's pixels inside the rectangle, row by row.
std::vector<Rgb> Pixels(presenter::OffscreenView& view, const platform::Rect& r) {
  SDL_Surface* surface = view.Render();
  EXPECT_NE(surface, nullptr);
  std::vector<Rgb> out;
  if (!surface) return out;
  for (int y = std::max(0, int(r.y)); y < std::min(surface->h, int(r.y + r.h)); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(surface->w, int(r.x + r.w)); ++x)
      out.push_back(testing_support::PixelAt(surface, x, y));
  return out;
}

// One screen over its room: the objects are on the picture while the map is
// open, and the room shows there again once it has closed.
struct MapPictureCase {
  MapRigSetup setup = {};
  std::vector<const char*> fired = {};
  std::vector<const char*> drawn = {};
  const char* picture = "";
};

void ExpectDrawnOnlyWhileOpen(const MapPictureCase& c) {
  MapRig rig(c.setup);
  rig.NewProfile();
  rig.Start();
  for (const char* event : c.fired) rig.Fire(event);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  rig.OpenMap();
  rig.Wait(1.0);
  std::vector<platform::Rect> areas;
  std::vector<std::vector<Rgb>> open;
  for (const char* object : c.drawn) {
    areas.push_back(Bounds(rig, object));
    open.push_back(Pixels(view, areas.back()));
    EXPECT_FALSE(open.back().empty()) << object;
  }
  testing_support::KeepPicture(view, c.picture);

  ASSERT_TRUE(rig.Click(MapLook::kClose));
  rig.Wait(1.0);
  for (std::size_t i = 0; i < areas.size(); ++i)
    EXPECT_NE(Pixels(view, areas[i]), open[i]) << c.drawn[i];
}

TEST(MapPicture, OpenMapDrawsScreenMarkerAndBonusButtonsOverTheRoom) {
  ExpectDrawnOnlyWhileOpen({.fired = {"opn_mediumsstudy", "get_candle", "opn_abandonedhall"},
                            .drawn = {"spr_map_marker_player_here", "spr_map_btn_collectibles2",
                                      "spr_map_btn_achiev", "spr_map_screen_1_in_abandonedhall"},
                            .picture = "map_open.png"});
}

// Chapter 2's screen from the village square: the square with the player's
// marker, and clouds over a room still closed, drawn where the room was.
TEST(MapPicture, ChapterTwoScreenDrawsTheSquareAndTheClouds) {
  ExpectDrawnOnlyWhileOpen({.setup = {.chapter = "level2"},
                            .fired = {"opn_villagesquare"},
                            .drawn = {"spr_map_marker_player_here",
                                      "spr_map_screen_2_in_villagesquare",
                                      "anm_map_screen_2_treehouse_clouds"},
                            .picture = "map_screen_2.png"});
}

}  // namespace
}  // namespace game
