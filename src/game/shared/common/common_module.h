#pragma once
// The framework module `common`, the entry of every module world: Start
// rebuilds the world in a fixed order and enters the chapter or the menu;
// LevelSwitch leaves for another one. Its parts (event bus, screen geometry,
// trace, cursor registration, F-key table, profiles) are held here and
// published on the hubs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/common/chapter_load.h"
#include "game/shared/common/cheater_keys.h"
#include "game/shared/common/cursor_registry.h"
#include "game/shared/common/dialogs/dialog_windows.h"
#include "game/shared/common/event_bus.h"
#include "game/shared/common/message_routing.h"
#include "game/shared/common/navigation.h"
#include "game/shared/common/profiles.h"
#include "game/shared/common/screen_geometry.h"
#include "game/shared/common/trace.h"
#include "game/shared/game_module.h"
#include "game/shared/hubs/apply_options.h"
#include "platform/start_trigger.h"

namespace game {

// The frame-rate check record.
struct FpsCheckRecord {
  bool is_checkdone = false;
  double time = 1.0;  // seconds
};

// The menu record: the menu world's start parameter, absent at launch.
struct MenuRecord {
  std::optional<std::string> is_fromgame;
};

class CommonModule : public GameModule {
 public:
  static constexpr std::string_view kName = "common";
  static constexpr std::string_view kTimerRoot = "cmn_timers";
  static constexpr std::string_view kStringTables[] = {"assets/strings", "assets/strings_ce"};
  static constexpr std::string_view kProjectNameText = "window_title_ce";

  CommonModule();
  ~CommonModule() override;
  // The dialog windows, the project name and the message boxes' texts.
  ContentDeclaration DeclaredContent() const override;

  void Start(const std::optional<std::string>& point, const std::optional<std::string>& param);
  // Asks for the switch; the old world goes on until the callback returns.
  void LevelSwitch(const std::string& level, const std::optional<std::string>& param);
  void ProjectSet();

  bool ApplyObj(const std::string& objname, const std::string& toobjname,
                const ApplyOptions& options) const;

  EventBus& bus() { return parts_->bus; }
  Trace& trace() { return parts_->trace; }
  ScreenGeometry& screen() { return parts_->screen; }
  CheaterKeys& cheater_keys() { return parts_->cheater_keys; }
  CursorRegistry& cursor_registry() { return parts_->cursors; }
  Profiles& profiles() { return parts_->profiles; }
  Navigation& navigation() { return parts_->navigation; }
  ChapterLoad& chapter_load() { return parts_->chapter_load; }
  MessageRouting& routing() { return parts_->routing; }
  DialogWindows& dialogs() { return parts_->dialogs; }
  MenuRecord& menu() { return parts_->menu; }
  FpsCheckRecord& fps_check() { return parts_->fps_check; }
  bool IsEnabledShowWindow() const { return parts_->is_enabled_show_window; }
  void SetEnabledShowWindow(bool on) { parts_->is_enabled_show_window = on; }

 protected:
  void Loaded() override;

 private:
  // The per-start state, made afresh whenever the module is loaded.
  struct Parts {
    Parts(World& world, std::function<void()> cheater_reset);
    Trace trace;
    EventBus bus;
    ScreenGeometry screen;
    CheaterKeys cheater_keys;
    CursorRegistry cursors;
    Profiles profiles;
    Navigation navigation;
    ChapterLoad chapter_load;
    MessageRouting routing;
    DialogWindows dialogs;
    FpsCheckRecord fps_check;
    MenuRecord menu;
    bool is_enabled_show_window = false;
  };

  void Init();
  void InitEvents();
  void SubscribeEvents();
  void LoadAndInit(std::string_view path);
  void InitLoaded(GameModule* module);
  void CreateTimerRoot();
  void EnterChapter(std::string point, const std::optional<std::string>& param);
  void LoadStringTables();
  void DestroyHudWidgets();
  // Where the next world starts: the menu's main room when `level` names no
  // chapter or `param` cannot be carried.
  platform::StartTrigger SwitchStart(const std::string& level,
                                     const std::optional<std::string>& param) const;
  void ProjectVersion(const ProjectRecord& project);
  void CheaterReset();

  // Hub entries (common_publish.cpp).
  void PublishCommon();
  void PublishCmnBus();
  void PublishCmnScreen();

  std::unique_ptr<Parts> parts_;
};

}  // namespace game
