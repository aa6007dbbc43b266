/*
 * Turns a strategy-guide XML file into a tree of plain values. ReadGuide resolves the path, checks
 * the size and loads the bytes, then hands them to ParseGuide, which also takes text straight from
 * memory. ParseGuide scans the raw text with Refusal before pugixml sees it, and FromDocument then
 * checks the parse result and the root element. Only then do Tree, Chapter and Page build the
 * result from the top down. No state is kept between calls, and a failing step writes its trace
 * line and returns an empty optional.
 */
#include "platform/guide_reader.h"

#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/asset_path.h"

namespace platform {

namespace {

// Authors wrap long bullets over several indented lines: runs of white
// space become one space, and the ends are trimmed.
std::string Collapsed(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A space is only noted here and written before the next visible character, so none appears
      // at either end: "  a \n b " becomes "a b".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string TextOf(const pugi::xml_node& node) { return Collapsed(node.child_value()); }

Value Page(const pugi::xml_node& page) {
  std::string text;
  Value images = Value::array();
  bool first = true;
  for (const pugi::xml_node& child : page.children()) {
    const std::string_view name = child.name();
    if (name == "item") {
      // The flag, not an empty text, decides on the separator, so an empty bullet keeps its place:
      // "a", "" and "b" give "a&nl&&nl&b".
      if (!first) text += kGuideItemSeparator;
      text += TextOf(child);
      first = false;
    } else if (name == "image") {
      images.push_back(Value{{"src", child.attribute("src").as_string()}});
    }
  }
  return Value{{"text", text}, {"images", std::move(images)}};
}

Value Chapter(const pugi::xml_node& chapter) {
  Value pages = Value::array();
  for (const pugi::xml_node& page : chapter.children("page")) pages.push_back(Page(page));
  return Value{{"header", chapter.attribute("header").as_string()}, {"pages", std::move(pages)}};
}

Value Tree(const pugi::xml_node& guide) {
  // A guide without a toc gives a null node here, which pugixml reads as an empty header and no
  // entries.
  const pugi::xml_node toc = guide.child("toc");
  Value entries = Value::array();
  for (const pugi::xml_node& entry : toc.children("entry")) entries.push_back(TextOf(entry));
  Value chapters = Value::array();
  for (const pugi::xml_node& chapter : guide.children("chapter"))
    chapters.push_back(Chapter(chapter));
  return Value{{"toc", {{"header", toc.attribute("header").as_string()}, {"chapters", entries}}},
               {"chapters", std::move(chapters)}};
}

// Where a reference at `at` ("&...;") ends, or npos when it is not one of
// XML's own five or a character reference.
std::size_t KnownReferenceEnd(std::string_view text, std::size_t at) {
  static constexpr std::array<std::string_view, 5> kOwn = {"&amp;", "&lt;", "&gt;", "&quot;",
                                                           "&apos;"};
  // The names include their semicolon, so "&amp" without one does not match.
  for (std::string_view own : kOwn)
    if (text.compare(at, own.size(), own) == 0) return at + own.size();
  std::size_t i = at + 1;
  if (i >= text.size() || text[i] != '#') return std::string_view::npos;
  ++i;
  const bool hex = i < text.size() && text[i] == 'x';
  if (hex) ++i;
  const std::size_t digits = i;
  // At most eight digits are taken. With a ninth, the character at i is a digit instead of the
  // semicolon, and the reference is refused. For "&#x41;" at 0, digits is 3, i stops at 5 and the
  // result is 6.
  while (i < text.size() && i - digits < 8 &&
         (hex ? std::isxdigit(static_cast<unsigned char>(text[i]))
              : std::isdigit(static_cast<unsigned char>(text[i]))))
    ++i;
  // The first test refuses a reference without digits, such as "&#;".
  return i > digits && i < text.size() && text[i] == ';' ? i + 1 : std::string_view::npos;
}

// Why the text is no plain guide document, or "" when it is. Comments and
// character-data sections may hold anything and are passed over.
std::string Refusal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t next = text.find_first_of("<&", i);
    if (next == std::string_view::npos) break;
    i = next;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[")) {
      const std::string_view close = rest.starts_with("<!--") ? "-->" : "]]>";
      // The search starts after the four characters of "<!--", so their dashes cannot also count
      // as the closing mark: "<!-->" is still unclosed.
      const std::size_t end = text.find(close, i + 4);
      if (end == std::string_view::npos) return fmt::format("an unclosed section at offset {}", i);
      i = end + close.size();
    } else if (rest.starts_with("<!DOCTYPE") || rest.starts_with("<!doctype")) {
      return fmt::format("a document type (DTD) at offset {}", i);
    } else if (rest.starts_with("<!ENTITY")) {
      return fmt::format("an entity declaration at offset {}", i);
    } else if (text[i] == '&') {
      const std::size_t end = KnownReferenceEnd(text, i);
      if (end == std::string_view::npos)
        return fmt::format("an entity reference XML does not define at offset {}", i);
      i = end;
    } else {
      // An ordinary tag is stepped over by its "<" alone, so references inside its attribute
      // values are checked too.
      ++i;
    }
  }
  return {};
}

std::optional<Value> FromDocument(const pugi::xml_document& doc,
                                  const pugi::xml_parse_result& result, std::string_view where,
                                  Log& log) {
  if (!result) {
    log.Write(fmt::format("guide reader: '{}' not read: {} at offset {}", ForTrace(where),
                          result.description(), result.offset));
    return std::nullopt;
  }
  // pugixml accepts several top-level elements, and child("guide") below would quietly take the
  // first match, so they are counted here.
  int roots = 0;
  for (const pugi::xml_node& node : doc.children()) {
    if (node.type() == pugi::node_doctype) {
      log.Write(fmt::format("guide reader: '{}' refused: a document type (DTD) at offset 0",
                            ForTrace(where)));
      return std::nullopt;
    }
    if (node.type() == pugi::node_element) ++roots;
  }
  if (roots > 1) {
    log.Write(fmt::format("guide reader: '{}' refused: {} root elements at offset 0",
                          ForTrace(where), roots));
    return std::nullopt;
  }
  const pugi::xml_node guide = doc.child("guide");
  if (!guide) {
    log.Write(
        fmt::format("guide reader: '{}' holds no <guide> element at offset 0", ForTrace(where)));
    return std::nullopt;
  }
  // The values copy their strings out of the document, so the tree outlives the parser's buffer.
  return Tree(guide);
}

}  // namespace

std::optional<Value> ParseGuide(std::string_view text, std::string_view where, Log& log) {
  // This must look at the raw text: pugixml leaves a reference it does not know, such as "&foo;",
  // in the text without reporting an error.
  if (const std::string why = Refusal(text); !why.empty()) {
    log.Write(fmt::format("guide reader: '{}' refused: {}", ForTrace(where), why));
    return std::nullopt;
  }
  pugi::xml_document doc;
  // parse_default drops a document type silently; parse_doctype keeps it as a node that
  // FromDocument can find.
  const pugi::xml_parse_result result = doc.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  return FromDocument(doc, result, where, log);
}

std::optional<Value> ReadGuide(const std::filesystem::path& assets_root, std::string_view path,
                               Log& log) {
  // Joining an absolute path to assets_root would discard the root, so the path is made relative
  // first.
  const std::optional<std::filesystem::path> relative = RelativeAssetPath(path);
  if (!relative) {
    log.Write(
        fmt::format("guide reader: '{}' lies outside the assets at offset 0", ForTrace(path)));
    return std::nullopt;
  }
  const std::filesystem::path file = assets_root / *relative;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    log.Write(
        fmt::format("guide reader: '{}' not read: File was not found at offset 0", ForTrace(path)));
    return std::nullopt;
  }
  // Checked before reading, so a huge file never reaches memory.
  if (size > kMaxGuideBytes) {
    log.Write(fmt::format("guide reader: '{}' refused: {} bytes, over the limit of {} at offset 0",
                          ForTrace(path), size, kMaxGuideBytes));
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  // A read that comes up short fails as well, for instance when the file shrank after its size was
  // taken. An empty file passes and is turned down by the parser, which finds no element in it.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    log.Write(fmt::format("guide reader: '{}' not read: the file could not be read at offset 0",
                          ForTrace(path)));
    return std::nullopt;
  }
  return ParseGuide(text, path, log);
}

}  // namespace platform
