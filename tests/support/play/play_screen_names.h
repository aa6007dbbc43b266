#pragma once
// The interface's objects a play-through script meets between its own
// steps, headless or at a window: the notices it clicks away, the video's
// skip, the dialogue's talk place, the tutorial's answers, a zone's close
// button and the bar's scroll buttons.
namespace testing_support {

struct PlayScreenNames {
  static constexpr const char* kVideoSkip = "obj_int_dialog_video_skip";
  static constexpr const char* kTalkPlace = "obj_int_dialog_character_input";
  static constexpr const char* kTutorialYes = "obj_int_tutorial_buttons_left";
  static constexpr const char* kTutorialNo = "obj_int_tutorial_buttons_mid";
  static constexpr const char* kTaskDialog = "obj_int_dialog_task";
  static constexpr const char* kTaskDialogLock = "obj_int_lock_dialog_task";
  static constexpr const char* kBarText = "obj_int_blackbartext_transpanent";
  static constexpr const char* kCloseButton = "obj_int_frame_subroom_button_";
  static constexpr const char* kBarLeft = "obj_int_inventory_btn_left";
  static constexpr const char* kBarRight = "obj_int_inventory_btn_right";
};

}  // namespace testing_support
