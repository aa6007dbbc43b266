#pragma once
// The modal window `int_window`: lends another module's window object to its
// own layer, darkens everything beneath with a back, zooms the window in from
// a start point and back onto it, and stacks windows, greying the lower ones.
// Each open window stands as one "int_window" entry on the modal list.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class WindowWidget : public HudWidget, public WindowCalls {
 public:
  static constexpr std::string_view kName = "int_window";
  static constexpr std::string_view kPath = "assets/shared/interface/int_window";
  static constexpr std::string_view kLayer = "int_window_hub";
  static constexpr std::string_view kBack = "spr_int_window_blackback";
  static constexpr double kAnimTime = 0.3;
  static constexpr double kBackAlpha = 0.6;
  static constexpr double kShade = 0.5;

  WindowWidget();
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kBack})};
  }

  void Init(int pos_z) override;
  bool Destroy() override { return true; }
  void Show(const WindowShowParams& params) override;
  // Closes the named window, or the top one without a name.
  void Hide(const std::optional<std::string>& window_name) override;
  bool Hide() override;
  void EventAnimEnd(const std::string& event_id) override;
  // The phone back key's first step (mode "without_profile" or none): true
  // when something was closed or answered, false when nothing applies, none
  // after a cut-scene was skipped or outside a chapter's room list.
  std::optional<bool> GetIntShown(const std::optional<std::string>& mode);

  // The number of open windows; the waiting overlay sits one above them.
  int GetCountWindowShown() const { return static_cast<int>(stack_.size()); }
  // The open windows, oldest first.
  const std::vector<std::string>& Stack() const { return stack_; }

 private:
  bool LoadOwner(const WindowShowParams& params);
  void Open(const WindowShowParams& params);
  void ShowBack();
  void HideBack();
  void Tint(const std::string& window, double from, double to, const std::string& event_id);
  void Zoom(const std::string& window, platform::Vec2 from, platform::Vec2 to, bool in);
  void PlaySound(std::string_view path);
  // The back step's parts.
  bool CloseTopWindow(const std::optional<std::string>& mode);
  std::optional<bool> ChapterBackStep();

  std::vector<std::string> stack_;
  std::map<std::string, platform::Vec2, std::less<>> start_points_;
};

}  // namespace game
