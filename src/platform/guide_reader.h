#pragma once
// The strategy-guide reader: an XML guide document below the assets root,
// returned as its parsed tree
//   {"toc": {"header", "chapters": [text...]},
//    "chapters": [{"header", "pages": [{"text", "images": [{"src"}]}]}]}.
// A page's <item> bullets are joined with "&nl&"; elements it does not know
// are passed over.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace platform {

// The separator of a page's bullet items in the returned text.
inline constexpr std::string_view kGuideItemSeparator = "&nl&";

// `path` is resolved below `assets_root` ("assets/strategy_guide/guide_en.xml").
// Nothing, with one trace line, when the path leaves the root, the file
// cannot be read or it does not parse.
std::optional<Value> ReadGuide(const std::filesystem::path& assets_root, std::string_view path,
                               Log& log);

// The same for a document already in memory; `where` names it in the trace.
std::optional<Value> ParseGuide(std::string_view text, std::string_view where, Log& log);

}  // namespace platform
