// Rhea's room's hooks: the windowsill's callbacks around the runes, the
// runes' set-up after their use, the music stop before the balcony door and
// the runes' own hint.
#include "game/levels/level3/rm_rheasroom/rheasroom.h"

namespace game::level3 {

namespace {

constexpr const char* kRoomAmbience = "audio/level3/aud_rheasroom_env";
constexpr const char* kBoiling = "audio/level3/aud_boiling_zz_env";

}  // namespace

RheasRoom::RheasRoom()
    : RoomBase(kRoom), runes_(*this, [this] { RunSteps({steps::Sequence("open_cap")}); }) {
  RegisterHooks();
}

void RheasRoom::RegisterHooks() {
  AddHook("runes_setup", [this] { runes_.SetUp(); });
  AddHook("stop_music", [this] { Act().StopMusic(); });
}

ZoneHooks RheasRoom::WindowsillHooks() {
  return {.PreOpen = [this] { runes_.ZonePreOpen(); },
          .Open = [this] { Act().Ambience({kRoomAmbience, kBoiling}); },
          .Close = [this] { Act().Ambience({kRoomAmbience}); }};
}

bool RheasRoom::Init() {
  const bool ok = RoomBase::Init();
  HintRecord runes;
  runes.type = "custom_hint";
  runes.room = kRoom;
  runes.zz = RunesPuzzle::kZone;
  runes.zz_gate = "gzz_rheasroom_windowsillofpotions";
  runes.custom_hint_func = [this] { return runes_.HintTargets(); };
  Act().Hint(RunesPuzzle::kWinEvent, runes);
  KeepPotionGateShutInExpedition();
  return ok;
}

// The expedition replays the ingredients' gate switch, but never leads into
// the game: after the rows' room handlers the game's gate takes no input.
void RheasRoom::KeepPotionGateShutInExpedition() {
  for (const char* use :
       {"use_blackthornbranch", "use_potionrecipe", "use_scales", "use_corkedtimelessness"}) {
    for (const std::string& event : {std::string(use), std::string(use) + "_loc"})
      Act().Subscribe(
          event,
          [this] {
            if (!IsExpedition()) return;
            const ContentActions act = Act();
            act.SetSceneNum(kPotionGate, platform::Num::input, 0.0);
            act.SetSceneNum(kPotionGate, platform::Num::active, 0.0);
          },
          std::string(kRoom));
  }
}

}  // namespace game::level3
