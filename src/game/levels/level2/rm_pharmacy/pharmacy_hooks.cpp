// The pharmacy's hooks: the gear lock's start and end, the desk's click
// tests, the printed sheet, the pharmacist's glasses, the full bowl, and the
// fridge's gate under the expedition.
#include "game/levels/level2/rm_pharmacy/pharmacy.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::level2 {

namespace {

constexpr const char* kPharmacist = "anm_pharmacy_pharmacist_static";
constexpr const char* kBowl = "spr_pharmacy_coctory_bowl";
constexpr const char* kBowlFull = "assets/levels/level2/rm_pharmacy/layers/zz_coctory/bowl_full";
constexpr const char* kTitle = "get_inheritancetitle";
constexpr const char* kWithGlasses = "static_with_glasses";

}  // namespace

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
  AddTest("ink_click", [this] { return Done("use_ink2") && Done("use_paintroller"); });
  AddTest("roller_click", [this] {
    return Done("use_ink2") && Done("use_paintroller") && Act().ParentsDone("clk_paintroller");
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
  // The first visit's hint leads through the square's door.
  HintRecord hint = ClickHint("rm_villagesquare", "grm_villagesquare_pharmacy");
  Act().Hint("opn_pharmacy", hint);
  return ok;
}

void Pharmacy::RegisterStoryHandlers() {
  const ContentActions act = Act();
  const std::string desk = "zz_desk2";
  for (const char* event : {"use_cardboard", "use_cardboard_zz"})
    act.Subscribe(event, [this] { MakeNote(); }, desk);
  for (const char* event : {"use_glasses2", "use_glasses2_loc"})
    act.Subscribe(event, [this] { GlassesOn(); }, std::string(kRoom));
  for (const char* event : {"use_pestle", "use_pestle_loc"})
    act.Subscribe(event, [this] { BowlFull(); }, std::string(kRoom));
  const std::string win = FridgeGearLock::kWinEvent;
  act.Subscribe(
      win + "_zz", [this] { RunSteps({steps::Sequence("fridge_open_zone")}); },
      std::string(FridgeGearLock::kZone));
  act.Subscribe(
      win + "_loc", [this] { RunSteps({steps::Sequence("fridge_open_room")}); }, std::string(kRoom));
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

void Pharmacy::MakeNote() {
  NoteHooks hooks;
  hooks.func_preclose = [this] { NoteClosing(); };
  hubs().ld.NoteInit(kNote, {.opened = std::string(kNote) + "_big", .reaction = hooks});
}

void Pharmacy::NoteClosing() {
  if (!Done(kTitle)) RunGet(kTitle);
  Act().Say("bbt_desk2_note");
}

// His idle with the glasses loops for as long as he stands there.
void Pharmacy::GlassesOn() {
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(kPharmacist)) return;
  p.scene().SetParam(kPharmacist, "anim_tag", kWithGlasses);
  p.anims().Play(kPharmacist, kWithGlasses, [this] { GlassesOn(); });
}

void Pharmacy::BowlFull() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kBowl)) scene.SetParam(kBowl, "res", kBowlFull);
}

}  // namespace game::level2
