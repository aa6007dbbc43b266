/*
 * Doubles the scale of the videos listed for a place when that place is given to the hub's
 * VideoResizeInRoom. Publish has to run first, since it loads the names that Key leaves uncut. The
 * room name becomes a key, the key picks a row, and each video in it that still has its listed
 * scale goes to Double.
 */
#include "game/levels/common/port/video_resize.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/port/video_resize_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

namespace {

constexpr std::size_t kPrefixLength = 3;

}  // namespace

void VideoResize::Publish() {
  platform::Platform& platform = world_.platform();
  whole_names_ = LoadVideoResizeNames(platform.loader(), world_.log(), platform.AssetsRoot());
  world_.hubs().port.VideoResizeInRoom = [this](const std::string& room) {
    VideoResizeInRoom(room);
  };
}

// With "rm_crypt2" the key is "crypt2"; a name of three characters or fewer that is not in the
// list gives an empty key.
std::string VideoResize::Key(const std::string& room_object,
                             const std::vector<std::string>& whole) {
  if (std::find(whole.begin(), whole.end(), room_object) != whole.end()) return room_object;
  return room_object.size() > kPrefixLength ? room_object.substr(kPrefixLength) : std::string();
}

std::string VideoResize::ScaleStem(double scale) { return Stem(fmt::format("{}", scale)); }

void VideoResize::Double(const std::string& video) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (Num n : {Num::scale_x, Num::scale_y}) scene.SetNum(video, n, scene.GetNum(video, n) * 2.0);
  // Halving keeps offset times scale unchanged: 10 at 1.5 becomes 5 at 3.
  for (Num n : {Num::drawoff_x, Num::drawoff_y}) {
    const double v = scene.GetNum(video, n);
    if (v != 0.0) scene.SetNum(video, n, v / 2.0);
  }
}

void VideoResize::VideoResizeInRoom(const std::string& room_object) {
  const std::string key = Key(room_object, whole_names_);
  const std::vector<VideoResizeRow>& rows = world_.hubs().port.list_video_resize;
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&key](const VideoResizeRow& r) { return r.key == key; });
  if (row == rows.end()) return;
  platform::SceneGraph& scene = world_.platform().scene();
  for (const VideoScalePair& pair : row->videos) {
    if (!scene.Exists(pair.video)) continue;
    // Listed "1.334" and a live 1.334 both cut to "1.3"; after doubling, 2.668 gives "2.6". Only
    // the horizontal scale is tested.
    if (ScaleStem(scene.GetNum(pair.video, Num::scale_x)) == Stem(pair.scale)) Double(pair.video);
  }
}

}  // namespace game
