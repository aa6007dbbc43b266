// The broken astral square's hooks: the ambience by progress, the portal
// zone closed once by the power's pick-up, the tree's shining bird taken
// on leaving, and the opening's hint in the hideout.
#include "game/levels/levelext/rm_brokenastralsquare/brokenastralsquare.h"

#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kSquareEnv = "audio/levelext/aud_brokenastralsquare_env";
constexpr const char* kMonsterEnv = "audio/levelext/aud_monster_env";
constexpr const char* kAgathasGate = "gmg_brokenastralsquare_mgagatha";

}  // namespace

BrokenAstralSquare::BrokenAstralSquare() : RoomBase(kRoom) { RegisterHooks(); }

void BrokenAstralSquare::RegisterHooks() {
  AddHook("room_env", [this] { PlayRoomEnv(); });
  AddHook("stop_music", [this] { Act().StopMusic(); });
  // The completion check of the pick-up may have closed the zone already;
  // a second close would run its hide and its Close hook again.
  AddHook("portal_close_once", [this] {
    const auto* zones = world().FindAs<SubroomModule>(SubroomModule::kName);
    if (Act().InZone() && zones && !zones->IsClosing())
      Act().CloseZone();
  });
  AddHook("take_bird_on_leaving", [this] {
    if (Done("use_otherworldbird") && !Done("get_shiningbird")) RunGet("get_shiningbird");
  });
  AddTest("spirit_pending",
          [this] { return Done("get_powerofadamini") && !Done("see_spiritappearance"); });
}

void BrokenAstralSquare::PlayRoomEnv() {
  if (Done("see_spiritappearance") && !Done(kGameWin) && !IsExpedition())
    Act().Ambience({kSquareEnv, kMonsterEnv});
  else
    Act().Ambience({kSquareEnv});
}

bool BrokenAstralSquare::PreOpen() {
  // The expedition's replay returns before the rows' entry steps.
  if (IsExpedition()) PlayRoomEnv();
  return RoomBase::PreOpen();
}

bool BrokenAstralSquare::Open() {
  RoomBase::Open();
  // The replay shows the game's gate as the power left it, but leads nowhere.
  if (IsExpedition()) {
    platform::SceneGraph& scene = world().platform().scene();
    if (scene.Exists(kAgathasGate)) scene.SetNum(kAgathasGate, platform::Num::input, 0.0);
  }
  return true;
}

}  // namespace game::levelext
