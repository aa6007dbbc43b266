#pragma once
// The engine: one object for the whole run. It owns everything that outlives
// a module world and moves time only when Advance() is called, in fixed
// 60 Hz ticks. The presenter calls Advance once a frame with the frame time;
// tests and the bot call it directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/action_registry.h"
#include "platform/anim_player.h"
#include "platform/config.h"
#include "platform/cursors.h"
#include "platform/device_info.h"
#include "platform/frame_stats.h"
#include "platform/injector.h"
#include "platform/input_system.h"
#include "platform/invoker.h"
#include "platform/level_switcher.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/message_bus.h"
#include "platform/module_registry.h"
#include "platform/native_bridge.h"
#include "platform/particles.h"
#include "platform/platform_options.h"
#include "platform/profile_store.h"
#include "platform/random.h"
#include "platform/scene_graph.h"
#include "platform/scene_loader.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/string_tables.h"
#include "platform/text_service.h"
#include "platform/time_scale.h"
#include "platform/timers.h"
#include "platform/touch_state.h"
#include "platform/tracks.h"
#include "platform/transporter.h"
#include "platform/video_player.h"

namespace platform {

class Platform {
 public:
  static constexpr double kTick = 1.0 / 60.0;

  explicit Platform(PlatformOptions options);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  const PlatformOptions& Options() const { return options_; }
  const std::filesystem::path& AssetsRoot() const { return options_.assets_root; }

  Log& log() { return log_; }
  Lifetime& lifetime() { return lifetime_; }
  Invoker& invoker() { return invoker_; }
  SceneGraph& scene() { return scene_; }
  InputSystem& input() { return input_; }
  Injector& injector() { return injector_; }
  TrackPlayer& tracks() { return tracks_; }
  AnimPlayer& anims() { return anims_; }
  ParticlePlayer& particles() { return particles_; }
  VideoPlayer& videos() { return videos_; }
  Timers& timers() { return timers_; }
  Transporter& transporter() { return transporter_; }
  MessageBus& bus() { return bus_; }
  ModuleRegistry& modules() { return modules_; }
  LevelSwitcher& levels() { return levels_; }
  ActionRegistry& actions() { return actions_; }
  SceneLoader& loader() { return loader_; }
  ProfileStore& profiles() { return profiles_; }
  SettingsStore& settings() { return settings_; }
  StringTables& strings() { return strings_; }
  Config& config() { return config_; }
  TextService& text() { return text_; }
  SoundSystem& sound() { return sound_; }
  Cursors& cursors() { return cursors_; }
  DeviceInfo& device() { return device_; }
  NativeBridge& bridge() { return bridge_; }
  TouchState& touch() { return touch_; }
  Random& random() { return random_; }
  TimeScale& time_scale() { return time_scale_; }
  FrameStats& frame_stats() { return frame_stats_; }

  // --- time ----------------------------------------------------------------
  // Runs as many whole ticks as the accumulated time allows.
  void Advance(double seconds);
  void Tick();
  double Now() const { return static_cast<double>(ticks_) * kTick; }
  std::uint64_t TickCount() const { return ticks_; }
  // Nothing is waiting to happen: no timer, track, animation, video or
  // flight runs and no level switch is pending.
  bool Idle() const;
  // Something that will end moves now: an animation, video or flight that
  // is not looped and not in a still subtree, or a level switch is due.
  bool Animating() const;
  // Ticks until Idle(), for at most max_seconds; answers whether it got there.
  bool RunUntilIdle(double max_seconds = 120.0);

  // --- callbacks and worlds ------------------------------------------------
  // Runs fn as an outermost callback: a level switch it asks for happens
  // right after it returns.
  void Dispatch(const std::function<void()>& fn);
  bool Launch(std::string_view framework_path);

  // --- injected input, each an outermost callback --------------------------
  bool Click(std::string_view object);
  void Click(double x, double y);
  bool Drag(std::string_view from, std::string_view to);
  void MouseMove(double x, double y);
  void MouseDown(double x, double y);
  void MouseUp(double x, double y);
  void Key(int code, KeyModifiers mods = {});
  void Type(std::string_view text);

  // --- screen, pause, quit ---------------------------------------------------
  // Changes the screen mode; the notice tells the game what really changed.
  void SetFullscreen(bool on);
  void SetWidescreen(bool on);
  void PauseLevel();
  void ResumeLevel();
  // Asks the presenter to free the resources no object uses any more.
  void ReleaseUnused();
  // The application is closing: sends the closing notice, ends the world and
  // saves what changed since the last save (a record this run never loaded is
  // never written).
  void Close();

 private:
  void WireServices();
  void WireNativeSide();
  void ApplySettings();
  void EndWorld();
  void SendScreenModeNotice(const Value& payload);
  // Where the application root stands for the screen mode before the game
  // adjusts it: the field centred in a full-screen wide layout, else at the
  // layout's origin (a window's wide layout is the game's to place).
  void PlaceApplicationRoot();
  // A mode that changed is applied as a full-screen engine does: the root
  // placed anew, the notice, then the textures-and-size notice so that every
  // HUD widget takes its place for the new width.
  void AnnounceScreenMode(bool changed, const Value& payload);

  PlatformOptions options_;
  Log log_;
  Lifetime lifetime_;
  Invoker invoker_;
  SceneGraph scene_;
  SettingsStore settings_;
  ProfileStore profiles_;
  StringTables strings_;
  Config config_;
  TextService text_;
  SoundSystem sound_;
  Cursors cursors_;
  DeviceInfo device_;
  NativeBridge bridge_;
  TouchState touch_;
  Random random_;
  TimeScale time_scale_;
  FrameStats frame_stats_{1.0 / kTick};
  MessageBus bus_;
  ModuleRegistry modules_;
  LevelSwitcher levels_;
  ActionRegistry actions_;
  SceneLoader loader_;
  TrackPlayer tracks_;
  AnimPlayer anims_;
  ParticlePlayer particles_;
  VideoPlayer videos_;
  Timers timers_;
  Transporter transporter_;
  InputSystem input_;
  Injector injector_;
  double pending_time_ = 0.0;
  std::uint64_t ticks_ = 0;
  int dispatch_depth_ = 0;
};

}  // namespace platform
