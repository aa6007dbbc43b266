#include "game/levels/common/mini_game/mini_game_record.h"

namespace game {

namespace {

std::string RoomName(const std::string& room) {
  const std::size_t cut = room.find('_');
  return cut == std::string::npos ? room : room.substr(cut + 1);
}

}  // namespace

std::string MiniGameEntryGate(const MiniGameRecord& r) {
  return "gmg_" + RoomName(r.owner_room) + "_" + r.game;
}

std::string MiniGameExitGate(const MiniGameRecord& r) {
  return "grm_" + r.game + "_" + RoomName(r.owner_room);
}

}  // namespace game
