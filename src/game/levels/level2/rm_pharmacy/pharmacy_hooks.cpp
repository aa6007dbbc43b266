// The pharmacy's hooks: the gear lock's start and end, its win's live-only
// zone and room steps, the first visit's hint, and the fridge's gate under
// the expedition.
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/shared/world.h"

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
  // Set done without firing, then the live-only room and zone steps.
  AddHook("fridge2_done", [this] {
    const std::string win = FridgeGearLock::kWinEvent;
    Act().SetDone(win);
    Act().Call(win + "_loc");
    Act().Call(win + "_zz", std::string(FridgeGearLock::kZone));
  });
}

void Pharmacy::DefineOperations() {
  DefineOperation("win_fridge2_init", [this](const platform::Value&) { fridge_.Init(); });
  DefineOperation("win_fridge2_skip", [this](const platform::Value&) { fridge_.Skip(); });
  DefineOperation("win_fridge2_reset", [this](const platform::Value&) { fridge_.Reset(); });
  DefineOperation("win_fridge2",
                  [this](const platform::Value&) { RunSteps({steps::Sequence("win_fridge2")}); });
  DefineOperation("see_animdoorpharmacy", [this](const platform::Value&) {
    RunSteps({steps::Sequence("see_animdoorpharmacy")});
  });
}

bool Pharmacy::Init() {
  const bool ok = RoomBase::Init();
  RegisterStoryHandlers();
  // The title is taken as the printed sheet closes: the hint shows the sheet.
  HintRecord title = ClickHint(kRoom, kNote, "zz_desk2");
  title.clk_obj = std::string(kNote) + "_big";
  Act().Hint("get_inheritancetitle", title);
  return ok;
}

void Pharmacy::RegisterStoryHandlers() {
  const ContentActions act = Act();
  const std::string win = FridgeGearLock::kWinEvent;
  act.Subscribe(
      win + "_zz", [this] { RunSteps({steps::Sequence("fridge_open_zone")}); },
      std::string(FridgeGearLock::kZone));
  act.Subscribe(
      win + "_loc", [this] { RunSteps({steps::Sequence("fridge_open_room")}); },
      std::string(kRoom));
}

bool Pharmacy::PreOpen() {
  RoomBase::PreOpen();
  if (IsExpedition()) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetNum(kFridgeGate, platform::Num::active, 0.0);
    scene.SetNum(kFridgeGate, platform::Num::input, 0.0);
  }
  return true;
}

}  // namespace game::level2
