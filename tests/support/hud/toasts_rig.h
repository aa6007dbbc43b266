#pragma once
// The three toasts over their real layouts in the fixture chapter, added at
// z 25 as a chapter adds them; the bonus-room entry is recorded instead of
// run, with the lock and the zone as they were at that moment.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/interface/custom_widget_ids.h"
#include "game/interface/int_achievements/achievements_toast.h"
#include "game/shared/hubs.h"
#include "support/hud/hud_rig.h"

namespace testing_support {

inline HudRigSetup ToastsSetup(bool widescreen = true) {
  return {.folders = {"interface/int_achievements", "interface/int_button_collectibles",
                      "interface/int_button_collectibles2"},
          .widescreen = widescreen};
}

// Registers stand-in bonus rooms under "tests/bonus/<room>".
inline void RegisterBonusRooms(platform::Platform& p) {
  for (const char* room : {"rm_achievements", "rm_collectibles", "rm_collectibles2"})
    p.modules().Register(fmt::format("tests/bonus/{}", room), [name = std::string(room)] {
      return std::make_unique<game::SceneModule>(name);
    });
}

class ToastsRig : public HudRig {
 public:
  explicit ToastsRig(bool widescreen = true) : HudRig(ToastsSetup(widescreen)) {
    RegisterBonusRooms(platform());
    Run([&] {
      hud().AchievementsAdd(25);
      hud().BtnCollectiblesAdd(25);
      hud().BtnCollectibles2Add(25);
      hubs().common_impl.EnterBonusRm = [this](const std::string& room) {
        entered.push_back(fmt::format("{} lock={} zone={}", room, Locked(),
                                      hubs().common.GetCurrentSubRoom().value_or("")));
      };
      if (!scene().Exists("tmr_common_anm"))
        platform().timers().Create("tmr_common_anm", "cmn_timers");
    });
  }
  bool Locked() { return Num("obj_int_lock", platform::Num::input) > 0.5; }
  double X(const std::string& body) { return Num(body, platform::Num::pos_x); }
  // Stands in for the bonus rooms, so a click can enter them.
  void LoadBonusRooms() {
    Run([&] {
      for (const char* room : {"rm_achievements", "rm_collectibles", "rm_collectibles2"})
        world().LoadModule(fmt::format("tests/bonus/{}", room));
    });
  }
  void OpenZone() {
    Run([&] { hubs().common.GotoSubRoom("zz_cabinet", std::nullopt); });
    Wait(1.0);
  }

  std::vector<std::string> entered;
};

}  // namespace testing_support
