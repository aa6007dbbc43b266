#pragma once
// Texts drawn with the very font files the text service measures with, so a
// text fills exactly the bounds the scene graph reports for it. Lines are
// rendered once and kept as images while they are being drawn.
#include <SDL_ttf.h>

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/text_service.h"
#include "presenter/canvas.h"
#include "presenter/label_fit.h"
#include "presenter/pixel_image.h"
#include "presenter/sdl_handles.h"

namespace presenter {

struct TextStyle {
  std::string_view font;
  double size = 20.0;
  int align = 0;  // 0 left, 1 centre, 2 right
  double outline = 0.0;
  Rgba colour;
  // What the text stands on, when known: a run of a colour that does not
  // read on it gets an edge that does (text_contrast.h).
  std::optional<Rgba> ground;
};

inline constexpr int kLabelPixels = 12;
// The smallest a label shrinks to fit its shape and still reads.
inline constexpr int kMinLabelPixels = 9;

// How a placeholder's label is drawn.
struct LabelStyle {
  Rgba colour;
  int px = kLabelPixels;
  bool bold = false;
  // A dark backing makes the label read over see-through shapes.
  bool backing = false;
  // The opaque colour the label lies on, when known: the glyphs are then
  // smoothed onto it once, and drawing the label needs no blending.
  std::optional<Rgba> ground;
  // The room the label has. Where it does not fit at `px`, it is drawn
  // smaller, down to `min_px`, before it breaks: after an underscore or a
  // blank where it can, within a word where it must.
  double max_width = std::numeric_limits<double>::infinity();
  double max_height = std::numeric_limits<double>::infinity();
  int min_px = 0;  // none smaller than `px`
};

class TextRenderer {
 public:
  static constexpr int kLabelSize = kLabelPixels;
  static constexpr std::size_t kMaxLines = 2048;

  TextRenderer(platform::TextService& text, platform::Log& log);

  // Lines at the font's line skip, each aligned inside `bounds` (the object's
  // local bounds); an outline is drawn dark beneath the glyphs. Gives the
  // box the lines took, in those local coordinates; empty for none.
  platform::Rect Draw(Canvas& canvas, const platform::Affine& world, const platform::Rect& bounds,
                      const TextStyle& style, std::string_view text);
  // An upright label (lines split at '\n') with its top-left corner at
  // `at`, fitted to the style's room (label_fit.h).
  void Label(Canvas& canvas, platform::Vec2 at, std::string_view text, const LabelStyle& style);
  // Where that label would be drawn, its backing included; empty when it
  // would draw nothing.
  platform::Rect LabelBox(platform::Vec2 at, std::string_view text, const LabelStyle& style);
  // Frees line images that were not drawn in the last frame, once there
  // are too many.
  void EndFrame();

 private:
  struct Line {
    PixelImage image;
    std::uint64_t used = 0;
  };
  using FontKey = std::tuple<std::string, int, int>;

  TTF_Font* Font(const std::string& file, int px, int outline);
  // A line in its colour, its alpha baked in. With a ground colour the line
  // is opaque, glyphs smoothed onto it, and is copied rather than blended.
  const Line* Render(const std::string& file, int px, int outline, std::string_view text,
                     SDL_Color colour, std::optional<SDL_Color> ground = std::nullopt);
  // The font's file; null when there is none.
  const std::string* FileFor(std::string_view font);
  // The size and lines the label is drawn with, kept until there are many.
  const LabelFit& FitLabel(const std::string& file, std::string_view text, const LabelStyle& style);

  platform::TextService& text_;
  platform::Log& log_;
  std::map<FontKey, FontPtr> fonts_;
  std::unordered_map<std::string, Line> lines_;
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::optional<std::string>, NameHash, std::equal_to<>> files_;
  std::string key_;
  std::vector<const Line*> label_lines_;
  std::unordered_map<std::string, LabelFit> wrapped_;
  std::uint64_t frame_ = 1;
  bool missing_font_reported_ = false;
};

}  // namespace presenter
