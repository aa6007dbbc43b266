#pragma once
// Placeholder drawing, one function per look: a shape in the look's colours,
// so a room reads and plays without its art (the names on the shapes are
// placeholder_labels.h).
#include "platform/geometry.h"
#include "platform/platform.h"
#include "platform/scene_object.h"
#include "presenter/canvas.h"
#include "presenter/placeholder_look.h"
#include "presenter/text_renderer.h"

namespace presenter {

struct DrawContext {
  Canvas& canvas;
  TextRenderer& text;
  platform::Platform& platform;
};

// An object as it is drawn now.
struct Placed {
  const platform::Object& object;
  platform::Affine world;
  platform::Rect local;       // the scene graph's local bounds
  double alpha = 1.0;         // its own alpha times its ancestors'
  double parent_alpha = 1.0;  // the ancestors' alone
  // A frame laid out around something else (a close-up's frame, a use
  // place's glow): only its border is drawn, so what it frames shows
  // through, as with its art.
  bool frame_only = false;
};

// Input areas and gates are often see-through (alpha 0) over art; without
// art they stay visible at least this much, so the player can find them.
inline constexpr double kMinHintAlpha = 0.6;
// A room without a size of its own is shown over the 1024 x 768 game field.
inline constexpr platform::Rect kFieldRect{0, 0, 1024, 768};
// Laid over what is drawn of a room before a close-up shown in it.
inline constexpr Rgba kZoneVeil{0.0, 0.0, 0.0, 0.55};

// The colour times the object's own colour multiply.
Rgba Tinted(const platform::Object& o, Rgba c);
// How the object asks to be laid over the frame.
Blend BlendOf(const platform::Object& o);

// The local rectangle the look's shape covers.
platform::Rect ShapeArea(const Placed& p, Look look);
// Darkens what is drawn of a room so far, before a close-up shown in it
// (`zone_alpha` being the close-up's own).
void DimUnderZone(DrawContext& ctx, const platform::Affine& room_world,
                  const platform::Rect& room_area, double zone_alpha);

// The shapes, without their labels.
void DrawRoom(DrawContext& ctx, const Placed& p);
void DrawZone(DrawContext& ctx, const Placed& p);
void DrawSprite(DrawContext& ctx, const Placed& p);
void DrawInputArea(DrawContext& ctx, const Placed& p);
void DrawGate(DrawContext& ctx, const Placed& p);
void DrawGroup(DrawContext& ctx, const Placed& p);
void DrawAnimation(DrawContext& ctx, const Placed& p);
void DrawVideo(DrawContext& ctx, const Placed& p);
void DrawParticles(DrawContext& ctx, const Placed& p);
void DrawGrid(DrawContext& ctx, const Placed& p);
// The frame of a text field (its text is drawn as any text), with a caret
// while it has the focus.
void DrawTextField(DrawContext& ctx, const Placed& p);

}  // namespace presenter
