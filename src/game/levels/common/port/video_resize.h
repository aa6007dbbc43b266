#pragma once
// Listed cut-scene videos of a place are drawn at twice their scene-data
// scale. A video still at that scale is doubled; one already doubled no
// longer matches, so entering again leaves it alone.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class World;

class VideoResize {
 public:
  explicit VideoResize(World& world) : world_(world) {}

  void Publish();
  void VideoResizeInRoom(const std::string& room_object);

  // The place's key: the name without its kind prefix, the `whole` names
  // (the inventory modules) as they stand.
  static std::string Key(const std::string& room_object, const std::vector<std::string>& whole);
  // A scale as shortest decimal text cut to three characters (1 -> "1", 1.34 -> "1.3").
  static std::string ScaleStem(double scale);
  static std::string Stem(std::string_view text) { return std::string(text.substr(0, 3)); }

 private:
  void Double(const std::string& video);

  World& world_;
  // Read at every start, with the hub's rows.
  std::vector<std::string> whole_names_;
};

}  // namespace game
