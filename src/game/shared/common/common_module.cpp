/*
 * Builds the module world, enters a chapter in it and asks the platform for the next world when
 * the chapter is left. Loaded has to come first: it creates parts_ and fills the common hub, which
 * the other methods rely on. Start then runs Init, which resets cmn and prg, brings up the service
 * modules and publishes the cmn entries, and EnterChapter hands control to the chapter module.
 * LevelSwitch enters nothing itself; it closes the HUD widgets and sends the platform a
 * StartTrigger for the new world.
 */
#include "game/shared/common/common_module.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "game/shared/common/chapter_refusal.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/common/dialogs/message_box.h"
#include "game/shared/common/drop_guard.h"
#include "game/shared/common/message_ids.h"
#include "game/shared/common/open_note.h"
#include "game/shared/module_paths.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/start_trigger.h"
#include "platform/trace_text.h"

#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/hubs.h"
#endif

namespace game {

namespace {

constexpr std::string_view kMenu = "menu";
constexpr std::string_view kPauseWidget = "int_pause";
constexpr std::size_t kBannerWidth = 92;

// Make returns an optional, and the dereference counts on this fixed pair being accepted; a change
// to either word has to keep that true.
platform::StartTrigger MenuGameStart() {
  return *platform::StartTrigger::Make(std::string(kMenu), std::string("game"));
}

// Gives an empty string while no RoomModule is loaded. The event bus gets this as a callback, so
// it sees the room current at the time of asking, not the one at construction.
std::string CurrentRoomOf(const World& world) {
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

}  // namespace

// Members are built in the order the struct declares them, not the order written here. Screen
// needs trace, and chapter_load needs navigation and cheater_keys, so those have to stay declared
// earlier.
CommonModule::Parts::Parts(World& world, std::function<void()> cheater_reset)
    : trace(world.platform()),
      bus(
          world.hubs().cmn, [&world] { return CurrentRoomOf(world); }, world.log()),
      screen(world.platform(), trace),
      cheater_keys(IsCheatBuild(world.platform())),
      cursors(world.platform()),
      profiles(world),
      navigation(world),
      chapter_load(world, navigation, cheater_keys, std::move(cheater_reset)),
      routing(world),
      dialogs(world) {}

CommonModule::CommonModule() : GameModule(std::string(kName)) {}

CommonModule::~CommonModule() = default;

ContentDeclaration CommonModule::DeclaredContent() const {
  ContentDeclaration declared{.objects = DialogWindows::WindowNames(),
                              .texts = MessageBox::FrameworkTexts()};
  // ProjectSet reads this text as the project's name.
  declared.texts.emplace_back(kProjectNameText);
  return declared;
}

void CommonModule::Loaded() {
  // Must precede PublishCommon and the dialogs' Publish, which both go through parts_.
  parts_ = std::make_unique<Parts>(world(), [this] { CheaterReset(); });
  // A starting value; LevelLoad later applies whatever mode the record holds after its load.
  world().record().gamemode = 1;
  PublishCommon();
  parts_->dialogs.Publish(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
}

void CommonModule::Start(const std::optional<std::string>& point,
                         const std::optional<std::string>& param) {
  // Only the launch comes without both; the platform keeps ids and routing
  // for the whole run.
  if (!point && !param) {
    InitEvents();
    SubscribeEvents();
    // The menu rooms' Init and the banner read texts before the late load.
    LoadStringTables();
  }
  // The service modules have to be up before the chapter is entered, since its loading looks up
  // the RoomModule to define rooms and switch on autosave.
  Init();
  EnterChapter(point.value_or(std::string(kMenu)), param);
  // Runs on every start, so a launch loads the tables twice, while a start with a point or a param
  // loads them only here.
  LoadStringTables();
}

void CommonModule::InitEvents() { parts_->routing.InitEvents(); }

void CommonModule::SubscribeEvents() { parts_->routing.SubscribeEvents(); }

void CommonModule::Init() {
  Hubs& hubs = world().hubs();
  // Assigning fresh structs drops everything the last start left in cmn and prg, including the
  // callable entries. The cmn entries therefore have to be published after this line; those on the
  // common hub are untouched.
  hubs.cmn = Cmn{};
  hubs.prg = Prg{};
  hubs.cmn.progress_types.assign(Profiles::kTypes.begin(), Profiles::kTypes.end());
  hubs.cmn.gamemode_types = {"casual", "advanced", "hardcore", "custom"};
  LoadAndInit(paths::kRoom);
  LoadAndInit(paths::kSubroom);
  LoadAndInit(paths::kInterface);
  // Both layers are loaded before either initialises: each may look the other up.
  GameModule* rules = world().LoadModule(paths::kCommonImpl);
  GameModule* toolkit = world().LoadModule(paths::kLdImpl);
  InitLoaded(rules);
  InitLoaded(toolkit);
  parts_->bus.Reset();
  // The service modules' Init has already run by now, so it cannot count on the cmn entries that
  // are assigned from here on.
  PublishCmnBus();
  parts_->navigation.PublishCmn(hubs.cmn);
  CreateTimerRoot();
  if (IsCheatEditorBuild(world().platform())) parts_->trace.EnableAll();
  parts_->is_enabled_show_window = true;
  world().platform().bridge().Call("portInterface", platform::Value{{"args", {"init"}}});
  PublishCmnScreen();
  parts_->screen.SetGameFieldSize();
  parts_->screen.SetScreenSize();
  parts_->screen.SetInterfaceScale();
  parts_->dialogs.Init();
}

void CommonModule::LoadAndInit(std::string_view path) { InitLoaded(world().LoadModule(path)); }

// Takes LoadModule's result as it is, null included. A module that is no ServiceModule stays
// loaded but uninitialised, with a trace line.
void CommonModule::InitLoaded(GameModule* module) {
  if (!module) return;  // the world traced it
  if (auto* service = dynamic_cast<ServiceModule*>(module))
    service->Init();
  else
    world().log().Write(fmt::format("common.Init: '{}' has no Init; skipped", module->Name()));
}

// A scene that already has the timer root keeps it, so its timers are not displaced by a second
// object.
void CommonModule::CreateTimerRoot() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kTimerRoot))
    scene.Create(platform::ObjectKind::Obj, kTimerRoot, platform::roots::kLevel);
}

void CommonModule::EnterChapter(std::string point, const std::optional<std::string>& param) {
  std::string path = fmt::sprintf(paths::kChapterFormat, point, point);
  if (!world().platform().modules().Exists(path)) {
    world().log().Write(fmt::format("common.Start: no chapter module '{}'", path));
    // The menu is itself the fallback; without this return the same missing path would be tried
    // again.
    if (point == kMenu) return;
    point = std::string(kMenu);
    path = fmt::sprintf(paths::kChapterFormat, point, point);
  }
  world().LoadModule(path);
  // Covers two failures at once: the module did not load, or it loaded but is not a ChapterModule.
  auto* chapter = world().FindAs<ChapterModule>(point);
  if (!chapter) {
    world().log().Write(
        fmt::format("common.Start: '{}' is no chapter module; the world has no chapter", point));
    return;
  }
  // After a fallback the menu receives the param that was meant for the missing chapter.
  chapter->Start(param);
}

// A table that fails to load costs only a trace line; the remaining ones are still tried.
void CommonModule::LoadStringTables() {
  platform::Platform& platform = world().platform();
  for (std::string_view table : kStringTables) {
    if (!platform.strings().LoadTable(platform.AssetsRoot(), table))
      world().log().Write(fmt::format("common.Start: string table '{}' not loaded", table));
  }
}

void CommonModule::LevelSwitch(const std::string& level, const std::optional<std::string>& param) {
  // The menu must be exempt. AskForProfileInstead and RefuseChapter both switch to it, and without
  // the exemption a world with no main menu and no current profile would bounce between this
  // method and AskForProfileInstead without end.
  if (level != kMenu && !HasCurrentProfile(world())) {
    AskForProfileInstead(world(), level);
    return;
  }
  platform::Platform& platform = world().platform();
  DestroyHudWidgets();
  platform::StartTrigger start = SwitchStart(level, param);
  // Also when the walk above has reached it: a second Destroy is harmless.
  if (auto* pause = world().FindAs<HudWidget>(kPauseWidget)) pause->Destroy();
  platform.bus().Send(platform::notices::kLoadingScreen, platform::Value{{"visible", true}});
  platform.levels().Request(
      {.framework_path = std::string(paths::kCommon), .start = std::move(start), .flag = 1});
}

// Scene children are matched to modules by name; a child without a HudWidget module of that name
// is left alone.
void CommonModule::DestroyHudWidgets() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(platform::roots::kHudLayer)) return;
  for (const std::string& child : scene.ChildNames(platform::roots::kHudLayer)) {
    if (auto* widget = world().FindAs<HudWidget>(child)) widget->Destroy();
  }
}

// The word test stands first in the condition, so a level that is no start word is never formatted
// into a module path. A bad level or param does not cancel the switch, it only turns it towards
// the menu.
platform::StartTrigger CommonModule::SwitchStart(const std::string& level,
                                                 const std::optional<std::string>& param) const {
  // Saved data names the chapter to continue; a name that is no chapter of
  // this game never becomes a switch.
  if (!platform::IsStartWord(level) ||
      !world().platform().modules().Exists(fmt::sprintf(paths::kChapterFormat, level, level))) {
    world().log().Write(fmt::format("common.LevelSwitch: '{}' names no chapter; going to the menu",
                                    platform::ForTrace(level)));
    return MenuGameStart();
  }
  std::optional<platform::StartTrigger> start = platform::StartTrigger::Make(level, param);
  if (!start) {
    world().log().Write(
        fmt::format("common.LevelSwitch: '{}' is no start parameter of '{}'; going to the menu",
                    platform::ForTrace(*param), platform::ForTrace(level)));
    return MenuGameStart();
  }
  return *std::move(start);
}

void CommonModule::ProjectSet() {
  platform::Platform& platform = world().platform();
  ProjectRecord project;
  project.name = platform.strings().Text(kProjectNameText);
  project.version = platform.config().ProjectVersion();
  parts_->profiles.SetProject(project);
  // The banner is written only when the menu record has no is_fromgame, which is the case at
  // launch.
  if (!parts_->menu.is_fromgame) ProjectVersion(project);
  CheaterReset();
}

void CommonModule::ProjectVersion(const ProjectRecord& project) {
  platform::Platform& platform = world().platform();
  // Gives "COLLECTORS CHEATER " in a cheat build and "COLLECTORS " otherwise; the trailing space
  // ends up before the closing bracket of the banner.
  std::string edition = "COLLECTORS ";
  if (IsCheatBuild(platform)) edition += "CHEATER ";
  const std::string stars(kBannerWidth, '*');
  platform.log().Write(stars);
  platform.log().Write(
      fmt::sprintf("Project < %s > version: %s ( %s).", project.name, project.version, edition));
  platform.log().Write(stars);
}

// Without HOG_CHEATS the body is empty, so callers need no condition of their own. With it, the
// run must also have been started as a cheat build.
void CommonModule::CheaterReset() {
#ifdef HOG_CHEATS
  if (!IsCheatBuild(world().platform())) return;
  // The old console is closed before the module is loaded again; on the first call there may be
  // none.
  if (auto* console = world().FindAs<CheaterModule>(CheaterModule::kName)) console->Destroy();
  if (auto* console = dynamic_cast<CheaterModule*>(world().LoadModule(paths::kCheater)))
    console->Init();
#endif
}

// Collects what is open or moving into a DropState and leaves the decision to the free function.
bool CommonModule::ApplyObj(const std::string& objname, const std::string& toobjname,
                            const ApplyOptions& options) const {
  const std::optional<bool>& check_inzz = options.in_zone;
  Hubs& hubs = world().hubs();
  DropState state;
  const auto* subroom = world().FindAs<SubroomModule>(SubroomModule::kName);
  state.zone_animating = subroom && subroom->IsAnim();
  state.note_open = NoteIsOpen(hubs);
  // A missing list and an empty one both mean that no zone is open.
  state.zone_open = hubs.cmn.list_zz && !hubs.cmn.list_zz->empty();
  // Compares an optional with false, which holds only if the caller passed false explicitly. When
  // in_zone is unset or true, the inventory is not asked and composite_open keeps its default.
  if (check_inzz == false) state.composite_open = !hubs.interface.GetCurrentInv().empty();
  // The qualifier is needed, because inside the class the plain name finds this member and hides
  // the free function.
  return game::ApplyObj(world().platform().scene(), state, objname, toobjname, check_inzz,
                        options.parent);
}

}  // namespace game
