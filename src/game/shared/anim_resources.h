#pragma once
// Animation resources: what an animation object created at run time plays
// when it names a resource instead of carrying baked frames of its own. Each
// is placeholder data beside where its art would lie, "<resource>.anim.json":
// {"frames": n, "functions": {"DoAnim": {"from": a, "to": b}}, "width": w,
//  "height": h, "drawoff_x": x, "drawoff_y": y}
// so that an effect has a length to play and a box to be drawn in.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace platform {
class Platform;
}

namespace game {

namespace anim_resources {

inline constexpr std::string_view kHint = "assets/interface/resources/fx/hint/anm_hint";
inline constexpr std::string_view kHintInventory =
    "assets/interface/resources/fx/hint/anm_hint_inventory";
inline constexpr std::string_view kMapScrolls = "assets/interface/resources/map/anims/anm_scrolls_blue";
inline constexpr std::string_view kFileSuffix = ".anim.json";

}  // namespace anim_resources

// A resource the game plays, with the animation function it plays.
struct PlayedAnimResource {
  std::string_view res;
  std::string_view function;
};

// Every animation resource the game names, each with what it plays.
inline constexpr std::array<PlayedAnimResource, 3> kPlayedAnimResources = {{
    {anim_resources::kHint, "DoAnim"},
    {anim_resources::kHintInventory, "DoAnim"},
    {anim_resources::kMapScrolls, "DoAnim"},
}};

struct AnimResource {
  int frames = 0;
  platform::Value functions = platform::Value::object();
  double width = 0.0;
  double height = 0.0;
  double drawoff_x = 0.0;
  double drawoff_y = 0.0;
};

// The placeholder file of a resource, or none when the name would leave the
// assets root.
std::optional<std::filesystem::path> AnimResourceFile(const std::filesystem::path& assets_root,
                                                      std::string_view res);

// The resource as its file gives it; none when the file is missing, is not
// JSON or has no frames.
std::optional<AnimResource> LoadAnimResourceFile(const std::filesystem::path& file);
std::optional<AnimResource> LoadAnimResource(const std::filesystem::path& assets_root,
                                             std::string_view res);

// Sets the object's resource and takes the resource's frames, functions and
// box. False, with a line in the log, when the resource has no data.
bool ApplyAnimResource(platform::Platform& platform, std::string_view object, std::string_view res);

}  // namespace game
