/*
 * Carries the player from start-up to the main menu as a chain of callbacks, where a step starts a
 * fade, timer, dialog or video and names the next step as its end. Init has to size the stage and
 * place the first logo before Open asks the native side whether the game may start and whether
 * consent is given. logo_ counts the logo screens from 1 and decides when the chain moves on to
 * the video. video_showing_ and video_ended_ together let one end of each showing through. Close
 * sets logo_ back to 1, so a later Open begins with the first logo again.
 */
#include "game/levels/menu/rm_intro/intro.h"

#include <algorithm>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/menu/rm_intro/intro_logos.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/native_stand_in_startup.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game::menu {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kLogoGroup = "obj_intro_logo";
constexpr std::string_view kLogoBack = "spr_intro_logo_back";
constexpr std::string_view kLogo = "spr_intro_logo";
constexpr std::string_view kSoundGroup = "obj_intro_sound";
constexpr std::string_view kFigurines = "vid_intro_sound_figurines";
constexpr std::string_view kHandle = "vid_intro_sound_handle";
constexpr std::string_view kSoundBack = "anm_intro_sound_back";
constexpr std::string_view kSoundOver = "anm_intro_sound_over";
constexpr std::string_view kVideoContent = "obj_intro_video";
constexpr std::string_view kVideo = "vid_intro_video";
constexpr std::string_view kBadge = "spr_intro_ce";
constexpr std::string_view kVideoEndTimer = "tmr_intro_videoend";
constexpr std::string_view kCanStartTimer = "tmr_intro_gamecanstart";
constexpr std::string_view kHudBadge = "empty_obj";
constexpr std::string_view kRoomBack = "spr_inro_back_all";
constexpr std::string_view kTimerGroup = "cmn_timers";
constexpr std::string_view kSoundEffect = "audio/aud_play_with_sound";
constexpr std::string_view kPreintro = "audio/aud_preintro";
constexpr std::string_view kImages = "assets/levels/menu/rm_intro/";
constexpr std::string_view kWideModel = "iPhone X";
constexpr double kWideStage = 1140.0;

// Turns the 1-based logo number into an index and clamps it, so a number out of range still gives
// an entry: 0 gives the first logo, 3 the second.
const IntroLogo& LogoAt(int n) {
  const int i = std::clamp(n, 1, static_cast<int>(kIntroLogos.size())) - 1;
  return kIntroLogos[static_cast<std::size_t>(i)];
}

}  // namespace

// The way back into the chain from outside the class: once GdprShow has opened the dialog, nothing
// here goes on until gdprAcceptNextStep is called.
void IntroRoom::Loaded() {
  DefineOperation("gdprShow", [this](const Value&) { GdprShow(); });
  DefineOperation("gdprAcceptNextStep", [this](const Value&) { GdprAcceptNextStep(); });
}

bool IntroRoom::Init() {
  platform::Platform& p = world().platform();
  CreateBackdrops();
  const Value model = p.bridge().Call(platform::startup_calls::kDeviceModel, Value::object());
  const bool wide =
      ContentActions(world(), "menu").OnPlatform("ios") && model.is_string() && model == kWideModel;
  stage_w_ = wide ? kWideStage : 1024.0;
  if (p.scene().Exists(kLogoGroup)) {
    p.scene().SetNum(kLogoGroup, Num::inputrect_init, 1);
    p.scene().SetNum(kLogoGroup, Num::inputrect_w, stage_w_);
    p.scene().SetNum(kLogoGroup, Num::inputrect_h, 768);
  }
  const platform::PixelSize screen = ContentActions(world(), "menu").OnPlatform("ios")
                                         ? p.device().AppSize()
                                         : p.device().ScreenSize();
  // The larger side is taken as the width, so a size reported as 1080 by 1920 still gives 1920 by
  // 1080.
  screen_w_ = std::max(screen.w, screen.h);
  screen_h_ = std::min(screen.w, screen.h);
  if (ContentActions(world(), "menu").OnPlatform("android"))
    dialogs::SetPerformanceMode(world(), 1);
  if (auto* room = world().FindAs<RoomModule>(RoomModule::kName)) room->Define(std::string(kName));
  // Has to follow the stage and screen sizes above, because PlaceLogo computes its scales from
  // them; it raises logo_ from 0 to 1.
  UpdateLogoToNextRes();
  if (!p.scene().Exists(kCanStartTimer)) p.timers().Create(kCanStartTimer, kName);
  p.bus().Subscribe(std::string(platform::notices::kConnectionRestored),
                    [this](const Value&) { UpdateInfoGame(); });
  return true;
}

void IntroRoom::CreateBackdrops() {
  platform::SceneGraph& scene = world().platform().scene();
  // Each backdrop is created only when the scene has no object of that name; an existing one keeps
  // its own picture and position.
  if (!scene.Exists(kHudBadge) &&
      scene.Create(platform::ObjectKind::Spr, kHudBadge, platform::roots::kHudLayer)) {
    scene.SetParam(kHudBadge, "res", std::string(kImages) + "ce");
    scene.SetNum(kHudBadge, Num::pos_y, -50);
  }
  if (!scene.Exists(kRoomBack) && scene.Create(platform::ObjectKind::Spr, kRoomBack, kName)) {
    scene.SetParam(kRoomBack, "res", std::string(kImages) + "back");
    scene.SetNum(kRoomBack, Num::pos_x, 512);
    scene.SetNum(kRoomBack, Num::pos_y, 384);
    scene.SetNum(kRoomBack, Num::pos_z, -90);
  }
}

bool IntroRoom::Open() {
  Analytics("intro_open");
  PortShowGdprWindow();
  return true;
}

bool IntroRoom::Close() {
  // UpdateLogoToNextRes adds one, so zero here leaves logo_ at 1 with the first logo's pictures
  // set.
  logo_ = 0;
  UpdateLogoToNextRes();
  ContentActions(world(), "menu").SetNum("obj_intro_dbg_info", Num::alp, 0);
  return true;
}

// Advances to the next logo and leaves the group invisible and without input; IntroLogoShow fades
// it in and IntroLogoActivate turns the input on. The same group serves each logo in turn, so both
// values are reset here.
void IntroRoom::UpdateLogoToNextRes() {
  ++logo_;
  PlaceLogo(logo_);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kLogoGroup)) {
    scene.SetNum(kLogoGroup, Num::input, 0);
    scene.SetNum(kLogoGroup, Num::alp, 0);
    scene.SetNum(kLogoGroup, Num::active, 1);
    SetObjectHandler(world(), kLogoGroup, platform::InputEvent::MouseDown,
                     [this] { IntroLogoHide(); });
  }
  if (logo_ != kSoundLogo || !scene.Exists(kSoundGroup)) return;
  // The decoration hangs under the logo group for the time of this logo; AfterLogoHidden detaches
  // it.
  scene.Attach(kSoundGroup, kLogoGroup);
  scene.SetNum(kSoundGroup, Num::pos_z, 100);
  world().platform().videos().Play(kFigurines);
  world().platform().videos().Play(kHandle);
}

// The backdrop fills the stage; the logo keeps its proportions on a screen
// whose aspect differs from the stage's.
void IntroRoom::PlaceLogo(int n) {
  platform::SceneGraph& scene = world().platform().scene();
  const IntroLogo& logo = LogoAt(n);
  if (scene.Exists(kLogoBack)) {
    scene.SetParam(kLogoBack, "res", std::string(kImages) + "back_" + std::string(logo.key));
    // Each axis is stretched by itself: on a 1024 stage the first logo's 2 by 2 image gets 512 and
    // 384, the sound logo's 1024 by 768 image gets 1 and 1.
    scene.SetNum(kLogoBack, Num::scale_x, stage_w_ / logo.back_w);
    scene.SetNum(kLogoBack, Num::scale_y, 768.0 / logo.back_h);
  }
  if (!scene.Exists(kLogo)) return;
  scene.SetParam(kLogo, "res", std::string(kImages) + "logo_" + std::string(logo.key));
  const bool keeps_scale = logo.key == "sound" || logo.key == "music";
  // Undoes the uneven stretch from stage to screen. On 1920 by 1080 with a 1024 stage it is
  // 1.40625 / 1.875 = 0.75, which narrows the logo; on 2048 by 1536 it is 1.
  const double correction = (screen_h_ / 768.0) / (screen_w_ / stage_w_);
  scene.SetNum(kLogo, Num::scale_x, keeps_scale ? 1.0 : correction);
}

void IntroRoom::PortShowGdprWindow() {
  platform::Platform& p = world().platform();
  // The request goes out once: the setting is written right after the call, whatever the player
  // answers.
  if (!platform::NotificationsAsked(p.settings())) {
    p.bridge().Call(platform::startup_calls::kRequestNotifications, Value::object());
    platform::SetNotificationsAsked(p.settings());
  }
  if (BridgeYes(platform::startup_calls::kGameCanStart))
    ShowConsentOrLogos();
  else
    IsGameCanStartTimer();
}

// The slow path asks the consent too: starting the logos without it would
// skip the player's answer.
void IntroRoom::IsGameCanStartTimer() {
  // After a no in PortShowGdprWindow this asks again at once, then once per kPollDelay until the
  // answer is yes.
  if (BridgeYes(platform::startup_calls::kGameCanStart)) {
    ShowConsentOrLogos();
    return;
  }
  ContentActions(world(), "menu").StartTimer(kCanStartTimer, kName, kPollDelay, [this] {
    IsGameCanStartTimer();
  });
}

void IntroRoom::ShowConsentOrLogos() {
  if (BridgeYes(platform::account_calls::kGetConsent))
    IntroLogoShow();
  else
    GdprShow();
}

void IntroRoom::GdprShow() {
  Analytics("gdpr_show");
  world().platform().bridge().Call(platform::NativeBridge::kPortWindow,
                                   Value{{"args", {"dialog", "show", "gdpr"}}});
}

void IntroRoom::GdprAcceptNextStep() {
  if (ContentActions(world(), "menu").OnPlatform("android")) {
    if (auto* pause = world().FindAs<HudWidget>("int_pause")) pause->Hide();
  }
  Analytics("gdpr_accept");
  ContentActions(world(), "menu").Fade(kLogoGroup, 1, 0, kFade, [this] { IntroLogoShow(); });
}

void IntroRoom::IntroLogoShow() {
  ContentActions(world(), "menu").Fade(kLogoGroup, 0, 1, kFade, [this] { IntroLogoActivate(); });
  ContentActions(world(), "menu").Fade(kRoomBack, 0.5, 0, kFade, [this] { IntroLogoActivate(); });
  if (logo_ != kSoundLogo) return;
  ContentActions(world(), "menu").Sound(std::string(kSoundEffect));
  world().hubs().cmn.AnimPlay(std::string(kSoundBack), {}, std::nullopt);
  world().hubs().cmn.AnimPlay(std::string(kSoundOver), {}, std::nullopt);
  ContentActions(world(), "menu").SetNum(kSoundGroup, Num::alp, 1);
}

// IntroLogoShow hands this to both of its fades, so it has to bear running twice for one logo: the
// input gets the same value and the group's fade is stopped before the hold starts afresh. The
// hold is an animation from alpha 1 to 1 used as a clock, 2 s for the first logo and 5 s for the
// sound screen.
void IntroRoom::IntroLogoActivate() {
  ContentActions(world(), "menu").SetNum(kLogoGroup, Num::input, 1);
  ContentActions(world(), "menu").StopFade(kLogoGroup);
  ContentActions(world(), "menu")
      .Animate(kLogoGroup, Num::alp, {{0.0, 1.0}, {LogoAt(logo_).hold, 1.0}},
               [this] { IntroLogoHide(); });
}

// Reached when the hold runs out or the logo is pressed. Input goes off first, so that another
// press during the fade cannot start a second hide and advance the chain twice.
void IntroRoom::IntroLogoHide() {
  ContentActions(world(), "menu").SetNum(kLogoGroup, Num::input, 0);
  ContentActions(world(), "menu").StopFade(kLogoGroup);
  ContentActions(world(), "menu").Fade(kLogoGroup, 1, 0, kFade, [this] { AfterLogoHidden(); });
}

void IntroRoom::AfterLogoHidden() {
  if (logo_ < static_cast<int>(kIntroLogos.size())) {
    UpdateLogoToNextRes();
    IntroLogoShow();
    return;
  }
  platform::Platform& p = world().platform();
  ContentActions(world(), "menu").SetNum(kFigurines, Num::active, 0);
  ContentActions(world(), "menu").SetNum(kHandle, Num::active, 0);
  ContentActions(world(), "menu").StopSfx(std::string(kSoundEffect), kFade);
  if (p.scene().Exists(kSoundGroup)) p.scene().Detach(kSoundGroup);
  IntroVideoPlay();
}

void IntroRoom::IntroVideoPlay() {
  Analytics("intro_video");
  // The end callback keeps its own showing number. If the video of showing 1 reports late, while
  // showing 2 runs and video_ended_ is 1, the test 1 < 1 fails and showing 2 goes on.
  const int showing = ++video_showing_;
  world().hubs().interface.DialogVideoShow(
      std::string(kVideoContent), {.input_block = 1, .on_skip = [this] { IntroVideoEnd(true); }});
  ContentActions(world(), "menu").Sound(std::string(kPreintro));
  world().platform().videos().Play(kVideo, [this, showing] {
    if (video_ended_ < showing) IntroVideoEnd(false);
  });
  // The badge stays hidden for 22.5 s, comes up within half a second, holds until 25 s and is gone
  // at 25.5 s.
  ContentActions(world(), "menu")
      .Animate(kBadge, Num::alp, {{0, 0}, {22.5, 0}, {23, 1}, {25, 1}, {25.5, 0}});
}

// Once per showing: a skip stops the video, and a late end changes nothing.
void IntroRoom::IntroVideoEnd(bool skip) {
  if (video_ended_ >= video_showing_) return;
  // Marked before the video is stopped, so an end callback raised from inside Stop would already
  // find this showing closed.
  video_ended_ = video_showing_;
  platform::Platform& p = world().platform();
  if (skip) {
    ContentActions(world(), "menu").StopSfx(std::string(kPreintro), 0.5);
    p.videos().Stop(kVideo);
  }
  world().hubs().interface.DialogVideoHide();
  if (!p.scene().Exists(kVideoEndTimer)) p.timers().Create(kVideoEndTimer, kTimerGroup);
  p.scene().Attach(kVideoEndTimer, kTimerGroup);
  Analytics(skip ? "intro_video_skipped" : "intro_video_watched");
  p.timers().Start(kVideoEndTimer, kLeaveDelay,
                   [this] { ContentActions(world(), "menu").Travel("rm_menu"); });
}

// Only 1 is yes: anything else (a text, a missing answer) keeps the start-up
// waiting or asking, with a trace line for a wrong type.
bool IntroRoom::BridgeYes(std::string_view call) {
  const Value answer = world().platform().bridge().Call(call, Value::object());
  // A number other than 1, such as 0 or 2, is a plain no. A JSON true is not a number, so it
  // counts as no too and leaves a trace line.
  if (answer.is_number()) return answer.get<double>() == 1.0;
  if (!answer.is_null())
    world().log().Write("rm_intro: the answer to '" + std::string(call) +
                        "' is no number; counted as no");
  return false;
}

void IntroRoom::Analytics(std::string_view event) {
  world().platform().bridge().Call("analyticsEvent", Value{{"event", std::string(event)}});
}

}  // namespace game::menu
