/*
 * Draws styled texts and labels by rasterising a line once with SDL_ttf and then placing the kept
 * image on the canvas. Draw and Label resolve a font name to a file and ask Render for line
 * images, which opens fonts through Font. Label and LabelBox share FitLabel, so both work from the
 * same size and line breaks. Render stamps a line with the current frame and EndFrame may drop
 * lines with an older stamp, so a pointer from Render must not be kept past EndFrame.
 */
#include "presenter/text_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/text_colour_markup.h"
#include "presenter/label_fit.h"
#include "presenter/text_contrast.h"

namespace presenter {
namespace {

using platform::Affine;
using platform::Rect;
using platform::Vec2;

// Render's key holds the pixel size in two bytes and the outline in one; the bounds Draw applies
// stay inside them.
constexpr double kMaxPixelSize = 1000.0;
constexpr double kMaxOutline = 16.0;
constexpr std::size_t kMaxFonts = 64;
constexpr Rgba kOutlineColour{0.05, 0.05, 0.07, 1.0};
// Opaque: a label must read over anything, and an opaque backing costs far
// less to draw than a see-through one.
constexpr Rgba kLabelBacking{0.04, 0.05, 0.07, 1.0};
// Label alphas are few (a look's own, a fading parent's); they are baked
// into the label's image in steps of this.
constexpr double kAlphaSteps = 20.0;
constexpr double kLabelPad = 3.0;

Rect Spanning(const Rect& a, const Rect& b) {
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

int PixelSize(double size) {
  return static_cast<int>(std::lround(std::clamp(size, 1.0, kMaxPixelSize)));
}

const Rect kWholeTexture{0, 0, 1, 1};

// The widest a label may be asked to fit, in pixels.
constexpr double kMaxLabelWidth = 1 << 20;

// A room for a label in whole pixels; -1 where there is no limit.
int Pixels(double room) {
  // A room that is not finite gives -1, which FitLabel reads as no width limit; 12.5 gives 13 and
  // a negative room gives 0.
  return std::isfinite(room) ? static_cast<int>(std::lround(std::clamp(room, 0.0, kMaxLabelWidth)))
                             : -1;
}

Uint8 Byte(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0) * 255));
}

SDL_Color Opaque(Rgba c) { return {Byte(c.r), Byte(c.g), Byte(c.b), 255}; }

// What is left to apply at drawing time: the colour is in the glyphs.
Rgba AlphaOnly(double a) { return {1.0, 1.0, 1.0, a}; }

}  // namespace

TextRenderer::TextRenderer(platform::TextService& text, platform::Log& log)
    : text_(text), log_(log) {}

const std::string* TextRenderer::FileFor(std::string_view font) {
  auto it = files_.find(font);
  if (it == files_.end()) {
    const std::optional<std::filesystem::path> file = text_.FontFile(font);
    // A font without a file is kept as nullopt, so the text service is asked once per name.
    it = files_.emplace(std::string(font), file ? std::optional(file->string()) : std::nullopt)
             .first;
  }
  if (!it->second && !missing_font_reported_) {
    missing_font_reported_ = true;
    log_.Write(fmt::format("presenter: no font file for '{}'; texts are not drawn", font));
  }
  return it->second ? &*it->second : nullptr;
}

TTF_Font* TextRenderer::Font(const std::string& file, int px, int outline) {
  FontKey key{file, px, outline};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  // Rendered lines keep no font, so closing them all is safe at any time.
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  FontPtr font(TTF_OpenFont(std::get<0>(key).c_str(), px));
  if (!font) {
    log_.Write(fmt::format("presenter: cannot open font {}: {}", std::get<0>(key), TTF_GetError()));
  } else if (outline > 0) {
    TTF_SetFontOutline(font.get(), outline);
  }
  // A font that failed to open is kept as null, so it is neither tried nor logged again until the
  // cache is cleared.
  return fonts_.emplace(std::move(key), std::move(font)).first->second.get();
}

const TextRenderer::Line* TextRenderer::Render(const std::string& file, int px, int outline,
                                               std::string_view text, SDL_Color colour,
                                               std::optional<SDL_Color> ground) {
  // No ground and a black ground have the same three colour bytes; the flag before them in the key
  // tells the two apart.
  const SDL_Color g = ground.value_or(SDL_Color{0, 0, 0, 0});
  // Built in a kept buffer, as bytes: a frame looks up thousands of lines.
  const char head[] = {'\0',
                       static_cast<char>(px & 0xFF),
                       static_cast<char>(px >> 8),
                       static_cast<char>(outline),
                       static_cast<char>(colour.r),
                       static_cast<char>(colour.g),
                       static_cast<char>(colour.b),
                       static_cast<char>(colour.a),
                       static_cast<char>(ground ? 1 : 0),
                       static_cast<char>(g.r),
                       static_cast<char>(g.g),
                       static_cast<char>(g.b)};
  // A path holds no zero byte, so the one that starts the head ends the file name, and the head's
  // fixed length marks where the text begins. The size is split low byte first: 300 becomes 44 and
  // 1.
  key_.assign(file);
  key_.append(head, sizeof head);
  key_.append(text);
  auto it = lines_.find(key_);
  if (it == lines_.end()) {
    Line line;
    if (TTF_Font* font = Font(file, px, outline)) {
      const std::string one(text);
      const Uint8 alpha = colour.a;
      // The glyphs are rendered at full alpha and the requested alpha goes to FromSurface instead;
      // on a ground that is 255, so the line stays opaque.
      colour.a = 255;
      SurfacePtr surface(ground ? TTF_RenderUTF8_Shaded(font, one.c_str(), colour, g)
                                : TTF_RenderUTF8_Blended(font, one.c_str(), colour));
      if (surface) line.image = PixelImage::FromSurface(surface.get(), ground ? 255 : alpha);
    }
    it = lines_.emplace(key_, std::move(line)).first;
  }
  it->second.used = frame_;
  return it->second.image.Empty() ? nullptr : &it->second;
}

Rect TextRenderer::Draw(Canvas& canvas, const Affine& world, const Rect& bounds,
                        const TextStyle& style, std::string_view text) {
  if (text.empty() || !std::isfinite(style.size) || style.size <= 0.0) return {};
  const auto file = FileFor(style.font);
  if (!file) return {};
  const int px = PixelSize(style.size);
  const int outline = static_cast<int>(std::lround(
      std::clamp(std::isfinite(style.outline) ? style.outline : 0.0, 0.0, kMaxOutline)));
  TTF_Font* font = Font(*file, px, 0);
  if (!font) return {};
  // Read before any line is rendered: a Font call inside Render may clear the cache and close this
  // font.
  const double skip = TTF_FontLineSkip(font);
  std::optional<Rect> inked;
  const std::vector<std::string_view> lines = platform::SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing, but its index still counts, so the next line keeps its
    // distance.
    if (lines[i].empty()) continue;
    // A line is drawn run by run, each in its own colour.
    struct Run {
      const Line* fill;
      const Line* edge;
      int edge_px;
    };
    std::vector<Run> runs;
    double width = 0;
    for (const platform::ColourRun& run : platform::ParseColourMarkup(lines[i])) {
      if (run.text.empty()) continue;
      Rgba colour = style.colour;
      if (run.colour) colour = {(*run.colour)[0], (*run.colour)[1], (*run.colour)[2], 1.0};
      const Line* fill = Render(*file, px, 0, run.text, Opaque(colour));
      if (!fill) continue;
      Rgba edge_colour = kOutlineColour;
      int edge_px = outline;
      // Tested per run, since markup may change the colour. A white run on a white ground has a
      // ratio of 1, so it gets a black edge, one pixel wide even if the style asks for no outline.
      if (style.ground && !Reads(colour, *style.ground)) {
        edge_colour = ContrastingEdge(colour);
        edge_px = std::max(outline, 1);
      }
      const Line* edge =
          edge_px > 0 ? Render(*file, px, edge_px, run.text, Opaque(edge_colour)) : nullptr;
      runs.push_back({fill, edge, edge_px});
      width += fill->image.w();
    }
    double x = bounds.x;
    // With bounds 200 wide and runs totalling 120, a centred line starts 40 in and a right-aligned
    // one 80 in.
    if (style.align == 1) x += (bounds.w - width) / 2.0;
    if (style.align == 2) x += bounds.w - width;
    const double y = bounds.y + skip * static_cast<double>(i);
    if (width > 0) {
      const Rect line{x, y, width, skip};
      inked = inked ? Spanning(*inked, line) : line;
    }
    // The whole outline first, so no run's edge covers its neighbour's glyphs.
    double at = x;
    for (const Run& run : runs) {
      if (run.edge) {
        const PixelImage& e = run.edge->image;
        // An outlined image is larger than the plain one by the outline on each side, so a 2 pixel
        // edge starts 2 further left and 2 higher to line up with its fill.
        canvas.Image(world, {at - run.edge_px, y - run.edge_px, double(e.w()), double(e.h())}, e,
                     kWholeTexture, AlphaOnly(style.colour.a));
      }
      at += run.fill->image.w();
    }
    for (const Run& run : runs) {
      const PixelImage& fill = run.fill->image;
      canvas.Image(world, {x, y, double(fill.w()), double(fill.h())}, fill, kWholeTexture,
                   AlphaOnly(style.colour.a));
      x += fill.w();
    }
  }
  return inked.value_or(Rect{});
}

const LabelFit& TextRenderer::FitLabel(const std::string& file, std::string_view text,
                                       const LabelStyle& style) {
  const int width = Pixels(style.max_width);
  const int height = Pixels(style.max_height);
  const int largest = std::max(style.px, 1);
  // A minimum of 0 forbids shrinking, and one above the wanted size is lowered to it: px 12 with
  // min_px 9 gives 12 and 9, with min_px 20 it gives 12 and 12.
  const int smallest = style.min_px > 0 ? std::clamp(style.min_px, 1, largest) : largest;
  // The text goes last because it may contain line breaks itself, while the numbers before it
  // cannot.
  std::string key = fmt::format("{}\n{}\n{}\n{}\n{}\n", file, largest, smallest, width, height);
  key.append(text);
  if (auto it = wrapped_.find(key); it != wrapped_.end()) return it->second;
  LabelFit fit{largest, SplitLabelLines(text)};
  // Without a width limit a height limit has no effect: the label keeps its largest size.
  if (width >= 0) {
    const auto font_at = [this, &file](int px) { return Font(file, px, 0); };
    fit = FitLabelLines(font_at, text, {largest, smallest, width, height});
  }
  return wrapped_.emplace(std::move(key), std::move(fit)).first->second;
}

void TextRenderer::Label(Canvas& canvas, Vec2 at, std::string_view text, const LabelStyle& style) {
  if (text.empty()) return;
  const auto file = FileFor(style.bold ? "bold" : "");
  if (!file) return;
  const Rgba colour = style.colour;
  const std::optional<Rgba> ground = style.backing ? kLabelBacking : style.ground;
  // A fading label shows what lies beneath it, so it cannot be opaque.
  const bool opaque = ground && colour.a >= 1.0;
  const std::optional<SDL_Color> under =
      opaque ? std::optional<SDL_Color>(Opaque(*ground)) : std::nullopt;
  std::vector<const Line*>& drawn = label_lines_;
  drawn.clear();
  double w = 0, h = 0;
  const LabelFit& fit = FitLabel(*file, text, style);
  for (const std::string& one : fit.lines) {
    SDL_Color baked = Opaque(colour);
    // Rounding to steps keeps a fade from filling the cache with near-identical images. An alpha
    // of 0.52 becomes 10 steps, 0.5, and byte 128; 0.02 becomes 0 and the line is not rendered.
    baked.a = Byte(std::round(std::clamp(colour.a, 0.0, 1.0) * kAlphaSteps) / kAlphaSteps);
    const Line* line =
        (one.empty() || baked.a == 0) ? nullptr : Render(*file, fit.px, 0, one, baked, under);
    if (!line) continue;
    drawn.push_back(line);
    w = std::max(w, double(line->image.w()));
    h += line->image.h();
  }
  if (drawn.empty()) return;
  const Affine identity;
  if (style.backing) {
    canvas.Fill(identity, {at.x - kLabelPad, at.y - 1.0, w + 2.0 * kLabelPad, h + 2.0},
                WithAlpha(kLabelBacking, colour.a));
  }
  double y = at.y;
  for (const Line* line : drawn) {
    const PixelImage& image = line->image;
    // The alpha is already in the image, so applying it here again would fade the label twice.
    canvas.Image(identity, {at.x, y, double(image.w()), double(image.h())}, image, kWholeTexture,
                 AlphaOnly(1.0), opaque ? Blend::Replace : Blend::Over);
    y += image.h();
  }
}

Rect TextRenderer::LabelBox(Vec2 at, std::string_view text, const LabelStyle& style) {
  const Rect none{at.x, at.y, 0.0, 0.0};
  if (text.empty()) return none;
  const auto file = FileFor(style.bold ? "bold" : "");
  if (!file) return none;
  const LabelFit& fit = FitLabel(*file, text, style);
  // Fetched after FitLabel, which may open other sizes and clear the font cache on the way.
  TTF_Font* font = Font(*file, fit.px, 0);
  if (!font) return none;
  double w = 0, h = 0;
  for (const std::string& one : fit.lines) {
    int lw = 0, lh = 0;
    if (!one.empty() && TTF_SizeUTF8(font, one.c_str(), &lw, &lh) == 0) w = std::max(w, double(lw));
    h += TTF_FontHeight(font);
  }
  if (!(w > 0)) return none;
  if (!style.backing) return {at.x, at.y, w, h};
  // Has to match the backing Label fills: a 40 by 12 text gives a box of 46 by 14.
  return {at.x - kLabelPad, at.y - 1.0, w + 2.0 * kLabelPad, h + 2.0};
}

void TextRenderer::EndFrame() {
  if (wrapped_.size() > kMaxLines) wrapped_.clear();
  if (lines_.size() > kMaxLines) {
    // Has to run before the frame number moves on, or the lines just drawn would count as old too.
    // A single frame may therefore keep more than kMaxLines.
    std::erase_if(lines_, [this](const auto& entry) { return entry.second.used < frame_; });
  }
  ++frame_;
}

}  // namespace presenter
