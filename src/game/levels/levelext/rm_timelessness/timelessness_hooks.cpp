// The timelessness room's hooks: the cerberus's and the waterfall's zone
// callbacks, the path puzzle's build, frame and end, and the operations the
// puzzle and its buttons name.
#include "game/levels/levelext/rm_timelessness/timelessness.h"

namespace game::levelext {

namespace {

constexpr const char* kRoomEnv = "audio/levelext/aud_timelessness_env";
constexpr const char* kZoneCerberusEnv = "audio/levelext/aud_zz_cerberus_env";
constexpr const char* kZoneWaterfallEnv = "audio/levelext/aud_zz_waterfall_env";
}  // namespace

Timelessness::Timelessness() : RoomBase(kRoom), path_(*this, [this] { WinPath(); }) {
  RegisterHooks();
  DefineOperations();
}

void Timelessness::RegisterHooks() {
  AddHook("path_build", [this] { path_.Init(); });
  AddHook("path_show", [this] { Act().ShowMiniGame(SilverwaterfallPath::kName); });
  AddHook("cerberus_quiet", [this] { Act().StopEnv(kZoneCerberusEnv, 0.5); });
}

void Timelessness::DefineOperations() {
  DefinePuzzleOperations(SilverwaterfallPath::kWinEvent, {.init = [this] { path_.Init(); },
                                                          .skip = [this] { path_.Skip(); },
                                                          .reset = [this] { path_.Reset(); },
                                                          .win = [this] { WinPath(); }});
}

// Under the lock the frame closes while the event is not yet done, so the
// services keep the skip's charge; the zone stays open for the toy.
void Timelessness::WinPath() {
  const ContentActions act = Act();
  act.Lock(true);
  act.HideMiniGame(SilverwaterfallPath::kName);
  act.Lock(false);
  SetWonLive(SilverwaterfallPath::kWinEvent, SilverwaterfallPath::kZone);
}

bool Timelessness::CerberusSleeps() const { return Done("use_flute4") && Done("use_notes4"); }

ZoneHooks Timelessness::CerberusHooks() {
  return {.Open =
              [this] {
                if (!CerberusSleeps()) Act().Ambience({kRoomEnv, kZoneCerberusEnv});
              },
          .Close = [this] { PlayAmbience(); }};
}

// The puzzle's frame while it is pending; the ambience whatever its state.
ZoneHooks Timelessness::WaterfallHooks() {
  ZoneHooks framed = path_.Hooks();
  return {.PreOpen = framed.PreOpen,
          .Open =
              [this, open = framed.Open] {
                if (open) open();
                Act().Ambience({kRoomEnv, kZoneWaterfallEnv});
              },
          .Close =
              [this, close = framed.Close] {
                if (close) close();
                PlayAmbience();
              }};
}

}  // namespace game::levelext
