// The kitchen's hooks: Agatha's puzzle and the handlers that are code, the
// first stone's three clicks, one event, and the fall into the spirits room.
#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kSpiritsRoom = "rm_spiritsroom";
constexpr const char* kClickPlace = "obj_firststone_clk";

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
    if (!Act().HasModule(kSpiritsRoom))
      return Act().Trace(std::string("no room '") + kSpiritsRoom + "' to fall into yet");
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

// Each click plays its own sequence, which ends in StoneClicked.
void CastleKitchen::ClickStone() {
  const int count = SavedClicks().value_or(0);
  FirstStoneState::Store(world(), count);
  if (count < FirstStoneState::kClicks)
    RunSteps({steps::Sequence("stone_click_" + std::to_string(count + 1))});
}

void CastleKitchen::StoneClicked() {
  FirstStoneState::Store(world(), SavedClicks().value_or(0) + 1);
  Act().Call(kStoneEvent);
}

// Restores the stone by the stored count.
void CastleKitchen::StoneZoneHandler() {
  const std::optional<int> count = SavedClicks();
  if (Done(kStoneEvent) || count.value_or(0) >= FirstStoneState::kClicks) {
    // The stone stays turned, as the first click left it.
    ApplyEndState(world(),
                  {Delete("vid_firststone_monster_show"), Delete("anm_firststone_anim_spirit"),
                   Delete(kClickPlace), AtFrame("anm_firststone_turn_stone", 999),
                   AtFrame("anm_firststone_static", 900)});
    if (!IsExpedition() && !Act().Started(AgathaPower::kWinEvent)) agatha_.Start();
    FirstStoneState::Store(world(), std::nullopt);
    return;
  }
  if (count.value_or(0) >= 1) ApplyEndState(world(), {AtFrame("anm_firststone_turn_stone", 999)});
  if (count.value_or(0) != 2) return;
  // The large note lies open: the click place covers it whole.
  const ContentActions act = Act();
  act.SetSceneNum(kStoneNote, Num::alp, 1.0);
  act.SetSceneNum(kStoneNote, Num::input, 0.0);
  ApplyEndState(world(), {Layout(kClickPlace, "note")});
}

}  // namespace game::level1
