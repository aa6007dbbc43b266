/*
 * Measures multi-line UTF-8 text in pixels with SDL_ttf, or estimates the size when no font can be
 * used. Measure looks in the size cache first; on a miss it strips the colour tags, and the lines
 * are then measured in a font that is searched for by name in the font folders and opened at the
 * pixel size. Font paths, open fonts and sizes are cached in Impl. The caches change without
 * locking, even in the const FontFile, so calls on one object must not overlap between threads.
 */
#include "platform/text_service.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <system_error>
#include <utility>

#include "platform/text_colour_markup.h"

namespace platform {
namespace {

// The usual places of the DejaVu fonts on Debian and its relatives.
const std::vector<std::filesystem::path>& StandardFontDirs() {
  static const std::vector<std::filesystem::path> dirs = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",   "/usr/share/fonts/TTF",
      "/usr/local/share/fonts",           "/usr/share/fonts/truetype",
  };
  return dirs;
}

constexpr int kMaxPixelSize = 1000;
constexpr std::size_t kMaxCachedFonts = 64;
// Every text on screen is measured at every frame's layout; far fewer
// distinct texts exist at once than this.
constexpr std::size_t kMaxCachedSizes = 8192;
constexpr double kApproxCharWidth = 0.6;
constexpr double kApproxLineSkip = 1.2;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// File names to try for a font name, best match first.
std::vector<std::string_view> Candidates(std::string_view font) {
  const std::string name = Lower(font);
  const bool bold = name.find("bold") != std::string::npos;
  const bool serif = name.find("serif") != std::string::npos;
  // A bold serif name tries serif bold, serif, sans bold and sans in that order; the plain sans
  // ends each list. The views point to literals, so they outlive the call.
  std::vector<std::string_view> out;
  if (serif && bold) out.push_back("DejaVuSerif-Bold.ttf");
  if (serif) out.push_back("DejaVuSerif.ttf");
  if (bold) out.push_back("DejaVuSans-Bold.ttf");
  out.push_back("DejaVuSans.ttf");
  return out;
}

std::size_t Utf8Length(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Skips continuation bytes (10xxxxxx), so a two-byte letter counts as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

struct TextService::Impl {
  struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

  Log& log;
  std::vector<std::filesystem::path> dirs;
  bool ttf_ready = false;
  bool fallback_reported = false;
  std::map<std::pair<std::string, int>, FontPtr> fonts;
  // The font folders are read once per font name: asking the disk at every
  // measure cost more than the measuring.
  mutable std::unordered_map<std::string, std::optional<std::filesystem::path>> files;
  // Sizes by font, pixel size and text: a text is measured again only when
  // one of them changes.
  std::unordered_map<std::string, Vec2> sizes;

  Impl(Log& l, std::vector<std::filesystem::path> d) : log(l), dirs(std::move(d)) {}

  std::optional<std::filesystem::path> FindFile(std::string_view font) const {
    const auto known = files.find(std::string(font));
    if (known != files.end()) return known->second;
    // A miss is stored as nullopt too, so a font file added later stays unseen by this object.
    return files.emplace(std::string(font), Search(font)).first->second;
  }

  std::optional<std::filesystem::path> Search(std::string_view font) const {
    std::error_code ec;
    // File names are the outer loop: a better match in the last folder wins over a lesser one in
    // the first. The error code keeps an unreadable folder from throwing.
    for (std::string_view file : Candidates(font)) {
      for (const auto& dir : dirs) {
        const auto path = dir / file;
        if (std::filesystem::is_regular_file(path, ec)) return path;
      }
    }
    return std::nullopt;
  }

  Vec2 MeasureLines(std::string_view font, int px, std::string_view text);

  // The pointer belongs to the cache and lasts until a later call empties it, so use it before
  // opening another font.
  TTF_Font* Open(const std::filesystem::path& file, int px) {
    const auto key = std::make_pair(file.string(), px);
    const auto it = fonts.find(key);
    if (it != fonts.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(key.first.c_str(), px));
    // A failure is kept too, so it is reported once.
    if (!font) log.Write(fmt::format("TextService: cannot open {}: {}", key.first, TTF_GetError()));
    // The new font is still held by the local pointer, so it survives the clearing. Failures
    // stored as null count towards the limit as well.
    if (fonts.size() >= kMaxCachedFonts) fonts.clear();
    return fonts.emplace(key, std::move(font)).first->second.get();
  }

  TTF_Font* FontFor(std::string_view name, int px) {
    if (!ttf_ready) return nullptr;
    const auto file = FindFile(name);
    return file ? Open(*file, px) : nullptr;
  }

  void ReportFallback() {
    if (fallback_reported) return;
    fallback_reported = true;
    log.Write("TextService: no font file could be opened, text sizes are estimated");
  }
};

TextService::TextService(Log& log, std::vector<std::filesystem::path> font_dirs)
    : impl_(std::make_unique<Impl>(log,
                                   font_dirs.empty() ? StandardFontDirs() : std::move(font_dirs))) {
  // FreeType alone: no window or video subsystem is needed for metrics.
  impl_->ttf_ready = TTF_Init() == 0;
  if (!impl_->ttf_ready) log.Write(fmt::format("TextService: TTF_Init failed: {}", TTF_GetError()));
}

TextService::~TextService() {
  const bool ready = impl_->ttf_ready;
  impl_->fonts.clear();  // fonts close before the library goes
  // SDL_ttf counts its initialisations, so only a successful TTF_Init may be paired with TTF_Quit.
  if (ready) TTF_Quit();
}

std::optional<std::filesystem::path> TextService::FontFile(std::string_view font) const {
  return impl_->FindFile(font);
}

Vec2 TextService::Measure(std::string_view font, double size, std::string_view text) {
  if (!std::isfinite(size) || size <= 0.0) {
    impl_->log.Write(fmt::format("TextService: refused font size {}", size));
    return {};
  }
  // Clamped before rounding, so that a huge size fits an int: 0.3 becomes 1 and 12.5 becomes 13.
  const int px = static_cast<int>(std::lround(std::clamp(size, 1.0, double{kMaxPixelSize})));
  // The text goes last, so its own line breaks do not mix with the separators. It is keyed with
  // its tags, which spares a hit the stripping.
  std::string key = fmt::format("{}\n{}\n", font, px);
  key.append(text);
  const auto known = impl_->sizes.find(key);
  if (known != impl_->sizes.end()) return known->second;
  const std::string plain = StripColourMarkup(text);
  // SplitLines gives one line even for an empty text, so without this test it would get a line's
  // height.
  const Vec2 measured = plain.empty() ? Vec2{} : impl_->MeasureLines(font, px, plain);
  if (impl_->sizes.size() >= kMaxCachedSizes) impl_->sizes.clear();
  impl_->sizes.emplace(std::move(key), measured);
  return measured;
}

Vec2 TextService::Impl::MeasureLines(std::string_view font, int px, std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  TTF_Font* ttf = FontFor(font, px);
  if (!ttf) {
    ReportFallback();
    std::size_t longest = 0;
    for (std::string_view line : lines) longest = std::max(longest, Utf8Length(line));
    return {kApproxCharWidth * px * static_cast<double>(longest),
            kApproxLineSkip * px * static_cast<double>(lines.size())};
  }
  int widest = 0;
  for (std::string_view line : lines) {
    int w = 0, h = 0;
    const std::string one(line);
    // A blank line or a failed call adds no width, yet the line still counts in the height.
    if (!one.empty() && TTF_SizeUTF8(ttf, one.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  return {static_cast<double>(widest),
          static_cast<double>(TTF_FontLineSkip(ttf)) * static_cast<double>(lines.size())};
}

// The views point into text, whose characters must outlive them. A trailing line break yields a
// last empty line: "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', start)) {
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace platform
