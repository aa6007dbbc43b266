// The kitchen's hooks: Agatha's puzzle and the handlers that are code, the
// collectible, and the fall into the spirits room.
#include <fmt/format.h>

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
  AddHook("collect", [this] { Act().Collect("get_collect_item_1_1"); });
  for (int k = 1; k <= AgathaPowerState::kSigns; ++k)
    AddHook(agathapower_names::Sign(k), [this, k] { agatha_.ChoiceClick(k); });
  // A switch to a room this build lacks would save it as the room to enter.
  AddHook("fall_into_spirits", [this] {
    if (!world().Find(kSpiritsRoom))
      return Act().Trace(fmt::format("no room '{}' to fall into yet", kSpiritsRoom));
    Act().Travel(kSpiritsRoom);
  });
}

bool CastleKitchen::Init() {
  agatha_.Init({.reward = [this] { RunGet("get_lockelement13"); },
                .started_end =
                    [this] { ApplyEndState(world(), {Loop("anm_castlekitchen_monster")}); }});
  const bool ok = RoomBase::Init();
  RegisterStoryHandlers();
  return ok;
}

void CastleKitchen::RegisterStoryHandlers() {
  const ContentActions act = Act();
  act.Subscribe(
      kStoneEvent, [this] { StoneZoneHandler(); }, std::string(kStoneZone));
  HintRecord hint;
  hint.type = "click";
  hint.clk_place = agathapower_names::kLayer;
  hint.room = kRoom;
  hint.zz = kStoneZone;
  hint.zz_gate = "gzz_castlekitchen_firststone";
  act.Hint(AgathaPower::kWinEvent, hint);
  act.Subscribe(
      AgathaPower::kWinEvent, [this] { agatha_.RoomHandler(); }, std::string(kRoom));
  // The first part of three: its picture, the item, one more on the counter.
  act.Subscribe(
      "get_lockelement13",
      [this] {
        world().platform().scene().SetNum("spr_lockelement13", platform::Num::alp, 1.0);
        Act().GiveItem({.item = "inv_lockelement33", .from = "spr_firststone_lockelement13"});
        Act().CountParts("lockelement33");
      },
      std::nullopt);
}

}  // namespace game::level1
