#pragma once
// An assets folder made of the fixture chapter's assets with some of the
// game's own asset folders (widget layouts and the like) laid over them.
#include <filesystem>
#include <initializer_list>

namespace testing_support {

inline void CopyChapterAssetsWith(const std::filesystem::path& to,
                                  std::initializer_list<const char*> game_folders) {
  namespace fs = std::filesystem;
  constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::copy(fs::path(HOG_TEST_FIXTURES) / "chapter" / "assets", to, kCopy);
  for (const char* folder : game_folders) {
    fs::create_directories(to / folder);
    fs::copy(fs::path(HOG_SOURCE_ASSETS) / folder, to / folder, kCopy);
  }
}

}  // namespace testing_support
