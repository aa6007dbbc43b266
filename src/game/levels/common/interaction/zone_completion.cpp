#include "game/levels/common/interaction/zone_completion.h"

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/protocols.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void ZoneCompletion::Publish(const GameModule::OperationDefiner& define) {
  world_.hubs().common_impl.CheckZz = [this](const std::string& room, const std::string& zone,
                                             std::optional<int> piece) {
    CheckZz(room, zone, piece);
  };
  define("CheckZz", [this](const Value& args) {
    auto room = TextArg(args, 0);
    auto zone = TextArg(args, 1);
    if (room && zone) CheckZz(*room, *zone, IntArg(args, 2));
  });
}

bool ZoneCompletion::IsAllEventsDoneZz(const std::string& room, const std::string& zone) const {
  const auto* holder = dynamic_cast<const RoomEventsHolder*>(world_.Find(room));
  if (!holder) return false;
  auto it = holder->room_events.find(zone);
  // A zone that lists no events never counts as finished.
  if (it == holder->room_events.end() || it->second.empty()) return false;
  CommonImpl& rules = world_.hubs().common_impl;
  for (const std::string& event : it->second)
    if (!rules.IsEventDone(event)) return false;
  return true;
}

bool ZoneCompletion::IsGetCollect2(std::optional<int> piece) const {
  if (!piece) return true;
  const std::optional<Value>& pieces = world_.record().collectibles2;
  if (!pieces || !pieces->is_object()) return false;
  auto it = pieces->find("get_collect2_obj_" + std::to_string(*piece));
  if (it == pieces->end() || !it->is_object()) return false;
  return platform::ToBool(it->value("done", Value(false)));
}

void ZoneCompletion::CheckZz(const std::string& room, const std::string& zone,
                             std::optional<int> piece) {
  if (!IsAllEventsDoneZz(room, zone) || !IsGetCollect2(piece)) return;
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string gate =
      "gzz_" + GetObjectName(room).value_or(room) + "_" + GetObjectName(zone).value_or(zone);
  if (scene.Exists(gate)) scene.Delete(gate);
  // Only the zone that was completed closes: a late completion (a piece's
  // effect ending) must not close a zone the player opened meanwhile.
  CommonCore& common = world_.hubs().common;
  if (common.GetCurrentSubRoom() != zone) return;
  auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  if (subroom && subroom->IsClosing()) return;
  common.CloseSubRoom();
}

}  // namespace game
