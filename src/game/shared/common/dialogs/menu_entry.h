#pragma once
// The menu's entry: MenuLoad picks the first menu room and arranges the
// launch checks for the first opening of the main menu; the main menu's
// button actions each open a dialog or change the room.
#include <optional>
#include <string>
#include <vector>

namespace game {

class World;
class LaunchChecks;
struct CommonDialogs;

class MenuEntry {
 public:
  MenuEntry(World& world, LaunchChecks& checks) : world_(world), checks_(checks) {}

  void Publish(CommonDialogs& hub);

  void MenuLoad(const std::optional<std::string>& is_fromgame,
                const std::vector<std::string>& modules);
  void MenuCheckStart();
  bool MenuGetFirstPlay() const;
  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuCredits();
  void Goto(const std::string& room);

 private:
  std::string FirstRoom(const std::optional<std::string>& is_fromgame);

  World& world_;
  LaunchChecks& checks_;
  bool check_start_pending_ = false;
};

}  // namespace game
