#include "platform/guide_reader.h"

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
  const pugi::xml_node toc = guide.child("toc");
  Value entries = Value::array();
  for (const pugi::xml_node& entry : toc.children("entry")) entries.push_back(TextOf(entry));
  Value chapters = Value::array();
  for (const pugi::xml_node& chapter : guide.children("chapter"))
    chapters.push_back(Chapter(chapter));
  return Value{{"toc", {{"header", toc.attribute("header").as_string()}, {"chapters", entries}}},
               {"chapters", std::move(chapters)}};
}

std::optional<Value> FromDocument(const pugi::xml_document& doc,
                                  const pugi::xml_parse_result& result, std::string_view where,
                                  Log& log) {
  if (!result) {
    log.Write(fmt::format("guide reader: '{}' not read: {} at offset {}", where,
                          result.description(), result.offset));
    return std::nullopt;
  }
  const pugi::xml_node guide = doc.child("guide");
  if (!guide) {
    log.Write(fmt::format("guide reader: '{}' holds no <guide> element at offset 0", where));
    return std::nullopt;
  }
  return Tree(guide);
}

}  // namespace

std::optional<Value> ParseGuide(std::string_view text, std::string_view where, Log& log) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  return FromDocument(doc, result, where, log);
}

std::optional<Value> ReadGuide(const std::filesystem::path& assets_root, std::string_view path,
                               Log& log) {
  const std::optional<std::filesystem::path> relative = RelativeAssetPath(path);
  if (!relative) {
    log.Write(fmt::format("guide reader: '{}' lies outside the assets at offset 0", path));
    return std::nullopt;
  }
  const std::filesystem::path file = assets_root / *relative;
  pugi::xml_document doc;
  const pugi::xml_parse_result result =
      doc.load_file(file.c_str(), pugi::parse_default, pugi::encoding_utf8);
  return FromDocument(doc, result, path, log);
}

}  // namespace platform
