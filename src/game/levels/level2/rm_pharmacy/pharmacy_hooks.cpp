// The pharmacy's hooks: the gear lock's start and end, its win's live-only
// zone and room steps, and the first visit's hint.
#include "game/levels/level2/rm_pharmacy/pharmacy.h"

namespace game::level2 {

Pharmacy::Pharmacy()
    : RoomBase(kRoom), fridge_(*this, [this] { RunSteps({steps::Sequence("win_fridge2")}); }) {
  RegisterHooks();
  DefineOperations();
}

void Pharmacy::RegisterHooks() {
  AddHook("fridge2_start", [this] {
    fridge_.Init();
    fridge_.ShowFrame();
  });
  AddHook("fridge2_hide", [this] { Act().HideMiniGame(FridgeGearLock::kName); });
  AddHook("fridge2_done", [this] { SetWonLive(FridgeGearLock::kWinEvent, FridgeGearLock::kZone); });
}

void Pharmacy::DefineOperations() {
  DefinePuzzleOperations(FridgeGearLock::kWinEvent,
                         {.init = [this] { fridge_.Init(); },
                          .skip = [this] { fridge_.Skip(); },
                          .reset = [this] { fridge_.Reset(); },
                          .win = [this] { RunSteps({steps::Sequence("win_fridge2")}); }});
  DefineOperation("see_animdoorpharmacy", [this](const platform::Value&) {
    RunSteps({steps::Sequence("see_animdoorpharmacy")});
  });
}

bool Pharmacy::Init() {
  const bool ok = RoomBase::Init();
  // The title is taken as the printed sheet closes: the hint shows the sheet.
  HintRecord title = ClickHint(kRoom, kNote, "zz_desk2");
  title.clk_obj = std::string(kNote) + "_big";
  Act().Hint("get_inheritancetitle", title);
  return ok;
}

}  // namespace game::level2
