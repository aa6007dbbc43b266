// Clouds over the ways to rooms not opened yet: played once, at the first
// opening after the room's "opn_" event, and gone from then on.
#include <fmt/format.h>

#include "game/interface/int_map_impl/map_look.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {

constexpr std::string_view kOpenPrefix = "opn";

ProgressEntry* EntryOf(World& world, const std::string& event) {
  return CurrentEntry(world.record(), event);
}

}  // namespace

void MapLook::AnmRouteRoom() {
  World& w = world();
  platform::Platform& platform = w.platform();
  const std::vector<std::string>& events = w.game().progress_names;
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if (GetObjectPrefix(*it) != kOpenPrefix) continue;
    const std::string clouds = MapRoomObjects(screen_, GetObjectName(*it).value_or("")).clouds;
    if (!platform.scene().Exists(clouds)) continue;
    platform.anims().Stop(clouds);
    platform.scene().SetNum(clouds, Num::visible, 1.0);
    if (!w.hubs().common_impl.IsEventDone(*it)) continue;
    if (CloudsPlayed(*it)) {
      platform.scene().SetNum(clouds, Num::visible, 0.0);
      continue;
    }
    MarkCloudsPlayed(*it);
    AnimDelay(clouds, kCloudsDelay);
  }
}

// Only a saved true counts: any other value plays the clouds once more and
// is replaced by true.
bool MapLook::CloudsPlayed(const std::string& event) {
  const ProgressEntry* entry = EntryOf(world(), event);
  return entry && entry->anm_map && *entry->anm_map == platform::Value(true);
}

void MapLook::MarkCloudsPlayed(const std::string& event) {
  if (ProgressEntry* entry = EntryOf(world(), event)) entry->anm_map = platform::Value(true);
}

// The input waits with the clouds; the timer's end gives it back. Played
// out, the clouds have cleared the way and are gone.
void MapLook::AnimDelay(const std::string& animation, double delay) {
  World* w = &world();
  platform::Platform& platform = w->platform();
  const std::string timer = "tmr_" + GetObjectName(animation).value_or(animation);
  if (platform.scene().Exists(timer)) platform.scene().Delete(timer);
  if (!platform.timers().Create(timer, animation)) return;
  w->hubs().common_impl.Lock(true);
  cloud_timers_.push_back(timer);
  platform.timers().Start(timer, delay, [w, animation, timer] {
    platform::Platform& p = w->platform();
    w->hubs().common_impl.Lock(false);
    p.scene().SetNum(animation, Num::visible, 1.0);
    p.anims().Play(animation, "DoAnim",
                   [w, animation] { w->platform().scene().SetNum(animation, Num::visible, 0.0); });
    p.scene().Delete(timer);
    if (auto* look = w->FindAs<MapLook>(kName)) std::erase(look->cloud_timers_, timer);
  });
}

void MapLook::EndCloudDelays() {
  platform::SceneGraph& scene = world().platform().scene();
  bool waiting = false;
  for (const std::string& timer : cloud_timers_)
    if (scene.Exists(timer)) waiting = scene.Delete(timer) || waiting;
  cloud_timers_.clear();
  if (waiting) world().hubs().common_impl.Lock(false);
}

}  // namespace game
