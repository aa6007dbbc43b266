/*
 * Runs LookOf and AlwaysNamed over two tables of objects. LookOf picks a look from an object's
 * kind, name prefix and input flag; AlwaysNamed tells whether its name is written without the
 * pointer over it. Each row becomes a real object in a scene graph, gets its input flag set and is
 * then checked, with its name as the failure message.
 */
#include "presenter/placeholder_look.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scene_graph.h"

namespace presenter {
namespace {

using platform::ObjectKind;

TEST(PlaceholderLookTest, LookFollowsKindNameAndInput) {
  platform::Log log;
  platform::SceneGraph scene(log);
  struct Case {
    ObjectKind kind;
    const char* name;
    bool input;
    Look look;
  };
  // Rows that share a prefix differ in kind to show what decides: zz_ gives a zone for Obj and Spr
  // alike, while rm_ gives a room for Obj but a plain sprite for Spr.
  const Case cases[] = {
      {ObjectKind::Obj, "rm_hall", false, Look::Room},
      {ObjectKind::Obj, "zz_hall_desk", false, Look::Zone},
      {ObjectKind::Spr, "zz_hall_shelf", false, Look::Zone},  // close-ups come as sprites
      {ObjectKind::Obj, "gzz_hall_desk", true, Look::Gate},
      {ObjectKind::Obj, "grm_study", true, Look::Gate},
      {ObjectKind::Spr, "gho_library", true, Look::Gate},
      {ObjectKind::Obj, "gmg_clock", false, Look::Gate},
      {ObjectKind::Obj, "obj_hall_window", true, Look::InputArea},
      {ObjectKind::Obj, "obj_hall_group", false, Look::Group},
      {ObjectKind::Obj, "glow_hall", true, Look::InputArea},  // "g" alone is no gate
      {ObjectKind::Spr, "spr_hall_vase", true, Look::Sprite},
      {ObjectKind::Spr, "rm_not_a_room", false, Look::Sprite},  // rooms are groups
      {ObjectKind::Txt, "txt_hall_title", false, Look::Text},
      {ObjectKind::Ted, "ted_name", true, Look::TextField},
      {ObjectKind::Anim, "anm_clock", false, Look::Animation},
      {ObjectKind::Vid, "vid_intro", false, Look::Video},
      {ObjectKind::PartSys, "partsys_dust", false, Look::Particles},
      {ObjectKind::Grd, "grd_frame", false, Look::Grid},
      {ObjectKind::Timer, "tmr_wait", false, Look::None},
  };
  for (const Case& c : cases) {
    platform::Object* o = scene.Create(c.kind, c.name, platform::roots::kLevel);
    // Ends the test on a null object, since the next line dereferences it.
    ASSERT_NE(o, nullptr) << c.name;
    scene.SetNum(*o, platform::Num::input, c.input ? 1 : 0);
    EXPECT_EQ(LookOf(*o), c.look) << c.name;
  }
}

TEST(PlaceholderLookTest, WhatTheNameIsWrittenOnWithoutThePointer) {
  platform::Log log;
  platform::SceneGraph scene(log);
  struct Case {
    ObjectKind kind;
    const char* name;
    bool input;
    bool named;
  };
  // The vase and its back are both spr_ sprites, so only the input flag tells them apart. The gate
  // and the item have the flag off and must be named by prefix alone.
  const Case cases[] = {
      {ObjectKind::Spr, "spr_hall_vase", true, true},  // takes input
      {ObjectKind::Obj, "grm_study", false, true},     // a gate, input or not
      {ObjectKind::Spr, "inv_candle", false, true},    // an item
      {ObjectKind::Spr, "spr_hall_vase_back", false, false},
      {ObjectKind::Obj, "rm_hall", false, false},
      {ObjectKind::Anim, "anm_hall_clock", false, false},
      {ObjectKind::Spr, "invisible_ink", false, false},  // "inv" alone is no item
  };
  for (const Case& c : cases) {
    platform::Object* o = scene.Create(c.kind, c.name, platform::roots::kLevel);
    ASSERT_NE(o, nullptr) << c.name;
    scene.SetNum(*o, platform::Num::input, c.input ? 1 : 0);
    EXPECT_EQ(AlwaysNamed(*o), c.named) << c.name;
  }
}

}  // namespace
}  // namespace presenter
