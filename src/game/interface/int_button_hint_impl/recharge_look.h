#pragma once
// The look shared by the hint and skip buttons: the ready and recharge
// groups, the frame-stepped recharge animation that follows the recharge
// timer, the discharge animation, the fades, the hover glow and the
// wide-screen placement. The two buttons differ in a few steps, which the
// subclasses give.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/look_protocols.h"

namespace game {

class RechargeButton;

struct RechargeLookSetup {
  std::string_view core;  // "int_button_hint"
  std::string_view path;  // look module path
  std::string_view kind;  // "hint" or "skip": the middle of the object names
};

class RechargeLook : public ConstantLook, public RechargeLookCalls {
 public:
  static constexpr double POSITION = 1127;
  static constexpr double kNarrowShift = 171;
  static constexpr int RELOAD_ANIM_FRAME_COUNT = 800;
  static constexpr int RELOAD_ANIM_FRAME_COUNT_END = 700;
  static constexpr double RELOAD_TIME_END = 3.0;
  static constexpr double RELOAD_TIME_START = 0.5;
  static constexpr double BUTTON_MOUSE_OVER_ANIM_TIME = 0.3;
  static constexpr double SHOW_ANIM_TIME = 0.3;

  explicit RechargeLook(const RechargeLookSetup& setup);

  void Init() override;
  bool WideScreenUpdate() override;
  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  void ChangeToStatic() override;
  void ChangeToReload(bool is_begin) override = 0;
  // One step of the recharge animation; the step timer calls it without
  // argument.
  void ReloadAnim(std::optional<bool> is_first);
  void SetHardcore(bool is_hardcore) override;
  void StartAnimReload() override;
  // The end of the core's hide fade.
  void HideEnded() override {}
  bool IsReloaded() const { return is_reloaded_; }

 protected:
  // "anm" + "reload" -> "anm_int_button_hint_reload".
  std::string Obj(std::string_view prefix, std::string_view suffix = {}) const;
  RechargeButton* Core() const;
  void SetShown(std::string_view object, bool on);
  void SetActiveShown(std::string_view object, bool on);
  void SetFrame(std::string_view object, int frame);
  void PlaySfx(std::string_view path);
  void ShowGroups(bool ready);
  void ScheduleStep();

  // The start offset S of this step.
  virtual double StepStartOffset(bool is_first) = 0;
  // Before the frames are worked out.
  virtual void StepBegins() {}
  // The recharge frames are over; the end phase steps (or the button is ready).
  virtual void RechargeFramesOver() {}
  virtual void EndPhaseStep() {}
  // Whether this step sets the visibility of the animations.
  virtual bool StepSetsVisibility(double elapsed, double start_offset) const = 0;
  virtual void StaticStateReset() {}
  virtual void DischargeBegins() {}
  virtual void DischargeEnded() {}
  virtual void DischargeStarted() {}
  // Whether hover changes cursor and glow at all, and whether it lights the glow.
  virtual bool HoverReacts() const { return true; }
  virtual bool GlowOnEnter() const { return true; }

  bool is_reloaded_ = false;

 private:
  void Fade(double from, double to, const std::string& event_id);
  void MouseEnterAnim();
  void MouseLeaveAnim();
  void Glow(bool enter);

  RechargeLookSetup setup_;
};

}  // namespace game
