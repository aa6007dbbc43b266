#pragma once
// Small steps the menu rooms share: fades and holds of one parameter, the
// switches of a group, sounds by channel and the platform they run on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace game {
class World;
}

namespace game::menu {

using Step = std::function<void()>;

struct TrackKey {
  double time = 0.0;
  double value = 0.0;
};

// A track of one parameter through the keys (interpolation kind `kind`),
// `end` at its end; false (nothing runs) for a missing object.
bool Animate(World& world, std::string_view object, platform::Num num,
             const std::vector<TrackKey>& keys, Step end = {}, int kind = 0);
// A fade of alpha from `from` to `to`.
bool Fade(World& world, std::string_view object, double from, double to, double seconds,
          Step end = {});
void StopFade(World& world, std::string_view object);

// Active, visible and input together; alpha too when `with_alpha`.
void ShowGroup(World& world, std::string_view object, bool on, bool with_alpha = false);
void SetNum(World& world, std::string_view object, platform::Num num, double value);

// Effects, ambience and music through the rules layer's player.
void PlaySfx(World& world, const std::string& path);
void StopSfx(World& world, const std::string& path, double fade);
void PlayLooped(World& world, const std::string& type, const std::string& path);

// The named timer (made inside `parent` when missing) runs `end` once.
void StartTimer(World& world, std::string_view timer, std::string_view parent, double seconds,
                Step end);

// The objects' animations pause in performance mode: whenever `event` fires,
// each object's `active` follows the mode.
struct PerformanceAnims {
  std::string event;
  std::vector<std::string> objects;
  std::optional<std::string> owner{};
};
void SubscribePerformanceAnims(World& world, PerformanceAnims anims);

bool OnPlatform(World& world, std::string_view name);
bool OnPhoneSystem(World& world);

}  // namespace game::menu
