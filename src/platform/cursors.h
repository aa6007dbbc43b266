#pragma once
// Mouse cursors: images registered in load order, each with the system
// cursor kind that stands in for it when the player chose system cursors or
// when its image is missing. The presenter draws what Current() names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace platform {

class Cursors {
 public:
  // System cursor kinds used by the game.
  static constexpr int kSystemNone = 0;
  static constexpr int kSystemArrow = 2;
  static constexpr int kSystemHand = 4;
  static constexpr int kSystemMove = 10;
  static constexpr int kSystemUpArrow = 14;
  static constexpr int kNone = -1;

  Cursors(std::filesystem::path assets_root, Log& log)
      : assets_root_(std::move(assets_root)), log_(log) {}

  // Registers a cursor image ("assets/interface/cursors/cursor", extension
  // optional) and answers its id: 0, 1, 2 ... in load order. An empty path is
  // the empty cursor (no image); an image that cannot be found still gets its
  // id and shows the system cursor.
  int Load(std::string_view path, int system_kind = kSystemArrow);
  bool Set(int id);
  // The id shown, or kNone before the first Set.
  int Current() const { return current_; }

  // The player's setting: system cursors instead of the game's images.
  void SetSystemMode(bool on) { system_mode_ = on; }
  bool SystemMode() const { return system_mode_; }

  std::string PathOf(int id) const;
  // The image file to draw, when one was found.
  std::optional<std::filesystem::path> FileOf(int id) const;
  int SystemKindOf(int id) const;
  bool IsFallback(int id) const;

  // Forgets every cursor: the next world registers its own from id 0.
  void Reset();

 private:
  struct Entry {
    std::string path;
    std::optional<std::filesystem::path> file;
    int system_kind = kSystemArrow;
    bool fallback = false;
  };
  const Entry* Find(int id) const;
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  std::filesystem::path assets_root_;
  Log& log_;
  std::vector<Entry> entries_;
  int current_ = kNone;
  bool system_mode_ = false;
};

}  // namespace platform
