/*
 * Asks the native side for the state of the expansion file as the room is about to open, and lets
 * the answer choose the way on. For a download it subscribes to the downloader's messages and
 * waits; for an error it shows a message and stays; any other answer leaves at once. Both ways
 * out, at once or on the completion message, set show_ and run HideStep, whose short fade ends in
 * EndStep and the travel to the intro. PreClose drops the subscriptions that are left.
 */
#include "game/levels/menu/rm_obb/obb_room.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/hubs/cmn_screen.h"
#include "game/shared/world.h"
#include "platform/expansion_notices.h"
#include "platform/native_stand_in_startup.h"
#include "platform/platform.h"

namespace game::obb {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kCheck = platform::startup_calls::kExpansionCheck;
constexpr std::string_view kBackground = "spr_obb_bg";
constexpr std::string_view kHub = "obj_obb_hub";
constexpr std::string_view kProgressGroup = "obj_obb_progress";
constexpr std::string_view kProgressText = "txt_obb_progress";
constexpr std::string_view kStateText = "txt_obb_progress_download";
constexpr std::string_view kTimer = "tmr_obb_progress";
constexpr double kFieldW = 1024, kFieldH = 768;
constexpr double kProgressTime = 1.0;

// A payload that is no object, a missing key and a value that is not a number all read as 0, so
// callers can't tell them from a real 0.
double Field(const Value& payload, const char* key) {
  if (!payload.is_object()) return 0;
  const auto it = payload.find(key);
  return it != payload.end() && it->is_number() ? it->get<double>() : 0;
}

std::string TextField(const Value& payload, const char* key) {
  if (!payload.is_object()) return {};
  const auto it = payload.find(key);
  return it != payload.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void ObbRoom::Trace(const std::string& text) {
  world().log().Write(std::string(kTracePrefix) + text);
}

bool ObbRoom::Init() {
  LayOut();
  state_ = "ready";
  world().platform().scene().SetParam(kProgressText, "text", Value(""));
  return true;
}

void ObbRoom::LayOut() {
  platform::SceneGraph& scene = world().platform().scene();
  const SizeRecord screen = MenuActions(world()).ScreenSize();
  // A screen size of 0 falls back to the 1024 by 768 field, which also keeps the divisions by sw
  // and sh below valid.
  const double sw = screen.w > 0 ? screen.w : kFieldW, sh = screen.h > 0 ? screen.h : kFieldH;
  // The background is stretched on each axis, while the progress group keeps its proportions by
  // taking the smaller factor. On a 2048 by 768 screen the background gets scale 2 by 1 at 1024,
  // 384, the group gets scale 1 at 1024, 768, and the room itself gets 0.5 by 1.
  const double scale = std::min(sw / kFieldW, sh / kFieldH);
  const Value input{{"inputrect_init", 1},
                    {"inputrect_x", 0},
                    {"inputrect_y", 0},
                    {"inputrect_w", sw},
                    {"inputrect_h", sh}};
  scene.SetParams(kBackground, Value{{"pos_x", 512 * sw / kFieldW},
                                     {"pos_y", 384 * sh / kFieldH},
                                     {"scale_x", sw / kFieldW},
                                     {"scale_y", sh / kFieldH}});
  scene.SetParams(kHub, input);
  scene.SetNum(kHub, Num::alp, 0);
  scene.SetParams(
      kProgressGroup,
      Value{{"pos_x", 512 * sw / kFieldW}, {"pos_y", sh}, {"scale_x", scale}, {"scale_y", scale}});
  scene.SetParams(Name(), input);
  scene.SetParams(Name(), Value{{"scale_x", kFieldW / sw}, {"scale_y", kFieldH / sh}});
}

bool ObbRoom::PreOpen() {
  const Value answer = world().platform().bridge().Call(kCheck, Value::object());
  // An answer that is not a string becomes an empty state, which falls to the last branch below
  // and leaves for the intro just as a file already present does.
  state_ = answer.is_string() ? answer.get<std::string>() : std::string();
  Trace(fmt::format("expansion file: '{}'", state_));
  if (state_ == "download") {
    StartProgressTimer();
    Listen();
  } else if (state_ == "error") {
    StartProgressTimer();
    // Nothing is subscribed and HideStep is not run here, so the room does not move on by itself
    // after an error.
    MenuActions(world()).ShowMessage("obberror");
  } else {
    show_ = true;
    HideStep();
  }
  return true;
}

void ObbRoom::StartProgressTimer() {
  platform::Platform& platform = world().platform();
  // The timer object is created once and only restarted after that; its callback does no more than
  // write a trace line.
  if (!platform.scene().Exists(kTimer)) platform.timers().Create(kTimer, Name());
  platform.timers().Start(kTimer, kProgressTime, [this] { Trace("progress timer"); });
}

// Each message is heard by at most one subscription in the module's life.
void ObbRoom::Listen() {
  platform::MessageBus& bus = world().platform().bus();
  if (!progress_)
    progress_ = bus.Subscribe(std::string(platform::notices::kObbProgress),
                              [this](const Value& payload) { Progress(payload); });
  if (!state_changed_)
    state_changed_ = bus.Subscribe(std::string(platform::notices::kObbStateChanged),
                                   [this](const Value& payload) { StateChanged(payload); });
  if (!complete_)
    complete_ = bus.Subscribe(std::string(platform::notices::kObbComplete),
                              [this](const Value&) { Completed(); });
}

void ObbRoom::StopListening(bool all) {
  platform::MessageBus& bus = world().platform().bus();
  for (platform::SubscriptionId* id : {&progress_, &complete_, &state_changed_}) {
    // Completed passes false and so keeps hearing state changes until PreClose passes true. The
    // test compares addresses of the members, not the ids, which may be equal when unset.
    if (!all && id == &state_changed_) continue;
    // The id is reset after this, so a second call does nothing for it and Listen may subscribe
    // again.
    if (*id) bus.Unsubscribe(*id);
    *id = platform::kNoSubscription;
  }
}

void ObbRoom::Progress(const Value& payload) {
  const double progress = Field(payload, "progress");
  // Also drops messages without a progress field, as Field gives 0 for them.
  if (progress <= 0) return;
  Trace(fmt::format("download {} of {}, {} s left at {}", progress, Field(payload, "total"),
                    Field(payload, "remainingTime"), Field(payload, "speed")));
}

void ObbRoom::StateChanged(const Value& payload) {
  const double code = Field(payload, "stateCode");
  const std::string state = TextField(payload, "state");
  Trace("download state " + state);
  platform::Platform& platform = world().platform();
  // The state is traced in every build, but its text is put on the screen only in a cheat or
  // editor build.
  if (!IsCheatBuild(platform) && !platform.device().EditorBuild()) return;
  const std::string text = platform.strings().Text("str_rm_obb_progress_" + state);
  platform.scene().SetParam(kStateText, "text", Value(text));
  if (state == "OBB_STATE_UNKOWN") Trace(fmt::format("UNKOWN stateCode= {} {}", code, text));
}

// The file is there: the screen leaves as it does for a file present at once.
void ObbRoom::Completed() {
  StopListening(false);
  show_ = true;
  HideStep();
}

void ObbRoom::HideStep() {
  // show_ is used up by one fade: a call that finds it false skips the fade and ends the step
  // directly.
  if (!show_) {
    EndStep();
    return;
  }
  show_ = false;
  platform::Platform& platform = world().platform();
  platform.scene().SetNum(kHub, Num::visible, 0);
  platform.scene().SetNum(kHub, Num::input, 0);
  // The room stands still until its entry has faded in; the hub's fade, which
  // shows nothing, must not wait for it, so it runs beside the room.
  hub_home_ = platform.scene().ParentName(kHub);
  // The parent's name has to be read before this line, since attaching the hub to the level root
  // changes it and EndStep needs the old one.
  platform.scene().Attach(kHub, platform::roots::kLevel);
  platform.scene().SetNum(kHub, Num::alp, 0.1);
  platform.tracks().Stop(kHub, platform::TrackTarget::Of(Num::alp));
  // Runs from 0.1 to 0 in kHideTime, 0.1 seconds. The hub is already invisible, so what counts is
  // the end callback, which moves the room on.
  platform.tracks().Play(kHub, platform::TrackTarget::Of(Num::alp),
                         {{0.0, 0, {0.1}}, {kHideTime, 0, {0.0}}}, false, [this] { EndStep(); });
}

void ObbRoom::EndStep() {
  platform::Platform& platform = world().platform();
  platform.tracks().Stop(kHub, platform::TrackTarget::Of(Num::alp));
  platform.scene().SetNum(kHub, Num::alp, 0);
  platform.scene().SetNum(kHub, Num::input, 0);
  // Taking the name out of hub_home_ puts the hub back once; a later call, or one without a fade
  // before it, finds it empty and leaves the hub where it is.
  if (!hub_home_.empty()) platform.scene().Attach(kHub, std::exchange(hub_home_, std::string()));
  platform.scene().SetParam(kProgressText, "text", Value(""));
  // The timer exists only if a download or an error started it.
  if (platform.scene().Exists(kTimer)) platform.timers().Stop(kTimer);
  MenuActions(world()).Travel("rm_intro");
}

bool ObbRoom::Open() {
  Trace("Open");
  return true;
}

bool ObbRoom::PreClose() {
  // The subscriptions' callbacks hold this, so none of them may stay on the bus once the room is
  // left.
  StopListening(true);
  return true;
}

bool ObbRoom::Close() {
  Trace("Close");
  return true;
}

ContentDeclaration ObbRoom::DeclaredContent() const {
  // kTimer is not in the list, because StartProgressTimer creates it at run time.
  return {.objects = DeclaredNames({kBackground, kHub, kProgressGroup, kProgressText, kStateText})};
}

}  // namespace game::obb
