#pragma once
// The strategy guide `int_strategy_guide`: a modal walkthrough with three
// panels (contents, guide page, empty page), leafing that wraps through the
// contents, jumps from a contents row, an image close-up in the window
// layer, and the page last shown kept in the profile record. The document
// is read and the model built at the first opening in a module world.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_objects.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class StrategyGuideLookCalls;

class StrategyGuideWidget : public HudWidget, public StrategyGuideCalls {
 public:
  static constexpr std::string_view kName = guide_objects::kRoot;
  static constexpr std::string_view kPath = "assets/shared/interface/int_strategy_guide";
  static constexpr double PAGE_CHANGE_ANIM_TIME = 0.2;

  StrategyGuideWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  // (-1 contents, 0 empty page, 1..N a guide page)
  void Show(int page) override;
  bool Hide() override;
  bool isActive() const { return active_; }
  void EventAnimEnd(const std::string& event_id) override;

  void ButtonCloseMouseDown();
  void ButtonTOCMouseDown();
  void ButtonNextMouseDown();
  void ButtonPrevMouseDown();
  // The contents row 1..9 that was clicked.
  void ButtonChapterMouseDown(int row);
  void ImageShow(int slot);
  void ImageHide();

  void StdPageShowAnimation(std::string_view panel, std::function<void()> end);
  void StdPageHideAnimation(std::string_view panel, std::function<void()> end);

  // What tests and the back key read.
  std::optional<int> CurrentPage() const { return current_page_num_; }
  const std::optional<std::string>& LastPageType() const { return last_page_type_; }
  const GuideModel& Model() const { return model_; }

 private:
  StrategyGuideLookCalls* Look() const;
  void LoadModel();
  void Goto(int page);
  void ShowPage(int page);
  void BuildPanel(int page);
  void TOCShow();
  void ShowGuidePage(int page);
  void EmptyShow();
  void SetTitleAndCount(const std::string& title, int page);
  void PlaceTocRows();
  void FillSlots(const GuidePage& page);
  void FinishClosing();

  GuideModel model_;
  std::optional<int> current_page_num_;
  std::optional<std::string> last_page_type_;
  std::array<std::string, guide_objects::kSlots> page_images_res_{};
  // Each row's y as the layout places it, read once.
  std::array<std::optional<double>, guide_objects::kTocRows> row_layout_y_{};
  bool active_ = false;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
