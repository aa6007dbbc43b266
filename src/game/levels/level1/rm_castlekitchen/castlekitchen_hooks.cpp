// The kitchen's hooks: Agatha's puzzle and the handlers that are code, and
// the fall into the spirits room.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kSpiritsRoom = "rm_spiritsroom";

}  // namespace

CastleKitchen::CastleKitchen() : RoomBase(kRoom), agatha_(*this) { RegisterHooks(); }

void CastleKitchen::RegisterHooks() {
  AddHook("stone_click", [this] { ClickStone(); });
  AddHook("stone_clicked", [this] { StoneClicked(); });
  AddHook("stone_done", [this] { Act().SetDone(kStoneEvent); });
  AddHook("stone_restore", [this] {
    if (SavedClicks()) Act().Call(kStoneEvent);
  });
  for (int k = 1; k <= AgathaPowerModel::kSigns; ++k)
    AddHook(agathapower_names::Sign(k), [this, k] { agatha_.ChoiceClick(k); });
  // A switch to a room this build lacks would save it as the room to enter.
  AddHook("fall_into_spirits", [this] {
    if (!world().Find(kSpiritsRoom))
      return Act().Trace(fmt::format("no room '{}' to fall into yet", kSpiritsRoom));
    Act().Travel(kSpiritsRoom);
  });
}

bool CastleKitchen::Init() {
  agatha_.Init(
      {.reward = [this] { RunGet("get_lockelement13"); },
       .started_end = [this] { ApplyEndState(world(), {Loop("anm_castlekitchen_monster")}); }});
  const bool ok = RoomBase::Init();
  RegisterStoryHandlers();
  return ok;
}

void CastleKitchen::RegisterStoryHandlers() {
  const ContentActions act = Act();
  act.Subscribe(
      kStoneEvent, [this] { StoneZoneHandler(); }, std::string(kStoneZone));
  act.Hint(AgathaPower::kWinEvent, ClickHint(kRoom, agathapower_names::kLayer, kStoneZone));
  // The lock element lies on the stone: its hint leads into the stone's
  // zone, though its step runs without the zone's handlers.
  HintRecord element;
  element.type = "get";
  element.room = kRoom;
  element.zz = kStoneZone;
  element.zz_gate = room_names::ZoneGate(kRoom, kStoneZone);
  element.get_obj = "spr_firststone_lockelement13";
  act.Hint("get_lockelement13", element);
  act.Subscribe(
      AgathaPower::kWinEvent, [this] { agatha_.RoomHandler(); }, std::string(kRoom));
}

}  // namespace game::level1
