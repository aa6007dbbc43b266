#pragma once
// The strategy-guide reader: an XML guide document below the assets root,
// returned as its parsed tree
//   {"toc": {"header", "chapters": [text...]},
//    "chapters": [{"header", "pages": [{"text", "images": [{"src"}]}]}]}.
// A page's <item> bullets are joined with "&nl&"; elements it does not know
// are passed over.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

// The separator of a page's bullet items in the returned text.
inline constexpr std::string_view kGuideItemSeparator = "&nl&";

// A guide file larger than this is refused unread (the game's own is ~10 KB).
inline constexpr std::uintmax_t kMaxGuideBytes = 4u << 20;

// `path` is resolved below `assets_root` ("assets/strategy_guide/guide_en.xml").
// Nothing, with one trace line, when the path leaves the root, the file
// cannot be read, is over the size limit or is not a plain, well-formed
// guide: a document type, an entity declaration or reference other than
// XML's own, or a second root element is refused.
std::optional<Value> ReadGuide(const std::filesystem::path& assets_root, std::string_view path,
                               Log& log);

// The same for a document already in memory; `where` names it in the trace.
std::optional<Value> ParseGuide(std::string_view text, std::string_view where, Log& log);

}  // namespace platform
