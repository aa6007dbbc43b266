#pragma once
// The clue chain `int_cluepopup`, core and look in one module: a light
// glows on the clue's object, then a chain of speech bubbles grows one after
// another down and to the right, joined by arrows; a click anywhere
// dismisses it bubble by bubble and the chain's end operation runs.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/custom_widget_calls.h"
#include "game/interface/int_cluepopup/clue_popup_params.h"
#include "game/shared/protocols.h"

namespace game {

class CluePopupWidget : public HudWidget, public CluePopupCalls {
 public:
  static constexpr std::string_view kName = "int_cluepopup";
  static constexpr std::string_view kPath = "assets/interface/int_cluepopup";
  static constexpr std::string_view kClick = "obj_int_cluepopup_click";
  static constexpr std::string_view kBubbleTemplate = "obj_int_cluepopup";
  static constexpr std::string_view kArrowTemplate = "obj_int_cluepopup_arrow";
  static constexpr std::string_view kArrowTimer = "tmr_cluepopup_static_arrow";
  static constexpr std::string_view kLockName = "clue_popup";

  static constexpr double GRID_CORNER_W = 129;
  static constexpr double GRID_CORNER_H = 32;
  static constexpr double GRID_MID_W = 2;
  static constexpr double GRID_MID_H = 2;
  static constexpr double GRID_BORDER_W = 40;
  static constexpr double GRID_BORDER_H = 0;
  static constexpr double kFrameHeight = 60;
  static constexpr double DIFF_X = 30;
  static constexpr double DIFF_Y = 65;
  static constexpr double SHOW_ANIM_TIME = 0.3;
  static constexpr double SHOW_WAIT_TIME = 0.2;
  static constexpr double HIDE_ANIM_TIME = 0.1;
  // The lowest y a chain may end at, and its last bubble's reach below it.
  static constexpr double kChainBottom = 600;
  static constexpr double kChainTail = 35;
  static constexpr platform::Vec2 kDefaultStart{512, 384};

  CluePopupWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kClick, kBubbleTemplate, kArrowTemplate})};
  }

  void Init(int pos_z) override;
  // The facade's record (see CluePopupParamsFrom).
  void Show(const platform::Value& params) override;
  void Show(const CluePopupParams& params);

  // False while a chain is coming up.
  bool AnimEnd() const { return anim_end_; }
  const ClueNames& Names() const { return names_; }
  int Count() const { return count_; }

 private:
  std::optional<std::string> DefaultPlace() const;
  void StartChain(int chain);
  void PrepareBubble(int i);
  platform::Vec2 StartPoint() const;
  void GrowBubbles(platform::Vec2 p);
  void ChainShown(int chain);
  void ArrowsStatic(int chain);
  void LineDraw(int k);
  void HideAnim();
  void HideEnd(const ClueNames& names, int count);
  void Delay(double seconds, std::function<void()> fn, const std::optional<std::string>& timer);
  void Sound(const std::string& path);

  ClueNames names_;
  int count_ = 0;
  std::optional<platform::Vec2> position_;
  std::function<void()> pending_end_;
  std::function<void()> end_op_;
  bool anim_end_ = true;
  // Each Show starts a new chain; the delayed steps of a replaced one stop.
  int chain_ = 0;
};

}  // namespace game
