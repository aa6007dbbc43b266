#pragma once
// The key-task dialog `int_dialog_task`, core and look in one module: slides
// in from the left with a task's header and description and out again on a
// press or, a few seconds after it came in, by itself (the click-anywhere
// variant waits for its click), under the named input lock "dialog_task"
// while it moves.
#include <functional>
#include <string>
#include <string_view>

#include "game/interface/key_task_calls.h"
#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game {

class DialogTaskWidget : public HudWidget, public KeyTaskDialogCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_task";
  static constexpr std::string_view kPath = "assets/interface/int_dialog_task";
  static constexpr std::string_view kBody = "obj_int_dialog_task";
  static constexpr std::string_view kOverlay = "obj_int_dialog_task_lock";
  static constexpr std::string_view kHeader = "txt_int_dialog_task_header";
  static constexpr std::string_view kDescription = "txt_int_dialog_task_description";
  static constexpr std::string_view kBackdrop = "spr_int_task_show";
  static constexpr std::string_view kLock = "dialog_task";
  static constexpr double kStartX = -460;
  static constexpr double kShownX = 0;
  static constexpr double kSlideTime = 0.6;
  static constexpr double kBackdropWideX = -396;
  static constexpr double kNarrowShift = 171;
  static constexpr std::string_view kHoldTimer = "tmr_int_dialog_task_hold";
  // Long enough to read a task's two lines, a little longer than a toast.
  static constexpr double kHoldTime = 4.0;

  DialogTaskWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kBody, kOverlay, kHeader, kDescription, kBackdrop}),
            .texts = DeclaredNames({"str_dialog_task_header_new_task",
                                    "str_dialog_task_header_done_task",
                                    "str_dialog_task_header_current_task"})};
  }

  void Init(int pos_z) override;
  bool Destroy() override;
  bool IsShown() const override { return show_; }
  void Show(const KeyTaskRecord& record) override;
  bool Hide() override;
  const std::string& Task() const { return task_; }

 private:
  void Bind();
  void Place();
  void SlideIn();
  void ShowEnded();
  void SlideOut(bool locked);
  void HideEnded(bool locked);
  void StartHold();
  void StopHold();
  void Lock(bool on);
  void Sound(std::string_view path);

  bool show_ = false;
  bool leaves_by_itself_ = true;
  std::string task_;
  std::function<void()> func_end_;
  platform::SubscriptionId textures_ = platform::kNoSubscription;
};

}  // namespace game
