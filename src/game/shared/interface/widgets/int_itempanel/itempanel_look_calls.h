/*
 * Sets the contract between the item panel's logic and its animations. The panel passes scene
 * object names, target places and an event id; the look animates and reports that id, which leads
 * the panel to its next step. The layout goes the other way: the panel reads places, scale and
 * move time from it, and uses these same defaults when there is no look.
 */
#pragma once
// What the item panel calls of its look (int_itempanel_impl), which
// implements it, and the layout the look reads from its scene data.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

struct ItemPanelLayout {
  // The slots are 85 apart, and the begin and end places lie one more step outside: -255 - 85 =
  // -340.
  std::array<platform::Vec2, 7> items_positions{
      {{-255, 27}, {-170, 27}, {-85, 27}, {0, 27}, {85, 27}, {170, 27}, {255, 27}}};
  platform::Vec2 item_position_begin{-340, 27};
  platform::Vec2 item_position_end{340, 27};
  double item_scale = 0.7;
  double item_move_anim_time = 0.3;
};

class ItemPanelLookCalls {
 public:
  static constexpr std::string_view kName = "int_itempanel_impl";
  virtual ~ItemPanelLookCalls() = default;
  virtual const ItemPanelLayout& layout() const = 0;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  // The panel keeps its holders until this report arrives, and deletes them then.
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void ItemSet(const std::string& hub, platform::Vec2 at, bool visible) = 0;
  virtual void ItemMoveAnim(const std::string& hub, int kind, platform::Vec2 at,
                            const std::string& event_id) = 0;
  virtual void ItemAvailabilitySet(const std::string& item, int mark) = 0;
  // The panel passes no `res`.
  virtual void ItemFlyAnim(const std::string& fly, const std::string& sub_hub,
                           const std::string& event_id, const std::optional<std::string>& res) = 0;
  virtual void ItemDragAnim(const std::string& slot, const std::string& sub_hub,
                            const std::string& event_id) = 0;
  virtual void ItemDropAnim(const std::string& slot, const std::string& sub_hub,
                            const std::string& event_id) = 0;
  virtual void ItemMouseEnterAnim(const std::string& slot, const std::string& event_id) = 0;
  virtual void ItemMouseLeaveAnim(const std::string& slot, const std::string& event_id) = 0;
};

}  // namespace game
