#pragma once
// The hidden-object item panel `int_itempanel`: a strip of slots, each
// holding a scene object to place, scrolled by two arrows
// (itempanel_scroll.cpp); drags of the items onto the scene
// (itempanel_drag.cpp), their marked state (itempanel_marks.cpp), the hint
// choice (itempanel_hint.cpp), and the flights of found objects, removals
// and the completion check (itempanel_completion.cpp). Its look
// (int_itempanel_impl) animates.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/interface_panels.h"
#include "game/shared/interface/widgets/slot_strip/slot_strip.h"
#include "game/shared/protocols.h"
#include "platform/geometry.h"
#include "platform/message_bus.h"
#include "platform/scene_object.h"
#include "platform/value.h"

namespace game {

class ItemPanelLookCalls;

class ItemPanelWidget : public HudWidget {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kName = "int_itempanel";
  static constexpr std::string_view kPath = "assets/shared/interface/int_itempanel";
  static constexpr std::string_view kSlots = "obj_int_itempanel";
  static constexpr std::string_view kMoveTimer = "tmr_int_itempanel_items_move";
  static constexpr std::string_view kInterfaceHub = "interface_hub";

  ItemPanelWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kSlots, kMoveTimer, kInterfaceHub})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const ItemPanelList& list);
  bool Hide() override;
  bool IsShown() const { return !already_hide_; }
  void DeleteObject(const std::string& id);
  void ArrowClick(const std::string& side);
  void SetItemMark(const std::string& id, int state);
  std::optional<std::string> GetMarkedPostfix(const std::string& id) const;
  // The hint table and the row of the item it scrolled to, if any.
  std::optional<std::pair<platform::Value, std::optional<std::size_t>>> GetHoHint();
  void ShowHoHint();
  void TryCompleteHo();
  void AddObjectAnim(const std::string& id, const std::string& object, EndFn func_end);
  void EventAnimEnd(const std::string& event_id) override;

  void StdItemFlyAnimation(const std::string& obj, const std::string& target, EndFn on_end,
                           bool show);
  void StdItemDragAnimation(const std::string& obj, const std::string& target, EndFn on_end);
  void StdItemDropAnimation(const std::string& obj, const std::string& target, EndFn on_end,
                            double scale);

  // What tests and the look may read.
  const ItemPanelList& Items() const { return m_objects_; }
  int LeftIndex() const { return strip_.Left(); }
  int VisibleSlots() const { return strip_.Visible(); }
  bool IsMoving() const { return is_objects_moving_; }

  static std::string ShortId(const std::string& id);
  static std::string HubOf(const std::string& id) { return "hub_int_itempanel_" + ShortId(id); }
  static std::string SubHubOf(const std::string& id) { return "sub_int_itempanel_" + ShortId(id); }
  static std::string SlotOf(const std::string& id) { return "itm_int_itempanel_" + ShortId(id); }

 private:
  using SavedHandlers = std::array<std::optional<platform::Handler>, 4>;
  struct AnimRecord {
    std::string item;
    std::string object;
    int mark = 0;
    EndFn func;
  };

  ItemPanelLookCalls* Look() const;
  int Index(const std::string& id) const;  // 0-based, -1 when not listed

  // Scrolling (itempanel_scroll.cpp).
  platform::Vec2 Coordinates(int position) const;
  void MoveObjects();

  // Dragging (itempanel_drag.cpp).
  void WireItem(const std::string& id);
  void RestoreHandlers();
  void DragStart(const std::string& id);
  void Drop(const std::string& id, const platform::Value& sender);
  void Hover(const std::string& id, bool enter, const platform::Value& sender);
  void RunSaved(const std::string& id, std::size_t which, const platform::Value& sender);

  // Completion (itempanel_completion.cpp).
  void OnCheatKey(const platform::Value& payload);

  void FinishHide();

  SlotStrip strip_;
  ItemPanelList m_objects_;
  std::map<std::string, SavedHandlers> m_objects_params_;
  std::optional<std::string> m_dragging_object_;
  bool is_objects_moving_ = false;
  bool first_move_ = false;
  bool already_hide_ = true;
  std::vector<std::string> ho_items_;
  std::string items_hub_;
  std::map<std::string, AnimRecord> event_anim_end_;
  platform::SubscriptionId reload_ = platform::kNoSubscription;
  platform::SubscriptionId cheat_ = platform::kNoSubscription;
};

}  // namespace game
