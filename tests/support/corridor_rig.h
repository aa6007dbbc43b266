#pragma once
// The basement corridor in chapter 1's own start on the game's assets: a
// saved record whose current room is the corridor, the chapter's modules
// and stand-ins for the rooms not registered yet. Items that other rooms
// give are put in the bar; everything else is played by injected input.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/interface/int_lock/lock_widget.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "support/level1_rig.h"

namespace testing_support {

class CorridorRig : public ChapterRig {
 public:
  static constexpr const char* kRoom = "rm_basementcorridor";

  CorridorRig() : ChapterRig(Level1RigSetup()) {}

  // A saved game standing in the corridor with these events done; `edit`
  // may change the record further before it is stored.
  void Begin(std::initializer_list<const char*> done = {},
             const std::function<void(game::ProfileRecord&)>& edit = {}) {
    NewProfile();
    game::ProfileRecord record;
    record.currentprogress = "std";
    game::ProgressSet& set = record.progress["std"];
    set.common.chapter = "level1";
    set.common.currentroom = kRoom;
    for (const char* e : {"beg_level1", "opn_spiritsroom"}) set.events[e].done = 1;
    for (const char* e : done) set.events[e].done = 1;
    if (edit) edit(record);
    Save(record);
    Launch();
  }
  void Launch() {
    Start();
    Wait(3.0);
  }
  // The next run of the game on the same save.
  void Quit() {
    Run([&] { hubs().common.SaveAll(); });
    platform().Close();
    Restart();
    Launch();
  }
  void Give(std::initializer_list<const char*> items) {
    Run([&] {
      for (const char* item : items)
        hubs().interface.InventoryItemAdd(item, std::nullopt, std::nullopt, {});
    });
    Wait(1.5);
  }
  bool IsDone(const std::string& event) {
    auto it = progress().events.find(event);
    return it != progress().events.end() && it->second.done == 1;
  }
  game::ProgressEntry& Entry(const std::string& event) { return progress().events[event]; }
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    if (auto* bar = world().FindAs<game::InventoryWidget>(game::InventoryWidget::kName))
      for (const game::InventoryEntry& e : bar->Entries()) out.push_back(e.name);
    return out;
  }
  bool Has(const std::string& item) {
    const auto items = Items();
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  bool Exists(const std::string& object) { return scene().Exists(object); }
  double Alpha(const std::string& object) {
    return scene().GetNum(object, platform::Num::alp, -1.0);
  }
  bool Input(const std::string& object) {
    return scene().GetNum(object, platform::Num::input) != 0.0;
  }
  bool Click(const std::string& object, double settle = 0.5) {
    const bool clicked = platform().Click(object);
    Wait(settle);
    return clicked;
  }
  void OpenZone(const std::string& zone) { Click("gzz_basementcorridor_" + zone, 3.0); }
  void CloseZone() {
    Run([&] { hubs().common.CloseSubRoom(); });
    Wait(1.5);
  }
  std::optional<std::string> OpenZoneName() { return hubs().common.GetCurrentSubRoom(); }
  std::string CurrentRoom() { return hubs().common.GetCurrentRoom().value_or(""); }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform().sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // The input lock's plain layer is off.
  bool InputFree() {
    const std::string layer(game::LockWidget::kLayer);
    return scene().GetNum(layer, platform::Num::input) == 0.0 ||
           scene().GetNum(layer, platform::Num::visible) == 0.0;
  }
};

}  // namespace testing_support
