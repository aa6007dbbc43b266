#pragma once
// The look of the hidden-object item panel `int_itempanel_impl`: the slot
// coordinates the core reads, the slides of the strip, the moves of slot
// hubs, the marked look of an item, the morph before a flight into a slot,
// the hover growth of items and the glow of the arrows. Each animation the
// core asks for reports its event id to the core's EventAnimEnd.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "platform/geometry.h"

namespace game {

class ItemPanelLook : public ConstantLook, public ItemPanelLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_itempanel_impl";
  static constexpr double kMoveAnimTime = 0.45;
  static constexpr double kPosYTop = 700;
  static constexpr double kPosYBot = 878;
  static constexpr double kItemMouseOverTime = 0.15;
  static constexpr double kItemScaleFocus = 0.9;
  static constexpr double kArrowAnimTime = 0.3;

  ItemPanelLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init() override;
  const ItemPanelLayout& layout() const override { return layout_; }

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void ItemSet(const std::string& hub, platform::Vec2 at, bool visible) override;
  // kind 0 moves, 1 leaves the window (shrinks and fades), 2 enters.
  void ItemMoveAnim(const std::string& hub, int kind, platform::Vec2 at,
                    const std::string& event_id) override;
  void ItemAvailabilitySet(const std::string& item, int mark) override;
  void ItemFlyAnim(const std::string& fly, const std::string& sub_hub, const std::string& event_id,
                   const std::optional<std::string>& res) override;
  void ItemDragAnim(const std::string& slot, const std::string& sub_hub,
                    const std::string& event_id) override;
  void ItemDropAnim(const std::string& slot, const std::string& sub_hub,
                    const std::string& event_id) override;
  void ItemMouseEnterAnim(const std::string& slot, const std::string& event_id) override;
  void ItemMouseLeaveAnim(const std::string& slot, const std::string& event_id) override;

 private:
  void ArrowHover(const std::string& side, bool enter);
  void ScaleTo(const std::string& slot, double to, int kind, const std::string& event_id);
  std::function<void()> Report(const std::string& event_id) const;

  ItemPanelLayout layout_;
};

}  // namespace game
