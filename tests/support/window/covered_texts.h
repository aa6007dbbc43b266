#pragma once
// The texts of a frame a person cannot read: a text with a solid shape drawn
// over it after it, or standing on another text, as the renderer recorded
// the frame's words and shapes.
#include <algorithm>
#include <compare>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "presenter/scene_renderer.h"
#include "presenter/shown_words.h"
#include "support/window/words_on_screen.h"

namespace testing_support {

struct UnreadText {
  std::string text;  // the text object
  std::string by;    // the shape or text over it
  bool by_text = false;

  auto operator<=>(const UnreadText&) const = default;
};

inline std::string Describe(const UnreadText& u) {
  return u.text + (u.by_text ? " overlaps the text " : " is under the shape ") + u.by;
}

// Letters under a shape or another text, by a quarter of their box or
// more: a glyph's spare line height grazing a frame's edge still reads.
inline bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  constexpr double kHidden = 0.25;
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  if (w <= 0.0 || h <= 0.0) return false;
  const double smaller = std::min(a.w * a.h, b.w * b.h);
  return smaller <= 0.0 || w * h >= kHidden * smaller;
}

// The texts drawn under `root` (itself included) that the frame covers or
// sets over another text.
inline std::set<UnreadText> UnreadTextsUnder(const presenter::SceneRenderer& screen,
                                             const platform::SceneGraph& scene,
                                             const platform::Object& root) {
  // Where the letters lie, or the text's box when none were drawn.
  const auto letters = [](const presenter::ShownWord& w) { return w.ink.w > 0 ? w.ink : w.box; };
  std::vector<const presenter::ShownWord*> texts;
  for (const presenter::ShownWord& w : screen.Words())
    if (w.kind == presenter::ShownWord::Kind::Text) texts.push_back(&w);
  const auto under_root = [&](const presenter::ShownWord& w) {
    const platform::Object* o = scene.Find(w.object);
    return o && (o == &root || LiesUnder(*o, root));
  };
  std::set<UnreadText> out;
  for (const presenter::ShownWord* w : texts) {
    if (!under_root(*w)) continue;
    for (const presenter::ShownShape& s : screen.Shapes())
      if (s.order > w->order && s.object != w->object && Overlap(s.box, letters(*w)))
        out.insert({w->object, s.object, false});
    for (const presenter::ShownWord* v : texts)
      if (v != w && v->object != w->object && Overlap(letters(*v), letters(*w)))
        out.insert({w->object, v->object, true});
  }
  return out;
}

}  // namespace testing_support
