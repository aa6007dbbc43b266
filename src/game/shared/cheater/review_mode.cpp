/*
 * Runs a review as a small state machine: Toggle puts a field over the stopped level, and a second
 * Toggle asks for a screenshot and leaves the clean-up to Release, which runs when the saved
 * notice arrives. Between the two, AddMark opens one note at a time and TextEditingDone closes it,
 * turning the edit box into plain text that can be dragged. While typing_ is set, count_ is the
 * number of the open note, and a timer keeps its back as tall as the text. Whatever moves or
 * scales a part of a note then calls UpdateLink, which rebuilds the band from the current
 * positions.
 */
#include "game/shared/cheater/review_mode.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/world.h"
#include "platform/screenshot_notices.h"

namespace game {

namespace {

using platform::InputEvent;
using platform::Num;
using platform::ObjectKind;
using platform::Value;
using Key = platform::TrackPlayer::Key;

constexpr double kResizeStep = 0.01;
constexpr double kFieldMiddle = 512.0;
// Sector bounds in radians, near 45, 135 and 90 degrees; UpdateLink uses them to choose the facing
// sides and to step across the band.
constexpr double kQuarter = 0.785;
constexpr double kThreeQuarters = 2.355;
constexpr double kRightAngle = 1.57;

constexpr std::string_view kFieldTemplate = "obj_cheater_default_review_field";
constexpr std::string_view kMarkTemplate = "spr_cheater_default_review_field_mark";
constexpr std::string_view kBoxTemplate = "ted_cheater_default_review_field_text";
constexpr std::string_view kBackTemplate = "spr_cheater_default_review_field_back";
constexpr std::string_view kLinkTemplate = "grd_cheater_default_review_field_link";

platform::Vec2 Pos(platform::SceneGraph& scene, const std::string& name) {
  return {scene.GetNum(name, Num::pos_x), scene.GetNum(name, Num::pos_y)};
}

}  // namespace

// The parts of a note share its number, so a handler needs to keep only n to find them all.
std::string ReviewMode::Mark(int n) { return fmt::format("spr_cheater_review_field_mark_{}", n); }
std::string ReviewMode::Back(int n) { return fmt::format("spr_cheater_review_field_back_{}", n); }
std::string ReviewMode::Box(int n) { return fmt::format("ted_cheater_review_field_text_{}", n); }
std::string ReviewMode::Text(int n) { return fmt::format("txt_cheater_review_field_text_{}", n); }
std::string ReviewMode::Link(int n) { return fmt::format("grd_cheater_review_field_link_{}", n); }
std::string ReviewMode::Timer(int n) { return fmt::format("tmr_cheater_review_field_text_{}", n); }

void ReviewMode::Stop() {
  if (saved_ != platform::kNoSubscription)
    console_.world().platform().bus().Unsubscribe(std::exchange(saved_, 0));
}

// Takes the parameters without "name", so that applying them to a numbered object does not carry
// the template's own name along. A template absent from the scene is skipped; Template then
// returns an empty object and Make leaves the new object's defaults alone.
void ReviewMode::Init() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  for (std::string_view name :
       {kFieldTemplate, kMarkTemplate, kBoxTemplate, kBackTemplate, kLinkTemplate}) {
    if (!scene.Exists(name)) continue;
    Value params = scene.GetParams(name);
    if (params.is_object()) params.erase("name");
    templates_[std::string(name)] = params;
  }
}

Value ReviewMode::Template(std::string_view name) const {
  auto it = templates_.find(std::string(name));
  return it == templates_.end() ? Value::object() : *it;
}

// Replaces any object that already has this name. Visibility and position are set after the
// template's parameters, because those may hold the template's own values.
void ReviewMode::Make(ObjectKind kind, const std::string& name, std::string_view templ, double x,
                      double y) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (scene.Exists(name)) scene.Delete(name);
  if (!scene.Create(kind, name, kField)) return;
  const Value params = Template(templ);
  if (params.is_object() && !params.empty()) scene.SetParams(name, params);
  scene.SetNum(name, Num::visible, 1);
  scene.SetNum(name, Num::pos_x, x);
  scene.SetNum(name, Num::pos_y, y);
}

void ReviewMode::Toggle() {
  World& world = console_.world();
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  if (enabled_) {
    // An open note is committed first, so the picture shows it as finished text, or not at all if
    // it is empty.
    if (typing_) TextEditingDone();
    // Subscribed before the request is sent, so that even an immediate notice is heard. Another
    // press before the notice sends a new request but keeps the one subscription; enabled_ stays
    // true until Release.
    if (saved_ == platform::kNoSubscription)
      saved_ = platform.bus().Subscribe(std::string(platform::notices::kScreenshotSaved),
                                        [this](const Value&) { Release(); });
    platform.bus().Send(platform::notices::kSaveScreenshot);
    return;
  }
  enabled_ = true;
  scene.SetNum(platform::roots::kLevel, Num::active, 0);
  if (scene.Exists(kField)) scene.Delete(kField);
  if (!scene.Create(ObjectKind::Obj, kField, platform::roots::kApp)) return;
  const Value params = Template(kFieldTemplate);
  if (params.is_object() && !params.empty()) scene.SetParams(kField, params);
  scene.SetNum(kField, Num::visible, 1);
  scene.SetNum(kField, Num::input, 1);
  scene.SetHandler(
      kField, InputEvent::MouseDown,
      platform::Handler{platform.lifetime().Current(), [this](const Value&) { AddMark(); }});
  if (!scene.Exists(kCaption)) return;
  scene.Attach(std::string(kCaption), kField);
  scene.SetNum(kCaption, Num::visible, 1);
  // The first and last keys are equal, so the repeat joins without a jump.
  platform.tracks().Play(kCaption, platform::TrackTarget{},
                         {Key{0, 3, {0.5}}, Key{1.5, 3, {1.0}}, Key{3.0, 3, {0.5}}}, true);
}

// Ends the mode once the screenshot is saved. The notes were created under the field and go with
// it, so the field must stay until then; the level is made active again last.
void ReviewMode::Release() {
  platform::Platform& platform = console_.world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (saved_ != platform::kNoSubscription) platform.bus().Unsubscribe(std::exchange(saved_, 0));
  enabled_ = false;
  typing_ = false;
  dragged_.reset();
  // The caption outlives the field for the next review.
  if (scene.Exists(kCaption)) scene.Detach(kCaption);
  if (scene.Exists(kField)) scene.Delete(kField);
  scene.SetNum(platform::roots::kLevel, Num::active, 1);
}

// Ignored while a note is being typed, which is what lets BackUpdate and TextEditingDone take
// count_ as the open note.
void ReviewMode::AddMark() {
  if (typing_ || !enabled_) return;
  World& world = console_.world();
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  // Release does not reset the count: after a review with three notes, the next one starts at note
  // 4.
  const int n = ++count_;
  const platform::Vec2 pointer = platform.input().Pointer();
  const platform::Vec2 at = scene.SceneToLocal(kField, pointer).value_or(pointer);
  // Which half of the game field, whatever the layout around it.
  const double field_x = scene.SceneToLocal(platform::roots::kLevel, pointer).value_or(pointer).x;
  Make(ObjectKind::Spr, Mark(n), kMarkTemplate, at.x, at.y);
  using platform::TrackTarget;
  TrackTarget colour{.channel = TrackTarget::Channel::Color};
  platform.tracks().Play(Mark(n), colour,
                         {Key{0, 3, {1, 0, 0}}, Key{0.3, 3, {1, 1, 1}}, Key{0.6, 3, {1, 0, 0}}},
                         true);
  // The back goes towards the middle of the level. At x 700 in both spaces its centre is 700 - 186
  // = 514 and its right edge 664, four units short of the left edge, 668, of an unscaled mark.
  const double back_x = field_x > kFieldMiddle ? at.x - kBackOffset : at.x + kBackOffset;
  Make(ObjectKind::Spr, Back(n), kBackTemplate, back_x, at.y);
  Make(ObjectKind::Ted, Box(n), kBoxTemplate, back_x, at.y);
  scene.SetNum(Box(n), Num::input, 1);
  scene.SetHandler(Box(n), InputEvent::EnterKey,
                   platform::Handler{platform.lifetime().Current(),
                                     [this](const Value&) { TextEditingDone(); }});
  // Placed at the origin because UpdateLink writes the corner points from field positions.
  Make(ObjectKind::Grd, Link(n), kLinkTemplate, 0, 0);
  // Neither part takes input during typing; the drag handlers bound below come into use when
  // TextEditingDone turns input and drag on.
  for (const std::string& object : {Mark(n), Back(n)}) scene.SetNum(object, Num::input, 0);
  BindDrag(n, true);
  BindDrag(n, false);
  UpdateLink(n);
  // Set before the timer starts, since BackUpdate stops at once when it finds typing_ false.
  typing_ = true;
  if (platform.timers().Create(Timer(n), kField))
    platform.timers().Start(Timer(n), kResizeStep, [this] { BackUpdate(); });
}

// Fits the back to the growing text and starts the timer again for the next run. The chain ends by
// itself when typing stops or the box is gone. A box drawn 128 high gives scale_y 128 / 64 = 2,
// and UpdateLink turns that back into a half height of 64.
void ReviewMode::BackUpdate() {
  if (!typing_) return;
  platform::Platform& platform = console_.world().platform();
  platform::SceneGraph& scene = platform.scene();
  const platform::Object* box = scene.Find(Box(count_));
  if (!box) return;
  scene.SetNum(Back(count_), Num::scale_y, scene.DrawnSize(*box).y / kMarkSize);
  UpdateLink(count_);
  platform.timers().Start(Timer(count_), kResizeStep, [this] { BackUpdate(); });
}

void ReviewMode::TextEditingDone() {
  // With no note open, Enter belongs to the command field; a missing field or a text that is not a
  // string runs as an empty line.
  if (!typing_) {
    platform::SceneGraph& scene = console_.world().platform().scene();
    const Value text = scene.Exists("ted_cheater_execute")
                           ? scene.GetParam("ted_cheater_execute", "text")
                           : Value();
    console_.RunConsoleLine(text.is_string() ? text.get<std::string>() : std::string());
    return;
  }
  World& world = console_.world();
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  const int n = count_;
  typing_ = false;
  if (scene.Exists(Timer(n))) scene.Delete(Timer(n));
  // Read before the box is deleted, because the text object below takes over these parameters,
  // position included.
  Value params = scene.Exists(Box(n)) ? scene.GetParams(Box(n)) : Value::object();
  if (scene.Exists(Box(n))) scene.Delete(Box(n));
  const Value text = params.is_object() && params.contains("text") ? params["text"] : Value();
  // A note without text is dropped whole; its number is not used again.
  if (!text.is_string() || text.get<std::string>().empty()) {
    for (const std::string& object : {Mark(n), Back(n), Link(n)})
      if (scene.Exists(object)) scene.Delete(object);
    return;
  }
  using platform::TrackTarget;
  TrackTarget colour{.channel = TrackTarget::Channel::Color};
  platform.tracks().Stop(Mark(n), colour);
  // The fade to steady red starts from the colour the blink had reached, so the mark does not
  // jump.
  const std::array<double, 3> now = {scene.GetNum(Mark(n), Num::color_r),
                                     scene.GetNum(Mark(n), Num::color_g),
                                     scene.GetNum(Mark(n), Num::color_b)};
  platform.tracks().Play(Mark(n), colour, {Key{0, 3, now}, Key{0.3, 3, {1, 0, 0}}}, false);
  for (const std::string& object : {Mark(n), Back(n)}) {
    scene.SetNum(object, Num::input, 1);
    scene.SetNum(object, Num::drag, 1);
  }
  if (!scene.Create(ObjectKind::Txt, Text(n), kField)) return;
  params.erase("name");
  scene.SetParams(Text(n), params);
  // The text lies over the back and takes no input of its own; dragging the back moves both.
  scene.SetNum(Text(n), Num::input, 0);
}

// Binds one of the two draggable parts: the mark, or the back with its text. The handlers hold n
// by value, so older notes stay movable after count_ has gone on. Only a mark sets dragged_, so
// the scale keys do nothing while a back is dragged.
void ReviewMode::BindDrag(int n, bool mark) {
  World& world = console_.world();
  platform::Platform& platform = world.platform();
  platform::SceneGraph& scene = platform.scene();
  const platform::OwnerId owner = platform.lifetime().Current();
  const std::string object = mark ? Mark(n) : Back(n);
  scene.SetHandler(object, InputEvent::DragStart,
                   platform::Handler{owner, [this, &world, n, mark](const Value&) {
                                       SetConsoleCursor(world, "CURSOR_NULL");
                                       if (mark) dragged_ = n;
                                     }});
  scene.SetHandler(
      object, InputEvent::Drag,
      platform::Handler{
          owner, [this, &scene, n, mark](const Value& sender) {
            const platform::Vec2 pointer{platform::ToNumber(sender.value("x", Value()), 0),
                                         platform::ToNumber(sender.value("y", Value()), 0)};
            // The event gives the pointer in scene coordinates, while the parts are placed in the
            // field's own.
            const platform::Vec2 at = scene.SceneToLocal(kField, pointer).value_or(pointer);
            const double x = at.x;
            const double y = at.y;
            for (const std::string& o : mark ? std::vector{Mark(n)} : std::vector{Back(n), Text(n)})
              if (scene.Exists(o)) {
                scene.SetNum(o, Num::pos_x, x);
                scene.SetNum(o, Num::pos_y, y);
              }
            UpdateLink(n);
          }});
  scene.SetHandler(object, InputEvent::Drop,
                   platform::Handler{owner, [this, &world, mark](const Value&) {
                                       DefaultCursor(world);
                                       if (mark) dragged_.reset();
                                     }});
}

// Held within bounds, so a mark never turns inside out or fills the screen.
void ReviewMode::ScaleDragged(double step) {
  if (!dragged_) return;
  platform::SceneGraph& scene = console_.world().platform().scene();
  const std::string mark = Mark(*dragged_);
  if (!scene.Exists(mark)) return;
  // Both axes take the result for x, so the mark keeps equal scales. From 9.95 a step of 0.1 stops
  // at 10, and from 0.15 a step of -0.1 stops at 0.1.
  const double scale =
      std::clamp(scene.GetNum(mark, Num::scale_x, 1.0) + step, kMinScale, kMaxScale);
  scene.SetNum(mark, Num::scale_x, scale);
  scene.SetNum(mark, Num::scale_y, scale);
  UpdateLink(*dragged_);
}

// Draws the band between the facing sides of mark and back. The angle from mark to back picks one
// of four sectors, and each end moves from its centre to the edge in that direction. With the mark
// at (700, 300) and the back at (514, 300) the angle is pi, so the last branch applies and the
// ends become x 668 and x 664.
void ReviewMode::UpdateLink(int n) {
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (!scene.Exists(Mark(n)) || !scene.Exists(Back(n)) || !scene.Exists(Link(n))) return;
  platform::Vec2 m = Pos(scene, Mark(n));
  platform::Vec2 b = Pos(scene, Back(n));
  const double a = std::atan2(b.y - m.y, b.x - m.x);
  const double half_mark_x = 0.5 * kMarkSize * scene.GetNum(Mark(n), Num::scale_x, 1.0);
  const double half_mark_y = 0.5 * kMarkSize * scene.GetNum(Mark(n), Num::scale_y, 1.0);
  const double half_back_y = 0.5 * kMarkSize * scene.GetNum(Back(n), Num::scale_y, 1.0);
  if (a >= -kQuarter && a < kQuarter) {
    m.x += half_mark_x;
    b.x -= kBackHalfWidth;
  } else if (a >= -kThreeQuarters && a < -kQuarter) {
    m.y -= half_mark_y;
    b.y += half_back_y;
  } else if (a >= kQuarter && a < kThreeQuarters) {
    m.y += half_mark_y;
    // The last branch takes both ends of atan2's range, since angles near pi and near -pi point
    // the same way.
    b.y -= half_back_y;
  } else {
    m.x -= half_mark_x;
    b.x += kBackHalfWidth;
  }
  // Measured again between the moved ends, as the band's direction can differ from that between
  // the centres.
  const double t = std::atan2(b.y - m.y, b.x - m.x);
  auto side = [&](platform::Vec2 p, double turn) {
    return platform::Vec2{p.x + kLinkHalfWidth * std::cos(t + turn),
                          p.y + kLinkHalfWidth * std::sin(t + turn)};
  };
  // Points 0 and 2 lie at the mark, 1 and 3 at the back, each 9 units off the axis. In the example
  // above, 0 is about (668, 309) and 2 about (668, 291).
  const std::array<std::pair<int, platform::Vec2>, 4> corners = {{{0, side(m, -kRightAngle)},
                                                                  {2, side(m, kRightAngle)},
                                                                  {1, side(b, -kRightAngle)},
                                                                  {3, side(b, kRightAngle)}}};
  for (const auto& [i, p] : corners) {
    scene.SetParam(Link(n), fmt::format("point_{}_x", i), p.x);
    scene.SetParam(Link(n), fmt::format("point_{}_y", i), p.y);
  }
}

}  // namespace game

#endif  // HOG_CHEATS
