#pragma once
// The magnifier: the player drags the loupe widget's handle over a room; the
// magnifier item leaves the inventory for the time of the drag, and holding
// the lens over the room's spot plays its rune animation and then completes
// the room's magnifier event. The loupe widget binds its handle's drag start,
// drag steps and drop to the three drag operations here.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/common/neighbour_calls.h"

namespace game {

class AudioChannels;
class LoupeCalls;
class World;
struct RulesState;

class Magnifier {
 public:
  static constexpr std::string_view kHandle = "obj_int_loupe_drag";
  static constexpr std::string_view kLens = "obj_loupe_big";
  static constexpr std::string_view kItem = "inv_wondermagnifier";
  static constexpr std::string_view kRuneSound = "audio/aud_find_rune";
  static constexpr std::string_view kSpotSound = "audio/aud_get_inv_sfx";
  static constexpr std::string_view kRuneFunction = "DoAnim";
  static constexpr std::string_view kActiveText = "bbt_loupe_active";
  static constexpr std::string_view kNotActiveText = "bbt_loupe_not_active";

  Magnifier(World& world, RulesState& state, AudioChannels& channels);

  void LoupeStartDrag();
  void LoupeDrag();
  void LoupeDragDrop();

  static std::string SpotOf(const std::string& bare_room) {
    return "obj_" + bare_room + "_use_wondermagnifier";
  }
  static std::string RuneOf(const std::string& bare_room) { return "anm_" + bare_room + "_rune"; }

 private:
  // The spot was reached: the drag ends and the room runs its event.
  void LoupeEventCheck(const std::string& bare_room);
  // The room on screen without "rm_", when it is a room; none otherwise.
  std::optional<std::string> ScreenRoom() const;
  // The room's event while it is still to be done; none without an entry.
  std::optional<std::string> PendingEvent(const std::string& bare_room);
  LoupeCalls* Loupe();
  bool LensOverSpot(const std::string& bare_room) const;
  void StartRune(const std::string& bare_room);
  void StopRune(const std::string& bare_room);
  void SetLensShown(bool shown);
  void SetCursor(std::string_view cursor);
  void EndHandleDrag();
  void RunRoomEvent(const std::string& bare_room, const std::string& event);

  World& world_;
  RulesState& state_;
  AudioChannels& channels_;
  NeighbourCalls calls_;
};

}  // namespace game
