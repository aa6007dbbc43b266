#pragma once
// Relations of a chapter's places: which place is current, which place a
// room or zone hangs under, the gate that leads into it, whether it was
// opened, zone completion and what to do once a zone is complete, a camera
// zoom of a room onto an object and a colour dim of a zone's contents.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/toolkit/smart_hint_tables.h"
#include "game/shared/hubs/ld_places.h"
#include "platform/value.h"

namespace game {
class World;
struct HintRecord;
}  // namespace game

namespace game::toolkit {

class ToolkitNotes;

class PlaceRelations {
 public:
  static constexpr double kTint = 0.55;
  static constexpr double kTintTime = 0.45;

  PlaceRelations(World& world, const SmartHintTables& tables, const ToolkitNotes& notes)
      : world_(world), tables_(tables), notes_(notes) {}

  // Room.
  void Zoom(const RoomZoomParams& params);
  bool IsZoomable(const std::string& room);
  std::string Current();
  std::optional<std::string> Parent(const std::string& place);
  std::optional<std::string> ParentGate(const std::string& place);
  bool Opened(const std::string& place);
  std::optional<bool> GateAwailable(const std::string& place);

  // SubRoom.
  std::optional<std::string> SubCurrent();
  std::optional<std::string> Owner(const std::string& zone);
  std::optional<std::string> SubParent(std::optional<std::string> zone);
  std::optional<std::string> Gate(std::optional<std::string> zone);
  std::optional<std::string> OwnerGate(std::optional<std::string> zone);
  bool IsOwned(const std::string& zone) { return Owner(zone).has_value(); }
  std::optional<bool> IsZz(const std::string& name);
  void CloseSubRoom();
  bool ZzCompleteCheck(const std::string& progress, const CompleteCheckOptions& filter);
  SubRoomCompletion Complete(const std::string& progress, std::optional<std::string> room_after_mg);
  bool ZzIsStarted(const std::string& zone);
  void Tint(const std::string& zz, bool on, const platform::Value& exceptions);
  void OverlayTint(const std::string& zz, bool on, const platform::Value& exceptions);

 private:
  // ZzCompleteChecked: a zone's event list, or true once all were done.
  using CacheEntry = std::variant<std::vector<std::string>, bool>;

  std::optional<std::string> ZoneOf(const std::string& progress, bool is_zone);
  std::vector<std::string> ZoneEvents(const std::string& zone,
                                      const std::optional<std::string>& type, bool no);
  bool AllDone(const std::vector<std::string>& events);
  int Loading();
  void TintChildren(const std::vector<std::string>& children, bool on,
                    const platform::Value& exceptions);

  World& world_;
  const SmartHintTables& tables_;
  const ToolkitNotes& notes_;
  std::map<std::string, CacheEntry, std::less<>> zz_complete_checked_;
  std::map<std::string, std::vector<std::string>, std::less<>> tint_lists_;
};

}  // namespace game::toolkit
