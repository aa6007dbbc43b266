/*
 * Drives the engine by sending ticks, injected input and screen changes through Dispatch, which
 * calls a function and, once the outermost call is over, carries out a waiting level switch.
 * Advance turns frame time into whole ticks, and Tick steps the players by the same fixed amount.
 * The constructor applies the stored settings, then joins the services with sinks and bus
 * subscriptions. A level switch comes back here through the teardown EndWorld, which clears what
 * belonged to the old world. Close sends the closing notice, ends the world and then saves.
 */
#include "platform/platform.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/native_stand_in_account.h"
#include "platform/native_stand_in_startup.h"
#include "platform/native_stand_in_connection.h"
#include "platform/native_stand_in_files.h"
#include "platform/notices.h"
#include "platform/screenshot_notices.h"
#include "platform/typing_notices.h"

namespace platform {

namespace {

constexpr int kEscape = 27;

// A world's start is the level's load: the rooms replay their saved steps
// in it, and nothing may fly or animate for them. Scopes nest: each puts
// back what it found.
class LevelLoadingScope {
 public:
  explicit LevelLoadingScope(DeviceInfo& device) : device_(device), was_(device.LevelLoading()) {
    device_.SetLevelLoading(true);
  }
  ~LevelLoadingScope() { device_.SetLevelLoading(was_); }
  LevelLoadingScope(const LevelLoadingScope&) = delete;
  LevelLoadingScope& operator=(const LevelLoadingScope&) = delete;

 private:
  DeviceInfo& device_;
  bool was_;
};

// The file is named here; a presenter writes it when it hears the path, and
// the saved notice comes on the next tick either way.
void SaveReviewScreenshot(const PlatformOptions& options, DeviceInfo& device, MessageBus& bus,
                          NativeBridge& bridge) {
  if (!device.CheatBuild()) return;
  namespace fs = std::filesystem;
  const fs::path folder = options.data_dir / "screenshots";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::tm t = device.LocalTime();
  char date[32] = {};
  std::strftime(date, sizeof date, "%Y%m%d_%H%M%S", &t);
  fs::path file;
  // The first free number wins: a second shot within the same second that finds number 1 on disk
  // takes number 2. An error from exists answers false, so it ends the search as a free name
  // would.
  for (int n = 1;; ++n) {
    file = folder / fmt::format("review_{}_{}.png", date, n);
    if (!fs::exists(file, ec)) break;
  }
  bus.Send(notices::kScreenshotPath, {{"path", file.string()}});
  bridge.QueueNotice(std::string(notices::kScreenshotSaved), {{"path", file.string()}});
}

// The same test the input system makes before it types into a field.
bool FieldTakesText(SceneGraph& scene, const InputSystem& input) {
  const Object* field = input.Focused().empty() ? nullptr : scene.Find(input.Focused());
  return field && !scene.InStorage(*field) && scene.EffectivelyVisible(*field) &&
         scene.EffectivelyActive(*field);
}

}  // namespace

// Members are built in the order the class declares them, whatever this list says, so a new member
// must be declared after those it takes. The transporter's lambda may name input_, which is built
// later, because it reads it only when called.
Platform::Platform(PlatformOptions options)
    : options_(std::move(options)),
      // Open before the stores: what they find damaged at start-up must reach the file.
      log_(options_.data_dir / "hog.log", options_.echo_log),
      invoker_(lifetime_, log_),
      scene_(log_),
      settings_(log_, options_.data_dir / "settings.json"),
      profiles_(log_, options_.data_dir / "profiles"),
      strings_(log_),
      config_(log_),
      text_(log_),
      sound_(options_.assets_root, log_),
      cursors_(options_.assets_root, log_),
      device_(options_.device),
      touch_(bridge_),
      random_(options_.seed),
      bus_(invoker_),
      modules_(log_),
      levels_(log_, modules_),
      actions_(invoker_, log_),
      loader_(scene_, actions_, invoker_, log_),
      tracks_(scene_, invoker_),
      anims_(scene_, invoker_),
      particles_(scene_),
      videos_(scene_, invoker_),
      timers_(scene_, invoker_),
      transporter_(scene_, invoker_, [this] { return input_.Pointer(); }),
      input_(scene_, invoker_),
      injector_(input_, scene_) {
  ApplySettings();
  WireServices();
}

Platform::~Platform() = default;

// The device flags are set before PlaceApplicationRoot because it reads fullscreen and widescreen
// back from device_.
void Platform::ApplySettings() {
  device_.SetFullscreen(settings_.Fullscreen());
  device_.SetWidescreen(settings_.Widescreen());
  device_.SetPerformanceMode(settings_.PerformanceMode() != 0);
  PlaceApplicationRoot();
  for (std::string_view channel : SoundSystem::kChannels) sound_.SetVolume(channel, settings_.Volume(channel));
  cursors_.SetSystemMode(settings_.SystemCursor());
  Value answers = settings_.BridgeAnswers();
  // The stand-in names the device model of the profile unless the settings name another.
  if (answers.is_object() && !answers.contains("getDeviceModel") && !device_.Model().empty())
    answers["getDeviceModel"] = device_.Model();
  bridge_.SetAnswers(std::move(answers));
  config_.Load(options_.assets_root / "config.json");
}

void Platform::WireServices() {
  // The object's text is a string-table id to be looked up with five parameters, unless raw_text
  // marks it as the literal words; measuring the id itself would give the size of the wrong
  // string.
  scene_.SetTextMeasure([this](const Object& o) {
    const std::string& id = o.Get(Str::text);
    std::string shown = id;
    if (!o.Flag(Num::raw_text)) {
      const std::array<std::string, 5> params = {o.Get(Str::text_p1), o.Get(Str::text_p2), o.Get(Str::text_p3),
                                                 o.Get(Str::text_p4), o.Get(Str::text_p5)};
      shown = strings_.Text(id, params);
    }
    return text_.Measure(o.Get(Str::font), o.Get(Num::font_size), shown);
  });
  invoker_.SetErrorSink([this](const Value& record) { bus_.Send(notices::kScriptError, record); });
  input_.SetKeySink([this](int code) {
    bus_.Send(notices::kKeyPressed, {{"key", code}});
    if (device_.CheatBuild()) bus_.Send(notices::kCheatKey, {{"key", code}});
    if (code == kEscape && device_.PlatformName() == "android") bus_.Send(notices::kAndroidBack);
  });
  input_.SetAltF1Sink([this] {
    if (device_.CheatBuild()) bus_.Send(notices::kAltF1);
  });
  bus_.Subscribe(
      std::string(notices::kSaveScreenshot), [this](const Value&) { SaveReviewScreenshot(options_, device_, bus_, bridge_); },
      kPlatformOwner);
  levels_.AddTeardown([this] { EndWorld(); });
  bus_.Subscribe(
      std::string(notices::kZoom),
      [this](const Value& payload) {
        const auto it = payload.find("enabled");
        if (it != payload.end() && it->is_boolean()) touch_.SetZoom(it->get<bool>());
      },
      kPlatformOwner);
  WireNativeSide();
}

// The stand-in for the phone's native side: it answers the game's start-up
// messages the way the phone does, reaching no network.
void Platform::WireNativeSide() {
  bus_.Subscribe(
      std::string(notices::kMenuLoaded),
      [this](const Value&) { bridge_.QueueNotice(std::string(notices::kLoadingComplete)); },
      kPlatformOwner);
  bus_.Subscribe(
      std::string(notices::kAppPaused),
      [this](const Value&) { bus_.Send(notices::kSendNotifications); }, kPlatformOwner);
  WireAccountStandIn(bridge_, settings_, device_);
  WireStartupStandIn(bridge_);
  stand_in_connection::Wire(*this);
  stand_in_files::Wire(*this);
}


// Clears the old world away. Its owner id is read first, since after BeginNextWorld the current id
// is no longer the one whose bus and action entries must go. CarryOver keeps the profile record
// for the next world's LoadCurrent, and ResumeLevel stops a pause from lasting into it.
void Platform::EndWorld() {
  const OwnerId ending = lifetime_.Current();
  input_.EndDrag();
  scene_.DeleteAllContent();
  bus_.DropOwner(ending);
  actions_.DropOwner(ending);
  lifetime_.BeginNextWorld();
  profiles_.CarryOver();
  cursors_.Reset();
  ResumeLevel();
}

void Platform::Tick() {
  // Counted before the callbacks run, so Now() already reads 1/60 s inside the first tick.
  ++ticks_;
  // The players step inside one Dispatch, so a level switch asked for by a notice or a timer waits
  // until the last of them has stepped and does not pull the scene from under the others.
  Dispatch([this] {
    for (const auto& notice : bridge_.TakeDueNotices()) bus_.Send(notice.name, notice.payload);
    timers_.Tick(kTick);
    tracks_.Tick(kTick);
    anims_.Tick(kTick);
    particles_.Tick(kTick);
    videos_.Tick(kTick);
    transporter_.Tick(kTick);
    sound_.Tick(kTick);
  });
}

void Platform::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times; an
  // infinite time would keep the loop below from ending.
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  // What does not fill a tick stays for the next call: if scaling leaves 0.04 s as it is, two
  // ticks run and about 0.0067 s remains.
  pending_time_ += time_scale_.Scaled(seconds);
  // A small epsilon so that Advance(1.0) is exactly 60 ticks.
  while (pending_time_ + 1e-9 >= kTick) {
    pending_time_ -= kTick;
    Tick();
  }
  // The epsilon can let the last tick take up to 1e-9 s more than there was; that tiny debt is
  // dropped here.
  if (pending_time_ < 0.0) pending_time_ = 0.0;
}

bool Platform::Idle() const {
  return timers_.Count() == 0 && tracks_.Count() == 0 && anims_.Count() == 0 && videos_.Count() == 0 &&
         transporter_.Count() == 0 && !levels_.Pending() &&
         !bridge_.HasDueNotices();
}

bool Platform::Animating() const {
  // Tracks are left out: rooms keep short one-shot tracks going all the time.
  const std::size_t moving = anims_.Finishing() + videos_.Finishing() + transporter_.Finishing();
  return moving > 0 || levels_.Pending();
}

bool Platform::RunUntilIdle(double max_seconds) {
  // Rounded down to whole ticks: 0.04 s allows two, and a zero or negative limit allows none, so
  // the call just answers Idle(). Ticks are run directly, past time_scale_ and the time Advance
  // has saved up.
  const auto max_ticks = static_cast<std::uint64_t>(std::max(0.0, max_seconds) / kTick);
  for (std::uint64_t i = 0; i < max_ticks; ++i) {
    if (Idle()) return true;
    Tick();
  }
  return Idle();
}

// The depth counter tells the outermost call from nested ones: a Dispatch inside a callback leaves
// the switch pending, and it is flushed when the depth is back to 0. Flushing earlier would end
// the world whose code is still running.
void Platform::Dispatch(const std::function<void()>& fn) {
  ++dispatch_depth_;
  invoker_.Call(kPlatformOwner, "dispatch", fn);
  --dispatch_depth_;
  if (dispatch_depth_ == 0 && levels_.Pending()) {
    LevelLoadingScope loading(device_);
    levels_.Flush();
  }
}

bool Platform::Launch(std::string_view framework_path) {
  bool ok = false;
  Dispatch([&] {
    LevelLoadingScope loading(device_);
    ok = levels_.Launch(framework_path);
  });
  return ok;
}

bool Platform::Click(std::string_view object) {
  bool ok = false;
  Dispatch([&] { ok = injector_.Click(object); });
  return ok;
}

void Platform::Click(double x, double y) {
  Dispatch([&] { injector_.Click(x, y); });
}

bool Platform::Drag(std::string_view from, std::string_view to) {
  bool ok = false;
  Dispatch([&] { ok = injector_.Drag(from, to); });
  return ok;
}

void Platform::MouseMove(double x, double y) {
  Dispatch([&] { injector_.MouseMove(x, y); });
}

void Platform::MouseDown(double x, double y) {
  Dispatch([&] { injector_.MouseDown(x, y); });
}

void Platform::MouseUp(double x, double y) {
  Dispatch([&] { injector_.MouseUp(x, y); });
}

void Platform::Key(int code, KeyModifiers mods) {
  Dispatch([&] { injector_.Key(code, mods); });
}

void Platform::Type(std::string_view text) {
  Dispatch([&] {
    if (!injector_.Type(text) || FieldTakesText(scene_, input_)) return;
    // Bytes outside printable ASCII are dropped one by one, so both bytes of a two-byte UTF-8
    // letter go: "aé1" is announced as "a1".
    std::string printable;
    for (const char c : text)
      if (c >= 0x20 && c <= 0x7e) printable.push_back(c);
    if (!printable.empty()) bus_.Send(notices::kTextTyped, {{"text", printable}});
  });
}

void Platform::SetFullscreen(bool on) {
  Dispatch([&] {
    const bool changed = settings_.SetFullscreen(on);
    device_.SetFullscreen(settings_.Fullscreen());
    AnnounceScreenMode(changed, {{"togglefullscreen", changed}, {"togglewidescreen", false}});
  });
}

void Platform::SetWidescreen(bool on) {
  Dispatch([&] {
    const bool changed = settings_.SetWidescreen(on);
    device_.SetWidescreen(settings_.Widescreen());
    AnnounceScreenMode(changed, {{"togglefullscreen", false}, {"togglewidescreen", changed}});
  });
}

void Platform::PlaceApplicationRoot() {
  // Half the spare width goes on the left: a layout 200 units wider than the field would put the
  // root at x = 100. Any other mode puts it back to 0.
  const bool centred = device_.Fullscreen() && device_.Widescreen();
  const double shift = 0.5 * (DeviceInfo::kWideWidth - DeviceInfo::kFieldWidth);
  scene_.SetNum(roots::kApp, Num::pos_x, centred ? shift : 0.0);
  scene_.SetNum(roots::kApp, Num::scale_x, 1.0);
}

void Platform::AnnounceScreenMode(bool changed, const Value& payload) {
  if (changed) PlaceApplicationRoot();
  SendScreenModeNotice(payload);
  if (changed) bus_.Send(notices::kTexturesReloaded);
}

void Platform::SendScreenModeNotice(const Value& payload) { bus_.Send(notices::kScreenMode, payload); }

void Platform::PauseLevel() {
  device_.PauseLevel();
  scene_.SetLevelPaused(true);
}

void Platform::ResumeLevel() {
  device_.ResumeLevel();
  scene_.SetLevelPaused(false);
}

void Platform::Close() {
  Dispatch([&] { bus_.Send(notices::kAppClosing); });
  // The world is looked up after the Dispatch, which may have flushed a level switch and put
  // another in place. Calling the invoker directly means that a switch asked for during End() is
  // not flushed here.
  if (auto* world = levels_.Current()) invoker_.Call(kPlatformOwner, "end of world", [world] { world->End(); });
  // The closing notice has saved already: this writes only what the world's
  // end changed after it, so the backups stay the copies from before the run's
  // last real change.
  profiles_.SaveAll();
  settings_.Save();
}

}  // namespace platform
