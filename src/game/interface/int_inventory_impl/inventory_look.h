#pragma once
// The look of the inventory bar `int_inventory_impl`: slot coordinates and
// timings the core reads, the slides of the bar, the opening morph of a
// pick-up flight, the moves of holders between slots, the hover zoom of
// items and the glow of the arrows. Every animation the core asks for ends
// with a report of its event id to the core's EventAnimEnd.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/look_protocols.h"
#include "game/shared/interface/widgets/int_inventory/inventory_layout.h"
#include "platform/geometry.h"

namespace game {

class InventoryLook : public ConstantLook, public InventoryLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_inventory_impl";
  static constexpr std::string_view kBar = "obj_int_inventory";
  static constexpr std::string_view kBack = "obj_int_inventory_back";
  static constexpr std::string_view kHeader = "spr_int_inventory_header";
  static constexpr std::string_view kFairy = "obj_int_inventory_fairy";
  static constexpr std::string_view kFlashFx = "assets/levels/common/fx/inv/fx_flash";
  static constexpr std::string_view kSmokeFx = "assets/levels/common/fx/inv/fx_smoke";

  InventoryLook();
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  // The bar keeps the place its scene data gives it on every screen width.
  bool WideScreenUpdate() override { return true; }

  const InventoryLayout& Layout() const override { return layout_; }

  void ForceShow() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // (fly object, sub-holder, the entry's count, id, image resource)
  void ItemFlyAnim(const std::string& fly, const std::string& sub, int count,
                   const std::string& event_id, const std::optional<std::string>& res) override;
  void ItemDragAnim(const std::string& obj, const std::string& target,
                    const std::string& event_id) override;
  void ItemDropAnim(const std::string& obj, const std::string& target,
                    const std::string& event_id) override;
  // (holder, move kind 0, 1 or 2, target, id)
  void ItemMoveAnim(const std::string& holder, int kind, platform::Vec2 pos,
                    const std::string& event_id) override;
  void ItemMouseEnterAnim(const std::string& obj, const std::string& event_id) override;
  void ItemMouseLeaveAnim(const std::string& obj, const std::string& event_id) override;
  void ArrowMouseEnterAnim(const std::string& side);
  void ArrowMouseLeaveAnim(const std::string& side);

 private:
  std::function<void()> Report(const std::string& event_id) const;
  void WireArrow(const std::string& side);
  void WireHover(std::string_view object, bool with_leave);
  void Slide(double to, int kind, const std::string& event_id, bool rect_at_end);
  void SetBackRect(std::string_view object);
  void Zoom(const std::string& obj, double to, const std::string& event_id);
  void MakeFlightIcon(const std::string& fly, const std::string& sub, const std::string& icon,
                      const std::optional<std::string>& res);
  void MakeEffect(const std::string& name, const std::string& parent, std::string_view fx,
                  std::optional<int> z);
  void PlaySfx(std::string_view path);

  InventoryLayout layout_;
};

}  // namespace game
