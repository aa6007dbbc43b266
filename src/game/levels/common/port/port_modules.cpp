/*
 * Loads the port modules into a world and answers the port-window requests that drive them. A
 * request's first argument picks the branch: "init" loads the modules, while "loading" and
 * "dialog" look up their module in the world and pass the action on. Dialogs meant for the start
 * wait in a list shared by the host and a timer, and go out as ordinary requests once the timer
 * fires.
 */
#include "game/levels/common/port/port_modules.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/port/cheater_ios/cheater_ios_module.h"
#include "game/levels/common/port/port_dialog/port_dialog_module.h"
#include "game/levels/common/port/port_loading/port_loading_module.h"
#include "game/levels/common/port/port_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

// A missing or non-string argument reads as empty text, so a malformed request ends in the
// "unknown" traces instead of an exception.
std::string ArgText(const platform::Value& args, std::size_t i) {
  if (!args.is_array() || i >= args.size() || !args[i].is_string()) return {};
  return args[i].get<std::string>();
}

// The request's arguments: (kind, action, name), or the fields themselves.
const platform::Value& ArgsOf(const platform::Value& fields) {
  // The key is tested first because indexing a const json object with an absent key is undefined.
  // The result refers into `fields`, so it must not outlive it.
  return fields.is_object() && fields.contains("args") ? fields["args"] : fields;
}

void ShowLoading(World& world, const std::string& action) {
  auto* loading = world.FindAs<PortLoadingModule>(PortLoadingModule::kName);
  if (!loading) {
    world.log().Write("portInterface: no port_loading in this world");
    return;
  }
  if (action == "show")
    loading->Show();
  else if (action == "hide")
    loading->Hide();
  else
    world.log().Write(fmt::format("portInterface: unknown loading action '{}'", action));
}

void ShowDialog(World& world, const std::string& action, const std::string& name) {
  auto* dialogs = world.FindAs<PortDialogModule>(PortDialogModule::kName);
  if (!dialogs) {
    world.log().Write("portInterface: no port_dialog in this world");
    return;
  }
  if (action == "show")
    dialogs->Show(name);
  else
    world.log().Write(fmt::format("portInterface: unknown dialog action '{}'", action));
}

void AnswerPortWindow(World& world, const platform::Value& fields) {
  const platform::Value& args = ArgsOf(fields);
  const std::string kind = ArgText(args, 0);
  if (kind == "init")
    LoadPortModules(world);
  else if (kind == "loading")
    ShowLoading(world, ArgText(args, 1));
  else if (kind == "dialog")
    ShowDialog(world, ArgText(args, 1), ArgText(args, 2));
  else
    world.log().Write(fmt::format("portInterface: unknown window kind '{}'", kind));
}

}  // namespace

void LoadPortModules(World& world) {
  // A second start in one world leaves no subscription of the first behind.
  for (std::string_view path : kPortModulePaths) {
    // Takes the module name from the path: ".../port_common/mod_port_common" gives "port_common",
    // as "/mod_" is 5 characters long.
    const std::string_view name = path.substr(path.rfind("/mod_") + 5);
    if (auto* old = world.FindAs<PortModule>(name)) old->Destroy();
  }
  std::vector<PortModule*> loaded;
  for (std::string_view path : kPortModulePaths) {
    // A path that yields no port module is skipped, and the rest still load.
    if (auto* module = dynamic_cast<PortModule*>(world.LoadModule(path))) loaded.push_back(module);
  }
  // Two separate passes, so in JustInit a module can count on the Init of the others having run.
  for (PortModule* module : loaded) module->Init();
  for (PortModule* module : loaded) module->JustInit();
#ifdef HOG_CHEATS
  LoadCheaterIos(world);
#endif
}

namespace {

constexpr std::string_view kShowsTimer = "tmr_port_shows_at_start";

using PendingShows = std::shared_ptr<std::vector<std::string>>;

// On the application root, so no level pause holds it. A world that ends
// first takes the timer with it; the next world's "init" starts it again.
void OpenLater(platform::Platform& platform, const PendingShows& pending) {
  // A second "init" within the delay replaces the timer, so the wait starts over and the dialogs
  // still open once.
  if (platform.scene().Exists(kShowsTimer)) platform.scene().Delete(kShowsTimer);
  if (!platform.timers().Create(kShowsTimer, platform::roots::kApp)) return;
  platform.timers().Start(kShowsTimer, kShowsAtStartDelay, [&platform, pending] {
    // The exchange empties the shared list before the first dialog opens, so a later "init" finds
    // nothing pending and no name is shown twice.
    for (const std::string& name : std::exchange(*pending, {}))
      platform.bridge().Call(platform::NativeBridge::kPortWindow,
                             platform::Value{{"args", {"dialog", "show", name}}});
    platform.scene().Delete(kShowsTimer);
  });
}

}  // namespace

void InstallPortWindowHost(platform::Platform& platform, std::vector<std::string> shows_at_start) {
  auto pending = std::make_shared<std::vector<std::string>>(std::move(shows_at_start));
  platform.bridge().SetPortWindowHost([&platform, pending](const platform::Value& fields) {
    // The world is looked up at each request, not kept, since levels change while the host stays
    // installed. Without a current world the request is dropped.
    auto* world = dynamic_cast<World*>(platform.levels().Current());
    if (!world) return;
    AnswerPortWindow(*world, fields);
    // Tested after the answer, so the modules are loaded before the timer starts.
    if (!pending->empty() && ArgText(ArgsOf(fields), 0) == "init") OpenLater(platform, pending);
  });
}

}  // namespace game
