/*
 * Turns a guide base and a language into a finished guide model: candidate names are tried in
 * order, and the first document that reads goes to BuildGuideModel with the screenshot folder.
 */
#include "game/shared/interface/widgets/int_strategy_guide/guide_document.h"

#include <fmt/format.h>

#include "platform/guide_reader.h"

namespace game {

std::vector<std::string> GuideDocumentNames(std::string_view base, std::string_view language) {
  return {fmt::format("{}_{}.xml", base, language), fmt::format("{}_en.xml", base),
          fmt::format("{}.xml", base)};
}

GuideModel LoadGuideModel(platform::Platform& platform, std::string_view base,
                          std::string_view language) {
  // The first readable document wins even if it holds no pages; the later names are then not
  // tried.
  for (const std::string& name : GuideDocumentNames(base, language)) {
    if (const auto tree = platform::ReadGuide(platform.AssetsRoot(), name, platform.log()))
      return BuildGuideModel(*tree, GuideImageFolder(base), platform.log());
  }
  platform.log().Write(
      fmt::format("int_strategy_guide: no readable guide document for '{}'", base));
  return {};
}

}  // namespace game
