/*
 * Fades a story panel in and out and runs the caller's operations for it. Show stores the fade
 * time and both operations and wires the continue control, whose click reaches OnContinue. Hide
 * reuses the stored time and leaves the end operation to the callback of its fade.
 */
#include "game/toolkit/story_dialog.h"

#include "game/toolkit/lock_and_trace.h"
#include "game/shared/world.h"

namespace game::toolkit {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

void StoryDialog::Fade(double from, double to, EndFn end) {
  platform::Platform& p = world_.platform();
  p.scene().SetNum(kPanel, Num::alp, from);
  std::vector<TrackPlayer::Key> keys = {{0.0, 0, {from, 0.0, 0.0}}, {time_, 0, {to, 0.0, 0.0}}};
  p.tracks().Play(kPanel, TrackTarget::Of(Num::alp), std::move(keys), false, std::move(end));
}

void StoryDialog::DialogStoryShow(const StoryDialogShow& show) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(kPanel) || !scene.Exists(kContinue)) {
    LdTrace(world_, {"Error in ld_impl.DialogStoryShow: no story dialog objects", show.root});
    return;
  }
  shown_ = true;
  // A zero, negative or NaN time becomes 0.
  time_ = show.time > 0.0 ? show.time : 0.0;
  func_step_ = show.func_step;
  func_end_ = show.func_end;
  if (scene.Exists(kLayer)) scene.Attach(kPanel, kLayer);
  if (scene.Exists(kText)) scene.SetParam(kText, "text", show.text_id);
  scene.SetParams(kPanel, {{"visible", 1}, {"active", 1}});
  scene.SetNum(kContinue, Num::input, 1.0);
  scene.SetHandler(
      kContinue, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(), [this](const platform::Value&) { OnContinue(); }});
  // The fade starts from the current alpha, so a panel caught halfway does not jump.
  Fade(scene.GetNum(kPanel, Num::alp), 1.0, {});
}

// A copy: the step operation may show the next step, which replaces it.
void StoryDialog::OnContinue() {
  const EndFn step = func_step_;
  if (step) step();
}

void StoryDialog::DialogStoryHide() {
  platform::SceneGraph& scene = world_.platform().scene();
  // With shown_ cleared below, a second Hide during the fade-out does nothing.
  if (!shown_ || !scene.Exists(kPanel)) return;
  shown_ = false;
  if (scene.Exists(kContinue)) scene.SetNum(kContinue, Num::input, 0.0);
  Fade(scene.GetNum(kPanel, Num::alp), 0.0, [this] {
    world_.platform().scene().SetNum(kPanel, Num::visible, 0.0);
    // The operation is moved out and the field cleared before the call, so an end operation that
    // shows the next dialog keeps the func_end_ it sets.
    const EndFn end = std::move(func_end_);
    func_end_ = nullptr;
    if (end) end();
  });
}

}  // namespace game::toolkit
