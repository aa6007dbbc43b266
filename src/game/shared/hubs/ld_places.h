#pragma once
// The toolkit's answers about a chapter's places (rooms, zoom zones, scenes,
// mini-games) and their gates, zone completion, and the scenery videos that
// play while their place is open: the `Room` and `SubRoom` namespaces of `ld`
// and the static-video operations.
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/value.h"

namespace game {

// Room.Zoom: a camera zoom of a room object onto a target object.
struct RoomZoomParams {
  std::string room_obj{};
  std::string target_obj{};
  bool inout = false;  // true zooms in, false back out
  EndFn func_end{};
  double sc = 1.1;
  double x_offset = 0.0;
  double y_offset = 0.0;
  double animtime = 1.0;  // position and scale each run for half of it
  bool not_scale = false;
};

// SubRoom.Complete: whether the zone was complete, and the loading flag
// (0 when no level was loading).
struct SubRoomCompletion {
  bool complete = false;
  int loading = 0;
};

// SubRoom.CompleteCheck: with a hint type, the zone's events of that type
// (or, inverted, of every other type).
struct CompleteCheckOptions {
  std::optional<std::string> type{};
  bool invert = false;
};

// VidStaticShow: time 0.5 s, from the current alpha when absent.
struct VidShowOptions {
  std::optional<double> time{};
  std::optional<double> alpha{};
};

struct LdRoom {
  HubFn<void(const RoomZoomParams&)> Zoom{"ld.Room.Zoom"};
  HubFn<bool(const std::string&)> IsZoomable{"ld.Room.IsZoomable"};
  HubFn<std::string()> Current{"ld.Room.Current"};
  HubFn<std::optional<std::string>()> CurrentParent{"ld.Room.CurrentParent"};
  HubFn<std::optional<std::string>(const std::string&)> Parent{"ld.Room.Parent"};
  HubFn<std::optional<std::string>(const std::string&)> ParentGate{"ld.Room.ParentGate"};
  HubFn<bool(const std::string&)> Opened{"ld.Room.Opened"};
  // Nothing when the gate object is missing.
  HubFn<std::optional<bool>(const std::string&)> GateAwailable{"ld.Room.GateAwailable"};
};

struct LdSubRoom {
  using ZoneQuery = HubFn<std::optional<std::string>(std::optional<std::string>)>;
  HubFn<std::optional<std::string>()> Current{"ld.SubRoom.Current"};
  HubFn<std::optional<std::string>(const std::string&)> Owner{"ld.SubRoom.Owner"};
  // (zone, default the current one)
  ZoneQuery Parent{"ld.SubRoom.Parent"};
  ZoneQuery Gate{"ld.SubRoom.Gate"};
  ZoneQuery OwnerGate{"ld.SubRoom.OwnerGate"};
  HubFn<bool(const std::string&)> IsOwned{"ld.SubRoom.IsOwned"};
  HubFn<std::optional<bool>(const std::string&)> IsZz{"ld.SubRoom.IsZz"};
  HubFn<void()> Close{"ld.SubRoom.Close"};
  // (event, or the zone with a hint type; the filter)
  HubFn<bool(const std::string&, const CompleteCheckOptions&)> CompleteCheck{
      "ld.SubRoom.CompleteCheck"};
  // (event, room after a mini-game)
  HubFn<SubRoomCompletion(const std::string&, std::optional<std::string>)> Complete{
      "ld.SubRoom.Complete"};
  HubFn<bool(const std::string&)> IsStarted{"ld.SubRoom.IsStarted"};
  // (zone without "zz_", on, exceptions)
  using TintFn = HubFn<void(const std::string&, bool, const platform::Value&)>;
  TintFn Tint{"ld.SubRoom.Tint"};
  TintFn OverlayTint{"ld.SubRoom.OverlayTint"};
};

// A scenery video's registration: every field but the key is optional.
struct StaticVideoSetup {
  platform::Value owners{};  // a place, or a list: the place, then zones inside it
  platform::Value sfx{};     // a sound, or a list parallel to a video list
  platform::Value delay{};   // {min, max} seconds between cycles
  platform::Value prg_true{};
  platform::Value prg_false{};
  platform::Value sfx_rnd{};
  std::optional<std::string> root{};
};

// Every operation takes the registry key: a video name, or a list of them.
struct LdStaticVideos {
  using Conditioned =
      HubFn<void(const platform::Value&, const platform::Value&, const platform::Value&)>;
  HubFn<void(const platform::Value&, const StaticVideoSetup&)> VidStaticInit{"ld.VidStaticInit"};
  // (key, prg_true, prg_false, keep the current video of a list)
  HubFn<void(const platform::Value&, const platform::Value&, const platform::Value&, bool)>
      VidStaticPlay{"ld.VidStaticPlay"};
  Conditioned VidStaticPause{"ld.VidStaticPause"};
  Conditioned VidStaticContinue{"ld.VidStaticContinue"};
  Conditioned VidStaticReset{"ld.VidStaticReset"};
  HubFn<void(const platform::Value&)> VidStaticAttach{"ld.VidStaticAttach"};
  HubFn<void(const platform::Value&)> VidStaticDetach{"ld.VidStaticDetach"};
  HubFn<void(const platform::Value&, const VidShowOptions&)> VidStaticShow{"ld.VidStaticShow"};
  HubFn<void(const platform::Value&, std::optional<double>)> VidStaticHide{"ld.VidStaticHide"};
};

}  // namespace game
