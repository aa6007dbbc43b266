#pragma once
// The story dialog of flashbacks: a small panel on the HUD's top layer with
// the text of the step and a continue control. Show fades it in; a click on
// continue runs the step operation; Hide fades it out, then runs the end
// operation.
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_types.h"

namespace game {
class World;
}

namespace game::toolkit {

struct StoryDialogShow {
  std::string root;  // what the dialog belongs to; kept for the trace only
  std::string text_id;
  EndFn func_step;
  EndFn func_end;
  double time = 0.5;
};

class StoryDialog {
 public:
  static constexpr std::string_view kPanel = "obj_int_dialog_story";
  static constexpr std::string_view kText = "txt_int_dialog_story";
  static constexpr std::string_view kContinue = "obj_int_dialog_story_continue";
  static constexpr std::string_view kLayer = "int_top";

  explicit StoryDialog(World& world) : world_(world) {}

  void DialogStoryShow(const StoryDialogShow& show);
  void DialogStoryHide();
  bool Shown() const { return shown_; }

 private:
  void Fade(double from, double to, EndFn end);
  void OnContinue();

  World& world_;
  bool shown_ = false;
  double time_ = 0.5;
  EndFn func_step_;
  EndFn func_end_;
};

}  // namespace game::toolkit
