#pragma once
// The look of the task panel `int_taskpanel_impl`: the twelve lines drawn in
// the normal, marked or done colour through the colour-taking line patterns,
// the slides, the fading particle burst of a found object, and the swap of
// the text lines for a scene's own task picture.
#include <array>
#include <string>
#include <string_view>

#include <functional>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_look_calls.h"
#include "game/shared/interface/widgets/int_taskpanel/taskpanel_widget.h"
#include "platform/platform.h"

namespace game {

using Rgb = std::array<double, 3>;

inline constexpr Rgb kTaskColour = {0.91765, 0.88235, 0.8549};
inline constexpr Rgb kTaskMarkedColour = {0.99216, 0.61176, 0.16863};
inline constexpr Rgb kTaskCompletedColour = {0.63529, 0.56078, 0.50196};

// Fills a line text from its record: colour, pattern, strike-through, depth.
// Shared with the mini panel, which draws its lines alike.
void DrawTaskLine(platform::Platform& platform, const std::string& text, const std::string& strike,
                  const std::string& group, const TaskLine& line);
// The colour parameters of a line text, at once.
void SetTaskLineColour(platform::SceneGraph& scene, const std::string& text, const Rgb& colour);

class TaskPanelLook : public ConstantLook, public TaskPanelLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_taskpanel_impl";
  static constexpr std::string_view kFont = "assets/fonts/caladea_regular";
  static constexpr double kFontSize = 19;
  static constexpr double kMoveAnimTime = 0.45;
  static constexpr double kPosYTop = 700;
  static constexpr double kPosYBot = 878;

  TaskPanelLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void SetTask(int line, const TaskLine& record) override;
  // 1 the marked colour, 0 the normal one; no end is reported.
  void SetLineColour(int line, int marked) override;
  void CompleteTaskAnim(const std::string& object, int line, int left,
                        const std::string& event_id) override;
  void HideTextPanel(const std::string& scene) override;
  void ShowTextPanel(const std::string& scene) override;
  void ShowTitle(bool on) override;

  bool sound_play = true;
  bool sound_clk_play = false;

 private:
  void Slide(double from, double to, int kind, const std::string& event_id);
};

// The fading burst of a found object on the top layer, shared with the mini
// panel: `on_end` runs when the object has faded (after 1 s).
void PlayCollectBurst(World& world, const std::string& object, const std::string& pfx_name,
                      const std::string& highlight, std::function<void()> on_end);

}  // namespace game
