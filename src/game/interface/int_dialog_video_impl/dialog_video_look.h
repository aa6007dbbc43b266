#pragma once
// The look of the cut-scene dialog: the skip button's place and hover glow,
// the fades of the whole dialog, of the delayed skip button and of the
// subtitle.
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_look_calls.h"

namespace game {

class DialogVideoLook : public ConstantLook, public DialogVideoLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_dialog_video_impl";
  static constexpr std::string_view kSkipGlow = "spr_int_dialog_video_skip_add";

  DialogVideoLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kSkip, kSkipGlow, kSubtitle, kContinue})};
  }

  void Init() override;
  bool WideScreenUpdate() override;
  // Each reports its end to the core's EventAnimEnd with the id given.
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void SkipShowAnim(const std::string& event_id) override;
  void SubtitleShowAnim(const std::string& event_id) override;
  void SubtitleHideAnim(const std::string& event_id) override;
  // Kept for looks that frame the parts; this one draws no frame.
  void VideoFrameNext() {}
  void VideoFrameShow() {}
  void VideoFrameHide() {}
  void VideoFramePlay(const std::string& /*name*/) {}

 private:
  void FadeFromPresent(std::string_view object, double to, const std::string& event_id);
};

}  // namespace game
