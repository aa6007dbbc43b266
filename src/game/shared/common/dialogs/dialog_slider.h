#pragma once
// The dialog slider: a 225-pixel track with a knob "spr_dialog_" + dialog +
// "_" + slider + "_scroll_slider" and a drag handle of the same name without
// "spr_". The handle follows the pointer freely; the knob is held to the
// track. One drag flag and offset serve every slider of a dialog.
#include <string>

namespace game {

class World;

class DialogSlider {
 public:
  static constexpr double kWidth = 225;

  DialogSlider(World& world, std::string dialog) : world_(world), dialog_(std::move(dialog)) {}

  std::string Handle(const std::string& slider) const {
    return "dialog_" + dialog_ + "_" + slider + "_scroll_slider";
  }
  std::string Knob(const std::string& slider) const { return "spr_" + Handle(slider); }

  // A press: the knob jumps under the pointer; answers the new x.
  double Down(const std::string& slider);
  // A drag step: the hand cursor, the offset taken at the first step; answers the new x.
  double Drag(const std::string& slider);
  // The drop: the handle back onto the knob; answers the knob's x.
  double Drop(const std::string& slider);
  // Handle and knob at x, unclamped.
  void Place(const std::string& slider, double x);
  void SetKnob(const std::string& slider, double x);

  bool is_slider_startdrag() const { return is_slider_startdrag_; }

 private:
  static double Clamp(double x);

  World& world_;
  std::string dialog_;
  bool is_slider_startdrag_ = false;
  double slider_offx_ = 0.0;
};

}  // namespace game
