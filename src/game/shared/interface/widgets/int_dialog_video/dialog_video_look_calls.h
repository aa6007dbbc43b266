#pragma once
// What the video dialog calls of its look (int_dialog_video_impl), which
// implements it.
#include <string>
#include <string_view>

namespace game {

class DialogVideoLookCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_video_impl";
  static constexpr std::string_view kSkip = "obj_int_dialog_video_skip";
  static constexpr std::string_view kSubtitle = "txt_int_dialog_video_subtitle";
  static constexpr std::string_view kContinue = "txt_int_dialog_video_continue";
  virtual ~DialogVideoLookCalls() = default;
  // Each fade ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void SkipShowAnim(const std::string& event_id) = 0;
  virtual void SubtitleShowAnim(const std::string& event_id) = 0;
  virtual void SubtitleHideAnim(const std::string& event_id) = 0;
};

}  // namespace game
