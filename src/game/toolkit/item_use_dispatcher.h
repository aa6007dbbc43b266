#pragma once
// One drop handler for inventory items: from the hint records of type "use"
// it finds the step the drop performs and runs it, travels through a gate
// to the zone or mini-game where the item is needed, shows a prepared
// reaction of the chapter's inventory module, or plays the wrong use.
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game {
class World;
class LevelInventoryModule;
struct UseAddEntry;
}  // namespace game

namespace game::toolkit {

class Gates;
class Requirements;

class ItemUseDispatcher {
 public:
  static constexpr std::string_view kHelperCursor = "obj_helper_cursor_drag";
  static constexpr std::string_view kComplexInv = "inv_complex_inv";
  static constexpr std::string_view kFrameLook = "int_frame_subroom_impl";
  static constexpr std::string_view kWrongSound = "reserved/aud_wrong_apply";

  ItemUseDispatcher(World& world, Gates& gates, Requirements& requirements, const bool& lock)
      : world_(world), gates_(gates), requirements_(requirements), use_item_lock_(lock) {}

  void UseItem(const std::string& obj);

  // While set a drop on a gate never travels; content sets it.
  bool UseItemGotoZzLock = false;
  // The event of the last use step run; "" before the first.
  std::string UseItemLastPrg;

 private:
  // What a use record names, read from the rules layer's hint table.
  struct UseRecord {
    std::string event;
    std::string room;
    std::string use_place;
    std::optional<std::string> zz, zz_gate;
  };

  std::vector<UseRecord> OpenRecordsOf(const std::string& item);
  bool TryGate(const std::string& item, const UseRecord& r);
  bool TryStep(const std::string& item, const UseRecord& r);
  bool TryExtra(const std::string& item);
  bool ExtraMatches(const std::string& item, const UseAddEntry& entry);
  void RunStep(const std::string& item, const UseRecord& r);
  void RunExtra(const std::string& item, const UseAddEntry& entry);
  void Wrong(const std::string& item);
  void PauseItem(const std::string& item);
  bool Blocked();
  LevelInventoryModule* LevelInv();
  std::string OpenWindow();
  bool ZoneOpen();
  bool Hit(const std::string& item, const std::string& place, std::optional<bool> in_zone,
           std::optional<std::string> parent = std::nullopt);

  World& world_;
  Gates& gates_;
  Requirements& requirements_;
  const bool& use_item_lock_;
};

}  // namespace game::toolkit
