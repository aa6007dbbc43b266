#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "game/shared/hubs/cmn_services.h"
#include "game/shared/hubs/common_impl_character_dialogue.h"
#include "game/shared/hubs/common_impl_dialogs.h"
#include "game/shared/hubs/common_impl_handlers.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/hubs/common_impl_interaction.h"
#include "game/shared/hubs/common_impl_loupe_ext.h"
#include "game/shared/hubs/common_impl_map.h"
#include "game/shared/hubs/common_impl_runs.h"
#include "game/shared/hubs/common_impl_services.h"
#include "game/shared/hubs/common_impl_visibility.h"
#include "game/shared/hubs/delay_options.h"
#include "game/shared/hubs/sound_options.h"
#include "game/shared/profile/profile_record.h"

namespace game {

// `common_impl`: the rules and services layer's operations, published by its
// module when it is loaded.
struct CommonImpl : CommonImplInteraction,
                    CommonImplHints,
                    CommonImplRuns,
                    CommonImplHandlers,
                    CommonImplDialogs,
                    CommonImplVisibility,
                    CommonImplServiceExtras,
                    CommonImplCharacterDialogue,
                    CommonImplLoupeExt,
                    CommonImplMap {
  // True once Init has run in this world.
  HubFn<bool()> IsSubscribersIncluded{"common_impl.IsSubscribersIncluded"};
  // Module state that the HUD reads: 1 while the map is open; the event
  // whose teleport hint dialog is open (the hint marks' key "dialog").
  HubFn<int()> is_in_map{"common_impl.is_in_map"};
  HubFn<std::optional<std::string>()> HintDialogEvent{"common_impl.HintDialogEvent"};
  HubFn<void()> ClearHintDialogMark{"common_impl.ClearHintDialogMark"};
  HubFn<void(const std::string&)> SetEventDone{"common_impl.SetEventDone"};
  HubFn<bool(const std::string&)> IsEventDone{"common_impl.IsEventDone"};
  HubFn<bool(const std::string&)> IsParentEventsDone{"common_impl.IsParentEventsDone"};
  HubFn<void(const std::string&)> SetEventStart{"common_impl.SetEventStart"};
  HubFn<bool(const std::string&)> IsEventStart{"common_impl.IsEventStart"};
  // (cursor id)
  HubFn<void(int)> SetCursor{"common_impl.SetCursor"};
  HubFn<void(bool)> SetCursorVisible{"common_impl.SetCursorVisible"};
  // The framework's hooks: after a progress type was reset (type, the kept
  // common record or none) and after a fresh record was built.
  HubFn<void(const std::string&, const std::optional<ProgressCommon>&)> ProgressReset{
      "common_impl.ProgressReset"};
  HubFn<void()> ProfileInit{"common_impl.ProfileInit"};

  // The services layer: sounds (also on `cmn`, see CmnServices).
  HubFn<void(const std::string&, const std::string&, const AudioPlayOptions&)> PlayAudio{
      "common_impl.PlayAudio"};
  HubFn<void(const std::string&, const std::string&, std::optional<double>)> StopAudio{
      "common_impl.StopAudio"};
  HubFn<void(const std::vector<std::string>&, const EnvPlayOptions&)> EnvPlay{
      "common_impl.EnvPlay"};
  HubFn<void(const MusEnvOptions&)> PlayMusEnv{"common_impl.PlayMusEnv"};
  HubFn<void(std::optional<bool>)> StopMusEnv{"common_impl.StopMusEnv"};
  HubFn<void(const std::optional<std::string>&)> StopAllEnv{"common_impl.StopAllEnv"};
  HubFn<void(const std::optional<std::string>&)> StopAllMus{"common_impl.StopAllMus"};
  HubFn<void(const std::optional<std::string>&)> StopAllVoc{"common_impl.StopAllVoc"};
  HubFn<void()> VolumeFadingOn{"common_impl.VolumeFadingOn"};
  HubFn<void()> VolumeFadingOff{"common_impl.VolumeFadingOff"};
  HubFn<void()> SaveAllEnv{"common_impl.SaveAllEnv"};
  // The six main HUD widgets: false hides them, anything else shows them.
  // Not the facade's InterfaceSetVisible, which switches the whole HUD.
  HubFn<void(bool)> InterfaceSetVisible{"common_impl.InterfaceSetVisible"};
  // (character object, number of phrases, end function)
  HubFn<void(const std::string&, int, ServiceEndFn)> DialogCharacterShow{
      "common_impl.DialogCharacterShow"};

  // The services layer's helpers (the first five also on `cmn`).
  HubFn<void(const std::string&, ServiceEndFn, const std::optional<std::string>&)> AnimPlay{
      "common_impl.AnimPlay"};
  HubFn<void(double, ServiceEndFn, const DelayOptions&)> DelayFunc{"common_impl.DelayFunc"};
  HubFn<void(const std::string&, double, ServiceEndFn)> AnimDelay{"common_impl.AnimDelay"};
  HubFn<void(const std::string&, const std::string&, const RoomZoomSetup&)> RoomZoom{
      "common_impl.RoomZoom"};
  HubFn<platform::Value(const platform::Value&)> CopyTable{"common_impl.CopyTable"};
  // (list, element, from the end) -> position from 1, or 0
  HubFn<int(const platform::Value&, const platform::Value&, std::optional<bool>)> FindIndex{
      "common_impl.FindIndex"};
  HubFn<platform::Value(const platform::Value&)> ReverseTable{"common_impl.ReverseTable"};
  // (text, one-character separator: "_")
  HubFn<std::vector<std::string>(const std::string&, const std::optional<std::string>&)>
      StringDivide{"common_impl.StringDivide"};
  HubFn<double(double)> NormalizeAngle{"common_impl.NormalizeAngle"};
  HubFn<bool()> IsFirstPlay{"common_impl.IsFirstPlay"};
  // (end function, seconds: 0.3)
  HubFn<void(ServiceEndFn, std::optional<double>)> PlayTimer{"common_impl.PlayTimer"};
  HubFn<void()> StopTimer{"common_impl.StopTimer"};
  // (parent objects, cache key, sparkle on)
  HubFn<void(const std::vector<std::string>&, const std::string&, bool)> TurnChildGfx{
      "common_impl.TurnChildGfx"};
};

}  // namespace game
