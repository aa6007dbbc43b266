#pragma once
// The zoom-zone switcher `subroom`: the stack of zoom zones open over the
// room. While any zone is open the room underneath is inactive and deaf; a
// click beside the zones closes the top one. Each zone's callback table
// (made by Define, filled by its scene module) runs the zone half of the
// scene protocol; its look `subroom_impl` animates.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/protocols.h"
#include "game/shared/subroom/subroom_look.h"
#include "platform/geometry.h"

namespace game {

// A zone's callbacks; an empty one is skipped.
struct ZoneCallbacks {
  std::function<void()> PreOpen;
  std::function<void()> Open;
  std::function<void()> PreClose;
  std::function<void()> Close;
  // A mini search in the zone is won (its panel calls it by the zone's name).
  std::function<void()> MiniHoComplete;
};

class SubroomModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "subroom";
  static constexpr std::string_view kZoneLayer = "subroom";
  static constexpr std::string_view kOutside = "subroom_input";
  static constexpr std::string_view kButtonAnchor = "pnt_int_frame_subroom_rgt_top_";
  // Above the rooms under the level root, under the room transition's black screen.
  static constexpr double kLayerDepth = 10.0;
  static constexpr platform::Vec2 kNotFrameButton{190.0, -182.0};
  static constexpr double kButtonDepth = 15.0;

  SubroomModule() : ServiceModule(std::string(kName)) {}

  void Init() override;
  void Destroy() {}
  // A new, empty callback table for the zone, replacing an earlier one.
  ZoneCallbacks& Define(const std::string& zone);
  // Runs the zone's MiniHoComplete; false when its table has none.
  bool RunMiniHoComplete(const std::string& zone);
  void Open(const std::string& zone, const ZonePoints& points, const std::string& frame,
            const std::optional<platform::Vec2>& button_position);
  void Close();
  void CloseAll();
  // The end of the look's open ("show") or close ("hide") animation.
  void EventAnimEnd(const std::string& phase);

  std::optional<std::string> Current() const { return current_; }
  // Open zones, bottom first.
  const std::vector<std::string>& List() const { return subroom_list_; }
  // A zone opens or closes right now (the look's IsAnim).
  bool IsAnim() const;
  // The zone on top has begun to close and is not gone yet.
  bool IsClosing() const;
  // The zoom zone whose object tree holds the zone's entry gate ("gzz_" +
  // holder + "_" + the zone's name), read from the scene data, so closed
  // zones answer too; nothing when the gate lies in a room or is missing.
  std::optional<std::string> GetSubRoomOwner(const std::string& zone) const;

 private:
  void EnsureLayer();
  void WireOutside();
  void StartClose(const std::string& zone, bool nested);
  void ShowEnd();
  void HideEnd();
  void RestoreRoom();
  void Run(const std::string& zone, std::function<void()> ZoneCallbacks::*callback);
  platform::Vec2 ZoneSize(const std::string& zone) const;
  std::string BlackName() const;
  SubroomLook* look() const;

  std::optional<std::string> current_;
  std::vector<std::string> subroom_list_;
  // Zones whose closing has begun, until their close ends.
  std::set<std::string, std::less<>> closing_;
  std::map<std::string, ZonePoints, std::less<>> pos_list_;
  std::map<std::string, ZoneCallbacks, std::less<>> callbacks_;
};

}  // namespace game
