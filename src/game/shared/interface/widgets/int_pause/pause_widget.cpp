/*
 * Follows the platform's pause and resume notices: the look's overlay fades in and out, and on
 * devices the level, the sounds, a running video and the character dialogue view stop and go on
 * with it. Init makes the two subscriptions and Destroy drops them. Between a pause and its
 * resume, dialog_character_paused_ remembers whether the dialogue view has to be switched back on.
 * Editor builds ignore both notices.
 */
#include "game/shared/interface/widgets/int_pause/pause_widget.h"

#include <string>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"
#include "game/shared/interface/widgets/int_pause/pause_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kDialogCharacter = "int_dialog_character";

// Empty when the video widget is not found or reports no active video; the callers then leave the
// video player alone.
std::optional<std::string> RunningVideo(const World& world) {
  const auto* video = world.FindAs<DialogVideoWidget>(DialogVideoWidget::kName);
  return video ? video->GetDialogVideoActive() : std::nullopt;
}

}  // namespace

PauseWidget::PauseWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
}

// The platform's pause and resume are the application's own notices: on a
// desktop they come when the window loses and regains focus, on phones and
// tablets when the application goes to the background and back.
void PauseWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("pause", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  // Drops the subscriptions of an earlier Init, which would otherwise answer each notice a second
  // time.
  Destroy();
  dialog_character_paused_ = false;
  World* w = &world();
  subs_[0] = platform.bus().Subscribe(std::string(platform::notices::kAppPaused),
                                      [w](const Value&) {
                                        // Finds the widget by name when the notice comes, so the
                                        // handler holds no pointer to it and does nothing if it is
                                        // not found.
                                        if (auto* self = w->FindAs<PauseWidget>(kName))
                                          self->Pause();
                                      });
  subs_[1] = platform.bus().Subscribe(std::string(platform::notices::kAppResumed),
                                      [w](const Value&) {
                                        if (auto* self = w->FindAs<PauseWidget>(kName))
                                          self->Hide();
                                      });
}

bool PauseWidget::Destroy() {
  for (platform::SubscriptionId& id : subs_) {
    if (id != platform::kNoSubscription) world().platform().bus().Unsubscribe(id);
    id = platform::kNoSubscription;
  }
  return true;
}

bool PauseWidget::InEditor() const { return world().platform().device().EditorBuild(); }

void PauseWidget::Pause() {
  if (InEditor()) return;
  auto* look = world().FindAs<PauseLookCalls>(PauseLookCalls::kName);
  if (look) look->ShowAnim("pause_show");
  // Desktops get the overlay only; everything below, which really stops the game, is for devices.
  if (!overlays::OnDevice(world())) return;
  platform::Platform& platform = world().platform();
  overlays::SetInput(platform.scene(), PauseLookCalls::kOverlay, false);
  platform.PauseLevel();
  platform.sound().PauseAll();
  if (const std::optional<std::string> video = RunningVideo(world()))
    platform.videos().Pause(*video);
  // Only a view that is active now is switched off and remembered, so the resume cannot open a
  // dialogue that was not showing. A second pause in a row finds the view at 0.0 and skips this,
  // leaving the flag true for the resume.
  if (platform.scene().Exists(kDialogCharacter) &&
      platform.scene().GetNum(kDialogCharacter, Num::active) != 0.0) {
    platform.scene().SetNum(kDialogCharacter, Num::active, 0.0);
    dialog_character_paused_ = true;
  }
}

bool PauseWidget::Hide() {
  if (InEditor()) return true;
  if (auto* look = world().FindAs<PauseLookCalls>(PauseLookCalls::kName))
    look->HideAnim("pause_hide");
  // The same split as in Pause: the overlay fades out everywhere, the game itself resumes on
  // devices only.
  if (!overlays::OnDevice(world())) return true;
  platform::Platform& platform = world().platform();
  platform.ResumeLevel();
  platform.sound().ResumeAll();
  if (const std::optional<std::string> video = RunningVideo(world()))
    platform.videos().Resume(*video);
  // The level and the sounds resume at every call on a device, but the dialogue view only if Pause
  // switched it off. Clearing the flag keeps a second Hide from activating it again.
  if (dialog_character_paused_) {
    platform.scene().SetNum(kDialogCharacter, Num::active, 1.0);
    dialog_character_paused_ = false;
  }
  return true;
}

}  // namespace game
