/*
 * Brings up a menu world that is furnished as a room with one character, then lets tests start a
 * dialogue there and step through it. The constructor hands Furnish to the menu chapter as its
 * start hook, and the launch runs it, so layouts, widgets and record are in place before a test
 * acts. Start goes through the rules layer's own entry, not straight to the dialogue view. Tests
 * then read object numbers and texts, the log, or the platform's sound journal, which is separate
 * from the journal_ member.
 */
#pragma once
// A character dialogue on a fixture room: the game installed over its own
// widget layouts, a menu world whose start lays out the room "rm_library"
// with the portrait scene "dlg_library_martha" (speakers group, two poses,
// lip-sync videos 1 to 12, the attach object) and the character's figure,
// adds the input lock, the inventory, the hint button and the dialogue view,
// and puts the room on screen in chapter 1.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_install.h"
#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/framework/framework_rig.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class DialogueRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;
  static constexpr std::string_view kRoom = "rm_library";
  static constexpr std::string_view kPortrait = "dlg_library_martha";
  static constexpr std::string_view kFigure = "obj_library_martha";
  static constexpr std::string_view kInput = "obj_int_dialog_character_input";
  static constexpr std::string_view kSkip = "obj_int_dialog_character_skip";
  static constexpr std::string_view kTextBox = "obj_int_dialog_character";
  static constexpr std::string_view kPanel = "grd_int_dialog_character_choise";

  explicit DialogueRig(platform::DeviceProfile device = {}) {
    platform_ = FurnishedMenuPlatform(
        dir_, std::move(device), journal_,
        [this](game::World& w, const std::optional<std::string>&) { Furnish(w); });
    // This also clears the sound journal, so the first TakeJournal holds nothing from the launch.
    LaunchSettled(*platform_);
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::CommonImplModule& rules() { return *world().FindAs<game::CommonImplModule>("common_impl"); }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  // The extra half tick puts the end of the wait between two ticks. A wait of a whole number of
  // ticks then doesn't depend on how the floating-point sum rounds at the last one.
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n); }
  bool Click(std::string_view object) { return platform_->Click(object); }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }

  void Start(game::PhraseList phrases, std::function<void()> end = {},
             std::optional<std::string> location = std::string(kFigure)) {
    // The callback refers to this call's parameters and moves from them, so it relies on Dispatch
    // running it once, before Start returns. Passing nullopt as location overrides the default
    // figure.
    Run([&] {
      hubs().common_impl.DialogCharacterStart({.object = "martha",
                                               .phrases = std::move(phrases),
                                               .func_end = std::move(end),
                                               .location = std::move(location)});
    });
  }
  // Phrase 1 is on and the view takes clicks.
  void StartAndSettle(game::PhraseList phrases, std::function<void()> end = {}) {
    Start(std::move(phrases), std::move(end));
    Wait(0.7);
  }

  // The journal lines since the last call that begin with the prefix.
  std::vector<std::string> TakeJournal(std::string_view prefix = "") {
    std::vector<std::string> lines;
    for (const std::string& line : platform_->sound().Journal())
      if (line.starts_with(prefix)) lines.push_back(line);
    // Clears the whole journal, not just the lines returned. With "play a" and "stop a" waiting,
    // TakeJournal("play") returns the first and the second is gone for the next call; take
    // everything with the empty prefix when both matter.
    platform_->sound().ClearJournal();
    return lines;
  }
  std::string Text(std::string_view object) {
    const platform::Value v = scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  bool Locked() { return Num("obj_int_lock", platform::Num::input) != 0.0; }

 private:
  void Furnish(game::World& w) {
    const std::filesystem::path fixtures = std::filesystem::path(HOG_TEST_FIXTURES) / "dialogue";
    platform::Platform& p = w.platform();
    p.loader().LoadFile(fixtures / "rm_library" / "scene.json", platform::roots::kLevel);
    // The portrait scene goes under the storage root, apart from the room, which is loaded under
    // the level root.
    p.loader().LoadFile(fixtures / "dlg_library_martha" / "scene.json", platform::roots::kStorage);
    game::Interface& hud = w.hubs().interface;
    hud.LockAdd();
    hud.WidgetAdd(game::InterfaceWidget_Inventory, {.z = 14});
    hud.WidgetAdd(game::InterfaceWidget_BtnHint, {.z = 15});
    hud.WidgetAdd(game::InterfaceWidget_DialogCharacter, {.z = 26});
    game::ProfileRecord& record = w.record();
    record.currentprogress = "std";
    // The running chapter module is still the menu's; it is the record that says level1. Both
    // fields are set before the room switch, so code run by the switch already finds them.
    record.progress["std"].common.chapter = "level1";
    if (auto* rooms = w.FindAs<game::RoomModule>(game::RoomModule::kName))
      rooms->Switch(std::string(kRoom));
  }

  TempDir dir_;
  Journal journal_;
  // Must stay below journal_ and dir_: members are destroyed in reverse order, and the menu
  // chapter holds a reference to the journal.
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
