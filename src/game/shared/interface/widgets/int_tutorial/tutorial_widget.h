#pragma once
// The tutorial box `int_tutorial`: one framed page at a time, fixed width,
// up to three buttons and pointer arrows; it fades in, counts its buttons
// once shown and fades out. The tutorial's logic is the rules layer's.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class TutorialLookCalls;

class TutorialWidget : public HudWidget, public TutorialBoxCalls {
 public:
  static constexpr std::string_view kName = "int_tutorial";
  static constexpr std::string_view kPath = "assets/shared/interface/int_tutorial";
  static constexpr std::string_view kText = "txt_int_tutorial";
  static constexpr std::string_view kBlock = "obj_int_tutorial_input";
  static constexpr std::string_view kClickArea = "obj_int_tutorial_transpanent";
  static constexpr std::string_view kTimer = "tmr_int_tutorial";

  TutorialWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kText, kBlock, kClickArea, kTimer})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  bool IsActive() const override { return !closed_; }
  // (text id, block the scene, box centre, TutorialArrow records or none)
  void Show(const std::string& text, bool input, platform::Vec2 pos,
            const platform::Value& arrows) override;
  bool Hide() override;
  void ForceShowEnd() override;
  void ForceHideEnd() override;
  // "yes", "no", "skipall"; only a fully shown box sends the click.
  void MouseDown(const std::string& button_id);
  // The back key: a shown box is answered as by "yes".
  bool GetTutorialActive();
  void EventAnimEnd(const std::string& event_id) override;

  bool Shown() const { return shown_; }

 private:
  static constexpr double kFieldW = 1024.0;
  // The text's top for one line, and the lowest its last line may reach.
  static constexpr double kTextTop = -20.0;
  static constexpr double kTextBottom = 30.0;

  TutorialLookCalls* Look() const;
  double InsideStrip(double x, double width) const;
  void ReportAnswer(const std::string& button_id);
  void SetLayers(bool block, bool click_area);

  bool showing_ = false;
  bool shown_ = false;
  bool closing_ = false;
  bool closed_ = true;
  bool input_ = false;
  std::optional<int> arrows_amount_;
};

}  // namespace game
