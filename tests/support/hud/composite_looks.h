#pragma once
// What a composite item's window and its bar picture show, as the composite
// tests of every chapter expect it after a part goes in: an object gone, its
// alpha, frame, input, visibility, depth, its function, a video playing, the
// item's picture.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/hud/chapter_inv_rig.h"

namespace testing_support {

struct CompositeLook {
  enum class What {
    Gone,
    Alpha,
    Frame,
    Input,
    Active,
    Visible,
    Image,
    Function,
    FunctionAt,
    Depth,
    Playing
  };
  What what;
  std::string object;
  double value = 0.0;
  std::string text{};
};

namespace composite_looks {

using Look = CompositeLook;

inline Look Gone(std::string o) { return {Look::What::Gone, std::move(o)}; }
inline Look Alpha(std::string o, double v) { return {Look::What::Alpha, std::move(o), v}; }
// Shown, at this frame.
inline Look Frame(std::string o, double v) { return {Look::What::Frame, std::move(o), v}; }
inline Look Input(std::string o, double v) { return {Look::What::Input, std::move(o), v}; }
inline Look Active(std::string o, double v) { return {Look::What::Active, std::move(o), v}; }
inline Look Visible(std::string o, double v) { return {Look::What::Visible, std::move(o), v}; }
inline Look Depth(std::string o, double v) { return {Look::What::Depth, std::move(o), v}; }
inline Look Playing(std::string video) { return {Look::What::Playing, std::move(video), 1.0}; }
// The item's picture, by its file name.
inline Look Image(std::string item, std::string image) {
  return {Look::What::Image, std::move(item), 0.0, std::move(image)};
}
// The animation's function, whatever it shows.
inline Look Function(std::string anim, std::string f) {
  return {Look::What::Function, std::move(anim), 0.0, std::move(f)};
}
// The animation's function, shown at this frame.
inline Look FunctionAt(std::string anim, std::string f, double frame) {
  return {Look::What::FunctionAt, std::move(anim), frame, std::move(f)};
}

// The parts in, in this order, and the picture after each.
struct PlayCase {
  std::string composite;
  std::vector<std::string> order;
  std::vector<std::vector<Look>> after;
};

inline std::string Place(const std::string& composite, const std::string& part) {
  return "obj_" + composite + "_use_" + part;
}

inline void Expect(ChapterInvRig& rig, const Look& l) {
  using platform::Num;
  SCOPED_TRACE(l.object);
  switch (l.what) {
    case Look::What::Image:
      EXPECT_EQ(rig.Image(l.object), l.text);
      return;
    case Look::What::Gone:
      EXPECT_FALSE(rig.Exists(l.object));
      return;
    default:
      break;
  }
  ASSERT_TRUE(rig.Exists(l.object));
  switch (l.what) {
    case Look::What::Alpha:
      EXPECT_EQ(rig.Alpha(l.object), l.value);
      return;
    case Look::What::Function:
      EXPECT_EQ(rig.Function(l.object), l.text);
      return;
    case Look::What::FunctionAt:
      EXPECT_EQ(rig.Function(l.object), l.text);
      [[fallthrough]];
    case Look::What::Frame:
      EXPECT_EQ(rig.Frame(l.object), l.value);
      EXPECT_EQ(rig.Alpha(l.object), 1.0);
      return;
    case Look::What::Input:
      EXPECT_EQ(rig.Num(l.object, Num::input), l.value);
      return;
    case Look::What::Active:
      EXPECT_EQ(rig.Num(l.object, Num::active), l.value);
      return;
    case Look::What::Visible:
      EXPECT_EQ(rig.Num(l.object, Num::visible), l.value);
      return;
    case Look::What::Depth:
      EXPECT_EQ(rig.Num(l.object, Num::pos_z), l.value);
      return;
    case Look::What::Playing:
      EXPECT_TRUE(rig.platform().videos().IsPlaying(l.object));
      EXPECT_EQ(rig.Alpha(l.object), 1.0);
      return;
    default:
      return;
  }
}

}  // namespace composite_looks
}  // namespace testing_support
