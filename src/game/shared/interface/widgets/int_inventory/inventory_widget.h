#pragma once
// The inventory bar `int_inventory`: the entries in slot order with their
// stacks, scrolling between the arrows, dragging items onto the scene and
// flying them back, the flights of picked objects into their slots, and the
// opening and closing under the auto-hide rule. Its look (int_inventory_impl)
// animates and reports each animation's end by event id.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/interface/look_protocols.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/interface/widgets/int_inventory/inventory_layout.h"
#include "game/shared/interface/widgets/slot_strip/slot_strip.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace game {

class TaskHeaderInventoryLookCalls;

// One slot: the item object's name, the adds since it was created and the
// end callback of its latest add.
struct InventoryEntry {
  std::string name;
  int count = 1;
  std::function<void()> func;
};

class InventoryWidget : public HudWidget, public InventoryWidgetCalls {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kName = "int_inventory";
  static constexpr std::string_view kPath = "assets/shared/interface/int_inventory";
  static constexpr std::string_view kBar = "obj_int_inventory";
  static constexpr std::string_view kBackground = "spr_int_inventory";
  static constexpr std::string_view kMoveTimer = "tmr_int_inventory_items_move";
  static constexpr std::string_view kActiveTimer = "int_inventory_timer_active_portable";
  static constexpr std::string_view kItemsHub = "int_inventory_items_hub";
  static constexpr double kCloseDelay = 0.1;
  static constexpr double kActiveTime = 10.0;

  InventoryWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBar, kBackground, kMoveTimer, kItemsHub})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void EventAnimEnd(const std::string& event_id) override;

  bool AutoHide() const override { return is_autohide_; }
  void AddObject(const std::string& item, const std::string& object, EndFn func,
                 const std::optional<std::string>& res) override;
  void DeleteObject(const std::string& item) override;
  void ShowObject(const std::string& item) override;
  void ArrowClick(const std::string& side);
  // Opens a closed bar, or asks an open one to close.
  void Show(std::optional<bool> mouse_over) override;
  // The close request (the widget's `Hide`): the hide check 0.1 s later.
  void CloseRequest(std::optional<bool> mouse_over) override;
  void SetAutohide(bool autohide, std::optional<bool> force) override;
  bool GetAutohide() const { return is_autohide_; }
  void ObjectDoNotDrop() override {}

  void StdItemFlyAnimation(const std::string& obj, const std::string& target, EndFn on_end,
                           int first);
  void StdItemDragAnimation(const std::string& obj, const std::string& target, EndFn on_end);
  void StdItemDropAnimation(const std::string& obj, const std::string& target, EndFn on_end,
                            double scale);

  // The task-header variant; no chapter of this game adds the task header.
  void Switch();
  void ShowForTaskHeader();
  void HideForTaskHeader();

  // What the rest of the HUD may read.
  const std::vector<InventoryEntry>& Entries() const { return m_objects_; }
  int LeftIndex() const { return strip_.Left(); }
  int VisibleSlots() const { return strip_.Visible(); }
  bool IsOpened() const { return is_inventory_opened_; }
  int FlightsUnderWay() const { return static_cast<int>(flights_.size()); }
  std::optional<std::string> Dragging() const { return m_dragging_object_; }

  static std::string ShortName(std::string_view item);
  static std::string HolderName(std::string_view item);
  static std::string SubName(std::string_view item);
  static std::string ItemHolderName(std::string_view item);

 private:
  // What an animation's end needs, kept under its event id.
  struct AnimParams {
    std::string name;
    std::string game_name;
    int pos = 0;
    int count = 0;
    EndFn func;
  };
  struct ItemHandlers {
    std::optional<platform::Handler> drag_start, drop, enter, leave;
  };

  void DefineOperations();
  void Subscribe();
  void Unsubscribe();
  InventoryLookCalls* Look() const;
  TaskHeaderInventoryLookCalls* TaskHeaderLook() const;
  InventoryLayout LookLayout() const;
  platform::Vec2 SlotCoordinate(int pos) const;
  int IndexOf(std::string_view item) const;
  void SetCursor(std::string_view constant);
  void SetInput(std::string_view object, bool on);
  void ResetState();

  // Adding (inventory_items.cpp).
  void CreateEntryObjects(const std::string& item, int pos);
  void RecordHandlers(const std::string& item);
  void RestoreHandlers(const std::string& item);
  void StartFlight(const std::string& item, const std::string& object, int pos, int count,
                   EndFn func, const std::optional<std::string>& res);
  void LandFlight(const std::string& event_id);
  void ExecuteAddEndFunc(const std::string& item);
  void ParkItem(const std::string& item);
  void UpdateEmptySlots();
  void MoveObjects();

  // Dragging (inventory_drag.cpp).
  void StartDrag(const std::string& item, const platform::Value& sender);
  void StopDrag(const std::string& item, const platform::Value& sender);
  // Runs the item's own drop handler: whether it took the item.
  bool OfferDrop(const std::string& item, const platform::Value& sender);
  void FlyToInventory(const std::string& item);
  void LandFlyBack(const std::string& event_id);
  void ItemMouseEnter(const std::string& item, const platform::Value& sender);
  void ItemMouseLeave(const std::string& item, const platform::Value& sender);
  void RunRecorded(const std::optional<platform::Handler>& handler, const char* what,
                   const platform::Value& sender);
  bool StopDragging(const std::string& item) const;
  void SetStopDragging(const std::string& item, int value);

  // Opening and closing.
  void StartHide();
  void Prelude();

  std::vector<InventoryEntry> m_objects_;
  std::map<std::string, ItemHandlers, std::less<>> m_objects_params_;
  SlotStrip strip_;
  // Flights under way, by report id: picked objects flying in and dropped
  // items flying back. A flight that can no longer land (its item was
  // removed) is dropped at once, so the bar never waits for it.
  std::set<std::string, std::less<>> flights_;
  std::optional<std::string> m_dragging_object_;
  bool is_objects_moving_ = false;
  bool is_inventory_opened_ = false;
  bool is_mouse_over_inventory_ = false;
  bool is_autohide_ = false;
  bool is_opened_for_taskheader_ = false;
  bool block_input_inventory_ = false;
  std::map<std::string, AnimParams, std::less<>> event_anim_end_;
  int pos_z_ = 0;
  std::vector<platform::SubscriptionId> subscriptions_;
};

}  // namespace game
