#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/delay_options.h"
#include "game/shared/hubs/room_zoom_setup.h"
#include "game/shared/hubs/sound_options.h"
#include "platform/value.h"

namespace game {

using ServiceEndFn = std::function<void()>;

// The services layer's aliases on `cmn` (sounds, delays, animations), the
// same operations as those of `common_impl`.
struct CmnServices {
  // (type, path, how it starts)
  HubFn<void(const std::string&, const std::string&, const AudioPlayOptions&)> PlayAudio{
      "cmn.PlayAudio"};
  // (type, path, fade-out seconds)
  HubFn<void(const std::string&, const std::string&, std::optional<double>)> StopAudio{
      "cmn.StopAudio"};
  HubFn<void(const MusEnvOptions&)> PlayMusEnv{"cmn.PlayMusEnv"};
  // (continuation: keep the rotation)
  HubFn<void(std::optional<bool>)> StopMusEnv{"cmn.StopMusEnv"};
  // (path kept playing)
  HubFn<void(const std::optional<std::string>&)> StopAllEnv{"cmn.StopAllEnv"};
  HubFn<void(const std::optional<std::string>&)> StopAllMus{"cmn.StopAllMus"};
  HubFn<void(const std::optional<std::string>&)> StopAllVoc{"cmn.StopAllVoc"};
  // (animation object, end function, sound name)
  HubFn<void(const std::string&, ServiceEndFn, const std::optional<std::string>&)> AnimPlay{
      "cmn.AnimPlay"};
  // (seconds, function, where it belongs)
  HubFn<void(double, ServiceEndFn, const DelayOptions&)> DelayFunc{"cmn.DelayFunc"};
  // (animation object, delay seconds, function after)
  HubFn<void(const std::string&, double, ServiceEndFn)> AnimDelay{"cmn.AnimDelay"};
  // (room object, target object, how)
  HubFn<void(const std::string&, const std::string&, const RoomZoomSetup&)> RoomZoom{
      "cmn.RoomZoom"};
  HubFn<platform::Value(const platform::Value&)> CopyTable{"cmn.CopyTable"};
  // The room video-noise loop: (number of videos); (room left); ().
  HubFn<void(int)> VideoNoise{"cmn.VideoNoise"};
  HubFn<void(const std::string&)> VideoNoiseStop{"cmn.VideoNoiseStop"};
  HubFn<void()> VideoNoisePause{"cmn.VideoNoisePause"};
  HubFn<void()> VideoNoiseContinue{"cmn.VideoNoiseContinue"};
};

}  // namespace game
