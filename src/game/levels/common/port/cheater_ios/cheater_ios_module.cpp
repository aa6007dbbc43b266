/*
 * Runs the phone cheat panel by turning button taps into console command lines. `Init` builds the
 * executor, lists, log window and frame-rate part, then binds the buttons; `Destroy` takes them
 * down in reverse. A tap on an action button goes through `Cheater`, which finds the action in the
 * fixed table or the loaded jumps, and on to `RunCommand`, which parses the line and dispatches it
 * by name. The highlight, example and frame-rate buttons call their methods directly. Whether the
 * panel is open is read from the scene itself, not from a flag.
 */
#include "game/levels/common/port/cheater_ios/cheater_ios_module.h"

#ifdef HOG_CHEATS

#include <array>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "game/interface/int_button_hint_impl/button_hint_look.h"
#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/port/cheater_ios/ios_fps.h"
#include "game/levels/common/port/cheater_ios/ios_lists.h"
#include "game/levels/common/port/cheater_ios/ios_log_window.h"
#include "game/levels/common/port/cheater_ios/ios_scene.h"
#include "game/shared/cheater/console_commands.h"
#include "game/shared/cheater/debug_switches.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/tracks.h"

namespace game {

using platform::Num;

namespace {

// The action buttons besides the chapter jumps: the action's name, the
// button it blinks ("" for none) and the console command it runs, before the
// tap block and the blink when it is an immediate step.
struct ActionRow {
  std::string_view dir;
  std::string_view button;
  std::string_view command;
  bool immediate = false;
};
// The first word of each command must match a name in the dispatch table of `RunCommand`. Rows
// with an empty button get no tap handler and are reached only by calling `Cheater` with their
// name.
constexpr std::array<ActionRow, 8> kActions = {{
    {"next", "wnd_dialog_cheater_next", "ProgressStep"},
    {"hint", "wnd_dialog_cheater_hint", "HintReady"},
    {"visible", "spr_dialog_cheater_visible", "TogglePanel"},
    {"rooms", "wnd_dialog_cheater_rooms", "ShowRooms"},
    {"progress", "wnd_dialog_cheater_progress", "ShowProgress"},
    {"finish", "wnd_dialog_cheater_finish", "FinishGame", true},
    {"drag1", "", "NativeDrag 1", true},
    {"drag0", "", "NativeDrag 0", true},
}};

// Greyed while a menu room is on screen.
constexpr std::array<std::string_view, 4> kPlayButtons = {
    "wnd_dialog_cheater_hint", "wnd_dialog_cheater_next", "wnd_dialog_cheater_rooms",
    "wnd_dialog_cheater_progress"};
constexpr std::array<std::string_view, 4> kMenuRooms = {"rm_menu", "rm_sequel", "rm_extra",
                                                        "rm_intro"};

constexpr double kTapBlock = 0.1;

// The result points into the constant table, so it stays valid for good; null means the name is
// not a fixed action.
const ActionRow* FindAction(std::string_view dir) {
  for (const ActionRow& row : kActions)
    if (row.dir == dir) return &row;
  return nullptr;
}

}  // namespace

CheaterIosModule::CheaterIosModule() : PortModule(std::string(kName)) {}
CheaterIosModule::~CheaterIosModule() = default;

ContentDeclaration CheaterIosModule::DeclaredContent() const {
  return {.objects = DeclaredNames({kRoot,
                                    kButtons,
                                    kExample,
                                    kHighlight,
                                    kHighlightText,
                                    kRoomText,
                                    kSubText,
                                    kProgText,
                                    kLevelText,
                                    IosLists::kWindow,
                                    IosLists::kFull,
                                    IosLists::kScroll,
                                    IosLists::kThumb,
                                    IosLists::kKeyboard,
                                    IosLists::kFilter,
                                    IosLists::kInfo,
                                    IosLogWindow::kWindow,
                                    IosLogWindow::kText,
                                    IosLogWindow::kButton,
                                    IosLogWindow::kThumb,
                                    IosLogWindow::kAnchor,
                                    IosFps::kGroup,
                                    IosFps::kBack,
                                    IosFps::kValue,
                                    IosFps::kTimer,
                                    IosFps::kCaption,
                                    IosFps::kButton})};
}

// Guards the tap entry points. Handlers sit in the scene and can outlast the parts they need,
// because `Destroy` resets those parts without unbinding the buttons.
bool CheaterIosModule::Usable() {
  return Bound() && IsCheatBuild(world().platform()) && lists_ && log_ && fps_;
}

void CheaterIosModule::Init() {
  if (!IsCheatBuild(world().platform())) return;
  // Order matters: the executor is built on `*progress_state_` and the lists on `*progress_`, so
  // each must exist before the next is made.
  progress_state_ = std::make_unique<ConsoleState>();
  progress_ = std::make_unique<ProgressExecutor>(
      world(), *progress_state_, ProgressExecutor::Setup{.effect = kPhonePanelEffect});
  lists_ = std::make_unique<IosLists>(world(), *progress_);
  log_ = std::make_unique<IosLogWindow>(world());
  fps_ = std::make_unique<IosFps>(world());
  highlight_ = false;
  // Loaded before `BindButtons`, which walks this list. An empty list simply means that no jump
  // buttons are bound.
  jumps_ = LoadChapterJumps(world().platform().loader(), world().log(),
                            world().platform().AssetsRoot());
  platform::SceneGraph& scene = world().platform().scene();
  // Without the root window nothing is bound, though the parts built above remain until `Destroy`.
  if (!scene.Exists(kRoot)) {
    world().log().Write("cheater_ios Init: no wnd_dialog_cheater");
    return;
  }
  scene.Attach(kRoot, platform::roots::kInterface);
  scene.SetNum(kRoot, Num::pos_x, 0);
  scene.SetNum(kRoot, Num::pos_y, 0);
  scene.SetNum(kRoot, Num::input, 1);
  scene.SetNum(kRoot, Num::alp, 1);
  // The panel starts closed; this also sets the alpha that `ButtonsOpen` reads, so the first
  // toggle opens it.
  ShowButtons(false);
  ios_scene::Show(world(), IosLists::kWindow, false);
  BindButtons();
}

void CheaterIosModule::Destroy() {
  // The scene data stays with the world: a new panel in it binds the same
  // objects again. The log tap ends with its window; the rows, whose taps
  // reach this panel's lists, go with them.
  if (!Bound()) return;
  platform::SceneGraph& scene = world().platform().scene();
  // The list goes first, while the objects its row handlers call into are still alive.
  if (scene.Exists(IosLists::kList)) scene.Delete(IosLists::kList);
  if (fps_ && scene.Exists(IosFps::kTimer)) world().platform().timers().Stop(IosFps::kTimer);
  // Teardown runs opposite to `Init`: the lists were given the executor and the executor was given
  // the state, so users go before what they use.
  fps_.reset();
  log_.reset();
  lists_.reset();
  progress_.reset();
  progress_state_.reset();
}

void CheaterIosModule::BindButtons() {
  for (const ActionRow& row : kActions) {
    if (row.button.empty()) continue;
    const std::string dir(row.dir);
    // The handler captures its own copy of the action name, so it does not depend on the table row
    // or on `jumps_` staying in place.
    ios_scene::OnDown(world(), row.button, [this, dir] { Cheater(dir); });
  }
  for (const ChapterJumpButton& jump : jumps_) {
    const std::string dir = jump.action;
    ios_scene::OnDown(world(), jump.button, [this, dir] { Cheater(dir); });
  }
  ios_scene::OnDown(world(), kExample, [this] { ExampleFunction(); });
  ios_scene::OnDown(world(), kHighlight, [this] { Highlight(); });
  ios_scene::OnDown(world(), IosFps::kButton, [this] { FpsChange(); });
  lists_->Bind();
  log_->Bind();
}

bool CheaterIosModule::ButtonsOpen() {
  // Alpha doubles as the open flag. `ShowButtons` writes 1 or 0, and the 0.5 threshold separates
  // the two without an exact comparison.
  return Bound() && world().platform().scene().GetNum(kButtons, Num::alp) > 0.5;
}

void CheaterIosModule::Blink(std::string_view button) {
  if (button.empty() || !world().platform().scene().Exists(button)) return;
  using platform::TrackPlayer;
  // Alpha dips from 1 to 0.5 at 0.2 seconds and is back at 1 at 0.4, so the button ends fully
  // opaque. The track does not loop.
  world().platform().tracks().Play(
      button, platform::TrackTarget::Of(Num::alp),
      {TrackPlayer::Key{0, 0, {1}}, TrackPlayer::Key{0.2, 0, {0.5}}, TrackPlayer::Key{0.4, 0, {1}}},
      false);
}

std::optional<CheaterIosModule::PanelAction> CheaterIosModule::ActionOf(
    std::string_view dir) const {
  // Fixed actions are searched first, so a jump with the same name as one of them would be
  // shadowed. A jump with key 112 becomes the line "ChapterJump 112" and is not immediate.
  if (const ActionRow* row = FindAction(dir))
    return PanelAction{std::string(row->button), std::string(row->command), row->immediate};
  for (const ChapterJumpButton& jump : jumps_)
    if (jump.action == dir)
      return PanelAction{jump.button, fmt::format("ChapterJump {}", jump.key)};
  return std::nullopt;
}

void CheaterIosModule::Cheater(const std::string& dir) {
  if (!Usable()) return;
  const std::optional<PanelAction> row = ActionOf(dir);
  if (!row) {
    world().log().Write(fmt::format("cheater_ios: unknown action '{}'", platform::ForTrace(dir)));
    return;
  }
  // An immediate command runs before the tap block and the blink, the others after them. So
  // "finish" marks the game won and then blinks, while "next" blocks taps for 0.1 seconds, blinks
  // and then steps. Exactly one of the two `RunCommand` calls is made for each tap.
  if (row->immediate) RunCommand(row->command);
  world().hubs().port.TapDown(kTapBlock);
  Blink(row->button);
  if (!row->immediate) RunCommand(row->command);
}

// The line is read by the console's strict reader, with the panel's own
// commands; the panel runs them on its own executor.
void CheaterIosModule::RunCommand(std::string_view line) {
  // The progress and room names of this game, together with the panel's user kind, are what the
  // parser judges the line against.
  const CommandContext context{world().game().progress_names, world().game().room_names,
                               kPhonePanelUser};
  const ParsedCommand parsed = ParseConsoleLine(line, context);
  // A refused line is logged with the parser's reason and changes nothing.
  if (!parsed.command) {
    world().log().Write(fmt::format("cheater_ios: can't run '{}': {}", ConsoleTextForTrace(line),
                                    platform::ForTrace(parsed.why)));
    return;
  }
  const ConsoleCommand& c = *parsed.command;
  // The operations capture `c` by reference, which holds because `parsed` outlives the table and
  // the chosen operation runs before this call returns. A new command needs an entry here as well
  // as a row that issues it; the array size must be raised with it.
  const std::array<std::pair<std::string_view, std::function<void()>>, 8> ops = {{
      {"ProgressStep", [this] { progress_->Step(); }},
      {"HintReady", [this] { HintReady(); }},
      {"TogglePanel", [this] { ToggleButtons(); }},
      {"ChapterJump", [this, &c] { ChapterJump(std::stoi(c.args[0])); }},
      {"ShowRooms", [this] { ShowList(false); }},
      {"ShowProgress", [this] { ShowList(true); }},
      {"FinishGame", [this] { Finish(); }},
      {"NativeDrag", [this, &c] { Drag(c.args[0] == "1" ? 1 : 0); }},
  }};
  // At most one operation runs. A name that the parser accepts but this table lacks falls through
  // without effect.
  for (const auto& [name, op] : ops)
    if (name == c.name) return op();
}

void CheaterIosModule::Finish() {
  ProfileRecord& record = world().record();
  // Both progress sets are marked as won, whichever one is being played.
  for (const char* type : {"std", "ext"}) record.progress[type].common.gamewin = true;
}

void CheaterIosModule::Drag(int on) {
  world().platform().bridge().Call("setNativeDrag", platform::Value{{"enabled", on}});
}

void CheaterIosModule::HintReady() {
  world().hubs().interface.ButtonHintReload(0);
  // The hint button's look is a separate module that may not be loaded, hence the null test; the
  // reload to 0 above happens either way.
  if (auto* look = world().FindAs<ButtonHintLook>(ButtonHintLook::kName)) look->ChangeToStatic();
}

void CheaterIosModule::ShowList(bool progress) {
  // The lists stay shut while a menu is open; an unset flag counts as not being in a menu.
  if (world().hubs().cmn.is_inmenunow.value_or(false)) return;
  if (progress)
    lists_->ProgressUpdate();
  else
    lists_->RoomUpdate();
  // The rows are rebuilt before the window appears, so it opens on current data. The flag tells it
  // which of the two lists it is showing.
  lists_->ShowWindow(progress);
}

void CheaterIosModule::ChapterJump(int code) {
  platform::Platform& p = world().platform();
  // A jump needs a player to jump with. When no profile exists, one is added and selected before
  // the key is sent; an existing profile is left alone.
  if (p.profiles().GetCurrent().state == platform::ProfileStore::CurrentState::NoProfile) {
    p.profiles().Add(kCheaterProfile);
    world().hubs().common.ProfileSetIos(std::string(kCheaterProfile), true);
  }
  p.bus().Send(platform::notices::kCheatKey, {{"key", code}});
}

// Refreshes the readouts and hides the log in both directions, then branches on the state found in
// the scene. That state must be read before `ShowButtons` changes it.
void CheaterIosModule::ToggleButtons() {
  Readouts();
  log_->Hide();
  ios_scene::Text(world(), kHighlightText, highlight_ ? "h on" : "h off");
  if (ButtonsOpen()) {
    // The frame-rate part is told before the buttons vanish on closing, but after they appear on
    // opening.
    fps_->PanelClosing();
    ShowButtons(false);
    lists_->Close();
    return;
  }
  ShowButtons(true);
  fps_->PanelOpened();
  // Needed at each opening, as the room may have changed since the panel was last shown.
  GreyMenuButtons();
}

void CheaterIosModule::FpsChange() {
  if (Usable()) fps_->Change(ButtonsOpen());
}

// Hidden as well: a closed panel's buttons take no tap through its input.
void CheaterIosModule::ShowButtons(bool open) {
  for (Num n : {Num::alp, Num::input, Num::visible}) ios_scene::Set(world(), kButtons, n, open);
}

// In "rm_menu", for example, the play buttons get colour 0.5 and input 0. In a room outside the
// list they get 1.0 and input 1, which also undoes an earlier greying.
void CheaterIosModule::GreyMenuButtons() {
  const std::string room = world().hubs().common.GetCurrentRoom().value_or(std::string());
  bool menu = false;
  for (std::string_view r : kMenuRooms) menu = menu || room == r;
  for (std::string_view button : kPlayButtons) {
    const double c = menu ? 0.5 : 1.0;
    ios_scene::Colour(world(), button, {c, c, c});
    ios_scene::Set(world(), button, Num::input, menu ? 0 : 1);
  }
}

void CheaterIosModule::Readouts() {
  Hubs& hubs = world().hubs();
  ios_scene::Text(world(), kRoomText, hubs.common.GetCurrentRoom().value_or(std::string()));
  std::string sub = hubs.common.GetCurrentSubRoom().value_or(std::string());
  // With no subroom open, the readout falls back to the current inventory item view.
  // `GetCurrentInv` is a callable that may be unset, so it is tested before the call.
  if (sub.empty() && hubs.interface.GetCurrentInv) sub = hubs.interface.GetCurrentInv();
  ios_scene::Text(world(), kSubText, sub);
  // Written only when the first open event has a name and is confirmed open; otherwise the label
  // keeps its earlier text.
  if (const std::optional<std::string> next = progress_->FindFirstOpenName();
      next && progress_->IsOpen(*next))
    ios_scene::Text(world(), kProgText, *next);
  ProfileRecord& record = world().record();
  // Looked up with `find` so that a missing progress set is handled as an empty chapter name,
  // which then hides the label below.
  auto set = record.progress.find(record.currentprogress);
  const std::string chapter = set == record.progress.end() ? "" : set->second.common.chapter;
  ios_scene::Text(world(), kLevelText, chapter);
  ios_scene::Set(world(), kLevelText, Num::visible, chapter.empty() ? 0 : 1);
  fps_->Tick();
}

void CheaterIosModule::Highlight() {
  if (!Usable()) return;
  world().log().Write("cheater_ios: highlight");
  world().platform().bus().Send(platform::notices::kCheatKey, {{"key", 9}});
  // The panel keeps its own on/off mark, flipped at each tap and reset by `Init`; nothing is read
  // back from the receiver of the key.
  highlight_ = !highlight_;
  ios_scene::Text(world(), kHighlightText, highlight_ ? "h on" : "h off");
}

void CheaterIosModule::TestFunc() { world().log().Write("public.testFunc() is run"); }

void CheaterIosModule::ExampleFunction() {
  if (!Usable()) return;
  world().log().Write("cheater_ios: example list");
  DebugSwitches grabs(world());
  auto achievements = [this](bool skip_first) {
    auto* impl = world().FindAs<CommonImplModule>("common_impl");
    if (!impl) return;
    bool first = true;
    for (const AchievementRow& row : Achievements::kTable) {
      // `exchange` clears `first` on the first pass whatever `skip_first` says, so only the first
      // row can be skipped. With three rows, true gives rows two and three, and false gives all
      // three.
      if (std::exchange(first, false) && skip_first) continue;
      impl->progress_services().achievements().GiveAchiev(std::string(row.name));
    }
  };
  World& w = world();
  // These callbacks are kept by the list and run on later taps. Some hold `this`, which is why
  // `Destroy` removes the list object from the scene; the others hold the world by reference.
  lists_->ExampleUpdate({
      {"testFunc", [this] { TestFunc(); }},
      {"AndroidBack", [&w] { w.hubs().cmn.AndroidBackPressed(); }},
      {"getAllCollect", [&w] { DebugSwitches(w).GetAllCollectibles(false); }},
      {"getAllCollectWithoutFirst", [&w] { DebugSwitches(w).GetAllCollectibles(true); }},
      {"getAllAch", [achievements] { achievements(false); }},
      {"getAllAchWithoutFirst", [achievements] { achievements(true); }},
      {"getAllPuzzlesWithoutFirst", [&w] { DebugSwitches(w).GetAllPuzzles(true); }},
      {"getAllPuzzles", [&w] { DebugSwitches(w).GetAllPuzzles(false); }},
  });
}

void LoadCheaterIos(World& world) {
  platform::Platform& p = world.platform();
  const std::string& name = p.device().PlatformName();
  if (!IsCheatBuild(p) || (name != "ios" && name != "android")) return;
  // An earlier panel is shut down before the module is loaded again, so its timer, list and log
  // window do not linger beside the new ones.
  if (auto* old = world.FindAs<CheaterIosModule>(CheaterIosModule::kName)) old->Destroy();
  auto* panel = dynamic_cast<CheaterIosModule*>(world.LoadModule(CheaterIosModule::kPath));
  // A failed load or a module of another type gives null from the cast, and the game goes on
  // without a panel.
  if (panel) panel->Init();
}

}  // namespace game

#endif  // HOG_CHEATS
