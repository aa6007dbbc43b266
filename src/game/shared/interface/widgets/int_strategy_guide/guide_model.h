#pragma once
// The strategy guide's model: the contents with the page each entry leads
// to, and every page of every chapter numbered 1 to N in reading order,
// built from the reader's tree of the guide document.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/value.h"

namespace game {

struct GuideTocEntry {
  std::string text;
  // The first page of the chapter of that header; 0 (the empty page) when
  // no chapter has it.
  int page = 0;
};

struct GuidePage {
  std::string text;                 // bullet items separated by "&nl&"
  std::string header;               // of its chapter
  std::vector<std::string> images;  // sprite resource paths, at most six
};

struct GuideModel {
  std::string toc_header;
  std::vector<GuideTocEntry> toc;
  std::vector<GuidePage> pages;  // page k is pages[k - 1]

  int PageCount() const { return static_cast<int>(pages.size()); }
  const GuidePage* Page(int k) const {
    return k >= 1 && k <= PageCount() ? &pages[static_cast<std::size_t>(k - 1)] : nullptr;
  }
};

inline constexpr std::size_t kGuideMaxImages = 6;

// The folder of the screenshots: the base up to its last "/", then "/screens/".
std::string GuideImageFolder(std::string_view base);

// The sprite resource of an image file name: the folder and the name less
// its extension. Nothing for a name that is empty or could leave the folder
// ("/", "\\" or "..").
std::optional<std::string> GuideImageResource(std::string_view folder, std::string_view src);

// Refused images and pages with more than six images are traced; fields of
// the wrong type count as absent.
GuideModel BuildGuideModel(const platform::Value& tree, std::string_view image_folder,
                           platform::Log& log);

}  // namespace game
