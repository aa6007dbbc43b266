#pragma once
// The back key of the menu world: closes what is open on top, steps back
// from a bonus screen or a scene, leaves a chapter room for the menu, and
// quits from anywhere else.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/back_key_rooms.h"

namespace game {

class World;
struct RulesState;

class MenuBackKey {
 public:
  using Step = BackKeyStep;
  static constexpr std::string_view kExitTrace = "EXIT GAME ROOM";

  explicit MenuBackKey(World& world) : world_(world) {}

  void AndroidBackPressed();
  // Shared by the entries of `cmn` and `common_impl`.
  void EnableAndroidBackButton(bool on);

 private:
  RulesState* Rules() const;
  std::string RoomOnScreen() const;
  // Rules 1 and 2: the top modal widget, then the top zoom zone.
  bool CloseOnTop(const std::string& room);
  void InRoom(const std::string& room);
  void InScene(const std::string& room);
  void RunStep(Step step, const std::string& room);
  bool InChapterRooms(const std::string& room) const;
  void Quit(const std::string& room);
  void Handled(const std::string& room);

  World& world_;
};

}  // namespace game
