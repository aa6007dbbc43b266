/*
 * Answers lookups by name, position and progress type with linear searches over the list a derived
 * class supplies in story order.
 */
#include "game/shared/chapter_directory.h"

#include <algorithm>

namespace game {

const ChapterListing* ChapterDirectory::Listing(std::string_view name) const {
  const std::vector<ChapterListing>& listings = Listings();
  const auto it = std::find_if(listings.begin(), listings.end(),
                               [name](const ChapterListing& l) { return l.name == name; });
  // The pointer refers into the directory's own vector, so it lasts only as long as that element
  // stays put.
  return it == listings.end() ? nullptr : &*it;
}

int ChapterDirectory::OrderOf(std::string_view name) const {
  const ChapterListing* listing = Listing(name);
  // The subtraction needs Listings() to return the same vector each time. The third element gives
  // 2 + 1 = 3.
  return listing ? static_cast<int>(listing - Listings().data()) + 1 : 0;
}

std::string ChapterDirectory::NameAt(int order) const {
  const std::vector<ChapterListing>& listings = Listings();
  // Also catches the 0 that OrderOf gives for an unknown name.
  if (order < 1 || order > static_cast<int>(listings.size())) return {};
  return listings[static_cast<std::size_t>(order - 1)].name;
}

std::vector<std::string> ChapterDirectory::NamesOfType(std::string_view progress_type) const {
  std::vector<std::string> out;
  for (const ChapterListing& l : Listings())
    if (l.progress_type == progress_type) out.push_back(l.name);
  return out;
}

std::string ChapterDirectory::FirstOfType(std::string_view progress_type) const {
  for (const ChapterListing& l : Listings())
    if (l.progress_type == progress_type) return l.name;
  return {};
}

}  // namespace game
