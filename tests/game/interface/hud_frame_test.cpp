// Chapter 1's HUD on every screen shape the game runs on: each object of it
// that is drawn or takes the pointer lies inside the picture of that shape
// (a bar or catcher may run across the whole picture), nothing is cut by the
// crop of the notched phone, and no two HUD buttons lie over each other.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/hit_test.h"
#include "support/level1_rig.h"

namespace {

using platform::Num;
using platform::Object;
using platform::Rect;

constexpr double kSlack = 0.5;  // half a pixel of rounding
constexpr double kFrameH = 768.0;

struct Shape {
  const char* name;
  bool widescreen;
  platform::DeviceProfile device;
  bool fullscreen = false;
  // The wide-screen setting switched in play, after the chapter started.
  std::optional<bool> switched_to = std::nullopt;
};

platform::DeviceProfile NotchedPhone() {
  platform::DeviceProfile device;
  device.platform = "ios";
  device.device = "phone";
  device.model = "iPhone X";
  device.screen_w = 2436;
  device.screen_h = 1125;
  return device;
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"desktop 1366x768", true, {}},
      {"desktop 4:3", false, {}},
      {"desktop full screen", true, {}, true},
      {"desktop 4:3 after wide", true, {}, false, false},
      {"desktop wide after 4:3", false, {}, false, true},
      {"phone", true, NotchedPhone()},
  };
  return shapes;
}

// What the HUD shows at the story's start, in a mini-game, and once the
// first key task has slid out again.
struct HudState {
  const char* name;
  std::function<void(game::Interface&)> enter;
};

const std::vector<HudState>& States() {
  static const std::vector<HudState> states = {
      {"room", [](game::Interface&) {}},
      {"mini-game",
       [](game::Interface& hud) {
         hud.ButtonHintHide();
         hud.ButtonSkipShow();
         hud.InfoPanelShow();
       }},
      {"key task closed", [](game::Interface& hud) { hud.DialogTaskHide(); }},
  };
  return states;
}

// The HUD buttons, each its own press.
const std::vector<std::string>& Buttons() {
  static const std::vector<std::string> buttons = {
      "obj_int_button_menu",        "obj_int_button_map_button",  "obj_int_button_hint_button",
      "obj_int_button_skip_button", "obj_int_button_guide",       "obj_int_button_lock",
      "obj_int_button_task",        "obj_int_inventory_btn_left", "obj_int_inventory_btn_right",
      "obj_int_button_reset_impl",  "obj_int_button_cd"};
  return buttons;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Runs across the picture from edge to edge in one direction at least, and
// within it in the other.
bool Spans(const Rect& box, const Rect& frame) {
  const bool across = box.x <= frame.x + kSlack && box.x + box.w >= frame.x + frame.w - kSlack;
  const bool down = box.y <= frame.y + kSlack && box.y + box.h >= frame.y + frame.h - kSlack;
  const Rect clamped_x{frame.x, box.y, frame.w, box.h};
  const Rect clamped_y{box.x, frame.y, box.w, frame.h};
  return (across && (down || Inside(clamped_x, frame))) || (down && Inside(clamped_y, frame));
}

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

class HudFrameCheck {
 public:
  HudFrameCheck(testing_support::ChapterRig& rig, Rect frame)
      : scene_(rig.scene()), frame_(frame) {}

  // Every drawn or pressable object of the HUD's widgets, with its box.
  void Run() {
    // Drawn as the presenter draws: whatever is shown, active or not.
    scene_.VisitDrawOrder([this](const Object& o) {
      if (!o.Flag(Num::visible)) return false;
      if (InHud(o) && Drawn(o)) Check(o, scene_.DrawnBounds(o), CropOf(o), "drawn");
      return true;
    });
    platform::VisitInputObjects(
        scene_, nullptr, [this](const Object& o, const platform::Affine& w) {
          if (!InHud(o)) return;
          if (const std::optional<Rect> area = platform::InputArea(scene_, o))
            Check(o, w.Bounds(*area), CropOf(o), "input");
        });
  }

 private:
  bool InHud(const Object& o) const {
    for (const Object* p = &o; p; p = p->Parent())
      if (p->Name() == platform::roots::kHudLayer || p->Name() == "int_top") return true;
    return false;
  }

  bool Drawn(const Object& o) const {
    const platform::Vec2 size = scene_.DrawnSize(o);
    if (size.x <= 0.0 || size.y <= 0.0) return false;
    double alpha = 1.0;
    for (const Object* p = &o; p; p = p->Parent()) alpha *= p->Get(Num::alp);
    return alpha > 0.0;
  }

  // The crop of the nearest cropped ancestor, in scene coordinates.
  std::optional<Rect> CropOf(const Object& o) const {
    for (const Object* p = &o; p; p = p->Parent()) {
      if (p->Get(Num::croprect_init) == 0.0) continue;
      const Rect local{p->Get(Num::croprect_x), p->Get(Num::croprect_y), p->Get(Num::croprect_w),
                       p->Get(Num::croprect_h)};
      return scene_.WorldTransform(*p).Bounds(local);
    }
    return std::nullopt;
  }

  void Check(const Object& o, Rect box, const std::optional<Rect>& crop, const char* what) {
    if (crop) {
      // Cropped away whole: not on screen at all.
      if (!Intersect(box, *crop)) return;
      EXPECT_TRUE(Inside(box, *crop) || Spans(box, *crop))
          << Describe(o, box, what) << " is cut by its crop";
    }
    EXPECT_TRUE(Inside(box, frame_) || Spans(box, frame_))
        << Describe(o, box, what) << " leaves the frame";
  }

  static std::string Describe(const Object& o, const Rect& b, const char* what) {
    return fmt::format("{} ({}) at x {}..{}, y {}..{}", o.Name(), what, b.x, b.x + b.w, b.y,
                       b.y + b.h);
  }

  platform::SceneGraph& scene_;
  Rect frame_;
};

// The pressable areas of the HUD buttons on screen, pairwise apart.
void ExpectButtonsApart(testing_support::ChapterRig& rig) {
  platform::SceneGraph& scene = rig.scene();
  std::vector<std::pair<std::string, Rect>> areas;
  for (const std::string& name : Buttons()) {
    const Object* o = scene.Find(name);
    if (!o || !platform::TakesInput(scene, *o)) continue;
    const std::optional<Rect> area = platform::InputArea(scene, *o);
    if (!area) continue;
    areas.emplace_back(name, scene.WorldTransform(*o).Bounds(*area));
  }
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(Intersect(areas[i].second, areas[j].second))
          << areas[i].first << " lies over " << areas[j].first;
}

TEST(HudFrame, EveryHudElementStandsInsideTheFrameOfEachShape) {
  for (const Shape& shape : Shapes()) {
    for (const HudState& state : States()) {
      SCOPED_TRACE(fmt::format("{}, {}", shape.name, state.name));
      testing_support::ChapterRigSetup setup = testing_support::Level1RigSetup();
      setup.device = shape.device;
      testing_support::ChapterRig rig(setup);
      rig.platform().SetWidescreen(shape.widescreen);
      rig.platform().SetFullscreen(shape.fullscreen);
      rig.NewProfile();
      rig.Start();
      rig.Wait(10.0);
      if (shape.switched_to) rig.platform().SetWidescreen(*shape.switched_to);
      rig.Run([&] { state.enter(rig.hubs().interface); });
      rig.Wait(2.0);
      const double width = rig.platform().device().AppSize().w;
      ASSERT_EQ(width, shape.switched_to.value_or(shape.widescreen) ? 1366.0 : 1024.0);
      HudFrameCheck(rig, Rect{0.0, 0.0, width, kFrameH}).Run();
      ExpectButtonsApart(rig);
    }
  }
}

}  // namespace
