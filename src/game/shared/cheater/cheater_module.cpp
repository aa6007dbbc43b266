#include "game/shared/cheater/cheater_module.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "game/shared/cheater/bot_link.h"
#include "game/shared/cheater/cheat_panel.h"
#include "game/shared/cheater/checkbox_menu.h"
#include "game/shared/cheater/console_commands.h"
#include "game/shared/cheater/debug_switches.h"
#include "game/shared/cheater/fps_readout.h"
#include "game/shared/cheater/hot_keys.h"
#include "game/shared/cheater/list_records.h"
#include "game/shared/cheater/onscreen_keyboard.h"
#include "game/shared/cheater/place_progress.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/cheater/progress_list.h"
#include "game/shared/cheater/review_mode.h"
#include "game/shared/cheater/room_list.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/common/developer_jump.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"

namespace game {

using platform::Num;

namespace {

constexpr double kPanelDepth = 13.0;

}  // namespace

CheaterModule::CheaterModule() : DeveloperConsole(std::string(kName)) {}
CheaterModule::~CheaterModule() = default;

void CheaterModule::BuildParts() {
  state_ = ConsoleState{};
  executor_ = std::make_unique<ProgressExecutor>(
      world(), state_,
      ProgressExecutor::Setup{
          .effect = kConsoleEffect,
          .hooks = {.toggle_progress_list = [this] { panel_->ButtonDown("progress"); },
                    .restart_level = [this] { RestartCurrentLevel(); }}});
  place_ = std::make_unique<PlaceProgress>(world(), state_, *executor_);
  switches_ = std::make_unique<DebugSwitches>(world());
  panel_ = std::make_unique<CheatPanel>(*this);
  menu_ = std::make_unique<CheckboxMenu>(*this);
  keys_ = std::make_unique<HotKeys>(*this);
  records_ = std::make_unique<ListRecords>(*this);
  progress_list_ = std::make_unique<ProgressList>(*this, *records_);
  room_list_ = std::make_unique<RoomList>(*this, *records_);
  keyboard_ = std::make_unique<OnscreenKeyboard>(*this);
  review_ = std::make_unique<ReviewMode>(*this);
}

void CheaterModule::PlacePanel() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kPanel) &&
      !scene.Create(platform::ObjectKind::Obj, kPanel, platform::roots::kOrigin))
    return;
  scene.Attach(kPanel, platform::roots::kOrigin);
  scene.SetNum(kPanel, Num::pos_z, kPanelDepth);
  for (Num n : {Num::visible, Num::active, Num::input}) scene.SetNum(kPanel, n, 0.0);
}

void CheaterModule::Init() {
  if (!IsCheatBuild(world().platform())) return;
  BuildParts();
  PlacePanel();
  panel_->InitButtons();
  review_->Init();
  keyboard_->Init();
  const auto* room = world().FindAs<RoomModule>(RoomModule::kName);
  state_.currentroom = room ? room->GetCurrent() : std::string();
  panel_->HeightChange();
  panel_->ControlButtons(true, true, true);
  panel_->ButDown();
  UpdateRoom(state_.currentroom);
  Subscribe();
  menu_->Init();
  bot_link::Init(world());
}

void CheaterModule::Subscribe() {
  platform::MessageBus& bus = world().platform().bus();
  subscriptions_[0] = bus.Subscribe(std::string(platform::notices::kAltF1),
                                    [this](const platform::Value&) { HandleAltF1(); });
  // The panel keeps its layout when the screen shape changes.
  subscriptions_[1] = bus.Subscribe(std::string(platform::notices::kTexturesReloaded),
                                    [](const platform::Value&) {});
  subscriptions_[2] = bus.Subscribe(std::string(platform::notices::kCheatKey),
                                    [this](const platform::Value& payload) {
                                      auto it = payload.find("key");
                                      if (it != payload.end() && it->is_number_integer())
                                        HotKey(it->get<int>());
                                    });
}

void CheaterModule::Destroy() {
  if (!Bound()) return;
  platform::Platform& platform = world().platform();
  if (review_) review_->Stop();
  for (std::string_view object :
       {kHub, kPanel, kReviewField, kSubroomTimer, fps_readout::kTimer, ReviewMode::kField})
    if (platform.scene().Exists(object)) platform.scene().Delete(object);
  for (platform::SubscriptionId& id : subscriptions_)
    if (id != platform::kNoSubscription) platform.bus().Unsubscribe(std::exchange(id, 0));
}

bool CheaterModule::SuperCheater(double width) {
  platform::Platform& platform = world().platform();
  if (!state_.super_cheater_width) {
    const platform::Object* object = platform.scene().Find(kSuperCheater);
    state_.super_cheater_width = object ? platform.scene().DrawnSize(*object).x : 0.0;
  }
  return IsCheatBuild(platform) && platform.device().EditorBuild() &&
         *state_.super_cheater_width == width;
}

bool CheaterModule::IsLdCheater() { return SuperCheater(kLdCheaterWidth); }
bool CheaterModule::IsSoundCheater() { return SuperCheater(kSoundCheaterWidth); }

void CheaterModule::SetLock(bool state) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kLockIndicator)) return;
  scene.SetNum(kLockIndicator, Num::color_r, state ? 1.0 : 0.0);
  scene.SetNum(kLockIndicator, Num::color_g, state ? 0.0 : 1.0);
  scene.SetNum(kLockIndicator, Num::color_b, 0.0);
}

void CheaterModule::ShowText(std::string_view object, const std::string& text) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::raw_text, 1.0);
  scene.SetParam(object, "text", text);
}

void CheaterModule::UpdateRoom(const std::optional<std::string>& room) {
  if (room) state_.currentroom = *room;
  ShowText(kRoomText, state_.currentroom);
  ShowText(kSubroomText, "");
}

void CheaterModule::StartUpdateSubroom(const std::string& zone) {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kPanel)) return;
  // Beside the panel, which stands still while it is hidden.
  if (!platform.scene().Exists(kSubroomTimer) &&
      !platform.timers().Create(kSubroomTimer, platform::roots::kOrigin))
    return;
  platform.timers().Start(kSubroomTimer, kSubroomDelay,
                          [this, zone] { ShowText(kSubroomText, zone); });
}

void CheaterModule::Step() {
  if (executor_ && IsCheatBuild(world().platform())) executor_->Step();
}

void CheaterModule::ProgressStep() { Step(); }

void CheaterModule::ProgressExecute(int first, int last) {
  if (executor_ && IsCheatBuild(world().platform())) executor_->Execute(first, last);
}

void CheaterModule::InsertFastExecuterFunc(const std::string& event) {
  if (executor_ && IsCheatBuild(world().platform())) executor_->InsertFast(event);
}

void CheaterModule::AddInGameDoneOrder(const std::string& event) {
  state_.in_game_done_order.push_back(event);
}

void CheaterModule::HotKey(int code) {
  if (!keys_ || !review_ || !IsCheatBuild(world().platform())) return;
  if (!review_->On()) keys_->Press(code, IsLdCheater());
  keys_->ReviewKey(code);
}

void CheaterModule::GotoRoom(const std::string& module) {
  world().hubs().common.GotoRoom(module, {.fade = true});
}

void CheaterModule::RestartCurrentLevel() {
  const ProgressSet* set = executor_ ? executor_->CurrentSet() : nullptr;
  if (!set) {
    world().log().Write("cheater.RestartCurrentLevel: no current progress; skipped");
    return;
  }
  if (!AllowJump(world(), set->common.chapter)) return;
  world().hubs().common.LevelSwitch(set->common.chapter, std::nullopt);
}

// Opposite of the HUD's input, so a HUD without input comes back shown.
void CheaterModule::InterfaceSetVisible() {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string& hud = world().hubs().interface.hud_object;
  if (!scene.Exists(hud)) return;
  const double on = scene.GetNum(hud, Num::input) > 0 ? 0.0 : 1.0;
  scene.SetNum(hud, Num::input, on);
  scene.SetNum(hud, Num::visible, on);
}

void CheaterModule::HandleAltF1() {
  if (!IsCheatBuild(world().platform())) return;
  state_.on_screen = !state_.on_screen;
  platform::SceneGraph& scene = world().platform().scene();
  for (Num n : {Num::visible, Num::active, Num::input})
    scene.SetNum(kPanel, n, state_.on_screen ? 1.0 : 0.0);
}

void CheaterModule::BotTryStartStop() { bot_link::TryStartStop(world()); }

void CheaterModule::ShowSection(std::string_view section) {
  if (section == "progress") progress_list_->Show();
  if (section == "room") room_list_->Show();
  if (section == "execute") world().log().Write("ShowConsole");
}

void CheaterModule::ProgressCheckDown() {
  if (progress_list_) progress_list_->CheckDown();
}

void CheaterModule::MoveList(std::string_view side, std::string_view type) {
  if (!records_) return;
  int& shift = type == "room" ? state_.column.room : state_.column.progress;
  shift = std::max(0, shift + (side == "right" ? 1 : -1));
  if (type == "room")
    room_list_->Show(shift);
  else
    progress_list_->Show(shift);
  platform::SceneGraph& scene = world().platform().scene();
  const std::string hub = ListRecords::HubName(type);
  if (scene.Exists(hub)) scene.SetNum(hub, Num::pos_x, -ConsoleState::kRecordWidth * shift);
  records_->DetachColumn(type, side);
  records_->SetArrow("left", type, shift != 0);
}

bool CheaterModule::CallSwitch(std::string_view name) {
  if (!switches_ || !IsCheatBuild(world().platform())) return false;
  DebugSwitches& s = *switches_;
  const std::map<std::string_view, std::function<void()>> table = {
      {"RestartCurrentLevel", [this] { RestartCurrentLevel(); }},
      {"InterfaceSetVisible", [this] { InterfaceSetVisible(); }},
      {"SkipVideo", [this] { panel_->SkipVideo(); }},
      {"SkipDialogCharacter", [this] { panel_->SkipDialogCharacter(); }},
      {"SoundOnOff", [this] { panel_->SoundOnOff(); }},
      {"ChangeMode", [this] { panel_->ChangeMode(); }},
      {"BotTryStartStop", [this] { BotTryStartStop(); }},
      {"TimeWarp", [&s] { s.ToggleTimeScale(DebugSwitches::kWarpFactor); }},
      {"TimeSlow", [&s] { s.ToggleTimeScale(DebugSwitches::kSlowFactor); }},
      {"ChangeFontForScreenObjs", [&s] { s.ChangeFontForScreenObjs(); }},
      {"DisableFX_ALL", [&s] { s.DisableFx(true); }},
      {"DisableFX_GFX_ONLY", [&s] { s.DisableFx(false); }},
      {"Get_all_collectibles", [&s] { s.GetAllCollectibles(); }},
      {"Get_all_collectibles2", [&s] { s.GetAllPuzzles(); }},
      {"ShowAllObjectsWithFonts", [&s] { s.ShowAllObjectsWithFonts(); }},
      {"Show_count_ho_without_hint", [&s] { s.ShowWinCount("ho"); }},
      {"Show_count_mg_without_skip", [&s] { s.ShowWinCount("mg"); }},
      {"FPS_lower", [&s] { s.FpsLower(); }},
  };
  auto it = table.find(name);
  if (it == table.end() && keys_ && keys_->RunCommand(name)) return true;
  if (it == table.end()) {
    world().log().Write(fmt::format("cheater: '{}' is not available in this build", name));
    return false;
  }
  it->second();
  return true;
}

bool CheaterModule::RunConsoleLine(const std::string& line) {
  if (!executor_ || !IsCheatBuild(world().platform())) return false;
  const CommandContext context{world().game().progress_names, world().game().room_names};
  const ParsedCommand parsed = ParseConsoleLine(line, context);
  if (!parsed.command) {
    world().log().Write(ConsoleRefusalLine(line, parsed.why));
    return false;
  }
  const ConsoleCommand& c = *parsed.command;
  if (c.name == "Step" || c.name == "ProgressStep") {
    ProgressStep();
  } else if (c.name == "ProgressExecute") {
    ProgressExecute(std::stoi(c.args[0]), std::stoi(c.args[1]));
  } else if (c.name == "InsertFastExecuterFunc") {
    InsertFastExecuterFunc(c.args[0]);
  } else if (c.name == "AddInGameDoneOrder") {
    AddInGameDoneOrder(c.args[0]);
  } else if (c.name == "GotoRoom") {
    GotoRoom(c.args[0]);
  } else {
    return CallSwitch(c.name);
  }
  return true;
}

}  // namespace game

#endif  // HOG_CHEATS
