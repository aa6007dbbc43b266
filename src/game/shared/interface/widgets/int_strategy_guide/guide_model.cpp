/*
 * Builds the guide model from the parsed document tree in one pass over the chapters, which
 * numbers the pages and links the contents entries by header text. Typed readers answer an empty
 * value for an absent or mistyped field, so a malformed document yields a thinner model instead of
 * an exception. Image names are checked and cut to sprite resources as their page is built.
 */
#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

using platform::Value;

namespace {

std::string StringField(const Value& v, std::string_view key) {
  if (!v.is_object()) return {};
  const auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const Value& ListField(const Value& v, std::string_view key) {
  // Static because the result is a reference: the caller iterates over it after the return.
  static const Value kEmpty = Value::array();
  if (!v.is_object()) return kEmpty;
  const auto it = v.find(key);
  return it != v.end() && it->is_array() ? *it : kEmpty;
}

std::vector<std::string> PageImages(const Value& page, std::string_view folder, int number,
                                    platform::Log& log) {
  std::vector<std::string> images;
  for (const Value& image : ListField(page, "images")) {
    const std::string src = StringField(image, "src");
    const std::optional<std::string> res = GuideImageResource(folder, src);
    if (!res) {
      log.Write(fmt::format("int_strategy_guide: image '{}' of page {} refused",
                            platform::ForTrace(src), number));
      continue;
    }
    images.push_back(*res);
  }
  // Counted after refusals: eight names with one refused leave seven, and the first six stay.
  if (images.size() > kGuideMaxImages) {
    log.Write(fmt::format("int_strategy_guide: page {} has {} images; the first {} are shown",
                          number, images.size(), kGuideMaxImages));
    images.resize(kGuideMaxImages);
  }
  return images;
}

}  // namespace

std::string GuideImageFolder(std::string_view base) {
  // For "assets/strategy_guide/guide" the result is "assets/strategy_guide/screens/"; a base with
  // no slash gives "/screens/".
  const std::size_t cut = base.rfind('/');
  const std::string_view dir =
      cut == std::string_view::npos ? std::string_view() : base.substr(0, cut);
  return std::string(dir) + "/screens/";
}

std::optional<std::string> GuideImageResource(std::string_view folder, std::string_view src) {
  if (src.empty() || src.find('/') != std::string_view::npos ||
      src.find('\\') != std::string_view::npos || src.find("..") != std::string_view::npos)
    return std::nullopt;
  // "map.v2.png" loses just its last extension and becomes the folder plus "map.v2".
  const std::size_t dot = src.rfind('.');
  return std::string(folder) +
         std::string(dot == std::string_view::npos ? src : src.substr(0, dot));
}

GuideModel BuildGuideModel(const Value& tree, std::string_view image_folder, platform::Log& log) {
  GuideModel model;
  const Value toc = tree.is_object() && tree.contains("toc") ? tree["toc"] : Value::object();
  model.toc_header = StringField(toc, "header");
  // A non-string entry is kept with empty text, so the entries after it keep their row.
  for (const Value& entry : ListField(toc, "chapters"))
    model.toc.push_back({entry.is_string() ? entry.get<std::string>() : std::string(), 0});
  for (const Value& chapter : ListField(tree, "chapters")) {
    const std::string header = StringField(chapter, "header");
    for (GuideTocEntry& entry : model.toc) {
      if (entry.text != header) continue;
      // Set before this chapter's pages are added: with 4 pages in the model the chapter opens at
      // 5.
      entry.page = model.PageCount() + 1;
      break;
    }
    for (const Value& page : ListField(chapter, "pages")) {
      const int number = model.PageCount() + 1;
      model.pages.push_back(
          {StringField(page, "text"), header, PageImages(page, image_folder, number, log)});
    }
  }
  return model;
}

}  // namespace game
