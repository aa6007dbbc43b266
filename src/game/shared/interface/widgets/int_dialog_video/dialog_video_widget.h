#pragma once
// The video cut-scene dialog `int_dialog_video`: shows a video object of the
// scene full-screen above the HUD with a skip button, subtitles and, on
// request, click-through parts. The caller plays and ends a single video; the
// dialog calls back only through the skip callback.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"
#include "platform/value.h"

namespace game {

class DialogVideoLookCalls;

class DialogVideoWidget : public HudWidget, public VideoDialogCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_video";
  static constexpr std::string_view kPath = "assets/shared/interface/int_dialog_video";
  static constexpr std::string_view kInput = "obj_int_dialog_video_input";
  static constexpr std::string_view kSkipTimer = "tmr_int_dialog_video_skip";
  static constexpr double kPartSoundFade = 0.5;

  DialogVideoWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kInput, kSkipTimer})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  void Show(const std::string& video, int block, std::function<void()> skip, double skip_delay,
            std::optional<int> parts) override;
  bool Hide() override;
  bool SkipClick() override;
  std::optional<std::string> GetDialogVideoActive() const { return object_current_; }
  // {show, text_id}: show 1 shows the text id, anything else hides it.
  void ShowSubtitle(const platform::Value& message_params) override;
  void HideSubtitle() override;
  void EventAnimEnd(const std::string& event_id) override;

  // The part on screen (0 for a single video) and the number of parts.
  int FrameCurrent() const { return frame_current_; }

 private:
  DialogVideoLookCalls* Look() const;
  std::string Shown() const;
  std::string PartName(int part) const;
  void PutOnScreen(const std::string& object);
  void PlayPart(int part);
  void NextFrame(bool clk);
  void BindInput(bool parted);
  void SkipShow();
  void EndHide();
  void StopVideos(const std::string& object);
  void Unsubscribe();

  std::optional<std::string> object_current_;
  std::function<void()> skip_func_;
  int frame_current_ = 0;
  int frame_count_ = 0;
  std::optional<std::string> parent_object_;
  double skip_time_ = 0.0;
  bool hiding_ = false;
  // Counts showings, so a late callback of an earlier one does nothing.
  std::uint64_t showing_ = 0;
  platform::SubscriptionId subtitle_ = platform::kNoSubscription;
  platform::SubscriptionId reload_ = platform::kNoSubscription;
};

}  // namespace game
