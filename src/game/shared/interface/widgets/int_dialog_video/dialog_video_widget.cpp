/*
 * Runs one cut-scene at a time, either a single video that the caller plays or a row of parts that
 * the dialog plays itself. Show borrows the object from its parent in the scene, NextFrame steps
 * through the parts, and Hide starts the fade whose end report leads to EndHide, which gives the
 * object back and clears the state. object_current_ marks the dialog as busy from Show until
 * EndHide, and hiding_ marks the fade-out within that time. Timers, bus messages and video ends
 * may arrive late, so their callbacks look the widget up by name and the state is checked again.
 */
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_widget.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_dialog_video/dialog_video_look_calls.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr double kBehind = -1000;

// "audio/aud_" + the part's name less its kind prefix.
std::string PartSound(const std::string& part) {
  // Cuts at the first underscore: "vid_intro_p2" gives "audio/aud_intro_p2". A name without one is
  // used whole.
  const std::size_t cut = part.find('_');
  return "audio/aud_" + (cut == std::string::npos ? part : part.substr(cut + 1));
}

}  // namespace

DialogVideoWidget::DialogVideoWidget() : HudWidget(std::string(kName)) {
  DefineOperation("SkipClick", [this](const Value&) { SkipClick(); });
}

void DialogVideoWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  PlaceWidgetRoot(world(), kName, pos_z);
  world().hubs().interface.LoadImplementation("dialog_video", std::nullopt);
  object_current_.reset();
  skip_func_ = nullptr;
  frame_current_ = frame_count_ = 0;
  parent_object_.reset();
  hiding_ = false;
  // Drops the subscriptions of an earlier Init first; otherwise each message would be handled
  // twice.
  Unsubscribe();
  World* w = &world();
  subtitle_ = platform.bus().Subscribe(std::string(platform::notices::kSubtitle),
                                       [w](const Value& payload) {
                                         if (auto* self = w->FindAs<DialogVideoWidget>(kName))
                                           self->ShowSubtitle(payload);
                                       });
  reload_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("dialog_video"); });
  world().hubs().interface.skip_click = false;
}

bool DialogVideoWidget::Destroy() {
  Unsubscribe();
  return true;
}

void DialogVideoWidget::Unsubscribe() {
  platform::MessageBus& bus = world().platform().bus();
  // Each id is reset after use, so a second call finds nothing to unsubscribe.
  for (platform::SubscriptionId* id : {&subtitle_, &reload_}) {
    if (*id != platform::kNoSubscription) bus.Unsubscribe(*id);
    *id = platform::kNoSubscription;
  }
}

DialogVideoLookCalls* DialogVideoWidget::Look() const {
  return world().FindAs<DialogVideoLookCalls>(DialogVideoLookCalls::kName);
}

std::string DialogVideoWidget::PartName(int part) const {
  // Part 2 of "vid_intro" is "vid_intro_p2"; parts count from 1.
  return object_current_.value_or("") + "_p" + std::to_string(part);
}

std::string DialogVideoWidget::Shown() const {
  return frame_current_ > 0 ? PartName(frame_current_) : object_current_.value_or("");
}

void DialogVideoWidget::Show(const std::string& video, int block, std::function<void()> skip,
                             double skip_delay, std::optional<int> parts) {
  // The running showing keeps its state; the new skip callback is neither stored nor called.
  if (object_current_) {
    world().log().Write(fmt::format("int_dialog_video: '{}' is on screen; '{}' shown without "
                                    "the dialog", *object_current_, video));
    return;
  }
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (overlays::OnDevice(world())) {
    platform.bridge().Call("keepScreenOn", Value{{"enabled", true}});
    overlays::Report(world(), Value{{"event", "cutscene_start"}, {"name", video}});
  }
  // From here on, end callbacks of an earlier showing's parts no longer match and do nothing.
  ++showing_;
  object_current_ = video;
  // No count, zero or a negative one means a single video: both frame numbers stay 0 and Shown()
  // is the video itself.
  frame_count_ = std::max(parts.value_or(0), 0);
  frame_current_ = frame_count_ > 0 ? 1 : 0;
  BindInput(frame_count_ > 0);
  scene.SetNum(DialogVideoLookCalls::kContinue, Num::visible, frame_count_ > 0 ? 1.0 : 0.0);
  overlays::SetSwitches(scene, kName, true);
  overlays::SetInput(scene, DialogVideoLookCalls::kSkip, false);
  // A timer left from an earlier showing would bring the skip button in too early.
  platform.timers().Stop(kSkipTimer);
  // With no delay the button is visible from the start and takes clicks once the show fade ends.
  // With a delay of 3.0 it stays invisible until the timer, started at the end of that fade, runs
  // out.
  scene.SetNum(DialogVideoLookCalls::kSkip, Num::visible, skip_delay == 0.0 ? 1.0 : 0.0);
  // The parent must be read before PutOnScreen attaches the object to the dialog. If no object has
  // the video's own name, there is no parent to go back to and EndHide just detaches what is
  // shown.
  parent_object_.reset();
  if (scene.Exists(video)) parent_object_ = scene.ParentName(video);
  skip_func_ = std::move(skip);
  skip_time_ = skip_delay;
  hiding_ = false;
  PutOnScreen(Shown());
  if (frame_count_ > 0) PlayPart(1);
  // Clicks that change parts arrive through this same area, so block also decides whether they are
  // taken.
  overlays::SetInput(scene, kInput, block != 0);
  if (DialogVideoLookCalls* look = Look()) look->ShowAnim("show");
}

void DialogVideoWidget::BindInput(bool parted) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // A single video needs no handlers on the input area. Hide also comes this way, so that clicks
  // during the fade-out change no part.
  if (!parted) {
    for (InputEvent e : {InputEvent::MouseDown, InputEvent::MouseEnter, InputEvent::MouseLeave})
      scene.SetHandler(kInput, e, std::nullopt);
    return;
  }
  World* w = &world();
  const platform::OwnerId owner = platform.lifetime().Current();
  scene.SetHandler(kInput, InputEvent::MouseDown, platform::Handler{owner, [w](const Value&) {
                     if (auto* self = w->FindAs<DialogVideoWidget>(kName)) self->NextFrame(true);
                   }});
  scene.SetHandler(kInput, InputEvent::MouseEnter, platform::Handler{owner, [w](const Value&) {
                     overlays::SetCursor(*w, "CURSOR_HAND");
                   }});
  scene.SetHandler(kInput, InputEvent::MouseLeave, platform::Handler{owner, [w](const Value&) {
                     overlays::SetCursor(*w, "CURSOR_DEFAULT");
                   }});
}

void DialogVideoWidget::PutOnScreen(const std::string& object) {
  platform::SceneGraph& scene = world().platform().scene();
  // A missing object is logged and the showing goes on without it.
  if (!scene.Exists(object)) {
    world().log().Write(fmt::format("int_dialog_video: no object '{}'", object));
    return;
  }
  scene.SetNum(object, Num::pos_z, kBehind);
  scene.SetNum(object, Num::alp, 1.0);
  scene.SetNum(object, Num::active, 1.0);
  scene.SetNum(object, Num::visible, 1.0);
  scene.Attach(object, kName);
}

// A part moves on at its own end, except the last one, which holds its last
// picture until the click that ends the cut-scene.
void DialogVideoWidget::PlayPart(int part) {
  platform::Platform& platform = world().platform();
  const std::string name = PartName(part);
  const platform::Object* object = platform.scene().Find(name);
  // A part that is not a video object has no end of its own and stays until a click.
  if (!object || object->Kind() != platform::ObjectKind::Vid) return;
  if (part >= frame_count_) {
    platform.videos().Play(name);
    return;
  }
  World* w = &world();
  // The callback acts only if its own part is still on screen. If a click has already moved part 2
  // on to part 3, a late end of part 2 finds frame_current_ at 3 and does not skip part 3.
  const std::uint64_t showing = showing_;
  platform.videos().Play(name, [w, showing, part] {
    auto* self = w->FindAs<DialogVideoWidget>(kName);
    if (self && self->showing_ == showing && self->frame_current_ == part && !self->hiding_)
      self->NextFrame(false);
  });
}

void DialogVideoWidget::NextFrame(bool clk) {
  // Does nothing for a single video (frame 0) or on the last part, so frame_current_ never passes
  // frame_count_.
  if (!object_current_ || frame_current_ <= 0 || frame_current_ >= frame_count_) return;
  platform::Platform& platform = world().platform();
  // The old name is taken before the counter moves, since PartName depends on the number.
  const std::string leaving = PartName(frame_current_);
  StopVideos(leaving);
  platform.scene().Detach(leaving);
  CommonImpl& rules = world().hubs().common_impl;
  // A click cuts the leaving part's sound at once; when the part ended by itself the sound is left
  // alone.
  if (clk) rules.StopAudio("sfx", PartSound(leaving), 0.0);
  ++frame_current_;
  const std::string part = PartName(frame_current_);
  rules.PlayAudio("sfx", PartSound(part), {.loop = 0, .fade_in = kPartSoundFade});
  // The part's own event handler runs before the part is put on screen and played.
  world().hubs().cmn.CallEventHandler(part, {});
  PutOnScreen(part);
  PlayPart(frame_current_);
  // On the last part the click ends the cut-scene instead. With 3 parts, clicks on parts 1 and 2
  // move on and a click on part 3 goes to SkipClick.
  if (frame_current_ >= frame_count_) {
    World* w = &world();
    platform.scene().SetHandler(
        kInput, InputEvent::MouseDown,
        platform::Handler{platform.lifetime().Current(), [w](const Value&) {
                            if (auto* self = w->FindAs<DialogVideoWidget>(kName))
                              self->SkipClick();
                          }});
  }
}

bool DialogVideoWidget::Hide() {
  if (!object_current_ || hiding_) return true;
  // Set before the fade starts: a part that ends during it no longer moves on, and a second Hide
  // returns early.
  hiding_ = true;
  platform::Platform& platform = world().platform();
  overlays::SetInput(platform.scene(), DialogVideoLookCalls::kSkip, false);
  platform.timers().Stop(kSkipTimer);
  BindInput(false);
  // Hiding does not call the skip callback; clearing it means a click during the fade cannot call
  // it either.
  skip_func_ = nullptr;
  if (DialogVideoLookCalls* look = Look())
    look->HideAnim("hide");
  else
    EndHide();
  return true;
}

// The skip also stops the video, so its own end (the caller's end step)
// does not follow: the end step runs once per showing.
bool DialogVideoWidget::SkipClick() {
  // EndHide reads this flag to report whether the cut-scene was skipped.
  world().hubs().interface.skip_click = true;
  if (!skip_func_) return true;
  // Moved out and cleared before the call, because the callback may itself call Hide, which writes
  // skip_func_. It also makes a second click harmless to the caller's end step.
  std::function<void()> skip = std::move(skip_func_);
  skip_func_ = nullptr;
  world().hubs().common_impl.PlayAudio("sfx", "audio/aud_click_menu", {.loop = 0, .fade_in = 0.0});
  if (object_current_) StopVideos(Shown());
  skip();
  return true;
}

// Goes down through the children too, as the shown object may be a plain one that holds videos.
void DialogVideoWidget::StopVideos(const std::string& object) {
  platform::Platform& platform = world().platform();
  const platform::Object* o = platform.scene().Find(object);
  if (!o) return;
  if (o->Kind() == platform::ObjectKind::Vid) platform.videos().Stop(object);
  for (const std::string& child : platform.scene().ChildNames(object)) StopVideos(child);
}

void DialogVideoWidget::SkipShow() {
  if (DialogVideoLookCalls* look = Look()) look->SkipShowAnim("skip_show");
}

void DialogVideoWidget::ShowSubtitle(const Value& message_params) {
  // A payload that is not an object, or one without "show", counts as a request to hide.
  const Value show = message_params.is_object() ? message_params.value("show", Value()) : Value();
  if (show != Value(1)) {
    HideSubtitle();
    return;
  }
  const Value id = message_params.value("text_id", Value());
  platform::SceneGraph& scene = world().platform().scene();
  // A text id that is not a string leaves the subtitle as it is.
  if (!id.is_string() || !scene.Exists(DialogVideoLookCalls::kSubtitle)) return;
  scene.SetParam(DialogVideoLookCalls::kSubtitle, "text", id);
  if (DialogVideoLookCalls* look = Look()) look->SubtitleShowAnim("subtitle_show");
}

void DialogVideoWidget::HideSubtitle() {
  if (!world().platform().scene().Exists(DialogVideoLookCalls::kSubtitle)) return;
  if (DialogVideoLookCalls* look = Look()) look->SubtitleHideAnim("subtitle_hide");
}

void DialogVideoWidget::EventAnimEnd(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  if (event_id == "show") {
    // Without a delay the button is already visible and only needs its input. Otherwise the timer
    // leads to SkipShow, and the input follows at the end of that fade.
    if (skip_time_ == 0.0) {
      overlays::SetInput(platform.scene(), DialogVideoLookCalls::kSkip, true);
      return;
    }
    World* w = &world();
    platform.timers().Start(kSkipTimer, skip_time_, [w] {
      if (auto* self = w->FindAs<DialogVideoWidget>(kName)) self->SkipShow();
    });
  } else if (event_id == "skip_show") {
    overlays::SetInput(platform.scene(), DialogVideoLookCalls::kSkip, true);
  } else if (event_id == "hide" && hiding_) {
    EndHide();
  }
}

void DialogVideoWidget::EndHide() {
  hiding_ = false;
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Taken before the reset below, because the name is built from object_current_ and
  // frame_current_.
  const std::string shown = Shown();
  if (scene.Exists(shown)) {
    // The object goes back to the parent it had before Show, if that still exists.
    if (parent_object_ && scene.Exists(*parent_object_))
      scene.Attach(shown, *parent_object_);
    else
      scene.Detach(shown);
  }
  if (overlays::OnDevice(world())) {
    // A reference, so the reset below changes the hub's flag itself; it comes after the report
    // that reads it.
    bool& skip_click = world().hubs().interface.skip_click;
    platform.bridge().Call("keepScreenOn", Value{{"enabled", false}});
    overlays::Report(world(), Value{{"event", "cutscene_end"},
                                    {"name", object_current_.value_or("")},
                                    {"skip", skip_click ? "yes" : "no"}});
    skip_click = false;
  }
  // From here Show accepts a new video.
  object_current_.reset();
  frame_current_ = frame_count_ = 0;
  parent_object_.reset();
  overlays::SetCursor(world(), "CURSOR_DEFAULT");
  overlays::SetSwitches(scene, kName, false);
  scene.SetNum(DialogVideoLookCalls::kContinue, Num::visible, 0.0);
}

}  // namespace game
