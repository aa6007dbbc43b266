#pragma once
// The smart hint search: which walkthrough step the player can perform next,
// here or nearby, from the hint records and the walkthrough order. The
// location tables are built once per chapter by SmartHint_Init; each request
// then looks only at the lists of the places involved.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/toolkit/smart_hint_tables.h"

namespace game {
class World;
struct HintRecord;
}  // namespace game

namespace game::toolkit {

class PlaceRelations;

// Where the room-by-room search starts, and the room it came from (neither
// searched again); the room on screen when absent.
struct NearestPrgOptions {
  std::optional<std::string> room{};
  std::optional<std::string> from{};
};

class SmartHintSearch {
 public:
  // No step: a position behind every real one.
  static constexpr int kNoStep = 99999;
  using Answer = std::optional<std::string>;

  // `bind` runs at the end of every SmartHint_Init: the environment sounds
  // and the scenery videos bind themselves to the new tables.
  SmartHintSearch(World& world, SmartHintTables& tables, PlaceRelations& relations,
                  std::function<void()> bind)
      : world_(world), tables_(tables), relations_(relations), bind_(std::move(bind)) {}

  void SmartHint_Init();
  void SmartHint_Refresh();
  Answer SmartHint_GetNearestPrg();
  Answer SmartHint_GetNearestPrg_InRmMgHo(std::optional<std::string> place);
  Answer SmartHint_GetNearestPrg_InRoom(const std::string& room);
  Answer SmartHint_GetNearestPrg_InMgHo(const std::string& place);
  Answer SmartHint_GetNearestPrg_Full(const NearestPrgOptions& where);
  std::vector<std::string> SmartHint_GetObjGates(const std::string& obj);
  std::vector<std::string> SmartHint_GetConnectedRooms(const std::string& room,
                                                       const std::string& except);
  std::vector<std::string> SmartHint_GetConnectedActiveRooms(const std::string& room,
                                                             const std::string& except);
  Answer SmartHint_GetConnectedActiveNotOpenedRoom(const std::string& room,
                                                   const std::string& except);
  Answer SmartHint_GetRoomParent(const std::string& place) { return tables_.RoomParent(place); }
  std::vector<std::string> SmartHint_GetZzListInRoom(const std::string& room);
  bool SmartHint_IsInvItemUsable(const std::string& item);

 private:
  void AddStep(const std::string& place, const std::string& event, bool done);
  void Connect(const std::string& place, const std::string& room);
  void ConnectZone(const HintRecord& record);
  void ConnectZoomable(const std::string& room, const std::string& event);
  void ScanGates(const std::optional<std::string>& holder);
  std::optional<std::string> HolderOf(const std::string& event, const HintRecord* record);
  bool IsActivePrg(const std::string& event);
  bool TakesInput(const std::optional<std::string>& obj) const;
  bool FirstGateOpen(const std::vector<std::string>& list);
  Answer InSubRoom(const std::string& zone);
  Answer InDeploy(const std::string& window);
  Answer FirstActive(const std::string& place);
  Answer WinOfScene(const std::string& place, const std::vector<std::string>& list);
  int Position(const Answer& event) const;
  std::optional<HintRecord> Record(const std::string& event);
  bool Done(const std::string& event);
  std::string RoomOnScreen() const;

  World& world_;
  SmartHintTables& tables_;
  PlaceRelations& relations_;
  std::function<void()> bind_;
};

}  // namespace game::toolkit
